// The chip set: every cell of the 8 x 28 tile sheet drawn by code. The cell numbering is the
// same in every area (content/maps/README.md); only the theme's materials change.
#include <cmath>
#include <functional>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::kKey;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

// Declared outside the anonymous namespace, unlike the area themes, so other files can refer to it
// by name.
const Theme kPracticeTheme = {
    "practice",
    rgb(40, 28, 52),      // outline: dark plum
    rgb(112, 190, 96),    // moss
    rgb(150, 104, 72),    // earth
    rgb(196, 160, 112),   // sandstone
    rgb(72, 58, 92),      // back wall
    rgb(176, 116, 64),    // wood
    rgb(170, 184, 204),   // metal
    rgb(236, 96, 196),    // pink crystal
    0x51A7u,
};

const Theme kHomeTheme = {
    "home",
    rgb(44, 36, 40),      // outline: dark brown
    rgb(96, 200, 80),     // grass
    rgb(168, 112, 68),    // earth
    rgb(188, 184, 176),   // grey stone
    rgb(96, 72, 60),      // cellar wall
    rgb(196, 132, 72),    // wood
    rgb(180, 192, 208),   // metal
    rgb(255, 176, 48),    // sunny amber
    0x40E1u,
};

namespace {

// S is the cell side in pixels. The sheet is 8 cells wide, so cell n lies at ((n % 8) * S, (n / 8)
// * S); for example, cell 43 lies at (96, 160).
constexpr int S = 32;

// A block with light from the top left: highlight on top and left, shadow bottom and right.
void bevel(Image& im, int x, int y, int w, int h, Colour base, Colour edge, bool outline = true) {
  im.fillRect(x, y, w, h, base);
  // Later bands overwrite earlier ones where they meet: the left band repaints the top-left 2 x 2
  // of the top band, and the right band repaints the right end of the bottom band.
  im.fillRect(x, y, w, 2, shade(base, 0.35));
  im.fillRect(x, y, 2, h, shade(base, 0.2));
  im.fillRect(x, y + h - 2, w, 2, shade(base, -0.3));
  im.fillRect(x + w - 2, y + 2, 2, h - 2, shade(base, -0.2));
  // The 1 px outline is drawn last, over the outer ring of the shading bands.
  if (outline) im.rect(x, y, w, h, edge);
}

void speckle(Image& im, int x, int y, int w, int h, Colour base, gfx::Rng& rng, int count) {
  for (int i = 0; i < count; ++i) {
    // Offsets run from 1 to at most w - 3, so even with the optional second pixel at px + 1 the
    // speckle stays off the first and last columns.
    int px = x + rng.range(1, w - 3), py = y + rng.range(1, h - 3);
    // A speckle is light, shaded +0.22, only when range(0, 2) gives 0; otherwise it is shaded
    // -0.22.
    bool light = rng.range(0, 2) == 0;
    Colour c = light ? shade(base, 0.22) : shade(base, -0.22);
    im.set(px, py, c);
    if (rng.range(0, 1)) im.set(px + 1, py, c);
  }
}

// Earth with 22 speckles and three 3 x 2 dark pebbles, each lit at its top-left pixel. Every call
// draws from rng, so the same theme gives different fill cells in turn.
void earthFill(Image& im, const Theme& t, gfx::Rng& rng) {
  im.fillRect(0, 0, S, S, t.earth);
  speckle(im, 0, 0, S, S, t.earth, rng, 22);
  for (int i = 0; i < 3; ++i) {
    int px = rng.range(3, 26), py = rng.range(3, 26);
    im.fillRect(px, py, 3, 2, shade(t.earth, -0.3));
    im.set(px, py, shade(t.earth, 0.25));
  }
}

void grassTop(Image& im, const Theme& t, gfx::Rng& rng, bool left, bool right) {
  earthFill(im, t, rng);
  for (int x = 0; x < S; ++x) {
    // The grass depth varies by column: 7, plus 3 where (x*7+3) % 5 is 0, else plus 1 where x % 3
    // is 0. So x = 0 gives 8, x = 1 gives 10 and x = 2 gives 7.
    int depth = 7 + ((x * 7 + 3) % 5 == 0 ? 3 : (x % 3 == 0 ? 1 : 0));
    for (int y = 0; y < depth; ++y) {
      // Rows 0 and 1 are lit, rows 2 to 4 take the plain top colour and deeper rows are shaded;
      // the pixel at depth gets a darker edge line.
      Colour c = y < 2 ? shade(t.top, 0.35) : y < 5 ? t.top : shade(t.top, -0.25);
      im.set(x, y, c);
    }
    im.set(x, depth, shade(t.top, -0.5));
  }
  for (int x = 0; x < S; x += 5) im.set(x + 2, 3, shade(t.top, 0.55));
  im.line(0, 0, S - 1, 0, t.outline);
  // The outer corner is rounded: three corner pixels are reset to kKey, the colour the chip set
  // starts filled with, and the pixel diagonally inside joins the outline.
  if (left) {
    im.line(0, 0, 0, S - 1, t.outline);
    im.set(0, 0, kKey);
    im.set(1, 0, kKey);
    im.set(0, 1, kKey);
    im.set(1, 1, t.outline);
  }
  if (right) {
    im.line(S - 1, 0, S - 1, S - 1, t.outline);
    im.set(S - 1, 0, kKey);
    im.set(S - 2, 0, kKey);
    im.set(S - 1, 1, kKey);
    im.set(S - 2, 1, t.outline);
  }
}

void bricks(Image& im, Colour base, Colour mortar, bool outline, Colour edge) {
  im.fillRect(0, 0, S, S, mortar);
  // There are four 8 px courses of 15 x 7 bricks on a 16 x 8 pitch, so a 1 px mortar line shows on
  // the right and bottom of each brick.
  for (int row = 0; row < 4; ++row) {
    int off = (row % 2) ? 8 : 0;
    // Starting at -16 lets the offset courses get a clipped brick at the left: with off = 8 the
    // first brick lands at x = -8 and covers columns 0 to 6, which would otherwise stay bare
    // mortar.
    for (int bx = -16; bx < S; bx += 16) {
      int x0 = bx + off, y0 = row * 8;
      Image b(15, 7, base);
      b.fillRect(0, 0, 15, 1, shade(base, 0.3));
      b.fillRect(0, 0, 1, 7, shade(base, 0.15));
      b.fillRect(0, 6, 15, 1, shade(base, -0.3));
      b.fillRect(14, 1, 1, 6, shade(base, -0.2));
      im.blit(b, x0, y0, false);
    }
  }
  if (outline) im.rect(0, 0, S, S, edge);
}

// steps are relative moves, chained so each segment starts where the last ended; for example,
// (8,0) with {3,6}, {-2,5}, {4,4} draws (8,0) to (11,6) to (9,11) to (13,15).
void crack(Image& im, int x, int y, const std::vector<std::pair<int, int>>& steps, Colour c) {
  for (auto [dx, dy] : steps) {
    im.line(x, y, x + dx, y + dy, c);
    x += dx;
    y += dy;
  }
}

void plank(Image& im, const Theme& t, bool leftEnd, bool rightEnd) {
  // An end piece shortens its board by 2 px on that side (x0 = 2 or x1 = 29), leaving room for the
  // 1 px end outline at x0 - 1 or x1 + 1.
  int x0 = leftEnd ? 2 : 0, x1 = rightEnd ? S - 3 : S - 1;
  im.fillRect(x0, 1, x1 - x0 + 1, 9, t.wood);
  im.fillRect(x0, 1, x1 - x0 + 1, 2, shade(t.wood, 0.35));
  im.fillRect(x0, 8, x1 - x0 + 1, 2, shade(t.wood, -0.3));
  // Grain dashes 4 px long start at x0 + 6 and repeat every 11 px.
  for (int x = x0 + 6; x < x1; x += 11) im.line(x, 4, x + 3, 4, shade(t.wood, -0.2));
  im.line(x0, 0, x1, 0, t.outline);
  im.line(x0, 10, x1, 10, t.outline);
  if (leftEnd) im.line(x0 - 1, 1, x0 - 1, 9, t.outline);
  if (rightEnd) im.line(x1 + 1, 1, x1 + 1, 9, t.outline);
  // Brackets under the plank.
  if (leftEnd || rightEnd) {
    // There is one bracket per end piece, at x = 6 under a left end or x = 22 under a right end.
    int bx = leftEnd ? 6 : S - 10;
    im.fillRect(bx, 11, 4, 5, shade(t.wood, -0.35));
    im.rect(bx - 1, 11, 6, 6, t.outline);
  }
  // The nail pixels move one column inward on end pieces (x = 5 instead of 4, x = 25 instead of
  // 27) to clear the end outline.
  im.set(leftEnd ? 5 : 4, 5, shade(t.metal, 0.2));
  im.set(rightEnd ? S - 7 : S - 5, 5, shade(t.metal, 0.2));
}

// Four spikes are centred at x = 4, 12, 20 and 28, with tips at y = 6 and bases on a metal strip
// along rows 26 to 31. A lit sliver on each spike's left half gives the shading.
void spikes(Image& im, const Theme& t) {
  im.fillRect(0, 26, S, 6, shade(t.metal, -0.35));
  im.fillRect(0, 26, S, 1, shade(t.metal, -0.1));
  im.rect(0, 25, S, 7, t.outline);
  for (int i = 0; i < 4; ++i) {
    double cx = 4 + i * 8;
    im.fillPolygon({{cx - 4, 26}, {cx, 6}, {cx + 4, 26}}, t.metal);
    im.fillPolygon({{cx - 3, 26}, {cx, 9}, {cx, 26}}, shade(t.metal, 0.45));
    im.line(int(cx) - 4, 26, int(cx), 6, t.outline);
    im.line(int(cx), 6, int(cx) + 4, 26, t.outline);
  }
}

// Rows are mirrored, so row y of src becomes row h - 1 - y; the ceiling spikes use this to put
// their base at the top.
Image flipV(const Image& src) {
  Image out(src.w, src.h);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) out.set(x, src.h - 1 - y, src.get(x, y));
  return out;
}

// Four lines of width 1, 3, 5 and 7 are drawn from the apex outward; dir 0, for example, has its
// apex at (cx, cy) and widens downward, so it points up.
void arrow(Image& im, int cx, int cy, int dir, Colour c) {
  // dir: 0 up, 1 down, 2 left, 3 right
  for (int i = 0; i < 4; ++i) {
    switch (dir) {
      case 0: im.line(cx - i, cy + i, cx + i, cy + i, c); break;
      case 1: im.line(cx - i, cy - i, cx + i, cy - i, c); break;
      case 2: im.line(cx + i, cy - i, cx + i, cy + i, c); break;
      default: im.line(cx - i, cy - i, cx - i, cy + i, c); break;
    }
  }
}

// ---- Two-tile objects (32 x 64) ----

void pedestal(Image& im, const Theme& t) {
  // The pedestal fills only rows 44 to 63, the lower half of a 32 x 64 object, leaving room for
  // the symbol above.
  Colour s = t.stone;
  im.fillRect(8, 48, 16, 12, s);
  im.fillRect(8, 48, 16, 2, shade(s, 0.3));
  im.fillRect(20, 50, 4, 10, shade(s, -0.25));
  im.fillRect(5, 58, 22, 6, shade(s, -0.1));
  im.fillRect(5, 58, 22, 1, shade(s, 0.3));
  im.fillRect(6, 44, 20, 5, shade(s, 0.1));
  im.fillRect(6, 44, 20, 1, shade(s, 0.4));
}

void doorShape(Image& im, const Theme& t, Colour body, bool arch) {
  // Stone frame.
  im.fillRect(2, 6, 28, 58, t.stone);
  // The ellipse rounds the top of the frame; the leaf starts lower, at y = 16, so a stone border
  // shows around it.
  im.fillEllipse(16, 14, 14, 12, t.stone);
  im.fillRect(3, 7, 2, 56, shade(t.stone, 0.3));
  // Door leaf.
  im.fillRect(6, 16, 20, 48, body);
  if (arch) im.fillEllipse(16, 17, 10, 9, body);
  // The grooves at x = 11, 16 and 21 start at y = 12, above the rectangular leaf, so they only
  // show on the arched part when arch is set.
  for (int x = 11; x < 26; x += 5) im.line(x, 12, x, 63, shade(body, -0.3));
  im.fillRect(6, 16, 2, 48, shade(body, 0.25));
  im.fillRect(6, 30, 20, 3, shade(body, -0.35));
  im.fillRect(6, 50, 20, 3, shade(body, -0.35));
}

Image drawDoor(const Theme& t) {
  Image im(S, 2 * S);
  doorShape(im, t, t.wood, true);
  im.fillCircle(21, 40, 2, shade(t.accent, 0.2));
  im.set(20, 39, gfx::kWhite);
  // outline is applied after everything else, so it traces the final combined shape.
  im.outline(t.outline);
  return im;
}

Image drawLockedDoor(const Theme& t) {
  Image im(S, 2 * S);
  doorShape(im, t, shade(t.metal, -0.35), true);
  // Three riveted bands run across the metal leaf, at y = 22, 42 and 58.
  for (int y : {22, 42, 58}) {
    im.fillRect(6, y, 20, 3, shade(t.metal, 0.2));
    im.line(6, y + 3, 25, y + 3, t.outline);
  }
  // Padlock.
  im.circle(16, 31, 4, rgb(230, 190, 60));
  im.circle(16, 31, 3, rgb(230, 190, 60));
  im.fillRect(10, 32, 13, 10, rgb(240, 196, 56));
  im.fillRect(10, 32, 13, 2, rgb(255, 236, 140));
  im.rect(10, 32, 13, 10, t.outline);
  im.fillRect(15, 35, 3, 4, t.outline);
  im.outline(t.outline);
  return im;
}

// glow tints the opening, the rings and the rune pixels, so the four coloured gates differ only in
// this colour.
Image drawGate(const Theme& t, Colour glow) {
  Image im(S, 2 * S);
  im.fillRect(1, 8, 30, 56, shade(t.stone, -0.1));
  im.fillEllipse(16, 14, 15, 13, shade(t.stone, -0.1));
  im.fillRect(2, 9, 2, 54, shade(t.stone, 0.3));
  // Glowing opening with swirl rings.
  im.fillRect(6, 18, 20, 46, shade(glow, -0.45));
  im.fillEllipse(16, 18, 10, 10, shade(glow, -0.45));
  // The rings shrink from 9 x 16 to 3 x 4 (r = 0 to 3). The blend weight r / 3 runs 0, 1/3, 2/3
  // and 1, so the innermost ring is the brightest.
  for (int r = 0; r < 4; ++r) im.fillEllipse(16, 34, 9 - 2 * r, 16 - 4 * r, mix(shade(glow, -0.3), shade(glow, 0.6), r / 3.0));
  // Keystone and runes.
  im.fillRect(13, 1, 6, 6, t.stone);
  im.fillRect(14, 2, 4, 1, shade(t.stone, 0.4));
  im.set(16, 4, glow);
  // Rune pixels sit at y = 20, 30, 40 and 50 on the left pillar and 5 px lower on the right.
  for (int y = 20; y < 60; y += 10) {
    im.set(3, y, glow);
    im.set(28, y + 5, glow);
  }
  im.outline(t.outline);
  return im;
}

Image drawStoneGate(const Theme& t) {
  // The stone gate is the standard gate with a pale cyan glow, plus a sill across rows 60 to 63.
  Image im = drawGate(t, rgb(150, 240, 255));
  im.fillRect(0, 60, 32, 4, shade(t.stone, -0.2));
  im.line(0, 60, 31, 60, t.outline);
  return im;
}

Image drawSign(const Theme& t) {
  Image im(S, 2 * S);
  im.fillRect(14, 30, 5, 34, shade(t.wood, -0.2));
  im.fillRect(14, 30, 2, 34, shade(t.wood, 0.15));
  // The board is built apart and blitted at (2, 14). Its three dark lines at y = 5, 9 and 13 read
  // as writing.
  Image board(28, 20, t.wood);
  board.fillRect(0, 0, 28, 2, shade(t.wood, 0.35));
  board.fillRect(0, 18, 28, 2, shade(t.wood, -0.3));
  for (int y = 5; y < 16; y += 4) board.line(4, y, 23, y, shade(t.wood, -0.45));
  im.blit(board, 2, 14, false);
  im.set(4, 16, shade(t.metal, 0.3));
  im.set(27, 16, shade(t.metal, 0.3));
  im.fillRect(10, 60, 13, 4, shade(t.earth, -0.1));
  im.outline(t.outline);
  return im;
}

Image drawShop(const Theme& t) {
  Image im(S, 2 * S);
  // Awning with stripes.
  for (int x = 0; x < S; ++x) {
    // x / 6 % 2 alternates 6 px stripes: columns 0 to 5 are red and 6 to 11 white. At the middle
    // of each stripe (x % 6 == 3) a 3 px scallop hangs below the awning.
    Colour c = ((x / 6) % 2) ? rgb(255, 250, 240) : rgb(230, 70, 70);
    im.fillRect(x, 4, 1, 10, c);
    if (x % 6 == 3) im.fillRect(x - 1, 14, 3, 2, c);
  }
  im.fillRect(0, 4, 32, 2, rgb(255, 200, 200));
  // Hanging coin sign.
  im.line(10, 14, 10, 20, t.outline);
  im.line(22, 14, 22, 20, t.outline);
  im.fillCircle(16, 26, 7, rgb(250, 204, 60));
  im.fillCircle(15, 25, 4, rgb(255, 238, 150));
  im.circle(16, 26, 7, t.outline);
  im.fillRect(15, 22, 2, 8, rgb(200, 140, 30));
  // Counter with goods.
  im.fillRect(1, 44, 30, 20, t.wood);
  im.fillRect(1, 44, 30, 3, shade(t.wood, 0.35));
  im.fillRect(1, 61, 30, 3, shade(t.wood, -0.3));
  im.line(1, 52, 30, 52, shade(t.wood, -0.35));
  im.fillRect(4, 37, 6, 7, rgb(230, 80, 90));
  im.fillRect(5, 35, 4, 2, rgb(200, 200, 220));
  im.fillRect(13, 38, 6, 6, rgb(90, 150, 240));
  im.fillRect(14, 36, 4, 2, rgb(200, 200, 220));
  im.fillCircle(25, 40, 4, rgb(160, 230, 255));
  im.outline(t.outline);
  return im;
}

Image drawCrystalPoint(const Theme& t, Colour crystal, int symbol) {
  Image im(S, 2 * S);
  pedestal(im, t);
  // symbol 0 draws a heart, 1 an orb with an arrow, and any other value the star-and-book design.
  if (symbol == 0) {  // heart: recovery
    im.fillCircle(12, 22, 6, crystal);
    im.fillCircle(20, 22, 6, crystal);
    im.fillPolygon({{6, 24}, {26, 24}, {16, 36}}, crystal);
    im.fillCircle(11, 20, 2, shade(crystal, 0.6));
  } else if (symbol == 1) {  // orb with an up arrow: return
    im.fillCircle(16, 26, 10, crystal);
    im.fillCircle(13, 22, 4, shade(crystal, 0.4));
    arrow(im, 16, 20, 0, gfx::kWhite);
    im.fillRect(15, 23, 3, 9, gfx::kWhite);
  } else {  // star crystal: save
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 10; ++i) {
      // Ten points 36° apart start straight up (-π/2) and alternate radius 12 and 5, giving a
      // five-pointed star centred at (16, 27).
      double a = -M_PI / 2 + i * M_PI / 5;
      double r = (i % 2) ? 5 : 12;
      pts.push_back({16 + r * std::cos(a), 27 + r * std::sin(a)});
    }
    im.fillPolygon(pts, crystal);
    im.fillCircle(14, 24, 2, shade(crystal, 0.6));
    // Book on the pedestal.
    im.fillRect(9, 40, 14, 4, rgb(80, 120, 220));
    im.fillRect(10, 40, 12, 1, rgb(250, 250, 240));
  }
  im.outline(t.outline);
  return im;
}

Image drawLantern(const Theme& t) {
  Image im(S, 2 * S);
  Colour s = t.stone;
  im.fillRect(12, 40, 8, 20, s);
  im.fillRect(12, 40, 2, 20, shade(s, 0.3));
  im.fillRect(7, 58, 18, 6, shade(s, -0.1));
  im.fillRect(8, 26, 16, 14, s);
  im.fillRect(11, 29, 10, 8, rgb(255, 214, 110));
  im.fillRect(13, 31, 5, 4, rgb(255, 250, 210));
  im.fillPolygon({{4, 26}, {16, 14}, {28, 26}}, shade(s, -0.15));
  im.line(4, 26, 16, 14, shade(s, 0.4));
  im.fillRect(15, 10, 3, 4, s);
  im.outline(t.outline);
  return im;
}

Image drawHomeDoor(const Theme& t) {
  Image im(S, 2 * S);
  // This object fills the whole 32 x 64 with wall colour, so it has no see-through pixels and
  // takes no outline pass.
  im.fillRect(0, 0, S, 2 * S, rgb(246, 232, 200));  // house wall behind
  im.fillRect(4, 8, 24, 56, rgb(150, 90, 50));
  im.fillRect(6, 12, 20, 52, rgb(214, 90, 70));
  im.fillRect(6, 12, 20, 2, rgb(240, 140, 120));
  im.fillRect(7, 12, 2, 52, rgb(236, 130, 110));
  im.line(16, 14, 16, 63, rgb(160, 60, 50));
  // Heart window.
  im.fillCircle(13, 24, 3, rgb(255, 230, 140));
  im.fillCircle(19, 24, 3, rgb(255, 230, 140));
  im.fillPolygon({{10, 25}, {22, 25}, {16, 31}}, rgb(255, 230, 140));
  im.fillCircle(22, 42, 2, rgb(250, 210, 80));
  im.rect(4, 8, 24, 56, t.outline);
  im.fillRect(2, 62, 28, 2, rgb(150, 140, 130));
  return im;
}

// The object is cut into two S x S halves; the lower half goes to topCell + 8, the cell straight
// below in the 8-wide sheet. For example, top cell 176 (column 0, row 22) pairs with 184 (column
// 0, row 23).
void putPair(Image& sheet, const Image& obj, int topCell) {
  sheet.blit(obj.crop(0, 0, S, S), (topCell % 8) * S, (topCell / 8) * S, false);
  int bottom = topCell + 8;
  sheet.blit(obj.crop(0, S, S, S), (bottom % 8) * S, (bottom / 8) * S, false);
}

}  // namespace

Image drawChipSet(const Theme& t) {
  // The sheet is 256 x 896 px, and any cell not drawn below stays kKey.
  Image sheet(8 * S, 28 * S, kKey);
  // One rng serves every cell in call order. Adding or moving a call that consumes random values
  // changes the look of all later random cells.
  gfx::Rng rng(t.seed);
  // Each cell is drawn on a fresh kKey canvas and then copied to its slot in the sheet.
  auto put = [&](int n, const std::function<void(Image&)>& draw) {
    Image c(S, S, kKey);
    draw(c);
    sheet.blit(c, (n % 8) * S, (n / 8) * S, false);
  };
  const Colour backTone = t.back;

  // 1: what a broken or crumbled block leaves: dark, passable.
  put(1, [&](Image& c) {
    c.fill(shade(backTone, -0.45));
    speckle(c, 0, 0, S, S, shade(backTone, -0.45), rng, 10);
    c.line(0, 0, 5, 3, shade(backTone, -0.2));
    c.line(31, 29, 26, 31, shade(backTone, -0.2));
  });
  // 2: moving lift block.
  put(2, [&](Image& c) {
    bevel(c, 0, 0, S, S, shade(t.metal, -0.1), t.outline);
    c.fillRect(3, 3, 26, 6, rgb(90, 210, 240));
    c.fillRect(3, 3, 26, 2, rgb(190, 245, 255));
    c.rect(2, 2, 28, 8, t.outline);
    for (int x : {6, 25}) {
      c.fillCircle(x, 22, 2, shade(t.metal, -0.4));
      c.set(x - 1, 21, gfx::kWhite);
    }
    arrow(c, 12, 19, 2, shade(t.metal, -0.5));
    arrow(c, 20, 19, 3, shade(t.metal, -0.5));
  });
  // 3: blinking block.
  put(3, [&](Image& c) {
    bevel(c, 0, 0, S, S, t.accent, t.outline);
    c.fillPolygon({{16, 5}, {26, 16}, {16, 27}, {6, 16}}, shade(t.accent, 0.35));
    c.fillPolygon({{16, 9}, {22, 16}, {16, 23}, {10, 16}}, shade(t.accent, 0.7));
    c.set(4, 4, gfx::kWhite);
    c.set(27, 27, gfx::kWhite);
  });
  // 4..6: one-way wooden platform, left end, middle, right end.
  put(4, [&](Image& c) { plank(c, t, true, false); });
  put(5, [&](Image& c) { plank(c, t, false, false); });
  put(6, [&](Image& c) { plank(c, t, false, true); });
  // 7: solid stone block.
  put(7, [&](Image& c) {
    bevel(c, 0, 0, S, S, t.stone, t.outline);
    c.rect(5, 5, 22, 22, shade(t.stone, -0.15));
    c.line(6, 6, 25, 6, shade(t.stone, 0.3));
  });
  // 8..10: ground top, left edge, middle, right edge.
  put(8, [&](Image& c) { grassTop(c, t, rng, true, false); });
  put(9, [&](Image& c) { grassTop(c, t, rng, false, false); });
  put(10, [&](Image& c) { grassTop(c, t, rng, false, true); });
  // 11, 12: ground fill, with stones.
  put(11, [&](Image& c) { earthFill(c, t, rng); });
  put(12, [&](Image& c) {
    earthFill(c, t, rng);
    for (auto [x, y, r] : {std::tuple{9, 10, 5}, {23, 22, 6}, {24, 6, 3}}) {
      c.fillEllipse(x, y, r + 2, r + 1, t.outline);
      c.fillEllipse(x, y, r + 1, r, t.stone);
      c.fillEllipse(x - 1, y - 1, r - 2, r - 2, shade(t.stone, 0.3));
    }
  });
  // 13: underside of the ground.
  put(13, [&](Image& c) {
    earthFill(c, t, rng);
    c.fillRect(0, 26, S, 6, shade(t.earth, -0.35));
    for (int x = 3; x < S; x += 9) c.fillRect(x, 30, 3, 2, shade(t.earth, -0.35));
    c.line(0, 31, S - 1, 31, t.outline);
  });
  // 14, 15: brick walls; 16: hidden block, indistinguishable from 14.
  put(14, [&](Image& c) { bricks(c, t.stone, shade(t.stone, -0.55), false, t.outline); });
  put(15, [&](Image& c) { bricks(c, shade(t.stone, -0.3), shade(t.stone, -0.65), false, t.outline); });
  put(16, [&](Image& c) { bricks(c, t.stone, shade(t.stone, -0.55), false, t.outline); });
  // 17: breaks when landed on: cracked top, arrows down.
  put(17, [&](Image& c) {
    bevel(c, 0, 0, S, S, shade(t.stone, 0.12), t.outline);
    crack(c, 8, 0, {{3, 6}, {-2, 5}, {4, 4}}, t.outline);
    crack(c, 22, 0, {{-2, 5}, {3, 6}}, t.outline);
    arrow(c, 16, 24, 1, shade(t.stone, -0.5));
    arrow(c, 16, 19, 1, shade(t.stone, -0.35));
  });
  // 18: breaks when hit from below: cracked bottom, arrows up.
  put(18, [&](Image& c) {
    bevel(c, 0, 0, S, S, shade(t.stone, 0.12), t.outline);
    crack(c, 9, 31, {{3, -6}, {-2, -5}, {4, -4}}, t.outline);
    crack(c, 24, 31, {{-3, -5}, {2, -6}}, t.outline);
    arrow(c, 16, 7, 0, shade(t.stone, -0.5));
    arrow(c, 16, 12, 0, shade(t.stone, -0.35));
  });
  // 19: breakable wall: bricks with a wide crack.
  put(19, [&](Image& c) {
    bricks(c, shade(t.stone, 0.05), shade(t.stone, -0.55), false, t.outline);
    crack(c, 4, 2, {{6, 6}, {2, 7}, {7, 4}, {3, 8}, {5, 4}}, t.outline);
    crack(c, 12, 15, {{-5, 4}, {-3, 6}}, t.outline);
    crack(c, 20, 23, {{6, -5}, {3, -6}}, t.outline);
    c.fillRect(14, 16, 3, 2, shade(t.stone, -0.7));
  });
  // 20: thin one-way ledge.
  put(20, [&](Image& c) {
    c.fillRect(0, 1, S, 8, t.stone);
    c.fillRect(0, 1, S, 2, shade(t.stone, 0.35));
    c.fillRect(0, 7, S, 2, shade(t.stone, -0.3));
    c.line(0, 0, S - 1, 0, t.outline);
    c.line(0, 9, S - 1, 9, t.outline);
    for (int x = 7; x < S; x += 16) c.line(x, 1, x, 8, shade(t.stone, -0.45));
  });
  // 21: spikes; 23: spikes hanging from the ceiling.
  Image sp(S, S, kKey);
  spikes(sp, t);
  put(21, [&](Image& c) { c.blit(sp, 0, 0, false); });
  put(23, [&](Image& c) { c.blit(flipV(sp), 0, 0, false); });
  // 22: crumbling floor.
  put(22, [&](Image& c) {
    Colour sand = mix(t.stone, rgb(240, 220, 170), 0.35);
    c.fillRect(0, 0, S, S, sand);
    speckle(c, 0, 0, S, S, sand, rng, 30);
    c.fillRect(0, 0, S, 2, shade(sand, 0.35));
    crack(c, 0, 10, {{7, 2}, {6, -3}, {8, 4}, {11, -2}}, t.outline);
    crack(c, 14, 11, {{-1, 8}, {3, 7}, {-2, 6}}, t.outline);
    crack(c, 4, 22, {{6, 3}, {5, 7}}, t.outline);
    crack(c, 26, 14, {{-3, 9}, {4, 9}}, t.outline);
    c.rect(0, 0, S, S, t.outline);
  });
  // 24: background bricks; 25: window; 43: deep dark background.
  put(24, [&](Image& c) { bricks(c, shade(backTone, 0.08), shade(backTone, -0.3), false, t.outline); });
  put(25, [&](Image& c) {
    bricks(c, shade(backTone, 0.08), shade(backTone, -0.3), false, t.outline);
    c.fillRect(8, 10, 16, 20, rgb(150, 206, 250));
    c.fillEllipse(16, 10, 8, 7, rgb(150, 206, 250));
    c.fillRect(10, 6, 5, 16, rgb(210, 238, 255));
    c.line(16, 4, 16, 29, t.outline);
    c.line(8, 17, 23, 17, t.outline);
  });
  put(43, [&](Image& c) {
    c.fill(shade(backTone, -0.3));
    speckle(c, 0, 0, S, S, shade(backTone, -0.3), rng, 8);
  });
  // 26: hanging vines; 27: wall torch; 28: grass tuft; 29: flowers; 30: pebbles.
  put(26, [&](Image& c) {
    for (int v = 0; v < 3; ++v) {
      int x = 5 + v * 10, len = 14 + v * 6;
      c.line(x, 0, x + (v % 2 ? 2 : -2), len, shade(t.top, -0.3));
      for (int y = 3; y < len; y += 5) c.fillEllipse(x + ((y / 5) % 2 ? 2 : -2), y, 2, 1.5, t.top);
    }
  });
  put(27, [&](Image& c) {
    c.fillRect(13, 16, 6, 12, shade(t.wood, -0.3));
    c.fillRect(11, 14, 10, 3, t.metal);
    c.fillEllipse(16, 9, 5, 7, rgb(255, 140, 40));
    c.fillEllipse(16, 11, 3, 4, rgb(255, 230, 120));
    c.outline(t.outline);
  });
  put(28, [&](Image& c) {
    for (int i = 0; i < 6; ++i) {
      int x = 6 + i * 4;
      c.line(x, 31, x + (i % 2 ? 2 : -2), 22 - (i % 3) * 2, i % 2 ? t.top : shade(t.top, 0.3));
    }
  });
  put(29, [&](Image& c) {
    for (int i = 0; i < 3; ++i) {
      int x = 6 + i * 10, y = 20 + (i % 2) * 3;
      c.line(x, y, x, 31, shade(t.top, -0.2));
      Colour petal = i == 1 ? rgb(255, 240, 90) : rgb(255, 120, 170);
      c.fillCircle(x, y, 3, petal);
      c.set(x, y, rgb(255, 255, 230));
    }
    c.outline(t.outline);
  });
  put(30, [&](Image& c) {
    c.fillEllipse(10, 27, 6, 4, t.stone);
    c.fillEllipse(22, 28, 5, 3, shade(t.stone, -0.15));
    c.fillEllipse(9, 26, 3, 2, shade(t.stone, 0.35));
    c.outline(t.outline);
  });
  // 31: a hidden block once revealed: the ghost of the wall, passable.
  put(31, [&](Image& c) {
    Colour ghost = mix(t.stone, rgb(200, 240, 255), 0.5);
    for (int i = 0; i < S; i += 4) {
      c.fillRect(i, 0, 2, 1, ghost);
      c.fillRect(i, S - 1, 2, 1, ghost);
      c.fillRect(0, i, 1, 2, ghost);
      c.fillRect(S - 1, i, 1, 2, ghost);
    }
    for (int row = 1; row < 4; ++row)
      for (int x = 2 + (row % 2) * 8; x < S - 2; x += 3) c.set(x, row * 8, ghost);
    c.fillCircle(16, 16, 2, rgb(220, 250, 255));
  });
  // 32..34 roof; 35 house wall; 36 house window; 37 chimney; 38 fence.
  Colour roof = rgb(214, 84, 72);
  // k picks the roof piece: 0 the left slope, 1 the plain middle, 2 the right slope. put runs the
  // lambda at once, so capturing k by reference sees the current value.
  for (int k = 0; k < 3; ++k) {
    put(32 + k, [&](Image& c) {
      c.fillRect(0, 4, S, 28, roof);
      for (int y = 4; y < S; y += 7) {
        c.line(0, y, S - 1, y, shade(roof, -0.35));
        // Shingle joints every 10 px shift by 5 on alternate 7 px courses (y / 7 % 2) to stagger
        // them.
        for (int x = (y / 7 % 2) * 5; x < S; x += 10) c.line(x, y, x, y + 6, shade(roof, -0.25));
        c.line(0, y + 1, S - 1, y + 1, shade(roof, 0.3));
      }
      c.line(0, 3, S - 1, 3, t.outline);
      if (k == 0) {
        // The left slope clears every pixel with x < S - y back to kKey. Row 0 keeps only column
        // 31, leaving a triangle below the diagonal from (0,31) to (31,0).
        for (int y = 0; y < S; ++y)
          for (int x = 0; x < S - y; ++x) c.set(x, y, kKey);
        c.line(0, S - 1, S - 1, 0, t.outline);
      }
      if (k == 2) {
        // The right slope clears x > y, keeping the lower-left triangle under the diagonal from
        // (0,0) to (31,31).
        for (int y = 0; y < S; ++y)
          for (int x = y + 1; x < S; ++x) c.set(x, y, kKey);
        c.line(0, 0, S - 1, S - 1, t.outline);
      }
    });
  }
  Colour plaster = rgb(246, 232, 200);
  put(35, [&](Image& c) {
    c.fill(plaster);
    speckle(c, 0, 0, S, S, plaster, rng, 10);
    c.line(0, 15, S - 1, 15, shade(plaster, -0.08));
  });
  put(36, [&](Image& c) {
    c.fill(plaster);
    c.fillRect(5, 5, 22, 22, rgb(140, 90, 50));
    c.fillRect(7, 7, 18, 18, rgb(160, 214, 250));
    c.fillRect(8, 8, 6, 8, rgb(220, 244, 255));
    c.line(16, 7, 16, 24, rgb(140, 90, 50));
    c.line(7, 16, 24, 16, rgb(140, 90, 50));
    c.rect(5, 5, 22, 22, t.outline);
  });
  put(37, [&](Image& c) {
    bevel(c, 8, 4, 16, 28, rgb(180, 90, 70), t.outline);
    c.fillRect(6, 2, 20, 5, rgb(120, 110, 110));
    c.rect(6, 2, 20, 5, t.outline);
  });
  put(38, [&](Image& c) {
    for (int x : {3, 19}) {
      c.fillRect(x, 10, 8, 22, t.wood);
      c.fillRect(x, 10, 2, 22, shade(t.wood, 0.3));
      c.fillPolygon({{double(x), 10}, {x + 4.0, 5}, {x + 8.0, 10}}, t.wood);
    }
    c.fillRect(0, 15, S, 4, shade(t.wood, -0.15));
    c.fillRect(0, 24, S, 4, shade(t.wood, -0.15));
    c.outline(t.outline);
  });
  // 39 tree crown (tiles in blocks), 40 trunk, 41 cloud, 42 bush.
  put(39, [&](Image& c) {
    // A leafy ball; a block of them makes a bumpy crown.
    Colour leaf = shade(t.top, -0.1);
    // The disc reaches radius 16 from the cell centre, touching all four edges, so neighbouring
    // crown tiles meet and form a bumpy outline.
    c.fillCircle(16, 16, 16, t.outline);
    c.fillCircle(16, 16, 15, shade(leaf, -0.25));
    c.fillCircle(14, 14, 12, leaf);
    c.fillCircle(11, 10, 6, shade(leaf, 0.25));
    c.fillCircle(9, 8, 2, shade(leaf, 0.55));
    c.fillCircle(22, 20, 2, shade(leaf, -0.35));
  });
  put(40, [&](Image& c) {
    c.fillRect(10, 0, 12, S, rgb(130, 86, 52));
    c.fillRect(10, 0, 3, S, rgb(170, 120, 76));
    c.line(17, 4, 17, 12, rgb(96, 60, 36));
    c.line(15, 18, 15, 27, rgb(96, 60, 36));
    c.line(9, 0, 9, S - 1, t.outline);
    c.line(22, 0, 22, S - 1, t.outline);
  });
  put(41, [&](Image& c) {
    c.fillEllipse(16, 20, 15, 8, rgb(250, 252, 255));
    c.fillCircle(11, 14, 7, rgb(250, 252, 255));
    c.fillCircle(20, 12, 8, rgb(250, 252, 255));
    c.fillEllipse(16, 24, 14, 4, rgb(214, 230, 246));
    c.outline(rgb(150, 180, 210));
  });
  put(42, [&](Image& c) {
    c.fillEllipse(16, 24, 15, 9, shade(t.top, -0.15));
    c.fillCircle(10, 20, 7, t.top);
    c.fillCircle(21, 19, 8, t.top);
    c.fillCircle(9, 17, 2, shade(t.top, 0.45));
    c.fillCircle(20, 15, 3, shade(t.top, 0.45));
    c.outline(t.outline);
  });

  // Two-tile objects, rows 22..27: top cell n, bottom cell n + 8.
  putPair(sheet, drawGate(t, rgb(255, 90, 80)), 176);
  putPair(sheet, drawGate(t, rgb(80, 150, 255)), 177);
  putPair(sheet, drawGate(t, rgb(90, 220, 110)), 178);
  putPair(sheet, drawGate(t, rgb(255, 210, 60)), 179);
  putPair(sheet, drawSign(t), 180);
  putPair(sheet, drawShop(t), 181);
  putPair(sheet, drawCrystalPoint(t, rgb(255, 110, 150), 0), 182);
  putPair(sheet, drawCrystalPoint(t, rgb(90, 170, 255), 1), 183);
  putPair(sheet, drawLantern(t), 192);
  putPair(sheet, drawCrystalPoint(t, rgb(255, 220, 70), 2), 193);
  putPair(sheet, drawHomeDoor(t), 194);
  putPair(sheet, drawLockedDoor(t), 195);
  putPair(sheet, drawDoor(t), 208);
  putPair(sheet, drawStoneGate(t), 209);

  // 160..173: copies drawn over the deep dark background (43), for the places under the ground
  // of a map whose background picture is the open sky (the surface's well and tunnel), where
  // the see-through parts of a cell would show the sky: ledge, torch, sign and blue gate.
  struct Backed {
    int cell, from;
  };
  // Each entry is (target, source): 160 is the ledge (20), 161 the torch (27), 164/172 the sign
  // pair (180/188) and 165/173 the blue gate pair (177/185). This block must run after the putPair
  // calls and cell 43, since it copies from them.
  static constexpr Backed kBacked[] = {{160, 20}, {161, 27}, {164, 180}, {172, 188}, {165, 177}, {173, 185}};
  const Image backdrop = sheet.crop((43 % 8) * S, (43 / 8) * S, S, S);
  for (const Backed& b : kBacked) {
    Image c = backdrop;
    // The source cell is blitted with the flag set so its see-through pixels let the dark backdrop
    // show.
    c.blit(sheet.crop((b.from % 8) * S, (b.from / 8) * S, S, S), 0, 0, true);
    sheet.blit(c, (b.cell % 8) * S, (b.cell / 8) * S, false);
  }
  return sheet;
}

}  // namespace world
