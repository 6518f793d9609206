// "封印されたラビリンス": a sealed labyrinth of guardians and witches: dark violet stone bound
// by teal rune seals, chained walls and the glow of the four elements' sigils.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kLabyrinthTheme = {
    "labyrinth",
    rgb(18, 10, 30),      // outline: near-black violet
    rgb(70, 210, 190),    // teal rune glow on the ground tops
    rgb(72, 52, 104),     // sealed violet stone
    rgb(104, 84, 140),    // pale seal blocks
    rgb(40, 30, 62),      // deep wall
    rgb(96, 70, 58),      // old wood
    rgb(170, 170, 190),   // iron chains and locks
    rgb(120, 240, 220),   // rune teal
    0x1AB7u,
};

// A rune seal: a ring with a cross of strokes, or a diamond with a dot.
void rune(Image& c, int x, int y, int kind, Colour col) {
  if (kind % 2 == 0) {
    c.circle(x, y, 6, col);
    c.line(x - 3, y - 3, x + 3, y + 3, col);
    c.line(x - 3, y + 3, x + 3, y - 3, col);
  } else {
    c.line(x, y - 6, x + 6, y, col);
    c.line(x + 6, y, x, y + 6, col);
    c.line(x, y + 6, x - 6, y, col);
    c.line(x - 6, y, x, y - 6, col);
    c.set(x, y, col);
  }
}

void stone(Image& c, const Theme& t, gfx::Rng& rng) {
  art::bevel(c, 0, 0, 32, 32, mix(t.earth, t.back, rng.unit() * 0.4), t.outline, true);
  art::speckle(c, 0, 0, 32, 32, t.earth, rng, 12);
  // A seam across the block, as if two stones were fused by the seal.
  int y = rng.range(10, 22);
  c.line(1, y, 30, y + rng.range(-2, 2), shade(t.earth, -0.35));
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x5EA1u);
  // Ground tops: a band of glowing rune script over the stone.
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    stone(c, t, rng);
    c.fillRect(0, 0, 32, 5, shade(t.back, -0.2));
    for (int x = 1; x < 32; x += 6) c.fillRect(x, 1, 3, 2, t.top);
    c.line(0, 5, 31, 5, t.accent);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  stone(fill, t, rng);
  art::putCell(sheet, 11, fill);
  Image sealed(32, 32);
  stone(sealed, t, rng);
  rune(sealed, 16, 16, 0, t.accent);
  art::putCell(sheet, 12, sealed);
  Image under(32, 32);
  stone(under, t, rng);
  for (int x = 3; x < 32; x += 10) {
    under.line(x, 24, x, 31, t.metal);  // chain links hanging from the ceiling
    under.set(x - 1, 27, t.metal);
    under.set(x + 1, 29, t.metal);
  }
  art::putCell(sheet, 13, under);
  for (int n : {14, 16}) {
    Image wall(32, 32);
    stone(wall, t, rng);
    rune(wall, 16, 16, n, shade(t.accent, -0.35));
    art::putCell(sheet, n, wall);
  }
  // The seal blocks that bosses and switches open: pale stone with a bright rune.
  Image block(32, 32);
  art::bevel(block, 0, 0, 32, 32, t.stone, t.outline, true);
  block.rect(4, 4, 24, 24, shade(t.stone, -0.3));
  rune(block, 16, 16, 1, t.accent);
  art::putCell(sheet, 7, block);
}

Image drawLabyrinthBackground() {
  // A violet wall of great sealed stones, rune circles glowing teal, chains hanging between.
  Image im(640, 480, rgb(30, 22, 48));
  gfx::Rng rng(0x1AB8);
  for (int by = 0; by < 480; by += 60)
    for (int bx = 0; bx < 640; bx += 80) {
      int off = ((by / 60) % 2) ? 40 : 0;
      Colour b = mix(rgb(40, 30, 62), rgb(52, 38, 78), rng.unit());
      art::wrapRect(im, bx + off + 2, by + 2, 76, 56, b);
      art::wrapRect(im, bx + off + 2, by + 2, 76, 2, shade(b, 0.25));
      art::wrapRect(im, bx + off + 2, by + 56, 76, 2, shade(b, -0.3));
    }
  for (int i = 0; i < 6; ++i) {
    double cx = 53 + i * 107, cy = (i % 2) ? 140 : 340;
    for (int a = 0; a < 360; a += 2) {
      double r = a * 3.14159265 / 180.0;
      art::wrapSet(im, int(cx + 34 * std::cos(r)), int(cy + 34 * std::sin(r)), rgb(60, 140, 140));
      art::wrapSet(im, int(cx + 26 * std::cos(r)), int(cy + 26 * std::sin(r)), rgb(50, 110, 120));
    }
    for (int k = 0; k < 6; ++k) {
      double r = k * 3.14159265 / 3.0;
      for (int s = 0; s < 26; ++s)
        art::wrapSet(im, int(cx + s * std::cos(r)), int(cy + s * std::sin(r)), rgb(70, 170, 160));
    }
  }
  for (int x = 20; x < 640; x += 160)
    for (int y = 0; y < 480; y += 6) {
      art::wrapRect(im, x, y, 3, 4, rgb(80, 76, 96));
      art::wrapRect(im, x + 1, y + 4, 1, 2, rgb(60, 56, 74));
    }
  return im;
}

}  // namespace

const AreaArt kLabyrinthArt = {"Labyrinth", "封印されたラビリンス", 5, 5, &kLabyrinthTheme, "chip_labyrinth.png",
                               "bg_labyrinth.png", drawLabyrinthBackground, decorate, rgb(70, 50, 110),
                               rgb(120, 240, 220)};

}  // namespace world
