// The browser's benchmark page (build-web/bench.html, made by `scripts/web --bench`): the heavy
// field frame of bench_field_frame (every pool full; then with 128 shooting enemies) run in
// WebAssembly, each frame timed on the page's clock. The figures go to the console and to
// window.hb3bench; bench/web_bench.sh runs the native benchmark beside it and prints the ratio.
#include <emscripten.h>

#include <algorithm>
#include <vector>

#include "field_frame_setup.h"

namespace {

EM_JS(void, report, (double fullMedian, double fullMean, double enemiesMedian, double enemiesMean), {
  window.hb3bench = {
    fullPoolsMedianMs: fullMedian, fullPoolsMeanMs: fullMean,
    enemiesMedianMs: enemiesMedian, enemiesMeanMs: enemiesMean,
  };
  console.log('hb3bench ' + JSON.stringify(window.hb3bench));
});

struct Figures {
  double medianMs = 0;
  double meanMs = 0;
};

Figures timeFrames(bool enemies, int frames) {
  setUpField(false, enemies);
  std::vector<double> ms;
  ms.reserve(static_cast<size_t>(frames));
  for (int i = 0; i < frames + 20; ++i) {  // the first 20 warm up
    restoreFrameStart();
    const double t0 = emscripten_get_now();
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    fieldFrame();
    const double t1 = emscripten_get_now();
    if (i >= 20) ms.push_back(t1 - t0);
  }
  Figures f;
  double sum = 0;
  for (double v : ms) sum += v;
  f.meanMs = sum / static_cast<double>(ms.size());
  std::sort(ms.begin(), ms.end());
  f.medianMs = ms[ms.size() / 2];
  return f;
}

}  // namespace

int main() {
  setenv("HB3_BENCH_GAME_DIR", "/game", 1);
  const Figures full = timeFrames(false, 300);
  const Figures enemies = timeFrames(true, 300);
  report(full.medianMs, full.meanMs, enemies.medianMs, enemies.meanMs);
  plat::present();
  return 0;
}
