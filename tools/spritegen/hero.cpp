// The hero: a small girl adventurer with an orange ponytail, a sky-blue dress, a sunny scarf and
// a star clip in her hair, drawn from a jointed pose (hip, knees, feet, elbows, hands) so the
// same figure serves the normal, shooting, dash and sword sheets. Every pose faces right; the
// game mirrors the pictures for the left.
#include <array>
#include <cmath>
#include <functional>

#include "art.h"

using namespace gfx;
using namespace art;

namespace {

struct P {
  double x = 0, y = 0;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, double k) { return {a.x * k, a.y * k}; }
P lerp(P a, P b, double t) { return a + (b - a) * t; }
P polar(double len, double angle) { return {len * std::cos(angle), len * std::sin(angle)}; }

// Palette.
const Colour kSkin = rgb(255, 218, 184);
const Colour kHair = rgb(238, 128, 52);
const Colour kDress = rgb(78, 152, 236);
const Colour kCollar = rgb(250, 250, 255);
const Colour kScarf = rgb(255, 204, 56);
const Colour kStocking = rgb(74, 72, 126);
const Colour kBoot = rgb(160, 96, 54);
const Colour kEye = rgb(40, 34, 84);
const Colour kBlush = rgb(255, 150, 150);
const Colour kGun = rgb(176, 184, 236);
const Colour kGold = rgb(255, 200, 60);
const Colour kGem = rgb(255, 84, 150);

// What the front hand holds.
enum class Holding { None, Gun, Sword };

struct Pose {
  P hip{31, 48};
  double lean = 0;  // torso lean, radians, forward positive
  P head{0.5, -10};  // head centre from the neck
  P bFoot{29.5, 61.5}, fFoot{33.5, 61.5};
  double bKneeBend = 1, fKneeBend = 1;  // which way the knees bend: 1 forward, -1 back
  P bHand{28.5, 48}, fHand{35.5, 48};
  double tail = 0;   // ponytail and scarf: 0 hang, 1 stream back, -1 fly up
  double skirt = 0;  // skirt flare 0..1
  bool blink = false;
  bool crouch = false;
  double shoulderLift = 0;  // the gun arm's shoulder raised to bring the sights up to the eye
  Holding holding = Holding::None;
  double toolAngle = 0;  // gun or blade direction, radians (0 = forward, negative = up)
  double bladeLen = 30;
  bool drain = false;  // the drain blade's colours
};

// Two-bone reach: where the middle joint goes to join a and c with bones l1 and l2, bending to
// the side given by `bend` (+1 clockwise of the a->c line in screen space).
P joint(P a, P c, double l1, double l2, double bend) {
  P d = c - a;
  double len = std::hypot(d.x, d.y);
  if (len < 1e-6) return a + P{0, l1};
  if (len > l1 + l2 - 0.01) return a + d * (l1 / (l1 + l2));
  double cosA = (l1 * l1 + len * len - l2 * l2) / (2 * l1 * len);
  double ang = std::atan2(d.y, d.x) - bend * std::acos(std::clamp(cosA, -1.0, 1.0));
  return a + polar(l1, ang);
}

struct Figure {
  P neck, shoulderB, shoulderF, headC, waist;
};

Figure figureOf(const Pose& p) {
  Figure f;
  f.neck = p.hip + P{std::sin(p.lean) * 11, -std::cos(p.lean) * 11};
  f.waist = lerp(p.hip, f.neck, 0.35);
  f.shoulderB = f.neck + P{-2 + std::sin(p.lean) * 2, 2};
  f.shoulderF = f.neck + P{2 + std::sin(p.lean) * 2, 2 - p.shoulderLift};
  f.headC = f.neck + p.head;
  return f;
}

Image layer(int w, int h) { return Image(w, h, kKey); }

void drawLeg(Image& img, P hip, P foot, double bend, bool back) {
  P knee = joint(hip, foot, 7, 7, bend);
  Image l = layer(img.w, img.h);
  capsule(l, hip.x, hip.y, knee.x, knee.y, 2.0, kStocking);
  capsule(l, knee.x, knee.y, foot.x, foot.y - 1, 1.9, kStocking);
  shadeLayer(l, tones(back ? shade(kStocking, -0.2) : kStocking), 1);
  stamp(img, l);
  // Boot: a cuff and a toe pointing forward.
  Image b = layer(img.w, img.h);
  P dir = foot - knee;
  double len = std::hypot(dir.x, dir.y);
  P up = len > 0 ? dir * (1.0 / len) : P{0, 1};
  P cuff = foot - up * 3.5;
  capsule(b, cuff.x, cuff.y, foot.x, foot.y, 2.4, kBoot);
  b.fillEllipse(foot.x + 1.6, foot.y + 0.6, 3.2, 1.9, kBoot);
  shadeLayer(b, tones(back ? shade(kBoot, -0.2) : kBoot), 1);
  stamp(img, b);
}

void drawArm(Image& img, P shoulder, P hand, bool back, bool bareHand = true) {
  P elbow = joint(shoulder, hand, 5.5, 5.5, back ? -1 : -1);
  Image a = layer(img.w, img.h);
  capsule(a, shoulder.x, shoulder.y, elbow.x, elbow.y, 2.0, kDress);
  capsule(a, elbow.x, elbow.y, hand.x, hand.y, 1.6, kSkin);
  // Puffed sleeve over the upper arm.
  a.fillCircle(shoulder.x, shoulder.y + 0.5, 2.8, kDress);
  Image skin = a, cloth = a;
  for (size_t i = 0; i < a.px.size(); ++i) {
    if (a.px[i] != kSkin) skin.px[i] = kKey;
    if (a.px[i] != kDress) cloth.px[i] = kKey;
  }
  shadeLayer(cloth, tones(back ? shade(kDress, -0.22) : kDress), 1);
  shadeLayer(skin, tones(back ? shade(kSkin, -0.15) : kSkin), 0);
  Image both = cloth;
  both.blit(skin, 0, 0);
  if (bareHand) both.fillCircle(hand.x, hand.y, 1.9, back ? shade(kSkin, -0.15) : kSkin);
  stamp(img, both);
}

// The magic blaster: a round gem chamber with the barrel running forward from it and the grip
// hanging below, so the barrel (and the shot leaving it) sits well above the hand. The hand
// holds the grip kGunGrip below the barrel line and kGunBack behind the chamber; the muzzle is
// kGunBarrel ahead of the chamber.
constexpr double kGunBarrel = 15, kGunGrip = 10, kGunBack = 2;

P gunChamber(P hand, double angle) {
  P d = polar(1, angle), n{-d.y, d.x};
  return hand + d * kGunBack - n * kGunGrip;
}

// Where the hand goes so that the muzzle ends at `tip`.
P handForMuzzle(P tip, double angle) {
  P d = polar(1, angle), n{-d.y, d.x};
  return tip - d * (kGunBarrel + kGunBack) + n * kGunGrip;
}

void drawGun(Image& img, P hand, double angle) {
  P d = polar(1, angle), n{-d.y, d.x};
  P ch = gunChamber(hand, angle);
  P tip = ch + d * kGunBarrel;
  Image g = layer(img.w, img.h);
  // Grip from the hand up into the chamber, then the barrel and the chamber over it.
  P grip0 = hand + n * 1.5, grip1 = ch + n * 2.0;
  capsule(g, grip0.x, grip0.y, grip1.x, grip1.y, 1.7, shade(kGun, -0.18));
  P b0 = ch - d * 3.0;
  capsule(g, b0.x, b0.y, tip.x, tip.y, 2.1, kGun);
  g.fillCircle(ch.x, ch.y, 4.2, kGun);
  shadeLayer(g, tones(kGun), 1);
  // Gold muzzle ring, a gold sight on top of the chamber and the pink magic gem.
  capsule(g, tip.x - n.x * 2.6, tip.y - n.y * 2.6, tip.x + n.x * 2.6, tip.y + n.y * 2.6, 1.1, kGold);
  P s0 = ch - n * 4.0, s1 = ch - n * 5.5 + d * 1.0;
  capsule(g, s0.x, s0.y, s1.x, s1.y, 0.8, kGold);
  g.fillCircle(ch.x, ch.y, 2.1, kGem);
  g.set(int(ch.x - 1), int(ch.y - 1), shade(kGem, 0.6));
  stamp(img, g);
}

void drawSword(Image& img, P hand, double angle, double len, bool drain) {
  P d = polar(1, angle), n{-d.y, d.x};
  Colour bladeC = drain ? rgb(236, 70, 120) : rgb(140, 226, 255);
  Colour coreC = drain ? rgb(255, 200, 220) : rgb(235, 252, 255);
  Image s = layer(img.w, img.h);
  P tip = hand + d * len, base = hand + d * 3;
  taper(s, base.x, base.y, tip.x, tip.y, 2.6, 1.0, bladeC);
  Image core = layer(img.w, img.h);
  taper(core, base.x, base.y, (base + d * (len - 5)).x, (base + d * (len - 5)).y, 1.0, 0.5, coreC);
  s.blit(core, 0, 0);
  // Hilt: a gold cross guard and a short handle.
  P g0 = hand + d * 2.5 + n * 3.5, g1 = hand + d * 2.5 - n * 3.5;
  capsule(s, g0.x, g0.y, g1.x, g1.y, 1.2, kGold);
  P h0 = hand - d * 3;
  capsule(s, hand.x, hand.y, h0.x, h0.y, 1.2, rgb(120, 70, 60));
  s.fillCircle(h0.x, h0.y, 1.4, kGold);
  stamp(img, s, true, drain ? rgb(70, 16, 48) : rgb(24, 52, 96));
}

void drawTail(Image& img, const Pose& p, const Figure& f, bool scarfOnly) {
  // Ponytail from the back of the head; it hangs, streams back when running or lifts in a fall.
  if (!scarfOnly) {
    P root = f.headC + P{-8, -4};
    P tip = root + P{-4 - 10 * std::max(0.0, p.tail), 15 - 12 * std::fabs(p.tail) - (p.tail < 0 ? 10 : 0)};
    P mid = lerp(root, tip, 0.5) + P{-2.5, p.tail < 0 ? 0.0 : 1.0};
    Image h = layer(img.w, img.h);
    taper(h, root.x, root.y, mid.x, mid.y, 2.8, 2.4, kHair);
    taper(h, mid.x, mid.y, tip.x, tip.y, 2.4, 0.8, kHair);
    shadeLayer(h, tones(kHair), 1);
    stamp(img, h);
    return;
  }
  // Scarf ends flowing behind the neck.
  P root = f.neck + P{-2, 1};
  P tip = root + P{-4 - 8 * std::max(0.0, p.tail), 7 - 6 * std::fabs(p.tail) - (p.tail < 0 ? 8 : 0)};
  Image s = layer(img.w, img.h);
  taper(s, root.x, root.y, tip.x, tip.y, 1.4, 1.0, kScarf);
  shadeLayer(s, tones(kScarf), 1);
  stamp(img, s);
}

void drawBody(Image& img, const Pose& p, const Figure& f) {
  Image t = layer(img.w, img.h);
  P side{std::cos(p.lean), std::sin(p.lean)};  // across the body
  // Bodice from the neck to the waist.
  P n0 = f.neck + side * -3.2 + P{0, 1}, n1 = f.neck + side * 3.2 + P{0, 1};
  P w0 = f.waist + side * -3.6, w1 = f.waist + side * 3.6;
  t.fillPolygon({{n0.x, n0.y}, {n1.x, n1.y}, {w1.x, w1.y}, {w0.x, w0.y}}, kDress);
  // Skirt flaring from the waist to below the hip.
  double flare = 7.5 + 2.5 * p.skirt;
  P hemC = p.hip + P{-std::sin(p.lean) * 4, 4.5 - 2 * p.skirt};
  P h0 = hemC + side * -flare + P{0, p.skirt * 1.5}, h1 = hemC + side * flare + P{0, -p.skirt * 0.5};
  t.fillPolygon({{w0.x, w0.y}, {w1.x, w1.y}, {h1.x, h1.y}, {hemC.x, hemC.y + 1}, {h0.x, h0.y}}, kDress);
  shadeLayer(t, tones(kDress), 2);
  // White hem frill.
  for (double k = 0; k <= 1.0; k += 0.04) {
    P q = lerp(h0, hemC + P{0, 1}, std::min(1.0, k * 2));
    if (k > 0.5) q = lerp(hemC + P{0, 1}, h1, (k - 0.5) * 2);
    if (t.get(int(q.x), int(q.y) - 1) != kKey) t.set(int(q.x), int(q.y) - 1, kCollar);
  }
  // Belt.
  P b0 = f.waist + side * -3.6, b1 = f.waist + side * 3.6;
  t.line(int(b0.x), int(b0.y), int(b1.x), int(b1.y), rgb(200, 90, 70));
  stamp(img, t);
}

void drawHead(Image& img, const Pose& p, const Figure& f) {
  P c = f.headC;
  Image back = layer(img.w, img.h);
  back.fillCircle(c.x - 1, c.y - 0.5, 9.6, kHair);
  shadeLayer(back, tones(kHair), 2);
  stamp(img, back);
  Image face = layer(img.w, img.h);
  face.fillEllipse(c.x + 2.2, c.y + 1.8, 7.0, 7.0, kSkin);
  shadeLayer(face, {kSkin, kSkin, shade(kSkin, -0.06), shade(kSkin, -0.14)}, 1);
  stamp(img, face);
  // Fringe: a cap of hair over the forehead with a jagged edge, and a lock by the cheek.
  Image fr = layer(img.w, img.h);
  fr.fillPolygon({{c.x - 8, c.y - 4},
                  {c.x - 4, c.y - 10},
                  {c.x + 4, c.y - 10},
                  {c.x + 9.5, c.y - 5},
                  {c.x + 10, c.y - 1},
                  {c.x + 7.5, c.y - 3},
                  {c.x + 5.5, c.y},
                  {c.x + 4, c.y - 3},
                  {c.x + 1.5, c.y - 1},
                  {c.x, c.y - 4},
                  {c.x - 3, c.y + 1}},
                 kHair);
  capsule(fr, c.x - 2.5, c.y - 1, c.x - 3.0, c.y + 6, 1.6, kHair);
  shadeLayer(fr, tones(kHair), 1);
  stamp(img, fr);
  // Star clip.
  P s = c + P{-3.5, -8.5};
  img.fillPolygon({{s.x, s.y - 3}, {s.x + 1, s.y - 1}, {s.x + 3, s.y - 1}, {s.x + 1.5, s.y + 0.5}, {s.x + 2, s.y + 3},
                   {s.x, s.y + 1.5}, {s.x - 2, s.y + 3}, {s.x - 1.5, s.y + 0.5}, {s.x - 3, s.y - 1}, {s.x - 1, s.y - 1}},
                  kScarf);
  img.set(int(s.x), int(s.y) - 1, shade(kScarf, 0.6));
  // Eyes: the near one large, the far one narrower.
  int ex = int(std::lround(c.x + 5)), ey = int(std::lround(c.y + 1));
  if (p.blink) {
    img.fillRect(ex, ey + 2, 3, 1, kEye);
    img.fillRect(ex - 5, ey + 2, 2, 1, kEye);
  } else {
    img.fillRect(ex, ey, 2, 4, kEye);
    img.set(ex, ey, kWhite);
    img.set(ex + 1, ey + 3, rgb(90, 120, 220));
    img.fillRect(ex - 5, ey, 2, 4, kEye);
    img.set(ex - 5, ey, kWhite);
  }
  img.set(ex - 3, ey + 4, kBlush);
  img.set(ex - 2, ey + 4, kBlush);
  img.set(ex + 3, ey + 4, kBlush);
  img.set(ex + 1, ey + 6, rgb(200, 90, 90));
}

}  // namespace

// Draws the hero at offset (ox, oy) of img.
static void drawHero(Image& img, const Pose& p, int ox = 0, int oy = 0) {
  Image cell(64 + 64, 64);  // room for a tool reaching past the cell edge
  Figure f = figureOf(p);
  drawTail(cell, p, f, false);
  drawArm(cell, f.shoulderB, p.bHand, true);
  drawTail(cell, p, f, true);
  drawLeg(cell, p.hip + P{-1.5, 0}, p.bFoot, p.bKneeBend, true);
  if (!p.crouch) drawLeg(cell, p.hip + P{1.5, 0}, p.fFoot, p.fKneeBend, false);
  drawBody(cell, p, f);
  // Crouching, the near knee comes up in front of the skirt.
  if (p.crouch) drawLeg(cell, p.hip + P{1.5, 0}, p.fFoot, p.fKneeBend, false);
  drawHead(cell, p, f);
  // Scarf knot at the neck.
  Image knot = layer(cell.w, cell.h);
  knot.fillEllipse(f.neck.x + 0.5, f.neck.y + 1, 4.0, 2.0, kScarf);
  shadeLayer(knot, tones(kScarf), 0);
  stamp(cell, knot);
  switch (p.holding) {
    case Holding::None:
      drawArm(cell, f.shoulderF, p.fHand, false);
      break;
    case Holding::Gun:
      drawArm(cell, f.shoulderF, p.fHand, false, false);
      drawGun(cell, p.fHand, p.toolAngle);
      cell.fillCircle(p.fHand.x, p.fHand.y, 1.8, kSkin);
      cell.set(int(p.fHand.x) + 1, int(p.fHand.y) + 1, shade(kSkin, -0.2));
      break;
    case Holding::Sword:
      drawSword(cell, p.fHand, p.toolAngle, p.bladeLen, p.drain);
      drawArm(cell, f.shoulderF, p.fHand, false);
      break;
  }
  img.blit(cell, ox, oy);
}

namespace {

// ---- The poses ----

Pose stand(int k) {
  Pose p;
  if (k == 1) {
    p.hip.y += 0.6;
    p.head.y += 0.4;
    p.bHand.y += 1;
    p.fHand.y += 1;
  } else if (k == 2) {
    p.hip.y += 1.0;
    p.head.y += 0.5;
    p.bHand.y += 1;
    p.fHand.y += 1;
    p.blink = true;
  }
  return p;
}

Pose walk(int k) {
  Pose p;
  double ph = k / 6.0 * 2 * kPi;
  p.lean = 0.14;
  p.hip = {31.5, 48.0 - 1.2 * std::fabs(std::sin(ph))};
  auto foot = [&](double a) {
    double s = std::sin(a);
    return P{31.5 + 6.0 * std::cos(a), 61.5 - std::max(0.0, s) * 3.5};
  };
  p.fFoot = foot(ph);
  p.bFoot = foot(ph + kPi);
  p.fHand = P{33.5, 47} + P{-4.5 * std::cos(ph), -1.0 * std::fabs(std::cos(ph))};
  p.bHand = P{29.5, 47} + P{4.5 * std::cos(ph), -1.0 * std::fabs(std::cos(ph))};
  p.tail = 0.45;
  p.skirt = 0.2;
  return p;
}

Pose rise(int k) {
  Pose p;
  p.tail = -0.3;
  if (k == 0) {  // take-off: stretched
    p.hip = {31, 46};
    p.bFoot = {28, 61};
    p.fFoot = {32, 62};
    p.bHand = {25, 42};
    p.fHand = {38, 41};
  } else {
    p.hip = {31, 45 + (k == 1 ? 0 : -0.5)};
    p.fFoot = {37, 53};
    p.fKneeBend = 1;
    p.bFoot = {27.5, 59};
    p.bHand = {24.5, 40};
    p.fHand = {39, 38.0 - k};
    p.skirt = 0.4;
  }
  return p;
}

Pose fall(int k) {
  Pose p;
  p.tail = -0.6 - 0.2 * k;
  p.skirt = 0.6 + 0.2 * k;
  p.hip = {31, 46};
  p.fFoot = {35, 58 + k * 0.5};
  p.bFoot = {27, 59 + k * 0.5};
  p.bHand = {23.5, 38.0 - k};
  p.fHand = {40, 37.0 - k};
  return p;
}

Pose crouch(int k) {
  Pose p;
  if (k == 0) {  // going down
    p.hip = {31, 53};
    p.lean = 0.15;
    p.head = {0.8, -10};
    p.fFoot = {35, 61.5};
    p.bFoot = {27.5, 61.5};
    p.bHand = {29, 51};
    p.fHand = {37, 51};
    return p;
  }
  p.crouch = true;
  p.hip = {30, 57 + (k == 2 ? 0.6 : 0)};
  p.lean = 0.3;
  p.head = {1.2, -9.5 + (k == 3 ? 0.5 : 0)};
  p.fFoot = {37, 61.5};
  p.bFoot = {26.5, 61.5};
  p.fKneeBend = 1;
  p.bHand = {33, 56};
  p.fHand = {40, 56 + (k == 2 ? 0.5 : 0)};
  p.skirt = 0.7;
  p.blink = (k == 3);
  return p;
}

// The 19 poses of the normal sheet.
Pose basePose(int cell) {
  if (cell <= 2) return stand(cell);
  if (cell <= 8) return walk(cell - 3);
  if (cell <= 11) return rise(cell - 9);
  if (cell <= 14) return fall(cell - 12);
  return crouch(cell - 15);
}

// Where the muzzle flash of a shot fired in cell `cell` with aim 1 straight, 2 up, 3 down is
// centred, facing right: the game starts the shot from fixed offsets of the hero's corner (lower
// while crouching, further forward and lower while walking) and centres its flash 2 pixels
// behind the shot picture's centre.
P muzzleFlashCentre(int cell, int aim) {
  bool walking = cell >= 3 && cell <= 8;
  bool crouching = cell >= 15;
  int iy = aim == 2 ? -1 : aim == 3 ? 1 : 0;
  double ox = 56, oy = 14.0 * crouching + 18.0 * iy + 7;
  if (iy < 1) {
    ox += 8 * iy;
  } else {
    ox -= 13;
    oy += 9;
  }
  if (walking) ox += 5, oy += 2;
  if (crouching) ox += 1;
  return {ox + 10, oy + 12};
}

// The shooting poses: aim 1 straight, 2 up, 3 down; raised = "b" (gun out) or "a" (on the way).
// Aimed, the hero leans into the shot and lifts the gun to her eye so that the muzzle sits on the
// line the shots fly along, just behind where the flash blooms.
Pose shootPose(int cell, int aim, bool out) {
  Pose p = basePose(cell);
  static const double kAimAngle[4] = {0, 0, -kPi / 4, kPi / 4};
  double a = kAimAngle[aim];
  P d = polar(1, a);
  Pose aimed = p;
  aimed.lean += 0.18;
  aimed.shoulderLift = 2;
  Figure fa = figureOf(aimed);
  // Slide the muzzle along the shot line to the spot the arm reaches most naturally.
  P flash = muzzleFlashCentre(cell, aim);
  P hand = handForMuzzle(flash - d * 4, a);
  double best = 1e9;
  for (double k = -16; k <= 12; k += 0.5) {
    P tip = flash + d * k;
    if (tip.x > 62.5 || tip.y < 3 || tip.y > 61.5) continue;
    P h = handForMuzzle(tip, a);
    P arm = h - fa.shoulderF;
    double reach = std::hypot(arm.x, arm.y);
    // Keep the chamber off the face where the line allows it.
    P face = gunChamber(h, a) - fa.headC;
    double cost = 4 * std::max(0.0, reach - 12.5) + 2 * std::max(0.0, 6 - reach) + 0.25 * std::fabs(k + 4) +
                  1.5 * std::max(0.0, 13 - std::hypot(face.x, face.y));
    if (cost < best) best = cost, hand = h;
  }
  P rest = figureOf(p).shoulderF + P{3, 8};
  p.holding = Holding::Gun;
  if (out) {
    p = aimed;
    p.holding = Holding::Gun;
    p.fHand = hand;
    p.toolAngle = a;
  } else {
    // Raising: halfway between the lowered gun and the aim, half leaned in.
    p.lean += 0.06;
    p.shoulderLift = 1;
    p.fHand = lerp(rest, hand, 0.55);
    p.toolAngle = (a + 1.1) * 0.5;
  }
  // The free arm steadies the aim on the ground.
  if (out && cell <= 8) p.bHand = figureOf(p).shoulderB + P{5, 6};
  p.blink = false;
  return p;
}

Pose dashPose(int k) {
  Pose p;
  p.lean = 0.5;
  p.hip = {30, 49};
  p.head = {2.5, -9.5};
  p.tail = 1.0;
  p.skirt = 0.5;
  static const double kStride[4] = {0.5, 1.0, 0.7, 0.3};
  double s = kStride[k];
  p.fFoot = {33 + 9 * s, 61.5};
  p.bFoot = {28 - 8 * s, 60.5 - 2 * s};
  p.bKneeBend = 1;
  p.bHand = {22, 47};
  p.fHand = {40, 46};
  return p;
}

// Sword swing: wind-up, three cutting frames, follow-through, hold and recovery. `kind` 0
// standing, 1 air, 2 crouching.
Pose swordPose(int cell, int kind, bool drain) {
  Pose p = kind == 0 ? stand(0) : kind == 1 ? rise(2) : crouch(1);
  if (kind == 0) {  // a lunge
    p.hip = {31, 49};
    p.lean = 0.2;
    p.fFoot = {38, 61.5};
    p.bFoot = {25, 61.5};
  }
  if (kind == 2) p.lean = 0.35;
  Figure f = figureOf(p);
  p.holding = Holding::Sword;
  p.drain = drain;
  p.bladeLen = kind == 0 ? 30 : 26;
  static const double kAngle[8] = {-2.3, -1.2, -0.2, 0.7, 1.1, 1.1, 0.6, 0.2};
  static const double kReach[8] = {6, 9, 10.5, 9, 8, 8, 7, 6};
  double a = kAngle[cell];
  p.toolAngle = a;
  P toward = polar(kReach[cell], cell == 0 ? -2.0 : a * 0.6);
  p.fHand = f.shoulderF + toward;
  p.bHand = f.shoulderB + P{-3, 5};
  p.tail = cell >= 1 && cell <= 4 ? 0.6 : 0.0;
  if (kind == 1) p.tail = -0.3;
  return p;
}

// The glowing crescent the blade leaves in the cutting frames (drawn behind the hero): an
// elliptical sweep about the shoulder, thin at its old end and full at the blade.
void drawSlash(Image& img, int cell, int kind, bool drain) {
  if (cell < 1 || cell > 4) return;
  Pose p = swordPose(cell, kind, drain);
  Figure f = figureOf(p);
  P c = f.shoulderF;
  double rx = kind == 0 ? 70 : kind == 1 ? 44 : 60;
  double ry = kind == 0 ? 36 : kind == 1 ? 34 : 26;
  static const double kFrom[5] = {0, -2.0, -1.8, -1.4, -0.6};
  static const double kTo[5] = {0, -0.9, 0.2, 1.0, 1.3};
  double a0 = kFrom[cell], a1 = kTo[cell];
  Colour outer = drain ? rgb(150, 20, 90) : rgb(40, 140, 230);
  Colour mid = drain ? rgb(240, 70, 130) : rgb(120, 220, 255);
  Colour inner = drain ? rgb(255, 210, 230) : rgb(240, 255, 255);
  double fade = cell == 4 ? 0.55 : 1.0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      double dx = (x + 0.5 - c.x) / rx, dy = (y + 0.5 - c.y) / ry;
      double rho = std::hypot(dx, dy);
      double a = std::atan2(dy, dx);
      if (a < a0 || a > a1 || rho > 1.0) continue;
      double t = (a - a0) / (a1 - a0);  // 0 old end .. 1 the blade
      double thick = (0.08 + 0.5 * t * t) * fade;
      if (rho < 1.0 - thick) continue;
      double u = (rho - (1.0 - thick)) / thick;  // 0 inner edge .. 1 outer rim
      double v = 0.45 * t + 0.6 * u;
      if (t < 0.25 && ((x + y) & 1)) continue;  // the old end breaks up
      img.set(x, y, v > 0.8 ? inner : v > 0.45 ? mid : outer);
    }
  Image edge = img;
  edge.outline(drain ? rgb(70, 16, 48) : rgb(24, 52, 96));
  img = edge;
}

Image heroCell(const Pose& p) {
  Image c(64, 64);
  drawHero(c, p);
  return c;
}

bool writeSheets(const std::string& dir) {
  bool ok = true;
  std::vector<Image> cells;
  for (int i = 0; i < 19; ++i) cells.push_back(heroCell(basePose(i)));
  ok = savePngSheet(dir, "pat_player.png", cells, 5, 64, 64, 4) && ok;
  static const char* kShotNames[3][2] = {{"pat_player_shot1a.png", "pat_player_shot1b.png"},
                                         {"pat_player_shot2a.png", "pat_player_shot2b.png"},
                                         {"pat_player_shot3a.png", "pat_player_shot3b.png"}};
  for (int aim = 1; aim <= 3; ++aim)
    for (int out = 0; out < 2; ++out) {
      cells.clear();
      for (int i = 0; i < 19; ++i) cells.push_back(heroCell(shootPose(i, aim, out == 1)));
      ok = savePngSheet(dir, kShotNames[aim - 1][out], cells, 5, 64, 64, 4) && ok;
    }
  // Dash: 0..3 the dash, 4..7 its afterimages, 8..13 afterimages of the rise and fall poses
  // (a dash jump), cell 12 also the air slash's afterimage.
  cells.clear();
  for (int i = 0; i < 4; ++i) cells.push_back(heroCell(dashPose(i)));
  for (int i = 0; i < 4; ++i) {
    Image c = heroCell(dashPose(i));
    tint(c, rgb(120, 200, 255), 0.55);
    cells.push_back(c);
  }
  for (int i = 9; i <= 14; ++i) {
    Image c = heroCell(basePose(i));
    tint(c, rgb(120, 200, 255), 0.55);
    cells.push_back(c);
  }
  ok = savePngSheet(dir, "pat_player_dash.png", cells, 4, 64, 64, 4) && ok;
  // Sword sheets: 8 cells each, the hero in the left 64 pixels, the blade reaching right.
  static const char* kSwordNames[2][3] = {
      {"pat_player_sword1.png", "pat_player_sword_jump1.png", "pat_player_sword_squats1.png"},
      {"pat_player_sword2.png", "pat_player_sword_jump2.png", "pat_player_sword_squats2.png"}};
  for (int drain = 0; drain < 2; ++drain)
    for (int kind = 0; kind < 3; ++kind) {
      int w = kind == 0 ? 128 : 96;
      cells.clear();
      for (int i = 0; i < 8; ++i) {
        Image c(w, 64);
        drawSlash(c, i, kind, drain == 1);
        drawHero(c, swordPose(i, kind, drain == 1));
        cells.push_back(c);
      }
      ok = savePngSheet(dir, kSwordNames[drain][kind], cells, 2, w, 64, 4) && ok;
    }
  return ok;
}

}  // namespace

bool drawHeroSheets(const std::string& dataDir) { return writeSheets(dataDir); }
