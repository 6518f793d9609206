/*
 * Implements the enemy drawing kit: palette lookup, point maths and the body-part pipeline. part
 * paints a shape onto a fresh layer the size of the target, crops the painted box with a one-pixel
 * margin, shades it by the chosen Shading, outlines it and blits it back in place; ball, crown and
 * both wings build on it. Eyes, brows, sparkles and fangs paint straight onto the image, so they
 * belong after the parts they sit on. ditherAway and shearRows rework whole images, treating kKey
 * as empty.
 */
#include "enemy_art.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace enemyart {

using namespace gfx;
using art::kPi;

// clang-format off
const Palette kPalettes[] = {
  // word   main                accent              glow
  {"青",   rgb( 72, 132, 236), rgb(255, 214,  90), rgb(140, 230, 255)},
  {"緑",   rgb( 86, 190,  78), rgb(250, 150,  60), rgb(210, 255, 120)},
  {"赤",   rgb(228,  62,  66), rgb(255, 214,  90), rgb(255, 180,  80)},
  {"紫",   rgb(156,  80, 226), rgb(110, 232, 200), rgb(255, 130, 235)},
  {"金",   rgb(246, 194,  48), rgb(255, 250, 206), rgb(255, 255, 226)},
  {"黒",   rgb( 64,  56,  84), rgb(196,  72, 226), rgb(255,  64,  84)},
  {"黄",   rgb(250, 212,  56), rgb( 64,  52,  64), rgb(255, 250, 190)},
  {"灰",   rgb(120, 122, 138), rgb(206,  62,  74), rgb(255,  96,  96)},
  {"茶",   rgb(166, 106,  58), rgb(242, 212, 156), rgb(255, 206,  84)},
  {"白",   rgb(234, 234, 242), rgb(128, 150, 210), rgb(150, 222, 255)},
  {"水",   rgb( 56, 164, 238), rgb(206, 246, 255), rgb(150, 244, 255)},
  {"土",   rgb(182, 126,  62), rgb(110,  84,  58), rgb(255, 204,  92)},
  {"風",   rgb(110, 216, 150), rgb(240, 255, 250), rgb(206, 255, 226)},
  {"火",   rgb(242,  92,  40), rgb(255, 212,  80), rgb(255, 242, 150)},
};
// clang-format on

const Palette& palette(const char* word) {
  for (const Palette& p : kPalettes)
    if (std::strcmp(p.word, word) == 0) return p;
  // A function-local static, so the returned reference stays valid after the call.
  static const Palette kUnknown{"?", rgb(255, 0, 255), rgb(255, 0, 255), rgb(255, 0, 255)};
  return kUnknown;
}

Pt lerp(Pt a, Pt b, double t) { return a + (b - a) * t; }
// The angle is in radians from +x; with image rows growing downward, positive angles turn toward
// the bottom.
Pt polar(double len, double angle) { return {len * std::cos(angle), len * std::sin(angle)}; }

Colour light(Colour c, double k) { return shade(c, k); }
Colour dark(Colour c, double k) { return shade(c, -k); }
Colour edgeFor(Colour c) { return mix(c, rgb(24, 16, 44), 0.78); }

namespace {

// Ball-like banded tones: the light sits up and left of the part's middle.
void shadeRound(Image& layer, Colour base) {
  // The box starts inverted so the first solid pixel sets it; x1 stays -1 when every pixel is
  // kKey.
  int x0 = layer.w, y0 = layer.h, x1 = -1, y1 = -1;
  for (int y = 0; y < layer.h; ++y)
    for (int x = 0; x < layer.w; ++x)
      if (layer.get(x, y) != kKey) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return;
  double w = x1 - x0 + 1, h = y1 - y0 + 1;
  // The light point sits 34% across and 30% down the extent, so a 20×10 box at (0, 0) puts it at
  // (6.8, 3).
  double lx = x0 + 0.34 * w, ly = y0 + 0.3 * h;
  art::Tones t = art::tones(base);
  // Neighbour tests read this copy, which the loop never writes.
  Image src = layer;
  auto solid = [&src](int x, int y) { return src.get(x, y) != kKey; };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!solid(x, y)) continue;
      // Offsets are divided by width and height, so the bands are ellipses fitted to the part: d
      // under 0.17 is highlight, under 0.5 base, under 0.68 mid, and the rest dark.
      double d = std::hypot((x + 0.5 - lx) / w, (y + 0.5 - ly) / h);
      Colour c = d < 0.17 ? t.hi : d < 0.5 ? t.base : d < 0.68 ? t.mid : t.dark;
      // The rim facing away from the light is always in shadow.
      if (!solid(x + 1, y + 1) || !solid(x, y + 1)) c = t.dark;
      layer.set(x, y, c);
    }
}

}  // namespace

void part(Image& dst, Colour base, const Shape& shape, Shading shading, Colour edge) {
  Image l(dst.w, dst.h);
  shape(l, base);
  // Shade and edge only the part's own rectangle (plus a pixel for its edge): most parts are
  // small, and this keeps the whole pack quick to draw.
  int x0 = l.w, y0 = l.h, x1 = -1, y1 = -1;
  for (int y = 0; y < l.h; ++y)
    for (int x = 0; x < l.w; ++x)
      if (l.px[size_t(y) * l.w + x] != kKey) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return;
  // One pixel of margin on each side: a box over x 10..19 crops from 9 with width 12. This gives
  // the outline room and keeps shadeRound's x + 1, y + 1 reads inside the crop.
  Image sub = l.crop(x0 - 1, y0 - 1, x1 - x0 + 3, y1 - y0 + 3);
  switch (shading) {
    case Shading::Round:
      // shadeRound finds the box again inside the crop, so the light follows the part's own
      // extent, not the cell's.
      shadeRound(sub, base);
      break;
    case Shading::Edge:
      art::shadeLayer(sub, art::tones(base), 2);
      break;
    case Shading::Flat:
      break;
  }
  sub.outline(edge);
  dst.blit(sub, x0 - 1, y0 - 1);
}

void ball(Image& dst, double cx, double cy, double rx, double ry, Colour base, Colour edge) {
  part(dst, base, [&](Image& l, Colour c) { l.fillEllipse(cx, cy, rx, ry, c); }, Shading::Round, edge);
}

void cuteEye(Image& img, double cx, double cy, double rx, double ry, Colour pupil) {
  img.fillEllipse(cx, cy, rx, ry, pupil);
  // A hint of colour low in the eye and a white glint high in it.
  img.fillEllipse(cx, cy + ry * 0.45, rx * 0.6, ry * 0.3, mix(pupil, rgb(120, 140, 255), 0.45));
  img.fillEllipse(cx - rx * 0.25, cy - ry * 0.4, std::max(0.6, rx * 0.42), std::max(0.7, ry * 0.3), kWhite);
}

void roundEye(Image& img, double cx, double cy, double r, Colour iris, double lookX, double lookY) {
  // The circle one pixel larger, left showing around the white, forms the eye's dark rim.
  img.fillCircle(cx, cy, r + 1, art::kEdge);
  img.fillCircle(cx, cy, r, rgb(250, 250, 255));
  img.fillEllipse(cx, cy + r * 0.35, r * 0.8, r * 0.5, rgb(214, 218, 236));
  img.fillCircle(cx, cy, r, rgb(250, 250, 255));
  double ir = r * 0.62;
  // The iris radius is 0.62 r and the shift is at most 0.9 of the spare room. For r = 4 that is
  // iris 2.48 and a shift up to 1.37, reaching 3.85 < 4.
  double ix = cx + lookX * (r - ir) * 0.9, iy = cy + lookY * (r - ir) * 0.9;
  img.fillCircle(ix, iy, ir, iris);
  img.fillCircle(ix, iy, ir * 0.5, rgb(20, 14, 30));
  img.fillCircle(ix - ir * 0.4, iy - ir * 0.45, std::max(0.6, ir * 0.28), kWhite);
}

void glowEye(Image& img, double cx, double cy, double rx, double ry, Colour glow) {
  img.fillEllipse(cx, cy, rx + 0.8, ry + 0.8, mix(glow, rgb(40, 0, 20), 0.55));
  img.fillEllipse(cx, cy, rx, ry, glow);
  img.fillEllipse(cx - rx * 0.2, cy - ry * 0.2, rx * 0.5, ry * 0.5, mix(glow, kWhite, 0.75));
}

void brow(Image& img, double x1, double y1, double x2, double y2, Colour c) {
  art::capsule(img, x1, y1, x2, y2, 0.9, c);
}

void sparkle(Image& img, int x, int y, int len, Colour c) {
  for (int k = -len; k <= len; ++k) {
    // Every arm pixel is white except the two tips at ±len, which get a near-white blend of c.
    Colour t = std::abs(k) == len ? mix(c, kWhite, 0.2) : kWhite;
    img.set(x + k, y, std::abs(k) <= 1 ? kWhite : t);
    img.set(x, y + k, std::abs(k) <= 1 ? kWhite : t);
  }
  img.set(x - 1, y - 1, c);
  img.set(x + 1, y + 1, c);
  img.set(x + 1, y - 1, c);
  img.set(x - 1, y + 1, c);
  img.set(x, y, kWhite);
}

void fang(Image& img, double x, double y, double len) {
  img.fillPolygon({{x - 1.2, y}, {x + 1.2, y}, {x, y + len}}, kWhite);
}

void crown(Image& img, double cx, double baseY, double halfW, double h, Colour gold, Colour gem) {
  part(img, gold, [&](Image& l, Colour c) {
    // There are seven vertices: the base corners, two outer points one pixel wider at height h,
    // dips at half height, and a middle point at 1.15 h.
    l.fillPolygon({{cx - halfW, baseY},
                   {cx - halfW - 1, baseY - h},
                   {cx - halfW * 0.5, baseY - h * 0.5},
                   {cx, baseY - h * 1.15},
                   {cx + halfW * 0.5, baseY - h * 0.5},
                   {cx + halfW + 1, baseY - h},
                   {cx + halfW, baseY}},
                  c);
  }, Shading::Edge, mix(gold, rgb(60, 30, 10), 0.7));
  img.fillCircle(cx, baseY - h * 0.35, std::max(1.0, h * 0.2), gem);
  img.set(int(cx - 0.5), int(baseY - h * 0.45), kWhite);
  img.set(int(cx - halfW - 1), int(baseY - h), kWhite);
  img.set(int(cx + halfW + 1), int(baseY - h), kWhite);
}

void batWing(Image& img, Pt root, double span, double angle, double spread, Colour c) {
  // In the wing's own frame: along the arm (u) and across it toward the trailing edge (n, the
  // side facing down). The arm runs to the wrist and on to the tip; three fingers reach back
  // to the trailing edge, which dips between them.
  Pt u = polar(1, angle), n{-u.y, u.x};
  // Flipping n to point down keeps the trailing edge below the arm whatever the angle's sign. A
  // vertical arm has n.y = 0 and is left as is.
  if (n.y < 0) n = n * -1;
  // a is measured in spans along the arm and b in span × spread across it. For span 20, spread 0.5
  // and angle 0, at(0.55, -0.1), the wrist, is root + (11, -1).
  auto at = [&](double a, double b) { return root + u * (a * span) + n * (b * span * spread); };
  static const double kOutline[][2] = {{0, 0},      {0.55, -0.1}, {1.0, 0.04}, {0.8, 0.2},   {0.82, 0.5},
                                       {0.6, 0.38}, {0.5, 0.64},  {0.33, 0.44}, {0.16, 0.52}, {0, 0.3}};
  Points pts;
  for (auto& p : kOutline) {
    Pt q = at(p[0], p[1]);
    pts.push_back({q.x, q.y});
  }
  Pt wrist = at(0.55, -0.1);
  part(img, c, [&](Image& l, Colour col) {
    l.fillPolygon(pts, col);
    art::capsule(l, root.x, root.y, wrist.x, wrist.y, std::max(0.8, span * 0.06), col);
  }, Shading::Edge);
  // Bones: the arm and the three fingers.
  Colour bone = dark(c, 0.5);
  // Bones go straight onto img after part, so they lie over its shading and outline.
  img.line(int(root.x), int(root.y), int(wrist.x), int(wrist.y), bone);
  for (int k : {2, 4, 6}) {
    // Fingers end a little short of outline points 2, 4 and 6, pulled in to 0.96 along and 0.9
    // across.
    Pt f = at(kOutline[k][0] * 0.96, kOutline[k][1] * 0.9);
    img.line(int(wrist.x), int(wrist.y), int(f.x), int(f.y), bone);
  }
}

void featherWing(Image& img, Pt root, double span, double angle, Colour c) {
  part(img, c, [&](Image& l, Colour col) {
    for (int k = 0; k < 4; ++k) {
      // Feathers sit 0.22 radian apart around angle (offsets −0.33 to 0.33), with lengths 0.87,
      // 1.0, 0.87 and 0.74 span for k = 0..3.
      double a = angle + (k - 1.5) * 0.22;
      double len = span * (1.0 - 0.13 * std::abs(k - 1));
      Pt tip = root + polar(len, a);
      art::taper(l, root.x, root.y, tip.x, tip.y, span * 0.2, span * 0.07, col);
    }
  }, Shading::Edge);
}

void ditherAway(Image& img, double keep) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if ((kBayer[y & 3][x & 3] + 0.5) / 16.0 >= keep) img.set(x, y, kKey);
}

void shearRows(Image& img, double k, int pivotY) {
  Image src = img;
  img.fill(kKey);
  for (int y = 0; y < src.h; ++y) {
    // With k = 0.25 and pivotY 40, row 32 moves 2 right and row 48 moves 2 left.
    int dx = int(std::lround(k * (pivotY - y)));
    for (int x = 0; x < src.w; ++x) img.set(x + dx, y, src.get(x, y));
  }
}

}  // namespace enemyart
