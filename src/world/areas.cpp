/*
 * Tracks which area and map the hero is in and makes the world remember what the hero changed.
 * enterMap splits the current map name into an area prefix and a one-digit grid position. When the
 * prefix changes, it loads the area's kAreas row, name banner and minimap cells, then derives the
 * MapIndex that keys every per-map flag in gProgress. Three tables of rectangular tile edits are
 * replayed against the current map, keyed by key switch, boss flag or area flag. updateKeySwitches
 * finds a switch under the hero and applies its edits behind a white flash. enterMap has to run
 * first, because the edit and flag functions read areaId, mapName and mapIndex.
 */
#include "world/areas.h"

#include <cstring>

#include "core/app_state.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

// Filled by enterMap. reset returns it to the no-area state and releases its pictures.
AreaState gArea;

// clang-format off
const AreaInfo kAreas[kAreaCount] = {
  // prefix        display name                 base  w  h  interval limit flag clears
  {"Home_",      "地上",                         0,   1, 2, 999, 0, 1, 1},
  {"Practice_",  "チュートリアルダンジョン",      2,   2, 2, 999, 0, 0, 0},
  {"Slime_",     "スライムダンジョンZ",           6,   3, 3, 200, 2, 0, 0},
  {"Main_",      "つながりの迷宮",               15,  4, 4, 150, 2, 0, 0},
  {"Castle_",    "ブリックキャッスル",            31,  5, 4, 140, 3, 2, 0},
  {"Trap_",      "トラップメイズ",               51,  4, 5, 130, 3, 3, 0},
  {"Inertia_",   "イナーティアケイブ",            71,  5, 5, 120, 3, 4, 0},
  {"Relic_",     "エンシェントレリック",          96,  5, 5, 110, 4, 5, 0},
  {"Labyrinth_", "封印されたラビリンス",          121, 5, 5, 108, 4, 0, 0},
  {"Hidden_",    "隠された深層",                 146, 6, 6, 98,  5, 0, 0},
  {"Demo_",      "デモマップ",                   182, 8, 1, 40,  8, 0, 0},
};
// clang-format on

namespace {

// Rows of kAreas in table order. The edit tables compare these values with gArea.areaId.
enum AreaId : int {
  kHome = 0, kPractice, kSlime, kMain, kCastle, kTrap, kInertia, kRelic, kLabyrinth, kHidden, kDemo
};

// One rectangle of tiles set to one value: columns c1..c2, rows r1..r2.
struct TileEdit {
  int area;
  const char* map;  // the map name's last three characters
  int key;          // key switch, boss flag or area flag, by table
  // The column and row ranges are inclusive at both ends.
  int c1, c2, r1, r2;
  // The tile value written into every cell of the rectangle.
  int value;
};

// clang-format off
const TileEdit kSwitchEdits[] = {
  {kHome,    "1-2", 0, 66, 66,  8,  9,   0},
  {kHome,    "1-2", 0, 68, 68,  8,  9,   0},
  {kHome,    "1-2", 0, 67, 67,  8,  8, 209},
  {kHome,    "1-2", 0, 67, 67,  9,  9, 217},
  {kSlime,   "2-1", 0, 22, 25, 12, 12,   0},
  {kSlime,   "2-1", 0, 29, 32, 12, 12,   0},
  {kCastle,  "4-3", 0, 30, 30, 30, 30,   4},
  {kCastle,  "4-3", 0, 31, 31, 30, 30,   6},
  {kCastle,  "4-3", 0, 30, 30, 33, 33,   4},
  {kCastle,  "4-3", 0, 31, 31, 33, 33,   6},
  {kCastle,  "4-3", 0, 30, 30, 36, 36,   4},
  {kCastle,  "4-3", 0, 31, 31, 36, 36,   6},
  {kCastle,  "4-3", 0, 30, 30, 39, 39,   4},
  {kCastle,  "4-3", 0, 31, 31, 39, 39,   6},
  {kCastle,  "4-3", 0, 30, 30, 42, 42,   4},
  {kCastle,  "4-3", 0, 31, 31, 42, 42,   6},
  {kTrap,    "3-1", 0, 54, 57, 34, 34,   0},
  {kInertia, "1-1", 0, 20, 23, 13, 13,   0},
  {kRelic,   "3-3", 0, 29, 29, 37, 44,   0},
  {kRelic,   "2-3", 0, 18, 18, 25, 33,   0},
  {kRelic,   "1-2", 0, 46, 46, 13, 21,   0},
  {kRelic,   "4-1", 0, 33, 33, 25, 33,   0},
  {kRelic,   "4-2", 0, 51, 54, 22, 22,   0},
  {kRelic,   "5-3", 0, 59, 59, 37, 44,   0},
  {kRelic,   "5-5", 0, 41, 41, 25, 32,   0},
  {kRelic,   "2-5", 0, 26, 26, 25, 33,   0},
  {kRelic,   "2-5", 1, 28, 28, 25, 33,   0},
  {kRelic,   "2-5", 2, 30, 30, 25, 33,   0},
  {kRelic,   "2-5", 3, 30, 30, 25, 33,   0},
  {kHidden,  "6-5", 0, 31, 34, 23, 23,   0},
  {kHidden,  "4-4", 0, 26, 26, 26, 33,   0},
  {kHidden,  "4-6", 0, 54, 57, 23, 23,   0},
};

// key is a boss flag index 0..15. applyBossEdits applies these rows only while that flag is set.
const TileEdit kBossEdits[] = {
  {kSlime,     "3-3",  0, 53, 53, 31, 42, 0},
  {kCastle,    "5-1",  1, 18, 18, 18, 26, 0},
  {kCastle,    "5-1",  1, 28, 28, 42, 42, 7},
  {kCastle,    "5-1",  1, 64, 64, 42, 42, 7},
  {kTrap,      "3-2",  2, 56, 56,  3, 10, 0},
  {kInertia,   "5-5",  3, 57, 57, 35, 44, 0},
  {kRelic,     "1-5",  4, 18, 18, 30, 38, 0},
  {kLabyrinth, "1-3",  5, 64, 67, 31, 31, 0},
  {kLabyrinth, "3-5",  6, 57, 57,  2, 10, 0},
  {kLabyrinth, "5-3",  7, 18, 18, 31, 40, 0},
  {kLabyrinth, "3-1",  8, 18, 18, 39, 44, 0},
  {kHidden,    "1-3",  9, 18, 18, 18, 26, 0},
  {kHidden,    "1-3",  9, 28, 28, 42, 42, 7},
  {kHidden,    "1-3",  9, 64, 64, 42, 42, 7},
  {kHidden,    "4-1", 10, 56, 56,  3, 10, 0},
  {kHidden,    "3-6", 11, 57, 57, 35, 44, 0},
  {kHidden,    "6-6", 12, 18, 18, 30, 38, 0},
  {kMain,      "4-3", 13, 53, 53, 31, 42, 0},
};

// Visited-area edits; key > 0 is an area flag, key -1 is boss flag 0.
constexpr int kBossFlag0 = -1;
// Replayed whenever a map loads, so these doors stay open once the matching area flag (or boss
// flag 0) is set.
const TileEdit kVisitedEdits[] = {
  {kHome,     "1-1", kBossFlag0, 64, 64, 38, 43,   0},
  {kPractice, "1-1", 1,  2,  2, 11, 11, 208},
  {kPractice, "1-1", 1,  2,  2, 12, 12, 216},
  {kPractice, "1-2", 8, 23, 24, 38, 38,   1},
  {kMain,     "2-2", 2, 31, 31, 12, 12, 177},
  {kMain,     "2-2", 2, 31, 31, 13, 13, 185},
  {kMain,     "2-2", 2, 33, 33, 12, 12, 192},
  {kMain,     "2-2", 2, 33, 33, 13, 13, 200},
  {kMain,     "2-2", 3, 31, 31, 30, 30, 179},
  {kMain,     "2-2", 3, 31, 31, 31, 31, 187},
  {kMain,     "2-2", 3, 33, 33, 30, 30, 192},
  {kMain,     "2-2", 3, 33, 33, 31, 31, 200},
  {kMain,     "2-2", 4, 44, 44, 12, 12, 178},
  {kMain,     "2-2", 4, 44, 44, 13, 13, 186},
  {kMain,     "2-2", 4, 42, 42, 12, 12, 192},
  {kMain,     "2-2", 4, 42, 42, 13, 13, 200},
  {kMain,     "2-2", 5, 44, 44, 30, 30, 176},
  {kMain,     "2-2", 5, 44, 44, 31, 31, 184},
  {kMain,     "2-2", 5, 42, 42, 30, 30, 192},
  {kMain,     "2-2", 5, 42, 42, 31, 31, 200},
  {kMain,     "2-2", 6, 35, 40, 36, 36,  20},
  {kMain,     "2-2", 6, 36, 36, 34, 34, 208},
  {kMain,     "2-2", 6, 36, 36, 35, 35, 216},
  {kMain,     "2-2", 6, 39, 39, 34, 34, 192},
  {kMain,     "2-2", 6, 39, 39, 35, 35, 200},
  {kMain,     "2-2", 7, 35, 40, 10, 10,  20},
  {kMain,     "2-2", 7, 36, 36,  8,  8, 208},
  {kMain,     "2-2", 7, 36, 36,  9,  9, 216},
  {kMain,     "2-2", 7, 39, 39,  8,  8, 192},
  {kMain,     "2-2", 7, 39, 39,  9,  9, 200},
};
// clang-format on

bool atPlace(const TileEdit& e) {
  // Compares only the area row and the map name's last three characters. A name shorter than three
  // characters never matches.
  if (e.area != gArea.areaId) return false;
  const GameString& name = gMap.mapName;
  if (name.size() < 3) return false;
  return std::memcmp(name.c_str() + name.size() - 3, e.map, 3) == 0;
}

// Both loops include their end values, so {22, 25, 12, 12} writes four tiles in one row.
void applyEdit(const TileEdit& e) {
  for (int c = e.c1; c <= e.c2; ++c) {
    for (int r = e.r1; r <= e.r2; ++r) tileAt(c, r) = e.value;
  }
}

// Value of a digit character of the map name (the grid position).
int digitValue(char c) { return c - '0'; }

// Frees only the cells actually loaded (minimapCount), then marks every slot -1 so a later free
// sees no handle.
void releaseMinimap() {
  for (int i = 0; i < gArea.minimapCount; ++i) plat::freeImage(gArea.minimap[i]);
  for (int& h : gArea.minimap) h = -1;
  gArea.minimapCount = 0;
}

// Fills the table-driven fields from kAreas. For a prefix missing from the table, areaId becomes
// -1, displayName stays empty, and baseIndex, grid size and spawn values keep their previous
// values.
void startNewArea(const GameString& prefix) {
  gArea.prefix = prefix;
  gArea.displayName.clear();
  gArea.areaId = findArea(prefix);
  if (gArea.areaId >= 0) {
    const AreaInfo& a = kAreas[gArea.areaId];
    gArea.displayName = GameString::fromUtf8(a.displayName);
    gArea.baseIndex = a.baseIndex;
    gArea.gridWidth = a.gridWidth;
    gArea.gridHeight = a.gridHeight;
    gArea.spawnInterval = a.spawnInterval;
    gArea.spawnLimit = a.spawnLimit;
    if (a.enterFlag > 0) areaFlag(a.enterFlag) = 1;
    // In the table only the Home row sets this, so entering it clears boss flags 5..15.
    if (a.clearsReturningBosses) {
      for (int k = 5; k < 16; ++k) gProgress.bossFlags[k] = 0;
    }
  }
  // Name banner: "MapName_" + the prefix without its underscore.
  GameString areaWord = prefix.dropRight(1);
  plat::freeImage(gArea.banner);
  gArea.banner = plat::loadImage(assetPath("\\data\\MapName_" + areaWord + ".png").c_str());
  int w = 0, h = 0;
  // A negative result means the picture did not load; then bannerCounter is left as it was and the
  // banner does not restart.
  if (plat::imageSize(gArea.banner, &w, &h) >= 0) {
    gArea.bannerWidth = w;
    gField.bannerCounter = 0;
  }
  // Minimap pieces, one 76 x 47 cell per map of the grid.
  releaseMinimap();
  // One 76 x 47 cell per map of the grid, e.g. 4 x 4 = 16 for Main_ and 6 x 6 = 36 for Hidden_,
  // both within the 64 slots.
  int count = gArea.gridWidth * gArea.gridHeight;
  if (count > 0 && count <= kMaxMinimapPieces && gArea.gridWidth > 0) {
    plat::loadImageCells(assetPath("\\data\\MapData_" + areaWord + ".png").c_str(), count,
                         gArea.gridWidth, gArea.gridHeight, 76, 47, gArea.minimap);
    gArea.minimapCount = count;
  }
}

}  // namespace

// Sets the handles to -1 and the count to 0 before reset, because reset frees banner and
// minimap[0..minimapCount) and must not see uninitialised values.
AreaState::AreaState() {
  banner = -1;
  for (int& h : minimap) h = -1;
  minimapCount = 0;
  reset();
}

void AreaState::reset() {
  plat::freeImage(banner);
  for (int i = 0; i < minimapCount; ++i) plat::freeImage(minimap[i]);
  prefix.clear();
  displayName.clear();
  baseIndex = 0;
  gridWidth = gridHeight = 0;
  spawnInterval = spawnLimit = 0;
  gridX = gridY = 1;
  mapIndex = 0;
  banner = -1;
  bannerWidth = 0;
  for (int& h : minimap) h = -1;
  minimapCount = 0;
  areaId = -1;
}

// An exact match including the underscore, so "Slime" without it returns -1.
int findArea(const GameString& prefix) {
  for (int i = 0; i < kAreaCount; ++i) {
    if (prefix == kAreas[i].prefix) return i;
  }
  return -1;
}

bool mapIndexValid() { return gArea.mapIndex >= 0 && gArea.mapIndex < kSavedMaps; }

// Each map has 16 box slots. Any out-of-range box or MapIndex reads 0.
int boxOpened(int box) {
  return (mapIndexValid() && box >= 0 && box < 16) ? gProgress.openedBoxes[gArea.mapIndex][box] : 0;
}
void setBoxOpened(int box) {
  if (mapIndexValid() && box >= 0 && box < 16) gProgress.openedBoxes[gArea.mapIndex][box] = 1;
}
// Each map has 4 switch slots, with the same bounds rule as the boxes.
int switchPressed(int sw) {
  return (mapIndexValid() && sw >= 0 && sw < 4) ? gProgress.pressedSwitches[gArea.mapIndex][sw] : 0;
}
void setSwitchPressed(int sw) {
  if (mapIndexValid() && sw >= 0 && sw < 4) gProgress.pressedSwitches[gArea.mapIndex][sw] = 1;
}
int mapPieceFound() { return mapIndexValid() ? gProgress.mapPieces[gArea.mapIndex] : 0; }

// Example: "Main_2-3" gives prefix "Main_", x 2, y 3 and MapIndex (3 - 1) * 4 + 2 + 15 - 1 = 24.
// The grid position is 1-based, so Main_'s first map is index 15, its baseIndex.
void enterMap() {
  const GameString& name = gMap.mapName;
  GameString prefix = name.dropRight(3);
  // The area is reloaded only when the prefix changes, so the banner, the minimap and the enter
  // flag are handled once per area entry, not once per map.
  if (!(prefix == gArea.prefix)) startNewArea(prefix);
  int x = 0, y = 0;
  // Only single digits are read. A name shorter than three characters leaves x and y at 0.
  if (name.size() >= 3) {
    x = digitValue(name.c_str()[name.size() - 3]);
    y = digitValue(name.c_str()[name.size() - 1]);
  }
  gArea.gridX = x;
  gArea.gridY = y;
  gArea.mapIndex = (y - 1) * gArea.gridWidth + x + gArea.baseIndex - 1;
}

// Applies every row for switch j at the current map in table order. For example, Relic_ 2-5 has
// one row each for keys 1, 2 and 3.
void applySwitchEdits(int j) {
  for (const TileEdit& e : kSwitchEdits) {
    if (e.key == j && atPlace(e)) applyEdit(e);
  }
}

// Returns 0 without touching the map when k is out of range or the flag is clear.
int applyBossEdits(int k) {
  if (k < 0 || k >= 16 || !gProgress.bossFlags[k]) return 0;
  int applied = 0;
  for (const TileEdit& e : kBossEdits) {
    if (e.key == k && atPlace(e)) {
      applyEdit(e);
      applied = 1;
    }
  }
  // Once an edit matched, the map counts as the defeated boss's room: its enemies are removed, its
  // spawn slots are zeroed and random spawns are forbidden.
  if (applied) {
    // The boss's room is empty from now on.
    clearEnemies();
    for (int32_t& s : gMap.spawnSlots) s = 0;
    gMap.randomSpawnForbidden = 1;
    gHud.enemyBarFrames = 0;
  }
  return applied;
}

void applyVisitedEdits() {
  for (const TileEdit& e : kVisitedEdits) {
    // Key -1 stands for boss flag 0. Every other key is an area flag number.
    bool on = e.key == kBossFlag0 ? gProgress.bossFlags[0] != 0 : areaFlag(e.key) != 0;
    if (on && atPlace(e)) applyEdit(e);
  }
}

// Fades in over 128 frames (counter 100 gives 200), holds 255 until 191, then fades out: counter
// 192 gives 255 and 319 gives 1.
int bannerAlpha(int counter) {
  if (counter < 128) return 2 * counter;
  if (counter < 192) return 255;
  return 639 - 2 * counter;
}

void updateKeySwitches() {
  const Player& p = gPlayer;
  // Probes one tile column: the right side (px + 48) when moving right, px + 16 when moving left,
  // the centre (px + 32) when standing. E.g. px 100 moving right gives column 4.
  int column = p.vx > 0 ? (p.px + 48) / 32 : p.vx < 0 ? (p.px + 16) / 32 : (p.px + 32) / 32;
  int rows[3] = {(p.py + 8) / 32, (p.py + 32) / 32, (p.py + 56) / 32};
  int found = -1;
  // The first active switch in slot order wins. found < 0 ends the loop at that switch.
  for (int j = 0; j < 4 && found < 0; ++j) {
    const KeySwitch& k = gMap.switches[j];
    if (!k.active || k.x != column) continue;
    if (k.y == rows[0] || k.y == rows[1] || k.y == rows[2]) found = j;
  }
  if (found < 0) return;
  KeySwitch& k = gMap.switches[found];
  // A switch whose cell attribute is still above 10 stays active and is checked again on later
  // frames.
  if (tileCellAttribute(k.x, k.y) > 10) return;  // still buried

  // Deactivated before the flash so the same switch cannot fire again on a later frame.
  k.active = 0;
  gHud.enemyBarFrames = 0;
  playSe(kSeKeySwitch);
  // Flash to a white screen that shows only the HUD.
  captureWholeScreen(gApp.oldScreen);
  fillScreenWhite();
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
  // The tiles change while the screen is white, so the change is never shown happening. The
  // pressed flag is saved for later visits.
  applySwitchEdits(found);
  setSwitchPressed(found);
  // Back from white to the field over the next frame's picture; nothing else this frame.
  requestTransition(kTransitionNormal, 1);
}
