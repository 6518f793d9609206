// The current map: its name, objects (treasure boxes, key switches, lifts), flags and the
// asset names it uses; reading a map file and storing what it holds (scenes/map_change loads it
// into the running game).
#pragma once

#include <cstdint>

#include "platform/game_string.h"

constexpr int kMaxBoxes = 16;
constexpr int kKeySwitchRecords = 5;
constexpr int kMaxLifts = 64;
constexpr int kMaxMapEnemies = 128;
constexpr int kTileChipCells = 224;

struct TreasureBox {
  int32_t x, y;  // tile column, row
  int32_t content;
  int32_t closed;
};

struct KeySwitch {
  int32_t x, y;
  int32_t active;
};

struct Lift {
  int32_t x, y;  // pixels, top-left of a 32 x 32 block
  int32_t kind;  // 0..3 moving left/right/up/down, 4..7 blinking
  int32_t visible;
};

enum MapFlag : int {
  kFlagNoSaveCrystal = 0,
  kFlagDarkness = 1,
  kFlagWeakMagic = 2,
  kFlagHorizontalBackground = 3,
  kFlagStrangeInertia = 4,
};

struct MapState {
  MapState();
  GameString mapName;  // current MapName, e.g. "Practice_1-1"
  GameString loadedName;  // the map whose contents are loaded (a rejected file keeps it)

  TreasureBox boxes[kMaxBoxes];
  int boxCount;
  KeySwitch switches[kKeySwitchRecords];
  Lift lifts[kMaxLifts];
  int liftCount;
  int liftCycle;  // blinking cycle 0..239

  int32_t spawnSlots[9];
  int randomSpawnForbidden;
  int32_t flags[8];
  int enemySet;

  // Asset names in effect (a cache: unchanged names reload nothing). The music name in effect
  // is gSound.currentMusicName.
  GameString chipName, backgroundName;
  int chipCells[kTileChipCells];  // -1 none
  int background;  // -1 none

  void reset();  // new-game state: everything empty, names cleared, pictures released
};
extern MapState gMap;

inline bool mapFlag(int flag) { return gMap.flags[flag] != 0; }

struct ParsedMap;
// Reads and checks the file of gMap.mapName. A missing file, or one that cannot be read safely,
// is rejected as a whole: one line goes to stderr, gMap.mapName goes back to the map still
// loaded and the result is nullptr. Otherwise the parsed file, valid until the next read; its
// entries the game cannot use are left out (or marked), with one line on stderr.
const ParsedMap* readMapFile();
// Stores a parsed file as the current map: tiles, attributes, spawn slots, boxes (closed),
// switches, lifts (in tiles, hidden) and flags; then loads the chip, background and music it
// names where they changed.
void storeMap(const ParsedMap& m);
// Path of a map file for a map name.
GameString mapFilePath(const GameString& name);
