// The current map: its name, objects (treasure boxes, key switches, lifts), flags and the
// asset names it uses; loading a map file and moving between maps.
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

// Reads the file of gMap.mapName. A missing or malformed file is rejected as a whole: the
// previous map stays loaded and one line goes to stderr. Returns 1 when loaded.
int loadMap();
// The player left the map area: load the neighbour in that direction if its file exists.
void changeMapByEdge();
// The caller stored a new map name and placed the player: load it if its file exists.
void warpToCurrentMap();
// Path of a map file for a map name.
GameString mapFilePath(const GameString& name);
