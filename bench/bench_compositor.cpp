// Cost of the software compositor's heaviest frame parts on one core: full-screen blits in
// the three blend modes, 300 colour-keyed 32 x 32 sprites, 10 rotated 440 x 440 pictures,
// and all of them together as one frame. Every case runs twice, with the game's compositor
// and with the old one kept in bench/reference (names ending in "Old"), so one run shows
// the speed-up; --benchmark_enable_random_interleaving and repetitions even out a busy core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/compositor.h"
#include "reference/compositor_reference.h"

namespace {

// Canvas size shared by the screen buffer and the backdrop; fullScreen copies exactly kW x kH, so
// the backdrop covers the whole screen with no clipping.
constexpr int kW = 640, kH = 480;

// The two compositors behind one face.
struct Game {
  using Canvas = comp::Canvas;
  using ImageView = comp::ImageView;
  // The compositor's functions are held as constexpr function pointers, so templated code calls
  // C::drawPart the same way whichever compositor C is.
  static constexpr auto drawPart = comp::drawPart;
  static constexpr auto drawRotated = comp::drawRotated;
  static constexpr auto keyGreen = comp::keyGreen;
  // The blend modes are mirrored as int constants so they can be template arguments of
  // BM_FullScreen.
  static constexpr int kNone = comp::kNone, kAlpha = comp::kAlpha, kAdd = comp::kAdd, kSub = comp::kSub;
};
// Old must offer every member Game offers, since Scene and the benchmarks use both through the
// same names.
struct Old {
  using Canvas = comp_ref::Canvas;
  using ImageView = comp_ref::ImageView;
  static constexpr auto drawPart = comp_ref::drawPart;
  static constexpr auto drawRotated = comp_ref::drawRotated;
  static constexpr auto keyGreen = comp_ref::keyGreen;
  static constexpr int kNone = comp_ref::kNone, kAlpha = comp_ref::kAlpha, kAdd = comp_ref::kAdd,
                       kSub = comp_ref::kSub;
};

template <class C>
struct Picture {
  std::vector<uint32_t> px;
  typename C::ImageView view;
  Picture(int w, int h, bool keyedEdges) : px(static_cast<size_t>(w) * h) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Every pixel is fully opaque: red is x * 7 and green is y * 3, both wrapped to a byte,
        // and blue is fixed.
        uint32_t p = 0xFF000000u | (static_cast<uint32_t>(x * 7) & 255u) << 16 | (static_cast<uint32_t>(y * 3) & 255u) << 8 | 0x40u;
        // Sprites: a disc on a green background.
        const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
        // Pixels outside the disc inscribed in the picture turn green; for 32 x 32 the corner (0,
        // 0) gives dx = dy = -31 and 1922 > 1024, so it is keyed, while the centre pixel is kept.
        if (keyedEdges && dx * dx + dy * dy > w * h) p = comp::kOpaqueGreen;
        px[static_cast<size_t>(y) * w + x] = p;
      }
    }
    // The view borrows px's buffer, so it is valid only while this Picture lives.
    view.px = px.data();
    view.w = w;
    view.h = h;
    view.pitch = w;
    // Rows are contiguous (pitch equals width), so one keyGreen call over w * h pixels covers the
    // whole picture.
    view.opaque = C::keyGreen(px.data(), w * h);
  }
};

template <class C>
struct Scene {
  std::vector<uint32_t> screen = std::vector<uint32_t>(kW * kH, 0xFF203040u);
  typename C::Canvas canvas;
  Picture<C> backdrop{kW, kH, false};
  Picture<C> sprite{32, 32, true};
  Picture<C> big{440, 440, true};
  // The canvas draws straight into screen, which starts as one opaque colour and is never cleared,
  // so each iteration draws over the last one's result.
  Scene() { canvas.attach(screen.data(), kW, kH); }

  void fullScreen(int mode, int param) {
    canvas.setBlend(mode, param);
    C::drawPart(canvas, backdrop.view, 0, 0, 0, 0, kW, kH, false, false);
    // Restores the plain mode so later draws in BM_WholeFrame do not inherit the blend of the last
    // blit.
    canvas.setBlend(C::kNone, 255);
  }
  void sprites() {
    for (int i = 0; i < 300; ++i) {
      // Sprites are spread over the screen and some hang past its edges: i = 0 lands at (-8, -8)
      // and i = 1 at (29, 45).
      const int x = (i * 37) % (kW - 16) - 8, y = (i * 53) % (kH - 16) - 8;
      // Every sprite is keyed, and every odd one is mirrored.
      C::drawPart(canvas, sprite.view, x, y, 0, 0, 32, 32, true, (i & 1) != 0);
    }
  }
  void rotated(int frame) {
    for (int i = 0; i < 10; ++i) {
      // The angle advances with the frame, so each iteration draws a different rotation; the ten
      // pictures are 0.6 radians apart.
      const double angle = 0.1 * frame + 0.6 * i;
      // The centres run from x = 280 to 352 at mid-height; rotated 440 x 440 pictures reach past
      // the 480-row screen and are clipped.
      C::drawRotated(canvas, big.view, kW / 2 + (i - 5) * 8, kH / 2, 1.0, angle, true, false);
    }
  }
};

template <class C, int Mode, int Param>
void BM_FullScreen(benchmark::State& state) {
  Scene<C> s;
  for (auto _ : state) {
    s.fullScreen(Mode, Param);
    benchmark::DoNotOptimize(s.screen.data());
  }
}

template <class C>
void BM_KeyedSprites300(benchmark::State& state) {
  Scene<C> s;
  for (auto _ : state) {
    s.sprites();
    benchmark::DoNotOptimize(s.screen.data());
  }
}

template <class C>
void BM_Rotated440x10(benchmark::State& state) {
  Scene<C> s;
  // The frame count carries across iterations so each one draws new angles.
  int frame = 0;
  for (auto _ : state) {
    s.rotated(frame++);
    benchmark::DoNotOptimize(s.screen.data());
  }
}

// One frame is the three blended full-screen blits, then the sprites, then the rotated pictures,
// in that order.
template <class C>
void BM_WholeFrame(benchmark::State& state) {
  Scene<C> s;
  int frame = 0;
  for (auto _ : state) {
    s.fullScreen(C::kAlpha, 128);
    s.fullScreen(C::kAdd, 100);
    s.fullScreen(C::kSub, 100);
    s.sprites();
    s.rotated(frame++);
    benchmark::DoNotOptimize(s.screen.data());
  }
}

// Each case with the game's compositor, then with the old one.
#define HB3_BOTH(label, ...)                                                                  \
  BENCHMARK(__VA_ARGS__<Game>)->Name(label)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(__VA_ARGS__<Old>)->Name(label "Old")->Unit(benchmark::kMicrosecond)

// Each wrapper fixes a mode and level, leaving a single-parameter template that HB3_BOTH can
// instantiate with <Game> and <Old>.
template <class C>
void BM_FullScreenAlpha(benchmark::State& state) { BM_FullScreen<C, C::kAlpha, 128>(state); }
template <class C>
void BM_FullScreenAdd(benchmark::State& state) { BM_FullScreen<C, C::kAdd, 100>(state); }
template <class C>
void BM_FullScreenSub(benchmark::State& state) { BM_FullScreen<C, C::kSub, 100>(state); }
template <class C>
void BM_FullScreenOpaqueCopy(benchmark::State& state) { BM_FullScreen<C, C::kNone, 255>(state); }

// Each line registers two benchmarks, the second under the same label with "Old" appended.
HB3_BOTH("BM_FullScreenAlpha", BM_FullScreenAlpha);
HB3_BOTH("BM_FullScreenAdd", BM_FullScreenAdd);
HB3_BOTH("BM_FullScreenSub", BM_FullScreenSub);
HB3_BOTH("BM_FullScreenOpaqueCopy", BM_FullScreenOpaqueCopy);
HB3_BOTH("BM_KeyedSprites300", BM_KeyedSprites300);
HB3_BOTH("BM_Rotated440x10", BM_Rotated440x10);
HB3_BOTH("BM_WholeFrame", BM_WholeFrame);

}  // namespace

BENCHMARK_MAIN();
