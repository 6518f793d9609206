// Areas: the grids of maps that make up the world, the global MapIndex that keys every per-map
// saved flag, the area name banner and minimap pieces, and the tile edits that make the world
// remember key switches, defeated bosses and visited areas.
#pragma once

#include "platform/game_string.h"

struct AreaInfo {
  const char* prefix;       // AreaPrefix, e.g. "Slime_"
  const char* displayName;  // UTF-8 here; kept as Shift-JIS in AreaState
  int baseIndex;
  int gridWidth, gridHeight;
  int spawnInterval, spawnLimit;
  int enterFlag;            // area flag set on entering (0 none)
  int clearsReturningBosses;  // 1: entering clears boss flags 5..15
};

constexpr int kAreaCount = 11;
extern const AreaInfo kAreas[kAreaCount];

constexpr int kMaxMinimapPieces = 64;

struct AreaState {
  AreaState();
  GameString prefix;       // current AreaPrefix
  GameString displayName;  // Shift-JIS, empty for a prefix missing from the table
  int baseIndex;
  int gridWidth, gridHeight;
  int spawnInterval, spawnLimit;
  int gridX, gridY;  // MapGridPos
  int mapIndex;      // MapIndex
  int banner;        // area name picture, -1 none
  int bannerWidth;
  int minimap[kMaxMinimapPieces];  // minimap pieces in reading order, -1 none
  int minimapCount;
  int areaId;        // row of kAreas, -1 for a prefix missing from the table
  void reset();  // new-game state: no area, grid position (1, 1), index 0; pictures released
};
extern AreaState gArea;

// Per-map saved flags of the current map, bounds-checked (a MapIndex outside 0..199 reads 0
// and stores nothing).
bool mapIndexValid();
int boxOpened(int box);
void setBoxOpened(int box);
int switchPressed(int sw);
void setSwitchPressed(int sw);
int mapPieceFound();

// Index of a prefix in kAreas, or -1.
int findArea(const GameString& prefix);
// The area part of loading a map: new area, banner, minimap, MapGridPos and MapIndex.
void enterMap();
// Tile changes of key switch j in the current map.
void applySwitchEdits(int j);
// Tile changes of boss flag k in the current map (only when the flag is set); a matching edit
// also empties the defeated boss's map. Returns 1 when an edit applied.
int applyBossEdits(int k);
// Doors opened in the hub and the tutorial by the areas visited.
void applyVisitedEdits();
// Once per field frame: presses the key switch the hero walks into (white flash).
void updateKeySwitches();
// Alpha of the area name banner at a counter value 1..319.
int bannerAlpha(int counter);
