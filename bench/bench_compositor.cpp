// Cost of the software compositor's heaviest frame parts on one core: full-screen blits in
// the three blend modes, 300 colour-keyed 32 x 32 sprites, 10 rotated 440 x 440 pictures,
// and all of them together as one frame (the goal is under 4 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/compositor.h"

namespace {

constexpr int kW = 640, kH = 480;

struct Picture {
  std::vector<uint32_t> px;
  comp::ImageView view;
  Picture(int w, int h, bool keyedEdges) : px(static_cast<size_t>(w) * h) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint32_t p = 0xFF000000u | (static_cast<uint32_t>(x * 7) & 255u) << 16 | (static_cast<uint32_t>(y * 3) & 255u) << 8 | 0x40u;
        // Sprites: a disc on a green background.
        const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
        if (keyedEdges && dx * dx + dy * dy > w * h) p = comp::kOpaqueGreen;
        px[static_cast<size_t>(y) * w + x] = p;
      }
    }
    view.px = px.data();
    view.w = w;
    view.h = h;
    view.pitch = w;
    view.opaque = comp::keyGreen(px.data(), w * h);
  }
};

struct Scene {
  std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, 0xFF203040u);
  comp::Canvas canvas;
  Picture backdrop{kW, kH, false};
  Picture sprite{32, 32, true};
  Picture big{440, 440, true};
  Scene() { canvas.attach(screen.data(), kW, kH); }

  void fullScreen(int mode, int param) {
    canvas.setBlend(mode, param);
    comp::drawPart(canvas, backdrop.view, 0, 0, 0, 0, kW, kH, false, false);
    canvas.setBlend(comp::kNone, 255);
  }
  void sprites() {
    for (int i = 0; i < 300; ++i) {
      const int x = (i * 37) % (kW - 16) - 8, y = (i * 53) % (kH - 16) - 8;
      comp::drawPart(canvas, sprite.view, x, y, 0, 0, 32, 32, true, (i & 1) != 0);
    }
  }
  void rotated(int frame) {
    for (int i = 0; i < 10; ++i) {
      const double angle = 0.1 * frame + 0.6 * i;
      comp::drawRotated(canvas, big.view, kW / 2 + (i - 5) * 8, kH / 2, 1.0, angle, true, false);
    }
  }
};

void BM_FullScreenAlpha(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.fullScreen(comp::kAlpha, 128);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_FullScreenAlpha)->Unit(benchmark::kMicrosecond);

void BM_FullScreenAdd(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.fullScreen(comp::kAdd, 100);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_FullScreenAdd)->Unit(benchmark::kMicrosecond);

void BM_FullScreenSub(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.fullScreen(comp::kSub, 100);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_FullScreenSub)->Unit(benchmark::kMicrosecond);

void BM_FullScreenOpaqueCopy(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.fullScreen(comp::kNone, 255);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_FullScreenOpaqueCopy)->Unit(benchmark::kMicrosecond);

void BM_KeyedSprites300(benchmark::State& state) {
  Scene s;
  for (auto _ : state) {
    s.sprites();
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_KeyedSprites300)->Unit(benchmark::kMicrosecond);

void BM_Rotated440x10(benchmark::State& state) {
  Scene s;
  int frame = 0;
  for (auto _ : state) {
    s.rotated(frame++);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_Rotated440x10)->Unit(benchmark::kMicrosecond);

void BM_WholeFrame(benchmark::State& state) {
  Scene s;
  int frame = 0;
  for (auto _ : state) {
    s.fullScreen(comp::kAlpha, 128);
    s.fullScreen(comp::kAdd, 100);
    s.fullScreen(comp::kSub, 100);
    s.sprites();
    s.rotated(frame++);
    benchmark::DoNotOptimize(s.screen.data());
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
