// The formulas of every blow and the boxes they are tested with, the enemy life bar, and the
// hero's side of a blow: lost life, push and ailments.
#include "enemies/damage.h"

#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "ui/items.h"
#include "world/hud.h"

namespace {

constexpr int kLifeBarFrames = 250;
constexpr int kLifeFlashFrames = 40;
constexpr int kAilmentFrames = 260;
constexpr int kGuardedChance = 70;

// A blow's damage before truncation, halved while the hero's attack is down.
double weakened(double damage, bool attackDown) { return attackDown ? damage * 0.5 : damage; }

}  // namespace

// Indexed by effect code: codes 0..2 differ only in push, and codes 3..8 push 2.5 and bring one
// ailment each.
const BlowEffect kBlowEffects[kEffectCodes] = {
  /* 0 */ {2.5, kAilmentNone},
  /* 1 */ {8.0, kAilmentNone},
  /* 2 */ {12.0, kAilmentNone},
  /* 3 */ {2.5, kAilmentConfusion},
  /* 4 */ {2.5, kAilmentDarkness},
  /* 5 */ {2.5, kAilmentSlowness},
  /* 6 */ {2.5, kAilmentAttackDown},
  /* 7 */ {2.5, kAilmentDefenceDown},
  /* 8 */ {2.5, kAilmentMagicDown},
};

// Kinds 0, 6, 12, 18 and 24 map to classes 0..4; the charge kind 99 would give 16 without its own
// case.
int shotClass(int kind) { return kind == kShotKindCharge ? kClassCharge : kind / 6; }

int shotDamage(int power, int defence, double factor, bool attackDown) {
  // The cast truncates toward zero, so 20 x 1.5 = 30 becomes 15 under attack down, and a defence
  // above power ends negative and is raised to 1.
  const int damage = static_cast<int>(weakened((power - defence) * factor, attackDown));
  return damage < 1 ? 1 : damage;
}

int swordDamage(int level, double factor, bool attackDown) {
  // Level 40 with factor 0.5 under attack down: 30 x 0.5 = 15, halved to 7.5, truncated to 7; a
  // small factor can give 0.
  return static_cast<int>(weakened((level / 4 + 20) * factor, attackDown));
}

int blastDamage(int level, int blastLevel, int defence, double factor, bool attackDown) {
  // Level 25 and blast level 3 give 2 x (5 + 6 + 12) = 46 before defence.
  const int power = 2 * (level / 5 + 2 * blastLevel + 12);
  const int damage = static_cast<int>(weakened((power - defence) * factor, attackDown));
  return damage < 1 ? 1 : damage;
}

int heroDamage(int power) {
  const Player& p = gPlayer;
  // Power 20, level 32 and defence level 3 give 15, or 30 under defence down; the doubling comes
  // before the floor of 1.
  int damage = power - p.level / 16 - p.defenceLevel;
  if (p.ailment == kAilmentDefenceDown) damage *= 2;
  return damage < 1 ? 1 : damage;
}

bool boxesTouch(const HitBox& a, const HitBox& b) {
  // Inclusive on every side, so boxes that share only an edge touch.
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

HitBox enemyBodyBox(const Enemy& e, bool mirrored) {
  // Mirrors about the sprite's width: width 64 with body 10..30 spans x + 34 .. x + 54 when facing
  // left.
  if (mirrored && e.facing <= 0)
    return {e.x + e.width - e.bodyRight, e.x + e.width - e.bodyLeft, e.y + e.bodyTop, e.y + e.bodyBottom};
  return {e.x + e.bodyLeft, e.x + e.bodyRight, e.y + e.bodyTop, e.y + e.bodyBottom};
}

HitBox enemyHurtBox(const Enemy& e, bool mirrored) {
  if (mirrored && e.facing <= 0)
    return {e.x + e.width - e.hurtRight, e.x + e.width - e.hurtLeft, e.y + e.hurtTop, e.y + e.hurtBottom};
  return {e.x + e.hurtLeft, e.x + e.hurtRight, e.y + e.hurtTop, e.y + e.hurtBottom};
}

bool hitBlocked(const Enemy& e, int weaponClass, bool inHurt) {
  // An out-of-range class counts as blocked, so damageFactor is never indexed outside its bounds.
  if (weaponClass < 0 || weaponClass >= kDamageClasses) return true;
  return e.invulnerable == 1 || e.damageFactor[weaponClass] == 0 || !inHurt;
}

void showEnemyLifeBar(const Enemy& e) {
  gHud.enemyLife = e.life;
  gHud.enemyMaxLife = e.maxLife;
  gHud.enemyBarFrames = kLifeBarFrames;
}

const BlowEffect& blowEffect(int code) {
  if (code < 0 || code >= kEffectCodes) return kBlowEffects[0];
  return kBlowEffects[code];
}

int ailmentChance(int ailment) {
  // Relies on the ailments of each guard being contiguous in the Ailment values.
  const bool guardedByAlpha = ailment >= kAilmentConfusion && ailment <= kAilmentSlowness;
  const bool guardedByBeta = ailment >= kAilmentAttackDown && ailment <= kAilmentMagicDown;
  if ((guardedByAlpha && hasItem(kItemStateGuardAlpha)) || (guardedByBeta && hasItem(kItemStateGuardBeta)))
    return kGuardedChance;
  return 100;
}

void pushAndAfflictHero(int code, int direction) {
  const BlowEffect& blow = blowEffect(code);
  Player& p = gPlayer;
  // The push applies on every blow, with or without an ailment.
  p.vx = direction * blow.push;
  if (blow.ailment == kAilmentNone) return;
  // random(100) draws 0..100, so even an unguarded hero escapes one time in 101.
  if (plat::random(100) < ailmentChance(blow.ailment)) {
    // A caught ailment replaces any current one and restarts its timer.
    p.ailment = blow.ailment;
    p.ailmentFrames = kAilmentFrames;
  }
}

void woundHero(int power, int invulnerableFrames) {
  Player& p = gPlayer;
  p.life -= heroDamage(power);
  p.lifeFlash = kLifeFlashFrames;
  // Overwrites whatever invulnerability remained rather than adding to it.
  p.invulnerableFrames = invulnerableFrames;
  playSe(kSeHit01);
  // heroDamage is at least 1, so life always drops; it is clamped only after the sound.
  if (p.life < 0) p.life = 0;
}
