// The world's shared spatial state: the tile map with its attribute table, and the fixed
// pools every short-lived object lives in (shots, effects, enemies, drops, vanishing blocks).
#pragma once

#include <cstdint>

constexpr int kMapColumns = 78;  // stored; the playfield is 76 x 47
constexpr int kMapRows = 48;
constexpr int kFieldColumns = 76;
constexpr int kFieldRows = 47;
constexpr int kFieldWidth = kFieldColumns * 32;   // 2432
constexpr int kFieldHeight = kFieldRows * 32;     // 1504
constexpr int kTileSize = 32;

// Tile attribute values with a fixed meaning.
enum TileAttributeValue : int {
  kAttrEmpty = 0,
  kAttrEventFirst = 1,
  kAttrEventLast = 8,
  kAttrHidden = 16,        // replaced by tile 31 while the True Eye is held
  kAttrBreakFromAbove = 17,
  kAttrBreakFromBelow = 18,
  kAttrOneWay = 20,
  kAttrSolid = 21,         // 21 and above are solid; 21 itself is a breakable wall
  kAttrSpikes = 22,
  kAttrCrumbling = 23,
};
constexpr int kTileBroken = 1;     // what a broken block becomes
constexpr int kTileRevealed = 31;  // what a hidden block becomes under the True Eye

struct TileMapState {
  int32_t tiles[kMapColumns * kMapRows];  // column by column: index x * 48 + y
  int32_t attributes[256];
  void reset();
};
extern TileMapState gTiles;

// Cell of the stored grid; the caller keeps column in 0..77 and row in 0..47.
inline int32_t& tileAt(int column, int row) { return gTiles.tiles[column * kMapRows + row]; }
// Attribute of a tile number; numbers outside 0..255 have none.
inline int tileNumberAttribute(int32_t tile) {
  return (tile >= 0 && tile < 256) ? gTiles.attributes[tile] : 0;
}
// Attribute of the tile under pixel (x, y); 0 outside 0..2431 x 0..1503.
int tileAttributeAt(int x, int y);
// Attribute of a tile cell (0 outside the stored grid).
int tileCellAttribute(int column, int row);
int pointInRect(int px, int py, int left, int right, int top, int bottom);

// ---- Pool records --------------------------------------------------------------------

struct PlayerShot {
  double x, y;
  double vx, vy;
  double ax, ay;
  int32_t life;
  int32_t power;
  int32_t kind;     // 0 gatling, 6 storm, 12 wave, 18 blast, 24 gravity, 99 charge
  int32_t variant;  // 0, or 3 for the larger pictures
  double angle;
  int32_t reserved;
  int32_t stun;
  int32_t frame;
  int32_t tick;
  int32_t weave;
  int32_t inUse;
};

struct EnemyShot {
  double x, y;
  double vx, vy;
  double ax, ay;
  int32_t life;
  int32_t power;
  int32_t column;
  int32_t row;
  double angle;
  int32_t explosion;
  int32_t animFrame, animTick;
  int32_t effect;
  int32_t inUse;
};

struct Effect {
  double x, y;
  int32_t kind;
  int32_t frame;
  int32_t frames;
  int32_t facing;
  double angle;
  double scale;
  int32_t inUse;
};

struct Drop {
  int32_t x, y;
  int32_t kind;
  int32_t frame;
  int32_t tick;
  int32_t life;
  int32_t inUse;
};

struct VanishingBlock {
  int32_t column, row;
  int32_t framesLeft;
  int32_t inUse;
};

enum PoolKind : int {
  kPoolPlayerShots = 0,
  kPoolEnemyShots = 1,
  kPoolEffects = 2,
  kPoolEnemies = 3,
  kPoolDrops = 4,
  kPoolVanishingBlocks = 5,
};

constexpr int kMaxPlayerShots = 1000;
constexpr int kMaxEnemyShots = 1000;
constexpr int kMaxEffects = 256;
constexpr int kMaxEnemies = 128;
constexpr int kMaxDrops = 64;
constexpr int kMaxVanishingBlocks = 32;

// The pools (enemies live in the enemy module's own pool, enemies/enemy.h).
struct PoolState {
  PlayerShot playerShots[kMaxPlayerShots];
  EnemyShot enemyShots[kMaxEnemyShots];
  Effect effects[kMaxEffects];
  Drop drops[kMaxDrops];
  VanishingBlock vanishing[kMaxVanishingBlocks];
  int playerShotCount, enemyShotCount, effectCount, dropCount, vanishingCount;
  void reset();  // every record free, every counter 0
};
extern PoolState gPools;

// Lowest free slot of a pool, or -1 when full or kind is not 0..5. Does not mark the slot.
int findFreeSlot(int kind);

// ---- Tile behaviours ------------------------------------------------------------------

// Replaces every hidden block by tile 31 when the True Eye is held.
void revealHiddenTiles();
// Crumbling floor: a free vanishing-block slot makes the tile 1 and empties it 50 frames later
// (with the block-break effect and sound). Returns 0 when the pool is full.
int startVanishingBlock(int column, int row, int frames = 50);
// Takes a vanishing-block record only (block builders draw their own effect and set the tile).
// Returns the slot or -1 when all 32 are in use.
int addVanishingBlock(int column, int row, int frames);
// Once per field frame, before the tiles are drawn.
void updateVanishingBlocks();

// ---- Effects --------------------------------------------------------------------------

enum EffectKind : int {
  kEffShot1 = 0,  // 0..4 muzzle flashes by shot type (x relative to the player)
  kEffShotChange = 5,
  kEffSwordHit = 6,
  kEffHit01 = 7,
  kEffHit02 = 8,
  kEffHit03 = 9,
  kEffExplosion = 10,
  kEffHitBlast = 11,
  kEffBlockBreak = 12,
  kEffBlockCreate = 13,
  kEffShotChangeWorld = 14,
  kEffDoubleJump = 15,
  kEffChargeMuzzle = 16,
};

// Fills a free effect slot; returns the slot or -1 when all 256 are in use.
int createEffect(int kind, int frames, double x, double y, int facing = 1, double angle = 0.0,
                 double scale = 1.0);
// Draws and advances every effect (additive), once per field frame after the HUD.
void updateEffects();
