// Window pictures: message windows, the shot-change window, the title menu window and the
// game-over sign. A window is two pictures: the frame (open inside) drawn over a background that
// the game blends at 216 of 255.
#include <cmath>

#include "ui.h"

namespace ui {

// The frame: navy edge, a gold band lit from the top-left, navy, a thin light line, open inside.
// The frame's outer edge is square and solid, so the background never shows past it.
Image frameCell(int w, int h) {
  Image c(w, h);
  auto band = [&](int inset, Colour top, Colour bottom) {
    for (int i = inset; i < w - inset; ++i) {
      c.set(i, inset, top);
      c.set(i, h - 1 - inset, bottom);
    }
    for (int j = inset; j < h - inset; ++j) {
      c.set(inset, j, top);
      c.set(w - 1 - inset, j, bottom);
    }
  };
  band(0, kNavy, kNavy);
  band(1, kGoldShine, kGoldDark);
  band(2, kGoldLight, kGold);
  band(3, kGold, kGoldDark);
  band(4, kNavy, kNavy);
  band(5, rgb(150, 176, 240), rgb(90, 110, 190));
  // Corner jewels.
  for (int cx = 0; cx < 2; ++cx)
    for (int cy = 0; cy < 2; ++cy) {
      double x = cx ? w - 7.5 : 6.5, y = cy ? h - 7.5 : 6.5;
      c.fillPolygon({{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}}, kNavy);
      c.fillPolygon({{x, y - 5}, {x + 5, y}, {x, y + 5}, {x - 5, y}}, kGold);
      c.fillPolygon({{x, y - 4}, {x + 4, y}, {x, y + 4}, {x - 4, y}}, rgb(255, 120, 150));
      c.fillPolygon({{x, y - 4}, {x, y}, {x - 4, y}}, rgb(255, 200, 215));
    }
  return c;
}

// The background: deep blue, a little lighter at the top, with faint star dust.
Image backCell(int w, int h, uint32_t seed) {
  Image c(w, h);
  c.gradientRect(0, 0, w, h, rgb(44, 66, 150), rgb(16, 22, 70));
  gfx::Rng rng(seed);
  for (int k = 0; k < w * h / 600; ++k) {
    int x = rng.range(8, w - 9), y = rng.range(8, h - 9);
    Colour base = c.get(x, y);
    c.set(x, y, gfx::mix(base, rgb(200, 220, 255), 0.35));
  }
  // A soft sheen band near the top.
  for (int j = 0; j < h / 4; ++j)
    for (int i = 0; i < w; ++i) c.set(i, j, gfx::mix(c.get(i, j), rgb(120, 150, 230), 0.12 * (1.0 - double(j) / (h / 4))));
  return c;
}

Image stacked(const Image& a, const Image& b) {
  Image s(a.w, a.h + b.h);
  s.blit(a, 0, 0, false);
  s.blit(b, 0, a.h, false);
  return s;
}

namespace {

void makeMessageWindows() {
  save(stacked(frameCell(544, 160), backCell(544, 160, 11)), "st_msg_window01.png");
  save(stacked(frameCell(480, 104), backCell(480, 104, 12)), "st_msg_window02.png");
  save(stacked(frameCell(480, 104), backCell(480, 104, 13)), "st_msg_window03.png");
}

void makeTitleWindow() {
  save(frameCell(288, 170), "st_title_window01.png");
  save(backCell(288, 170, 21), "st_title_window02.png");
}

// The shot-change window: a round frame around the cross of five icons.
void makeChangeWindow() {
  Image frame(192, 192), back(192, 192);
  back.gradientRect(0, 0, 192, 192, rgb(60, 50, 120), rgb(20, 18, 60));
  // Faint cross lanes for the five icon places (centre 96, 96; 64 apart).
  for (int k = -1; k <= 1; ++k) {
    fillRoundRect(back, 96 - 24 + 64 * k, 96 - 24, 48, 48, 8, rgb(70, 80, 160));
    fillRoundRect(back, 96 - 24, 96 - 24 + 64 * k, 48, 48, 8, rgb(70, 80, 160));
  }
  fillRoundRect(back, 96 - 22, 96 - 22, 44, 44, 8, rgb(100, 110, 200));
  // The frame: square solid outer edge, a ring inside the corners.
  Image f = frameCell(192, 192);
  frame.blit(f, 0, 0);
  for (int j = 0; j < 192; ++j)
    for (int i = 0; i < 192; ++i) {
      double d = std::hypot(i + 0.5 - 96, j + 0.5 - 96);
      bool inside = i >= 6 && j >= 6 && i < 186 && j < 186;
      if (!inside) continue;
      if (d > 100) frame.set(i, j, gfx::mix(rgb(34, 30, 80), rgb(60, 56, 130), double(j) / 192));
      else if (d > 98) frame.set(i, j, kNavy);
      else if (d > 95) frame.set(i, j, (i + j < 192) ? kGoldLight : kGold);
      else if (d > 94) frame.set(i, j, kNavy);
    }
  // Small stars in the corners.
  for (int cx = 0; cx < 2; ++cx)
    for (int cy = 0; cy < 2; ++cy) {
      double x = cx ? 176 : 16, y = cy ? 176 : 16;
      star(frame, x, y, 6, 2.5, kGoldLight);
    }
  save(stacked(frame, back), "st_change_window.png");
}

void makeGameOver() {
  Image g(340, 80);
  Image t = gradientText("GAME OVER", 54, rgb(255, 120, 110), rgb(150, 30, 70), 3, kNavy, true);
  // A pale second edge for a sticker look.
  Image rim = gfx::renderText("GAME OVER", 54, kCream, 5, kCream, true);
  int x = (340 - rim.w) / 2, y = (80 - rim.h) / 2;
  g.blit(rim, x, y);
  g.blit(t, x + 2, y + 2);
  g.outline(kNavy);
  save(g, "st_gameover.png");
}

}  // namespace

void makeWindows() {
  makeMessageWindows();
  makeTitleWindow();
  makeChangeWindow();
  makeGameOver();
}

}  // namespace ui
