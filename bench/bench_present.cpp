// The cost of showing one frame on a 1920 x 1080 full screen, fitted (the default: 1440 x 1080,
// sharp) and in whole multiples (1280 x 960 on black), the ways the game can show it:
//  - Pixels/*: the software setting, the picture scaled into the window's pixels by our own
//    scaler (what the game does on a display without a graphics card);
//  - SdlSoftware/*: SDL's software renderer drawing into a 1920 x 1080 surface through the
//    same renderer path the game uses with a graphics card (upload, enlarge, smooth scale);
//  - Accelerated/*: that path on the display's accelerated renderer in a 1920 x 1080 window,
//    present included (needs a display, e.g. `xvfb-run -s "-screen 0 1920x1080x24"`; with
//    Xvfb the "card" is a software rasterizer, so read it as a worst case). Skipped without one.
//
//   build/bench/bench_present [--benchmark_filter=...]
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/screen_fit.h"

namespace {

constexpr int kOutW = 1920, kOutH = 1080;

std::vector<uint32_t> picture() {
  std::vector<uint32_t> px(plat::kScreenW * plat::kScreenH);
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x)
      px[y * plat::kScreenW + x] = 0xFF000000u | ((x * 3 & 255u) << 16) | ((y * 5 & 255u) << 8) | ((x ^ y) & 255u);
  return px;
}

void Pixels(benchmark::State& state) {
  const int fit = static_cast<int>(state.range(0));
  const std::vector<uint32_t> src = picture();
  std::vector<uint32_t> out(static_cast<size_t>(kOutW) * kOutH);
  const plat::fit::Placement at = plat::fit::place(fit, kOutW, kOutH);
  plat::fit::SharpScaler scaler;
  scaler.draw(src.data(), out.data(), kOutW, kOutH, kOutW, at, true);
  for (auto _ : state) {
    scaler.draw(src.data(), out.data(), kOutW, kOutH, kOutW, at, false);
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}

// One frame through a renderer: upload the picture, fit it, present.
void renderFrames(benchmark::State& state, SDL_Renderer* r, SDL_Window* window) {
  const int fit = static_cast<int>(state.range(0));
  const std::vector<uint32_t> src = picture();
  SDL_Texture* texture =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, plat::kScreenW, plat::kScreenH);
  if (!texture) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  plat::detail::RenderedPicture rendered;
  for (auto _ : state) {
    SDL_UpdateTexture(texture, nullptr, src.data(), plat::kScreenW * 4);
    plat::detail::drawFitted(r, texture, fit, rendered);
    SDL_RenderPresent(r);
    if (window) SDL_PumpEvents();
  }
  // A last read of the output waits for a card that queues its work.
  uint32_t pixel = 0;
  SDL_Rect one{kOutW / 2, kOutH / 2, 1, 1};
  SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  benchmark::DoNotOptimize(pixel);
  plat::detail::releaseRenderedPicture(rendered);
  SDL_DestroyTexture(texture);
}

void SdlSoftware(benchmark::State& state) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kOutW, kOutH, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
  if (!r) {
    state.SkipWithError(SDL_GetError());
    if (out) SDL_FreeSurface(out);
    return;
  }
  renderFrames(state, r, nullptr);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
}

void Accelerated(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Window* window = SDL_CreateWindow("bench_present", 0, 0, kOutW, kOutH, SDL_WINDOW_BORDERLESS);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) {
    state.SkipWithError(SDL_GetError());
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    state.SetLabel(info.name ? info.name : "");
    renderFrames(state, r, window);
    SDL_DestroyRenderer(r);
  }
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void fits(benchmark::internal::Benchmark* b) {
  b->ArgName("fit")->Arg(plat::kFitSharp)->Arg(plat::kFitWhole)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Pixels)->Apply(fits);
BENCHMARK(SdlSoftware)->Apply(fits);
BENCHMARK(Accelerated)->Apply(fits);

}  // namespace

BENCHMARK_MAIN();
