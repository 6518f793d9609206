// Title screen: far sky layer, near hill layer (both wrap left-right), the title logo, and the
// start-up logo of the project.
#include <cmath>

#include "ui.h"

namespace ui {

namespace {

constexpr double kTau = 6.283185307179586;

// A cloud built from a few round puffs, wrapped horizontally at `wrap` pixels.
void cloud(Image& img, double x, double y, double s, int wrap, Colour body, Colour shadeC) {
  static const double kPuff[][3] = {{0, 0, 16}, {18, -8, 20}, {40, -2, 17}, {56, 4, 12}, {-14, 6, 11}, {24, 8, 16}};
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& p : kPuff)
      for (int w = -1; w <= 1; ++w) {
        double cx = x + p[0] * s + w * wrap, cy = y + p[1] * s + (pass ? 0 : 3 * s);
        img.fillCircle(cx, cy, p[2] * s, pass ? body : shadeC);
      }
}

void makeFarLayer() {
  Image img(640, 480);
  img.gradientRect(0, 0, 640, 480, rgb(92, 170, 246), rgb(255, 228, 176));
  // Soft band of warm light near the horizon.
  for (int j = 300; j < 480; ++j)
    for (int i = 0; i < 640; ++i) img.set(i, j, gfx::mix(img.get(i, j), rgb(255, 240, 200), (j - 300) / 360.0));
  // Far blue mountains, periodic over 640 pixels.
  for (int i = 0; i < 640; ++i) {
    double x = i * kTau / 640;
    double top = 330 - 38 * std::sin(2 * x + 0.6) - 22 * std::sin(5 * x + 1.3) - 10 * std::sin(9 * x);
    for (int j = int(top); j < 480; ++j) img.set(i, j, gfx::mix(rgb(150, 180, 230), rgb(120, 150, 210), (j - top) / 150));
    double top2 = 378 - 22 * std::sin(3 * x + 2.0) - 12 * std::sin(7 * x + 0.4);
    for (int j = int(top2); j < 480; ++j) img.set(i, j, gfx::mix(rgb(126, 170, 200), rgb(100, 150, 180), (j - top2) / 100));
  }
  // Clouds (wrapping).
  cloud(img, 70, 120, 1.2, 640, rgb(255, 255, 255), rgb(214, 228, 250));
  cloud(img, 330, 70, 0.9, 640, rgb(255, 255, 255), rgb(214, 228, 250));
  cloud(img, 520, 190, 1.0, 640, rgb(255, 252, 246), rgb(230, 226, 240));
  cloud(img, 230, 240, 0.7, 640, rgb(255, 250, 240), rgb(236, 226, 236));
  save(img, "bg_title05.png");
}

void tree(Image& img, double x, double baseY, double s, Colour leaf) {
  Tones t = tonesOf(leaf);
  img.fillRect(int(x - 3 * s), int(baseY - 20 * s), int(6 * s), int(20 * s) + 2, rgb(120, 76, 44));
  img.fillCircle(x, baseY - 30 * s, 16 * s, t.dark);
  img.fillCircle(x - 2 * s, baseY - 32 * s, 14 * s, t.base);
  img.fillCircle(x - 6 * s, baseY - 37 * s, 7 * s, t.light);
}

void makeNearLayer() {
  Image img(640, 480);
  // Two rows of rolling hills, periodic over 640 pixels so the layer wraps without a seam.
  auto hill = [](double x, double base, double a, int k1, double p1, double b, int k2, double p2) {
    return base - a * std::sin(k1 * x * kTau / 640 + p1) - b * std::sin(k2 * x * kTau / 640 + p2);
  };
  for (int i = 0; i < 640; ++i) {
    double h1 = hill(i, 392, 26, 2, 0.3, 12, 5, 1.1);
    for (int j = int(h1); j < 480; ++j) {
      double d = j - h1;
      img.set(i, j, d < 3 ? rgb(170, 226, 110) : gfx::mix(rgb(110, 196, 90), rgb(70, 150, 74), d / 90));
    }
  }
  // Trees along the back hill, spaced so the pattern repeats every 640 pixels.
  static const double kTrees[][3] = {{40, 1.0, 0}, {66, 0.8, 1}, {190, 1.2, 0}, {300, 0.9, 1},
                                     {330, 1.1, 0}, {470, 1.0, 1}, {590, 0.85, 0}};
  for (const auto& t : kTrees) {
    double by = hill(t[0], 392, 26, 2, 0.3, 12, 5, 1.1) + 6;
    for (int w = -1; w <= 1; ++w)
      tree(img, t[0] + 640 * w, by, t[1], t[2] > 0 ? rgb(80, 170, 80) : rgb(60, 150, 100));
  }
  for (int i = 0; i < 640; ++i) {
    double h2 = hill(i, 440, 14, 3, 2.0, 8, 7, 0.5);
    for (int j = int(h2); j < 480; ++j) {
      double d = j - h2;
      img.set(i, j, d < 3 ? rgb(200, 240, 120) : gfx::mix(rgb(140, 214, 92), rgb(96, 176, 70), d / 40));
    }
  }
  // Flowers on the front hill.
  gfx::Rng rng(7);
  for (int k = 0; k < 60; ++k) {
    int x = rng.range(0, 639);
    double y = hill(x, 440, 14, 3, 2.0, 8, 7, 0.5) + rng.range(6, 36);
    Colour c = k % 3 == 0 ? rgb(255, 240, 120) : k % 3 == 1 ? rgb(255, 170, 200) : rgb(255, 255, 255);
    for (int w = -1; w <= 1; ++w) {
      img.fillCircle(x + 640 * w, y, 1.6, c);
      img.set(x + 640 * w, int(y), rgb(255, 200, 80));
    }
  }
  // Outline the silhouette against the sky: a navy edge where hills meet the key colour.
  img.outline(rgb(40, 70, 60));
  // Keep the wrap seamless: the outline pass sees no neighbour across the edge, so copy the
  // edge state from the opposite side.
  for (int j = 0; j < 480; ++j) {
    if (img.get(0, j) == kKey && img.get(639, j) != kKey && img.get(639, j) != rgb(40, 70, 60))
      img.set(0, j, rgb(40, 70, 60));
    if (img.get(639, j) == kKey && img.get(0, j) != kKey && img.get(0, j) != rgb(40, 70, 60))
      img.set(639, j, rgb(40, 70, 60));
  }
  save(img, "bg_title01.png");
}

// A sun with soft rays.
void sun(Image& img, double cx, double cy, double r, int rays) {
  for (int k = 0; k < rays; ++k) {
    double a = k * kTau / rays;
    double a1 = a - 0.12, a2 = a + 0.12;
    img.fillPolygon({{cx + r * 0.9 * std::cos(a1), cy + r * 0.9 * std::sin(a1)},
                     {cx + r * 1.55 * std::cos(a), cy + r * 1.55 * std::sin(a)},
                     {cx + r * 0.9 * std::cos(a2), cy + r * 0.9 * std::sin(a2)}},
                    rgb(255, 200, 70));
  }
  img.fillCircle(cx, cy, r, rgb(255, 170, 40));
  img.fillCircle(cx - r * 0.06, cy - r * 0.06, r * 0.9, rgb(255, 210, 80));
  img.fillCircle(cx - r * 0.25, cy - r * 0.25, r * 0.45, rgb(255, 236, 150));
}

void makeLogo() {
  Image img(552, 260);
  sun(img, 92, 92, 56, 12);
  // The "3" in a star badge at the right, behind the end of the title, its points above the
  // slot dialog (screen y 188).
  double sx = 474, sy = 110;
  star(img, sx, sy, 76, 38, kNavy, 0.1);
  star(img, sx, sy, 71, 35, kGoldDark, 0.1);
  star(img, sx - 2, sy - 2, 66, 32, kGold, 0.1);
  star(img, sx - 6, sy - 6, 46, 22, kGoldLight, 0.1);
  Image three = gradientText("3", 96, rgb(255, 255, 255), rgb(110, 180, 255), 4, kNavy, true);
  // Main title: warm gradient body, navy edge, cream rim.
  const std::string title = "ひなたぼし！";
  Image rim = gfx::renderText(title, 70, kCream, 7, kCream, true);
  Image body = gradientText(title, 70, rgb(255, 250, 200), rgb(255, 120, 60), 4, kNavy, true);
  int tx = 10, ty = 70;
  img.blit(rim, tx, ty);
  img.blit(body, tx + 3, ty + 3);
  img.blit(three, int(sx - three.w / 2), int(sy - three.h / 2 + 4));
  // Subtitle ribbon, right under the title: the slot dialog opens at screen y 188 (the logo
  // is drawn at y 0) and must leave it clear.
  fillRoundRect(img, 50, 153, 340, 30, 14, kNavy);
  fillRoundRect(img, 52, 155, 336, 26, 12, rgb(255, 120, 150));
  fillRoundRect(img, 56, 157, 328, 9, 6, rgb(255, 170, 190));
  textCentred(img, "― 星のかけらと陽だまりの冒険 ―", 220, 159, 18, kCream, 1, kNavy, true);
  // Sparkles.
  star(img, 410, 40, 9, 3, kCream);
  star(img, 30, 186, 7, 2.5, kCream);
  star(img, 526, 206, 6, 2.2, kCream);
  img.outline(kNavy);
  save(img, "bg_title02.png");
}

void makeCircleLogo() {
  Image img(640, 480);
  img.gradientRect(0, 0, 640, 480, rgb(255, 252, 240), rgb(255, 236, 210));
  sun(img, 320, 200, 70, 16);
  // A small face on the sun, friendly.
  img.fillEllipse(300, 196, 5, 8, kBrown);
  img.fillEllipse(340, 196, 5, 8, kBrown);
  for (int i = -14; i <= 14; ++i) img.fillCircle(320 + i, 222 + 6 * std::cos(i / 14.0 * 1.4), 1.6, kBrown);
  img.fillEllipse(290, 214, 8, 4, rgb(255, 140, 120));
  img.fillEllipse(350, 214, 8, 4, rgb(255, 140, 120));
  textCentred(img, "hinataboshi3 project", 320, 330, 34, rgb(230, 120, 40), 2, rgb(255, 252, 240), true);
  textCentred(img, "free software game", 320, 380, 16, rgb(160, 120, 90));
  save(img, "circle_logo.png");
}

}  // namespace

void makeTitle() {
  makeFarLayer();
  makeNearLayer();
  makeLogo();
  makeCircleLogo();
}

}  // namespace ui
