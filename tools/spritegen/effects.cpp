// The additive effect pictures (.bmp, black background): muzzle flashes, the charge shot and its
// sparkle, hits, explosions, the double-jump ring, the shot-change flash and the blocks. Light
// is added, never painted over, so every picture only brightens what lies beneath it.
#include <cmath>

#include "art.h"

using namespace gfx;
using namespace art;

namespace {

// Effect cells start black, so additive light builds up from zero.
Image black(int w, int h) { return Image(w, h, kBlack); }
// A quadratic ease-out: ease(0) = 0, ease(0.5) = 0.75, ease(1) = 1. Motion is fast early and slows
// down.
double ease(double t) { return 1 - (1 - t) * (1 - t); }

// The five shots' colours (gatling, storm, wave, blast, gravity).
const Colour kShotGlow[5] = {rgb(255, 170, 50), rgb(90, 240, 110), rgb(70, 190, 255), rgb(255, 90, 40),
                             rgb(190, 80, 255)};

// Muzzle flash, pointing right from the cell's centre: a bright burst, a forward streak and a
// couple of sparks, fading over 8 frames.
Image muzzle(int type, int f) {
  Image c = black(40, 40);
  // Frames run 0..7, so t never reaches 1. The last frame keeps k = 0.125 and is still faintly
  // lit.
  double t = f / 8.0, k = 1 - t;
  // type must be 0..4 to index kShotGlow.
  Colour g = kShotGlow[type];
  glow(c, 20, 20, 6 + 8 * ease(t), g, 1.6 * k);
  // The white core shrinks and fades as k², faster than the coloured burst.
  glow(c, 20, 20, 4 + 3 * k, kWhite, 1.2 * k * k);
  // The forward streak's tip runs from x = 22 at frame 0 to x = 34 at frame 4 (ease(0.5) = 0.75).
  streak(c, 16, 20, 22 + 16 * ease(t), 20, 3.2 * k + 0.6, g, 1.5 * k);
  streak(c, 18, 20, 20 + 10 * ease(t), 14 - 4 * t, 1.5, g, k);
  streak(c, 18, 20, 20 + 10 * ease(t), 26 + 4 * t, 1.5, g, k);
  // Index 2 gets an expanding ring. Index 4 gets a ring that contracts from radius 14 to 4.
  if (type == 2) ring(c, 20, 20, 4 + 12 * t, 1.6, g, k);
  if (type == 4) ring(c, 20, 20, 14 - 10 * t, 1.8, g, k);
  return c;
}

Image chargeMuzzle(int f) {
  Image c = black(80, 80);
  double t = f / 12.0, k = 1 - t;
  glow(c, 40, 40, 14 + 20 * ease(t), rgb(255, 220, 120), 1.4 * k);
  glow(c, 40, 40, 10 * k + 2, kWhite, 1.3 * k);
  ring(c, 40, 40, 6 + 30 * ease(t), 3 * k + 1, rgb(255, 200, 80), 1.2 * k);
  for (int r = 0; r < 8; ++r) {
    double a = r * kPi / 4;
    // Eight rays, 45° apart, start further out each frame and get shorter. Frame 0 spans radius 6
    // to 24.
    double r0 = 6 + 20 * t, r1 = r0 + 10 + 8 * k;
    streak(c, 40 + std::cos(a) * r0, 40 + std::sin(a) * r0, 40 + std::cos(a) * r1, 40 + std::sin(a) * r1, 2, rgb(255, 240, 180), k);
  }
  return c;
}

// The charge shot itself, flying right: a big orb at (96, 32) with a long tail; three levels of
// growing power, four frames of flicker.
Image chargeShot(int level, int f) {
  Image c = black(128, 64);
  // level must be 0..2.
  static const Colour kCol[3] = {rgb(255, 190, 60), rgb(80, 200, 255), rgb(255, 80, 200)};
  Colour g = kCol[level];
  // Base radius is 12, 15 or 18 by level. Odd frames add 1.5, which makes the orb flicker.
  double r = 12 + level * 3 + (f % 2) * 1.5;
  // A tapering comet tail: wide and bright at the orb, thin and dim far behind.
  for (int x = 0; x < 96; ++x) {
    double u = x / 96.0;  // 0 far end .. 1 at the orb
    // The tail's half-width grows from 0.6r at the far end to 1.5r at the orb.
    double half = r * (0.6 + 0.9 * u);
    for (int y = 0; y < 64; ++y) {
      // Distance is measured from a sine-wiggled centre line. The wiggle's amplitude (1 + level)(1
      // − u) is zero at the orb. Its phase shifts with f, so the wave travels along the tail.
      double d = std::fabs(y + 0.5 - 32 - std::sin(x * 0.25 - f * 1.6) * (1 + level) * (1 - u)) / half;
      // Brightness rises from 0.3 at the far end to 1.3 at the orb. Inside the inner 30% of the
      // width it gains another 0.4u.
      if (d < 1) addLight(c, x, y, g, (0.3 + 1.0 * u) * (1 - d * d) + (d < 0.3 ? 0.4 * u : 0));
    }
  }
  streak(c, 100, 32, 30, 32, r * 0.35, kWhite, 0.8, false);
  glow(c, 96, 32, r + 8, g, 1.6, 1.2);
  glow(c, 97, 32, r * 0.7, kWhite, 1.5, 1.0);
  ring(c, 96, 32, r + 2 + f, 1.5, g, 0.7);
  if (level >= 1)
    for (int s = 0; s < 4 + level * 2; ++s) {
      // Levels 1 and 2 get 6 and 8 twinkles. They turn 0.4 rad per frame on an ellipse squashed
      // vertically to 0.8.
      double a = s * 2 * kPi / (4 + level * 2) + f * 0.4;
      twinkle(c, 96 + std::cos(a) * (r + 6), 32 + std::sin(a) * (r + 6) * 0.8, 2.5 + level, kWhite, 0.6);
    }
  return c;
}

// Charge sparkle: motes drawn toward a growing ball at the centre.
Image chargeSparkle(int size, int f, bool strong) {
  Image c = black(size, size);
  double cx = size / 2.0, cy = size / 2.0, t = f / 14.0;
  Colour g = strong ? rgb(120, 210, 255) : rgb(255, 200, 80);
  // The seed depends on the frame and on strength. Angles jitter from frame to frame, but every
  // run draws the same pictures.
  Rng rng(1234 + f * 7 + (strong ? 99 : 0));
  int motes = strong ? 14 : 9;
  for (int m = 0; m < motes; ++m) {
    double a = m * 2 * kPi / motes + rng.unit() * 0.5;
    // Over the 15 frames t runs 0..1, so each mote makes two trips inward. Offsets of 0.37 per
    // mote stagger the trips.
    double phase = std::fmod(t * 2.0 + m * 0.37, 1.0);
    // A mote starts at 0.45 of the cell size from the centre when phase is 0. It reaches the
    // centre as phase nears 1, brightening on the way.
    double d = (size * 0.45) * (1 - phase);
    double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
    streak(c, x, y, x - std::cos(a) * (3 + size * 0.06), y - std::sin(a) * (3 + size * 0.06), 1.5, g, 0.9 * (0.4 + phase));
  }
  // The central ball's radius grows from 8% to 22% of the cell size.
  double r = size * (0.08 + 0.14 * t);
  glow(c, cx, cy, r * 2.2, g, 0.9 + 0.6 * t);
  glow(c, cx, cy, r, kWhite, 1.2);
  if (f % 3 == 0) twinkle(c, cx, cy, r * 2 + 4, kWhite, 0.7);
  return c;
}

Image doubleJump(int f) {
  Image c = black(96, 16);
  double t = f / 8.0, k = 1 - t;
  double rx = 14 + 32 * ease(t), ry = 3 + 3 * ease(t);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 96; ++x) {
      double nx = (x + 0.5 - 48) / rx, ny = (y + 0.5 - 8) / ry;
      // d is the distance from the ellipse, scaled so the band's half-width along x is 2.5k + 1
      // pixels. That is 3.5 at frame 0, narrowing as it fades.
      double d = std::fabs(std::sqrt(nx * nx + ny * ny) - 1) * rx / (2.5 * k + 1);
      if (d < 1) addLight(c, x, y, rgb(150, 230, 255), 1.3 * k * (1 - d));
    }
  glow(c, 48, 8, 10 * k + 2, kWhite, 0.6 * k);
  return c;
}

Image bulletChange(int f) {
  Image c = black(40, 40);
  double t = f / 16.0, k = 1 - t;
  ring(c, 20, 20, 4 + 14 * ease(t), 2.5, rgb(255, 230, 120), 1.2 * k);
  glow(c, 20, 20, 16 * k + 2, rgb(255, 250, 200), 0.8 * k);
  for (int s = 0; s < 4; ++s) {
    // Four twinkles, 90° apart, spiral outward from radius 6 to 16 while turning 3 rad over the
    // animation.
    double a = s * kPi / 2 + t * 3;
    double d = 6 + 10 * t;
    twinkle(c, 20 + std::cos(a) * d, 20 + std::sin(a) * d, 4 * k + 1, kWhite, k);
  }
  return c;
}

// A hit spark: rays from the centre of the given colours.
Image spark(int size, int f, int frames, Colour g, int rays, uint32_t seed, double reach) {
  Image c = black(size, size);
  double cx = size / 2.0, t = f / double(frames), k = 1 - t;
  // The generator is reseeded from seed on every frame, so each frame draws the same rays. Only
  // their extent changes.
  Rng rng(seed);
  glow(c, cx, cx, size * (0.15 + 0.2 * ease(t)), g, 1.5 * k);
  glow(c, cx, cx, size * 0.15 * k + 1, kWhite, 1.4 * k);
  for (int r = 0; r < rays; ++r) {
    // Rays are evenly spaced, each jittered by up to 0.6 of the spacing. Lengths range from half
    // to all of reach × size / 2, e.g. 10.8 to 21.6 for size 48 and reach 0.9.
    double a = (r + 0.6 * rng.unit()) * 2 * kPi / rays, len = (0.5 + 0.5 * rng.unit()) * reach * size / 2;
    // Each ray's base moves out to 0.6 of its length, while its tip grows from 0.4 to the full
    // length.
    double r0 = len * ease(t) * 0.6, r1 = len * (0.4 + 0.6 * ease(t));
    streak(c, cx + std::cos(a) * r0, cx + std::sin(a) * r0, cx + std::cos(a) * r1, cx + std::sin(a) * r1,
           std::max(1.0, size / 24.0) * (1 + k), g, 1.3 * k);
  }
  return c;
}

Image swordHit(int f) {
  Image c = black(80, 80);
  double t = f / 8.0, k = 1 - t;
  // The slash reaches its full length by the middle of the animation.
  double len = 10 + 34 * ease(std::min(1.0, t * 2));
  // Both streaks lie on the same diagonal: a wide coloured one, then a thin white core over it.
  streak(c, 40 - len, 40 + len * 0.35, 40 + len, 40 - len * 0.35, 3.5 * k + 1, rgb(140, 230, 255), 1.6 * k);
  streak(c, 40 - len, 40 + len * 0.35, 40 + len, 40 - len * 0.35, 1.4 * k + 0.5, kWhite, 1.5 * k);
  glow(c, 40, 40, 14 + 10 * t, rgb(120, 200, 255), k);
  ring(c, 40, 40, 6 + 24 * ease(t), 2, rgb(180, 240, 255), 0.8 * k);
  return c;
}

Image explosion(int f) {
  Image c = black(80, 80);
  double t = f / 24.0, k = 1 - t;
  // A fixed seed keeps every puff in the same direction on each frame, so the frames form one
  // continuous burst.
  Rng rng(77);
  // Puffs of fire rolling outward, yellow at first, red then dim smoke.
  for (int p = 0; p < 9; ++p) {
    double a = rng.unit() * 2 * kPi, d = (8 + rng.unit() * 14) * ease(std::min(1.0, t * 1.6));
    // Puffs reach full size by t = 0.5. Past t = 0.6 they shrink linearly to nothing; at t = 0.8
    // the factor is 0.5.
    double r = (9 + rng.unit() * 6) * (0.5 + 0.8 * ease(std::min(1.0, t * 2))) * (t > 0.6 ? (1 - t) / 0.4 : 1.0);
    // Yellow before t = 0.25, orange before 0.55, dark red after.
    Colour col = t < 0.25 ? rgb(255, 220, 120) : t < 0.55 ? rgb(255, 120, 40) : rgb(150, 50, 30);
    glow(c, 40 + std::cos(a) * d, 40 + std::sin(a) * d, r, col, 1.3 * (0.3 + k), 0.9);
  }
  // The white flash lasts frames 0..7 of 24, shrinking from radius 22.
  if (t < 0.3) glow(c, 40, 40, 18 * (1 - t / 0.3) + 4, kWhite, 1.5);
  ring(c, 40, 40, 6 + 30 * ease(t), 2.0, rgb(255, 180, 80), 0.7 * k * k);
  return c;
}

Image blastHit(int f) {
  Image c = black(80, 80);
  double t = f / 16.0, k = 1 - t;
  glow(c, 40, 40, 12 + 26 * ease(t), rgb(255, 110, 40), 1.5 * k, 0.9);
  glow(c, 40, 40, 10 * k + 3, rgb(255, 240, 160), 1.4 * k);
  ring(c, 40, 40, 8 + 28 * ease(t), 3 * k + 1, rgb(255, 200, 90), 1.3 * k);
  Rng rng(555);
  for (int s = 0; s < 10; ++s) {
    double a = rng.unit() * 2 * kPi, d = (10 + rng.unit() * 26) * ease(t);
    glow(c, 40 + std::cos(a) * d, 40 + std::sin(a) * d, 3 * k + 1, rgb(255, 230, 150), k);
  }
  return c;
}

Image blockBreak(int f) {
  Image c = black(48, 48);
  double t = f / 16.0, k = 1 - t;
  // A fixed seed gives every frame the same debris, so each chip follows one path across the
  // frames.
  Rng rng(31);
  glow(c, 24, 24, 10 * k + 2, rgb(255, 230, 180), 0.8 * k);
  for (int p = 0; p < 10; ++p) {
    double vx = (rng.unit() - 0.5) * 3.2, vy = -1.5 - rng.unit() * 2.0;
    // A ballistic path with gravity of 0.4 px per frame². With vy = −2, at f = 5 the chip is at y
    // = 24 − 10 + 5 = 19.
    double x = 24 + vx * f, y = 24 + vy * f + 0.2 * f * f;
    // Chips are 2 or 3 pixels square.
    int s = 2 + int(rng.unit() * 2);
    for (int j = 0; j < s; ++j)
      for (int i = 0; i < s; ++i) addLight(c, int(x) + i, int(y) + j, rgb(230, 170, 110), 1.1 * k + 0.2);
  }
  return c;
}

Image blockCreate(int f) {
  Image c = black(64, 64);
  double t = f / 16.0, k = 1 - t;
  double h = 6 + 10 * ease(t);
  Colour g = rgb(120, 220, 255);
  streak(c, 32 - h, 32 - h, 32 + h, 32 - h, 1.6, g, 1.2 * k, false);
  streak(c, 32 - h, 32 + h, 32 + h, 32 + h, 1.6, g, 1.2 * k, false);
  streak(c, 32 - h, 32 - h, 32 - h, 32 + h, 1.6, g, 1.2 * k, false);
  streak(c, 32 + h, 32 - h, 32 + h, 32 + h, 1.6, g, 1.2 * k, false);
  // s % 2 picks the left or right side and s / 2 picks the top or bottom, giving one twinkle per
  // corner.
  for (int s = 0; s < 4; ++s) twinkle(c, 32 + (s % 2 ? h : -h), 32 + (s / 2 ? h : -h), 3 + 2 * k, kWhite, k);
  glow(c, 32, 32, 12 * k + 2, g, 0.6 * k);
  return c;
}

}  // namespace

bool drawEffectSheets(const std::string& dir) {
  bool ok = true;
  std::vector<Image> cells;
  // build refills the one shared cells vector with frames 0..n−1, so each sheet must be saved
  // before the next build.
  auto build = [&cells](int n, auto make) {
    cells.clear();
    for (int f = 0; f < n; ++f) cells.push_back(make(f));
  };
  for (int t = 0; t < 5; ++t) {
    build(8, [t](int f) { return muzzle(t, f); });
    // The save is called before the && ok test, so every sheet is still written after an earlier
    // failure. The function returns false if any save failed.
    ok = saveBmpSheet(dir, "ef_shot" + std::to_string(t + 1) + ".bmp", cells, 8, 40, 40, 1) && ok;
  }
  build(12, chargeMuzzle);
  // Twelve frames in 8 columns fill one row and half of a second. Passing 2 rows fixes the sheet
  // height.
  ok = saveBmpSheet(dir, "ef_chargeshot.bmp", cells, 8, 80, 80, 2) && ok;
  for (int l = 0; l < 3; ++l) {
    build(4, [l](int f) { return chargeShot(l, f); });
    ok = saveBmpSheet(dir, "ef_chargeshot" + std::to_string(l + 1) + ".bmp", cells, 4, 128, 64, 1) && ok;
  }
  build(15, [](int f) { return chargeSparkle(64, f, false); });
  ok = saveBmpSheet(dir, "ef_charge1.bmp", cells, 5, 64, 64, 3) && ok;
  build(15, [](int f) { return chargeSparkle(96, f, true); });
  ok = saveBmpSheet(dir, "ef_charge2.bmp", cells, 5, 96, 96, 3) && ok;
  build(8, doubleJump);
  ok = saveBmpSheet(dir, "ef_doublejump.bmp", cells, 4, 96, 16, 2) && ok;
  build(16, bulletChange);
  ok = saveBmpSheet(dir, "ef_bullet_change.bmp", cells, 16, 40, 40, 1) && ok;
  build(8, [](int f) { return spark(24, f, 8, rgb(255, 230, 150), 5, 11, 0.9); });
  ok = saveBmpSheet(dir, "ef_hit01.bmp", cells, 8, 24, 24, 1) && ok;
  build(16, [](int f) { return spark(48, f, 16, rgb(255, 90, 90), 8, 12, 0.9); });
  ok = saveBmpSheet(dir, "ef_hit02.bmp", cells, 13, 48, 48, 2) && ok;
  build(12, [](int f) { return spark(128, f, 12, rgb(255, 200, 110), 10, 13, 0.6); });
  // Twelve frames in a 5 × 3 grid leave the last three cells empty.
  ok = saveBmpSheet(dir, "ef_hit03.bmp", cells, 5, 128, 128, 3) && ok;
  build(16, blastHit);
  ok = saveBmpSheet(dir, "ef_hit_blast.bmp", cells, 8, 80, 80, 2) && ok;
  build(8, swordHit);
  ok = saveBmpSheet(dir, "ef_sword_hit01.bmp", cells, 8, 80, 80, 1) && ok;
  build(24, explosion);
  ok = saveBmpSheet(dir, "ef_bom01.bmp", cells, 8, 80, 80, 3) && ok;
  build(16, blockBreak);
  ok = saveBmpSheet(dir, "ef_block_break.bmp", cells, 8, 48, 48, 2) && ok;
  build(16, blockCreate);
  ok = saveBmpSheet(dir, "ef_block_create.bmp", cells, 8, 64, 64, 2) && ok;
  return ok;
}
