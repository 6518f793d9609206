// Enemies: the enemy record, the pool of live enemies, the kind table every enemy is copied
// from, random spawning, the per-frame enemy pass, enemy shooting and the enemy shots.
#pragma once

#include <cstdint>

#include "world/tile_map.h"

constexpr int kEnemyKinds = 16;        // kind-table slots; a slot number is an EnemyKind
constexpr int kRosterSlots = 11;       // slots 0..10 follow the map's enemy set
constexpr int kFirstNeedleTrap = 11;   // slots 11..15: the five needle traps
constexpr int kEnemyAnimSteps = 16;
constexpr int kEnemyImageCells = 16;   // image handles per roster slot
constexpr int kEnemyAttacks = 3;
constexpr int kDamageClasses = 8;      // gatling, storm, wave, blast, gravity, (unused), charge, sword
constexpr int kEnemySets = 19;         // sets 1..19 have a roster; any other number leaves it empty

// One enemy: a slot of the enemy pool, and also one entry of the kind table. Positions are the
// top-left corner of the sprite in world pixels; sizes and boxes already include the scale.
struct Enemy {
  int32_t x, y;            // truncated copies of fx, fy, refreshed at the end of every step
  int32_t width, height;
  double fx, fy;
  double fallSpeed;        // walkers: positive = down
  int32_t facing;          // +1 right (sprite as stored), -1 left (mirrored)
  int32_t hitFlash;        // frames of hit reaction left
  int32_t airborne;        // walkers: falling or jumping; flyers: vertical motion on
  int32_t bodyLeft, bodyTop, bodyRight, bodyBottom;  // for a right-facing sprite
  int32_t hurtLeft, hurtTop, hurtRight, hurtBottom;  // hurtTop -1: no hurt box
  int32_t spawned;         // made by the spawner or another enemy: vanishes away from the view
  int32_t scale;
  int32_t muzzleX, muzzleY;  // 0: the default shot origin
  int32_t stateTimer, phase, phaseTimer;  // behaviour pattern counters
  double moveX;            // steering patterns' horizontal velocity
  double moveY;            // aimed dashes' vertical velocity
  double knockback;        // gravity-shot push, decaying by 0.5 per frame
  int32_t imageSet;        // kind slot whose pictures are drawn; 11 and above: the needle trap
  int32_t animTick, animStep;
  int32_t animCells[kEnemyAnimSteps];
  int32_t animDurations[kEnemyAnimSteps];  // 0 ends the cycle
  int32_t shotTimer, shotInterval, shotBaseInterval, burstCount;
  int32_t currentAttack;   // attack repeated in a burst; -1 = choose anew
  int32_t burstGap[kEnemyAttacks];
  int32_t attackWeight[2];
  int32_t aimMode[kEnemyAttacks];
  int32_t fanCount[kEnemyAttacks];
  int32_t burstLength[kEnemyAttacks];  // attack 0 with 0: the enemy never shoots
  int32_t fanDivisor[kEnemyAttacks];
  double shotSpeed[kEnemyAttacks];
  int32_t shotRow[kEnemyAttacks];      // 4: a random row 0..3 per volley
  int32_t shotKind[kEnemyAttacks];     // 0..3 sprite group, 4..17 special shot
  int32_t shotPower[kEnemyAttacks];
  int32_t shotEffect[kEnemyAttacks];
  int32_t level;
  int32_t pattern;
  int32_t contactPower;
  int32_t contactEffect;
  int32_t dropRate, dropTable;
  int32_t life, maxLife;   // a pool slot whose life is 0 is free
  double speed;
  double verticalSpeed;    // flyers: vertical speed; walkers: jump strength
  int32_t defence;
  int32_t flying;
  int32_t ghost;           // ignores tiles
  int32_t actsWhileHit;
  int32_t knockbackResistance;  // 0 full push, 1 half, 2 none
  int32_t bossIndex;       // 0..13, -1 ordinary
  int32_t invulnerable;
  double damageFactor[kDamageClasses];
  int32_t alpha;           // 0 opaque, else alpha blending at that value
};

// The pool of live enemies and the counters of spawning.
struct EnemyModule {
  Enemy enemies[kMaxEnemies];
  int enemyCount;         // placements of the map + spawned - removed
  int spawnedEnemyCount;  // live enemies with spawned 1
  int spawnTimer;         // frames since the last random-spawn attempt
  void reset();           // every slot free, counters 0
};
extern EnemyModule gEnemies;

// The 16 ready-made enemies every pool slot is copied from, and the pictures of the roster
// slots. Kept across maps that name the same enemy set; a new game does not touch it.
struct EnemyKindTable {
  Enemy kinds[kEnemyKinds];
  int images[kRosterSlots][kEnemyImageCells];  // -1: none
  bool pictureReported[128];  // by variant: a missing or short picture is said once
  EnemyKindTable();
  // Every slot in the reset state (needle traps included: setUpNeedleTraps fills them again),
  // the picture handles forgotten without being released, nothing reported yet.
  void reset();
};
extern EnemyKindTable gEnemyKinds;

// ---- Kind table and spawning ----------------------------------------------------------

// A roster slot's state before the set-up writes into it.
void resetEnemyKind(Enemy& kind);
// Rebuilds kind slots 0..10 for the current enemy set (gMap.enemySet); empties the pool.
void loadEnemySet();
// Fills roster slot `slot` (0..10) for a species (Shift-JIS name) and variant, with its shooting
// values and pictures. An unknown species or variant leaves the slot in its reset state.
void setUpEnemyKind(const char* sjisName, int variant, int slot);
// Fills kind slots 11..15 with the five needle traps (start-up, after the needle-trap picture).
void setUpNeedleTraps();
// Copies kind-table entry `kind` into pool slot poolIndex, whose position the caller has set.
void spawnEnemy(int poolIndex, int kind);
// Pool slot i becomes a copy of `kind` placed by the map at a tile cell (not counted here).
void placeEnemy(int i, int tileX, int tileY, int kind);
// One frame of the random spawner; viewLeft is the camera's x.
void updateRandomSpawning(int viewLeft);
// 1 when the cells of columns column..column + columns and rows row..row + rows - 1 all hold
// tile 0 (also 1 when columns is negative).
int isBlockFree(int column, int row, int rows, int columns);
// Sides: 0 left, 1 right, 2 top, 3 bottom (which also stands on one-way floors).
enum EnemySide : int { kSideLeft = 0, kSideRight = 1, kSideTop = 2, kSideBottom = 3 };
// 1 when that side of enemy i's body box touches blocking tiles.
int enemyHitsTiles(int side, int i);
// Removes every enemy and enemy shot (a defeated boss's room).
void clearEnemies();
// Frees pool slot i (defeated or gone) and keeps the counters.
void removeEnemy(int i);

// ---- The enemy pass -------------------------------------------------------------------

// Moves, animates, touches the hero with and draws every awake enemy (field frame).
void updateEnemies();
// The pattern step, then the common step: knockback, walls, gravity or flight, shooting,
// leaving the map.
void stepEnemy(int i);
// Animation clock of enemy i.
void advanceEnemyAnimation(int i);
// The shooting clock of enemy i.
void enemyShoot(int i);
// Draws enemy i; flash 1 adds the brightened hit pass.
void drawEnemy(int i, int flash);
// Awake: bosses always, others within half a screen around the view.
bool enemyAwake(const Enemy& e, int camX, int camY);

// ---- Enemy shots ----------------------------------------------------------------------

// Fills an enemy shot's picture column, row, gravity and explosion for a shot kind (0..17);
// kinds 0..3 take `row` (already drawn when the attack's row was random).
void setEnemyShotKind(EnemyShot& s, int kind, int row);
// Turns enemy shot s into five aimed shots.
void splitShot(int s);
// The enemy-shot pass: every shot in use ends, or is drawn, then moves and animates.
void flyEnemyShots();
