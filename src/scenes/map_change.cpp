// Changing the map: loading a map file into the running game (enemies, areas, opened boxes and
// walls follow the new map) and moving between maps at the edges and by warps.
#include "scenes/map_change.h"

#include "core/sound.h"
#include "enemies/enemy.h"
#include "player/player.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/map_parser.h"
#include "world/tile_map.h"

namespace {

// The per-map state of the game's modules that every load starts from.
void resetMapObjects() {
  gField.resetOverlay();
  for (Enemy& e : gEnemies.enemies) e = Enemy{};
  gEnemies.enemyCount = 0;
  gEnemies.spawnTimer = 0;
  gEnemies.spawnedEnemyCount = 0;
  gHud.enemyBarFrames = 0;
  for (Drop& d : gPools.drops) d = Drop{};
  gPools.dropCount = 0;
  for (VanishingBlock& v : gPools.vanishing) v = VanishingBlock{};
  gPools.vanishingCount = 0;
}

void commitMap(const ParsedMap& m) {
  resetMapObjects();
  // What the file holds, and the chip, background and music it names.
  storeMap(m);
  // Another enemy set rebuilds the kind table.
  if (m.enemySet != gMap.enemySet) {
    gMap.enemySet = m.enemySet;
    loadEnemySet();
  }
  revealHiddenTiles();  // only with the True Eye
  enterMap();

  // Placed enemies, copies of their kind-table slots.
  gEnemies.enemyCount = m.enemyCount;
  for (int i = 0; i < m.enemyCount; ++i) placeEnemy(i, m.enemies[i].x, m.enemies[i].y, m.enemies[i].value);
  // Lifts in pixels, all visible.
  for (int i = 0; i < gMap.liftCount; ++i) {
    gMap.lifts[i].x *= kTileSize;
    gMap.lifts[i].y *= kTileSize;
    gMap.lifts[i].visible = 1;
  }
  // Boxes opened earlier stay open.
  for (int i = 0; i < kMaxBoxes; ++i) {
    if (boxOpened(i)) gMap.boxes[i].closed = 0;
  }
  // Switches pressed earlier are spent and their walls stay open.
  for (int j = 0; j < 4; ++j) {
    if (switchPressed(j)) {
      gMap.switches[j].active = 0;
      applySwitchEdits(j);
    }
  }
  gMap.switches[4].active = 0;
  // No spawn slot, no random enemies.
  int slots = 0;
  for (int32_t s : gMap.spawnSlots) slots += s != 0;
  gMap.randomSpawnForbidden = slots == 0 ? 1 : 0;
  // Walls opened by beaten bosses and by the areas visited.
  for (int k = 0; k < 16; ++k) applyBossEdits(k);
  applyVisitedEdits();
}

// Entering a neighbour or a warp's map: load it if its file exists, then place the hero on
// the side he came in from and clear the shots and effects of the old map.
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

int loadMap() {
  const ParsedMap* m = readMapFile();
  if (!m) return 0;
  commitMap(*m);
  return 1;
}

bool heroLeftTheMap() {
  const Player& p = gPlayer;
  return p.px < -32 || p.px > 2400 || p.py < -64 || p.py > 1504;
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
