// The opening picture story: six pages, each a hazy fade-in picture and the page itself with
// its caption.
#include <cmath>

#include "ui.h"

namespace ui {

namespace {

constexpr double kTau = 6.283185307179586;

struct GirlLook {
  Colour hair = rgb(250, 170, 60);
  Colour dress = rgb(255, 110, 140);
  Colour skin = rgb(255, 222, 190);
};

}  // namespace

// The heroine, standing, about 60 * s pixels tall, feet at (x, y). facing +1 right, -1 left.
// `gun` adds the magic gun in her hand.
void girl(Image& img, double x, double y, double s, int facing, bool gun, bool running) {
  // Draws into a private canvas and then blits it, so the figure is placed with one offset. The
  // canvas is 90 * s + 4 wide and 80 * s + 4 tall. For s = 2.3 that is 211 by 188 pixels, with cx
  // = 105.5 and the feet line fy = 186.
  GirlLook g;
  Image c(int(90 * s) + 4, int(80 * s) + 4);
  double cx = c.w / 2.0, fy = c.h - 2;
  // X turns a forward offset into a canvas column, mirrored by facing. With facing -1, X(10) is cx
  // - 10 * s, so the same numbers draw her turned left. Y counts up from the feet line.
  auto X = [&](double dx) { return cx + facing * dx * s; };
  auto Y = [&](double dy) { return fy - dy * s; };
  // Legs.
  double stride = running ? 7 : 3;
  // Each leg runs from a foot, spread by stride (7 when running, 3 when standing), up to the hip
  // at height 16.
  thickLine(c, X(-stride), Y(0), X(-2), Y(16), 4 * s, g.skin);
  thickLine(c, X(stride), Y(0), X(2), Y(16), 4 * s, g.skin);
  c.fillEllipse(X(-stride), Y(1), 4 * s, 2.2 * s, rgb(170, 60, 60));
  c.fillEllipse(X(stride + 1), Y(1), 4 * s, 2.2 * s, rgb(170, 60, 60));
  // Dress.
  Tones d = tonesOf(g.dress);
  c.fillPolygon({{X(-11), Y(14)}, {X(11), Y(14)}, {X(5), Y(36)}, {X(-5), Y(36)}}, d.base);
  c.fillPolygon({{X(-11), Y(14)}, {X(-2), Y(14)}, {X(-1), Y(36)}, {X(-5), Y(36)}}, d.light);
  // Takes the smaller of the two ends because mirroring swaps them when facing is -1, and fillRect
  // needs the left edge.
  c.fillRect(int(std::min(X(-11), X(11))), int(Y(16)), int(22 * s), int(2 * s) + 1, rgb(255, 255, 255));
  // Arms.
  thickLine(c, X(-4), Y(33), X(-9), Y(22), 3.4 * s, g.skin);
  // The forward arm reaches out to height 28 to hold the gun. The barrel spans forward offsets 12
  // to 24, the grip 12 to 16, and a glowing tip sits at 24; each box again takes the min of its
  // mirrored ends.
  if (gun) {
    thickLine(c, X(4), Y(33), X(13), Y(28), 3.4 * s, g.skin);
    c.fillRect(int(std::min(X(12), X(24))), int(Y(32)), int(12 * s), int(4 * s), rgb(120, 160, 230));
    c.fillRect(int(std::min(X(12), X(16))), int(Y(30)), int(4 * s), int(5 * s), rgb(120, 80, 60));
    c.fillCircle(X(24), Y(30), 2 * s, rgb(255, 240, 140));
  } else {
    thickLine(c, X(4), Y(33), X(9), Y(22), 3.4 * s, g.skin);
  }
  // Head, hair and pigtails.
  Tones h = tonesOf(g.hair);
  // Later fills paint over earlier ones. The pigtails go first so the head covers their inner
  // halves, and the dark head circle shows only as a rim around the lighter ellipse.
  c.fillCircle(X(-13), Y(42), 5.5 * s, h.base);
  c.fillCircle(X(13), Y(42), 5.5 * s, h.base);
  c.fillCircle(X(-14), Y(43), 3 * s, h.light);
  c.fillCircle(X(0), Y(47), 12.5 * s, h.dark);
  c.fillEllipse(X(0), Y(48), 12 * s, 12.5 * s, h.base);
  c.fillEllipse(X(1), Y(44), 10 * s, 9.5 * s, g.skin);
  c.fillEllipse(X(-1), Y(53), 11 * s, 5 * s, h.base);
  c.fillEllipse(X(-4), Y(55), 6 * s, 2.5 * s, h.light);
  c.fillEllipse(X(5), Y(45), 1.5 * s, 2.4 * s, kNavy);
  c.fillEllipse(X(-2), Y(45), 1.5 * s, 2.4 * s, kNavy);
  // These eye highlights shift by a fixed -0.5 * s rather than through X, so they sit on the left
  // side of the eye whichever way she faces.
  c.fillCircle(X(5) - 0.5 * s, Y(46), 0.6 * s, rgb(255, 255, 255));
  c.fillCircle(X(-2) - 0.5 * s, Y(46), 0.6 * s, rgb(255, 255, 255));
  c.fillEllipse(X(8), Y(41), 2 * s, 1 * s, rgb(255, 160, 160));
  c.fillEllipse(X(-5), Y(41), 1.6 * s, 1 * s, rgb(255, 160, 160));
  // A ribbon.
  c.fillPolygon({{X(-4), Y(58)}, {X(-10), Y(62)}, {X(-10), Y(55)}}, rgb(255, 80, 110));
  c.fillPolygon({{X(-4), Y(58)}, {X(2), Y(62)}, {X(2), Y(55)}}, rgb(255, 80, 110));
  c.outline(kNavy);
  // Offsetting by (cx, fy) puts the canvas's feet point on (x, y). For page 1 (x 330, s 2.3) the
  // canvas goes to column int(224.5) = 224.
  img.blit(c, int(x - cx), int(y - fy));
}

// (x, y) is the bottom-left of the wall, which is w by h; the left third is shaded. The roof
// overhangs 8 px each side, with its peak 0.55 * w above the wall top, and its left half uses the
// light tone. For w 90, h 60 at (80, 330), the wall covers x 80 to 170 and y 270 to 330, and the
// peak sits at (125, 220.5).
void house(Image& img, double x, double y, double w, double h, Colour roof, Colour wall) {
  Tones r = tonesOf(roof);
  img.fillRect(int(x), int(y - h), int(w), int(h), wall);
  img.fillRect(int(x), int(y - h), int(w / 3), int(h), gfx::shade(wall, 0.2));
  img.fillPolygon({{x - 8, y - h}, {x + w + 8, y - h}, {x + w / 2, y - h - w * 0.55}}, r.base);
  img.fillPolygon({{x - 8, y - h}, {x + w / 2, y - h}, {x + w / 2, y - h - w * 0.55}}, r.light);
  img.fillRect(int(x + w * 0.4), int(y - h * 0.55), int(w * 0.2), int(h * 0.55), rgb(150, 90, 50));
  img.fillRect(int(x + w * 0.12), int(y - h * 0.8), int(w * 0.16), int(h * 0.22), rgb(255, 240, 170));
  img.fillRect(int(x + w * 0.72), int(y - h * 0.8), int(w * 0.16), int(h * 0.22), rgb(255, 240, 170));
}

// For each column, the ridge height h is a main sine with k waves per 640 columns plus a 0.4 * amp
// harmonic at three times the frequency. The column is filled from that ridge to the bottom,
// shading from top toward bottom over 160 rows. Drawing near hills after houses covers the house
// bases.
void hills(Image& img, double base, double amp, int k, double phase, Colour top, Colour bottom) {
  for (int i = 0; i < img.w; ++i) {
    double h = base - amp * std::sin(k * i * kTau / 640 + phase) - amp * 0.4 * std::sin(3 * k * i * kTau / 640);
    for (int j = std::max(0, int(h)); j < img.h; ++j) img.set(i, j, gfx::mix(top, bottom, (j - h) / 160));
  }
}

// A fixed seed gives the same sky on every run. One star in four, those whose draw from 0 to 3 is
// 0, is warm yellow. Every seventh star (k = 0, 7, 14, ...) gets four neighbours and shows as a
// small plus.
void starsInSky(Image& img, int count, int maxY, uint32_t seed) {
  gfx::Rng rng(seed);
  for (int k = 0; k < count; ++k) {
    int x = rng.range(0, 639), y = rng.range(0, maxY);
    Colour c = rng.range(0, 3) == 0 ? rgb(255, 240, 180) : rgb(220, 230, 255);
    img.set(x, y, c);
    if (k % 7 == 0) {
      img.set(x + 1, y, c), img.set(x - 1, y, c), img.set(x, y + 1, c), img.set(x, y - 1, c);
    }
  }
}

// The four pillars stand 34 * s apart, with heights 70, 62, 40 (the broken third) and 46, times s.
// Each has a lit left strip and a capital.
void ruins(Image& img, double x, double y, double s, Colour stone) {
  Tones t = tonesOf(stone);
  for (int k = 0; k < 4; ++k) {
    double px = x + k * 34 * s, ph = (k == 2 ? 40 : 70 - k * 8) * s;
    img.fillRect(int(px), int(y - ph), int(18 * s), int(ph), t.base);
    img.fillRect(int(px), int(y - ph), int(5 * s), int(ph), t.light);
    img.fillRect(int(px - 3 * s), int(y - ph - 5 * s), int(24 * s), int(6 * s), t.light);
  }
  img.fillRect(int(x - 8 * s), int(y - 6 * s), int(140 * s), int(8 * s), t.dark);
  // Arch over the gate.
  for (int i = 0; i < 30; ++i) {
    // Angles from pi to 2 * pi give negative sines, so the 30 discs trace the upper half of an
    // ellipse (radii 22s by 14s) above the gate.
    double a = M_PI + i * M_PI / 29;
    img.fillCircle(x + 60 * s + 22 * s * std::cos(a), y - 70 * s + 14 * s * std::sin(a), 4 * s, t.base);
  }
}

// Darkens rows 380 to 479 toward navy. The first 12 rows ramp from 0 to 0.7 (row 386 gets 0.35),
// and every row below gets 0.7.
void caption(Image& img, const std::string& line1, const std::string& line2) {
  // A soft dark band at the bottom with cream text.
  for (int j = 380; j < 480; ++j)
    for (int i = 0; i < 640; ++i) img.set(i, j, gfx::mix(img.get(i, j), rgb(20, 20, 50), j < 392 ? (j - 380) / 12.0 * 0.7 : 0.7));
  textCentred(img, line1, 320, 398, 22, kCream, 2, kNavy);
  // An empty second line leaves the band with one line of text.
  if (!line2.empty()) textCentred(img, line2, 320, 432, 22, kCream, 2, kNavy);
}

namespace {

// Builds page n's picture back to front with no caption. Page 6 and any n outside 1 to 5 fall to
// the default case.
Image page(int n) {
  Image img(640, 480);
  switch (n) {
    case 1: {  // A sunny village.
      img.gradientRect(0, 0, 640, 480, rgb(110, 190, 250), rgb(255, 236, 190));
      img.fillCircle(520, 90, 46, rgb(255, 220, 90));
      img.fillCircle(516, 86, 38, rgb(255, 240, 150));
      hills(img, 300, 16, 1, 0.8, rgb(120, 200, 110), rgb(80, 160, 90));
      house(img, 80, 330, 90, 60, rgb(230, 90, 70), rgb(250, 236, 200));
      house(img, 420, 320, 80, 54, rgb(90, 140, 230), rgb(250, 236, 200));
      house(img, 250, 300, 60, 40, rgb(240, 170, 60), rgb(250, 236, 200));
      // The near, taller-crested hills come after the houses so they hide the houses' bottom
      // edges.
      hills(img, 360, 8, 2, 2.0, rgb(150, 220, 110), rgb(110, 190, 90));
      girl(img, 330, 376, 2.3, 1, false);
      break;
    }
    case 2: {  // A star falls at night.
      img.gradientRect(0, 0, 640, 480, rgb(16, 20, 60), rgb(70, 60, 130));
      starsInSky(img, 220, 320, 3);
      // The trail is 90 discs from (120, 40) to (480, 270). They grow from radius 1 to 6 and shift
      // from blue to cream, ending where the star itself is drawn.
      for (int k = 0; k < 90; ++k) {
        double t = k / 90.0;
        double x = 120 + 360 * t, y = 40 + 230 * t;
        img.fillCircle(x, y, 1 + 5 * t, gfx::mix(rgb(80, 90, 180), rgb(255, 240, 170), t));
      }
      star(img, 480, 270, 16, 7, rgb(255, 250, 200));
      hills(img, 330, 20, 1, 2.5, rgb(40, 50, 90), rgb(20, 24, 50));
      ruins(img, 420, 330, 0.8, rgb(90, 90, 130));
      break;
    }
    case 3: {  // The old ruins glow.
      img.gradientRect(0, 0, 640, 480, rgb(30, 30, 80), rgb(120, 90, 150));
      starsInSky(img, 120, 260, 5);
      // Discs shrink in steps of 4 and brighten inward. r 200 gets mix 0 (the sky colour), r 100
      // gets 0.5; the smaller, brighter ones are drawn last, on top.
      for (int r = 200; r > 0; r -= 4)
        img.fillCircle(320, 300, r, gfx::mix(rgb(120, 90, 150), rgb(255, 240, 170), 1.0 - r / 200.0));
      hills(img, 360, 10, 1, 1.0, rgb(60, 70, 110), rgb(30, 34, 70));
      ruins(img, 250, 360, 1.2, rgb(140, 130, 170));
      star(img, 320, 270, 14, 6, rgb(255, 255, 230));
      break;
    }
    case 4: {  // At home: the magic gun on the wall.
      img.gradientRect(0, 0, 640, 480, rgb(250, 226, 180), rgb(220, 170, 120));
      for (int i = 0; i < 640; i += 40) img.fillRect(i, 0, 2, 330, rgb(230, 196, 150));
      img.fillRect(0, 330, 640, 150, rgb(170, 110, 70));
      for (int j = 340; j < 480; j += 28) img.fillRect(0, j, 640, 2, rgb(140, 86, 52));
      // Window with sunlight.
      img.fillRect(70, 70, 140, 120, rgb(120, 80, 50));
      img.gradientRect(80, 80, 120, 100, rgb(150, 210, 255), rgb(230, 245, 255));
      img.fillRect(138, 80, 4, 100, rgb(120, 80, 50));
      // The sunbeam uses alpha 60, so the floor shows through it.
      img.fillPolygon({{80, 180}, {200, 180}, {330, 470}, {150, 470}}, rgba(255, 250, 210, 60));
      // The gun on its rack.
      img.fillRect(380, 130, 180, 10, rgb(120, 80, 50));
      img.fillRect(400, 100, 130, 22, rgb(110, 160, 240));
      img.fillRect(400, 100, 130, 6, rgb(170, 210, 255));
      img.fillRect(410, 118, 26, 38, rgb(130, 84, 56));
      img.fillCircle(530, 111, 10, rgb(255, 230, 120));
      img.fillCircle(527, 108, 4, rgb(255, 255, 230));
      // The outline call is limited to the box around the rack and gun.
      img.outline(kNavy, 370, 90, 200, 80);
      girl(img, 300, 376, 2.6, 1, false);
      break;
    }
    case 5: {  // Morning at the village gate.
      img.gradientRect(0, 0, 640, 480, rgb(255, 200, 160), rgb(255, 240, 210));
      img.fillCircle(120, 130, 40, rgb(255, 240, 170));
      hills(img, 320, 18, 1, 0.3, rgb(130, 200, 120), rgb(90, 160, 90));
      // Path to the distance.
      img.fillPolygon({{300, 320}, {340, 320}, {520, 480}, {140, 480}}, rgb(230, 200, 140));
      // Gate posts.
      img.fillRect(180, 250, 20, 190, rgb(150, 96, 60));
      img.fillRect(440, 250, 20, 190, rgb(150, 96, 60));
      img.fillRect(170, 240, 300, 18, rgb(190, 120, 70));
      img.fillRect(170, 240, 300, 5, rgb(230, 160, 100));
      ruins(img, 290, 318, 0.35, rgb(150, 140, 170));
      girl(img, 320, 378, 2.4, 1, true);
      break;
    }
    default: {  // Off she goes.
      img.gradientRect(0, 0, 640, 480, rgb(80, 170, 250), rgb(220, 240, 255));
      img.fillCircle(560, 70, 36, rgb(255, 230, 110));
      hills(img, 280, 14, 1, 1.7, rgb(150, 190, 220), rgb(130, 170, 210));
      ruins(img, 470, 285, 0.5, rgb(150, 150, 180));
      hills(img, 360, 20, 2, 0.5, rgb(130, 210, 100), rgb(80, 160, 80));
      // Five dust puffs trail behind her, shrinking from 8 by 4 down to 4 by 1.6.
      for (int k = 0; k < 5; ++k) img.fillEllipse(150 - k * 26, 372 - k * 2, 8 - k, 4 - k * 0.6, rgb(240, 236, 220));
      girl(img, 220, 376, 2.4, 1, true, true);
      break;
    }
  }
  return img;
}

// Indexed by page number minus one. An empty second string gives a one-line caption.
const char* const kCaptions[6][2] = {
    {"ひだまりの村に、ひとりの女の子が住んでいました。", "日なたでお昼寝するのが、なによりの楽しみです。"},
    {"ある夜のこと。", "ひとつの星が、村はずれの古い遺跡へ落ちていきました。"},
    {"古い遺跡が、ふしぎな光につつまれています。", "村の人たちは、こわがって近づきません。"},
    {"女の子は、おばあちゃんの魔法銃を手に取りました。", "「わたしが見てくる！」"},
    {"「星のかけら、きっと見つけてくるからね！」", ""},
    {"こうして、小さな冒険がはじまりました。", ""},
};

}  // namespace

void makeOpening() {
  for (int n = 1; n <= 6; ++n) {
    Image base = page(n);
    // The fade-in picture: the same scene in a soft haze, no caption yet.
    Image haze = base;
    // The night pages 2 and 3 fade from a dark veil; the others fade from a cream one. Each pixel
    // moves 35% of the way toward the veil.
    Colour veil = n == 2 || n == 3 ? rgb(10, 10, 40) : rgb(255, 250, 235);
    for (auto& p : haze.px) p = gfx::mix(p, veil, 0.35);
    // Each page yields two files, such as bg_opening1-1.png (hazed, no text) and bg_opening1-2.png
    // (captioned).
    save(haze, "bg_opening" + std::to_string(n) + "-1.png");
    caption(base, kCaptions[n - 1][0], kCaptions[n - 1][1]);
    save(base, "bg_opening" + std::to_string(n) + "-2.png");
  }
}

}  // namespace ui
