// The heavy field frame's set-up, shared by the native benchmark (bench_field_frame.cpp) and the
// browser's benchmark page (web_field_frame.cpp): a map whose every cell holds a tile, with every
// pool full: 1000 hero shots, 1000 enemy shots, 256 effects, 64 drops, 64 lifts; optionally 128
// awake shooting enemies. Enemy sheets missing from the game folder are replaced by drawn
// stand-ins. Included by one file per program.
#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../tests/support/bmp_picture.h"
#include "core/app_state.h"
#include "core/images.h"
#include "enemies/enemy.h"
#include "enemies/enemy_tables.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/field.h"
#include "world/areas.h"
#include "world/drops.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

namespace fs = std::filesystem;

std::string gameDir() {
  if (const char* dir = std::getenv("HB3_BENCH_GAME_DIR")) return dir;
  char exe[4096] = {};
  ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
  if (n <= 0) return ".";
  return (fs::path(std::string(exe, size_t(n))).parent_path().parent_path() / "game").string();
}

// The state every frame starts from, copied back before each measured frame.
struct FrameStart {
  PoolState pools;
  Lift lifts[kMaxLifts];
  Player player;
  EnemyModule enemies;
};
FrameStart* gStart = nullptr;

// A sheet of round creatures on the transparent green, written as a BMP the loader reads.
void writeStandInSheet(const std::string& path, int cells, int w, int h) {
  const std::vector<uint8_t> f = testpics::bmp24(cells * w, h, [&](int x, int y) -> uint32_t {
    const double dx = (x % w - w / 2.0) / (w * 0.45), dy = (y - h / 2.0) / (h * 0.45);
    if (dx * dx + dy * dy >= 1.0) return 0x00FF00;  // the transparent green
    return 0xDC7800u | uint32_t(40 * (x / w));
  });
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fwrite(f.data(), 1, f.size(), out);
  std::fclose(out);
}

// Set 2 (slimes, bees, orbs, a turret; scale 2 and alpha among them), every kind shooting.
void setUpEnemies(int left, int top) {
  gMap.enemySet = 2;
  loadEnemySet();
  const fs::path standIns = fs::temp_directory_path() / ("hb3-bench-enemies-" + std::to_string(getpid()));
  fs::create_directories(standIns);
  for (int slot = 0; slot < kRosterSlots; ++slot) {
    Enemy& k = gEnemyKinds.kinds[slot];
    if (gEnemyKinds.images[slot][0] <= 0) {
      const RosterEntry& r = kEnemyRosters[2][slot];
      const EnemySpecies& sp = kEnemySpecies[r.species];
      const std::string path = (standIns / ("slot" + std::to_string(slot) + ".bmp")).string();
      writeStandInSheet(path, sp.cells, sp.cellW, sp.cellH);
      plat::loadImageCells(path.c_str(), sp.cells, sp.cells, 1, sp.cellW, sp.cellH, gEnemyKinds.images[slot]);
    }
    if (k.burstLength[0] == 0) {  // the one that never shoots borrows the first kind's attacks
      const Enemy& from = gEnemyKinds.kinds[0];
      for (int a = 0; a < kEnemyAttacks; ++a) {
        k.aimMode[a] = from.aimMode[a];
        k.burstLength[a] = from.burstLength[a];
        k.shotSpeed[a] = from.shotSpeed[a];
        k.shotPower[a] = from.shotPower[a];
      }
    }
  }
  fs::remove_all(standIns);
  for (int i = 0; i < kMaxEnemies; ++i) {
    Enemy& e = gEnemies.enemies[i];
    e = Enemy{};
    e.x = left + (i * 73) % 600;
    e.y = top + (i * 37) % 420;
    e.fx = e.x;
    e.fy = e.y;
    spawnEnemy(i, i % kRosterSlots);
    e.shotTimer = e.shotInterval - 1 - i % 3;  // a third fire in each frame
  }
  gEnemies.enemyCount = kMaxEnemies;
  // Room for the volleys of this frame among the flying shots.
  for (int s = 0; s < kMaxEnemyShots; s += 10) gPools.enemyShots[s].inUse = 0;
  gPools.enemyShotCount = kMaxEnemyShots - kMaxEnemyShots / 10;
}

void setUpField(bool dark, bool enemies) {
  static bool platformReady = false;
  if (!platformReady) {
    plat::Config config;
    config.headless = true;
    if (plat::init(config) != 0) std::abort();
    std::string dir = gameDir();
    gApp.workingDirectory = GameString(dir);
    text::setWorkingDirectory(dir);
    if (!fs::exists(fs::path(dir) / "data" / "pat_player.png")) {
      std::fprintf(stderr, "bench_field_frame: no pictures in %s/data; set HB3_BENCH_GAME_DIR\n", dir.c_str());
    }
    gImages.reset();
    loadStartupImages();
    refreshWeaponImages();
    gApp.oldScreen = plat::makeScreenImage(640, 480);
    gApp.newScreen = plat::makeScreenImage(640, 480);
    gApp.messageBackdrop = plat::makeScreenImage(640, 480);
    gApp.menuBackground = plat::makeScreenImage(640, 480);
    platformReady = true;
  }
  resetNewGame();
  gArea.reset();
  gApp.scene = kSceneField;

  // Every cell of the playfield holds a tile; a few carry the cube overlay. Nothing is solid, so
  // every shot keeps flying.
  gMap.mapName = GameString("Practice_1-1");
  enterMap();
  gMap.chipName = GameString("chip_practice.png");
  plat::loadImageCells(assetPath("\\data\\chip_practice.png").c_str(), kTileChipCells, 8, 28, 32, 32,
                       gMap.chipCells);
  gMap.backgroundName = GameString("bg_practice.png");
  gMap.background = plat::loadImage(assetPath("\\data\\bg_practice.png").c_str());
  for (int c = 0; c < kMapColumns; ++c) {
    for (int r = 0; r < kMapRows; ++r) tileAt(c, r) = 1 + (c * 7 + r) % 200;
  }
  for (int n = 0; n < 256; ++n) gTiles.attributes[n] = (n % 17 == 0) ? 3 + n % 3 : 0;
  gMap.flags[kFlagDarkness] = dark ? 1 : 0;
  gProgress.mapPieces[gArea.mapIndex] = 1;

  Player& p = gPlayer;
  p.px = 1200;
  p.py = 700;
  p.x = p.px;
  p.y = p.py;
  p.liftIndex = -1;
  placeCamera();
  const int left = gField.camera.camX, top = gField.camera.camY;

  for (int i = 0; i < kMaxPlayerShots; ++i) {
    PlayerShot& s = gPools.playerShots[i];
    s = PlayerShot{};
    s.x = left + (i * 37) % 620;
    s.y = top + (i * 53) % 460;
    s.vx = (i % 2) ? 0.5 : -0.5;
    s.life = 100000;
    s.power = 1;
    s.kind = 0;
    s.angle = (i % 3 == 0) ? 0.3 : 0.0;
    s.inUse = 1;
  }
  gPools.playerShotCount = kMaxPlayerShots;
  for (int i = 0; i < kMaxEnemyShots; ++i) {
    EnemyShot& s = gPools.enemyShots[i];
    s = EnemyShot{};
    s.x = left + (i * 41) % 620;
    s.y = top + (i * 29) % 460;
    s.vx = 0.25;
    s.life = 100000;
    s.power = 1;
    s.column = i % 6;
    s.row = i % 7;
    s.inUse = 1;
  }
  gPools.enemyShotCount = kMaxEnemyShots;
  for (int i = 0; i < kMaxEffects; ++i) {
    int kind = i % 17;
    createEffect(kind, 8, left + (i * 23) % 600, top + (i * 31) % 440, (i % 2) ? 1 : -1, (i % 4) * 0.5, 1.0);
    if (kind <= 4 || kind == 16) gPools.effects[i].x -= p.px;  // muzzle flashes follow the hero
  }
  gEnemies.reset();
  if (enemies) setUpEnemies(left, top);
  for (int i = 0; i < kMaxDrops; ++i) spawnDrop(left + (i * 61) % 600, top + (i * 43) % 440, i % 7);
  gMap.liftCount = kMaxLifts;
  for (int i = 0; i < kMaxLifts; ++i) {
    gMap.lifts[i] = {left + (i * 97) % 600, top + 40 + (i * 67) % 400, i % 8, 1};
  }

  if (!gStart) gStart = new FrameStart;
  std::memcpy(static_cast<void*>(&gStart->pools), &gPools, sizeof(gPools));
  std::memcpy(gStart->lifts, gMap.lifts, sizeof(gMap.lifts));
  gStart->player = gPlayer;
  std::memcpy(static_cast<void*>(&gStart->enemies), &gEnemies, sizeof(gEnemies));
}

void restoreFrameStart() {
  std::memcpy(static_cast<void*>(&gPools), &gStart->pools, sizeof(gPools));
  std::memcpy(gMap.lifts, gStart->lifts, sizeof(gMap.lifts));
  gPlayer = gStart->player;
  std::memcpy(static_cast<void*>(&gEnemies), &gStart->enemies, sizeof(gEnemies));
  gMap.liftCycle = 0;
}

}  // namespace
