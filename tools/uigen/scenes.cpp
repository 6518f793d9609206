// Scene pictures: the home room, the dungeon shops and their keepers, the eight ending pages,
// the score page and the window icon. The ending continues the opening's picture story in its
// style and with its heroine.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ui.h"

namespace ui {

namespace {

// Used for the ending's sunbeams and the icon's rays, where angles step by a full turn divided by
// their count.
constexpr double kTau = 6.283185307179586;

// ---- Figures -----------------------------------------------------------------------------

// The picture turned a quarter to the left (for the heroine lying in the grass).
Image turnedLeft(const Image& src) {
  // The output swaps width and height. Source (x, y) goes to (y, w - 1 - x), so the top row
  // becomes the left column, read bottom to top. A 140 by 180 canvas becomes 180 by 140.
  Image out(src.h, src.w);
  for (int y = 0; y < src.h; ++y)
    for (int x = 0; x < src.w; ++x) out.set(y, src.w - 1 - x, src.get(x, y));
  return out;
}

// A small villager, feet at (x, y), about 44 * s pixels tall.
void villager(Image& img, double x, double y, double s, Colour clothes, Colour hair, bool waving) {
  // Uses the same canvas, outline and blit scheme as girl(), but has no facing. The figure is
  // symmetric except the right arm, which is raised to height 38 when waving and lowered to 14
  // otherwise.
  Image c(int(50 * s) + 4, int(52 * s) + 4);
  const double cx = c.w / 2.0, fy = c.h - 2;
  const Colour skin = rgb(255, 222, 190);
  Tones t = tonesOf(clothes);
  c.fillRect(int(cx - 5 * s), int(fy - 8 * s), int(3 * s) + 1, int(8 * s), rgb(90, 70, 60));
  c.fillRect(int(cx + 2 * s), int(fy - 8 * s), int(3 * s) + 1, int(8 * s), rgb(90, 70, 60));
  c.fillPolygon({{cx - 10 * s, fy - 7 * s}, {cx + 10 * s, fy - 7 * s}, {cx + 6 * s, fy - 26 * s}, {cx - 6 * s, fy - 26 * s}},
                t.base);
  c.fillPolygon({{cx - 10 * s, fy - 7 * s}, {cx - 2 * s, fy - 7 * s}, {cx - 2 * s, fy - 26 * s}, {cx - 6 * s, fy - 26 * s}},
                t.light);
  if (waving) thickLine(c, cx + 6 * s, fy - 24 * s, cx + 14 * s, fy - 38 * s, 3 * s, skin);
  else thickLine(c, cx + 6 * s, fy - 24 * s, cx + 9 * s, fy - 14 * s, 3 * s, skin);
  thickLine(c, cx - 6 * s, fy - 24 * s, cx - 9 * s, fy - 14 * s, 3 * s, skin);
  c.fillCircle(cx, fy - 34 * s, 10 * s, hair);
  c.fillEllipse(cx, fy - 32 * s, 8.5 * s, 8 * s, skin);
  c.fillEllipse(cx, fy - 39 * s, 9 * s, 4 * s, hair);
  c.fillEllipse(cx - 3 * s, fy - 32 * s, 1.1 * s, 1.8 * s, kNavy);
  c.fillEllipse(cx + 3 * s, fy - 32 * s, 1.1 * s, 1.8 * s, kNavy);
  c.fillEllipse(cx, fy - 28 * s, 2 * s, 1 * s, rgb(220, 110, 110));
  c.outline(kNavy);
  img.blit(c, int(x - cx), int(y - fy));
}

// Grandmother: grey bun, round glasses, a long purple dress and an apron.
void grandma(Image& img, double x, double y, double s, int facing) {
  // Uses girl()'s X and Y mirroring. The sleeves are dress-coloured lines ending in skin-coloured
  // hands. The bun goes before the hair and face so they cover its lower part.
  Image c(int(60 * s) + 4, int(70 * s) + 4);
  const double cx = c.w / 2.0, fy = c.h - 2;
  auto X = [&](double dx) { return cx + facing * dx * s; };
  auto Y = [&](double dy) { return fy - dy * s; };
  const Colour skin = rgb(250, 216, 186);
  Tones d = tonesOf(rgb(150, 100, 180));
  c.fillPolygon({{X(-14), Y(0)}, {X(14), Y(0)}, {X(8), Y(36)}, {X(-8), Y(36)}}, d.base);
  c.fillPolygon({{X(-14), Y(0)}, {X(-3), Y(0)}, {X(-2), Y(36)}, {X(-8), Y(36)}}, d.light);
  c.fillPolygon({{X(-7), Y(2)}, {X(7), Y(2)}, {X(5), Y(28)}, {X(-5), Y(28)}}, rgb(255, 250, 236));
  thickLine(c, X(-7), Y(33), X(-12), Y(20), 3.6 * s, d.base);
  thickLine(c, X(7), Y(33), X(12), Y(20), 3.6 * s, d.base);
  c.fillCircle(X(-12), Y(19), 2.4 * s, skin);
  c.fillCircle(X(12), Y(19), 2.4 * s, skin);
  c.fillCircle(X(-2), Y(56), 6 * s, rgb(200, 200, 210));  // bun
  c.fillEllipse(X(0), Y(45), 10 * s, 10 * s, rgb(214, 214, 224));
  c.fillEllipse(X(1), Y(43), 8.5 * s, 8 * s, skin);
  // The glasses are drawn with circle rather than fillCircle, so the eyes stay open rings.
  c.circle(X(4), Y(44), 2.4 * s, kNavy);
  c.circle(X(-2), Y(44), 2.4 * s, kNavy);
  c.fillEllipse(X(1), Y(39), 2.4 * s, 1.2 * s, rgb(220, 120, 120));
  c.fillEllipse(X(7), Y(41), 1.6 * s, 1 * s, rgb(255, 170, 170));
  c.outline(kNavy);
  img.blit(c, int(x - cx), int(y - fy));
}

// The star fragment: a glowing five-pointed star with a halo.
void glowingStar(Image& img, double x, double y, double r) {
  // The halo is 24 discs of alpha 7, from 3.64 * r down to 1.11 * r. Points nearer the centre lie
  // under more layers, so they glow brighter. The navy star, two pixels larger, sits under the
  // gold one as its edge.
  for (int k = 24; k >= 1; --k) img.fillCircle(x, y, r * (1.0 + 0.11 * k), rgba(255, 240, 170, 7));
  star(img, x, y, r + 2, r * 0.45 + 1, kNavy);
  star(img, x, y, r, r * 0.45, rgb(255, 226, 90));
  star(img, x - r * 0.15, y - r * 0.15, r * 0.55, r * 0.25, rgb(255, 250, 210));
}

// Soft light from a lamp or a window: a falloff of translucent discs.
void glow(Image& img, double x, double y, double r, Colour c) {
  // Keeps the colour's low 24 bits and puts 5 in the top byte as alpha. Each of the 32 discs
  // (radius r * k / 32) adds a little, so brightness falls off outward. With r 200, a point 100 px
  // out lies under the 17 discs with k of 16 or more.
  for (int k = 32; k >= 1; --k) img.fillCircle(x, y, r * k / 32.0, (c & 0x00FFFFFFu) | (5u << 24));
}

// Planks are 40 columns wide and cycle lighter, darker and plain by plank % 3. Column 0 of each
// plank is a dark seam.
void woodWall(Image& img, int top, int bottom, Colour base) {
  for (int j = top; j < bottom; ++j)
    for (int i = 0; i < 640; ++i) {
      const int plank = i / 40;
      Colour c = gfx::shade(base, (plank % 3 == 0 ? 0.06 : plank % 3 == 1 ? -0.03 : 0.0));
      if (i % 40 == 0) c = gfx::shade(base, -0.25);
      img.set(i, j, c);
    }
}

// Boards are 24 rows deep, with every other board shaded -0.06 and each board's first row a dark
// seam. With top 360, seams fall on rows 360, 384 and so on, and rows 384 to 407 are darker.
void woodFloor(Image& img, int top, Colour base) {
  for (int j = top; j < 480; ++j)
    for (int i = 0; i < 640; ++i) {
      Colour c = gfx::shade(base, ((j - top) / 24) % 2 ? -0.06 : 0.0);
      if ((j - top) % 24 == 0) c = gfx::shade(base, -0.3);
      img.set(i, j, c);
    }
}

// The wooden frame extends 10 px around the glass. Crossbars 4 px thick split it into four panes.
// The sill sits 8 px below the frame, 14 px wider on each side.
void windowPane(Image& img, int x, int y, int w, int h, Colour skyTop, Colour skyBottom) {
  img.fillRect(x - 10, y - 10, w + 20, h + 20, rgb(120, 80, 50));
  img.gradientRect(x, y, w, h, skyTop, skyBottom);
  img.fillRect(x + w / 2 - 2, y, 4, h, rgb(120, 80, 50));
  img.fillRect(x, y + h / 2 - 2, w, 4, rgb(120, 80, 50));
  img.fillRect(x - 14, y + h + 8, w + 28, 8, rgb(150, 100, 64));
}

// ---- Home ----------------------------------------------------------------------------------

// The hero's room. The menu window covers the middle; the window, the bed and the shelves stay
// visible at the sides and between its panels.
void makeHome() {
  // Wall, floor and skirting come first; everything after is painted over them.
  Image img(640, 480);
  woodWall(img, 0, 360, rgb(238, 206, 160));
  woodFloor(img, 360, rgb(176, 116, 72));
  img.fillRect(0, 352, 640, 10, rgb(150, 96, 60));
  // Window with the afternoon sun on the left.
  windowPane(img, 20, 120, 76, 110, rgb(130, 200, 255), rgb(230, 246, 255));
  // A translucent sunbeam (alpha 70) falls from the window's lower edge to the floor.
  img.fillPolygon({{20, 230}, {96, 230}, {230, 480}, {60, 480}}, rgba(255, 250, 210, 70));
  // A potted plant under it.
  img.fillRect(36, 300, 40, 52, rgb(200, 110, 70));
  img.fillRect(32, 296, 48, 10, rgb(220, 130, 86));
  // Five leaves span x 36 to 76, with the odd ones lifted 12 px.
  for (int k = 0; k < 5; ++k) img.fillEllipse(56 + (k - 2) * 10, 278 - (k % 2) * 12, 10, 18, rgb(90, 170, 90));
  img.outline(kNavy, 20, 250, 80, 110);
  // Bed at the bottom left.
  img.fillRect(0, 330, 150, 70, rgb(250, 250, 255));
  img.fillRect(0, 360, 150, 40, rgb(255, 160, 180));
  img.fillRect(0, 398, 150, 10, rgb(150, 96, 60));
  fillRoundRect(img, 100, 318, 44, 22, 8, rgb(255, 255, 255));
  // Bookshelf on the right with a star-shaped lamp on top.
  img.fillRect(520, 110, 110, 250, rgb(140, 90, 56));
  for (int s = 0; s < 4; ++s) {
    const int y = 124 + 58 * s;
    img.fillRect(528, y, 94, 46, rgb(90, 56, 36));
    int x = 530;
    // Each shelf seeds its own generator (100 to 103), so its books are fixed across runs and
    // differ between shelves.
    gfx::Rng rng(100 + s);
    // Books stand on the shelf bottom (y + 46) with 1-px gaps until x passes 614. The width is
    // clipped to 622 - x, the shelf's inner edge: at x 610, a 13-wide book is drawn 12 wide.
    while (x < 614) {
      const int w = rng.range(7, 13), h = rng.range(30, 44);
      static const Colour kBooks[] = {rgb(220, 90, 90), rgb(90, 140, 220), rgb(240, 200, 80), rgb(110, 180, 110),
                                      rgb(190, 120, 200)};
      img.fillRect(x, y + 46 - h, std::min(w, 622 - x), h, kBooks[rng.range(0, 4)]);
      x += w + 1;
    }
  }
  // A rug and a small round table in the middle (mostly under the menu).
  img.fillEllipse(320, 420, 190, 40, rgb(120, 170, 230));
  img.fillEllipse(320, 420, 170, 32, rgb(160, 200, 245));
  // Pictures on the wall, peeking out above the menu panel.
  img.fillRect(180, 104, 70, 36, rgb(150, 100, 64));
  img.gradientRect(184, 108, 62, 28, rgb(120, 190, 250), rgb(150, 220, 130));
  img.fillRect(400, 100, 50, 40, rgb(150, 100, 64));
  img.fillRect(404, 104, 42, 32, rgb(255, 244, 220));
  star(img, 425, 120, 10, 4, rgb(255, 200, 80));
  save(img, "bg_home01.png");
}

// ---- Dungeon shops ---------------------------------------------------------------------------

// The keepers are added onto the shop picture, so they stand in a dark doorway: black is
// nothing, the colours show as they are over the dark.

// The keeper's picture: the figure drawn on 300 rows, its last row continued down to 340 so
// that the body reaches the description band, and the background black.
void saveKeeper(const Image& figure, const std::string& name) {
  // The output keeps the figure's width but is 340 tall. Rows from figure.h down are copies of the
  // figure's last row, so whatever touches its bottom edge runs on to the new bottom.
  Image out(figure.w, 340);
  out.blit(figure, 0, 0, false);
  for (int y = figure.h; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, figure.get(x, figure.h - 1));
  // Black is handed to replaceKey last, after the copied rows are in place.
  out.replaceKey(rgb(0, 0, 0));
  save(out, name);
}

// A cat merchant in a waistcoat and a scarf, a lantern at his side.
void makeCatKeeper() {
  // The canvas starts filled with kKey. The body ellipse (centre 250, radius 80) runs past row
  // 300, so the bottom row is body that saveKeeper stretches down.
  const int w = 220, h = 300;
  Image c(w, h, kKey);
  const double cx = 110;
  const Colour fur = rgb(236, 164, 84), furLight = rgb(255, 214, 150), furDark = rgb(176, 104, 50);
  // Body and waistcoat.
  c.fillEllipse(cx, 250, 78, 80, fur);
  c.fillPolygon({{cx - 70, 300}, {cx - 56, 190}, {cx - 10, 176}, {cx - 6, 300}}, rgb(60, 90, 170));
  c.fillPolygon({{cx + 70, 300}, {cx + 56, 190}, {cx + 10, 176}, {cx + 6, 300}}, rgb(60, 90, 170));
  c.fillPolygon({{cx - 60, 300}, {cx - 50, 200}, {cx - 30, 190}, {cx - 24, 300}}, rgb(90, 124, 210));
  c.fillEllipse(cx, 240, 26, 58, furLight);
  // Three buttons sit at y 222, 244 and 266, on the left panel of the waistcoat.
  for (int k = 0; k < 3; ++k) c.fillCircle(cx - 16, 222 + 22 * k, 4, kGold);
  // Scarf.
  c.fillEllipse(cx, 176, 54, 16, rgb(220, 60, 70));
  c.fillPolygon({{cx + 20, 180}, {cx + 44, 182}, {cx + 50, 236}, {cx + 30, 232}}, rgb(200, 50, 60));
  // Head, ears, face.
  c.fillPolygon({{cx - 60, 90}, {cx - 54, 30}, {cx - 18, 70}}, furDark);
  c.fillPolygon({{cx + 60, 90}, {cx + 54, 30}, {cx + 18, 70}}, furDark);
  c.fillPolygon({{cx - 52, 84}, {cx - 50, 44}, {cx - 26, 72}}, rgb(255, 170, 170));
  c.fillPolygon({{cx + 52, 84}, {cx + 50, 44}, {cx + 26, 72}}, rgb(255, 170, 170));
  c.fillEllipse(cx, 116, 70, 58, fur);
  c.fillEllipse(cx - 20, 98, 22, 14, furLight);
  c.fillEllipse(cx, 138, 40, 28, furLight);
  // k = -1 and +1 mirror one eye and three whiskers. The whiskers run from 38 to 70 px out from
  // the centre, fanning by 6 and 10 px per line.
  for (int k = -1; k <= 1; k += 2) {
    c.fillEllipse(cx + 26 * k, 112, 11, 14, rgb(255, 255, 255));
    c.fillEllipse(cx + 26 * k + 2, 114, 7, 11, kNavy);
    c.fillCircle(cx + 26 * k - 1, 108, 3, rgb(255, 255, 255));
    for (int m = 0; m < 3; ++m) thickLine(c, cx + 38 * k, 136 + 6 * m, cx + 70 * k, 130 + 10 * m, 1.4, rgb(80, 50, 30));
  }
  c.fillPolygon({{cx - 7, 128}, {cx + 7, 128}, {cx, 136}}, rgb(240, 110, 130));
  thickLine(c, cx, 136, cx - 8, 144, 1.6, rgb(80, 50, 30));
  thickLine(c, cx, 136, cx + 8, 144, 1.6, rgb(80, 50, 30));
  c.fillEllipse(cx - 44, 132, 9, 5, rgb(255, 150, 150));
  c.fillEllipse(cx + 44, 132, 9, 5, rgb(255, 150, 150));
  // A little hat.
  c.fillEllipse(cx + 8, 66, 40, 8, rgb(70, 60, 110));
  // The crown and band come after the face so the hat sits on top of the head.
  c.fillRect(int(cx - 16), 38, 48, 28, rgb(70, 60, 110));
  c.fillRect(int(cx - 16), 56, 48, 6, rgb(220, 60, 70));
  c.outline(kNavy);
  saveKeeper(c, "chara_shop01.png");
}

// A hooded fortune-teller with a glowing crystal.
void makeSeerKeeper() {
  const int w = 220, h = 300;
  Image c(w, h, kKey);
  const double cx = 110;
  Tones robe = tonesOf(rgb(120, 80, 190));
  // The robe is a trapezoid from row 120 to the bottom edge. It touches row 299 across its full
  // width, so saveKeeper extends it downward.
  c.fillPolygon({{cx - 90, 300}, {cx - 50, 120}, {cx + 50, 120}, {cx + 90, 300}}, robe.base);
  c.fillPolygon({{cx - 90, 300}, {cx - 50, 120}, {cx - 20, 120}, {cx - 40, 300}}, robe.light);
  // Hood around the face.
  c.fillEllipse(cx, 110, 66, 72, robe.dark);
  c.fillEllipse(cx, 104, 62, 66, robe.base);
  c.fillEllipse(cx, 118, 42, 46, rgb(40, 24, 60));
  c.fillEllipse(cx, 124, 34, 36, rgb(255, 226, 200));
  c.fillEllipse(cx, 96, 38, 18, rgb(90, 200, 220));  // fringe
  for (int k = -1; k <= 1; k += 2) {
    c.fillEllipse(cx + 13 * k, 126, 5, 7, kNavy);
    c.fillCircle(cx + 13 * k - 1, 123, 2, rgb(255, 255, 255));
    c.fillEllipse(cx + 22 * k, 138, 5, 3, rgb(255, 160, 170));
  }
  thickLine(c, cx - 5, 146, cx + 5, 146, 1.6, rgb(200, 90, 110));
  star(c, cx, 70, 9, 4, kGold);
  // Hands around the crystal ball.
  c.fillCircle(cx, 236, 36, rgb(120, 200, 255));
  c.fillCircle(cx - 10, 226, 22, rgb(190, 236, 255));
  c.fillCircle(cx - 16, 218, 8, rgb(255, 255, 255));
  c.fillEllipse(cx - 34, 250, 12, 9, rgb(255, 226, 200));
  c.fillEllipse(cx + 34, 250, 12, 9, rgb(255, 226, 200));
  c.fillRect(int(cx - 30), 268, 60, 14, kGoldDark);
  c.fillRect(int(cx - 30), 268, 60, 4, kGold);
  c.outline(kNavy);
  saveKeeper(c, "chara_shop02.png");
}

// A wall of rough-cut stones, lit from above.
void caveWall(Image& img, Colour base, uint32_t seed) {
  img.gradientRect(0, 0, 640, 480, gfx::shade(base, 0.05), gfx::shade(base, -0.35));
  gfx::Rng rng(seed);
  // Twelve rows of 42 px cover all 480 rows. Each row starts up to 40 px left of the edge so
  // vertical seams do not line up.
  for (int row = 0; row < 12; ++row) {
    int x = -rng.range(0, 40);
    const int y = row * 42;
    while (x < 640) {
      const int w = rng.range(50, 90);
      // A stone takes the gradient colour at its own middle, clamped inside the image, shifted by
      // -0.08 to 0.08. Dark stones end up lower on the wall.
      const Colour stone = gfx::shade(img.get(std::clamp(x + w / 2, 0, 639), std::min(y + 20, 479)), rng.range(-8, 8) / 100.0);
      const double j1 = rng.range(-4, 4), j2 = rng.range(-4, 4);
      // The 2 to 3 px insets leave the gradient visible as mortar. The top corners jitter by up to
      // 4 px.
      img.fillPolygon({{x + 3.0, y + 3 + j1}, {x + w - 3.0, y + 3 + j2}, {x + w - 2.0, y + 39.0}, {x + 2.0, y + 39.0}},
                      stone);
      // A lighter strip 5 px deep along each stone's top is the light from above.
      img.fillPolygon({{x + 3.0, y + 3 + j1}, {x + w - 3.0, y + 3 + j2}, {x + w - 3.0, y + 8 + j2}, {x + 3.0, y + 8 + j1}},
                      gfx::shade(stone, 0.12));
      x += w;
    }
  }
}

void lantern(Image& img, double x, double y) {
  // The glow is centred 16 px below the hook, on the lamp body, not on the hook.
  glow(img, x, y + 16, 70, rgb(255, 200, 110));
  img.line(int(x), int(y - 40), int(x), int(y), rgb(60, 40, 30));
  img.fillRect(int(x - 10), int(y), 20, 6, rgb(60, 40, 30));
  fillRoundRect(img, int(x - 9), int(y + 6), 18, 22, 4, rgb(255, 220, 120));
  img.fillRect(int(x - 10), int(y + 28), 20, 5, rgb(60, 40, 30));
  img.fillCircle(x, y + 17, 4, rgb(255, 255, 220));
}

// The shop in the dungeons: a striped awning over a dark doorway, crates and lanterns.
void makeTentShop() {
  Image img(640, 480);
  caveWall(img, rgb(92, 76, 88), 7);
  // The dark doorway where the keeper stands (centred on x 200).
  fillRoundRect(img, 60, 120, 280, 380, 40, rgb(10, 8, 14));
  fillRoundRect(img, 70, 130, 260, 370, 36, rgb(4, 3, 6));
  // Awning: red and cream stripes with a scalloped edge.
  for (int i = 30; i < 370; ++i) {
    // Stripes are 34 columns wide from x 30, alternating red and cream. Each stripe darkens
    // downward by up to 43/180 at row 123.
    const Colour c = ((i - 30) / 34) % 2 ? rgb(250, 236, 210) : rgb(210, 70, 80);
    for (int j = 80; j < 124; ++j) img.set(i, j, gfx::shade(c, -(j - 80) / 180.0));
  }
  for (int k = 0; k < 10; ++k) {
    const Colour c = k % 2 ? rgb(250, 236, 210) : rgb(210, 70, 80);
    // Circle k is centred at 47 + 34k, the middle of stripe k. It uses the same colour rule, so
    // each scallop matches its stripe.
    img.fillCircle(47 + 34 * k, 124, 17, c);
  }
  img.fillRect(26, 74, 348, 8, rgb(120, 80, 50));
  img.outline(kNavy, 20, 70, 360, 80);
  lantern(img, 40, 150);
  lantern(img, 360, 150);
  // Crates of goods at the sides.
  img.fillRect(6, 300, 58, 60, rgb(160, 110, 64));
  img.fillRect(6, 300, 58, 6, rgb(200, 150, 90));
  img.rect(6, 300, 58, 60, rgb(90, 60, 36));
  img.fillRect(336, 310, 60, 50, rgb(160, 110, 64));
  img.fillRect(336, 310, 60, 6, rgb(200, 150, 90));
  img.rect(336, 310, 60, 50, rgb(90, 60, 36));
  for (int k = 0; k < 3; ++k) {
    static const Colour kBottles[] = {rgb(230, 80, 90), rgb(90, 140, 230), rgb(110, 200, 120)};
    fillRoundRect(img, 14 + 16 * k, 280, 12, 20, 3, kBottles[k]);
    img.fillRect(17 + 16 * k, 274, 6, 6, rgb(230, 230, 230));
  }
  img.fillCircle(356, 300, 10, kGold);
  img.fillCircle(372, 302, 9, kGoldLight);
  // The goods behind the list: shelves of bottles on the rock.
  for (int s = 0; s < 3; ++s) {
    const int y = 150 + 80 * s;
    img.fillRect(420, y, 200, 8, rgb(120, 80, 50));
    // Three shelves at y 150, 230 and 310 each hold eight bottles. Their shading cycles 0, 0.15,
    // 0.3 by k % 3.
    for (int k = 0; k < 8; ++k) fillRoundRect(img, 428 + 24 * k, y - 30, 14, 30, 3, gfx::shade(rgb(200, 120, 200), (k % 3) * 0.15));
  }
  save(img, "bg_shop02.png");
}

// The shop deep in the labyrinth: a blue stone alcove with candles and hanging charms.
void makeAlcoveShop() {
  Image img(640, 480);
  img.gradientRect(0, 0, 640, 480, rgb(40, 50, 90), rgb(14, 16, 40));
  // Stone blocks.
  for (int row = 0; row < 16; ++row)
    for (int col = 0; col < 11; ++col) {
      // Odd rows shift 32 px left for a staggered bond. Eleven 64-px blocks still reach x 672,
      // past the right edge.
      const int x = col * 64 - (row % 2) * 32, y = row * 32;
      img.rect(x, y, 64, 32, rgb(26, 32, 66));
      img.fillRect(x + 2, y + 2, 60, 2, rgb(70, 84, 140));
    }
  // The alcove: an arch, dark inside.
  img.fillRect(70, 170, 260, 320, rgb(6, 6, 16));
  img.fillEllipse(200, 170, 130, 90, rgb(6, 6, 16));
  // Sixty stones trace the upper half of a 138 by 98 ellipse around (200, 170), each with a
  // highlight 2 px up and left.
  for (int i = 0; i < 60; ++i) {
    const double a = M_PI + i * M_PI / 59;
    img.fillCircle(200 + 138 * std::cos(a), 170 + 98 * std::sin(a), 9, rgb(110, 120, 180));
    img.fillCircle(200 + 138 * std::cos(a) - 2, 170 + 98 * std::sin(a) - 2, 4, rgb(160, 170, 220));
  }
  img.fillRect(56, 170, 16, 310, rgb(110, 120, 180));
  img.fillRect(328, 170, 16, 310, rgb(110, 120, 180));
  // Candles on the ledges.
  for (int k = 0; k < 4; ++k) {
    // Two candles stand at x 24 and 42 and two at 360 and 378, flanking the alcove. Alternate
    // candles sit 16 px lower.
    const double x = k < 2 ? 24 + 18 * k : 360 + 18 * (k - 2), y = 250 + (k % 2) * 16;
    glow(img, x, y - 8, 36, rgb(255, 210, 130));
    img.fillRect(int(x - 4), int(y), 8, 24, rgb(250, 244, 230));
    img.fillEllipse(x, y - 6, 3, 6, rgb(255, 200, 80));
  }
  // Hanging charms: stars on strings.
  for (int k = 0; k < 5; ++k) {
    // Five charms hang 45 px apart on strings from the top edge, alternating short (40) and long
    // (62). Their colours alternate the same way.
    const double x = 110 + 45 * k, y = 40 + (k % 2) * 22;
    img.line(int(x), 0, int(x), int(y), rgb(200, 190, 150));
    star(img, x, y + 8, 9, 4, k % 2 ? rgb(255, 220, 110) : rgb(150, 210, 255));
  }
  save(img, "bg_shop03.png");
}

// ---- Ending ----------------------------------------------------------------------------------

Image endingPage(int n) {
  // Builds ending page n back to front. Page 8 and any n outside 1 to 7 fall to the default case.
  Image img(640, 480);
  switch (n) {
    case 1: {  // The star rests deep in the ruins.
      img.gradientRect(0, 0, 640, 480, rgb(30, 24, 70), rgb(90, 60, 130));
      for (int k = 0; k < 5; ++k) {
        const int x = 40 + 130 * k;
        img.fillRect(x, 60, 44, 330, rgb(70, 60, 120));
        img.fillRect(x, 60, 12, 330, rgb(100, 90, 160));
        img.fillRect(x - 8, 52, 60, 12, rgb(110, 100, 170));
      }
      img.fillRect(0, 360, 640, 120, rgb(50, 40, 90));
      glow(img, 440, 250, 200, rgb(255, 240, 170));
      img.fillRect(396, 290, 88, 70, rgb(150, 140, 190));
      img.fillRect(386, 282, 108, 12, rgb(190, 180, 230));
      glowingStar(img, 440, 240, 26);
      girl(img, 230, 376, 2.4, 1, true);
      break;
    }
    case 2: {  // The fragment glows in her hands.
      img.gradientRect(0, 0, 640, 480, rgb(60, 40, 100), rgb(250, 200, 150));
      glow(img, 320, 250, 260, rgb(255, 236, 170));
      // At scale 5.2 she stands about 312 px tall, a close-up. The star is drawn after her so it
      // sits in front of her hands.
      girl(img, 320, 470, 5.2, 1, false);
      glowingStar(img, 320, 330, 34);
      break;
    }
    case 3: {  // Up into the morning sun.
      img.gradientRect(0, 0, 640, 480, rgb(255, 170, 120), rgb(255, 236, 190));
      glow(img, 470, 300, 160, rgb(255, 250, 200));
      img.fillCircle(470, 300, 54, rgb(255, 236, 150));
      hills(img, 320, 16, 1, 0.9, rgb(130, 170, 120), rgb(90, 130, 100));
      ruins(img, 40, 350, 1.1, rgb(150, 130, 170));
      hills(img, 370, 10, 2, 2.2, rgb(150, 210, 110), rgb(100, 170, 90));
      girl(img, 330, 386, 2.2, 1, true);
      break;
    }
    case 4: {  // Everyone waits at the village gate.
      img.gradientRect(0, 0, 640, 480, rgb(110, 190, 250), rgb(255, 236, 190));
      img.fillCircle(90, 80, 40, rgb(255, 230, 110));
      hills(img, 300, 14, 1, 1.4, rgb(120, 200, 110), rgb(80, 160, 90));
      house(img, 40, 320, 90, 60, rgb(230, 90, 70), rgb(250, 236, 200));
      house(img, 500, 316, 90, 56, rgb(90, 140, 230), rgb(250, 236, 200));
      img.fillRect(160, 230, 16, 150, rgb(150, 96, 60));
      img.fillRect(464, 230, 16, 150, rgb(150, 96, 60));
      img.fillRect(150, 222, 340, 16, rgb(190, 120, 70));
      // Bunting across the gate.
      for (int k = 0; k < 14; ++k) {
        static const Colour kFlags[] = {rgb(255, 90, 110), rgb(255, 210, 80), rgb(110, 190, 255), rgb(130, 220, 120)};
        // Fourteen flags run from x 176 to 467. sin(k * pi / 13) is 0 at k 0 and 13 and peaks near
        // the middle, so the bunting sags by up to 10 px. Flag colours cycle every four.
        const double x = 176 + 21 * k, y = 246 + 10 * std::sin(k * M_PI / 13);
        img.fillPolygon({{x, y}, {x + 18, y}, {x + 9, y + 16}}, kFlags[k % 4]);
      }
      hills(img, 372, 6, 2, 0.4, rgb(150, 220, 110), rgb(110, 190, 90));
      villager(img, 200, 378, 2.0, rgb(110, 170, 240), rgb(120, 80, 50), true);
      villager(img, 250, 384, 1.6, rgb(250, 200, 80), rgb(60, 50, 40), false);
      villager(img, 400, 384, 1.7, rgb(130, 210, 130), rgb(230, 170, 70), true);
      villager(img, 450, 378, 2.0, rgb(240, 120, 150), rgb(90, 60, 40), false);
      // Grandmother, at facing -1, turns toward the heroine, who is drawn last so she stands in
      // front.
      grandma(img, 520, 386, 2.0, -1);
      girl(img, 320, 396, 2.3, 1, true);
      break;
    }
    case 5: {  // Soup at grandmother's table.
      woodWall(img, 0, 330, rgb(250, 214, 160));
      woodFloor(img, 330, rgb(170, 110, 70));
      glow(img, 320, 90, 220, rgb(255, 220, 150));
      img.line(320, 0, 320, 60, rgb(90, 60, 40));
      img.fillPolygon({{290, 84}, {350, 84}, {330, 60}, {310, 60}}, rgb(255, 230, 150));
      windowPane(img, 60, 90, 90, 80, rgb(40, 40, 100), rgb(250, 150, 110));
      // At the table: the two behind it, the bowls on it.
      girl(img, 200, 384, 2.2, 1, false);
      grandma(img, 440, 384, 2.2, -1);
      img.fillEllipse(320, 330, 170, 30, rgb(160, 100, 60));
      img.fillEllipse(320, 326, 166, 26, rgb(200, 140, 90));
      img.fillRect(180, 330, 12, 90, rgb(140, 86, 52));
      img.fillRect(448, 330, 12, 90, rgb(140, 86, 52));
      for (int k = -1; k <= 1; k += 2) {
        img.fillEllipse(320 + 60 * k, 318, 26, 10, rgb(255, 255, 255));
        img.fillEllipse(320 + 60 * k, 316, 22, 6, rgb(250, 180, 90));
        for (int s = 0; s < 3; ++s)
          thickLine(img, 312 + 60 * k + 8 * s, 300, 316 + 60 * k + 8 * s, 286, 2, rgba(255, 255, 255, 120));
      }
      break;
    }
    case 6: {  // One more star over the village.
      img.gradientRect(0, 0, 640, 480, rgb(12, 16, 50), rgb(60, 50, 120));
      starsInSky(img, 260, 340, 11);
      glow(img, 420, 110, 90, rgb(255, 240, 180));
      glowingStar(img, 420, 110, 16);
      hills(img, 340, 14, 1, 2.2, rgb(40, 50, 90), rgb(20, 24, 50));
      for (int k = 0; k < 4; ++k) {
        const double x = 80 + 140 * k, y = 380 + (k % 2) * 10;
        // The four houses stand 140 px apart on alternating baselines 380 and 390, each with two
        // lit windows added over its own.
        house(img, x, y, 70, 44, rgb(70, 60, 110), rgb(90, 90, 130));
        img.fillRect(int(x + 10), int(y - 34), 12, 10, rgb(255, 220, 120));
        img.fillRect(int(x + 50), int(y - 34), 12, 10, rgb(255, 220, 120));
      }
      hills(img, 410, 8, 2, 0.6, rgb(30, 40, 70), rgb(14, 18, 40));
      break;
    }
    case 7: {  // Sunbathing on the hill again.
      img.gradientRect(0, 0, 640, 480, rgb(90, 180, 250), rgb(220, 240, 255));
      glow(img, 520, 80, 110, rgb(255, 250, 200));
      img.fillCircle(520, 80, 44, rgb(255, 230, 110));
      for (int k = 0; k < 3; ++k) {
        const double x = 90 + 170 * k, y = 70 + 30 * (k % 2);
        for (int p = 0; p < 4; ++p) img.fillCircle(x + p * 20, y + (p % 2) * 6, 18 - (p % 2) * 4, rgb(255, 255, 255));
      }
      hills(img, 290, 20, 1, 0.2, rgb(130, 210, 110), rgb(90, 170, 90));
      // Flowers in the grass.
      gfx::Rng rng(17);
      for (int k = 0; k < 60; ++k) {
        const int x = rng.range(0, 639), y = rng.range(330, 470);
        static const Colour kPetals[] = {rgb(255, 255, 255), rgb(255, 220, 90), rgb(255, 160, 190)};
        img.fillCircle(x, y, 3, kPetals[k % 3]);
        img.fillCircle(x, y, 1, rgb(255, 200, 60));
      }
      // She is drawn standing on her own canvas with her feet near its bottom, then turned so her
      // head ends on the left, lying in the grass.
      Image lying(140, 180);
      girl(lying, 70, 178, 2.5, 1, false);
      img.blit(turnedLeft(lying), 230, 232);
      glowingStar(img, 430, 286, 10);
      break;
    }
    default: {  // The end.
      img.gradientRect(0, 0, 640, 480, rgb(255, 226, 190), rgb(255, 250, 236));
      for (int k = 0; k < 18; ++k) {
        // There are eighteen rays, each a 10-degree wedge every 20 degrees from (320, 200). At 700
        // px long, they always reach past the edges.
        const double a = k * kTau / 18;
        img.fillPolygon({{320, 200}, {320 + 700 * std::cos(a), 200 + 700 * std::sin(a)},
                         {320 + 700 * std::cos(a + kTau / 36), 200 + 700 * std::sin(a + kTau / 36)}},
                        rgba(255, 210, 150, 70));
      }
      glowingStar(img, 320, 150, 40);
      // The word is centred by subtracting half its rendered width.
      Image end = gradientText("おしまい", 64, rgb(255, 140, 120), rgb(220, 70, 110), 4, kNavy, true);
      img.blit(end, 320 - end.w / 2, 230);
      textCentred(img, "Thank you for playing!", 320, 330, 26, kNavy, 2, kCream);
      girl(img, 130, 450, 1.6, 1, true);
      grandma(img, 520, 450, 1.5, -1);
      break;
    }
  }
  return img;
}

// Indexed by page minus one. The last pair is empty, so the final page gets no caption band.
const char* const kEndingCaptions[8][2] = {
    {"最後の守り手が倒れると、遺跡の奥に光があふれました。", "あの夜に落ちた星が、そこで静かに眠っていました。"},
    {"星のかけらは、手の中でぽかぽかとあたたかい。", "「いっしょに、おうちへ帰ろう」"},
    {"長い長い階段をのぼって、", "ひさしぶりのお日さまの下へ。"},
    {"村のみんなが、門の前で待っていてくれました。", ""},
    {"おばあちゃんは何も言わずに、", "あったかいスープを作ってくれました。"},
    {"その夜、村の空に", "星がひとつ、ふえました。"},
    {"そしてまた、日なたでお昼寝する毎日がはじまります。", ""},
    {"", ""},
};

void makeEnding() {
  for (int n = 1; n <= 8; ++n) {
    Image img = endingPage(n);
    // Only the first byte of the first line is tested. An empty first line skips the band even if
    // the second line has text.
    if (kEndingCaptions[n - 1][0][0]) caption(img, kEndingCaptions[n - 1][0], kEndingCaptions[n - 1][1]);
    char name[32];
    // %02d pads the page number, giving bg_ending_01.png to bg_ending_08.png, well within the
    // 32-byte buffer.
    std::snprintf(name, sizeof name, "bg_ending_%02d.png", n);
    save(img, name);
  }
}

// The score page: a night sky over the hills with a framed board for the four lines
// (y 150 to 318, x 114 to about 530).
void makeScore() {
  Image img(640, 480);
  img.gradientRect(0, 0, 640, 480, rgb(20, 24, 70), rgb(80, 70, 150));
  starsInSky(img, 200, 470, 23);
  hills(img, 420, 12, 1, 1.0, rgb(50, 60, 110), rgb(30, 34, 70));
  Image title = gradientText("RESULT", 40, rgb(255, 240, 170), rgb(240, 170, 60), 3, kNavy, true);
  img.blit(title, 320 - title.w / 2, 54);
  // The two small stars sit 26 px beyond each end of the title, whatever its rendered width.
  star(img, 320 - title.w / 2 - 26, 78, 12, 5, kGoldLight);
  star(img, 320 + title.w / 2 + 26, 78, 12, 5, kGoldLight);
  const int bx = 90, by = 128, bw = 460, bh = 208;
  // The board's back goes down first and its frame over it, both at (90, 128), 460 by 208.
  img.blit(backCell(bw, bh, 81), bx, by, false);
  img.blit(frameCell(bw, bh), bx, by);
  // Three rules at y 190, 240 and 290 split the board into the four lines.
  for (int k = 0; k < 3; ++k) img.fillRect(bx + 20, by + 62 + 50 * k, bw - 40, 1, rgb(110, 130, 210));
  girl(img, 560, 462, 1.4, -1, true);
  textCentred(img, "ひなたぼし！3", 320, 430, 20, kCream, 2, kNavy);
  save(img, "bg_score.png");
}

// The window icon: a smiling star in the sun.
void makeIcon() {
  Image img(64, 64);
  // Twelve rays run from radius 20 to 29 around (32, 34), the same centre the star uses.
  for (int k = 0; k < 12; ++k) {
    const double a = k * kTau / 12;
    thickLine(img, 32 + 20 * std::cos(a), 34 + 20 * std::sin(a), 32 + 29 * std::cos(a), 34 + 29 * std::sin(a), 3,
              rgb(255, 170, 60));
  }
  // The navy star, 2 px larger, is drawn first so it shows as the yellow star's edge. The small
  // pale star, offset up and left, is its highlight.
  star(img, 32, 34, 25, 12, kNavy);
  star(img, 32, 34, 23, 11, rgb(255, 214, 70));
  star(img, 29, 31, 13, 6, rgb(255, 238, 150));
  img.fillEllipse(26, 34, 2, 3, kNavy);
  img.fillEllipse(38, 34, 2, 3, kNavy);
  img.fillEllipse(21, 39, 3, 2, rgb(255, 140, 140));
  img.fillEllipse(43, 39, 3, 2, rgb(255, 140, 140));
  // Two short lines meeting at (32, 43) make a V-shaped smile.
  thickLine(img, 29, 41, 32, 43, 1.5, kNavy);
  thickLine(img, 32, 43, 35, 41, 1.5, kNavy);
  save(img, "icon.png");
}

}  // namespace

// Each maker builds and saves its own pictures from fresh images; none reads another's result.
void makeScenes() {
  makeHome();
  makeCatKeeper();
  makeSeerKeeper();
  makeTentShop();
  makeAlcoveShop();
  makeEnding();
  makeScore();
  makeIcon();
}

}  // namespace ui
