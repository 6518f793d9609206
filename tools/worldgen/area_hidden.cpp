// "隠された深層": the hidden depths under the labyrinth, where the old bosses wait again: worn
// grey-blue stone of a forgotten age, split by faint glowing veins, over a bottomless abyss.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kHiddenTheme = {
    "hidden",
    rgb(12, 16, 30),      // outline: abyss black-blue
    rgb(150, 200, 210),   // pale lichen on worn tops
    rgb(78, 88, 112),     // grey-blue bedrock
    rgb(116, 126, 148),   // old dressed stone
    rgb(28, 34, 52),      // wall of the depths
    rgb(104, 92, 84),     // petrified wood
    rgb(168, 178, 198),   // tarnished silver
    rgb(90, 230, 220),    // vein glow
    0x41DDu,
};

// A glowing vein: a jagged line with a soft halo, from (x, y) wandering `len` steps.
void vein(Image& c, int x, int y, int len, Colour glow, gfx::Rng& rng) {
  int dx = rng.range(0, 1) ? 1 : -1;
  for (int k = 0; k < len; ++k) {
    Colour base = c.get(x, y);
    if (base != gfx::kKey) {
      c.set(x, y, mix(base, glow, 0.75));
      for (int o : {-1, 1}) {
        Colour side = c.get(x + o, y);
        if (side != gfx::kKey) c.set(x + o, y, mix(side, glow, 0.25));
      }
    }
    y += 1;
    if (rng.range(0, 2) == 0) x += dx;
    if (rng.range(0, 5) == 0) dx = -dx;
    if (x < 1) x = 1;
    if (x > 30) x = 30;
  }
}

void bedrock(Image& c, const Theme& t, gfx::Rng& rng, int veins) {
  c.fill(t.earth);
  // Two worn slabs per cell, faintly different, with a dark seam between them.
  int seam = rng.range(12, 20);
  c.fillRect(0, 0, 32, seam, mix(t.earth, t.stone, 0.15 + rng.unit() * 0.1));
  c.line(0, seam, 31, seam, shade(t.earth, -0.45));
  c.line(0, seam + 1, 31, seam + 1, shade(t.earth, 0.12));
  art::speckle(c, 0, 0, 32, 32, t.earth, rng, 14);
  for (int i = 0; i < veins; ++i) vein(c, rng.range(4, 27), rng.range(0, 14), rng.range(10, 22), t.accent, rng);
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0xD3u);
  // Ground tops: a rim of dressed stone with pale lichen and a glowing seam under it.
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    bedrock(c, t, rng, 1);
    art::bevel(c, 0, 0, 32, 7, t.stone, t.outline, false);
    for (int x = 0; x < 32; ++x)
      if ((x * 5 + n) % 7 < 3) c.set(x, 0, t.top);
    c.line(0, 7, 31, 7, mix(t.earth, t.accent, 0.5));
    c.line(0, 0, 31, 0, t.outline);
    if (n == 8) c.line(0, 0, 0, 31, t.outline);
    if (n == 10) c.line(31, 0, 31, 31, t.outline);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  bedrock(fill, t, rng, 0);
  art::putCell(sheet, 11, fill);
  Image veined(32, 32);
  bedrock(veined, t, rng, 2);
  veined.fillCircle(16, 18, 2.5, mix(t.accent, gfx::kWhite, 0.3));
  art::putCell(sheet, 12, veined);
  Image under(32, 32);
  bedrock(under, t, rng, 1);
  for (int x : {5, 17, 26}) {
    under.fillPolygon({{x - 3.0, 24}, {double(x), 31}, {x + 3.0, 24}}, shade(t.earth, -0.35));
    under.set(x, 30, t.accent);
  }
  under.line(0, 31, 31, 31, t.outline);
  art::putCell(sheet, 13, under);
  // Walls of huge ancient blocks, a rune cut in some.
  for (int n : {14, 16}) {
    Image wall(32, 32);
    art::bevel(wall, 0, 0, 32, 16, t.stone, t.outline, true);
    art::bevel(wall, -16, 16, 32, 16, shade(t.stone, -0.08), t.outline, true);
    art::bevel(wall, 16, 16, 32, 16, shade(t.stone, 0.04), t.outline, true);
    art::speckle(wall, 0, 0, 32, 32, t.stone, rng, 10);
    wall.line(10, 5, 14, 10, mix(t.stone, t.accent, 0.45));
    wall.line(14, 10, 20, 6, mix(t.stone, t.accent, 0.45));
    art::putCell(sheet, n, wall);
  }
  Image dark(32, 32);
  art::brickCell(dark, shade(t.stone, -0.45), shade(t.stone, -0.7), 32, 16, rng);
  art::putCell(sheet, 15, dark);
  // Vines become glowing threads hanging from the rock.
  Image threads(32, 32);
  for (int k = 0; k < 3; ++k) {
    int x = 6 + k * 10, len = 14 + (k * 9) % 16;
    for (int y = 0; y < len; ++y) {
      int xx = x + int(std::sin(y * 0.35 + k) * 1.5);
      threads.set(xx, y, mix(t.accent, t.back, double(y) / len * 0.6));
    }
    threads.fillCircle(x + std::sin(len * 0.35 + k) * 1.5, len, 1.5, mix(t.accent, gfx::kWhite, 0.4));
  }
  art::putCell(sheet, 26, threads);
}

Image drawHiddenBackground() {
  // The abyss: a dark blue-black void darkening downwards, with far pillars of ruined stone
  // and veins of pale light creeping over them; seamless both ways.
  Image im(640, 480);
  for (int y = 0; y < 480; ++y) {
    double v = 0.5 + 0.5 * std::cos(2 * M_PI * y / 480);
    Colour c = mix(rgb(14, 18, 32), rgb(30, 38, 60), v);
    for (int x = 0; x < 640; ++x) im.set(x, y, c);
  }
  gfx::Rng rng(0x41DE);
  for (int k = 0; k < 5; ++k) {
    int x0 = k * 128 + rng.range(0, 40), w = 40 + rng.range(0, 30);
    Colour col = mix(rgb(34, 42, 64), rgb(48, 58, 84), rng.unit());
    for (int y = 0; y < 480; ++y) {
      int wobble = int(3 * std::sin(2 * M_PI * y / 480 * 3 + k));
      for (int x = 0; x < w; ++x) {
        Colour c = col;
        if (x < 2) c = shade(col, 0.15);
        else if (x >= w - 3) c = shade(col, -0.3);
        if (y % 60 == 0) c = shade(col, -0.35);
        art::wrapSet(im, x0 + x + wobble, y, c);
      }
    }
    // Veins creeping down the pillar.
    for (int v = 0; v < 3; ++v) {
      int x = x0 + rng.range(6, w - 6), y = rng.range(0, 479);
      for (int s = 0; s < 140; ++s) {
        art::wrapSet(im, x, y, rgb(70, 170, 170));
        art::wrapSet(im, x + 1, y, rgb(40, 100, 110));
        ++y;
        if (rng.range(0, 2) == 0) x += rng.range(0, 1) ? 1 : -1;
      }
    }
  }
  // Motes of light drifting in the void.
  for (int i = 0; i < 40; ++i) {
    int x = rng.range(0, 639), y = rng.range(0, 479);
    art::wrapSet(im, x, y, rgb(150, 240, 230));
    if (i % 3 == 0) art::wrapDisc(im, x, y, 2.0, rgb(60, 120, 130));
  }
  return im;
}

}  // namespace

const AreaArt kHiddenArt = {"Hidden", "隠された深層", 6, 6, &kHiddenTheme, "chip_hidden.png", "bg_hidden.png",
                            drawHiddenBackground, decorate, rgb(70, 110, 150), rgb(10, 20, 40)};

}  // namespace world
