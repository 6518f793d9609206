/*
 * Helpers for drawing sprite pictures in gfx images, where the key colour marks empty pixels. Flat
 * body-part layers are recoloured into a material's four tones by testing which neighbours are
 * empty, then copied onto the picture, with an outline drawn first when asked. Strokes and the
 * light shapes measure each pixel centre's distance to a segment, circle or arc. Strokes paint a
 * solid colour; light shapes pass a falloff strength to addLight, which adds per channel and caps
 * at 255. Sheets are built from equal cells, padded to a requested row count, and written as PNG
 * over the key colour or as BMP over black.
 */
#include "art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

using namespace gfx;

// The highlight and the two shadows come from shade with signed amounts: positive for hi, and
// growing more negative for mid and dark.
Tones tones(Colour base) { return {shade(base, 0.35), base, shade(base, -0.18), shade(base, -0.38)}; }

void shadeLayer(Image& layer, const Tones& t, int depth) {
  // Emptiness is tested on this snapshot, so the result does not depend on the order in which
  // pixels are recoloured.
  Image src = layer;
  auto solid = [&src](int x, int y) { return src.get(x, y) != kKey; };
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x) {
      if (!solid(x, y)) continue;
      Colour c = t.base;
      bool upLeftOpen = !solid(x - 1, y - 1) || !solid(x, y - 1);
      bool downOpen = !solid(x + 1, y + 1) || !solid(x, y + 1) || !solid(x + 1, y);
      bool deepDown = false;
      // With the default depth of 2, this looks two and three pixels away, diagonally down-right
      // and straight down. Pixels a little above a lower edge therefore get the mid tone.
      for (int d = 2; d <= depth + 1; ++d) deepDown |= !solid(x + d, y + d) || !solid(x, y + d);
      // Shadow wins over the highlight. A pixel open both above and below turns dark, not hi.
      if (downOpen)
        c = t.dark;
      else if (deepDown)
        c = t.mid;
      else if (upLeftOpen)
        c = t.hi;
      layer.set(x, y, c);
    }
}

// The outline is drawn on a copy, so the caller's layer stays flat. The layer is blitted at the
// origin, so it must be aligned with dst.
void stamp(Image& dst, const Image& layer, bool edged, Colour edge) {
  if (edged) {
    Image e = layer;
    e.outline(edge);
    dst.blit(e, 0, 0);
  } else {
    dst.blit(layer, 0, 0);
  }
}

void capsule(Image& img, double x1, double y1, double x2, double y2, double r, Colour c) {
  taper(img, x1, y1, x2, y2, r, r, c);
}

void taper(Image& img, double x1, double y1, double x2, double y2, double r1, double r2, Colour c) {
  // The pixel box grows by one on each side, so that pixels whose centres lie just inside the
  // radius are still tested.
  int minX = int(std::floor(std::min(x1 - r1, x2 - r2))) - 1, maxX = int(std::ceil(std::max(x1 + r1, x2 + r2))) + 1;
  int minY = int(std::floor(std::min(y1 - r1, y2 - r2))) - 1, maxY = int(std::ceil(std::max(y1 + r1, y2 + r2))) + 1;
  double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      double px = x + 0.5 - x1, py = y + 0.5 - y1;
      // Projecting onto the segment and clamping t to 0..1 gives round ends. A zero-length segment
      // becomes a disc around (x1, y1).
      double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
      double qx = px - t * dx, qy = py - t * dy;
      // The radius follows the projection. With r1 = 4 and r2 = 2, a pixel projecting halfway
      // along must lie within 3.
      double r = r1 + (r2 - r1) * t;
      if (qx * qx + qy * qy <= r * r) img.set(x, y, c);
    }
}

void addLight(Image& img, int x, int y, Colour c, double k) {
  if (!img.inside(x, y) || k <= 0) return;
  Colour d = img.get(x, y);
  // Light on an empty pixel starts from black.
  if (d == kKey) d = kBlack;
  // Example: a = 200, b = 100, k = 0.8 gives 200 + 80 = 280, which caps at 255.
  auto ch = [k](int a, int b) { return std::min(255, a + int(std::lround(b * k))); };
  img.set(x, y, rgb(ch(red(d), red(c)), ch(green(d), green(c)), ch(blue(d), blue(c))));
}

void glow(Image& img, double cx, double cy, double r, Colour c, double k, double power) {
  if (r <= 0) return;
  for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
      double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      // Strength is k at the centre and 0 at the rim. With power 1.5 and d = 0.75 it is k × 0.125.
      if (d < 1) addLight(img, x, y, c, k * std::pow(1 - d, power));
    }
}

void ring(Image& img, double cx, double cy, double r, double w, Colour c, double k) {
  if (w <= 0) return;
  for (int y = int(cy - r - w) - 1; y <= int(cy + r + w) + 1; ++y)
    for (int x = int(cx - r - w) - 1; x <= int(cx + r + w) + 1; ++x) {
      double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) / w;
      // Brightest on the circle, falling off as 1 − d² across the band of half-width w.
      if (d < 1) addLight(img, x, y, c, k * (1 - d * d));
    }
}

void streak(Image& img, double x1, double y1, double x2, double y2, double w, Colour c, double k, bool fade) {
  double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
  int minX = int(std::min(x1, x2) - w) - 1, maxX = int(std::max(x1, x2) + w) + 1;
  int minY = int(std::min(y1, y2) - w) - 1, maxY = int(std::max(y1, y2) + w) + 1;
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      double px = x + 0.5 - x1, py = y + 0.5 - y1;
      double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
      double d = std::hypot(px - t * dx, py - t * dy) / w;
      if (d >= 1) continue;
      // When fading, sin(t·π) is 1 at the midpoint and 0 at both ends.
      double along = fade ? std::sin(t * kPi) : 1.0;
      addLight(img, x, y, c, k * (1 - d) * (1 - d) * along);
    }
}

void twinkle(Image& img, double cx, double cy, double len, Colour c, double k) {
  streak(img, cx - len, cy, cx + len, cy, std::max(1.2, len / 6), c, k);
  streak(img, cx, cy - len, cx, cy + len, std::max(1.2, len / 6), c, k);
  glow(img, cx, cy, len / 2.5, c, k);
}

void arc(Image& img, double cx, double cy, double r, double w, double a0, double a1, Colour c, double k0, double k1) {
  for (int y = int(cy - r - w) - 1; y <= int(cy + r + w) + 1; ++y)
    for (int x = int(cx - r - w) - 1; x <= int(cx + r + w) + 1; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      double d = std::fabs(std::hypot(dx, dy) - r) / w;
      if (d >= 1) continue;
      double a = std::atan2(dy, dx);
      // Bring the angle into the arc's range.
      while (a < a0) a += 2 * kPi;
      while (a > a0 + 2 * kPi) a -= 2 * kPi;
      if (a > a1) continue;
      // Example: with a0 = 0 and a1 = π, a pixel at angle π/2 gets t = 0.5 and a brightness
      // halfway between k0 and k1.
      double t = a1 > a0 ? (a - a0) / (a1 - a0) : 0;
      addLight(img, x, y, c, (k0 + (k1 - k0) * t) * (1 - d * d));
    }
}

Image rotated(const Image& src, double angle, Colour background) {
  Image out(src.w, src.h, background);
  double cx = src.w / 2.0, cy = src.h / 2.0, ca = std::cos(angle), sa = std::sin(angle);
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) {
      double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      // Each output pixel is mapped back into the source and takes the nearest source pixel. Key
      // pixels and points outside the source leave the background.
      double sx = ca * dx + sa * dy + cx, sy = -sa * dx + ca * dy + cy;
      int ix = int(std::floor(sx)), iy = int(std::floor(sy));
      if (src.inside(ix, iy) && src.get(ix, iy) != kKey) out.set(x, y, src.get(ix, iy));
    }
  return out;
}

void tint(Image& img, Colour c, double t) {
  for (auto& p : img.px)
    if (p != kKey) p = mix(p, c, t);
}

static Image sheetOf(const std::vector<Image>& cells, int columns, int cw, int ch, int rows, Colour bg) {
  Image s = makeSheet(cells, columns, cw, ch, bg);
  // A sheet is padded to rows × ch only when rows is positive and makeSheet's height differs.
  // Added space gets the background colour.
  if (rows > 0 && s.h != rows * ch) {
    Image full(columns * cw, rows * ch, bg);
    full.blit(s, 0, 0, false);
    return full;
  }
  return s;
}

bool savePngSheet(const std::string& dir, const std::string& name, const std::vector<Image>& cells, int columns,
                  int cw, int ch, int rows) {
  return sheetOf(cells, columns, cw, ch, rows, kKey).savePng(dir + "/" + name);
}

bool saveBmpSheet(const std::string& dir, const std::string& name, const std::vector<Image>& cells, int columns,
                  int cw, int ch, int rows) {
  // Works on copies, so the caller's cells keep their key colour. Empty pixels become black,
  // matching the BMP background.
  std::vector<Image> black = cells;
  for (auto& c : black) c.replaceKey(kBlack);
  return sheetOf(black, columns, cw, ch, rows, kBlack).saveBmp(dir + "/" + name);
}

}  // namespace art
