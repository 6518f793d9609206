// "トラップメイズ": a maze of mossy, riveted stone in purple gloom, where every floor may be a
// trap: hazard stripes, iron plates and gears turning in the walls.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

// decorate XORs the last value, the seed, with 0x33 when it makes its random stream.
const Theme kTrapTheme = {
    "trap",
    rgb(26, 20, 34),      // outline
    rgb(140, 180, 70),    // moss
    rgb(96, 84, 110),     // violet stone
    rgb(150, 140, 120),   // pale stone
    rgb(50, 40, 62),      // back wall
    rgb(140, 96, 60),     // wood
    rgb(170, 170, 180),   // iron
    rgb(255, 210, 40),    // hazard yellow
    0x7A9Bu,
};

// The plate fills the whole cell; the four rivets sit 4 px in from each corner, at (4,4), (4,27),
// (27,4) and (27,27). Each is a darkened metal disc with a highlight pixel at its upper left.
void ironPlate(Image& c, const Theme& t) {
  art::bevel(c, 0, 0, 32, 32, t.earth, t.outline, true);
  for (int x : {4, 27})
    for (int y : {4, 27}) {
      c.fillCircle(x, y, 2, shade(t.metal, -0.2));
      c.set(x - 1, y - 1, shade(t.metal, 0.5));
    }
}

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x33u);
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    ironPlate(c, t);
    for (int x = 0; x < 32; ++x)
      for (int y = 0; y < 6; ++y) c.set(x, y, ((x + y) / 4) % 2 ? t.accent : rgb(40, 36, 40));
    c.line(0, 6, 31, 6, t.outline);
    c.line(0, 0, 31, 0, t.outline);
    // Moss drips hang at x = 2, 11, 20 and 29, each 3 px wide. x % 3 is 2 for all four of these x,
    // so every drip is 4 px tall.
    for (int x = 2; x < 32; x += 9) c.fillRect(x, 7, 3, 2 + (x % 3), t.top);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  ironPlate(fill, t);
  art::putCell(sheet, 11, fill);
  Image gear(32, 32);
  ironPlate(gear, t);
  // Eight teeth sit 45° apart on a radius-9 ring. They are drawn before the radius-9 body disc, so
  // only their outer halves stay visible.
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    gear.fillCircle(16 + 9 * std::cos(a), 16 + 9 * std::sin(a), 3, shade(t.metal, -0.3));
  }
  gear.fillCircle(16, 16, 9, shade(t.metal, -0.3));
  gear.fillCircle(16, 16, 7, t.metal);
  gear.fillCircle(16, 16, 2, t.outline);
  art::putCell(sheet, 12, gear);
  Image under(32, 32);
  ironPlate(under, t);
  // The underside reuses the hazard-stripe formula on the bottom six rows (26 to 31).
  for (int x = 0; x < 32; ++x)
    for (int y = 26; y < 32; ++y) under.set(x, y, ((x + y) / 4) % 2 ? t.accent : rgb(40, 36, 40));
  art::putCell(sheet, 13, under);
}

Image drawTrapBackground() {
  // Deep maze walls: offset stone panels with moss and a turning gear in every other panel.
  Image im(640, 480, rgb(44, 36, 56));
  gfx::Rng rng(0x7A90);
  // The 128 x 96 panel grid makes 5 columns and 5 rows that fill 640 x 480 exactly; odd rows shift
  // by 64 and wrap.
  for (int py = 0; py < 480; py += 96)
    for (int px = 0; px < 640; px += 128) {
      int off = ((py / 96) % 2) ? 64 : 0;
      Colour panel = mix(rgb(56, 46, 70), rgb(66, 56, 80), rng.unit());
      art::wrapRect(im, px + off + 4, py + 4, 120, 88, panel);
      art::wrapRect(im, px + off + 4, py + 4, 120, 3, rgb(80, 70, 96));
      art::wrapRect(im, px + off + 4, py + 89, 120, 3, rgb(36, 28, 46));
      // A gear is drawn only when range(0, 1) returns nonzero. Its ten teeth sit 36° apart at
      // radius 26 around a radius-26 body with a radius-9 hub.
      if (rng.range(0, 1)) {
        double cx = px + off + 64, cy = py + 48;
        for (int k = 0; k < 10; ++k) {
          double a = k * M_PI / 5;
          art::wrapDisc(im, cx + 26 * std::cos(a), cy + 26 * std::sin(a), 6, rgb(40, 34, 50));
        }
        art::wrapDisc(im, cx, cy, 26, rgb(40, 34, 50));
        art::wrapDisc(im, cx, cy, 9, rgb(56, 46, 70));
      }
      // Six moss blobs of radius 2 to 5 sit on the panel's bottom edge at py + 88.
      for (int m = 0; m < 6; ++m)
        art::wrapDisc(im, px + off + rng.range(8, 120), py + 88, rng.range(2, 5), rgb(70, 100, 50));
    }
  return im;
}

}  // namespace

const AreaArt kTrapArt = {"Trap", "トラップメイズ", 4, 5, &kTrapTheme, "chip_trap.png", "bg_trap.png",
                          drawTrapBackground, decorate, rgb(150, 110, 190), rgb(50, 30, 70)};

}  // namespace world
