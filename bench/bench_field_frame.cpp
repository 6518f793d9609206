// One field frame (update and draw, headless platform) on a map whose every cell holds a tile,
// with every pool full: 1000 hero shots, 1000 enemy shots, 256 effects, 64 drops, 64 lifts; and
// the same with 128 awake shooting enemies (some scaled, some see-through), plus the enemy pass
// alone. Enemy sheets missing from the game folder are replaced by drawn stand-ins.
// The pictures come from the game folder beside the benchmark (build/game), or from the folder
// named by HB3_BENCH_GAME_DIR; without them the frame still runs but draws little.
#include <benchmark/benchmark.h>

#include "field_frame_setup.h"

namespace {

void runFrames(benchmark::State& state, bool dark, bool enemies = false) {
  setUpField(dark, enemies);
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
  state.counters["enemies"] = gEnemies.enemyCount;
  state.counters["enemyShots"] = gPools.enemyShotCount;
}

void BM_FieldFrameFullPools(benchmark::State& state) { runFrames(state, false); }
void BM_FieldFrameFullPoolsInDarkness(benchmark::State& state) { runFrames(state, true); }
void BM_FieldFrameWith128ShootingEnemies(benchmark::State& state) { runFrames(state, false, true); }

// The enemy pass alone (steps 11 and 13 of the frame): 128 awake enemies moving, animating,
// shooting and being drawn.
void BM_EnemyUpdate128(benchmark::State& state) {
  setUpField(false, true);
  int fired = 0;
  for (auto _ : state) {
    state.PauseTiming();
    restoreFrameStart();
    const int before = gPools.enemyShotCount;
    state.ResumeTiming();
    updateRandomSpawning(gField.camera.camX);
    updateEnemies();
    fired = gPools.enemyShotCount - before;
  }
  state.counters["enemies"] = gEnemies.enemyCount;
  state.counters["shotsFired"] = fired;
}

// The same pass with nothing to draw: the enemies' own logic (steps, tile queries, shooting).
void BM_EnemyUpdate128WithoutPictures(benchmark::State& state) {
  setUpField(false, true);
  int saved[kRosterSlots][kEnemyImageCells];
  std::memcpy(saved, gEnemyKinds.images, sizeof(saved));
  for (auto& set : gEnemyKinds.images)
    for (int& h : set) h = -1;
  for (auto _ : state) {
    state.PauseTiming();
    restoreFrameStart();
    state.ResumeTiming();
    updateRandomSpawning(gField.camera.camX);
    updateEnemies();
  }
  std::memcpy(gEnemyKinds.images, saved, sizeof(saved));
  state.counters["enemies"] = gEnemies.enemyCount;
}

}  // namespace

BENCHMARK(BM_FieldFrameFullPools)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrameFullPoolsInDarkness)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldFrameWith128ShootingEnemies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnemyUpdate128)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnemyUpdate128WithoutPictures)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
