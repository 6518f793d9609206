// The bestiary as data: the species (pictures, boxes, animation, muzzle), their variants (every
// other value of a kind), the attacks of the variants that shoot and the enemy-set rosters.
#pragma once

#include <cstdint>

enum EnemySpeciesId : int {
  kSpSlime, kSpSlimeMini, kSpBee, kSpMagicBall, kSpShooter, kSpCaterpillar, kSpPumpkin, kSpBat,
  kSpWispBoss, kSpGolem, kSpMushroom, kSpButanuki, kSpBird, kSpWitch, kSpBalloonSlime, kSpPenguin,
  kSpCat, kSpFireball, kSpCatBat, kSpSnowman, kSpRat, kSpBomber, kSpEvilRing, kSpDragonHead,
  kSpMotherCore, kSpBit, kSpShelder, kSpTurtle, kSpJellyfish, kSpGuardian, kSpTurtleBoss,
  kSpWerewolf, kSpMole, kSpButterfly, kSpSnake, kSpMonolith, kSpWitch2, kSpSkeleton, kSpLizard,
  kSpEyeball, kSpShadow,
  kSpeciesCount
};
constexpr int kNoSpecies = -1;

struct EnemyAnimStep {
  int8_t cell;
  int8_t frames;  // 0 ends a sequence
};

struct EnemySpecies {
  const char* name;  // the species' Japanese name (UTF-8 here, Shift-JIS in the game)
  int cells;         // picture cells, all in one row
  int cellW, cellH;  // also the unscaled width and height
  int body[4];       // left, top, right, bottom
  int hurt[4];       // top -1: no hurt box
  EnemyAnimStep anim[16];
  int muzzleX, muzzleY;
};

// Flag letters of the variant table.
enum EnemyFlag : int {
  kFlyF = 1,        // flying
  kGhostG = 2,      // ignores tiles
  kActsA = 4,       // keeps acting while hit
  kKnock1 = 8,      // half knockback
  kKnock2 = 16,     // no knockback
  kInvulI = 32,     // every weapon hit is blocked
};

struct DamageFactors {
  double f[8];  // gatling, storm, wave, blast, gravity, (unused), charge shot, sword
};

struct EnemyVariant {
  int species;
  int variant;
  const char* file;  // picture under \data\ (UTF-8 here)
  int scale;
  int pattern;
  int life, level, touch, effect, defence;
  double speed, verticalSpeed;
  int flags;
  int boss;          // -1 ordinary
  int dropRate, dropTable;
  int alpha;
  DamageFactors damage;
};

// One attack: aim mode, fan (count and spacing divisor), volleys per burst and the gap between
// them, speed, sprite row, shot kind, power and effect.
struct EnemyAttack {
  int aim;
  int fanCount, fanDivisor;
  int burst, gap;
  double speed;
  int row, kind, power, effect;
};

struct EnemyAttackRow {
  int species;
  int variant;
  int wait;            // shotBaseInterval
  int weight0, weight1;
  EnemyAttack attacks[3];
};

struct RosterEntry {
  int species;  // kNoSpecies: the slot stays empty
  int variant;
};

constexpr int kVariantCount = 124;
constexpr int kShootingVariantCount = 116;

extern const EnemySpecies kEnemySpecies[kSpeciesCount];
extern const EnemyVariant kEnemyVariants[kVariantCount];
extern const EnemyAttackRow kEnemyAttackRows[kShootingVariantCount];
extern const RosterEntry kEnemyRosters[20][11];  // set 0 unused (empty)

// Species by its Shift-JIS name; kNoSpecies when unknown.
int findEnemySpecies(const char* sjisName);
// The Shift-JIS name of a species.
const char* enemySpeciesName(int species);
// Index into kEnemyVariants, or -1.
int findEnemyVariant(int species, int variant);
// The attack row of a variant, or null when it never shoots.
const EnemyAttackRow* findEnemyAttacks(int species, int variant);
