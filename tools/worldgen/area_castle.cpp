// "ブリックキャッスル": a red brick castle: battlemented walkways, tapestried halls lit by
// torches, tall windows onto the night.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kCastleTheme = {
    "castle",
    rgb(40, 20, 20),      // outline: dark red-brown
    rgb(200, 190, 170),   // capstones
    rgb(168, 70, 52),     // red brick
    rgb(190, 170, 150),   // pale stone
    rgb(70, 36, 40),      // hall wall
    rgb(150, 96, 56),     // wood
    rgb(180, 184, 196),   // iron
    rgb(255, 200, 80),    // gold
    0xCA57u,
};

void decorate(Image& sheet, const Theme& t) {
  gfx::Rng rng(t.seed ^ 0x1Fu);
  // Walkway: a row of capstones over red brick.
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    art::brickCell(c, t.earth, shade(t.earth, -0.55), 16, 8, rng);
    art::bevel(c, 0, 0, 16, 8, t.top, t.outline, true);
    art::bevel(c, 16, 0, 16, 8, shade(t.top, -0.08), t.outline, true);
    if (n == 8) c.line(0, 0, 0, 31, t.outline);
    if (n == 10) c.line(31, 0, 31, 31, t.outline);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  art::brickCell(fill, t.earth, shade(t.earth, -0.55), 16, 8, rng);
  art::putCell(sheet, 11, fill);
  Image arrowSlit(32, 32);
  art::brickCell(arrowSlit, t.earth, shade(t.earth, -0.55), 16, 8, rng);
  arrowSlit.fillRect(14, 6, 4, 20, t.outline);
  arrowSlit.fillRect(10, 14, 12, 4, t.outline);
  art::putCell(sheet, 12, arrowSlit);
  Image under(32, 32);
  art::brickCell(under, t.earth, shade(t.earth, -0.55), 16, 8, rng);
  for (int x = 0; x < 32; x += 8) under.fillRect(x + 1, 26, 6, 6, shade(t.stone, -0.2));
  under.line(0, 31, 31, 31, t.outline);
  art::putCell(sheet, 13, under);
  // Hall bricks of grey stone for walls, so the red reads as "floor".
  Image wall(32, 32);
  art::brickCell(wall, t.stone, shade(t.stone, -0.5), 32, 16, rng);
  art::putCell(sheet, 14, wall);
  art::putCell(sheet, 16, wall);
  Image dark(32, 32);
  art::brickCell(dark, shade(t.stone, -0.35), shade(t.stone, -0.65), 32, 16, rng);
  art::putCell(sheet, 15, dark);
  // Vines become a hanging banner.
  Image banner(32, 32);
  banner.fillRect(8, 0, 16, 26, rgb(60, 70, 170));
  banner.fillPolygon({{8, 26}, {16, 31}, {24, 26}}, rgb(60, 70, 170));
  banner.fillRect(8, 0, 16, 3, t.accent);
  banner.fillCircle(16, 13, 4, t.accent);
  banner.outline(t.outline);
  art::putCell(sheet, 26, banner);
}

Image drawCastleBackground() {
  // A hall wall of dark bricks with tall arched windows onto a starry sky.
  Image im(640, 480);
  gfx::Rng rng(0xCA51);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      int row = y / 16, off = (row % 2) ? 16 : 0;
      int bx = (x + off) % 32, by = y % 16;
      Colour c = (bx == 0 || by == 0) ? rgb(30, 16, 20) : rgb(78, 40, 44);
      if (by == 1 && bx != 0) c = rgb(96, 52, 54);
      im.set(x, y, c);
    }
  for (int k = 0; k < 2; ++k) {
    int x0 = 100 + k * 320, y0 = 100;
    for (int y = y0 - 40; y < y0 + 200; ++y)
      for (int x = x0 - 44; x < x0 + 44; ++x) {
        double ax = (x - x0) / 44.0, ay = (y - y0) / 40.0;
        bool inside = y >= y0 ? std::abs(x - x0) < 44 : ax * ax + ay * ay < 1.0;
        if (!inside) continue;
        bool frame = y >= y0 + 196 || std::abs(x - x0) > 38 || (y < y0 && ax * ax + ay * ay > 0.75);
        Colour sky = mix(rgb(20, 24, 70), rgb(60, 50, 110), double(y - y0 + 40) / 240);
        im.set(x, y, frame ? rgb(150, 130, 120) : sky);
      }
    for (int s = 0; s < 12; ++s) im.set(x0 - 30 + rng.range(0, 60), y0 - 20 + rng.range(0, 200), rgb(255, 250, 200));
    im.fillRect(x0 - 1, y0 - 38, 3, 236, rgb(120, 100, 96));
    im.fillRect(x0 - 40, y0 + 60, 80, 3, rgb(120, 100, 96));
  }
  return im;
}

}  // namespace

const AreaArt kCastleArt = {"Castle", "ブリックキャッスル", 5, 4, &kCastleTheme, "chip_castle.png", "bg_castle.png",
                            drawCastleBackground, decorate, rgb(200, 80, 60), rgb(70, 20, 16)};

}  // namespace world
