// The tile map, its collision queries, the object pools and the tile behaviours that change the
// map while it is played (crumbling floors, hidden blocks).
#include "world/tile_map.h"

#include <cstring>

#include "core/sound.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "ui/items.h"

TileMapState gTiles;
PoolState gPools;

// Zeroes every tile and attribute.
void TileMapState::reset() { std::memset(this, 0, sizeof(*this)); }

void PoolState::reset() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

int tileAttributeAt(int x, int y) {
  if (x < 0 || x >= kFieldWidth || y < 0 || y >= kFieldHeight) return 0;
  // Tiles are stored column-major; points outside the field read as attribute 0.
  return tileNumberAttribute(gTiles.tiles[(x / kTileSize) * kMapRows + y / kTileSize]);
}

int tileCellAttribute(int column, int row) {
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return 0;
  return tileNumberAttribute(tileAt(column, row));
}

int pointInRect(int px, int py, int left, int right, int top, int bottom) {
  // All four bounds are inclusive.
  return (left <= px && px <= right && top <= py && py <= bottom) ? 1 : 0;
}

namespace {

template <typename Record, int N>
int lowestFree(const Record (&records)[N]) {
  for (int i = 0; i < N; ++i) {
    if (records[i].inUse == 0) return i;
  }
  return -1;
}

}  // namespace

int findFreeSlot(int kind) {
  switch (kind) {
    case kPoolPlayerShots: return lowestFree(gPools.playerShots);
    case kPoolEnemyShots: return lowestFree(gPools.enemyShots);
    case kPoolEffects: return lowestFree(gPools.effects);
    case kPoolEnemies:
      // An enemy slot is free while its life is 0, whatever else the record still holds.
      for (int i = 0; i < kMaxEnemies; ++i) {
        if (gEnemies.enemies[i].life == 0) return i;
      }
      return -1;
    case kPoolDrops: return lowestFree(gPools.drops);
    case kPoolVanishingBlocks: return lowestFree(gPools.vanishing);
    default: return -1;
  }
}

void revealHiddenTiles() {
  if (!hasItem(kItemTrueEye)) return;
  for (int32_t& tile : gTiles.tiles) {
    // Each tile with the hidden attribute becomes kTileRevealed, and only while the item is held.
    if (tileNumberAttribute(tile) == kAttrHidden) tile = kTileRevealed;
  }
}

int addVanishingBlock(int column, int row, int frames) {
  int slot = findFreeSlot(kPoolVanishingBlocks);
  if (slot < 0) return -1;
  gPools.vanishing[slot] = {column, row, frames, 1};
  // updateVanishingBlocks skips all work while this count is 0.
  ++gPools.vanishingCount;
  return slot;
}

int startVanishingBlock(int column, int row, int frames) {
  if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows) return 0;
  // The slot is taken before the tile changes, so a full pool or an off-map cell leaves the tile
  // as it was and returns 0.
  if (addVanishingBlock(column, row, frames) < 0) return 0;
  tileAt(column, row) = kTileBroken;
  constexpr double kPi = 3.14159265358979323846;
  // The effect starts at the tile's corner plus 16, moving in a random whole-degree direction
  // converted to radians.
  createEffect(kEffBlockBreak, 16, column * kTileSize + 16, row * kTileSize + 16, 1,
               plat::random(360) * kPi / 180.0, 1.5);
  playSe(kSeBlockBreak);
  return 1;
}

void updateVanishingBlocks() {
  if (gPools.vanishingCount <= 0) return;
  for (VanishingBlock& block : gPools.vanishing) {
    if (!block.inUse) continue;
    // A block started with 3 frames is freed on the third call, and its tile becomes 0.
    if (--block.framesLeft < 1) {
      block.inUse = 0;
      --gPools.vanishingCount;
      if (block.column >= 0 && block.column < kMapColumns && block.row >= 0 && block.row < kMapRows) {
        tileAt(block.column, block.row) = 0;
      }
    }
  }
}
