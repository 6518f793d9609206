// The small creatures of the first dungeons: slimes (and the great slime kings), bees,
// caterpillars, pumpkins, bats, mushrooms, pig-raccoons, birds and penguins.
#include <cmath>
#include <tuple>

#include "enemy_art.h"

using namespace gfx;
using art::kPi;

namespace enemyart {

namespace {

const Colour kCream = rgb(250, 240, 214);
const Colour kPink = rgb(255, 150, 170);
const Colour kBeak = rgb(255, 170, 50);
const Colour kGold = rgb(255, 204, 60);

// ---- Slimes ----

// A jelly drop resting on the ground line `bottom`, centred on cx; k scales it (1 = the 64 x 64
// slime). squash 0..1 flattens and widens it.
void slimeBody(Image& img, double cx, double bottom, double k, double squash, const Look& look) {
  Colour body = look.pal.main;
  double h = (34 - 8 * squash) * k, rx = (18.5 + 3 * squash) * k;
  double top = bottom - h;
  Colour edge = wears(look, "黒") ? art::kEdge : edgeFor(body);
  part(img, body, [&](Image& l, Colour c) {
    l.fillEllipse(cx, bottom - h * 0.52, rx * 0.92, h * 0.52, c);
    l.fillEllipse(cx, bottom - h * 0.24, rx, h * 0.24, c);
    // The drop's tip, leaning back.
    double tip = (6 - 3 * squash) * k;
    l.fillPolygon({{cx - 7 * k, top + 4 * k}, {cx - 5 * k - tip * 0.6, top - tip}, {cx + 1 * k, top + 2 * k}}, c);
    for (int x = 0; x < l.w; ++x)
      for (int y = int(bottom) - 1; y < l.h; ++y) l.set(x, y, kKey);
  }, Shading::Round, edge);
  // The light passing through: a pale core and a bright glint.
  img.fillEllipse(cx - rx * 0.45, top + h * 0.3, std::max(1.0, 3.2 * k), std::max(1.0, 2.2 * k), light(body, 0.7));
  img.fillEllipse(cx - rx * 0.5, top + h * 0.27, std::max(0.6, 1.6 * k), std::max(0.6, 1.0 * k), kWhite);
  img.set(int(cx - rx * 0.25), int(top + h * 0.18), kWhite);
}

void slimeFace(Image& img, double cx, double bottom, double k, double squash, const Look& look) {
  double h = (34 - 8 * squash) * k;
  double ey = bottom - h * 0.5, ex = cx + 4 * k;
  double erx = std::max(1.0, 2.0 * k), ery = std::max(1.5, 3.4 * k - squash * 0.6 * k);
  if (look.elite()) {
    // Angry: glowing eyes under slanted brows.
    Colour g = look.pal.glow;
    if (look.boss() && wears(look, "青")) g = rgb(255, 236, 120);
    glowEye(img, ex, ey, erx * 1.1, ery * 0.75, g);
    glowEye(img, ex + 9 * k, ey, erx * 1.1, ery * 0.75, g);
    brow(img, ex - 3 * k, ey - 5 * k, ex + 2 * k, ey - 2.5 * k);
    brow(img, ex + 12 * k, ey - 5 * k, ex + 7 * k, ey - 2.5 * k);
    double my = ey + 6 * k;
    img.line(int(ex), int(my), int(ex + 9 * k), int(my), art::kEdge);
    if (k >= 1) {
      fang(img, ex + 1.5 * k, my + 1, 3 * k);
      fang(img, ex + 7.5 * k, my + 1, 3 * k);
    }
    return;
  }
  cuteEye(img, ex, ey, erx, ery);
  cuteEye(img, ex + 9 * k, ey, erx, ery);
  // A small smile and rosy cheeks.
  double my = ey + 5 * k;
  for (int i = -2; i <= 2; ++i)
    img.set(int(ex + 4.5 * k + i * k), int(my + (std::abs(i) == 2 ? -1 : 0)), art::kEdge);
  img.set(int(ex - 3 * k), int(my - 1), kPink);
  img.set(int(ex + 12 * k), int(my - 1), kPink);
}

void slimeSheet(Image& cell, int frame, const Look& look, double k, double cx, double bottom) {
  double squash = frame / 4.0;
  slimeBody(cell, cx, bottom, k, squash, look);
  slimeFace(cell, cx, bottom, k, squash, look);
  double h = (34 - 8 * squash) * k, top = bottom - h;
  if (wears(look, "金")) {
    // Gold glitters: sparkles move round it.
    int s = frame % 3;
    sparkle(cell, int(cx - 10 * k + s * 6 * k), int(top + 6 * k + s * 3), 2, look.pal.accent);
    sparkle(cell, int(cx + 14 * k - s * 4 * k), int(bottom - 8 * k), 1, look.pal.accent);
  }
  if (look.boss()) {
    // The slime king's crown rides the top of the drop and bobs with it.
    bool final = wears(look, "赤");
    crown(cell, cx + 1, top + 3, final ? 10 : 8, final ? 11 : 9, kGold, final ? rgb(140, 60, 255) : rgb(255, 60, 90));
    if (final) {
      // The last king wears a dark mantle of spikes along its back.
      for (int i = 0; i < 3; ++i) {
        double bx = cx - 16 + i * 4, by = bottom - 10 - i * 7;
        part(cell, rgb(70, 40, 90), [&](Image& l, Colour c) {
          l.fillPolygon({{bx, by}, {bx - 7, by - 3}, {bx + 1, by - 6}}, c);
        }, Shading::Edge);
      }
    }
  } else if (look.rank == Rank::Elite) {
    // The big dark slime grows two little horns.
    for (int s = -1; s <= 1; s += 2) {
      double hx = cx + 4 + s * 7, hy = top + 6;
      part(cell, rgb(230, 226, 240), [&](Image& l, Colour c) {
        l.fillPolygon({{hx - 3, hy + 2}, {hx + s * 1.5 + 1, hy - 7}, {hx + 3, hy + 2}}, c);
      }, Shading::Edge);
    }
  }
}

}  // namespace

void drawSlime(Image& cell, int frame, const Look& look) { slimeSheet(cell, frame, look, 1.0, 32, 63); }

void drawSlimeMini(Image& cell, int frame, const Look& look) { slimeSheet(cell, frame, look, 0.5, 15.5, 31); }

// ---- Bee: striped abdomen, round head with big eye, wings beating up and down ----

void drawBee(Image& cell, int frame, const Look& look) {
  bool black = wears(look, "黒");
  Colour body = look.pal.main;
  Colour stripe = black ? look.pal.accent : rgb(58, 44, 60);
  double bob = frame ? 1 : 0;
  // The far wing behind the body.
  Colour wingC = rgb(206, 232, 255);
  auto wing = [&](double ox, double angle, double len) {
    part(cell, wingC, [&](Image& l, Colour c) {
      Pt root{15 + ox, 11 + bob};
      Pt tip = root + polar(len, angle);
      Pt mid = lerp(root, tip, 0.55);
      l.fillEllipse(mid.x, mid.y, len * 0.55, len * 0.3, c);
    }, Shading::Flat, rgb(90, 110, 160));
  };
  double up = frame == 0 ? -2.0 : -2.7;
  wing(-3, up - 0.25, frame == 0 ? 12 : 10);
  // Stinger, abdomen with stripes, thorax, head.
  part(cell, rgb(60, 50, 70), [&](Image& l, Colour c) { l.fillPolygon({{1, 20 + bob}, {7, 16 + bob}, {7, 23 + bob}}, c); },
       Shading::Flat);
  part(cell, body, [&](Image& l, Colour c) {
    l.fillEllipse(10.5, 19 + bob, 8, 7, c);
    for (int s = 0; s < 2; ++s) {
      double x = 7.5 + s * 4.5;
      for (int y = 0; y < 32; ++y)
        for (int x2 = int(x); x2 < int(x) + 2; ++x2)
          if (l.get(x2, y) != kKey) l.set(x2, y, stripe);
    }
  }, Shading::Flat);
  // Re-shade the abdomen by hand: light top, dark belly.
  for (int y = 0; y < 32; ++y)
    for (int x = 2; x < 19; ++x) {
      Colour c = cell.get(x, y);
      if (c == body && y < 15 + bob) cell.set(x, y, light(body, 0.35));
      if (c == body && y > 22 + bob) cell.set(x, y, dark(body, 0.25));
    }
  ball(cell, 18.5, 16 + bob, 5, 5, black ? dark(body, 0.1) : rgb(120, 84, 60));
  ball(cell, 25, 14 + bob, 5.8, 5.5, body);
  // Antennae.
  cell.line(26, int(9 + bob), 28, int(4 + bob), art::kEdge);
  cell.line(28, int(4 + bob), 30, int(4 + bob), art::kEdge);
  cell.set(30, int(3 + bob), art::kEdge);
  if (black) {
    glowEye(cell, 27.5, 13 + bob, 1.6, 1.6, look.pal.glow);
    brow(cell, 25, 10 + bob, 29.5, 11 + bob);
  } else {
    cuteEye(cell, 27.5, 13.5 + bob, 1.4, 2.2);
  }
  // Legs tucked under.
  for (int i = 0; i < 3; ++i) cell.line(15 + i * 3, int(21 + bob), 14 + i * 3, int(24 + bob), art::kEdge);
  // The near wing over the body.
  wing(0, up, frame == 0 ? 13 : 11);
}

// ---- Caterpillar: a row of round segments ending in a big head; it bunches up and stretches ----

void drawCaterpillar(Image& cell, int frame, const Look& look) {
  double bunch = frame / 4.0;
  Colour body = look.pal.main;
  Colour belly = light(body, 0.45);
  const int n = 5;
  double tail = 9 + 5 * bunch, headX = 50;
  double step = (headX - 8 - tail) / (n - 1);
  // Segments from the tail forward; the middle ones hump up as it bunches.
  for (int i = 0; i < n; ++i) {
    double x = tail + i * step;
    double hump = std::sin((i + 0.5) / n * kPi) * 7 * bunch;
    double r = 6.5 + (i == n - 1 ? 0.5 : 0);
    double y = 31 - r - hump;
    // Little feet under every segment.
    part(cell, dark(body, 0.45), [&](Image& l, Colour c) {
      l.fillEllipse(x - 2, std::min(30.0, y + r + 0.5), 1.6, 1.4, c);
      l.fillEllipse(x + 2.5, std::min(30.0, y + r + 0.5), 1.6, 1.4, c);
    }, Shading::Flat);
    part(cell, body, [&](Image& l, Colour c) {
      l.fillEllipse(x, y, r + 1, r, c);
      l.fillEllipse(x, y + r * 0.55, r * 0.8, r * 0.4, belly);
    }, Shading::Round);
    cell.fillCircle(x - 1, y - r * 0.4, 1.6, look.pal.accent);
    cell.set(int(x - 2), int(y - r * 0.4 - 1), light(look.pal.accent, 0.5));
  }
  // Head.
  double hy = 18 - 1.5 * bunch;
  cell.line(int(headX - 2), int(hy - 8), int(headX - 5), int(hy - 14), art::kEdge);
  cell.line(int(headX + 4), int(hy - 8), int(headX + 6), int(hy - 15), art::kEdge);
  cell.fillCircle(headX - 5, hy - 14.5, 1.5, look.pal.accent);
  cell.fillCircle(headX + 6, hy - 15.5, 1.5, look.pal.accent);
  ball(cell, headX, hy, 9, 9.5, light(body, 0.15));
  cuteEye(cell, headX + 2, hy - 1, 1.8, 3.0);
  cuteEye(cell, headX + 7, hy - 1, 1.5, 2.8);
  cell.fillRect(int(headX + 4), int(hy + 5), 3, 1, art::kEdge);
  cell.set(int(headX - 1), int(hy + 3), kPink);
  cell.set(int(headX), int(hy + 3), kPink);
}

// ---- Pumpkin: a carved lantern face lit from inside, a stem and a curl of vine ----

void drawPumpkin(Image& cell, int frame, const Look& look) {
  double squash = frame / 4.0;
  // The yellow pumpkin ripens toward orange so its lit face still stands out.
  Colour skin = wears(look, "黄") ? mix(look.pal.main, rgb(255, 130, 30), 0.45) : look.pal.main;
  double cx = 32, rx = 24 + 2 * squash, ry = 21 - 3 * squash, cy = 63 - ry;
  // Stem and leaf first so the body overlaps their roots.
  double top = cy - ry;
  part(cell, rgb(110, 140, 60), [&](Image& l, Colour c) {
    art::taper(l, cx - 1, top + 4, cx + 2, top - 6, 3.2, 2.2, c);
    l.fillEllipse(cx + 8, top - 1, 5.5, 2.6, c);
  }, Shading::Edge);
  cell.line(int(cx - 4), int(top), int(cx - 8), int(top - 5), rgb(90, 120, 50));
  cell.line(int(cx - 8), int(top - 5), int(cx - 6), int(top - 8), rgb(90, 120, 50));
  part(cell, skin, [&](Image& l, Colour c) {
    l.fillEllipse(cx, cy, rx, ry, c);
    l.fillEllipse(cx, cy - ry * 0.1, rx * 0.96, ry * 1.02, c);
  }, Shading::Round);
  // Ribs: darker grooves between the lobes.
  Colour groove = dark(skin, 0.3);
  for (double off : {-0.55, 0.0, 0.55}) {
    double gx = cx + off * rx;
    for (int y = int(cy - ry + 3); y < int(cy + ry - 2); ++y) {
      double t = (y - cy) / ry;
      int x = int(gx + off * 6 * (1 - t * t));
      if (cell.get(x, y) != kKey && cell.get(x, y) != art::kEdge) cell.set(x, y, groove);
    }
  }
  // The carved face glows; the light flickers with the frames.
  Colour lit = mix(rgb(255, 214, 80), look.pal.glow, 0.35);
  Colour hot = frame % 2 ? light(lit, 0.5) : lit;
  Colour hole = rgb(70, 30, 20);
  double fx = cx + 6, fy = cy - 2;
  auto carve = [&](const Points& pts) {
    cell.fillPolygon(pts, hole);
    Points in;
    for (auto [x, y] : pts) in.push_back({x + (fx - x) * 0.25, y + (fy - y) * 0.15 + 0.6});
    cell.fillPolygon(in, hot);
  };
  if (look.elite()) {
    carve({{fx - 10, fy - 9}, {fx - 2, fy - 5}, {fx - 8, fy - 2}});
    carve({{fx + 14, fy - 9}, {fx + 5, fy - 5}, {fx + 11, fy - 2}});
  } else {
    carve({{fx - 8, fy - 2}, {fx - 4.5, fy - 9}, {fx - 1, fy - 2}});
    carve({{fx + 5, fy - 2}, {fx + 8.5, fy - 9}, {fx + 12, fy - 2}});
  }
  carve({{fx - 11, fy + 3}, {fx - 7, fy + 6}, {fx - 4, fy + 4}, {fx - 1, fy + 7}, {fx + 3, fy + 4}, {fx + 7, fy + 7},
         {fx + 11, fy + 4}, {fx + 14, fy + 2}, {fx + 11, fy + 11}, {fx + 2, fy + 13}, {fx - 6, fy + 11}});
  if (look.elite()) {
    // The big blue pumpkin wears a witch's hat.
    double hy = top + 5;
    part(cell, rgb(60, 44, 96), [&](Image& l, Colour c) {
      l.fillEllipse(cx + 1, hy, 17, 3.5, c);
      l.fillPolygon({{cx - 9, hy}, {cx - 10, hy - 9}, {cx - 16, hy - 18}, {cx - 3, hy - 12}, {cx + 11, hy}}, c);
    }, Shading::Edge);
    cell.fillRect(int(cx - 7), int(hy - 4), 16, 2, rgb(255, 204, 60));
  }
}

// ---- Bat: a furry round body, big ears, glowing eyes, wings beating ----

void drawBat(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  Colour membrane = mix(dark(fur, 0.35), rgb(120, 60, 110), 0.3);
  static const double kLift[3] = {-0.75, 0.05, 0.7};
  double lift = kLift[frame];
  double by = 15 + (frame == 2 ? -1 : frame == 0 ? 1 : 0);
  batWing(cell, {12, by - 1}, 11.5, kPi - lift, 0.8, membrane);
  batWing(cell, {20, by - 1}, 11.5, lift, 0.8, membrane);
  // Ears, then the body over their roots.
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillPolygon({{11, by - 3}, {12, by - 11}, {16, by - 5}}, c);
    l.fillPolygon({{16, by - 5}, {21, by - 11}, {21, by - 3}}, c);
  }, Shading::Edge);
  ball(cell, 16, by + 1, 6.5, 6.2, fur);
  cell.fillEllipse(16, by + 4, 3.5, 2.4, light(fur, 0.35));
  // Small glowing eyes and two fangs: at this size every pixel is placed by hand.
  for (int ex : {15, 19}) {
    cell.fillRect(ex, int(by - 1), 2, 2, rgb(230, 30, 60));
    cell.set(ex, int(by - 1), kWhite);
  }
  for (int fx : {16, 19}) {
    cell.set(fx, int(by + 4), kWhite);
    cell.set(fx, int(by + 5), kWhite);
  }
  // Feet.
  cell.set(14, int(by + 8), art::kEdge);
  cell.set(18, int(by + 8), art::kEdge);
}

// ---- Mushroom: a spotted cap on a stubby stem with a face; it crouches and springs ----

void drawMushroom(Image& cell, int frame, const Look& look) {
  double squash = frame / 4.0;
  Colour cap = look.pal.main;
  double stemTop = 30 + 6 * squash, capY = 22 + 7 * squash;
  double capRx = 22 + 2 * squash, capRy = 17 - 2 * squash;
  // Feet.
  part(cell, rgb(200, 170, 130), [&](Image& l, Colour c) {
    l.fillEllipse(24, 61, 6, 2.6, c);
    l.fillEllipse(41, 61, 6, 2.6, c);
  }, Shading::Edge);
  // Stem with the face.
  part(cell, kCream, [&](Image& l, Colour c) {
    l.fillEllipse(32, stemTop + (60 - stemTop) / 2, 11 + 2 * squash, (60 - stemTop) / 2 + 1, c);
  }, Shading::Round);
  double ey = stemTop + 6 + 2 * (1 - squash);
  if (wears(look, "灰")) {
    glowEye(cell, 36, ey, 1.6, 2.2, look.pal.glow);
    glowEye(cell, 42, ey, 1.6, 2.2, look.pal.glow);
    brow(cell, 34, ey - 4, 38, ey - 2.5);
    brow(cell, 44, ey - 4, 40, ey - 2.5);
  } else {
    cuteEye(cell, 36, ey, 1.6, 2.8);
    cuteEye(cell, 42, ey, 1.6, 2.8);
  }
  cell.fillRect(38, int(ey + 5), 2, 1, art::kEdge);
  cell.set(33, int(ey + 3), kPink);
  cell.set(44, int(ey + 3), kPink);
  // Cap: a dome with a flat underside and round spots.
  part(cell, cap, [&](Image& l, Colour c) {
    l.fillEllipse(31, capY, capRx, capRy, c);
    for (int y = int(capY + capRy * 0.45); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
    l.fillEllipse(31, capY + capRy * 0.45, capRx - 1, 2.6, c);
  }, Shading::Round);
  Colour spot = wears(look, "茶") ? rgb(252, 236, 200) : kCream;
  for (auto [sx, sy, sr] : {std::tuple{22.0, -7.0, 3.6}, {36.0, -9.0, 3.0}, {44.0, -2.0, 2.6}, {13.0, -1.0, 2.4},
                            {29.0, 0.0, 2.2}}) {
    double y = capY + sy * (capRy / 17);
    if (cell.get(int(sx), int(y)) == kKey) continue;
    cell.fillEllipse(sx, y, sr, sr * 0.85, spot);
    cell.set(int(sx - sr * 0.4), int(y - sr * 0.4), kWhite);
  }
}

// ---- Pig-raccoon: a round furry body, raccoon mask, pig snout and a ringed tail; it trots ----

void drawButanuki(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  Colour mask = dark(fur, 0.55);
  double ph = phase(frame, 5) * 2 * kPi;
  double bob = std::fabs(std::sin(ph)) * -1.5;
  // Legs: four stubs swinging in pairs.
  for (int i = 0; i < 4; ++i) {
    double base = 16 + i * 9.5;
    double swing = std::sin(ph + (i % 2 ? kPi : 0)) * 3;
    Colour c = i % 2 ? dark(fur, 0.45) : dark(fur, 0.3);
    part(cell, c, [&](Image& l, Colour col) { art::capsule(l, base, 52 + bob, base + swing, 60.5, 3.2, col); },
         Shading::Edge);
  }
  // Ringed bushy tail.
  double tw = std::sin(ph) * 2;
  part(cell, fur, [&](Image& l, Colour c) { art::taper(l, 16, 44 + bob, 7, 30 + tw, 5.5, 4.5, c); }, Shading::Edge);
  for (int k = 0; k < 2; ++k) {
    Pt a = lerp({16, 44 + bob}, {7, 30 + tw}, 0.35 + k * 0.35);
    cell.fillEllipse(a.x, a.y, 4.5, 1.6, mask);
  }
  // Body, belly.
  ball(cell, 31, 42 + bob, 21, 16, fur);
  cell.fillEllipse(34, 49 + bob, 12, 7, light(fur, 0.55));
  // Head with ears, mask and snout.
  double hx = 44, hy = 33 + bob;
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillEllipse(hx - 6, hy - 11, 4.5, 5, c);
    l.fillEllipse(hx + 6, hy - 12, 4.5, 5, c);
  }, Shading::Edge);
  cell.fillEllipse(hx - 6, hy - 11, 2, 2.5, kPink);
  cell.fillEllipse(hx + 6, hy - 12, 2, 2.5, kPink);
  ball(cell, hx, hy, 12.5, 11, light(fur, 0.1));
  cell.fillEllipse(hx + 2, hy - 1, 10, 4.2, mask);
  cell.fillEllipse(hx + 1, hy + 6, 7, 4, light(fur, 0.6));
  if (look.elite()) {
    glowEye(cell, hx - 2, hy - 1.5, 1.8, 1.8, look.pal.accent);
    glowEye(cell, hx + 6, hy - 1.5, 1.8, 1.8, look.pal.accent);
    brow(cell, hx - 5, hy - 6, hx, hy - 4);
    brow(cell, hx + 9, hy - 6, hx + 4, hy - 4);
    // The big one balances a leaf on its head.
    part(cell, rgb(100, 190, 70), [&](Image& l, Colour c) {
      l.fillEllipse(hx, hy - 15, 6, 3, c);
      l.set(int(hx - 6), int(hy - 17), c);
    }, Shading::Edge);
  } else {
    cuteEye(cell, hx - 2, hy - 1, 1.5, 2.2, rgb(250, 250, 255));
    cuteEye(cell, hx + 6, hy - 1, 1.5, 2.2, rgb(250, 250, 255));
    cell.set(int(hx - 2), int(hy), rgb(20, 14, 30));
    cell.set(int(hx + 6), int(hy), rgb(20, 14, 30));
  }
  // Pig snout pointing forward.
  part(cell, kPink, [&](Image& l, Colour c) { l.fillEllipse(hx + 11, hy + 3, 4, 3.5, c); }, Shading::Round);
  cell.set(int(hx + 10), int(hy + 3), rgb(150, 60, 80));
  cell.set(int(hx + 13), int(hy + 3), rgb(150, 60, 80));
}

// ---- Bird: a plump bird with a pale breast, flapping big wings ----

void drawBird(Image& cell, int frame, const Look& look) {
  Colour plume = look.pal.main;
  static const double kWing[4] = {-1.35, -0.45, 0.55, -0.2};
  double bob = frame == 2 ? -2 : frame == 0 ? 2 : 0;
  double wa = kWing[frame];
  // The far wing behind the body, slightly darker.
  featherWing(cell, {27, 24 + bob}, 21, kPi + 0.35 - wa * 0.2 + (wa - 0.2) * -0.9, dark(plume, 0.25));
  // Tail feathers.
  part(cell, dark(plume, 0.15), [&](Image& l, Colour c) {
    l.fillPolygon({{20, 27 + bob}, {9, 24 + bob}, {10, 30 + bob}, {8, 35 + bob}, {21, 33 + bob}}, c);
  }, Shading::Edge);
  ball(cell, 30, 30 + bob, 15.5, 12.5, plume);
  cell.fillEllipse(36, 35 + bob, 9, 6.5, light(plume, 0.6));
  // Head, crest, beak, eye.
  double hx = 43, hy = 21 + bob;
  part(cell, plume, [&](Image& l, Colour c) {
    l.fillPolygon({{hx - 6, hy - 6}, {hx - 12, hy - 14}, {hx - 2, hy - 9}, {hx - 3, hy - 15}, {hx + 2, hy - 8}}, c);
  }, Shading::Edge);
  ball(cell, hx, hy, 9.5, 9, plume);
  part(cell, kBeak, [&](Image& l, Colour c) {
    l.fillPolygon({{hx + 7, hy - 2}, {hx + 16, hy + 1}, {hx + 7, hy + 4}}, c);
  }, Shading::Edge);
  cell.line(int(hx + 8), int(hy + 1), int(hx + 14), int(hy + 1), dark(kBeak, 0.4));
  if (wears(look, "灰")) {
    glowEye(cell, hx + 3, hy - 2, 1.8, 1.6, look.pal.glow);
    brow(cell, hx, hy - 6, hx + 6, hy - 4);
  } else {
    cuteEye(cell, hx + 3.5, hy - 2, 1.7, 2.6);
  }
  // Feet tucked under.
  cell.line(30, int(42 + bob), 30, int(45 + bob), kBeak);
  cell.line(35, int(42 + bob), 36, int(45 + bob), kBeak);
  // The near wing over the body.
  featherWing(cell, {29, 27 + bob}, 22, kPi + 0.35 + wa * 0.95, plume);
}

// ---- Penguin: a white-fronted bird waddling from one foot to the other ----

void drawPenguin(Image& cell, int frame, const Look& look) {
  Colour back = look.pal.main;
  Image fig(cell.w, cell.h);
  double lean = (frame - 1.5) / 1.5;  // -1 .. 1
  // Feet: the one in front steps out as it leans.
  part(fig, kBeak, [&](Image& l, Colour c) {
    l.fillEllipse(27 - lean * 2, 62, 5, 2, c);
    l.fillEllipse(37 + lean * 2, 62 - (lean > 0 ? lean : 0), 5, 2, c);
  }, Shading::Edge);
  // Far flipper, body, belly, near flipper.
  part(fig, dark(back, 0.3), [&](Image& l, Colour c) { art::taper(l, 24, 38, 17, 52 - lean * 2, 3.5, 1.5, c); },
       Shading::Edge);
  ball(fig, 32, 42, 12.5, 20.5, back);
  part(fig, rgb(246, 246, 252), [&](Image& l, Colour c) { l.fillEllipse(35, 47, 8.5, 14, c); }, Shading::Round,
       rgb(120, 120, 150));
  // Face: the white reaches up round the eye.
  fig.fillEllipse(37, 31, 5, 4.5, rgb(246, 246, 252));
  part(fig, kBeak, [&](Image& l, Colour c) { l.fillPolygon({{41, 31}, {49, 33.5}, {41, 36}}, c); }, Shading::Edge);
  if (look.rank == Rank::Elite) {
    glowEye(fig, 38, 30.5, 1.6, 1.6, look.pal.glow);
    brow(fig, 35, 27, 40.5, 28.5);
    // A crest of yellow feathers like a little crown.
    for (int i = 0; i < 3; ++i) fig.line(30 + i * 3, 22, 26 + i * 3, 15 - i, rgb(255, 214, 60));
  } else {
    cuteEye(fig, 38, 30.5, 1.5, 2.4);
  }
  fig.set(35, 34, kPink);
  part(fig, back, [&](Image& l, Colour c) { art::taper(l, 38, 38, 45, 51 + lean * 2, 3.5, 1.5, c); },
       Shading::Edge);
  shearRows(fig, lean * 0.09, 62);
  cell.blit(fig, 0, 0);
}

}  // namespace enemyart
