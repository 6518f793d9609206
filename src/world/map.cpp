// Loading a map file into the running game, the asset-name cache, and moving between maps at
// the edges and by warps.
#include "world/map.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "core/sound.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/areas.h"
#include "world/field.h"
#include "world/hud.h"
#include "world/map_parser.h"
#include "world/tile_map.h"

MapState gMap;

namespace {

// Scratch space of one load: the file's bytes and the parsed record. The running map is only
// touched once the whole file has proved valid.
struct MapLoadScratch {
  uint8_t bytes[kMaxMapFileBytes];
  ParsedMap parsed;
  GameString lastRejected;  // said once, though a hero at the edge retries it every frame
};
MapLoadScratch gScratch;

void releaseChipCells() {
  for (int& h : gMap.chipCells) {
    if (h > 0) plat::freeImage(h);
    h = -1;
  }
}

void releaseBackground() {
  if (gMap.background > 0) plat::freeImage(gMap.background);
  gMap.background = -1;
}

// Step 1: the per-map state every load starts from.
void resetMapObjects() {
  gTiles.reset();
  gField.resetOverlay();
  for (Enemy& e : gEnemies.enemies) e = Enemy{};
  gEnemies.enemyCount = 0;
  gEnemies.randomSpawnTimer = 0;
  gEnemies.randomSpawned = 0;
  gHud.enemyBarFrames = 0;
  for (Drop& d : gPools.drops) d = Drop{};
  gPools.dropCount = 0;
  for (TreasureBox& b : gMap.boxes) b = TreasureBox{};
  gMap.boxCount = 0;
  for (Lift& l : gMap.lifts) l = Lift{};
  gMap.liftCount = 0;
  gMap.liftCycle = 0;
  for (VanishingBlock& v : gPools.vanishing) v = VanishingBlock{};
  gPools.vanishingCount = 0;
}

// Steps 5 to 7: only names that changed load anything.
void swapAssets(const ParsedMap& m) {
  GameString chip(m.chipName, size_t(m.chipLength));
  if (!(chip == gMap.chipName)) {
    gMap.chipName = chip;
    releaseChipCells();
    if (!chip.empty()) {
      plat::loadImageCells(assetPath("\\data\\" + chip).c_str(), kTileChipCells, 8, 28, 32, 32,
                           gMap.chipCells);
    }
  }
  GameString background(m.backgroundName, size_t(m.backgroundLength));
  if (!(background == gMap.backgroundName)) {
    gMap.backgroundName = background;
    releaseBackground();
    if (!background.empty()) gMap.background = plat::loadImage(assetPath("\\data\\" + background).c_str());
  }
  GameString music(m.musicName, size_t(m.musicLength));
  if (!(music == gSound.currentMusicName)) {
    if (music.empty()) {
      stopMusic();
      gSound.currentMusicName.clear();
    } else {
      if (!fileExists(assetPath("\\sound\\" + music))) music = GameString("BGM_Main.mp3");
      if (!(music == gSound.currentMusicName)) {
        gSound.currentMusicName = music;
        startMusicLoop(music);
      }
    }
  }
}

void commitMap(const ParsedMap& m) {
  resetMapObjects();
  // Step 3: what the file holds.
  std::memcpy(gTiles.tiles, m.tiles, sizeof(gTiles.tiles));
  std::memcpy(gTiles.attributes, m.attributes, sizeof(gTiles.attributes));
  std::memcpy(gMap.spawnSlots, m.spawnSlots, sizeof(gMap.spawnSlots));
  gMap.boxCount = m.boxCount;
  for (int i = 0; i < m.boxCount; ++i) gMap.boxes[i] = {m.boxes[i].x, m.boxes[i].y, m.boxes[i].value, 1};
  std::memcpy(gMap.switches, m.switches, sizeof(gMap.switches));
  gMap.liftCount = m.liftCount;
  for (int i = 0; i < m.liftCount; ++i) gMap.lifts[i] = {m.lifts[i].x, m.lifts[i].y, m.lifts[i].value, 0};
  std::memcpy(gMap.flags, m.flags, sizeof(gMap.flags));

  swapAssets(m);
  // Step 8: another enemy set rebuilds the kind table.
  if (m.enemySet != gMap.enemySet) {
    gMap.enemySet = m.enemySet;
    rebuildEnemyKindTable(m.enemySet);
  }
  revealHiddenTiles();  // only with the True Eye
  enterMap();

  // Step 11: placed enemies, copies of their kind-table slots.
  gEnemies.enemyCount = m.enemyCount;
  for (int i = 0; i < m.enemyCount; ++i) {
    Enemy& e = gEnemies.enemies[i];
    e.ix = m.enemies[i].x * kTileSize;
    e.iy = m.enemies[i].y * kTileSize;
    e.x = e.ix;
    e.y = e.iy;
    placeEnemy(i, m.enemies[i].value);
  }
  // Step 12: lifts in pixels, all visible.
  for (int i = 0; i < gMap.liftCount; ++i) {
    gMap.lifts[i].x *= kTileSize;
    gMap.lifts[i].y *= kTileSize;
    gMap.lifts[i].visible = 1;
  }
  // Step 13: boxes opened earlier stay open.
  for (int i = 0; i < kMaxBoxes; ++i) {
    if (boxOpened(i)) gMap.boxes[i].closed = 0;
  }
  // Step 14: switches pressed earlier are spent and their walls stay open.
  for (int j = 0; j < 4; ++j) {
    if (switchPressed(j)) {
      gMap.switches[j].active = 0;
      applySwitchEdits(j);
    }
  }
  gMap.switches[4].active = 0;
  // Step 15: no spawn slot, no random enemies.
  int slots = 0;
  for (int32_t s : gMap.spawnSlots) slots += s != 0;
  gMap.randomSpawnForbidden = slots == 0 ? 1 : 0;
  // Steps 16 and 17.
  for (int k = 0; k < 16; ++k) applyBossEdits(k);
  applyVisitedEdits();
}

// Reads up to the largest well-formed size; anything beyond is never looked at.
size_t readWholeFile(int handle, uint8_t* buffer, size_t capacity) {
  size_t total = 0;
  while (total < capacity) {
    int n = plat::fileRead(buffer + total, static_cast<int>(capacity - total), handle);
    if (n <= 0) break;
    total += size_t(n);
  }
  return total;
}

// Steps 4 to 6 of an edge change, shared with warps.
void enterMapIfPresent(const GameString& name) {
  if (!fileExists(mapFilePath(name))) return;
  gMap.mapName = name;
  if (!loadMap()) return;  // a damaged neighbour: we stay where we are
  Player& p = gPlayer;
  if (p.px < -32) {
    p.px = 2384;
  } else if (p.px > 2400) {
    p.px = -16;
  }
  if (p.py < -64) {
    // Out through the top: arrive at the bottom still rising.
    p.py = 1472;
    p.airborne = 1;
    p.vy = -13.0;
    p.doubleJumpUsed = 1;
    p.airDashUsed = 1;
    p.noJumpCut = 1;
  } else if (p.py > 1504) {
    p.py = -32;
    p.doubleJumpUsed = 1;
    p.airDashUsed = 1;
  }
  p.x = p.px;
  p.y = p.py;
  for (PlayerShot& s : gPools.playerShots) s.inUse = 0;
  gPools.playerShotCount = 0;
  for (EnemyShot& s : gPools.enemyShots) s.inUse = 0;
  gPools.enemyShotCount = 0;
  for (Effect& e : gPools.effects) e.inUse = 0;
  gPools.effectCount = 0;
  p.shotCooldown = 0;
  p.autoFire = 0;
}

}  // namespace

MapState::MapState() {
  for (int& h : chipCells) h = -1;
  background = -1;
  reset();
}

void MapState::reset() {
  mapName.clear();
  loadedName.clear();
  for (TreasureBox& b : boxes) b = TreasureBox{};
  boxCount = 0;
  for (KeySwitch& k : switches) k = KeySwitch{};
  for (Lift& l : lifts) l = Lift{};
  liftCount = 0;
  liftCycle = 0;
  for (int32_t& s : spawnSlots) s = 0;
  randomSpawnForbidden = 1;
  for (int32_t& f : flags) f = 0;
  enemySet = 0;
  chipName.clear();
  backgroundName.clear();
  releaseChipCells();
  releaseBackground();
}

GameString mapFilePath(const GameString& name) { return assetPath("\\map\\" + name + ".map"); }

int loadMap() {
  GameString path = mapFilePath(gMap.mapName);
  const char* reason = "cannot open the file";
  int handle = plat::fileOpen(path.c_str());
  if (handle != 0) {
    size_t size = readWholeFile(handle, gScratch.bytes, sizeof(gScratch.bytes));
    plat::fileClose(handle);
    if (parseMapFile(gScratch.bytes, size, gScratch.parsed, &reason)) {
      gMap.loadedName = gMap.mapName;
      gScratch.lastRejected.clear();
      commitMap(gScratch.parsed);
      return 1;
    }
  }
  if (!(gScratch.lastRejected == gMap.mapName)) {
    std::fprintf(stderr, "map %s not loaded: %s; the previous map stays\n", path.toUtf8().c_str(), reason);
    gScratch.lastRejected = gMap.mapName;
  }
  gMap.mapName = gMap.loadedName;
  return 0;
}

void changeMapByEdge() {
  const GameString& name = gMap.mapName;
  if (name.size() < 3) return;
  const char* suffix = name.c_str() + name.size() - 3;
  int x = suffix[0] - '0';
  int y = suffix[2] - '0';
  const Player& p = gPlayer;
  if (p.px < -32) --x;
  if (p.px > 2400) ++x;
  if (p.py < -64) --y;
  if (p.py > 1504) ++y;
  GameString next = name.dropRight(3) + decimal(x) + "-" + decimal(y);
  enterMapIfPresent(next);
}

void warpToCurrentMap() {
  GameString name = gMap.mapName;
  enterMapIfPresent(name);
}
