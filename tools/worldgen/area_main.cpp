// "つながりの迷宮": the hub of passages that ties the dungeons together: smooth slate slabs,
// blue lamps and arches receding into the dark.
#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kMainTheme = {
    "main",
    rgb(22, 24, 40),      // outline: night blue
    rgb(120, 170, 230),   // lit edge of the slabs
    rgb(70, 80, 110),     // slate
    rgb(150, 160, 190),   // pale stone
    rgb(40, 44, 70),      // back wall
    rgb(140, 100, 80),    // wood
    rgb(190, 200, 220),   // metal
    rgb(100, 200, 255),   // blue lamp light
    0x3A17u,
};

// Square slate slabs, two by two in a cell.
void slabs(Image& c, const Theme& t, gfx::Rng& rng) {
  for (int by = 0; by < 2; ++by)
    for (int bx = 0; bx < 2; ++bx) {
      Colour b = mix(t.earth, shade(t.earth, 0.15), rng.unit());
      art::bevel(c, bx * 16, by * 16, 16, 16, b, shade(t.earth, -0.5), true);
    }
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x77u);
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    slabs(c, t, rng);
    c.fillRect(0, 0, 32, 5, t.top);
    c.fillRect(0, 0, 32, 1, shade(t.top, 0.5));
    c.line(0, 5, 31, 5, t.outline);
    for (int x = 4; x < 32; x += 8) c.set(x, 2, rgb(230, 245, 255));
    if (n == 8) c.line(0, 0, 0, 31, t.outline);
    if (n == 10) c.line(31, 0, 31, 31, t.outline);
    art::putCell(sheet, n, c);
  }
  for (int n : {11, 12}) {
    Image c(32, 32);
    slabs(c, t, rng);
    if (n == 12) {
      c.fillCircle(16, 16, 4, t.outline);
      c.fillCircle(16, 16, 3, t.accent);
      c.set(15, 15, gfx::kWhite);
    }
    art::putCell(sheet, n, c);
  }
  Image under(32, 32);
  slabs(under, t, rng);
  under.fillRect(0, 27, 32, 5, shade(t.earth, -0.4));
  under.line(0, 31, 31, 31, t.outline);
  art::putCell(sheet, 13, under);
}

Image drawMainBackground() {
  // Rows of arches: each 160 x 240 repeat has a pillar pair, an arch and a lamp.
  Image im(640, 480, rgb(30, 34, 58));
  gfx::Rng rng(0x3A1B);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int lx = x % 160, ly = y % 240;
      Colour c = rgb(36, 40, 66);
      bool pillar = lx < 22 || lx >= 138;
      double ax = (lx - 80) / 58.0, ay = (ly - 110) / 90.0;
      bool arch = ly < 110 ? (ax * ax + ay * ay > 1.0) : false;
      if (pillar || arch) c = rgb(52, 58, 90);
      if ((pillar && (lx == 21 || lx == 138)) || (arch && ax * ax + ay * ay < 1.08 && ly < 110)) c = rgb(70, 80, 120);
      if (ly >= 228) c = rgb(46, 50, 80);
      if (ly == 228) c = rgb(80, 90, 130);
      im.set(x, y, c);
    }
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 4; ++tx) {
      int cx = tx * 160 + 80, cy = ty * 240 + 150;
      for (int r = 24; r > 4; r -= 5) art::wrapDisc(im, cx, cy, r, mix(rgb(36, 40, 66), rgb(90, 170, 240), (24 - r) / 30.0));
      art::wrapDisc(im, cx, cy, 4, rgb(200, 240, 255));
    }
  for (int i = 0; i < 200; ++i) art::wrapSet(im, rng.range(0, 639), rng.range(0, 479), rgb(60, 66, 100));
  return im;
}

}  // namespace

const AreaArt kMainArt = {"Main", "つながりの迷宮", 4, 4, &kMainTheme, "chip_main.png", "bg_main.png",
                          drawMainBackground, decorate, rgb(90, 130, 220), rgb(24, 32, 70)};

}  // namespace world
