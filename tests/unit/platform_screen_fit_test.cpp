// Where the picture goes in a window or a screen of any size, and the sharp enlargement drawn
// without a graphics card.
#include <gtest/gtest.h>

#include <vector>

#include "platform/screen_fit.h"

namespace {

TEST(ScreenFit, PlacementForEachModeAndCommonScreens) {
  const struct {
    int mode, outW, outH;
    int x, y, w, h, prescaleX, prescaleY;
    bool exact;
  } cases[] = {
      // The laptop screen: whole multiples leave a 1x picture in wide borders; fitted fills the
      // height.
      {plat::kFitWhole, 1366, 768, 363, 144, 640, 480, 1, 1, true},
      {plat::kFitSharp, 1366, 768, 171, 0, 1024, 768, 2, 2, false},
      {plat::kFitStretch, 1366, 768, 0, 0, 1366, 768, 3, 2, false},
      {plat::kFitWhole, 1920, 1080, 320, 60, 1280, 960, 2, 2, true},
      {plat::kFitSharp, 1920, 1080, 240, 0, 1440, 1080, 3, 3, false},
      {plat::kFitSharp, 1280, 960, 0, 0, 1280, 960, 2, 2, true},
      // Taller than 4:3: the full width.
      {plat::kFitSharp, 640, 1000, 0, 260, 640, 480, 1, 1, true},
      // Smaller than the picture: whole multiples fall back to the fitted picture.
      {plat::kFitWhole, 400, 300, 0, 0, 400, 300, 1, 1, false},
      // An unknown mode is the fitted picture.
      {7, 1366, 768, 171, 0, 1024, 768, 2, 2, false},
  };
  for (const auto& c : cases) {
    const plat::fit::Placement p = plat::fit::place(c.mode, c.outW, c.outH);
    EXPECT_EQ((std::vector<int>{p.x, p.y, p.w, p.h, p.prescaleX, p.prescaleY}),
              (std::vector<int>{c.x, c.y, c.w, c.h, c.prescaleX, c.prescaleY}))
        << "mode " << c.mode << " in " << c.outW << " x " << c.outH;
    EXPECT_EQ(p.exact, c.exact) << "mode " << c.mode << " in " << c.outW << " x " << c.outH;
  }
  EXPECT_EQ(plat::fit::place(plat::kFitSharp, 0, 0).w, 0);
}

// A picture whose every pixel differs from its neighbours.
std::vector<uint32_t> patterned() {
  std::vector<uint32_t> px(plat::kScreenW * plat::kScreenH);
  for (int y = 0; y < plat::kScreenH; ++y)
    for (int x = 0; x < plat::kScreenW; ++x)
      px[y * plat::kScreenW + x] = 0xFF000000u | ((x * 7 & 255u) << 16) | ((y * 13 & 255u) << 8) | ((x + y) & 1 ? 255u : 0u);
  return px;
}

TEST(ScreenFit, WholeMultiplesAreExactBlocksOnBlack) {
  const std::vector<uint32_t> picture = patterned();
  const int outW = 1920, outH = 1080;
  std::vector<uint32_t> out(outW * outH, 0x12345678u);
  const plat::fit::Placement at = plat::fit::place(plat::kFitWhole, outW, outH);
  plat::fit::SharpScaler scaler;
  scaler.draw(picture.data(), out.data(), outW, outH, outW, at, true);
  int wrong = 0;
  for (int y = 0; y < outH; ++y) {
    for (int x = 0; x < outW; ++x) {
      const bool inside = x >= at.x && x < at.x + at.w && y >= at.y && y < at.y + at.h;
      const uint32_t want =
          inside ? picture[(y - at.y) / 2 * plat::kScreenW + (x - at.x) / 2] : 0xFF000000u;
      wrong += out[y * outW + x] != want;
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Fitted into 1440 x 1080 (2.25x): along a row, every output pixel is either one picture pixel
// or a mix of two neighbours, and no two mixes meet; each picture pixel shows 2 or 3 times
// (less one at a mix), never more.
TEST(ScreenFit, FittedPictureIsSharpWithOneMixedPixelBetweenNeighbours) {
  const std::vector<uint32_t> picture = patterned();
  const int outW = 1920, outH = 1080;
  std::vector<uint32_t> out(outW * outH);
  const plat::fit::Placement at = plat::fit::place(plat::kFitSharp, outW, outH);
  ASSERT_EQ(at.w, 1440);
  plat::fit::SharpScaler scaler;
  for (int frame = 0; frame < 2; ++frame) {  // the second frame reuses the tables
    scaler.draw(picture.data(), out.data(), outW, outH, outW, at, frame == 0);
  }
  // Row y = 0 shows picture row 0 alone (the top edge).
  std::vector<int> shown(plat::kScreenW, 0);
  bool lastMixed = false;
  int source = 0;
  for (int x = at.x; x < at.x + at.w; ++x) {
    const uint32_t c = out[x];
    while (source < plat::kScreenW - 1 && c != picture[source] && c != picture[source + 1]) {
      // a mix of source and source + 1?
      const uint32_t a = picture[source], b = picture[source + 1];
      auto between = [](uint32_t v, uint32_t p, uint32_t q, int shift) {
        const uint32_t cv = v >> shift & 255, cp = p >> shift & 255, cq = q >> shift & 255;
        return (cv >= cp && cv <= cq) || (cv >= cq && cv <= cp);
      };
      if (between(c, a, b, 16) && between(c, a, b, 8) && between(c, a, b, 0)) break;
      ++source;
    }
    if (c == picture[source]) {
      ++shown[source];
      lastMixed = false;
    } else if (source + 1 < plat::kScreenW && c == picture[source + 1]) {
      ++source;
      ++shown[source];
      lastMixed = false;
    } else {
      EXPECT_FALSE(lastMixed) << "two mixed pixels in a row at " << x;
      lastMixed = true;
    }
  }
  EXPECT_EQ(source, plat::kScreenW - 1) << "every column reached";
  for (int i = 0; i < plat::kScreenW; ++i) {
    EXPECT_GE(shown[i], 1) << "column " << i;
    EXPECT_LE(shown[i], 3) << "column " << i;
  }
  EXPECT_EQ(out[0], 0xFF000000u) << "border";
}

}  // namespace
