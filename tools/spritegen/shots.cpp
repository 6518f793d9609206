// Shot pictures: the hero's five magic shots (pat_bullet01, 24 x 24 cells: kind .. kind + 2 the
// small shot's three frames, kind + 3 .. kind + 5 the large one's) and the enemies' shots
// (pat_bullet02: four shapes of three frames in columns 0, 3, 6, 9, four colours in rows 0..3,
// special shots in rows 4..7). Every shot is drawn flying right; the game rotates it.
#include <cmath>

#include "art.h"

using namespace gfx;
using namespace art;

namespace {

// Every shot is drawn relative to this centre of the 24 x 24 cell, so it turns about the cell's
// middle when rotated.
constexpr double kC = 12.0;  // cell centre

// A round energy ball: dark rim, body, bright centre and a white glint up-left.
void ball(Image& img, double cx, double cy, double r, Colour body, Colour edge) {
  // Layers are painted back to front, each covering the last. The full-radius rim is the body
  // darkened by 0.25. The body disc is shifted up-left, which leaves a thicker dark crescent at
  // the bottom right.
  img.fillCircle(cx, cy, r, shade(body, -0.25));
  img.fillCircle(cx - r * 0.12, cy - r * 0.12, r * 0.78, body);
  img.fillCircle(cx - r * 0.2, cy - r * 0.2, r * 0.5, shade(body, 0.55));
  // The glint is kept at least 0.8 wide, so even a small ball still gets a bright pixel.
  img.fillCircle(cx - r * 0.3, cy - r * 0.3, std::max(0.8, r * 0.22), kWhite);
  img.outline(edge);
}

// A mix factor of 0 keeps the first colour (see gradientText), so 0.75 moves three quarters of the
// way toward dark violet. Each outline still keeps a trace of its shot's hue.
Colour edgeOf(Colour c) { return mix(c, rgb(30, 20, 60), 0.75); }

// ---- the hero's shots ----

Image gatling(int f, bool big) {
  Image c(24, 24);
  // The large frames scale every length by 1.4.
  double s = big ? 1.4 : 1.0;
  Colour hot = rgb(255, 236, 120), outer = rgb(255, 150, 40);
  // The tail grows two pixels per frame: 7, 9, 11 for the small shot, and 9.8, 12.6, 15.4 for the
  // large one.
  double tail = (7 + 2 * f) * s;
  // The tail runs back from the head centre at kC + 2s, so the head sits slightly ahead of the
  // cell centre. The bright layers are nudged further right and up to light the leading edge.
  taper(c, kC + 2 * s, kC, kC + 2 * s - tail, kC, 3.0 * s, 0.6, outer);
  c.fillEllipse(kC + 2 * s, kC, 4.6 * s, 3.0 * s, outer);
  c.fillEllipse(kC + 2.5 * s, kC - 0.3, 3.2 * s, 1.8 * s, hot);
  c.fillEllipse(kC + 3.2 * s, kC - 0.6, 1.4 * s, 0.9 * s, kWhite);
  c.outline(rgb(120, 50, 20));
  return c;
}

// A spinning wind shuriken: four curled green blades round a bright eye.
Image storm(int f, bool big) {
  Image c(24, 24);
  double r = big ? 8.0 : 5.5;
  Colour body = rgb(110, 230, 120);
  for (int k = 0; k < 4; ++k) {
    // Each frame turns the blades by 30 degrees. Because four blades repeat every 90 degrees, the
    // three frames cover exactly one repeat and the loop is seamless.
    double a = k * kPi / 2 + f * kPi / 6;
    // The midpoint sits 0.5 rad past the blade's angle at 0.6 r, and the tip 1.0 rad past it at
    // full r. The two tapers therefore bend, which curls each blade.
    double mx = kC + std::cos(a + 0.5) * r * 0.6, my = kC + std::sin(a + 0.5) * r * 0.6;
    double tx = kC + std::cos(a + 1.0) * r, ty = kC + std::sin(a + 1.0) * r;
    taper(c, kC, kC, mx, my, r * 0.34, r * 0.26, body);
    taper(c, mx, my, tx, ty, r * 0.26, 0.5, body);
  }
  shadeLayer(c, tones(body), 1);
  c.fillCircle(kC, kC, r * 0.3, rgb(230, 255, 230));
  c.outline(rgb(20, 90, 50));
  return c;
}

Image wave(int f, bool big) {
  Image c(24, 24);
  // The radius pulses by frame. For the small shot it is 4.5, then 5.1, then 4.1.
  double r = (big ? 6.5 : 4.5) + (f == 1 ? 0.6 : f == 2 ? -0.4 : 0);
  Colour body = rgb(90, 210, 255);
  c.fillEllipse(kC, kC, r * 0.8, r, body);
  c.fillEllipse(kC, kC, r * 0.8 - 1.8, r - 1.8, shade(body, 0.5));
  c.fillEllipse(kC + 0.5, kC, std::max(0.8, r * 0.25), std::max(1.0, r * 0.45), kWhite);
  // Ripple arcs ahead and behind.
  for (int k = 0; k < 2; ++k) {
    // Both arcs start left of the ball, the second three pixels further back. Each moves one pixel
    // right per frame.
    double ox = kC - r - 2.5 - k * 3 + f;
    for (int y = int(kC - r + 2); y <= int(kC + r - 2); ++y) {
      double dy = (y - kC) / r;
      // The x position bends by 3 dy squared, so the ends of each arc curve away from the centre
      // row. For r 4.5 the arc covers rows 9..14.
      c.set(int(ox + dy * dy * 3), y, k ? shade(body, 0.2) : body);
    }
  }
  c.outline(rgb(20, 70, 130));
  return c;
}

Image blast(int f, bool big) {
  Image c(24, 24);
  double r = big ? 7.0 : 5.0;
  Colour red = rgb(240, 70, 40), orange = rgb(255, 150, 40), yellow = rgb(255, 235, 120);
  // Flames lick backwards.
  for (int k = 0; k < 3; ++k) {
    // The flames point around 180 degrees, that is backwards, spread 0.6 rad apart. A small sine
    // term sways them from frame to frame.
    double a = kPi + (k - 1) * 0.6 + 0.2 * std::sin(f * 2.0 + k);
    // (k + f) % 3 makes a different flame the longest in each frame: r + 6 against r + 3 and r +
    // 4.5.
    double len = r + 3 + ((k + f) % 3) * 1.5;
    taper(c, kC, kC, kC + std::cos(a) * len, kC + std::sin(a) * len, r * 0.6, 0.6, red);
  }
  // The ball is drawn after the flames, so it hides their roots.
  c.fillCircle(kC, kC, r, red);
  c.fillCircle(kC + 0.5, kC - 0.3, r * 0.72, orange);
  c.fillCircle(kC + 1, kC - 0.8, r * 0.42, yellow);
  c.set(int(kC), int(kC - 2), kWhite);
  c.outline(rgb(110, 20, 20));
  return c;
}

Image gravity(int f, bool big) {
  Image c(24, 24);
  double r = big ? 6.5 : 4.5;
  Colour core = rgb(120, 50, 190), rim = rgb(230, 120, 255);
  c.fillCircle(kC, kC, r, core);
  c.fillCircle(kC - r * 0.25, kC - r * 0.25, r * 0.55, shade(core, 0.3));
  c.fillCircle(kC - r * 0.35, kC - r * 0.35, std::max(0.8, r * 0.2), rgb(240, 210, 255));
  // A tilted orbit ring turning around the sphere.
  double rx = r + 3.5, ry = 2.5;
  for (int k = 0; k < 90; ++k) {
    // The ring is sampled at 90 points on an ellipse. It is r + 3.5 wide and 2.5 high, and its
    // phase advances 0.7 rad per frame.
    double a = k / 90.0 * 2 * kPi + f * 0.7;
    double x = std::cos(a) * rx, y = std::sin(a) * ry;
    double t = -0.4;
    // The sample is rotated by t = -0.4 rad, which gives the tilt.
    double px = kC + x * std::cos(t) - y * std::sin(t), py = kC + x * std::sin(t) + y * std::cos(t);
    bool behind = std::sin(a) < 0;
    // Points with a negative sine lie on the far half of the ring. They are dropped only where
    // they overlap the sphere, so the ring appears to pass behind it.
    if (behind && std::hypot(px - kC, py - kC) < r) continue;
    // Of each 30 samples, 8 are white, which makes three dashes. The dashes shift 10 samples per
    // frame.
    c.set(int(px), int(py), (k + f * 10) % 30 < 8 ? kWhite : rim);
  }
  c.outline(rgb(40, 10, 70));
  return c;
}

// ---- the enemies' shots ----

struct Hue {
  Colour body;
};
// Each entry is one sheet row's colour. The loop in enemyShots reads entries 0..3.
const Colour kRowColour[8] = {rgb(255, 90, 110), rgb(80, 150, 255), rgb(100, 220, 90), rgb(190, 100, 255),
                              rgb(255, 160, 40), rgb(60, 220, 230), rgb(255, 230, 70), rgb(240, 240, 250)};

Image roundShot(Colour body, int f, double r) {
  Image c(24, 24);
  ball(c, kC, kC, r + (f == 1 ? 0.5 : f == 2 ? -0.4 : 0), body, edgeOf(body));
  return c;
}

// A hollow ghostly ring: these pass through walls.
Image ringShot(Colour body, int f, double r) {
  Image c(24, 24);
  // The ring grows 0.5 px per frame. The three fills leave a 2.2 px outer band and a 2 px bright
  // band around a core. For r 5.5 at frame 0 the radii are 5.5, 3.3 and 1.3.
  double rr = r + f * 0.5;
  c.fillCircle(kC, kC, rr, shade(body, -0.1));
  c.fillCircle(kC, kC, rr - 2.2, shade(body, 0.75));
  c.fillCircle(kC, kC, std::max(0.5, rr - 4.2), shade(body, 0.2));
  c.set(int(kC - rr * 0.6), int(kC - rr * 0.6), kWhite);
  c.outline(edgeOf(body));
  return c;
}

// An arrowhead dart pointing forward.
Image dartShot(Colour body, int f, double len) {
  Image c(24, 24);
  // The dart is centred on the cell. A length of 12 spans x 6..18, and the notch at back + 3 forms
  // the barbs.
  double back = kC - len * 0.5, front = kC + len * 0.5;
  c.fillPolygon({{front, kC}, {back, kC - 4}, {back + 3, kC}, {back, kC + 4}}, body);
  c.fillPolygon({{front - 1, kC}, {back + 3, kC - 1.5}, {back + 4, kC}, {back + 3, kC + 1.5}}, shade(body, 0.6));
  // The trail reaches one pixel further back with each frame.
  c.line(int(back - 3 - f), int(kC), int(back), int(kC), shade(body, 0.3));
  c.outline(edgeOf(body));
  return c;
}

// A spinning five-pointed star.
Image starShot(Colour body, int f, double r) {
  Image c(24, 24);
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 10; ++k) {
    // Even points are outer tips and odd points are inner corners at 0.45 r. The first tip points
    // straight up, and the star turns 0.42 rad per frame.
    double a = -kPi / 2 + k * kPi / 5 + f * 0.42;
    double rr = k % 2 ? r * 0.45 : r;
    pts.push_back({kC + std::cos(a) * rr, kC + std::sin(a) * rr});
  }
  c.fillPolygon(pts, body);
  c.fillCircle(kC - 0.5, kC - 0.5, r * 0.3, shade(body, 0.6));
  c.outline(edgeOf(body));
  return c;
}

Image bombShot(Colour body, int f) {
  Image c(24, 24);
  // The ball sits one pixel low to make room for the cap and fuse at the top right.
  ball(c, kC, kC + 1, 6.5, body, rgb(20, 16, 30));
  c.fillRect(int(kC) + 2, int(kC) - 7, 3, 2, rgb(150, 150, 160));
  c.line(int(kC) + 4, int(kC) - 8, int(kC) + 6, int(kC) - 10, rgb(160, 110, 60));
  // The sparks flicker: frame 1 is pale yellow, and the f % 2 offsets jiggle two of the spark
  // pixels.
  Colour sp = f == 1 ? rgb(255, 255, 160) : rgb(255, 170, 40);
  c.set(int(kC) + 7, int(kC) - 11, sp);
  c.set(int(kC) + 6 + f % 2, int(kC) - 12, sp);
  c.set(int(kC) + 8, int(kC) - 10 - f % 2, kWhite);
  return c;
}

Image blockShot(int f) {
  Image c(24, 24);
  Colour brick = rgb(210, 120, 70);
  c.fillRect(6, 6, 12, 12, brick);
  c.fillRect(6, 6, 12, 2, shade(brick, 0.35));
  c.fillRect(16, 8, 2, 10, shade(brick, -0.3));
  c.line(6, 11, 17, 11, shade(brick, -0.35));
  c.line(11, 6, 11, 11, shade(brick, -0.35));
  // Only this lower joint moves, through x 9, 10 and 11, so the brick seems to tumble.
  c.line(9 + f, 11, 9 + f, 17, shade(brick, -0.35));
  c.outline(rgb(60, 30, 20));
  return c;
}

Image rockShot(Colour body, int f) {
  Image c(24, 24);
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 7; ++k) {
    double a = k * 2 * kPi / 7 + f * 0.5;
    // ((k * 3) % 4) gives the sequence 0, 3, 2, 1, 0, 3, 2. The vertex radii are then 6, 7.8, 7.2,
    // 6.6, 6, 7.8, 7.2, which makes a lumpy outline that turns 0.5 rad per frame.
    double rr = 6 + ((k * 3) % 4) * 0.6;
    pts.push_back({kC + std::cos(a) * rr, kC + std::sin(a) * rr});
  }
  c.fillPolygon(pts, body);
  shadeLayer(c, tones(body), 2);
  c.outline(edgeOf(body));
  return c;
}

Image iceShot(int f) {
  Image c(24, 24);
  Colour ice = rgb(170, 230, 255);
  // The shard reaches 8 px forward but only 7 px back. The two frost pixels behind it move in
  // opposite directions from frame to frame.
  c.fillPolygon({{kC + 8, kC}, {kC, kC - 3.5}, {kC - 7, kC}, {kC, kC + 3.5}}, ice);
  c.line(int(kC - 5), int(kC), int(kC + 6), int(kC), kWhite);
  c.set(int(kC - 8 - f), int(kC - 2), ice);
  c.set(int(kC - 9 + f), int(kC + 2), ice);
  c.outline(rgb(30, 80, 140));
  return c;
}

bool enemyShots(const std::string& dir) {
  // The sheet holds 96 cells, 8 rows of 12. put writes frames 0..2 into consecutive cells at row *
  // 12 + col; for example row 5, column 6 fills cells 66..68.
  std::vector<Image> cells(96, Image(24, 24));
  auto put = [&cells](int row, int col, auto make) {
    for (int f = 0; f < 3; ++f) cells[size_t(row * 12 + col + f)] = make(f);
  };
  for (int row = 0; row < 4; ++row) {
    Colour c = kRowColour[row];
    put(row, 0, [c](int f) { return roundShot(c, f, 5.0); });
    put(row, 3, [c](int f) { return ringShot(c, f, 5.5); });
    put(row, 6, [c](int f) { return dartShot(c, f, 12); });
    put(row, 9, [c](int f) { return starShot(c, f, 7); });
  }
  // Row 4: large orange orb, the splitting orb, a long needle, the split shots' small stars.
  put(4, 0, [](int f) { return roundShot(rgb(255, 150, 40), f, 7.5); });
  put(4, 3, [](int f) {
    // The white ball is painted over the finished ring, and ball's own outline then runs again.
    Image c = ringShot(rgb(255, 120, 200), f, 7.5);
    ball(c, kC, kC, 2.5, rgb(255, 255, 255), rgb(120, 40, 90));
    return c;
  });
  put(4, 6, [](int f) { return dartShot(rgb(255, 230, 70), f, 18); });
  put(4, 9, [](int f) { return starShot(rgb(255, 200, 230), f, 5); });
  // Row 5: the big bomb, a cyan ghost orb, the block builder, an orange star.
  put(5, 0, [](int f) { return bombShot(rgb(70, 60, 90), f); });
  put(5, 3, [](int f) { return ringShot(rgb(60, 220, 230), f, 6.5); });
  put(5, 6, [](int f) { return blockShot(f); });
  put(5, 9, [](int f) { return starShot(rgb(255, 160, 40), f, 8); });
  // Row 6: white orb, a purple ghost ring, an ice shard, a large yellow star.
  put(6, 0, [](int f) { return roundShot(rgb(240, 240, 250), f, 6); });
  put(6, 3, [](int f) { return ringShot(rgb(160, 90, 230), f, 7); });
  put(6, 6, [](int f) { return iceShot(f); });
  put(6, 9, [](int f) { return starShot(rgb(255, 230, 70), f, 9.5); });
  // Row 7: the lobbed bomb, a small dark orb, a falling rock, a green star.
  put(7, 0, [](int f) { return bombShot(rgb(200, 50, 60), f); });
  put(7, 3, [](int f) { return roundShot(rgb(120, 100, 150), f, 4); });
  put(7, 6, [](int f) { return rockShot(rgb(170, 140, 110), f); });
  put(7, 9, [](int f) { return starShot(rgb(100, 220, 90), f, 6); });
  // The 12 and 8 match put's row stride and the eight rows filled above.
  return savePngSheet(dir, "pat_bullet02.png", cells, 12, 24, 24, 8);
}

}  // namespace

bool drawShotSheets(const std::string& dir) {
  // Only cells 0..29 are drawn. Cells 30..41 stay as the blank images the vector starts with,
  // filling out the seventh row.
  std::vector<Image> cells(42, Image(24, 24));
  // The table order sets the rows: gatling is row 0 and gravity is row 4. Each row holds small
  // frames 0..2, then large frames 3..5.
  Image (*makers[5])(int, bool) = {gatling, storm, wave, blast, gravity};
  for (int t = 0; t < 5; ++t)
    for (int f = 0; f < 3; ++f) {
      cells[size_t(t * 6 + f)] = makers[t](f, false);
      cells[size_t(t * 6 + 3 + f)] = makers[t](f, true);
    }
  bool ok = savePngSheet(dir, "pat_bullet01.png", cells, 6, 24, 24, 7);
  // The first sheet's result is kept in ok, so the enemy sheet is still written when the first one
  // fails. The function returns true only if both sheets saved.
  return enemyShots(dir) && ok;
}
