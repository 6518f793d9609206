// Backgrounds, area name banners, minimap pieces and the shop picture.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::kKey;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

constexpr int BW = 640, BH = 480;

// Sets a pixel with wrap-around, so shapes crossing an edge continue on the opposite side.
void wrapSet(Image& im, int x, int y, Colour c) {
  im.set(((x % im.w) + im.w) % im.w, ((y % im.h) + im.h) % im.h, c);
}

void wrapDisc(Image& im, double cx, double cy, double r, Colour c) {
  for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) wrapSet(im, x, y, c);
}

void wrapEllipse(Image& im, double cx, double cy, double rx, double ry, Colour c) {
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      double dx = (x - cx) / rx, dy = (y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) wrapSet(im, x, y, c);
    }
}

}  // namespace

Image drawCaveBackground(Colour dark, Colour light, Colour crystal, uint32_t seed) {
  // A dim cave wall of large stone blocks (64 x 32, a whole number across and down, so the
  // pattern wraps), with glowing crystals and hanging roots.
  Image im(BW, BH, dark);
  gfx::Rng rng(seed);
  const Colour mortar = shade(dark, -0.45);
  for (int row = 0; row < BH / 32; ++row) {
    int off = (row % 2) ? 32 : 0;
    for (int col = 0; col < BW / 64; ++col) {
      int x0 = col * 64 + off, y0 = row * 32;
      Colour base = mix(dark, light, rng.unit());
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
          Colour c = base;
          if (y == 0 || x == 0) c = mortar;
          else if (y == 1 || x == 1) c = shade(base, 0.12);
          else if (y == 31 || x == 63) c = shade(base, -0.18);
          wrapSet(im, x0 + x, y0 + y, c);
        }
      for (int k = 0; k < 6; ++k)
        wrapSet(im, x0 + rng.range(4, 60), y0 + rng.range(4, 28), shade(base, rng.range(0, 1) ? 0.15 : -0.2));
    }
  }
  for (int i = 0; i < 9; ++i) {
    double cx = rng.range(0, BW - 1), cy = rng.range(0, BH - 1);
    double s = 4 + rng.range(0, 5);
    wrapDisc(im, cx, cy, s * 2.2, mix(dark, crystal, 0.3));
    for (int k = 0; k < 3; ++k) {
      double dx = (k - 1) * s * 0.9, h = s * (k == 1 ? 2.0 : 1.3);
      for (int y = 0; y < int(h); ++y) {
        int half = int((h - y) / h * s * 0.5) + 1;
        for (int x = -half; x <= half; ++x) {
          Colour c = x < 0 ? shade(crystal, 0.45) : crystal;
          wrapSet(im, int(cx + dx) + x, int(cy) - y, c);
        }
      }
    }
  }
  for (int i = 0; i < 14; ++i) {
    int x = rng.range(0, BW - 1), y = rng.range(0, BH - 1), len = rng.range(20, 60);
    for (int k = 0; k < len; ++k) wrapSet(im, x + int(std::sin(k * 0.2) * 2), y + k, rgb(54, 84, 60));
  }
  return im;
}

Image drawPracticeBackground() {
  return drawCaveBackground(rgb(70, 58, 94), rgb(86, 70, 108), rgb(220, 100, 190), 0xCA7E);
}

Image drawCellarBackground() {
  return drawCaveBackground(rgb(92, 70, 54), rgb(110, 86, 64), rgb(255, 190, 80), 0xCE11);
}

Image drawHomeBackground() {
  // Sky that is lightest in the middle and deepest at top and bottom (it wraps vertically),
  // and soft clouds; everything wraps. No sun: the picture is exactly one screen wide, so
  // wherever the view's edges fall, something straddling them shows as two halves at the
  // screen edges, which clouds bear and a sun does not.
  Image im(BW, BH);
  for (int y = 0; y < BH; ++y) {
    double t = 0.5 - 0.5 * std::cos(2 * M_PI * y / BH);  // 0 at top/bottom, 1 in the middle
    Colour c = mix(rgb(96, 170, 240), rgb(190, 228, 255), t);
    for (int x = 0; x < BW; ++x) im.set(x, y, c);
  }
  gfx::Rng rng(0x5C1E);
  for (int i = 0; i < 8; ++i) {
    double cx = rng.range(0, BW - 1), cy = rng.range(0, BH - 1);
    double s = 14 + rng.range(0, 14);
    Colour shadow = rgb(214, 228, 244), body = rgb(250, 252, 255);
    wrapEllipse(im, cx, cy + s * 0.35, s * 2.6, s * 0.8, shadow);
    for (int k = 0; k < 4; ++k) wrapDisc(im, cx - s * 1.5 + k * s, cy - (k % 2) * s * 0.4, s * 0.9, body);
    wrapEllipse(im, cx, cy + s * 0.2, s * 2.4, s * 0.6, body);
  }
  return im;
}

Image drawBanner(const std::string& utf8Name, Colour plate, Colour edge) {
  Image text = gfx::renderText(utf8Name, 18, rgb(255, 255, 255), 2, shade(edge, -0.2), true);
  int w = text.w + 44, h = 32;
  Image im(w, h, kKey);
  // Rounded plate, shaded top to bottom, with a light rim and two sun ornaments.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int dx = std::min(x, w - 1 - x), dy = std::min(y, h - 1 - y);
      if (dx < 6 && dy < 6 && (6 - dx) * (6 - dx) + (6 - dy) * (6 - dy) > 36) continue;
      Colour c = mix(shade(plate, 0.35), shade(plate, -0.25), double(y) / h);
      if (dx == 0 || dy == 0) c = edge;
      else if (dx == 1 || dy == 1) c = shade(plate, 0.55);
      im.set(x, y, c);
    }
  for (int side = 0; side < 2; ++side) {
    double cx = side ? w - 13 : 13, cy = h / 2.0;
    for (int k = 0; k < 8; ++k) {
      double a = k * M_PI / 4;
      im.line(int(cx), int(cy), int(cx + 7 * std::cos(a)), int(cy + 7 * std::sin(a)), rgb(255, 200, 60));
    }
    im.fillCircle(cx, cy, 4, rgb(255, 220, 90));
    im.fillCircle(cx - 1, cy - 1, 1.5, rgb(255, 250, 210));
  }
  im.blit(text, (w - text.w) / 2, (h - text.h) / 2, true);
  return im;
}

Image drawMinimapPiece(const mapfile::MapFile& map) {
  using namespace mapfile;
  constexpr int kInvisibleWall = 47;  // no chip set draws it: it shows as the open sky it closes
  Image im(kFieldColumns, kFieldRows);
  for (int y = 0; y < kFieldRows; ++y)
    for (int x = 0; x < kFieldColumns; ++x) {
      int a = map.attributeAt(x, y);
      Colour c = rgb(24, 28, 56);                                   // open space
      if (map.tile(x, y) == kInvisibleWall) a = 0;
      if (a >= 1 && a <= 8) c = rgb(255, 200, 60);                  // event tiles
      else if (a == kAttrOneWay) c = rgb(110, 200, 255);            // one-way platforms
      else if (a == kAttrSpikes) c = rgb(240, 90, 90);              // spikes
      else if (a >= kAttrSolid || a == kAttrHidden || a == kAttrBreakFromAbove ||
               a == kAttrBreakFromBelow)
        c = rgb(160, 170, 200);                                     // walls and floors
      im.set(x, y, c);
    }
  return im;
}

Image drawShopPicture() {
  // Inside the shop: plank walls, shelves of bottles, a window and the counter.
  Image im(BW, BH, rgb(170, 112, 64));
  gfx::Rng rng(0x5409);
  for (int x = 0; x < BW; x += 40) {
    Colour plank = mix(rgb(176, 118, 68), rgb(196, 136, 80), rng.unit());
    im.fillRect(x, 0, 40, BH, plank);
    im.fillRect(x, 0, 3, BH, shade(plank, 0.2));
    im.fillRect(x + 38, 0, 2, BH, shade(plank, -0.35));
  }
  // Window with sky.
  im.fillRect(420, 40, 170, 120, rgb(110, 70, 40));
  im.fillRect(430, 50, 150, 100, rgb(150, 210, 250));
  im.fillEllipse(480, 110, 40, 12, rgb(250, 252, 255));
  im.line(505, 50, 505, 149, rgb(110, 70, 40));
  im.line(430, 100, 579, 100, rgb(110, 70, 40));
  // Shelves with bottles and boxes.
  const Colour bottles[] = {rgb(230, 80, 90), rgb(90, 150, 240), rgb(120, 220, 140), rgb(250, 200, 60), rgb(200, 120, 230)};
  for (int s = 0; s < 3; ++s) {
    int y = 90 + s * 90;
    im.fillRect(30, y, 340, 12, rgb(120, 76, 44));
    im.fillRect(30, y, 340, 3, rgb(160, 110, 66));
    im.rect(30, y, 340, 12, rgb(60, 36, 24));
    for (int b = 0; b < 9; ++b) {
      int bx = 44 + b * 36;
      Colour c = bottles[rng.range(0, 4)];
      int bh = 26 + rng.range(0, 14);
      im.fillRect(bx, y - bh, 20, bh, c);
      im.fillRect(bx + 6, y - bh - 8, 8, 8, rgb(220, 220, 230));
      im.fillRect(bx + 3, y - bh + 4, 4, bh - 8, shade(c, 0.45));
      im.rect(bx, y - bh, 20, bh, rgb(50, 30, 40));
    }
  }
  // Counter.
  im.fillRect(0, 360, BW, 120, rgb(140, 88, 48));
  im.fillRect(0, 360, BW, 14, rgb(196, 140, 86));
  im.line(0, 374, BW - 1, 374, rgb(60, 36, 24));
  for (int x = 60; x < BW; x += 120) im.fillRect(x, 380, 6, 100, rgb(110, 68, 36));
  im.fillCircle(560, 350, 10, rgb(250, 204, 60));
  im.fillCircle(580, 352, 10, rgb(250, 204, 60));
  im.fillCircle(570, 340, 10, rgb(255, 226, 120));
  return im;
}

}  // namespace world
