// Beasts of the caves, ruins and labyrinth: cats, cat-bats, rats, bombers, hermit shells,
// turtles, jellyfish, werewolves, moles, snakes, lizards and skeletons.
#include <cmath>

#include "enemy_art.h"

using namespace gfx;
using art::kPi;

namespace enemyart {

namespace {

const Colour kPink = rgb(255, 150, 170);
const Colour kIvory = rgb(240, 232, 206);
const Colour kClaw = rgb(246, 242, 230);

// A slit-pupilled cat's eye.
void catEye(Image& img, double cx, double cy, Colour iris) {
  img.fillEllipse(cx, cy, 2.2, 2.0, art::kEdge);
  img.fillEllipse(cx, cy, 1.6, 1.5, iris);
  img.line(int(cx), int(cy - 1), int(cx), int(cy + 1), rgb(20, 14, 30));
  img.set(int(cx) - 1, int(cy) - 1, kWhite);
}

}  // namespace

// ---- Cat: a long low cat at full gallop ----

void drawCat(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  Colour stripe = dark(fur, 0.35);
  double ph = phase(frame, 5) * 2 * kPi;
  double bob = -std::fabs(std::cos(ph)) * 1.5;
  double stretch = std::sin(ph);  // +1 legs reaching out, -1 gathered under
  // Far legs (darker), then the tail, body, near legs and head.
  auto leg = [&](Pt root, double angle, Colour c) {
    Pt knee = root + polar(5, kPi / 2 + angle);
    Pt paw = knee + polar(5, kPi / 2 + angle * 0.4);
    part(cell, c, [&](Image& l, Colour col) {
      art::capsule(l, root.x, root.y, knee.x, knee.y, 2.4, col);
      art::capsule(l, knee.x, knee.y, paw.x, std::min(29.5, paw.y), 1.9, col);
    }, Shading::Edge);
  };
  leg({41, 21 + bob}, -0.9 * stretch - 0.2, dark(fur, 0.3));
  leg({16, 21 + bob}, 0.9 * stretch + 0.2, dark(fur, 0.3));
  double tailUp = std::cos(ph) * 2;
  part(cell, fur, [&](Image& l, Colour c) {
    art::taper(l, 13, 16 + bob, 7, 9 + tailUp, 2.6, 2.2, c);
    art::taper(l, 7, 9 + tailUp, 8, 3 + tailUp, 2.2, 1.6, c);
  }, Shading::Edge);
  part(cell, fur, [&](Image& l, Colour c) { l.fillEllipse(28, 18 + bob, 17 + stretch, 7.5, c); }, Shading::Round);
  for (int i = 0; i < 3; ++i) {
    int x = 21 + i * 6;
    cell.line(x, int(11 + bob), x + 1, int(15 + bob), stripe);
  }
  cell.fillEllipse(30, 23 + bob, 9, 2.5, light(fur, 0.5));
  leg({38, 21 + bob}, -0.9 * stretch, fur);
  leg({19, 21 + bob}, 0.9 * stretch, fur);
  // Head: ears, face, muzzle at the front.
  double hx = 50, hy = 13 + bob;
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillPolygon({{hx - 8, hy - 3}, {hx - 7, hy - 11}, {hx - 2, hy - 6}}, c);
    l.fillPolygon({{hx + 1, hy - 6}, {hx + 6, hy - 11}, {hx + 6, hy - 2}}, c);
  }, Shading::Edge);
  ball(cell, hx, hy, 8.5, 7.5, fur);
  cell.line(int(hx - 2), int(hy - 7), int(hx - 1), int(hy - 4), stripe);
  cell.line(int(hx + 1), int(hy - 7), int(hx + 1), int(hy - 4), stripe);
  cell.fillEllipse(hx + 5, hy + 3, 4, 3, light(fur, 0.55));
  catEye(cell, hx + 1, hy - 1, look.pal.glow);
  catEye(cell, hx + 6, hy - 1, look.pal.glow);
  cell.set(int(hx + 8), int(hy + 2), kPink);
  // Mouth open at the front: the cat spits its shots from here.
  cell.fillPolygon({{hx + 5, hy + 4}, {hx + 10, hy + 3}, {hx + 9, hy + 6}}, rgb(120, 30, 50));
  fang(cell, hx + 6.5, hy + 4, 1.6);
  cell.line(int(hx + 6), int(hy + 2), int(hx + 12), int(hy + 1), kWhite);
  cell.line(int(hx + 6), int(hy + 4), int(hx + 12), int(hy + 5), kWhite);
}

// ---- Cat-bat: a round cat's head on bat wings, paws dangling ----

void drawCatBat(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  Colour membrane = mix(dark(fur, 0.45), rgb(110, 50, 100), 0.35);
  double t = frame / 4.0;  // 0 wings high .. 1 wings low
  double lift = -0.85 + 1.5 * t;
  double by = 38 - 2 * t;
  batWing(cell, {21, by - 4}, 20, kPi - lift, 0.75, membrane);
  batWing(cell, {43, by - 4}, 20, lift, 0.75, membrane);
  // Tail curling below.
  part(cell, fur, [&](Image& l, Colour c) {
    art::taper(l, 24, by + 12, 16, by + 20, 2.4, 1.8, c);
    art::taper(l, 16, by + 20, 12, by + 15, 1.8, 1.2, c);
  }, Shading::Edge);
  // Paws.
  for (int s = -1; s <= 1; s += 2)
    part(cell, light(fur, 0.2), [&](Image& l, Colour c) { l.fillEllipse(32 + s * 6, by + 15, 3.6, 3, c); },
         Shading::Round);
  // Ears and head.
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillPolygon({{18, by - 8}, {19, by - 22}, {29, by - 13}}, c);
    l.fillPolygon({{35, by - 13}, {46, by - 22}, {46, by - 8}}, c);
  }, Shading::Edge);
  cell.fillPolygon({{21, by - 11}, {21.5, by - 17}, {26, by - 13}}, kPink);
  cell.fillPolygon({{38, by - 13}, {43.5, by - 17}, {43.5, by - 11}}, kPink);
  ball(cell, 32, by, 16, 14, fur);
  cell.fillEllipse(36, by + 6, 8, 5, light(fur, 0.55));
  // Face turned a little forward: big glowing cat eyes and a fanged grin.
  for (double ex : {29.0, 40.0}) {
    cell.fillEllipse(ex, by - 3, 3.6, 3.8, art::kEdge);
    cell.fillEllipse(ex, by - 3, 2.8, 3.0, look.pal.glow);
    cell.fillRect(int(ex), int(by - 5), 1, 5, rgb(20, 14, 30));
    cell.set(int(ex - 1), int(by - 5), kWhite);
  }
  cell.set(35, int(by + 1), kPink);
  cell.set(36, int(by + 1), kPink);
  cell.fillPolygon({{31, by + 3}, {42, by + 3}, {37, by + 8}}, rgb(120, 30, 50));
  fang(cell, 33, by + 3, 2.6);
  fang(cell, 40, by + 3, 2.6);
}

// ---- Rat: an upright rat with big ears, buck teeth and a long tail; it marches ----

void drawRat(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  // Cell 0 stands; 1 and 2 step with the near foot, 3 and 4 with the far foot.
  static const double kStep[5] = {0, 0.5, 1, -0.5, -1};
  double step = kStep[frame];
  double bob = -std::fabs(step) * 1.5;
  // Tail.
  part(cell, kPink, [&](Image& l, Colour c) {
    art::taper(l, 22, 54, 10, 56 - step * 2, 1.8, 1.4, c);
    art::taper(l, 10, 56 - step * 2, 5, 44, 1.4, 0.8, c);
  }, Shading::Edge);
  // Feet.
  part(cell, dark(fur, 0.35), [&](Image& l, Colour c) {
    art::capsule(l, 27, 52 + bob, 25 - step * 4, 61, 3, c);
    l.fillEllipse(27 - step * 4, 62, 5, 1.8, c);
  }, Shading::Edge);
  ball(cell, 31, 44 + bob, 13, 15, fur);
  cell.fillEllipse(35, 47 + bob, 7, 10, light(fur, 0.5));
  part(cell, fur, [&](Image& l, Colour c) {
    art::capsule(l, 35, 52 + bob, 37 + step * 4, 61, 3, c);
    l.fillEllipse(38 + step * 4, 62, 5, 1.8, c);
  }, Shading::Edge);
  // Ears behind the head.
  double hx = 36, hy = 22 + bob;
  for (auto [ex, ey] : {std::pair{hx - 9, hy - 10}, std::pair{hx + 2, hy - 12}}) {
    ball(cell, ex, ey, 7, 7.5, fur);
    cell.fillEllipse(ex + 0.5, ey + 0.5, 4, 4.5, kPink);
  }
  // Head with a pointed snout forward.
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillEllipse(hx, hy, 10, 9, c);
    l.fillPolygon({{hx + 4, hy - 5}, {hx + 16, hy + 2}, {hx + 4, hy + 7}}, c);
  }, Shading::Round);
  cell.fillCircle(hx + 15.5, hy + 2, 2, kPink);
  cell.set(int(hx + 15), int(hy + 1), kWhite);
  cell.fillRect(int(hx + 10), int(hy + 5), 3, 3, kWhite);
  cell.line(int(hx + 11), int(hy + 5), int(hx + 11), int(hy + 7), rgb(200, 200, 210));
  if (wears(look, "灰")) {
    glowEye(cell, hx + 5, hy - 2, 1.8, 1.6, look.pal.glow);
    brow(cell, hx + 2, hy - 6, hx + 8, hy - 4);
  } else {
    cuteEye(cell, hx + 5, hy - 2, 1.6, 2.4);
  }
  for (int k = -1; k <= 1; ++k) cell.line(int(hx + 13), int(hy + 3), int(hx + 19), int(hy + 3 + k * 2), kWhite);
  // Arms with a little dagger held forward.
  part(cell, rgb(200, 210, 230), [&](Image& l, Colour c) {
    l.fillPolygon({{44, 37 + bob}, {54, 29 + bob}, {46, 39 + bob}}, c);
  }, Shading::Edge);
  part(cell, light(fur, 0.15), [&](Image& l, Colour c) {
    art::capsule(l, 34, 38 + bob, 42, 40 + bob + step, 2.4, c);
    l.fillCircle(43, 39 + bob + step, 2.5, c);
  }, Shading::Edge);
}

// ---- Bomber: a walking bomb with a burning fuse and an angry face ----

void drawBomber(Image& cell, int frame, const Look& look) {
  Colour shell = look.pal.main;
  double ph = (frame + 0.5) / 4 * 2 * kPi;  // half a step in: no two cells alike
  double bob = -std::fabs(std::sin(ph)) * 1.5;
  // Feet stepping.
  for (int s = 0; s < 2; ++s) {
    double sw = std::sin(ph + s * kPi) * 3;
    part(cell, rgb(170, 90, 60), [&](Image& l, Colour c) { l.fillEllipse(25 + s * 14 + sw, 61, 6, 2.6, c); },
         Shading::Edge);
  }
  ball(cell, 31, 44 + bob, 19, 18, shell);
  // Metal cap and the fuse curling up to its spark.
  part(cell, rgb(170, 174, 190), [&](Image& l, Colour c) { l.fillRect(27, int(22 + bob), 10, 6, c); }, Shading::Edge);
  Pt f0{33, 22 + bob}, f1{36, 14 + bob}, f2{41, 10 + bob};
  cell.line(int(f0.x), int(f0.y), int(f1.x), int(f1.y), rgb(150, 110, 70));
  cell.line(int(f1.x), int(f1.y), int(f2.x), int(f2.y), rgb(150, 110, 70));
  cell.line(int(f0.x) + 1, int(f0.y), int(f1.x) + 1, int(f1.y), rgb(110, 80, 50));
  int big = frame % 2 ? 3 : 2;
  sparkle(cell, int(f2.x) + 1, int(f2.y) - 1, big, rgb(255, 170, 40));
  cell.set(int(f2.x) + 3, int(f2.y) - 4 + frame % 2, rgb(255, 230, 120));
  // Face.
  double ey = 42 + bob;
  for (double ex : {36.0, 45.0}) {
    cell.fillEllipse(ex, ey, 3, 3.6, kWhite);
    cell.fillEllipse(ex + 1, ey + 0.5, 1.5, 2.2, rgb(20, 14, 30));
  }
  brow(cell, 32, ey - 6, 38.5, ey - 3.5, rgb(20, 14, 30));
  brow(cell, 49, ey - 6, 42.5, ey - 3.5, rgb(20, 14, 30));
  cell.line(37, int(ey + 7), 45, int(ey + 6), rgb(20, 14, 30));
  if (look.elite()) {
    // The big red bomber wears a band of hazard stripes.
    for (int x = 13; x < 50; ++x)
      for (int y = int(50 + bob); y < int(54 + bob); ++y)
        if (cell.get(x, y) != kKey && cell.get(x, y) != art::kEdge)
          cell.set(x, y, ((x + y) / 3) % 2 ? rgb(255, 214, 60) : rgb(40, 30, 40));
  }
  cell.fillEllipse(21, 35 + bob, 3, 2, light(shell, 0.6));
  cell.set(20, int(34 + bob), kWhite);
}

// ---- Hermit shell: a spiral shell carried by a little crab peeking out in front ----

void drawShelder(Image& cell, int frame, const Look& look) {
  Colour shell = look.pal.main;
  Colour crab = rgb(255, 136, 96);
  double ph = phase(frame, 4) * 2 * kPi;
  double bob = frame % 2 ? -1 : 0;
  // Legs under the shell, scuttling.
  for (int i = 0; i < 3; ++i) {
    double x = 24 + i * 8, sw = std::sin(ph + i * 2.1) * 2.5;
    part(cell, dark(crab, 0.15), [&](Image& l, Colour c) {
      art::capsule(l, x, 52 + bob, x + 3 + sw, 57, 1.6, c);
      art::capsule(l, x + 3 + sw, 57, x + 1 + sw, 62, 1.4, c);
    }, Shading::Edge);
  }
  // The shell: a fat spiral cone.
  part(cell, shell, [&](Image& l, Colour c) {
    l.fillEllipse(29, 37 + bob, 19, 18, c);
    l.fillPolygon({{12, 30 + bob}, {18, 15 + bob}, {30, 20 + bob}}, c);
  }, Shading::Round);
  Colour groove = dark(shell, 0.35);
  for (double a = 0; a < 3.4 * kPi; a += 0.04) {
    double r = 15 - a * 1.25;
    if (r < 1) break;
    cell.set(int(29 + std::cos(a + 1) * r), int(37 + bob + std::sin(a + 1) * r * 0.95), groove);
  }
  if (look.elite()) {
    // The great white shell bristles with spikes.
    for (int i = 0; i < 5; ++i) {
      double a = -2.6 + i * 0.55;
      Pt tip = Pt{29, 37 + bob} + polar(25, a);
      Pt s1 = Pt{29, 37 + bob} + polar(18, a - 0.16), s2 = Pt{29, 37 + bob} + polar(18, a + 0.16);
      part(cell, rgb(250, 200, 120), [&](Image& l, Colour c) {
        l.fillPolygon({{s1.x, s1.y}, {tip.x, tip.y}, {s2.x, s2.y}}, c);
      }, Shading::Edge);
    }
  }
  // The crab in the shell's mouth: eyes on stalks, a big claw forward.
  ball(cell, 45, 50 + bob, 7, 6, crab);
  for (double sx : {44.0, 49.0}) {
    cell.line(int(sx), int(45 + bob), int(sx + 1), int(38 + bob), dark(crab, 0.4));
    cell.fillCircle(sx + 1, 37 + bob, 2.2, kWhite);
    cell.fillCircle(sx + 1.6, 37 + bob, 1.1, rgb(20, 14, 30));
  }
  double open = frame % 2 ? 0.5 : 0.1;
  part(cell, crab, [&](Image& l, Colour c) {
    l.fillEllipse(52, 55, 5.5, 4, c);
    l.fillPolygon({{54, 53}, {61, 52 - open * 6}, {58, 55}}, c);
    l.fillPolygon({{54, 57}, {61, 58 + open * 4}, {57, 56}}, c);
  }, Shading::Round);
}

// ---- Turtle: a domed patterned shell, head out in front; it plods ----

void drawTurtle(Image& cell, int frame, const Look& look) {
  Colour shell = look.pal.main;
  Colour skin = rgb(176, 206, 112);
  static const double kStep[5] = {0, 0.5, 1, -0.5, -1};
  double step = kStep[frame];
  double bob = -std::fabs(step);
  auto leg = [&](double x, double sw, Colour c) {
    part(cell, c, [&](Image& l, Colour col) { l.fillEllipse(x + sw * 3, 27.5, 4, 3.5, col); }, Shading::Edge);
  };
  leg(17, -step, dark(skin, 0.25));
  leg(41, step, dark(skin, 0.25));
  // Tail and head.
  part(cell, skin, [&](Image& l, Colour c) { l.fillPolygon({{11, 20 + bob}, {4, 24 + bob}, {12, 24 + bob}}, c); },
       Shading::Edge);
  double hx = 55, hy = 19 + bob - std::fabs(step);
  part(cell, skin, [&](Image& l, Colour c) {
    art::capsule(l, 46, 20 + bob, hx - 2, hy, 4, c);
    l.fillEllipse(hx, hy, 6.5, 5.5, c);
  }, Shading::Round);
  cuteEye(cell, hx + 2, hy - 2, 1.2, 1.8);
  cell.line(int(hx + 3), int(hy + 2), int(hx + 6), int(hy + 2), art::kEdge);
  // Shell: dome with plates and a pale rim.
  part(cell, shell, [&](Image& l, Colour c) {
    l.fillEllipse(30, 17 + bob, 22, 14, c);
    for (int y = int(22 + bob); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
  }, Shading::Round);
  Colour plate = dark(shell, 0.3);
  for (auto [px, py] : {std::pair{30.0, 11.0}, std::pair{19.0, 15.0}, std::pair{41.0, 15.0}}) {
    Points hex;
    for (int k = 0; k < 6; ++k) hex.push_back({px + std::cos(k * kPi / 3) * 5.5, py + bob + std::sin(k * kPi / 3) * 4});
    for (int k = 0; k < 6; ++k)
      cell.line(int(hex[k].first), int(hex[k].second), int(hex[(k + 1) % 6].first), int(hex[(k + 1) % 6].second), plate);
  }
  part(cell, look.pal.accent, [&](Image& l, Colour c) { l.fillRect(8, int(21 + bob), 45, 3, c); }, Shading::Edge);
  leg(23, step, skin);
  leg(46, -step, skin);
}

// ---- Jellyfish: a see-through bell that pulses, trailing wavy tentacles ----

void drawJellyfish(Image& cell, int frame, const Look& look) {
  Colour bell = look.pal.main;
  double ph = phase(frame, 5) * 2 * kPi;
  double pulse = (std::cos(ph) + 1) / 2;  // 1 open, 0 squeezed
  double rx = 9.5 + 3 * pulse, ry = 12 - 2 * pulse, cy = 19 - pulse;
  double rim = cy + ry * 0.55;
  // Tentacles wave along their length.
  for (int i = 0; i < 4; ++i) {
    double x0 = 16 + (i - 1.5) * rx * 0.45;
    Colour c = i % 2 ? light(bell, 0.35) : mix(bell, rgb(255, 255, 255), 0.55);
    for (int y = int(rim); y < 56; ++y) {
      double t = (y - rim) / (56 - rim);
      double x = x0 + std::sin(ph + t * 5 + i) * (1 + 2.5 * t) + (i - 1.5) * t * (2 - pulse * 2);
      cell.set(int(x), y, c);
      cell.set(int(x) + 1, y, dark(c, 0.35));
    }
  }
  // The frilly bell: a dome, then a scalloped rim.
  part(cell, bell, [&](Image& l, Colour c) {
    l.fillEllipse(16, cy, rx, ry, c);
    for (int y = int(rim); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
    for (int k = 0; k < 5; ++k) l.fillCircle(16 + (k - 2) * rx * 0.42, rim, rx * 0.24, c);
  }, Shading::Round, edgeFor(bell));
  cell.fillEllipse(16, cy + 1, rx * 0.55, ry * 0.45, light(bell, 0.45));
  cell.fillEllipse(12, cy - ry * 0.5, 2.5, 1.5, kWhite);
  cuteEye(cell, 17, cy + 2, 1.3, 2.0);
  cuteEye(cell, 22, cy + 2, 1.3, 2.0);
  cell.set(19, int(cy + 5), art::kEdge);
  cell.set(20, int(cy + 5), art::kEdge);
}

// ---- Werewolf: a hunched wolf on two legs, claws ready, snarling forward ----

void drawWerewolf(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  Colour belly = light(fur, 0.45);
  double t = (frame - 2) / 2.0;  // -1 .. 1: one stride to the other
  double bob = -std::fabs(t) * -1.0;
  // Tail.
  part(cell, dark(fur, 0.1), [&](Image& l, Colour c) {
    art::taper(l, 20, 44 + bob, 8, 38 - t * 3, 5, 2.5, c);
  }, Shading::Edge);
  // Legs: wolf legs with a back-bent hock.
  auto leg = [&](double sw, Colour c) {
    Pt hip{28, 48 + bob}, knee{30 + sw * 5, 54}, hock{24 + sw * 5, 58}, paw{29 + sw * 6, 62};
    part(cell, c, [&](Image& l, Colour col) {
      art::capsule(l, hip.x, hip.y, knee.x, knee.y, 4.5, col);
      art::capsule(l, knee.x, knee.y, hock.x, hock.y, 2.8, col);
      art::capsule(l, hock.x, hock.y, paw.x, paw.y, 2.4, col);
    }, Shading::Edge);
  };
  leg(-t, dark(fur, 0.3));
  // Hunched torso.
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillEllipse(30, 38 + bob, 13, 13, c);
    l.fillEllipse(34, 28 + bob, 12, 10, c);
  }, Shading::Round);
  cell.fillEllipse(37, 38 + bob, 6, 9, belly);
  leg(t, fur);
  // Far arm reaching forward.
  part(cell, dark(fur, 0.3), [&](Image& l, Colour c) {
    art::capsule(l, 36, 30 + bob, 46, 38 + bob - t * 2, 3, c);
  }, Shading::Edge);
  // Head: ears, long snout with the mouth at the front.
  double hx = 40, hy = 18 + bob;
  part(cell, fur, [&](Image& l, Colour c) {
    l.fillPolygon({{hx - 7, hy - 4}, {hx - 6, hy - 14}, {hx - 1, hy - 7}}, c);
    l.fillPolygon({{hx - 1, hy - 7}, {hx + 4, hy - 14}, {hx + 5, hy - 4}}, c);
    l.fillEllipse(hx, hy, 8.5, 7.5, c);
    l.fillPolygon({{hx + 3, hy - 3}, {hx + 15, hy + 3}, {hx + 14, hy + 7}, {hx + 3, hy + 7}}, c);
  }, Shading::Round);
  cell.fillPolygon({{hx + 6, hy + 6}, {hx + 15, hy + 6}, {hx + 12, hy + 9}, {hx + 5, hy + 8}}, rgb(120, 30, 50));
  fang(cell, hx + 8, hy + 6, 2);
  fang(cell, hx + 12, hy + 6, 2);
  cell.fillCircle(hx + 14.5, hy + 3, 1.4, rgb(40, 30, 40));
  glowEye(cell, hx + 3, hy - 1, 2, 1.3, rgb(255, 226, 90));
  brow(cell, hx, hy - 4, hx + 6, hy - 2.5);
  cell.fillEllipse(hx - 4, hy - 8, 1.2, 2.5, kPink);
  // Near arm with claws.
  part(cell, fur, [&](Image& l, Colour c) {
    art::capsule(l, 32, 30 + bob, 41, 40 + bob + t * 2, 3.4, c);
    l.fillCircle(43, 41 + bob + t * 2, 3.4, c);
  }, Shading::Edge);
  for (int k = 0; k < 3; ++k)
    cell.line(45, int(39 + bob + t * 2 + k * 2), 48, int(40 + bob + t * 2 + k * 2), kClaw);
}

// ---- Mole: a plump digger in a miner's helmet with a lamp, big claws forward ----

void drawMole(Image& cell, int frame, const Look& look) {
  Colour fur = look.pal.main;
  double ph = (frame + 0.5) / 4 * 2 * kPi;  // half a step in: no two cells alike
  double bob = -std::fabs(std::sin(ph)) * 1.2;
  double dig = std::cos(ph);
  // Feet.
  for (int s = 0; s < 2; ++s)
    part(cell, dark(fur, 0.35), [&](Image& l, Colour c) {
      l.fillEllipse(22 + s * 14 + std::sin(ph + s * kPi) * 2, 61, 6, 2.5, c);
    }, Shading::Edge);
  // Far claw, body, near claw.
  auto claw = [&](double dy, Colour c) {
    part(cell, c, [&](Image& l, Colour col) {
      l.fillEllipse(51 + dig * 2, 45 + dy + bob, 6, 5, col);
      for (int k = 0; k < 3; ++k)
        art::taper(l, 54 + dig * 2, 42 + dy + k * 3 + bob, 60 + dig * 2, 41 + dy + k * 3.5 + bob, 1.6, 0.6, col);
    }, Shading::Round);
  };
  claw(-4 - dig * 2, rgb(226, 176, 170));
  ball(cell, 31, 43 + bob, 20, 18.5, fur);
  cell.fillEllipse(36, 50 + bob, 11, 8, light(fur, 0.45));
  // Pink nose and little eyes.
  part(cell, kPink, [&](Image& l, Colour c) { l.fillEllipse(50, 36 + bob, 4.5, 3.5, c); }, Shading::Round);
  for (double ex : {38.0, 44.5}) {
    cell.fillEllipse(ex, 32 + bob, 1.6, 1.8, rgb(20, 14, 30));
    cell.set(int(ex - 1), int(31 + bob), kWhite);
  }
  for (int k = -1; k <= 1; ++k) cell.line(50, int(38 + bob), 56, int(38 + bob + k * 2), kWhite);
  claw(2 + dig * 2, rgb(246, 200, 190));
  // Helmet with its lamp lighting the way forward.
  part(cell, rgb(255, 200, 50), [&](Image& l, Colour c) {
    l.fillEllipse(30, 26 + bob, 14, 10, c);
    for (int y = int(27 + bob); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
    l.fillRect(14, int(25 + bob), 33, 3, c);
  }, Shading::Round);
  part(cell, rgb(200, 210, 230), [&](Image& l, Colour c) { l.fillRect(39, int(17 + bob), 6, 6, c); }, Shading::Edge);
  cell.fillRect(44, int(18 + bob), 2, 4, kWhite);
  if (frame % 2 == 0) cell.set(48, int(19 + bob), rgb(255, 250, 200));
}

// ---- Snake: a coiled snake rearing its head forward, tongue flicking ----

void drawSnake(Image& cell, int frame, const Look& look) {
  Colour scale = look.pal.main;
  Colour belly = mix(light(scale, 0.5), rgb(255, 236, 180), 0.4);
  double sway = (frame - 1) * 2.5;  // -2.5, 0, 2.5
  // Coils on the ground.
  part(cell, dark(scale, 0.15), [&](Image& l, Colour c) { l.fillEllipse(28, 57, 18, 6.5, c); }, Shading::Round);
  part(cell, scale, [&](Image& l, Colour c) {
    l.fillEllipse(30, 53, 15, 6, c);
    art::taper(l, 14, 58, 7, 62, 3.5, 1, c);
  }, Shading::Round);
  // The neck rising in an S to the head.
  Pt n0{36, 52}, n1{28 + sway, 40}, n2{38 - sway * 0.6, 29}, head{46, 23 + std::fabs(sway) * 0.3};
  part(cell, scale, [&](Image& l, Colour c) {
    art::taper(l, n0.x, n0.y, n1.x, n1.y, 6.5, 5.5, c);
    art::taper(l, n1.x, n1.y, n2.x, n2.y, 5.5, 5, c);
    art::taper(l, n2.x, n2.y, head.x - 3, head.y + 1, 5, 5, c);
  }, Shading::Round);
  // Belly scales along the front of the neck.
  for (double t = 0.1; t < 1.0; t += 0.12) {
    Pt p = t < 0.5 ? lerp(n0, n1, t * 2) : lerp(n1, n2, (t - 0.5) * 2);
    cell.fillEllipse(p.x + 4, p.y, 1.8, 1.2, belly);
  }
  // Diamond markings.
  for (double t : {0.25, 0.6, 0.9}) {
    Pt p = t < 0.5 ? lerp(n0, n1, t * 2) : lerp(n1, n2, (t - 0.5) * 2);
    cell.fillPolygon({{p.x - 2, p.y}, {p.x, p.y - 2.5}, {p.x + 2, p.y}, {p.x, p.y + 2.5}}, look.pal.accent);
  }
  // Head.
  part(cell, scale, [&](Image& l, Colour c) {
    l.fillEllipse(head.x, head.y, 8.5, 6.5, c);
    l.fillEllipse(head.x + 5, head.y + 1, 5, 4.5, c);
  }, Shading::Round);
  cell.line(int(head.x + 2), int(head.y + 3), int(head.x + 9), int(head.y + 3), dark(scale, 0.5));
  glowEye(cell, head.x + 3, head.y - 2, 1.6, 1.6, rgb(255, 220, 70));
  cell.line(int(head.x + 3), int(head.y - 3), int(head.x + 3), int(head.y - 1), rgb(20, 14, 30));
  if (frame != 1) {
    Colour tongue = rgb(230, 50, 70);
    cell.line(int(head.x + 10), int(head.y + 3), int(head.x + 15), int(head.y + 3), tongue);
    cell.set(int(head.x + 16), int(head.y + 2), tongue);
    cell.set(int(head.x + 16), int(head.y + 4), tongue);
  }
}

// ---- Lizard: a frilled lizard on its hind legs, head low and mouth open ----

void drawLizard(Image& cell, int frame, const Look& look) {
  Colour scale = look.pal.main;
  double ph = (frame + 0.5) / 4 * 2 * kPi;  // half a step in: no two cells alike
  double step = std::sin(ph), bob = -std::fabs(step) * 1.2;
  // Tail sweeping behind.
  part(cell, scale, [&](Image& l, Colour c) {
    art::taper(l, 24, 50 + bob, 12, 58, 5.5, 3.5, c);
    art::taper(l, 12, 58, 3, 52 - std::cos(ph) * 3, 3.5, 1, c);
  }, Shading::Edge);
  auto leg = [&](double sw, Colour c) {
    part(cell, c, [&](Image& l, Colour col) {
      art::capsule(l, 28, 50 + bob, 31 + sw * 4, 56, 4, col);
      art::capsule(l, 31 + sw * 4, 56, 29 + sw * 5, 61, 2.6, col);
      l.fillEllipse(32 + sw * 5, 62, 4.5, 1.6, col);
    }, Shading::Edge);
  };
  leg(-step, dark(scale, 0.3));
  // Frill spread behind the head, in the accent colour.
  double hx = 43, hy = 33 + bob;
  Colour frill = mix(look.pal.glow, look.pal.main, 0.3);
  part(cell, frill, [&](Image& l, Colour c) {
    Points pts;
    for (int k = 0; k <= 8; ++k) {
      double a = -kPi * 0.95 + k * kPi * 0.95 / 8;
      double r = k % 2 ? 15 : 19;
      pts.push_back({hx - 4 + std::cos(a) * r, hy + 2 + std::sin(a) * r});
    }
    pts.push_back({hx - 4, hy + 4});
    l.fillPolygon(pts, c);
  }, Shading::Edge);
  for (int k = 1; k < 8; k += 2) {
    double a = -kPi * 0.95 + k * kPi * 0.95 / 8;
    cell.line(int(hx - 4), int(hy + 2), int(hx - 4 + std::cos(a) * 15), int(hy + 2 + std::sin(a) * 15),
              dark(frill, 0.35));
  }
  // Body leaning forward.
  part(cell, scale, [&](Image& l, Colour c) { l.fillEllipse(30, 45 + bob, 12, 11, c); }, Shading::Round);
  cell.fillEllipse(34, 48 + bob, 6, 7, mix(light(scale, 0.5), rgb(255, 240, 190), 0.4));
  leg(step, scale);
  // Head with its jaw open at the front.
  part(cell, scale, [&](Image& l, Colour c) {
    l.fillEllipse(hx, hy, 8, 7, c);
    l.fillPolygon({{hx + 2, hy - 5}, {hx + 13, hy + 1}, {hx + 12, hy + 4}, {hx + 2, hy + 3}}, c);
    l.fillPolygon({{hx + 1, hy + 5}, {hx + 11, hy + 7}, {hx + 1, hy + 8}}, c);
  }, Shading::Round);
  cell.fillPolygon({{hx + 3, hy + 4}, {hx + 12, hy + 4.5}, {hx + 10, hy + 6.5}, {hx + 3, hy + 6}}, rgb(200, 60, 80));
  glowEye(cell, hx + 2, hy - 2, 1.8, 1.8, rgb(255, 226, 90));
  cell.set(int(hx + 2), int(hy - 2), rgb(20, 14, 30));
  // Arm with claws.
  part(cell, scale, [&](Image& l, Colour c) { art::capsule(l, 35, 42 + bob, 42 + std::cos(ph), 47 + bob, 2.6, c); },
       Shading::Edge);
  cell.line(44, int(46 + bob), 46, int(47 + bob), kClaw);
  cell.line(44, int(48 + bob), 46, int(49 + bob), kClaw);
}

// ---- Skeleton: a bony soldier with a rusty sword and a painted shield; it clatters along ----

void drawSkeleton(Image& cell, int frame, const Look& look) {
  Colour bone = mix(kIvory, look.pal.main, wears(look, "白") ? 0.0 : 0.35);
  Colour gear = wears(look, "白") ? rgb(156, 102, 64) : look.pal.main;  // plain bones wear rusty leather
  double t = (frame - 2) / 2.0;
  double bob = -std::fabs(t) * -1.0;
  Colour edge = rgb(60, 50, 60);
  auto boneLine = [&](Pt a, Pt b, double r, Colour c) {
    part(cell, c, [&](Image& l, Colour col) { art::capsule(l, a.x, a.y, b.x, b.y, r, col); }, Shading::Edge, edge);
  };
  // Far leg and the shield arm behind.
  Pt hip{30, 42 + bob};
  boneLine(hip, {28 - t * 5, 52}, 1.8, dark(bone, 0.2));
  boneLine({28 - t * 5, 52}, {27 - t * 6, 61}, 1.6, dark(bone, 0.2));
  part(cell, dark(bone, 0.2), [&](Image& l, Colour c) { l.fillEllipse(29 - t * 6, 62, 4, 1.6, c); }, Shading::Edge,
       edge);
  // Shield on the far arm.
  part(cell, gear, [&](Image& l, Colour c) {
    l.fillPolygon({{10, 26 + bob}, {22, 24 + bob}, {23, 40 + bob}, {16, 47 + bob}, {10, 40 + bob}}, c);
  }, Shading::Round);
  cell.fillPolygon({{14, 31 + bob}, {18, 30 + bob}, {18.5, 38 + bob}, {16, 41 + bob}, {14, 38 + bob}},
                   look.pal.accent);
  // Spine, ribs and pelvis.
  boneLine({31, 22 + bob}, hip, 1.6, bone);
  for (int k = 0; k < 4; ++k) {
    double y = 26 + k * 3.2 + bob;
    double w = 7 - k * 0.8;
    part(cell, bone, [&](Image& l, Colour c) {
      l.fillEllipse(31, y, w, 1.3, c);
      l.fillEllipse(31, y, w - 2.2, 0.5, kKey);
    }, Shading::Flat, edge);
  }
  part(cell, bone, [&](Image& l, Colour c) { l.fillEllipse(30, 43 + bob, 6, 3, c); }, Shading::Edge, edge);
  // Near leg.
  boneLine(hip, {33 + t * 5, 52}, 1.9, bone);
  boneLine({33 + t * 5, 52}, {34 + t * 6, 61}, 1.7, bone);
  part(cell, bone, [&](Image& l, Colour c) { l.fillEllipse(36 + t * 6, 62, 4, 1.6, c); }, Shading::Edge, edge);
  // Skull with a dented helmet in the palette colour.
  double hx = 33, hy = 12 + bob;
  part(cell, bone, [&](Image& l, Colour c) {
    l.fillEllipse(hx, hy, 9, 8.5, c);
    l.fillRect(int(hx - 1), int(hy + 5), 10, 5, c);
  }, Shading::Round, edge);
  part(cell, gear, [&](Image& l, Colour c) {
    l.fillEllipse(hx - 1, hy - 3, 10, 7, c);
    for (int y = int(hy - 2); y < l.h; ++y)
      for (int x = 0; x < l.w; ++x) l.set(x, y, kKey);
    l.fillRect(int(hx - 11), int(hy - 3), 21, 2, c);
    l.fillPolygon({{hx - 3, hy - 9}, {hx - 1, hy - 12}, {hx + 1, hy - 9}}, c);
  }, Shading::Round);
  cell.fillEllipse(hx + 3, hy + 1, 2.4, 2.4, rgb(30, 20, 40));
  cell.fillEllipse(hx + 8, hy + 1, 1.6, 2.2, rgb(30, 20, 40));
  cell.set(int(hx + 3), int(hy + 1), look.pal.glow);
  cell.set(int(hx + 8), int(hy + 1), look.pal.glow);
  for (int k = 0; k < 4; ++k) cell.set(int(hx + 2 + k * 2), int(hy + 7), rgb(60, 50, 60));
  // Sword arm forward: a notched blade.
  Pt hand{44, 33 + bob + t};
  part(cell, rgb(196, 204, 220), [&](Image& l, Colour c) {
    l.fillPolygon({{hand.x + 1, hand.y - 2}, {hand.x + 10, hand.y - 14}, {hand.x + 12, hand.y - 13},
                   {hand.x + 3, hand.y + 1}},
                  c);
  }, Shading::Edge, edge);
  boneLine({hand.x - 2, hand.y + 3}, {hand.x + 4, hand.y - 2}, 1.2, rgb(160, 110, 70));
  boneLine({33, 24 + bob}, {38, 31 + bob}, 1.6, bone);
  boneLine({38, 31 + bob}, hand, 1.5, bone);
}

}  // namespace enemyart
