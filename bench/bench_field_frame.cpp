// One field frame (update and draw, headless platform) on a map whose every cell holds a tile,
// with every pool full: 1000 hero shots, 1000 enemy shots, 256 effects, 64 drops, 64 lifts.
// The pictures come from the game folder beside the benchmark (build/game), or from the folder
// named by HB3_BENCH_GAME_DIR; without them the frame still runs but draws little.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/images.h"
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
};
FrameStart* gStart = nullptr;

void setUpField(bool dark) {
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
  for (int i = 0; i < kMaxDrops; ++i) spawnDrop(left + (i * 61) % 600, top + (i * 43) % 440, i % 7);
  gMap.liftCount = kMaxLifts;
  for (int i = 0; i < kMaxLifts; ++i) {
    gMap.lifts[i] = {left + (i * 97) % 600, top + 40 + (i * 67) % 400, i % 8, 1};
  }

  if (!gStart) gStart = new FrameStart;
  std::memcpy(static_cast<void*>(&gStart->pools), &gPools, sizeof(gPools));
  std::memcpy(gStart->lifts, gMap.lifts, sizeof(gMap.lifts));
  gStart->player = gPlayer;
}

void restoreFrameStart() {
  std::memcpy(static_cast<void*>(&gPools), &gStart->pools, sizeof(gPools));
  std::memcpy(gMap.lifts, gStart->lifts, sizeof(gMap.lifts));
  gPlayer = gStart->player;
  gMap.liftCycle = 0;
}

void runFrames(benchmark::State& state, bool dark) {
  setUpField(dark);
  for (auto _ : state) {
    state.PauseTiming();
    restoreFrameStart();
    state.ResumeTiming();
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    fieldFrame();
    benchmark::DoNotOptimize(plat::backBuffer()[320 * 640 + 240]);
  }
  state.counters["playerShots"] = gPools.playerShotCount;
  state.counters["effects"] = gPools.effectCount;
}

void BM_FieldFrameFullPools(benchmark::State& state) { runFrames(state, false); }
void BM_FieldFrameFullPoolsInDarkness(benchmark::State& state) { runFrames(state, true); }

}  // namespace

BENCHMARK(BM_FieldFrameFullPools)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrameFullPoolsInDarkness)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
