// "エンシェントレリック": sandstone ruins of a vanished people: carved blocks with glyphs,
// gold inlay, broken columns against a dusky temple wall.
#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

// The last value is the theme's seed; decorate XORs it with 0x99 to start its random stream, so
// the relic cells come out the same on every run.
const Theme kRelicTheme = {
    "relic",
    rgb(50, 34, 20),      // outline: umber
    rgb(230, 200, 110),   // gold inlay
    rgb(196, 160, 104),   // sandstone
    rgb(220, 196, 150),   // pale limestone
    rgb(90, 66, 50),      // temple wall
    rgb(150, 100, 60),    // wood
    rgb(200, 190, 170),   // bronze-grey
    rgb(80, 220, 200),    // turquoise
    0x2E11u,
};

// kind is taken modulo 4, so any integer picks one of four carved marks centred on (x, y) and
// reaching about 4 to 5 px out; for example, kind 5 gives case 1, a peaked mark with a crossbar.
void glyph(Image& c, int x, int y, int kind, Colour col) {
  switch (kind % 4) {
    case 0: c.circle(x, y, 4, col); c.set(x, y, col); break;
    case 1: c.line(x - 4, y + 4, x, y - 4, col); c.line(x, y - 4, x + 4, y + 4, col); c.line(x - 2, y, x + 2, y, col); break;
    case 2: c.rect(x - 4, y - 4, 9, 9, col); c.line(x - 4, y, x + 4, y, col); break;
    default: c.line(x, y - 5, x, y + 5, col); c.line(x - 4, y - 2, x + 4, y - 2, col); break;
  }
}

// The base colour moves from earth toward stone by at most 30% (rng.unit() * 0.3). Each call draws
// from rng for the tint, the speckles and, when carved, the glyph. The order of block calls in
// decorate therefore decides how every cell looks.
void block(Image& c, const Theme& t, gfx::Rng& rng, bool carved) {
  art::bevel(c, 0, 0, 32, 32, mix(t.earth, t.stone, rng.unit() * 0.3), t.outline, true);
  art::speckle(c, 0, 0, 32, 32, t.earth, rng, 10);
  if (carved) glyph(c, 16, 17, rng.range(0, 3), shade(t.earth, -0.4));
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x99u);
  // In cells 8 to 10 the block gets a 4 px top band with a lighter first row, then gold inlay bars
  // at x = 2, 10, 18 and 26, each 4 x 2 px on rows 6 and 7, just under the outline on row 4.
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    block(c, t, rng, false);
    c.fillRect(0, 0, 32, 4, t.top);
    c.fillRect(0, 0, 32, 1, shade(t.top, 0.5));
    for (int x = 2; x < 32; x += 8) c.fillRect(x, 6, 4, 2, t.accent);
    c.line(0, 4, 31, 4, t.outline);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  block(fill, t, rng, false);
  art::putCell(sheet, 11, fill);
  Image carved(32, 32);
  block(carved, t, rng, true);
  art::putCell(sheet, 12, carved);
  Image under(32, 32);
  block(under, t, rng, false);
  // Four downward teeth hang along the bottom; for x = 0 the triangle is (0,26), (4,31), (8,26),
  // and each next tooth starts 8 px further right.
  for (int x = 0; x < 32; x += 8) under.fillPolygon({{double(x), 26}, {x + 4.0, 31}, {x + 8.0, 26}}, shade(t.earth, -0.3));
  art::putCell(sheet, 13, under);
  for (int n : {14, 16}) {
    Image wall(32, 32);
    block(wall, t, rng, true);
    art::putCell(sheet, n, wall);
  }
}

Image drawRelicBackground() {
  // Temple wall of large blocks with carved friezes, columns every 160 px.
  Image im(640, 480, rgb(96, 70, 52));
  gfx::Rng rng(0x2E1A);
  // The 48 px rows and 80 px columns divide 480 and 640 exactly, so the block pattern tiles
  // seamlessly.
  for (int by = 0; by < 480; by += 48)
    for (int bx = 0; bx < 640; bx += 80) {
      // Odd rows shift by half a block (40 px) to make a running bond; wrapRect carries the
      // shifted last block round to the left edge.
      int off = ((by / 48) % 2) ? 40 : 0;
      Colour b = mix(rgb(100, 74, 54), rgb(116, 86, 62), rng.unit());
      // The 78 x 46 fill is inset by 1 px inside each 80 x 48 slot, which leaves a 2 px joint
      // between neighbouring blocks.
      art::wrapRect(im, bx + off + 1, by + 1, 78, 46, b);
      art::wrapRect(im, bx + off + 1, by + 1, 78, 2, shade(b, 0.2));
    }
  // Friezes sit 240 px apart at y = 96 and 336, one cross every 20 px: a 12 x 3 bar at fy + 12
  // over a 4 x 15 stem at fy + 6.
  for (int fy : {96, 336})
    for (int x = 0; x < 640; x += 20) {
      art::wrapRect(im, x + 4, fy + 12, 12, 3, rgb(150, 120, 70));
      art::wrapRect(im, x + 8, fy + 6, 4, 15, rgb(150, 120, 70));
    }
  // Columns stand at x = 60, 220, 380 and 540. Each is 40 px wide with five 2 px flutes at offsets
  // 4 to 36 and a 2 px highlight on its left edge.
  for (int cx = 60; cx < 640; cx += 160) {
    art::wrapRect(im, cx, 0, 40, 480, rgb(128, 100, 72));
    for (int fl = 0; fl < 5; ++fl) art::wrapRect(im, cx + 4 + fl * 8, 0, 2, 480, rgb(104, 80, 58));
    art::wrapRect(im, cx, 0, 2, 480, rgb(160, 130, 96));
  }
  return im;
}

}  // namespace

const AreaArt kRelicArt = {"Relic", "エンシェントレリック", 5, 5, &kRelicTheme, "chip_relic.png", "bg_relic.png",
                           drawRelicBackground, decorate, rgb(210, 170, 90), rgb(80, 50, 20)};

}  // namespace world
