// The compositor's whole repertoire on one busy frame, compared pixel for pixel with a frame
// kept as a fixture (tests/unit/fixtures/compositor_busy_frame.png). The fixture was written
// by the plain scalar compositor before it was made fast; any change in rounding, clipping,
// keying or sampling shows up here as a differing pixel.
//
// The frame is drawn with each set of row loops the processor has (SSE4.1, AVX2). To look at a
// failure, the test writes the frame it drew to the working directory
// (compositor_busy_frame.actual.<set>.png). HB3_WRITE_GOLDEN=path writes the frame to that path
// instead of comparing (only for a deliberate change of the game's pictures).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/compositor.h"

namespace {

constexpr int kW = 320, kH = 240;
const char* const kFixture = HB3_SOURCE_DIR "/tests/unit/fixtures/compositor_busy_frame.png";

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | (r << 16) | (g << 8) | b;
}

// A small integer hash for picture texture, so that neighbouring source pixels differ and a
// sampling step off by one texel changes the result.
uint32_t hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

struct Picture {
  std::vector<uint32_t> px;
  comp::ImageView view;
  Picture(int w, int h, uint32_t (*paint)(int x, int y, int w, int h)) : px(static_cast<size_t>(w) * h) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = paint(x, y, w, h);
    view.px = px.data();
    view.w = w;
    view.h = h;
    view.pitch = w;
    view.opaque = comp::keyGreen(px.data(), w * h);
  }
};

// A sprite: green key around a body whose alpha runs through every level (0 and 255 too),
// a few transparent pixels that are not green, and an opaque core.
uint32_t paintSprite(int x, int y, int w, int h) {
  const int dx = 2 * x - w + 1, dy = 2 * y - h + 1;
  if (dx * dx + dy * dy > w * h) return comp::kOpaqueGreen;
  const uint32_t n = hash(static_cast<uint32_t>(y * 131 + x));
  const uint32_t r = (x * 255 / (w - 1)) ^ (n & 15u), g = (y * 255 / (h - 1)) ^ ((n >> 4) & 15u), b = (n >> 8) & 255u;
  if ((n >> 16) % 11 == 0) return argb(0, r, g, b);        // transparent, not green
  if (std::abs(dx) < w / 3 && std::abs(dy) < h / 3) return argb(255, r, g, b);
  return argb((n >> 24) & 255u, r, g, b);
}

// An opaque picture: a colour ramp with texture, no green.
uint32_t paintOpaque(int x, int y, int w, int h) {
  const uint32_t n = hash(static_cast<uint32_t>(y * 977 + x * 3));
  return argb(255, (x * 255 / (w - 1)) & 255u, (n >> 8) & 255u, (y * 255 / (h - 1)) & 255u);
}

// A checker with a green key hole and one fully transparent column: rotated, its texels show
// the exact sampling positions.
uint32_t paintChecker(int x, int y, int w, int h) {
  if (x == w / 2) return argb(0, 255, 255, 255);
  const int cx = x - w / 3, cy = y - h / 2;
  if (cx * cx + cy * cy < 36) return comp::kOpaqueGreen;
  const uint32_t n = hash(static_cast<uint32_t>(x * 7919 + y));
  const bool dark = ((x / 3) + (y / 3)) & 1;
  return argb(y == 0 || y == h - 1 ? 128u : 255u, dark ? 40u : 220u, (n & 127u) + (dark ? 0u : 128u), (x * 9) & 255u);
}

// The background: smooth gradients with texture, so blends have a different destination at
// every pixel.
void paintBackground(std::vector<uint32_t>& px) {
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      const uint32_t n = hash(static_cast<uint32_t>(y * kW + x));
      px[static_cast<size_t>(y) * kW + x] = argb(255, (x * 255 / (kW - 1)) & 255u, (y * 255 / (kH - 1)) & 255u, n & 255u);
    }
  }
}

void drawBusyFrame(std::vector<uint32_t>& screen) {
  screen.assign(static_cast<size_t>(kW) * kH, 0);
  paintBackground(screen);
  comp::Canvas c;
  c.attach(screen.data(), kW, kH);

  const Picture sprite(37, 29, paintSprite);
  const Picture photo(61, 43, paintOpaque);
  const Picture checker(45, 31, paintChecker);

  const int modes[] = {comp::kNone, comp::kAlpha, comp::kAdd, comp::kSub};
  const int params[] = {0, 1, 64, 128, 200, 254, 255};

  // Sprites in every mode and level, plain and mirrored, keyed and not; the rows run off the
  // left and right edges.
  for (int m = 0; m < 4; ++m) {
    for (int p = 0; p < 7; ++p) {
      c.setBlend(modes[m], params[p]);
      const int x = -19 + p * 52 + (m & 1) * 9, y = -11 + m * 26;
      comp::drawPart(c, sprite.view, x, y, 0, 0, 37, 29, (p & 1) == 0, (p & 2) != 0);
      comp::drawPart(c, photo.view, x + 13, y + 120, 3, 2, 40, 21, true, (p & 1) != 0);
    }
  }
  // Parts cut at every side of the picture, mirrored or not.
  c.setBlend(comp::kNone, 255);
  comp::drawPart(c, sprite.view, 10, 200, -5, -4, 20, 20, true, false);
  comp::drawPart(c, sprite.view, 40, 200, -5, -4, 20, 20, true, true);
  comp::drawPart(c, sprite.view, 70, 200, 25, 20, 20, 20, true, true);
  comp::drawPart(c, sprite.view, 300, 228, 0, 0, 37, 29, false, true);
  comp::drawPart(c, photo.view, -30, 225, 0, 0, 61, 43, false, false);

  // Stretched: shrunk, enlarged, flipped on either axis, partly off the canvas.
  c.setBlend(comp::kAlpha, 180);
  comp::drawStretched(c, sprite.view, 100, 190, 117, 203, true);
  comp::drawStretched(c, sprite.view, 190, 170, 120, 235, true);
  c.setBlend(comp::kAdd, 90);
  comp::drawStretched(c, checker.view, 230, 250, 330, 180, false);
  c.setBlend(comp::kNone, 255);
  comp::drawStretched(c, photo.view, -20, 150, 23, 260, false);

  // Rotated and scaled pictures: quarter turns, odd angles, shrunk and enlarged, mirrored,
  // centres on and between pixels, partly off the canvas, in every mode.
  struct Turn {
    double cx, cy, scale, angle;
    int mode, param;
    bool transparent, mirrored;
  };
  const Turn turns[] = {
      {60, 60, 1.0, 0.0, comp::kNone, 255, true, false},
      {100.5, 60, 1.0, M_PI / 2, comp::kNone, 255, true, false},
      {140, 60.5, 1.0, M_PI, comp::kAlpha, 160, true, true},
      {180.25, 60.75, 1.0, 3 * M_PI / 2, comp::kNone, 255, false, false},
      {230, 70, 2.3, 0.3, comp::kAlpha, 200, true, false},
      {290, 40, 0.5, -1.1, comp::kNone, 255, true, true},
      {20, 120, 1.7, 2.5, comp::kAdd, 120, true, false},
      {90, 130, 0.37, 7.0, comp::kSub, 230, false, true},
      {160, 140, 3.0, -0.05, comp::kSub, 70, true, false},
      {250, 150, 1.0, 1e-9, comp::kAlpha, 255, true, false},
      {330, 100, 1.3, 0.7, comp::kAdd, 255, true, true},
      {-10, 235, 2.0, 4.0, comp::kNone, 255, false, false},
      {150, -12, 1.25, M_PI / 4, comp::kAlpha, 1, false, false},
      {200, 200, 0.9, -2.2, comp::kNone, 255, true, false},
  };
  for (size_t i = 0; i < std::size(turns); ++i) {
    const Turn& t = turns[i];
    c.setBlend(t.mode, t.param);
    const comp::ImageView& v = (i % 3 == 0) ? checker.view : (i % 3 == 1 ? sprite.view : photo.view);
    comp::drawRotated(c, v, t.cx, t.cy, t.scale, t.angle, t.transparent, t.mirrored);
  }

  // A clip rectangle bounds pictures and primitives alike.
  c.setClip(200, 90, 290, 170);
  c.setBlend(comp::kNone, 255);
  comp::drawRotated(c, checker.view, 245, 130, 2.7, 0.45, true, false);
  comp::drawPart(c, sprite.view, 180, 150, 0, 0, 37, 29, true, false);
  c.setBlend(comp::kAdd, 150);
  comp::drawStretched(c, photo.view, 270, 80, 330, 120, false);
  comp::circle(c, 290, 170, 25, argb(255, 90, 60, 30), true);
  c.resetClip();

  // Primitives in every mode.
  for (int m = 0; m < 4; ++m) {
    c.setBlend(modes[m], params[2 + m]);
    const uint32_t col = argb(255, 200 - m * 40, 60 + m * 50, 130);
    const int ox = m * 80;
    comp::fillRect(c, ox + 5, 160, ox + 40, 185, col);
    comp::outlineRect(c, ox + 45, 162, ox + 75, 183, col);
    comp::line(c, ox + 2, 190, ox + 77, 214, col);
    comp::line(c, ox + 77, 188, ox + 10, 236, col);
    comp::circle(c, ox + 20, 205, 9, col, m & 1);
    comp::circle(c, ox + 55, 205, 12, col, !(m & 1));
    comp::triangle(c, ox + 5, 238, ox + 40, 215, ox + 75, 239, col, m < 2);
  }

  // Glyph-like coverage masks with every level, in each mode.
  std::vector<uint8_t> mask(23 * 17);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 23; ++x) mask[static_cast<size_t>(y) * 23 + x] = static_cast<uint8_t>((x * 11 + y * 15) % 256 * ((x + y) % 5 != 0));
  for (int m = 0; m < 4; ++m) {
    c.setBlend(modes[m], m == 0 ? 255 : 190);
    comp::drawMask(c, mask.data(), 21, 17, 23, 8 + m * 30, 100, argb(255, 250, 240, 30 + m * 50));
  }
  comp::drawMask(c, mask.data(), 23, 17, 23, 310, -5, argb(255, 255, 255, 255));

  // A capture of part of the frame drawn back elsewhere (its green comes back keyed).
  c.setBlend(comp::kNone, 255);
  comp::fillRect(c, 20, 90, 26, 96, comp::kOpaqueGreen);
  std::vector<uint32_t> grab(40 * 30, 0x12345678u);
  comp::capture(c, 15, 85, 55, 115, grab.data(), 40, 30);
  comp::ImageView grabbed;
  grabbed.px = grab.data();
  grabbed.w = 40;
  grabbed.h = 30;
  grabbed.pitch = 40;
  grabbed.opaque = false;
  comp::drawPart(c, grabbed, 275, 205, 0, 0, 40, 30, true, true);
}

bool savePng(const std::vector<uint32_t>& px, const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px.data()), kW, kH, 32, kW * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

bool loadPng(const char* path, std::vector<uint32_t>& px, int& w, int& h) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!conv) return false;
  w = conv->w;
  h = conv->h;
  px.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch);
    for (int x = 0; x < w; ++x) px[static_cast<size_t>(y) * w + x] = row[x] | 0xFF000000u;
  }
  SDL_FreeSurface(conv);
  return true;
}

// The frame drawn with one set of row loops, compared with the fixture.
void expectFixture(const char* set) {
  std::vector<uint32_t> frame;
  drawBusyFrame(frame);
  // Every canvas pixel keeps alpha 255.
  int badAlpha = 0;
  for (uint32_t p : frame) badAlpha += (p >> 24) != 255u;
  EXPECT_EQ(badAlpha, 0) << set;

  std::vector<uint32_t> golden;
  int w = 0, h = 0;
  ASSERT_TRUE(loadPng(kFixture, golden, w, h)) << "cannot read " << kFixture;
  ASSERT_EQ(w, kW);
  ASSERT_EQ(h, kH);
  int differing = 0, firstX = -1, firstY = -1;
  for (int i = 0; i < kW * kH; ++i) {
    if (frame[i] == golden[i]) continue;
    if (differing++ == 0) {
      firstX = i % kW;
      firstY = i / kW;
    }
  }
  if (differing) {
    const std::string out = std::string("compositor_busy_frame.actual.") + set + ".png";
    savePng(frame, out);
    const size_t i = static_cast<size_t>(firstY) * kW + firstX;
    ADD_FAILURE() << set << ": " << differing << " pixels differ from the fixture; first at (" << firstX << ", "
                  << firstY << "): drawn 0x" << std::hex << frame[i] << ", fixture 0x" << golden[i] << std::dec
                  << " (frame written to " << out << ")";
  }
}

TEST(CompositorGolden, BusyFrameMatchesTheFixture) {
  if (const char* out = std::getenv("HB3_WRITE_GOLDEN")) {
    std::vector<uint32_t> frame;
    drawBusyFrame(frame);
    ASSERT_TRUE(savePng(frame, out)) << "cannot write " << out;
    GTEST_SKIP() << "wrote the busy frame to " << out;
  }
  const std::string chosen = comp::simdName();
  // Both sets of row loops, where the processor has them; then back to the one chosen.
  ASSERT_TRUE(comp::useSimd(comp::Simd::kSse41));
  expectFixture("sse4.1");
  if (comp::useSimd(comp::Simd::kAvx2)) {
    expectFixture("avx2");
  } else {
    std::printf("[ SKIPPED  ] no AVX2 on this processor: only the SSE4.1 loops were compared\n");
  }
  comp::useSimd(chosen == "AVX2" ? comp::Simd::kAvx2 : comp::Simd::kSse41);
}

}  // namespace
