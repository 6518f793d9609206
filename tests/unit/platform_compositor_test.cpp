// Pixel checks of the software compositor on small canvases.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/compositor.h"

namespace {

// Checks the software compositor pixel by pixel on canvases of a few pixels. Each test fills a
// TestCanvas with a known colour, wraps literal pixel lists in TestImage views, sets the blend
// mode or clip on the canvas, draws, then compares exact pixels or counts matching ones. The rgb
// helper gives opaque ARGB values, so expected colours compare with == against canvas pixels. The
// tests cover rounding, the blend modes, green keying, clipping, mirroring, stretching, rotation,
// capture and the shape primitives.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// Owns the canvas memory: the canvas is attached to px.data(), so px must keep its size while the
// canvas is used.
struct TestCanvas {
  std::vector<uint32_t> px;
  comp::Canvas c;
  TestCanvas(int w, int h, uint32_t fill = rgb(0, 0, 0)) : px(static_cast<size_t>(w) * h, fill) {
    c.attach(px.data(), w, h);
  }
  // Row-major lookup with the canvas width as stride; there is no bounds check, so x and y must
  // lie inside the canvas.
  uint32_t at(int x, int y) const { return px[static_cast<size_t>(y) * c.w + x]; }
  // Counts exact matches over the whole buffer, which lets area tests check coverage without
  // listing pixels.
  int count(uint32_t colour) const {
    int n = 0;
    for (uint32_t p : px) n += p == colour;
    return n;
  }
};

struct TestImage {
  std::vector<uint32_t> px;
  int w, h;
  TestImage(int width, int height, std::vector<uint32_t> pixels) : px(std::move(pixels)), w(width), h(height) {}
  // Builds a view over px on each call and sets opaque from comp::keyGreen over all pixels; the
  // view is valid only while this TestImage lives.
  comp::ImageView view() {
    comp::ImageView v;
    v.px = px.data();
    v.w = w;
    v.h = h;
    v.pitch = w;
    v.opaque = comp::keyGreen(px.data(), static_cast<int>(px.size()));
    return v;
  }
};

// 65535 covers every product of two 8-bit values (255 * 255 = 65025). lround's tie rule never
// matters: x / 255 = k + 0.5 would need 2x = 255 (2k + 1), an odd number.
TEST(Compositor, Div255RoundsExactly) {
  for (uint32_t x = 0; x <= 65535; ++x) {
    ASSERT_EQ(comp::div255(x), static_cast<uint32_t>(std::lround(x / 255.0))) << x;
  }
}

// One pixel blended over one destination; expected is the exact result after rounding.
struct BlendCase {
  const char* name;
  int mode;
  int param;
  uint32_t dst;
  uint32_t src;  // with its own alpha
  uint32_t expected;
};

TEST(Compositor, BlendModesWithParameter) {
  // Worked examples: "alpha 128" blue is 200 * 127 / 255 = 99.6, rounded to 100. "none with half
  // alpha" shows kNone still weights by pixel alpha 0x80: red 255 * 128 / 255 = 128, blue 255 *
  // 127 / 255 = 127. "sub 128" red is 200 - round(100 * 128 / 255) = 200 - 50 = 150.
  const BlendCase cases[] = {
      {"none replaces", comp::kNone, 17, rgb(128, 128, 128), rgb(16, 32, 48), rgb(16, 32, 48)},
      {"none with half alpha pixel", comp::kNone, 255, rgb(0, 0, 255), 0x80FF0000u, rgb(128, 0, 127)},
      {"alpha 128", comp::kAlpha, 128, rgb(0, 100, 200), rgb(200, 100, 0), rgb(100, 100, 100)},
      {"alpha 0 keeps dst", comp::kAlpha, 0, rgb(1, 2, 3), rgb(200, 100, 0), rgb(1, 2, 3)},
      {"alpha 255 is src", comp::kAlpha, 255, rgb(1, 2, 3), rgb(200, 100, 0), rgb(200, 100, 0)},
      {"alpha param times pixel alpha", comp::kAlpha, 128, rgb(0, 0, 0), 0x80FF0000u, rgb(64, 0, 0)},
      {"add 128", comp::kAdd, 128, rgb(200, 10, 0), rgb(100, 100, 100), rgb(250, 60, 50)},
      {"add clamps", comp::kAdd, 255, rgb(200, 10, 0), rgb(100, 250, 100), rgb(255, 255, 100)},
      {"add 0 adds nothing", comp::kAdd, 0, rgb(5, 6, 7), rgb(255, 255, 255), rgb(5, 6, 7)},
      {"sub 255 clamps at 0", comp::kSub, 255, rgb(50, 100, 200), rgb(100, 50, 0), rgb(0, 50, 200)},
      {"sub 128", comp::kSub, 128, rgb(200, 200, 200), rgb(100, 200, 0), rgb(150, 100, 200)},
      {"alpha-0 pixel adds nothing", comp::kAdd, 255, rgb(5, 6, 7), 0x00FFFFFFu, rgb(5, 6, 7)},
      {"alpha-0 pixel subtracts nothing", comp::kSub, 255, rgb(5, 6, 7), 0x00FFFFFFu, rgb(5, 6, 7)},
  };
  // A 2 x 1 canvas with a 1 x 1 part: the second pixel catches any write past the part's edge.
  for (const BlendCase& k : cases) {
    TestCanvas canvas(2, 1, k.dst);
    TestImage img(1, 1, {k.src});
    canvas.c.setBlend(k.mode, k.param);
    comp::drawPart(canvas.c, img.view(), 0, 0, 0, 0, 1, 1, true, false);
    EXPECT_EQ(canvas.at(0, 0), k.expected) << k.name;
    EXPECT_EQ(canvas.at(1, 0), k.dst) << k.name << ": neighbour touched";
  }
}

// Add at 255 clamps 100 + 200 to 255; alpha 128 gives red (200 * 128 + 100 * 127) / 255 = 150.2,
// so 150, and green 100 * 127 / 255 = 49.8, so 50.
TEST(Compositor, PrimitivesUseTheBlendMode) {
  TestCanvas canvas(4, 1, rgb(100, 100, 100));
  canvas.c.setBlend(comp::kAdd, 255);
  comp::fillRect(canvas.c, 0, 0, 2, 1, rgb(200, 0, 10));
  canvas.c.setBlend(comp::kAlpha, 128);
  comp::fillRect(canvas.c, 2, 0, 4, 1, rgb(200, 0, 0));
  EXPECT_EQ(canvas.at(0, 0), rgb(255, 100, 110));
  EXPECT_EQ(canvas.at(3, 0), rgb(150, 50, 50));
}

// In transparent draws the green pixel leaves the destination unchanged whatever the mode; with
// transparent false it is copied as it stands.
TEST(Compositor, GreenIsKeyedOnlyInTransparentDraws) {
  const uint32_t red = rgb(255, 0, 0);
  for (int mode : {comp::kNone, comp::kAlpha, comp::kAdd, comp::kSub}) {
    TestCanvas canvas(2, 1, rgb(10, 20, 30));
    TestImage img(2, 1, {comp::kOpaqueGreen, red});
    canvas.c.setBlend(mode, 255);
    comp::drawPart(canvas.c, img.view(), 0, 0, 0, 0, 2, 1, true, false);
    EXPECT_EQ(canvas.at(0, 0), rgb(10, 20, 30)) << "mode " << mode;
  }
  TestCanvas canvas(2, 1, rgb(10, 20, 30));
  TestImage img(2, 1, {comp::kOpaqueGreen, red});
  comp::drawPart(canvas.c, img.view(), 0, 0, 0, 0, 2, 1, false, false);
  EXPECT_EQ(canvas.at(0, 0), comp::kOpaqueGreen);
  EXPECT_EQ(canvas.at(1, 0), red);
}

// The clip is half-open, columns 2 to 4 and rows 3 to 6, so 3 * 4 = 12 white pixels whatever each
// draw would cover without it.
TEST(Compositor, ClipRectBoundsEveryDraw) {
  TestCanvas canvas(8, 8);
  TestImage img(8, 8, std::vector<uint32_t>(64, rgb(255, 255, 255)));
  canvas.c.setClip(2, 3, 5, 7);
  comp::drawPart(canvas.c, img.view(), 0, 0, 0, 0, 8, 8, false, false);
  comp::drawRotated(canvas.c, img.view(), 4, 4, 1.0, 0.3, false, false);
  comp::fillRect(canvas.c, -10, -10, 20, 20, rgb(255, 255, 255));
  comp::circle(canvas.c, 4, 4, 10, rgb(255, 255, 255), true);
  EXPECT_EQ(canvas.count(rgb(255, 255, 255)), 3 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(canvas.at(x, y) == rgb(255, 255, 255), x >= 2 && x < 5 && y >= 3 && y < 7) << x << "," << y;
  canvas.c.resetClip();
  comp::fillRect(canvas.c, 0, 0, 8, 8, rgb(255, 255, 255));
  EXPECT_EQ(canvas.count(rgb(255, 255, 255)), 64);
}

// Mirroring reverses the chosen source span, then placement and clipping apply to the reversed
// row.
TEST(Compositor, MirroredPartsAndOffCanvasDraws) {
  const uint32_t a = rgb(1, 0, 0), b = rgb(2, 0, 0), c = rgb(3, 0, 0), d = rgb(4, 0, 0);
  TestImage img(4, 1, {a, b, c, d});
  {
    TestCanvas canvas(4, 1);
    comp::drawPart(canvas.c, img.view(), 0, 0, 0, 0, 4, 1, false, true);
    EXPECT_EQ(canvas.px, (std::vector<uint32_t>{d, c, b, a}));
  }
  {
    // Part b..c mirrored: c then b.
    TestCanvas canvas(4, 1);
    comp::drawPart(canvas.c, img.view(), 1, 0, 1, 0, 2, 1, false, true);
    EXPECT_EQ(canvas.px, (std::vector<uint32_t>{rgb(0, 0, 0), c, b, rgb(0, 0, 0)}));
  }
  {
    // Half off the left edge: the visible half is the picture's right half, mirrored.
    TestCanvas canvas(4, 1);
    // Reversed row d c b a starts at x = -2, so d and c fall off the left and b, a land at columns
    // 0 and 1.
    comp::drawPart(canvas.c, img.view(), -2, 0, 0, 0, 4, 1, false, true);
    EXPECT_EQ(canvas.px, (std::vector<uint32_t>{b, a, rgb(0, 0, 0), rgb(0, 0, 0)}));
  }
  {
    // A source rectangle reaching past the picture draws only what exists.
    TestCanvas canvas(6, 1);
    // Source columns 2 to 5 on a 4-wide picture: only c and d exist, and the rest of the canvas
    // keeps its fill.
    comp::drawPart(canvas.c, img.view(), 0, 0, 2, 0, 4, 1, false, false);
    EXPECT_EQ(canvas.px, (std::vector<uint32_t>{c, d, rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0), rgb(0, 0, 0)}));
  }
}

// Doubling a 2 x 2 picture turns each texel into a 2 x 2 block.
TEST(Compositor, StretchScalesAndFlips) {
  const uint32_t a = rgb(1, 0, 0), b = rgb(2, 0, 0), c = rgb(3, 0, 0), d = rgb(4, 0, 0);
  TestImage img(2, 2, {a, b, c, d});
  TestCanvas canvas(4, 4);
  comp::drawStretched(canvas.c, img.view(), 0, 0, 4, 4, false);
  EXPECT_EQ(canvas.px, (std::vector<uint32_t>{a, a, b, b, a, a, b, b, c, c, d, d, c, c, d, d}));
  TestCanvas flipped(4, 2);
  // Giving x1 greater than x2 (4 then 0) flips the picture horizontally.
  comp::drawStretched(flipped.c, img.view(), 4, 0, 0, 2, false);
  EXPECT_EQ(flipped.px, (std::vector<uint32_t>{b, b, a, a, d, d, c, c}));
}

// At scale 2 the 2 x 1 picture covers 4 x 2 pixels; a quarter turn about (10, 10) makes it 2 wide
// and 4 tall, columns 9 to 10 and rows 8 to 11, four pixels per colour.
TEST(Compositor, RotatedQuarterTurnAtDoubleScale) {
  const uint32_t a = rgb(10, 0, 0), b = rgb(20, 0, 0);
  TestImage img(2, 1, {a, b});
  TestCanvas canvas(20, 20);
  // Clockwise on screen: the picture's left end goes to the top.
  comp::drawRotated(canvas.c, img.view(), 10, 10, 2.0, M_PI / 2, false, false);
  EXPECT_EQ(canvas.count(a), 4);
  EXPECT_EQ(canvas.count(b), 4);
  for (int y = 8; y < 10; ++y)
    for (int x = 9; x < 11; ++x) EXPECT_EQ(canvas.at(x, y), a) << x << "," << y;
  for (int y = 10; y < 12; ++y)
    for (int x = 9; x < 11; ++x) EXPECT_EQ(canvas.at(x, y), b) << x << "," << y;
  // Mirrored swaps the ends.
  TestCanvas mirrored(20, 20);
  comp::drawRotated(mirrored.c, img.view(), 10, 10, 2.0, M_PI / 2, false, true);
  EXPECT_EQ(mirrored.at(9, 8), b);
  EXPECT_EQ(mirrored.at(9, 11), a);
}

// Rotation by 0 and by 2 pi must reproduce the plain draw exactly, including the keyed pixel at
// index 3, so sampling rounds the same way as the direct copy.
TEST(Compositor, RotationByZeroMatchesPlainDraw) {
  std::vector<uint32_t> px;
  for (int i = 0; i < 5 * 4; ++i) px.push_back(rgb(i * 10, 255 - i, 7));
  px[3] = comp::kOpaqueGreen;
  TestImage img(5, 4, px);
  TestCanvas plain(16, 16), turned(16, 16), full(16, 16);
  comp::drawPart(plain.c, img.view(), 5, 6, 0, 0, 5, 4, true, false);
  // Centre of a 5 x 4 picture drawn at (5, 6) is (7.5, 8).
  comp::drawRotated(turned.c, img.view(), 7.5, 8, 1.0, 0.0, true, false);
  comp::drawRotated(full.c, img.view(), 7.5, 8, 1.0, 2 * M_PI, true, false);
  EXPECT_EQ(plain.px, turned.px);
  EXPECT_EQ(plain.px, full.px);
}

// Capture rectangle (-1, -1) to (2, 2) maps to a 3 x 3 image: index 0 is canvas (-1, -1), outside;
// index 4 is canvas (0, 0), whose green comes back as kKeyedGreen; indices 5 and 8 are canvas (1,
// 0) and (1, 1).
TEST(Compositor, CaptureKeysGreenAndStaysInside) {
  TestCanvas canvas(4, 4, rgb(9, 9, 9));
  comp::fillRect(canvas.c, 0, 0, 1, 1, rgb(0, 255, 0));
  std::vector<uint32_t> img(3 * 3, 0x12345678u);
  comp::capture(canvas.c, -1, -1, 2, 2, img.data(), 3, 3);
  EXPECT_EQ(img[0], 0x12345678u);  // outside the canvas: untouched
  EXPECT_EQ(img[4], comp::kKeyedGreen);
  EXPECT_EQ(img[5], rgb(9, 9, 9));
  EXPECT_EQ(img[8], rgb(9, 9, 9));
}

TEST(Compositor, ShapesCoverTheirArea) {
  const uint32_t w = rgb(255, 255, 255);
  {
    TestCanvas canvas(10, 10);
    // Half-open bounds give columns 1 to 4 and rows 1 to 3: top and bottom rows of 4 plus one
    // pixel on each side of the middle row, 10 in all.
    comp::outlineRect(canvas.c, 1, 1, 5, 4, w);
    EXPECT_EQ(canvas.count(w), 4 + 4 + 1 + 1);
    EXPECT_EQ(canvas.at(2, 2), rgb(0, 0, 0));
  }
  {
    TestCanvas canvas(21, 21);
    comp::circle(canvas.c, 10, 10, 5, w, true);
    // Points at exactly the radius, (10, 5) and (15, 10), are filled; (14, 14) is 5.66 away and
    // stays black.
    EXPECT_EQ(canvas.at(10, 5), w);
    EXPECT_EQ(canvas.at(10, 4), rgb(0, 0, 0));
    EXPECT_EQ(canvas.at(15, 10), w);
    EXPECT_EQ(canvas.at(14, 14), rgb(0, 0, 0));
    const int filled = canvas.count(w);
    EXPECT_NEAR(filled, M_PI * 25, 15);
    TestCanvas ring(21, 21);
    // Additive blending of 1 turns any pixel drawn twice into 2, which the next check counts.
    ring.c.setBlend(comp::kAdd, 255);
    comp::circle(ring.c, 10, 10, 5, rgb(1, 1, 1), false);
    EXPECT_EQ(ring.count(rgb(2, 2, 2)), 0) << "ring pixels drawn twice";
    EXPECT_EQ(ring.at(10, 10), rgb(0, 0, 0));
    EXPECT_EQ(ring.at(10, 5), rgb(1, 1, 1));
  }
  {
    TestCanvas canvas(10, 10);
    comp::triangle(canvas.c, 0, 0, 8, 0, 0, 8, w, true);
    // Pixels whose centre is inside: 7 + 6 + ... + 1 along the slanted edge.
    EXPECT_EQ(canvas.at(0, 0), w);
    EXPECT_EQ(canvas.at(6, 0), w);
    EXPECT_EQ(canvas.at(7, 0), rgb(0, 0, 0));
    EXPECT_EQ(canvas.at(0, 6), w);
    EXPECT_EQ(canvas.count(w), 28);
  }
  {
    TestCanvas canvas(10, 10);
    comp::line(canvas.c, 0, 0, 5, 5, w);
    // The line from (0, 0) to (5, 5) lights (0, 0) to (4, 4).
    EXPECT_EQ(canvas.count(w), 5);  // end point excluded
    EXPECT_EQ(canvas.at(4, 4), w);
  }
}

}  // namespace
