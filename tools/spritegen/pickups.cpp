// Drops (pat_item: coins of 1, 5 and 20, the small and big life hearts, the magic orb and the
// key, six frames each), the game-over stars, the "LEVEL UP" sign and the needle trap.
#include <cmath>

#include "art.h"

using namespace gfx;
using namespace art;

namespace {

// Metals for the three coin sizes; drawPickupSheets pairs copper with radius 5, silver with 7 and
// gold with 9.5.
const Colour kGold = rgb(255, 200, 50);
const Colour kSilver = rgb(210, 220, 235);
const Colour kCopper = rgb(230, 140, 80);

// A coin turning about its vertical axis: width follows the frame.
Image coin(int f, double r, Colour metal) {
  Image c(32, 32);
  // Half-width scale per frame, so f must be 0..5; frame 3 is nearly edge-on, and with r = 5 it
  // gives 0.6, which the max lifts to a 1-pixel sliver.
  static const double kWidth[6] = {1.0, 0.75, 0.35, 0.12, 0.35, 0.75};
  double w = std::max(1.0, r * kWidth[f]);
  double cy = 18;
  c.fillEllipse(16, cy, w, r, shade(metal, -0.3));
  // The face is inset 1.2 pixels and nudged left, so the darker edge ellipse behind it shows as a
  // rim on the right.
  c.fillEllipse(16 - std::min(1.0, w * 0.2), cy, std::max(0.6, w - 1.2), r - 1.2, metal);
  // The embossed centre and highlight appear only on wide frames; with r = 5, frame 0 (w = 5) and
  // frame 1 (w = 3.75) get them, and frame 2 (w = 1.75) does not.
  if (w > 3) {
    c.fillEllipse(16 - w * 0.1, cy, w * 0.45, r * 0.5, shade(metal, -0.15));
    c.fillEllipse(16 - w * 0.2, cy - r * 0.1, w * 0.25, r * 0.35, shade(metal, 0.3));
  }
  c.set(int(16 - w * 0.5), int(cy - r * 0.6), kWhite);
  c.outline(mix(metal, rgb(40, 20, 20), 0.7));
  // A twinkle on the edge in one frame.
  if (f == 0) {
    c.set(int(16 + r * 0.6), int(cy - r * 0.7), kWhite);
    c.set(int(16 + r * 0.6) + 1, int(cy - r * 0.7), kWhite);
    c.set(int(16 + r * 0.6), int(cy - r * 0.7) - 1, kWhite);
  }
  return c;
}

Image heart(int f, double s) {
  Image c(32, 32);
  // One full bob cycle over six frames, at most 1.5 pixels: frames 0 and 3 sit level, and frame 1
  // drops about 1.3.
  double bob = std::sin(f / 6.0 * 2 * kPi) * 1.5;
  double cx = 16, cy = 17 + bob;
  Colour red = rgb(250, 70, 100);
  // Two lobes and a downward triangle all scale with s, so the small heart (0.7) and the big one
  // (1.0) share one shape.
  c.fillCircle(cx - 4.5 * s, cy - 3 * s, 5 * s, red);
  c.fillCircle(cx + 4.5 * s, cy - 3 * s, 5 * s, red);
  c.fillPolygon({{cx - 9.3 * s, cy - 1.5 * s}, {cx + 9.3 * s, cy - 1.5 * s}, {cx, cy + 8.5 * s}}, red);
  shadeLayer(c, tones(red), 2);
  // The highlight is drawn after shadeLayer, so it stays pure white.
  c.fillCircle(cx - 5.5 * s, cy - 4.5 * s, 1.6 * s, kWhite);
  c.outline(rgb(110, 20, 40));
  return c;
}

Image orb(int f) {
  Image c(32, 32);
  double bob = std::sin(f / 6.0 * 2 * kPi) * 1.5;
  Colour blue = rgb(90, 140, 255);
  c.fillCircle(16, 17 + bob, 8, blue);
  shadeLayer(c, tones(blue), 2);
  c.fillCircle(13.5, 14.5 + bob, 2.5, rgb(200, 225, 255));
  // int() truncates the bob toward zero, so this pixel can sit up to a pixel off the fractional
  // circle above it.
  c.set(13, 14 + int(bob), kWhite);
  // Magic sparkles circling it.
  double a = f / 6.0 * 2 * kPi;
  // Two sparkles half a turn apart orbit a flat ellipse, 11 pixels across and 4 high, advancing 60
  // degrees each frame.
  for (int k = 0; k < 2; ++k) {
    double x = 16 + std::cos(a + k * kPi) * 11, y = 17 + bob + std::sin(a + k * kPi) * 4;
    c.set(int(x), int(y), rgb(220, 240, 255));
    c.set(int(x) + 1, int(y), rgb(140, 190, 255));
    c.set(int(x), int(y) - 1, rgb(140, 190, 255));
  }
  c.outline(rgb(20, 30, 100));
  return c;
}

Image key(int f) {
  Image c(32, 32);
  double bob = std::sin(f / 6.0 * 2 * kPi) * 1.5;
  // The bob is rounded here so every rectangle of the key lands on whole pixels.
  int oy = int(std::lround(bob));
  c.fillCircle(11, 16 + oy, 5.5, kGold);
  // Refilling the centre with kKey cuts the bow into a ring.
  c.fillCircle(11, 16 + oy, 2.2, kKey);
  c.fillRect(15, 15 + oy, 12, 3, kGold);
  c.fillRect(22, 18 + oy, 2, 4, kGold);
  c.fillRect(25, 18 + oy, 2, 3, kGold);
  shadeLayer(c, tones(kGold), 1);
  c.outline(rgb(110, 60, 10));
  // The glint shows only in frames 2 and 3.
  if (f == 2 || f == 3) {
    c.set(9, 12 + oy, kWhite);
    c.set(8, 12 + oy, kWhite);
    c.set(9, 11 + oy, kWhite);
  }
  return c;
}

Image star(int f) {
  Image c(32, 32);
  static const Colour kCol[3] = {rgb(255, 220, 60), rgb(255, 150, 200), rgb(120, 220, 255)};
  // The colour steps every two frames: 0-1 yellow, 2-3 pink, 4-5 blue.
  Colour body = kCol[(f / 2) % 3];
  // The star turns 12 degrees per frame, and its size alternates between 10.5 on even frames and 9
  // on odd ones.
  double a0 = -kPi / 2 + f * kPi / 15;
  double r = f % 2 ? 9.0 : 10.5;
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 10; ++k) {
    // Even k gives an outer point at r and odd k an inner notch at 0.45 r, so the ten vertices
    // make five points.
    double a = a0 + k * kPi / 5, rr = k % 2 ? r * 0.45 : r;
    pts.push_back({16 + std::cos(a) * rr, 16 + std::sin(a) * rr});
  }
  c.fillPolygon(pts, body);
  shadeLayer(c, tones(body), 1);
  c.fillCircle(14.5, 14.5, 2, shade(body, 0.6));
  c.outline(mix(body, rgb(40, 20, 60), 0.75));
  return c;
}

Image levelUp() {
  Image sign(52, 26);
  Image t1 = renderText("LEVEL", 11, rgb(255, 240, 120), 1, rgb(120, 50, 10), true);
  Image t2 = renderText("UP!", 13, rgb(255, 160, 60), 1, rgb(120, 30, 10), true);
  // Each word is centred across the 52-pixel sign; the second line starts 12 pixels below the
  // first.
  sign.blit(t1, (52 - t1.w) / 2, -1);
  sign.blit(t2, (52 - t2.w) / 2, 11);
  // Sparkles at the corners.
  for (auto [x, y] : {std::pair{2, 4}, std::pair{48, 18}}) {
    sign.set(x, y, kWhite);
    sign.set(x - 1, y, rgb(255, 240, 160));
    sign.set(x + 1, y, rgb(255, 240, 160));
    sign.set(x, y - 1, rgb(255, 240, 160));
    sign.set(x, y + 1, rgb(255, 240, 160));
  }
  return sign;
}

// The needle trap: a steel block bristling with spikes on every side (it slides both ways and
// up and down, and hurts from any side).
Image needleTrap() {
  Image c(32, 32);
  Colour steel = rgb(150, 160, 185);
  Colour spike = rgb(215, 222, 240);
  for (int k = 0; k < 4; ++k) {
    // Spike centres fall at 6, 12.7, 19.4 and 26.1 along every side; each spike is 6 wide at the
    // block edge and pointed at the picture edge.
    double p = 6 + k * 6.7;
    c.fillPolygon({{p - 3, 6}, {p, 0}, {p + 3, 6}}, spike);
    c.fillPolygon({{p - 3, 26}, {p, 32}, {p + 3, 26}}, spike);
    c.fillPolygon({{6, p - 3}, {0, p}, {6, p + 3}}, spike);
    c.fillPolygon({{26, p - 3}, {32, p}, {26, p + 3}}, spike);
  }
  shadeLayer(c, tones(spike), 1);
  // The block is shaded on its own image and then laid over the spikes, so the two shadings stay
  // apart.
  Image body(32, 32);
  body.fillRect(6, 6, 20, 20, steel);
  shadeLayer(body, tones(steel), 2);
  body.fillRect(11, 11, 10, 10, rgb(200, 60, 70));
  body.fillRect(11, 11, 10, 2, rgb(250, 120, 120));
  body.fillRect(11, 19, 10, 2, rgb(140, 30, 40));
  for (auto [x, y] : {std::pair{8, 8}, std::pair{23, 8}, std::pair{8, 23}, std::pair{23, 23}}) body.set(x, y, rgb(90, 90, 120));
  c.blit(body, 0, 0);
  Image out(32, 32);
  out.blit(c, 0, 0);
  // The edge must stay inside the 32 x 32 picture.
  out.outline(rgb(36, 36, 60));
  return out;
}

}  // namespace

bool drawPickupSheets(const std::string& dir) {
  bool ok = true;
  std::vector<Image> cells;
  // The loop order fixes each drop's row of six frames: copper, silver and gold coins, small
  // heart, big heart, orb, key.
  for (int f = 0; f < 6; ++f) cells.push_back(coin(f, 5.0, kCopper));
  for (int f = 0; f < 6; ++f) cells.push_back(coin(f, 7.0, kSilver));
  for (int f = 0; f < 6; ++f) cells.push_back(coin(f, 9.5, kGold));
  for (int f = 0; f < 6; ++f) cells.push_back(heart(f, 0.7));
  for (int f = 0; f < 6; ++f) cells.push_back(heart(f, 1.0));
  for (int f = 0; f < 6; ++f) cells.push_back(orb(f));
  for (int f = 0; f < 6; ++f) cells.push_back(key(f));
  ok = savePngSheet(dir, "pat_item.png", cells, 6, 32, 32, 7) && ok;
  cells.clear();
  for (int f = 0; f < 6; ++f) cells.push_back(star(f));
  ok = savePngSheet(dir, "st_star.png", cells, 6, 32, 32, 1) && ok;
  // Each save runs before `&& ok`, so a failed write never skips the later ones, and ok stays
  // false once any save fails.
  ok = levelUp().savePng(dir + "/st_levelup.png") && ok;
  ok = needleTrap().savePng(dir + "/enemy_\xE3\x83\x8B\xE3\x83\xBC\xE3\x83\x89\xE3\x83\xAB\xE3\x83\x88\xE3\x83\xA9\xE3\x83\x83\xE3\x83\x97.png") && ok;
  return ok;
}
