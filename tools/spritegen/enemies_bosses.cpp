// The bosses: the brick golem, the balloon slime, the snowman, the mother core, the turtle
// chief, the great butterfly, the second witch and the shadow. (The slime kings are dressed
// slimes, drawn with the other slimes.) Every boss is drawn with bold shapes and strong
// colours because the game shows it several times enlarged.
#include <cmath>

#include "enemy_art.h"

using namespace gfx;
using art::kPi;

namespace enemyart {

namespace {

const Colour kGold = rgb(255, 204, 60);
const Colour kSkin = rgb(255, 222, 196);

}  // namespace

// ---- Golem: a tower of castle bricks with a head on top; it lumbers step by step ----

void drawGolem(Image& cell, int frame, const Look& look) {
  bool moss = wears(look, "緑");
  Colour stone = mix(look.pal.main, rgb(150, 136, 120), 0.5);
  Colour eye = moss ? rgb(255, 80, 60) : rgb(90, 230, 255);
  double t = (frame - 3) / 3.0;  // -1 .. 1: one stride to the other
  double sway = t * 1.5;
  // Legs: two pillars, one lifting as the other bears the weight.
  for (int s = 0; s < 2; ++s) {
    double lift = std::max(0.0, s ? t : -t) * 5;
    double x = s ? 37 : 19;
    part(cell, s ? stone : dark(stone, 0.2), [&](Image& l, Colour c) {
      l.fillRect(int(x), int(160 - lift), 11, 30, c);
      l.fillRect(int(x - 2), int(184 - lift), 15, 7, c);
    }, Shading::Edge);
  }
  // The far arm hangs behind the body.
  auto arm = [&](double x, double swing, Colour c) {
    part(cell, c, [&](Image& l, Colour col) {
      l.fillRect(int(x - 5), 46, 11, 22, col);
      l.fillRect(int(x - 5 + swing), 70, 11, 24, col);
      l.fillRect(int(x - 7 + swing * 1.5), 95, 15, 16, col);
    }, Shading::Edge);
  };
  arm(10, -t * 3, dark(stone, 0.25));
  // Body: stacked courses of bricks, each course offset by half a brick.
  part(cell, stone, [&](Image& l, Colour c) {
    l.fillRect(int(16 + sway), 36, 33, 126, c);
    l.fillRect(int(13 + sway), 38, 39, 18, c);
  }, Shading::Edge);
  Colour mortar = dark(stone, 0.4);
  for (int row = 0; row < 16; ++row) {
    int y = 44 + row * 8;
    for (int x = int(17 + sway); x < int(48 + sway); ++x)
      if (cell.get(x, y) != kKey && cell.get(x, y) != art::kEdge) cell.set(x, y, mortar);
    for (int k = 0; k < 4; ++k) {
      int x = int(18 + sway) + k * 10 + (row % 2) * 5;
      for (int yy = y + 1; yy < y + 8; ++yy)
        if (cell.get(x, yy) != kKey && cell.get(x, yy) != art::kEdge) cell.set(x, yy, mortar);
    }
  }
  if (moss)
    for (int k = 0; k < 9; ++k) {
      int x = int(18 + sway) + (k * 7) % 29, y = 50 + (k * 37) % 100;
      cell.fillEllipse(x, y, 3, 1.5, rgb(90, 160, 70));
    }
  // A glowing core set in its chest.
  cell.fillRect(int(27 + sway), 60, 11, 11, dark(stone, 0.5));
  cell.fillRect(int(28 + sway), 61, 9, 9, eye);
  cell.fillRect(int(29 + sway), 62, 3, 3, kWhite);
  arm(54, t * 3, stone);
  // Head: a heavy block with a brow, glaring eyes and a mouth slot where its shots come from.
  double hx = 32 + sway * 0.6;
  part(cell, light(stone, 0.1), [&](Image& l, Colour c) {
    l.fillRect(int(hx - 15), 5, 31, 30, c);
    l.fillRect(int(hx - 17), 9, 35, 20, c);
  }, Shading::Edge);
  cell.fillRect(int(hx - 14), 13, 30, 3, dark(stone, 0.35));
  bool bright = frame == 3;
  for (double ex : {hx + 1, hx + 10}) {
    cell.fillRect(int(ex - 3), 16, 6, 5, rgb(30, 24, 40));
    cell.fillRect(int(ex - 2), 17, 4, 3, bright ? kWhite : eye);
  }
  cell.fillRect(int(hx + 2), 25, 13, 4, rgb(30, 24, 40));
  cell.fillRect(int(hx + 4), 26, 9, 2, mix(eye, rgb(40, 20, 30), 0.4));
  // Crown of battlements, like the castle it guards.
  part(cell, stone, [&](Image& l, Colour c) {
    for (int k = 0; k < 4; ++k) l.fillRect(int(hx - 15 + k * 9), 1, 5, 5, c);
  }, Shading::Edge);
}

// ---- Balloon slime: a slime blown up round as a balloon, tied at the bottom, string swaying ----

void drawBalloonSlime(Image& cell, int frame, const Look& look) {
  Colour body = look.pal.main;
  double ph = phase(frame, 8) * 2 * kPi;
  double wob = std::sin(ph);
  double cx = 31.5, cy = 39 + std::cos(ph) * 1.5;
  double rx = 18.5 + wob * 1.2, ry = 17.5 - wob * 1.2;
  // String swaying under the knot.
  Colour string = rgb(240, 240, 250);
  for (int y = int(cy + ry + 3); y < 64; ++y) {
    double k = (y - (cy + ry + 3)) / 8.0;
    int x = int(cx + std::sin(ph + k * 2) * k * 2);
    cell.set(x, y, string);
    cell.set(x + 1, y, rgb(160, 160, 190));
  }
  // The knot.
  part(cell, body, [&](Image& l, Colour c) {
    l.fillPolygon({{cx - 3, cy + ry + 4}, {cx, cy + ry - 2}, {cx + 3, cy + ry + 4}}, c);
  }, Shading::Edge, edgeFor(body));
  // Balloon body with the drop's tip on top.
  part(cell, body, [&](Image& l, Colour c) {
    l.fillEllipse(cx, cy, rx, ry, c);
    l.fillPolygon({{cx - 8, cy - ry + 3}, {cx - 9 + wob, cy - ry - 6}, {cx - 1, cy - ry + 1}}, c);
  }, Shading::Round, edgeFor(body));
  // The stretched skin shines.
  cell.fillEllipse(cx - rx * 0.45, cy - ry * 0.45, 4.5, 3, light(body, 0.7));
  cell.fillEllipse(cx - rx * 0.5, cy - ry * 0.5, 2, 1.3, kWhite);
  cell.fillEllipse(cx + rx * 0.55, cy + ry * 0.5, 2, 1, light(body, 0.4));
  // Puffed cheeks, angry eyes and a wide grin.
  double ex = cx + 4, ey = cy - 2;
  glowEye(cell, ex, ey, 2.8, 2.4, rgb(255, 240, 120));
  glowEye(cell, ex + 10, ey, 2.8, 2.4, rgb(255, 240, 120));
  cell.set(int(ex + 1), int(ey), rgb(30, 20, 30));
  cell.set(int(ex + 11), int(ey), rgb(30, 20, 30));
  brow(cell, ex - 4, ey - 6, ex + 2, ey - 3.5);
  brow(cell, ex + 14, ey - 6, ex + 8, ey - 3.5);
  cell.fillEllipse(ex + 5, ey + 8, 6, 2.8, rgb(90, 20, 50));
  fang(cell, ex + 2, ey + 6, 2.5);
  fang(cell, ex + 8, ey + 6, 2.5);
  cell.fillEllipse(ex - 4, ey + 5, 2, 1.2, rgb(255, 150, 170));
  // A little crown tilted on top: the slimes' sky king.
  crown(cell, cx + 6, cy - ry + 2, 6, 7, kGold, rgb(80, 220, 255));
}

// ---- Snowman: two great snowballs, a bucket hat, a carrot nose, a scarf and stick arms ----

void drawSnowman(Image& cell, int frame, const Look& look) {
  Colour snow = rgb(244, 248, 255);
  Colour cloth = look.pal.main;
  double squash = frame / 4.0;
  double headY = 34 + 3 * squash, bodyY = 74 + 1.5 * squash;
  double wave = squash * 0.7;
  // Far arm behind the body.
  Colour wood = rgb(130, 86, 50);
  auto stick = [&](Pt a, Pt b) {
    part(cell, wood, [&](Image& l, Colour c) {
      art::capsule(l, a.x, a.y, b.x, b.y, 1.4, c);
      Pt m = lerp(a, b, 0.7);
      art::capsule(l, m.x, m.y, m.x + (b.x - a.x) * 0.15, m.y - 6, 1.0, c);
    }, Shading::Flat, rgb(60, 36, 20));
  };
  stick({32, 62}, {10, 44 - wave * 10});
  // Body, then head.
  part(cell, snow, [&](Image& l, Colour c) { l.fillEllipse(48, bodyY, 24 + squash, 21 - squash, c); }, Shading::Round,
       rgb(90, 110, 160));
  for (int k = 0; k < 3; ++k) cell.fillCircle(52, bodyY - 8 + k * 8, 2, rgb(50, 44, 60));
  part(cell, snow, [&](Image& l, Colour c) { l.fillEllipse(48, headY, 17, 16 - squash, c); }, Shading::Round,
       rgb(90, 110, 160));
  // Scarf with its end blowing back.
  part(cell, cloth, [&](Image& l, Colour c) {
    l.fillEllipse(48, headY + 15, 18, 4, c);
    l.fillPolygon({{36, headY + 15}, {24, headY + 24 + wave * 4}, {28, headY + 28}, {40, headY + 18}}, c);
  }, Shading::Edge);
  for (int x = 32; x < 66; x += 4) cell.line(x, int(headY + 13), x, int(headY + 17), light(cloth, 0.4));
  // Face: coal eyes, a cross brow and a carrot nose pointing forward; its shots come from
  // the mouth below the nose.
  for (double ex : {50.0, 60.0}) {
    cell.fillCircle(ex, headY - 4, 2.5, rgb(40, 34, 50));
    cell.set(int(ex - 1), int(headY - 5), kWhite);
  }
  brow(cell, 46, headY - 10, 53, headY - 8);
  brow(cell, 64, headY - 10, 57, headY - 8);
  part(cell, rgb(255, 140, 40), [&](Image& l, Colour c) {
    l.fillPolygon({{56, headY - 1}, {75, headY + 2}, {56, headY + 4}}, c);
  }, Shading::Edge);
  for (int k = 0; k < 5; ++k) cell.fillCircle(55 + k * 3, headY + 9 - (k == 0 || k == 4 ? 1 : 0), 1.2, rgb(40, 34, 50));
  // Bucket hat.
  part(cell, cloth, [&](Image& l, Colour c) {
    l.fillPolygon({{34, headY - 11}, {37, headY - 29}, {57, headY - 29}, {62, headY - 11}}, c);
    l.fillEllipse(48, headY - 11, 17, 3, c);
  }, Shading::Round);
  cell.fillRect(36, int(headY - 19), 24, 2, dark(cloth, 0.35));
  // Near arm waving.
  stick({62, 60}, {86, 44 - wave * 12});
}

// ---- Mother core: an armoured sphere with one great eye, held in a turning ring of clamps ----

void drawMotherCore(Image& cell, int frame, const Look& look) {
  Colour shell = look.pal.main;
  Colour metal = rgb(150, 156, 180);
  double turn = frame * (kPi / 2) / 9;  // four clamps: a quarter turn over the cycle
  double pulse = 0.5 + 0.5 * std::cos(phase(frame, 9) * 2 * kPi);
  double cx = 47.5, cy = 47.5;
  // Energy lines leaking from the core behind everything.
  for (int k = 0; k < 8; ++k) {
    double a = turn * 2 + k * kPi / 4;
    Pt p0 = Pt{cx, cy} + polar(26, a), p1 = Pt{cx, cy} + polar(37 + pulse * 3, a + 0.1);
    cell.line(int(p0.x), int(p0.y), int(p1.x), int(p1.y), light(look.pal.glow, 0.3));
  }
  // The outer ring and its clamps.
  part(cell, metal, [&](Image& l, Colour c) {
    l.fillCircle(cx, cy, 33, c);
    l.fillCircle(cx, cy, 28, kKey);
  }, Shading::Round);
  for (int k = 0; k < 4; ++k) {
    double a = turn + k * kPi / 2;
    Pt o = Pt{cx, cy} + polar(31, a);
    Pt u = polar(1, a), n{-u.y, u.x};
    Points pts;
    for (auto [du, dn] : {std::pair{-6.0, -7.0}, {6.0, -5.0}, {6.0, 5.0}, {-6.0, 7.0}}) {
      Pt p = o + u * du + n * dn;
      pts.push_back({p.x, p.y});
    }
    part(cell, shell, [&](Image& l, Colour c) { l.fillPolygon(pts, c); }, Shading::Round);
    Pt lamp = o + u * 2;
    cell.fillCircle(lamp.x, lamp.y, 2, frame % 3 == k % 3 ? kWhite : look.pal.glow);
  }
  // The core sphere, its plates and the eye.
  ball(cell, cx, cy, 25, 25, dark(shell, 0.1));
  for (int k = 0; k < 6; ++k) {
    double a = -turn + k * kPi / 3;
    Pt p0 = Pt{cx, cy} + polar(14, a), p1 = Pt{cx, cy} + polar(24, a);
    cell.line(int(p0.x), int(p0.y), int(p1.x), int(p1.y), dark(shell, 0.45));
  }
  cell.fillCircle(cx + 2, cy, 14, rgb(30, 20, 40));
  cell.fillCircle(cx + 2, cy, 12.5, mix(look.pal.glow, kWhite, 0.15 + 0.3 * pulse));
  cell.fillCircle(cx + 5, cy, 7.5, look.pal.accent);
  cell.fillCircle(cx + 6, cy, 3.5 + pulse, rgb(20, 10, 30));
  cell.fillCircle(cx + 1, cy - 5, 2.5, kWhite);
  // Sensor lights on the shell.
  cell.fillCircle(cx - 14, cy - 12, 2, look.pal.glow);
  cell.fillCircle(cx - 16, cy + 10, 2, look.pal.glow);
}

// ---- Turtle chief: a huge spiked, crowned turtle that stomps forward ----

void drawTurtleBoss(Image& cell, int frame, const Look& look) {
  Colour shell = mix(look.pal.main, rgb(40, 90, 60), 0.4);
  Colour skin = rgb(170, 200, 100);
  static const double kStep[5] = {0, 0.5, 1, -0.5, -1};
  double step = kStep[frame];
  double bob = -std::fabs(step) * 1.5;
  auto leg = [&](double x, double sw, Colour c) {
    part(cell, c, [&](Image& l, Colour col) {
      l.fillRect(int(x - 6 + sw * 3), int(44 + bob), 12, 14, col);
      l.fillEllipse(x + sw * 4, 59, 8, 4, col);
    }, Shading::Edge);
    for (int k = -1; k <= 1; ++k) cell.set(int(x + sw * 4 + k * 4 + 2), 61, kWhite);
  };
  leg(26, -step, dark(skin, 0.3));
  leg(62, step, dark(skin, 0.3));
  // Tail.
  part(cell, skin, [&](Image& l, Colour c) { l.fillPolygon({{14, 42 + bob}, {3, 50 + bob}, {16, 50 + bob}}, c); },
       Shading::Edge);
  // The great shell with golden spikes and plates.
  part(cell, shell, [&](Image& l, Colour c) {
    l.fillEllipse(42, 36 + bob, 33, 28, c);
    for (int y = int(47 + bob); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
  }, Shading::Round);
  Colour plate = dark(shell, 0.35);
  for (auto [px, py] : {std::pair{42.0, 22.0}, std::pair{25.0, 30.0}, std::pair{59.0, 30.0}, std::pair{42.0, 38.0}}) {
    for (int k = 0; k < 6; ++k) {
      Pt a = Pt{px, py + bob} + polar(8, k * kPi / 3), b = Pt{px, py + bob} + polar(8, (k + 1) * kPi / 3);
      cell.line(int(a.x), int(a.y), int(b.x), int(b.y), plate);
    }
  }
  for (int k = 0; k < 5; ++k) {
    double a = -kPi + 0.35 + k * 0.6;
    Pt base = Pt{42, 44 + bob} + Pt{std::cos(a) * 31, std::sin(a) * 29};
    Pt tip = base + polar(9, a);
    Pt s1 = base + polar(4, a - kPi / 2), s2 = base + polar(4, a + kPi / 2);
    part(cell, kGold, [&](Image& l, Colour c) { l.fillPolygon({{s1.x, s1.y}, {tip.x, tip.y}, {s2.x, s2.y}}, c); },
         Shading::Edge, rgb(90, 60, 20));
  }
  part(cell, rgb(230, 200, 120), [&](Image& l, Colour c) { l.fillRect(9, int(45 + bob), 67, 4, c); }, Shading::Edge);
  // Head on a thick neck reaching out from under the shell, crowned.
  double hx = 80, hy = 36 + bob;
  part(cell, skin, [&](Image& l, Colour c) {
    art::capsule(l, 64, 42 + bob, hx - 4, hy + 2, 9, c);
    l.fillEllipse(hx, hy - 2, 12, 10.5, c);
    l.fillPolygon({{hx + 2, hy - 8}, {hx + 15, hy - 2}, {hx + 15, hy + 2}, {hx, hy + 2}}, c);
    l.fillPolygon({{hx - 1, hy + 6}, {hx + 13, hy + 6}, {hx + 10, hy + 11}, {hx - 3, hy + 11}}, c);
  }, Shading::Round);
  // The jaw hangs open at the front: its shots come from there.
  cell.fillPolygon({{hx + 1, hy + 2}, {hx + 15, hy + 2}, {hx + 13, hy + 6}, {hx, hy + 6}}, rgb(150, 30, 40));
  fang(cell, hx + 4, hy + 2, 2.5);
  fang(cell, hx + 10, hy + 2, 2.5);
  glowEye(cell, hx + 3, hy - 5, 2.6, 2.2, rgb(255, 80, 60));
  brow(cell, hx - 2, hy - 10, hx + 7, hy - 7.5);
  crown(cell, hx - 2, hy - 10, 7, 8, kGold, rgb(255, 60, 90));
  leg(34, step, skin);
  leg(70, -step, skin);
}

// ---- Great butterfly: four wide patterned wings beating about a slender body ----

void drawButterfly(Image& cell, int frame, const Look& look) {
  Colour wing = rgb(226, 80, 200);
  Colour wing2 = rgb(120, 70, 230);
  double open = 1.0 - frame * 0.09;  // 1 spread .. 0.64 raised
  double cx = 32, cy = 32;
  auto wingPair = [&](bool upper, Colour c, Colour spot) {
    for (int s = -1; s <= 1; s += 2) {
      double w = (upper ? 28 : 21) * open;
      double top = upper ? cy - 29 : cy - 2, bottom = upper ? cy + 2 : cy + 27;
      part(cell, c, [&](Image& l, Colour col) {
        if (upper)
          l.fillPolygon({{cx + s * 2, cy - 2}, {cx + s * w * 0.5, top}, {cx + s * w, top + 3}, {cx + s * w * 0.95, cy - 6},
                         {cx + s * 2, cy + 2}},
                        col);
        else
          l.fillPolygon({{cx + s * 2, cy}, {cx + s * w, cy + 4}, {cx + s * w * 0.8, bottom - 4}, {cx + s * w * 0.35, bottom},
                         {cx + s * 2, cy + 6}},
                        col);
      }, Shading::Edge);
      // Eye-spots and a pale rim.
      double sx = cx + s * w * (upper ? 0.62 : 0.55), sy = upper ? cy - 16 : cy + 13;
      double sr = (upper ? 5 : 4) * std::max(0.45, open);
      cell.fillEllipse(sx, sy, sr * open + 0.8, sr, rgb(40, 20, 60));
      cell.fillEllipse(sx, sy, (sr - 1.5) * open + 0.5, sr - 1.5, spot);
      cell.fillEllipse(sx, sy, std::max(0.5, (sr - 3) * open), std::max(0.5, sr - 3), kWhite);
    }
  };
  wingPair(false, wing2, rgb(255, 220, 80));
  wingPair(true, wing, rgb(90, 230, 255));
  // Body, head and curling antennae.
  part(cell, rgb(60, 40, 80), [&](Image& l, Colour c) {
    l.fillEllipse(cx, cy + 6, 3.5, 14, c);
    l.fillCircle(cx + 1, cy - 9, 4.5, c);
  }, Shading::Round);
  for (int s = -1; s <= 1; s += 2) {
    cell.line(int(cx + 1), int(cy - 12), int(cx + 1 + s * 5), int(cy - 22), rgb(60, 40, 80));
    cell.fillCircle(cx + 1 + s * 5.5, cy - 23, 1.5, kGold);
  }
  glowEye(cell, cx + 3, cy - 9.5, 1.5, 1.5, rgb(255, 240, 120));
  // Glittering scales shaken from the wings.
  if (frame % 2 == 0) {
    sparkle(cell, 8 + frame * 2, 54 - frame, 1, rgb(255, 200, 240));
    sparkle(cell, 55 - frame, 50 + frame, 1, rgb(200, 240, 255));
  }
  (void)look;
}

// ---- Second witch: a floating sorceress with a tall hat, a staff held high and a tattered
// gown. Cells 0..4 hover; cells 5..8 show her dissolving into sparkles (5 nearly whole,
// 8 nearly gone), which the game plays forward to vanish and backward to appear. ----

void drawWitch2(Image& cell, int frame, const Look& look) {
  Colour gown = mix(look.pal.main, rgb(40, 20, 40), 0.45);
  Colour cape = rgb(60, 30, 90);
  Colour hair = rgb(226, 230, 246);
  int pose = frame < 5 ? frame : 0;
  double ph = phase(pose, 5) * 2 * kPi;
  double bob = std::sin(ph) * 1.5, flut = std::sin(ph + 1);
  Image fig(cell.w, cell.h);
  // Cape streaming behind.
  part(fig, cape, [&](Image& l, Colour c) {
    l.fillPolygon({{26, 50 + bob}, {36, 50 + bob}, {20, 92 + flut}, {8 + flut * 2, 86}, {14, 70 + bob}}, c);
  }, Shading::Edge);
  // Gown: a long tattered dress ending in points (she floats).
  part(fig, gown, [&](Image& l, Colour c) {
    Points pts{{27, 52 + bob}, {39, 52 + bob}, {48 + flut, 90}};
    for (int k = 0; k <= 5; ++k) pts.push_back({48 + flut - k * 6.4, k % 2 ? 88.0 + bob : 95.0});
    pts.push_back({16 - flut, 90});
    l.fillPolygon(pts, c);
  }, Shading::Round);
  fig.fillRect(27, int(60 + bob), 13, 2, look.pal.accent);
  // Hair falling long behind, head.
  part(fig, hair, [&](Image& l, Colour c) { art::taper(l, 30, 42 + bob, 22 - flut, 66 + bob, 7, 3, c); }, Shading::Edge);
  part(fig, kSkin, [&](Image& l, Colour c) { l.fillEllipse(34, 45 + bob, 7, 7, c); }, Shading::Round);
  part(fig, hair, [&](Image& l, Colour c) { l.fillEllipse(32, 41 + bob, 8, 4, c); }, Shading::Edge);
  glowEye(fig, 37.5, 45.5 + bob, 1.4, 1.6, rgb(255, 70, 90));
  fig.set(36, int(50 + bob), rgb(160, 40, 70));
  fig.set(37, int(50 + bob), rgb(160, 40, 70));
  // Tall hat, its point curling back.
  Colour hatC = rgb(44, 28, 60);
  part(fig, hatC, [&](Image& l, Colour c) {
    l.fillEllipse(33, 39 + bob, 15, 3.2, c);
    l.fillPolygon({{24, 39 + bob}, {26, 26 + bob}, {20, 14 + bob}, {12 - flut, 12 + bob}, {18, 20 + bob}, {32, 26 + bob},
                   {42, 39 + bob}},
                  c);
  }, Shading::Edge);
  fig.fillRect(25, int(35 + bob), 16, 2, look.pal.accent);
  // Staff raised high, its orb the source of her spells.
  fig.line(44, int(58 + bob), 49, int(19 + bob), rgb(120, 80, 60));
  fig.line(45, int(58 + bob), 50, int(19 + bob), rgb(90, 60, 40));
  part(fig, gown, [&](Image& l, Colour c) { art::capsule(l, 37, 54 + bob, 45, 46 + bob, 2.6, c); }, Shading::Edge);
  fig.fillCircle(46, 45.5 + bob, 2.2, kSkin);
  // A crescent moon cradles the orb.
  part(fig, kGold, [&](Image& l, Colour c) {
    l.fillCircle(49, 15 + bob, 7.5, c);
    l.fillCircle(49, 12 + bob, 7, kKey);
  }, Shading::Edge, rgb(90, 60, 20));
  Colour orb = mix(look.pal.main, rgb(255, 60, 160), 0.4);
  ball(fig, 49, 14 + bob, 4.6 + (pose % 2) * 0.6, 4.6 + (pose % 2) * 0.6, orb, rgb(70, 10, 40));
  fig.fillCircle(49, 14 + bob, 1.8, rgb(255, 220, 240));
  fig.set(47, int(12 + bob), kWhite);
  if (pose % 2 == 0) sparkle(fig, 56, int(9 + bob), 2, look.pal.glow);
  if (frame >= 5) {
    // Dissolving: fewer and fewer of her pixels remain, and sparkles rise where she was.
    static const double kKeep[4] = {0.75, 0.5, 0.28, 0.1};
    ditherAway(fig, kKeep[frame - 5]);
    int n = frame - 3;
    for (int k = 0; k < n; ++k)
      sparkle(fig, 18 + (k * 11 + frame * 5) % 30, 30 + (k * 23 + frame * 9) % 60, 1 + (k + frame) % 2,
              look.pal.glow);
  }
  cell.blit(fig, 0, 0);
}

// ---- Shadow: a dark figure with burning eyes. Cells 0..3: it hangs in the air and casts
// (1..3 the spell gathering in its outstretched hand); 4..7: it dashes, stretched out with
// streaks of darkness trailing behind (4 sets off, 5..7 repeat). ----

void drawShadow(Image& cell, int frame, const Look& look) {
  Colour dark1 = look.pal.main;
  Colour dark2 = mix(look.pal.main, rgb(120, 60, 160), 0.35);
  Colour eyes = look.pal.glow;
  bool dash = frame >= 4;
  double lean = dash ? (frame == 4 ? 0.25 : 0.55) : 0.0;
  double wisp = frame * 1.7;
  Image fig(cell.w, cell.h);
  // Lower body trailing into wisps instead of legs.
  part(fig, dark2, [&](Image& l, Colour c) {
    Points pts{{24, 34}, {40, 34}, {42, 50}};
    for (int k = 0; k < 4; ++k)
      pts.push_back({40 - k * 5.0 + std::sin(wisp + k) * 2, k % 2 ? 55.0 : 62.0 + std::sin(wisp + k)});
    pts.push_back({20, 52});
    l.fillPolygon(pts, c);
  }, Shading::Edge, rgb(16, 8, 24));
  // Torso, hood and head.
  part(fig, dark1, [&](Image& l, Colour c) {
    l.fillPolygon({{24, 18}, {40, 18}, {43, 40}, {21, 40}}, c);
    l.fillEllipse(32, 13, 9, 10, c);
    l.fillPolygon({{24, 10}, {20, 2}, {30, 5}}, c);
    l.fillPolygon({{34, 5}, {42, 1}, {40, 10}}, c);
  }, Shading::Round, rgb(16, 8, 24));
  // Burning eyes.
  for (double ex : {33.0, 38.5}) {
    fig.fillEllipse(ex, 13, 2.2, 1.4, eyes);
    fig.set(int(ex), 13, kWhite);
  }
  fig.line(31, 10, 35, 11, eyes);
  // Arms: while casting, one reaches forward at head height where its magic gathers.
  if (!dash) {
    double reach = 1.0;
    part(fig, dark1, [&](Image& l, Colour c) {
      art::capsule(l, 37, 21, 44 + reach * 8, 21 - reach * 2, 3, c);
      art::capsule(l, 26, 22, 20, 34, 2.6, c);
    }, Shading::Edge, rgb(16, 8, 24));
    if (frame > 0) {
      double r = 2.5 + frame * 1.2;
      fig.fillCircle(56, 19, r + 1.2, mix(eyes, rgb(60, 0, 40), 0.5));
      fig.fillCircle(56, 19, r, eyes);
      fig.fillCircle(55.5, 18.5, r * 0.5, kWhite);
    }
  } else {
    part(fig, dark1, [&](Image& l, Colour c) {
      art::capsule(l, 36, 22, 28, 36, 3, c);
      art::capsule(l, 27, 22, 16, 30, 2.6, c);
    }, Shading::Edge, rgb(16, 8, 24));
  }
  if (dash) {
    shearRows(fig, lean, 50);
    // Streaks of darkness left behind.
    for (int k = 0; k < 4; ++k) {
      int y = 14 + k * 11 + (frame * 3 + k * 5) % 4;
      int len = 10 + ((frame + k) % 3) * 4;
      for (int x = 2; x < 2 + len; ++x)
        if (fig.get(x, y) == kKey) fig.set(x, y, (x + frame) % 3 ? dark2 : dark1);
    }
  }
  cell.blit(fig, 0, 0);
}

}  // namespace enemyart
