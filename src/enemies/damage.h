// Damage: the weapon classes that pick an enemy's damage factor, the formulas of every blow,
// the boxes weapons and bodies are tested with, the enemy life bar, and what a blow does to the
// hero (life, push and ailment).
#pragma once

#include "enemies/enemy.h"

// Weapon class of a blow: selects the enemy's damage factor. Class 5 belongs to no weapon.
enum WeaponClass : int {
  kClassGatling = 0, kClassStorm = 1, kClassWave = 2, kClassBlast = 3, kClassGravity = 4,
  kClassCharge = 6, kClassSword = 7,
};

// The player-shot kinds (also the first picture cell of each type).
constexpr int kShotKindGatling = 0, kShotKindStorm = 6, kShotKindWave = 12, kShotKindBlast = 18,
              kShotKindGravity = 24, kShotKindCharge = 99;

// Class of a player shot of a kind: the charge shot 6, the others kind / 6.
int shotClass(int kind);

// A shot: (power - defence) x factor, halved under attack down, truncated, at least 1.
int shotDamage(int power, int defence, double factor, bool attackDown);
// The sword: (level / 4 + 20) x factor, halved under attack down, truncated; it ignores
// defence and has no minimum.
int swordDamage(int level, double factor, bool attackDown);
// The blast explosion: (2 x (level / 5 + 2 x blastLevel + 12) - defence) x factor, halved under
// attack down, truncated, at least 1.
int blastDamage(int level, int blastLevel, int defence, double factor, bool attackDown);
// What a blow of `power` costs the hero: power - level / 16 - defence level, doubled under
// defence down, at least 1.
int heroDamage(int power);

// A box in world pixels, edges inside.
struct HitBox {
  int left, right, top, bottom;
};
// Overlap with the edges counting.
bool boxesTouch(const HitBox& a, const HitBox& b);
// The body box of an enemy, mirrored about its sprite when it faces left (or not).
HitBox enemyBodyBox(const Enemy& e, bool mirrored = true);
// The hurt box likewise; only meaningful when hasHurtBox.
HitBox enemyHurtBox(const Enemy& e, bool mirrored = true);
inline bool hasHurtBox(const Enemy& e) { return e.hurtTop != -1; }

// A weapon hit is blocked (no damage, the no-damage sound) when the enemy is invulnerable, its
// factor for the class is 0 or the hurt box was missed.
bool hitBlocked(const Enemy& e, int weaponClass, bool inHurt);
// Every weapon hit, damaging or blocked, shows the enemy's life on the HUD for 250 frames.
void showEnemyLifeBar(const Enemy& e);

// What a touch or a shot does besides damage, by effect code 0..8: the push becomes the hero's
// horizontal speed, and codes 3..8 bring an ailment.
struct BlowEffect {
  double push;
  int ailment;  // Ailment, 0 none
};
constexpr int kEffectCodes = 9;
extern const BlowEffect kBlowEffects[kEffectCodes];
// The row of a code; codes outside 0..8 push like code 0 and bring nothing.
const BlowEffect& blowEffect(int code);
// Chance in random(100) < p of catching an ailment: 100, or 70 while its guard is held
// ("ステイトガードα" for confusion, darkness and slowness, "ステイトガードβ" for the rest).
int ailmentChance(int ailment);
// Push and ailment of a blow on the hero: vx = direction x push; a caught ailment replaces the
// current one for 260 frames.
void pushAndAfflictHero(int code, int direction);
// The damage part of a blow: life - heroDamage(power) (not below 0), the life bar's hold,
// invulnerability and the hit sound.
void woundHero(int power, int invulnerableFrames);
