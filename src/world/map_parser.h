// Reading a map file's bytes into a complete record before anything of the running game is
// touched. A file that cannot be read safely (short, counts over the pools, a name running past
// the end, a box content outside the item icons) is rejected as a whole; entries the game
// cannot use are left out and counted, and the rest of the map loads.
#pragma once

#include <cstddef>
#include <cstdint>

#include "world/map.h"
#include "world/tile_map.h"

constexpr int kMaxAssetNameLength = 255;  // chip, background and music names
constexpr int kEnemyKindSlots = 16;
constexpr int kLiftKinds = 8;
constexpr int kBoxContents = 48;  // content codes 0..47 (cells of the item icon sheet)

// The largest well-formed file: every name at its longest and every count at its limit.
constexpr size_t kMaxMapFileBytes =
    4 + 3 * (4 + kMaxAssetNameLength + 1) + 4 * kMapColumns * kMapRows + 4 * 256 + 4 +
    12 * kMaxMapEnemies + 4 * 9 + 4 + 4 + 12 * kMaxBoxes + 12 * kKeySwitchRecords + 4 +
    12 * kMaxLifts + 4 * 8;

struct MapPlacement {
  int32_t x, y, value;  // tile column, tile row, kind or content
};

// Entries a loaded map holds that the game cannot use.
struct MapEntryNotes {
  int enemyKinds;     // placements naming a kind outside 0..15: left out
  int enemiesOffGrid; // placements outside the grid: kept, the enemy pass removes them
  int boxesOffGrid;   // kept, never reached nor drawn
  int switchesOffGrid;  // active switches 0..3 outside the grid: made inactive
  int lifts;          // a kind outside 0..7 or outside the grid: left out
  int total() const { return enemyKinds + enemiesOffGrid + boxesOffGrid + switchesOffGrid + lifts; }
};

struct ParsedMap {
  int32_t header;
  char chipName[kMaxAssetNameLength + 1];
  char backgroundName[kMaxAssetNameLength + 1];
  char musicName[kMaxAssetNameLength + 1];
  int32_t chipLength, backgroundLength, musicLength;
  int32_t tiles[kMapColumns * kMapRows];  // column by column, as the game keeps them
  int32_t attributes[256];
  int32_t enemyCount;
  MapPlacement enemies[kMaxMapEnemies];
  int32_t spawnSlots[9];
  int32_t enemySet;
  int32_t boxCount;
  MapPlacement boxes[kMaxBoxes];
  KeySwitch switches[kKeySwitchRecords];  // active already 0 or 1
  int32_t liftCount;
  MapPlacement lifts[kMaxLifts];
  int32_t flags[8];  // already 0 or 1
  MapEntryNotes notes;
};

// Parses the bytes of a map file. Returns 1 when the file can be loaded (out.notes counts the
// entries left out or kept unusable); otherwise 0 with a short reason in `error` (may be null).
// `out` is scratch space either way. Bytes after the map flags are ignored.
int parseMapFile(const uint8_t* data, size_t size, ParsedMap& out, const char** error);
