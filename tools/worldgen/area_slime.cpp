// "スライムダンジョンZ": a damp cave of teal rock where slime oozes over every ledge and
// bubbles in the walls.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kSlimeTheme = {
    "slime",
    rgb(20, 36, 44),      // outline: deep teal
    rgb(120, 230, 110),   // slime on the tops
    rgb(92, 84, 116),     // violet rock
    rgb(150, 150, 170),   // pale stone
    rgb(34, 66, 76),      // back wall
    rgb(150, 110, 70),    // wood
    rgb(170, 196, 200),   // metal
    rgb(110, 255, 160),   // glowing goo
    0x5117u,
};

// Rock with round pockets of trapped slime.
void slimeRock(Image& c, const Theme& t, gfx::Rng& rng) {
  c.fill(t.earth);
  art::speckle(c, 0, 0, 32, 32, t.earth, rng, 18);
  for (int i = 0; i < 2; ++i) {
    int x = rng.range(6, 25), y = rng.range(6, 25), r = rng.range(2, 4);
    c.fillCircle(x, y, r + 1, shade(t.earth, -0.35));
    c.fillCircle(x, y, r, shade(t.top, -0.2));
    c.set(x - 1, y - 1, shade(t.top, 0.5));
  }
}

// A ground top with a thick layer of slime dripping over its face.
void slimeTop(Image& c, const Theme& t, gfx::Rng& rng, bool left, bool right) {
  slimeRock(c, t, rng);
  for (int x = 0; x < 32; ++x) {
    int depth = 6 + int(2.5 * std::sin(x * 0.55 + t.seed)) + ((x % 11 == 4) ? 9 : 0) + ((x % 13 == 9) ? 5 : 0);
    for (int y = 0; y < depth; ++y) {
      Colour g = y < 2 ? shade(t.top, 0.4) : y < depth - 2 ? t.top : shade(t.top, -0.3);
      c.set(x, y, g);
    }
    c.set(x, depth, shade(t.top, -0.55));
  }
  for (int x = 3; x < 32; x += 7) c.set(x, 2, gfx::kWhite);
  c.line(0, 0, 31, 0, t.outline);
  if (left) {
    c.line(0, 0, 0, 31, t.outline);
    c.set(0, 0, gfx::kKey);
  }
  if (right) {
    c.line(31, 0, 31, 31, t.outline);
    c.set(31, 0, gfx::kKey);
  }
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0xA5A5u);
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    slimeTop(c, t, rng, n == 8, n == 10);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  slimeRock(fill, t, rng);
  art::putCell(sheet, 11, fill);
  Image stones(32, 32);
  slimeRock(stones, t, rng);
  for (int i = 0; i < 3; ++i) {
    int x = 6 + i * 10, y = 8 + (i % 2) * 14;
    stones.fillEllipse(x, y, 5, 4, t.outline);
    stones.fillEllipse(x, y, 4, 3, t.stone);
    stones.set(x - 1, y - 1, shade(t.stone, 0.4));
  }
  art::putCell(sheet, 12, stones);
  // Ceiling: rock with slime stalactites hanging below.
  Image under(32, 32);
  slimeRock(under, t, rng);
  for (int x : {5, 17, 26}) {
    under.fillPolygon({{x - 4.0, 22}, {double(x), 31}, {x + 4.0, 22}}, shade(t.top, -0.15));
    under.set(x, 29, shade(t.top, 0.4));
  }
  under.line(0, 21, 31, 21, shade(t.earth, -0.4));
  art::putCell(sheet, 13, under);
  // Vines become hanging slime strands.
  Image strands(32, 32);
  for (int v = 0; v < 3; ++v) {
    int x = 6 + v * 10, len = 10 + v * 7;
    strands.fillRect(x, 0, 3, len, mix(t.top, t.accent, 0.3));
    strands.fillCircle(x + 1, len, 3, t.top);
    strands.set(x, len - 1, gfx::kWhite);
  }
  strands.outline(t.outline);
  art::putCell(sheet, 26, strands);
}

Image drawSlimeBackground() {
  Image im = drawCaveBackground(rgb(18, 38, 44), rgb(26, 50, 56), rgb(90, 220, 150), 0x51E1);
  gfx::Rng rng(0xB0B1);
  // Bubbles of slime rising through the rock.
  for (int i = 0; i < 40; ++i) {
    double x = rng.range(0, 639), y = rng.range(0, 479), r = 2 + rng.range(0, 7);
    art::wrapDisc(im, x, y, r + 1, rgb(14, 30, 34));
    art::wrapDisc(im, x, y, r, rgb(44, 100, 76));
    art::wrapDisc(im, x - r * 0.35, y - r * 0.35, r * 0.35, rgb(120, 200, 150));
  }
  return im;
}

}  // namespace

const AreaArt kSlimeArt = {"Slime", "スライムダンジョンZ", 3, 3, &kSlimeTheme, "chip_slime.png", "bg_slime.png",
                           drawSlimeBackground, decorate, rgb(80, 190, 120), rgb(20, 60, 40)};

}  // namespace world
