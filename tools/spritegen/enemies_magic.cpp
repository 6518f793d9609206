// Magical and mechanical foes: crystal orbs, wall turrets, wisps, witches, fireballs, evil
// rings, wall-mounted dragon heads, satellite bits, elemental guardians, monoliths and
// floating eyes.
#include <cmath>

#include "enemy_art.h"

using namespace gfx;
using art::kPi;

namespace enemyart {

namespace {

const Colour kGold = rgb(255, 204, 60);
const Colour kSteel = rgb(176, 184, 204);
const Colour kSkin = rgb(255, 220, 190);

// A licking flame: a round base at (cx, cy) of radius r with five tongues rising toward `up`
// (radians), the middle one tallest, their lengths wobbling with `flicker`.
void flame(Image& img, double cx, double cy, double r, double up, double flicker, Colour c) {
  img.fillCircle(cx, cy, r, c);
  static const double kLength[5] = {1.3, 1.75, 2.2, 1.75, 1.3};
  for (int k = -2; k <= 2; ++k) {
    double a = up + k * 0.48 + 0.08 * std::sin(flicker * 1.3 + k);
    double len = r * kLength[k + 2] * (1 + 0.12 * std::sin(flicker + k * 1.7));
    Pt base = Pt{cx, cy} + polar(r * 0.35, a), tip = Pt{cx, cy} + polar(len, a);
    art::taper(img, base.x, base.y, tip.x, tip.y, r * (0.6 - 0.08 * std::abs(k)), 0.9, c);
  }
}

}  // namespace

// ---- Magic ball: a crystal ball on a golden claw stand; its heart lights up before it casts ----

void drawMagicBall(Image& cell, int frame, const Look& look) {
  Colour glass = look.pal.main;
  double charge = frame / 4.0;  // cell 0 rests, 1..4 light up in turn
  // Stand.
  part(cell, kGold, [&](Image& l, Colour c) {
    l.fillPolygon({{9, 31}, {11, 25}, {21, 25}, {23, 31}}, c);
    l.fillRect(12, 22, 8, 4, c);
    art::capsule(l, 11, 24, 8, 18, 1.2, c);
    art::capsule(l, 21, 24, 24, 18, 1.2, c);
  }, Shading::Edge, rgb(90, 60, 20));
  ball(cell, 16, 13, 10.5, 10.5, glass, edgeFor(glass));
  // The swirl inside turns and brightens.
  Colour inner = mix(look.pal.glow, kWhite, 0.3 * charge);
  for (int k = 0; k < 2; ++k) {
    double a0 = frame * 0.9 + k * kPi;
    for (double a = 0; a < 2.4; a += 0.08) {
      double r = 2 + a * 2.6;
      cell.set(int(16 + std::cos(a0 + a) * r), int(13 + std::sin(a0 + a) * r * 0.8), inner);
    }
  }
  cell.fillCircle(16, 13, 2 + 2.2 * charge, mix(look.pal.glow, kWhite, 0.5));
  cell.fillEllipse(11.5, 8, 2.5, 1.6, kWhite);
  if (frame > 0) sparkle(cell, 16 + (frame % 2 ? 7 : -7), 5 + frame, frame > 2 ? 2 : 1, look.pal.glow);
}

// ---- Wall turret: an armoured housing bolted to the wall with a cannon pointing forward ----

void drawShooter(Image& cell, int frame, const Look& look) {
  Colour armour = look.pal.main;
  // Wall plate with bolts.
  part(cell, dark(kSteel, 0.2), [&](Image& l, Colour c) { l.fillRect(2, 3, 5, 26, c); }, Shading::Edge);
  // Barrel with a muzzle ring; shots leave its mouth at about (29, 15).
  part(cell, kSteel, [&](Image& l, Colour c) {
    l.fillRect(17, 12, 11, 6, c);
    l.fillRect(26, 11, 4, 8, c);
  }, Shading::Edge);
  cell.fillRect(28, 13, 2, 4, rgb(40, 36, 60));
  // Housing: a rounded block in the palette colour.
  part(cell, armour, [&](Image& l, Colour c) {
    l.fillRect(6, 5, 14, 22, c);
    l.fillEllipse(13, 16, 9.5, 11, c);
  }, Shading::Round);
  for (auto [bx, by] : {std::pair{8, 7}, std::pair{8, 24}, std::pair{17, 7}, std::pair{17, 24}}) {
    cell.set(bx, by, dark(armour, 0.5));
    cell.set(bx, by - 1, light(armour, 0.5));
  }
  // The sensor eye scans: a bright spot runs round the lens while it pulses.
  static const double kPulse[4] = {0.0, 0.45, 0.9, 0.45};
  Colour lens = mix(look.pal.glow, rgb(255, 60, 60), 0.6);
  cell.fillCircle(13, 16, 5, rgb(30, 24, 50));
  cell.fillCircle(13, 16, 3.8, mix(dark(lens, 0.3), light(lens, 0.4), kPulse[frame]));
  cell.fillCircle(13, 16, 1.6, kPulse[frame] > 0.5 ? kWhite : lens);
  double a = frame * kPi / 2 - kPi / 4;
  cell.fillCircle(13 + std::cos(a) * 2.6, 16 + std::sin(a) * 2.6, 1.0, kWhite);
  // Vent lights blink in turn.
  for (int k = 0; k < 4; ++k) cell.set(8 + k * 3, 27, k == frame ? look.pal.glow : dark(armour, 0.5));
}

// ---- Wisp chief: a great ghostly flame with a face; it flares now and then ----

void drawWispBoss(Image& cell, int frame, const Look& look) {
  Colour body = wears(look, "灰") ? rgb(150, 160, 196) : rgb(232, 140, 60);
  Colour core = wears(look, "灰") ? rgb(220, 230, 255) : rgb(255, 220, 120);
  double flare = frame == 0 ? 0 : frame == 1 ? 0.6 : 1.0;
  double cx = 31, cy = 39;
  Image f(cell.w, cell.h);
  flame(f, cx, cy, 17 + flare, -kPi / 2 - 0.3, frame * 2.1, body);
  // Keep the flame inside the cell.
  art::shadeLayer(f, art::tones(body), 2);
  art::stamp(cell, f, true, edgeFor(look.pal.main));
  Image in(cell.w, cell.h);
  flame(in, cx + 1, cy + 3, 11, -kPi / 2 - 0.3, frame * 2.1 + 1, core);
  cell.blit(in, 0, 0);
  cell.fillCircle(cx + 2, cy + 6, 7, light(core, 0.5));
  // Face: deep eye holes with lights, and a wide mouth where its shots come from.
  Colour hole = rgb(50, 20, 30);
  for (double ex : {32.0, 43.0}) {
    cell.fillEllipse(ex, 31, 3.5, 4.5 - flare, hole);
    cell.fillEllipse(ex + 0.5, 31, 1.4, 1.8 - flare * 0.5, look.pal.glow);
  }
  brow(cell, 28, 25, 34.5, 27.5, hole);
  brow(cell, 47, 25, 40.5, 27.5, hole);
  cell.fillEllipse(39, 39, 5 + flare * 2, 2.5 + flare * 1.5, hole);
  fang(cell, 36, 37.5, 2.5);
  fang(cell, 41.5, 37.5, 2.5);
  // Embers.
  sparkle(cell, 11 + frame * 3, 14 - frame, 1, core);
  sparkle(cell, 54 - frame * 2, 44 + frame, 1, core);
}

// ---- Witch: pointed hat, robe and a star wand held out in front ----

void drawWitch(Image& cell, int frame, const Look& look) {
  Colour robe = look.pal.main;
  Colour hair = wears(look, "灰") ? rgb(236, 236, 246) : rgb(255, 206, 90);
  double ph = phase(frame, 5) * 2 * kPi;
  double sway = std::sin(ph);
  // Hair at the back.
  part(cell, hair, [&](Image& l, Colour c) {
    art::taper(l, 30, 20, 22 - sway, 38, 6, 3, c);
  }, Shading::Edge);
  // Boots.
  part(cell, rgb(80, 50, 60), [&](Image& l, Colour c) {
    l.fillEllipse(28, 62, 5, 2, c);
    l.fillEllipse(38, 62, 5, 2, c);
  }, Shading::Edge);
  // Robe with a fluttering hem.
  part(cell, robe, [&](Image& l, Colour c) {
    Points pts{{30, 30}, {38, 30}, {46 + sway, 58}};
    for (int k = 0; k <= 6; ++k) pts.push_back({46 + sway - k * 5.3, 59 + ((k + frame) % 2 ? 2 : 0)});
    pts.push_back({15 - sway, 58});
    l.fillPolygon(pts, c);
  }, Shading::Round);
  cell.fillRect(26, 41, 16, 2, look.pal.accent);
  // Head, turned toward where she casts.
  part(cell, kSkin, [&](Image& l, Colour c) { l.fillEllipse(37, 25, 7.5, 7.5, c); }, Shading::Round);
  part(cell, hair, [&](Image& l, Colour c) {
    l.fillEllipse(34, 20.5, 7, 3.2, c);
    l.fillRect(29, 20, 4, 10, c);
  }, Shading::Edge);
  cuteEye(cell, 40.5, 26, 1.4, 2.3);
  cell.set(43, 29, rgb(255, 150, 160));
  cell.set(39, 30, rgb(190, 80, 90));
  cell.set(40, 30, rgb(190, 80, 90));
  // Hat: wide brim and a crooked point leaning back.
  Colour hatC = dark(robe, 0.35);
  part(cell, hatC, [&](Image& l, Colour c) {
    l.fillEllipse(36, 18, 15, 3, c);
    l.fillPolygon({{27, 18}, {28, 8}, {21 - sway, 2}, {33, 6}, {44, 18}}, c);
  }, Shading::Edge);
  cell.fillRect(28, 15, 15, 2, look.pal.accent);
  // Arm and the wand held out; its star is where her spells fly from.
  part(cell, robe, [&](Image& l, Colour c) { art::capsule(l, 36, 35, 48, 32, 2.6, c); }, Shading::Edge);
  cell.fillCircle(49.5, 31.5, 2, kSkin);
  cell.line(50, 31, 59, 21, rgb(120, 80, 50));
  cell.line(50, 32, 60, 21, rgb(90, 60, 40));
  Colour star = frame % 2 ? kWhite : kGold;
  cell.fillPolygon({{61, 13}, {62.3, 16.5}, {66, 17}, {63, 19}, {64, 22.5}, {61, 20.5}, {58, 22.5}, {59, 19},
                    {56, 17}, {59.7, 16.5}},
                   star);
  if (frame % 2 == 0) sparkle(cell, 55, 10 + frame, 1, look.pal.glow);
}

// ---- Fireball: a living flame with eyes, flickering ----

void drawFireball(Image& cell, int frame, const Look& look) {
  Colour outer = look.pal.main, mid = light(look.pal.main, 0.35), hot = look.pal.glow;
  if (wears(look, "灰")) {
    outer = rgb(120, 110, 150);
    mid = rgb(180, 170, 210);
    hot = rgb(240, 236, 255);
  }
  double fl = frame * kPi / 2;
  Image f(cell.w, cell.h);
  flame(f, 16.5, 21, 8.5, -kPi / 2 - 0.5, fl, outer);
  art::stamp(cell, f, true, edgeFor(outer));
  Image m(cell.w, cell.h);
  flame(m, 17, 22, 5.8, -kPi / 2 - 0.5, fl + 1, mid);
  cell.blit(m, 0, 0);
  cell.fillCircle(17.5, 23, 4, hot);
  // Eyes looking forward.
  for (int ex : {18, 22}) {
    cell.fillRect(ex, 20, 2, 3, rgb(60, 20, 30));
    cell.set(ex, 20, kWhite);
  }
}

// ---- Evil ring: a spiked ring spinning round an evil eye ----

void drawEvilRing(Image& cell, int frame, const Look& look) {
  Colour metal = look.pal.main;
  double cx = 31.5, cy = 29.5;
  double spin = frame * (kPi / 4) / 6;  // eight spikes: one sixth of their spacing per cell
  // Spikes first, then the ring over their roots.
  part(cell, light(metal, 0.2), [&](Image& l, Colour c) {
    for (int k = 0; k < 8; ++k) {
      double a = spin + k * kPi / 4;
      Pt b1 = Pt{cx, cy} + polar(16, a - 0.2), b2 = Pt{cx, cy} + polar(16, a + 0.2), tip = Pt{cx, cy} + polar(23, a);
      l.fillPolygon({{b1.x, b1.y}, {tip.x, tip.y}, {b2.x, b2.y}}, c);
    }
  }, Shading::Edge);
  part(cell, metal, [&](Image& l, Colour c) {
    l.fillCircle(cx, cy, 17, c);
    l.fillCircle(cx, cy, 10, kKey);
  }, Shading::Round);
  // Carved marks round the ring.
  for (int k = 0; k < 4; ++k) {
    double a = spin + k * kPi / 2 + kPi / 8;
    Pt p = Pt{cx, cy} + polar(13.5, a);
    cell.fillCircle(p.x, p.y, 1.6, look.pal.accent);
  }
  // The eye floating in the hole looks about.
  double look_ = std::sin(frame * kPi / 3);
  cell.fillEllipse(cx, cy, 7, 5.5, art::kEdge);
  cell.fillEllipse(cx, cy, 6, 4.5, rgb(250, 240, 240));
  cell.fillCircle(cx + 2 + look_, cy, 3, mix(look.pal.glow, rgb(255, 60, 60), 0.5));
  cell.fillEllipse(cx + 2 + look_, cy, 0.9, 2.2, rgb(20, 10, 20));
  cell.set(int(cx + 1 + look_), int(cy - 2), kWhite);
  brow(cell, cx - 6, cy - 7, cx + 5, cy - 4.5);
}

// ---- Dragon head: a horned head mounted on the wall behind it, jaws opening to breathe ----

void drawDragonHead(Image& cell, int frame, const Look& look) {
  Colour scale = look.pal.main;
  Colour horn = rgb(236, 226, 196);
  // The jaw snaps open and shuts slowly, fire gathering in the throat as it opens and smoke
  // curling out as it closes.
  static const double kOpen[9] = {0, 0.3, 0.65, 1.0, 0.9, 0.7, 0.45, 0.25, 0.1};
  double open = kOpen[frame];
  bool closing = frame > 3;
  double hingeX = 28, hingeY = 36;
  // Mounting plate on the wall.
  part(cell, rgb(130, 120, 110), [&](Image& l, Colour c) { l.fillRect(2, 14, 9, 40, c); }, Shading::Edge);
  // Horns sweeping back.
  part(cell, horn, [&](Image& l, Colour c) {
    art::taper(l, 26, 22, 12, 8, 4, 1, c);
    art::taper(l, 34, 21, 26, 5, 3.5, 0.8, c);
  }, Shading::Edge);
  // Lower jaw, hinged at the back, swinging down.
  double ja = 0.05 + open * 0.5;
  Pt jt = Pt{hingeX, hingeY} + polar(28, ja);
  part(cell, dark(scale, 0.15), [&](Image& l, Colour c) {
    Pt j1 = Pt{hingeX, hingeY} + polar(22, ja + 0.35);
    l.fillPolygon({{hingeX - 4, hingeY - 2}, {jt.x, jt.y}, {j1.x, j1.y}, {hingeX - 2, hingeY + 9}}, c);
  }, Shading::Edge);
  // Mouth inside and teeth along the lower jaw.
  Pt upperTip{58, 34};
  cell.fillPolygon({{hingeX, hingeY}, {upperTip.x - 2, upperTip.y + 1}, {jt.x - 1, jt.y - 1}}, rgb(150, 30, 50));
  for (int k = 1; k <= 3; ++k) {
    Pt p = lerp(Pt{hingeX, hingeY}, jt, 0.3 + k * 0.18);
    cell.fillPolygon({{p.x - 1.5, p.y}, {p.x, p.y - 3}, {p.x + 1.5, p.y}}, kWhite);
  }
  if (!closing && open > 0.2) {
    cell.fillCircle(hingeX + 12 + open * 4, hingeY + 5 + open * 3, 2 + open * 2.5, rgb(255, 170, 60));
    cell.fillCircle(hingeX + 12 + open * 4, hingeY + 5 + open * 3, 1 + open, rgb(255, 250, 190));
  }
  // Neck and the upper head with its long snout.
  part(cell, scale, [&](Image& l, Colour c) {
    l.fillEllipse(14, 36, 8, 14, c);
    l.fillEllipse(28, 29, 14, 12, c);
    l.fillPolygon({{30, 18}, {50, 24}, {58, 29}, {upperTip.x, upperTip.y}, {30, 38}}, c);
  }, Shading::Round);
  // Scales on the neck, brow ridge, nostril, eye and upper teeth.
  for (int k = 0; k < 3; ++k) cell.fillEllipse(13, 27 + k * 8, 4, 2, light(scale, 0.3));
  cell.fillPolygon({{upperTip.x - 8, upperTip.y}, {upperTip.x - 7, upperTip.y + 3}, {upperTip.x - 5, upperTip.y}}, kWhite);
  cell.fillPolygon({{upperTip.x - 15, upperTip.y - 1}, {upperTip.x - 14, upperTip.y + 3}, {upperTip.x - 12, upperTip.y - 1}},
                   kWhite);
  cell.fillEllipse(54, 28, 1.5, 1, rgb(30, 20, 40));
  part(cell, dark(scale, 0.2), [&](Image& l, Colour c) { l.fillPolygon({{30, 20}, {44, 22}, {32, 25}}, c); },
       Shading::Flat);
  glowEye(cell, 37, 25, 2.6, 1.8, frame % 3 == 0 ? kWhite : rgb(255, 220, 70));
  cell.set(37, 25, rgb(40, 20, 20));
  // Smoke rising from the nostril after the breath.
  if (closing || frame == 0) {
    int age = frame == 0 ? 5 : frame - 4;
    for (int k = 0; k <= std::min(age, 2); ++k)
      cell.fillCircle(57 + k * 1.5, 25 - age * 2 - k * 4, 1.2 + k * 0.5, rgb(210, 210, 220));
  }
}

// ---- Satellite bit: a small orb with a lens in front and fins that spin round it ----

void drawBit(Image& cell, int frame, const Look& look) {
  Colour shell = look.pal.main;
  double spin = frame * (2 * kPi / 3) / 6;
  double cx = 15.5, cy = 15.5;
  // Three fins spinning round it like a propeller seen from the front.
  part(cell, kSteel, [&](Image& l, Colour c) {
    for (int k = 0; k < 3; ++k) {
      double a = spin + k * 2 * kPi / 3;
      Pt tip = Pt{cx, cy} + polar(14.5, a), s1 = Pt{cx, cy} + polar(7, a - 0.5), s2 = Pt{cx, cy} + polar(7, a + 0.5);
      l.fillPolygon({{s1.x, s1.y}, {tip.x, tip.y}, {s2.x, s2.y}}, c);
    }
  }, Shading::Edge);
  ball(cell, cx, cy, 8.5, 8.5, shell);
  // Equator band and the lens facing forward.
  for (int x = 8; x <= 23; ++x)
    if (cell.get(x, int(cy) + 2) != kKey && cell.get(x, int(cy) + 2) != art::kEdge)
      cell.set(x, int(cy) + 2, dark(shell, 0.35));
  cell.fillCircle(22, 15.5, 3.2, rgb(30, 24, 50));
  cell.fillCircle(22, 15.5, 2.2, frame % 2 ? look.pal.glow : light(look.pal.glow, 0.5));
  cell.set(21, 14, kWhite);
  // A blinking beacon on the back.
  cell.set(8, int(cy) - 5, frame % 3 == 0 ? rgb(255, 80, 80) : rgb(120, 40, 40));
}

// ---- Guardian: a tall floating elemental knight with its element streaming behind it ----

void drawGuardian(Image& cell, int frame, const Look& look) {
  Colour armour = look.pal.main;
  Colour trim = look.pal.accent;
  double ph = phase(frame, 5) * 2 * kPi;
  double bob = std::sin(ph) * 1.5;
  // The element's aura behind, filling the space at its back.
  bool water = wears(look, "水"), earth = wears(look, "土"), wind = wears(look, "風");
  for (int k = 0; k < 4; ++k) {
    double y = 20 + k * 18 + bob;
    double sw = std::sin(ph + k * 1.3) * 4;
    if (water) {
      part(cell, light(armour, 0.3 + k * 0.1), [&](Image& l, Colour c) {
        for (double x = 8; x < 48; x += 0.5)
          l.fillCircle(x, y + std::sin(x * 0.25 + ph + k) * 4 + sw * 0.3, 2.4 - (48 - x) / 40, c);
      }, Shading::Edge);
    } else if (earth) {
      part(cell, k % 2 ? rgb(150, 110, 70) : rgb(120, 96, 72), [&](Image& l, Colour c) {
        double x = 18 + (k % 2) * 10 + sw;
        l.fillPolygon({{x - 9, y - 3}, {x - 3, y - 10}, {x + 7, y - 7}, {x + 10, y + 3}, {x + 1, y + 8}, {x - 7, y + 6}}, c);
      }, Shading::Round);
    } else if (wind) {
      part(cell, k % 2 ? rgb(220, 255, 236) : light(armour, 0.3), [&](Image& l, Colour c) {
        for (double a = 0; a < 4.6; a += 0.05) {
          double r = 2 + a * 3.0;
          l.fillCircle(26 + sw + std::cos(a + ph + k) * r, y + std::sin(a + ph + k) * r * 0.55, 1.6, c);
        }
      }, Shading::Flat);
    } else {  // fire
      Image f(cell.w, cell.h);
      flame(f, 26 + sw * 0.5, y + 4, 6 + (k % 2) * 2, -kPi / 2 - 0.6, ph + k, k % 2 ? rgb(255, 150, 50) : armour);
      art::stamp(cell, f, true, edgeFor(armour));
    }
  }
  // Robe tapering to a point below (it floats).
  part(cell, dark(armour, 0.2), [&](Image& l, Colour c) {
    l.fillPolygon({{46, 54 + bob}, {76, 54 + bob}, {70, 80 + bob}, {60 + std::sin(ph) * 3, 94}, {52, 80 + bob}}, c);
  }, Shading::Edge);
  for (int y = int(57 + bob); y < 90; ++y) {
    int x = int(61 + std::sin(ph) * 3 * (y - 57 - bob) / 37);
    if (cell.get(x, y) != kKey && cell.get(x, y) != art::kEdge) cell.set(x, y, trim);
  }
  // Far arm, torso and shoulders.
  part(cell, dark(armour, 0.3), [&](Image& l, Colour c) { art::capsule(l, 52, 36 + bob, 44, 54 + bob, 3.5, c); },
       Shading::Edge);
  part(cell, armour, [&](Image& l, Colour c) {
    l.fillPolygon({{46, 30 + bob}, {76, 30 + bob}, {72, 56 + bob}, {50, 56 + bob}}, c);
    l.fillEllipse(48, 32 + bob, 7, 6, c);
    l.fillEllipse(74, 32 + bob, 7, 6, c);
  }, Shading::Round);
  // Emblem of its element on the chest.
  Colour gem = look.pal.glow;
  cell.fillPolygon({{61, 36 + bob}, {66, 42 + bob}, {61, 48 + bob}, {56, 42 + bob}}, trim);
  cell.fillPolygon({{61, 38 + bob}, {64, 42 + bob}, {61, 46 + bob}, {58, 42 + bob}}, gem);
  cell.set(60, int(40 + bob), kWhite);
  cell.fillRect(50, int(54 + bob), 22, 2, trim);
  // Shoulder plates edged in the trim colour.
  for (double sx : {47.0, 75.0})
    part(cell, trim, [&](Image& l, Colour c) { l.fillEllipse(sx, 31 + bob, 7.5, 5, c); }, Shading::Round);
  // Helmet with wings at its sides, a crest and a visor slit lit from within.
  for (int s = -1; s <= 1; s += 2)
    part(cell, trim, [&](Image& l, Colour c) {
      double wx = 61 + s * 10;
      l.fillPolygon({{wx, 16 + bob}, {wx + s * 9, 4 + bob}, {wx + s * 7, 12 + bob}, {wx + s * 10, 11 + bob},
                     {wx + s * 3, 22 + bob}},
                    c);
    }, Shading::Edge);
  part(cell, armour, [&](Image& l, Colour c) {
    l.fillEllipse(61, 17 + bob, 11, 12, c);
    l.fillRect(51, int(17 + bob), 21, 9, c);
  }, Shading::Round);
  part(cell, trim, [&](Image& l, Colour c) {
    l.fillPolygon({{54, 10 + bob}, {58, 2 + bob}, {62, 3 + bob}, {66, 9 + bob}, {60, 12 + bob}}, c);
  }, Shading::Edge);
  cell.fillRect(58, int(18 + bob), 13, 3, rgb(24, 20, 40));
  cell.fillRect(62, int(19 + bob), 7, 1, gem);
  // Near arm reaching forward, an orb of its element in the open hand.
  part(cell, armour, [&](Image& l, Colour c) {
    art::capsule(l, 72, 36 + bob, 80, 44 + bob, 4, c);
    l.fillCircle(81, 45 + bob, 3.5, c);
  }, Shading::Edge);
  ball(cell, 87, 45 + bob, 5 + (frame % 2), 5 + (frame % 2), gem, edgeFor(armour));
  cell.set(85, int(43 + bob), kWhite);
}

// ---- Monolith: a floating standing stone with glowing runes and an eye ----

void drawMonolith(Image& cell, int frame, const Look& look) {
  Colour stone = mix(rgb(104, 104, 118), look.pal.main, 0.3);
  Colour rune = look.pal.main;
  double hover = std::sin(phase(frame, 6) * 2 * kPi) * 1.5;
  part(cell, stone, [&](Image& l, Colour c) {
    l.fillRect(12, int(9 + hover), 38, 52, c);
    l.fillEllipse(31, 10 + hover, 19, 8, c);
  }, Shading::Edge);
  // A bevelled face and a border band carved round it.
  cell.fillRect(16, int(12 + hover), 30, 46, light(stone, 0.08));
  cell.rect(16, int(12 + hover), 30, 46, dark(stone, 0.3));
  // Cracks and the rune columns; one rune after another lights up.
  cell.line(16, int(20 + hover), 20, int(28 + hover), dark(stone, 0.4));
  cell.line(44, int(50 + hover), 47, int(57 + hover), dark(stone, 0.4));
  for (int k = 0; k < 6; ++k) {
    int x = 19 + (k % 3) * 10, y = int((k < 3 ? 16 : 45) + hover);
    Colour c = k == frame ? light(look.pal.glow, 0.6) : rune;
    cell.fillRect(x, y, 5, 1, c);
    cell.fillRect(x + (k % 3) + 1, y, 1, 6, c);
    cell.fillRect(x, y + 5, 5, 1, c);
    cell.fillRect(x + (k % 2 ? 4 : 0), y + 2, 1, 3, c);
  }
  // The eye it shoots from.
  double ey = 32 + hover;
  cell.fillEllipse(33, ey, 8, 5, rgb(30, 24, 40));
  cell.fillEllipse(33, ey, 6.5, 3.8, rune);
  cell.fillEllipse(34, ey, 3, 3, light(look.pal.glow, 0.3));
  cell.fillEllipse(34.5, ey, 1.2, 2.2, rgb(20, 10, 20));
  cell.set(32, int(ey - 2), kWhite);
  // A faint shadow-light below it.
  for (int x = 18; x < 46; x += 2) cell.set(x, 63, dark(rune, 0.2));
}

// ---- Floating eye: a veined eyeball on little wings, staring ahead ----

void drawEyeball(Image& cell, int frame, const Look& look) {
  Colour iris = look.pal.main;
  Colour wingC = look.pal.main;
  double flap = frame == 0 ? -0.5 : frame == 1 ? 0.1 : 0.6;
  batWing(cell, {17, 22}, 17, kPi + 0.45 - flap, 0.75, wingC);
  batWing(cell, {48, 20}, 15, -0.45 + flap, 0.75, wingC);
  part(cell, mix(rgb(248, 240, 240), look.pal.main, 0.2), [&](Image& l, Colour c) { l.fillCircle(33, 31, 21.5, c); },
       Shading::Round,
       rgb(90, 40, 60));
  // A lid of the creature's skin over the top of the eyeball.
  part(cell, look.pal.main, [&](Image& l, Colour c) {
    l.fillCircle(33, 31, 21.5, c);
    for (int y = 0; y < l.h; ++y)
      for (int x = 0; x < l.w; ++x)
        if (y > 13 + (x - 33) * (x - 33) / 60.0) l.set(x, y, kKey);
  }, Shading::Round, rgb(90, 40, 60));
  // Veins.
  Colour vein = rgb(220, 90, 100);
  for (int k = 0; k < 5; ++k) {
    double a = 2.2 + k * 0.45;
    Pt p0 = Pt{33, 31} + polar(20, a), p1 = Pt{33, 31} + polar(12, a + 0.2), p2 = Pt{33, 31} + polar(9, a - 0.1);
    cell.line(int(p0.x), int(p0.y), int(p1.x), int(p1.y), vein);
    cell.line(int(p1.x), int(p1.y), int(p2.x), int(p2.y), vein);
  }
  // Iris and pupil looking forward; the pupil narrows and widens.
  double pr = frame == 1 ? 3.5 : frame == 2 ? 5.5 : 4.5;
  cell.fillEllipse(44, 32, 8, 10, dark(iris, 0.3));
  cell.fillEllipse(44, 32, 7, 9, iris);
  cell.fillEllipse(45, 32, pr * 0.55, pr, rgb(20, 10, 24));
  cell.fillEllipse(41, 27, 2.4, 1.8, kWhite);
  cell.set(47, 37, light(iris, 0.6));
}

}  // namespace enemyart
