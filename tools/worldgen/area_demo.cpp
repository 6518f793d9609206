// "デモマップ": the show stage the demo play runs on: candy-coloured blocks with a mint rim and
// gold stars, before a violet night of drifting stars. The first and the last map of the run
// wear these tiles; the maps between borrow the other areas' tiles.
#include <cstdlib>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kDemoTheme = {
    "demo",
    rgb(48, 24, 72),      // outline: plum
    rgb(120, 230, 180),   // mint rim
    rgb(200, 110, 170),   // candy pink
    rgb(180, 160, 230),   // lavender block
    rgb(60, 36, 90),      // back wall
    rgb(230, 150, 70),    // orange wood
    rgb(210, 210, 230),   // silver
    rgb(255, 214, 80),    // gold
    0x4D31u,
};

void star(Image& c, int x, int y, int r, Colour col) {
  c.line(x - r, y, x + r, y, col);
  c.line(x, y - r, x, y + r, col);
  c.line(x - r / 2, y - r / 2, x + r / 2, y + r / 2, col);
  c.line(x - r / 2, y + r / 2, x + r / 2, y - r / 2, col);
}

// A rounded candy block: two diagonal stripes over the base colour.
void candy(Image& c, const Theme& t, gfx::Rng& rng) {
  Colour base = mix(t.earth, shade(t.earth, 0.12), rng.unit());
  art::bevel(c, 0, 0, 32, 32, base, t.outline, true);
  Colour stripe = shade(base, 0.18);
  for (int k = -32; k < 32; k += 16)
    for (int y = 2; y < 30; ++y)
      for (int x = k + y; x < k + y + 5; ++x)
        if (x >= 2 && x < 30) c.set(x, y, stripe);
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x5Au);
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    candy(c, t, rng);
    c.fillRect(0, 0, 32, 6, t.top);
    c.fillRect(0, 0, 32, 1, shade(t.top, 0.5));
    for (int x = 0; x < 32; x += 8) c.fillCircle(x + 4, 6, 2, t.top);
    c.line(0, 9, 31, 9, shade(t.earth, -0.3));
    if (n == 8) c.line(0, 0, 0, 31, t.outline);
    if (n == 10) c.line(31, 0, 31, 31, t.outline);
    art::putCell(sheet, n, c);
  }
  for (int n : {11, 12}) {
    Image c(32, 32);
    candy(c, t, rng);
    if (n == 12) {
      star(c, 16, 16, 6, t.outline);
      star(c, 16, 16, 4, t.accent);
    }
    art::putCell(sheet, n, c);
  }
  Image under(32, 32);
  candy(under, t, rng);
  for (int x = 0; x < 32; x += 8) under.fillCircle(x + 4, 30, 3, shade(t.earth, -0.35));
  art::putCell(sheet, 13, under);
}

Image drawDemoBackground() {
  // A violet night: soft diagonal bands, faint diamonds every 80 px and stars of three sizes,
  // all wrapping so the picture tiles both ways.
  Image im(640, 480, rgb(54, 34, 86));
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int band = ((x + y) / 40) % 4;
      Colour c = mix(rgb(54, 34, 86), rgb(70, 44, 108), band / 3.0);
      int dx = std::abs((x % 80) - 40), dy = std::abs((y % 80) - 40);
      if (dx + dy == 30 || dx + dy == 31) c = shade(c, 0.18);
      im.set(x, y, c);
    }
  gfx::Rng rng(0x4D3A);
  for (int i = 0; i < 160; ++i) art::wrapSet(im, rng.range(0, 639), rng.range(0, 479), rgb(200, 190, 240));
  for (int i = 0; i < 24; ++i) {
    int x = rng.range(0, 639), y = rng.range(0, 479);
    Colour c = rng.range(0, 1) ? rgb(255, 230, 140) : rgb(190, 240, 220);
    for (int k = -3; k <= 3; ++k) {
      art::wrapSet(im, x + k, y, c);
      art::wrapSet(im, x, y + k, c);
    }
    art::wrapDisc(im, x, y, 1.2, gfx::kWhite);
  }
  return im;
}

}  // namespace

const AreaArt kDemoArt = {"Demo", "デモマップ", 8, 1, &kDemoTheme, "chip_demo.png", "bg_demo.png",
                          drawDemoBackground, decorate, rgb(200, 120, 200), rgb(60, 24, 80)};

}  // namespace world
