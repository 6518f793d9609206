// Menu window pictures: the status page, the world map frame, the shop and home windows and the
// config window. They share the gold-framed blue windows of the message windows; the shop and
// home windows are panels with see-through gaps, so the shop or the room shows between them.
#include <cmath>

#include "ui.h"

namespace ui {

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
// The big menu window: from under the HUD's top band to the bottom of the screen.
constexpr int kWinX = 16, kWinY = 48, kWinW = 608, kWinH = 420;

// The screen behind a full-screen menu: deep night blue with a faint diamond lattice.
Image menuBackdrop() {
  Image img(kScreenW, kScreenH);
  img.gradientRect(0, 0, kScreenW, kScreenH, rgb(26, 30, 70), rgb(14, 16, 44));
  for (int j = 0; j < kScreenH; ++j)
    for (int i = 0; i < kScreenW; ++i)
      if ((i + j) % 32 == 0 || (i - j + 640) % 32 == 0) img.set(i, j, gfx::mix(img.get(i, j), rgb(70, 80, 150), 0.25));
  return img;
}

// A window of the message-window style placed at (x, y) on img.
void window(Image& img, int x, int y, int w, int h, uint32_t seed) {
  img.blit(backCell(w, h, seed), x, y, false);
  img.blit(frameCell(w, h), x, y);
}

// The title band: a darker strip with a gold rule under it.
void titleBand(Image& img, int x, int y, int w, int h) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) img.set(x + i, y + j, gfx::mix(img.get(x + i, y + j), rgb(10, 12, 40), 0.55));
  img.fillRect(x, y + h, w, 1, kGoldDark);
  img.fillRect(x, y + h + 1, w, 1, kGold);
  img.fillRect(x, y + h + 2, w, 1, kNavy);
}

// A recessed well: darker inside, a dark rim at the top-left and a light one at the
// bottom-right, as if pressed into the window.
void well(Image& img, int x, int y, int w, int h, int r = 6) {
  fillRoundRect(img, x, y, w, h, r, rgb(90, 110, 190));
  fillRoundRect(img, x, y, w - 1, h - 1, r, rgb(8, 10, 34));
  fillRoundRect(img, x + 1, y + 1, w - 2, h - 2, r, rgb(16, 20, 58));
}

// A small caption in cream over the window.
void heading(Image& img, const std::string& utf8, int x, int y) { text(img, utf8, x, y, 13, kCream, 1, kNavy); }

void makeStatusPage() {
  Image img = menuBackdrop();
  window(img, kWinX, kWinY, kWinW, kWinH, 41);
  titleBand(img, kWinX + 6, kWinY + 6, kWinW - 12, 34);

  // Stats: life and magic plates, the two level stats and the six shots with their bar troughs.
  auto trough = [&img](int x, int y) {
    fillRoundRect(img, x, y, 56, 28, 3, rgb(30, 40, 96));
    fillRoundRect(img, x + 1, y + 1, 54, 26, 3, rgb(10, 12, 40));
  };
  for (int row = 0; row < 2; ++row) {
    const int y = 122 + 48 * row;
    well(img, 46, y, 134, 44);                 // icon and the numbers
    well(img, 186, y, 96, 44);                 // icon and the short bar
    trough(229, y + 8);
    for (int c = 0; c < 3; ++c) {
      well(img, 286 + 100 * c, y, 96, 44);     // shot icon and the long bar
      trough(329 + 100 * c, y + 8);
    }
  }

  // Items: the four consumables and the sixteen power-up places.
  heading(img, "アイテム", 50, 226);
  heading(img, "パワーアップ", 210, 226);
  for (int row = 0; row < 2; ++row) {
    const int y = 248 + 48 * row;
    for (int k = 0; k < 2; ++k) well(img, 48 + 48 * k + 2, y + 2, 44, 44);
    for (int k = 0; k < 8; ++k) {
      well(img, 208 + 48 * k + 2, y + 2, 44, 44);
      // A faint star marks a place still empty.
      star(img, 208 + 48 * k + 24, y + 24, 7, 3, rgb(34, 40, 92));
    }
  }
  // A gold rule between the consumables and the power-ups.
  img.fillRect(170, 250, 2, 90, kGoldDark);
  img.fillRect(172, 250, 1, 90, kGold);

  // The description: an icon place and three lines.
  well(img, 26, 366, 588, 94, 8);
  well(img, 36, 395, 40, 40);
  save(img, "st_menu_window.png");
}

void makeWorldMapFrame() {
  Image img = menuBackdrop();
  window(img, kWinX, kWinY, kWinW, kWinH, 43);
  titleBand(img, kWinX + 6, kWinY + 6, kWinW - 12, 34);
  // The view (22, 110)-(616, 456): a dark chart with a faint grid; the miniatures go over it.
  const int vx = 22, vy = 110, vw = 594, vh = 346;
  img.gradientRect(vx, vy, vw, vh, rgb(12, 18, 46), rgb(8, 10, 30));
  for (int j = 0; j < vh; ++j)
    for (int i = 0; i < vw; ++i)
      if (i % 19 == 9 || j % 19 == 9) img.set(vx + i, vy + j, rgb(22, 32, 72));
  img.rect(vx - 1, vy - 1, vw + 2, vh + 2, kGold);
  img.rect(vx - 2, vy - 2, vw + 4, vh + 4, kNavy);
  // A compass rose in the corner of the title band.
  const double cx = 590, cy = 72;
  img.fillPolygon({{cx, cy - 14}, {cx + 4, cy}, {cx, cy + 14}, {cx - 4, cy}}, kGold);
  img.fillPolygon({{cx - 14, cy}, {cx, cy - 4}, {cx + 14, cy}, {cx, cy + 4}}, kGoldDark);
  img.fillPolygon({{cx, cy - 14}, {cx + 4, cy}, {cx - 4, cy}}, rgb(255, 110, 120));
  img.fillCircle(cx, cy, 2.5, kGoldShine);
  save(img, "st_map_window.png");
}

// The shop and home windows: a title band, a panel and the description band, with the rest
// of the window transparent. Offsets are inside the window at (16, 48).
struct Panel {
  int x, y, w, h;
};
void panelWindow(const Panel& middle, const std::string& frameName, const std::string& backName, uint32_t seed) {
  const Panel panels[3] = {{0, 0, kWinW, 48}, middle, {0, 318, kWinW, 102}};
  Image frame(kWinW, kWinH), back(kWinW, kWinH);
  for (const Panel& p : panels) {
    back.blit(backCell(p.w, p.h, seed++), p.x, p.y, false);
    frame.blit(frameCell(p.w, p.h), p.x, p.y);
  }
  save(frame, frameName);
  save(back, backName);
}

void makeShopWindow() {
  // The list of four items and "店を出る" on the right; cursor at x 364, icons at 420.
  panelWindow({336, 64, 268, 246}, "st_shop_window01.png", "st_shop_window02.png", 51);
}

void makeHomeWindow() {
  // The four items in the middle; cursor at x 124, names from x 180.
  panelWindow({90, 94, 400, 180}, "st_home_window01.png", "st_home_window02.png", 61);
}

void makeConfigWindow() {
  const int w = 480, h = 320;
  Image back = backCell(w, h, 71);
  // Faint bands behind the thirteen rows (22 pixels apart from y 14), the last one, "設定保存",
  // a little warmer.
  for (int row = 0; row < 13; ++row) {
    const int y = 14 + 22 * row;
    const Colour tint = row == 12 ? rgb(255, 220, 140) : rgb(160, 190, 255);
    const double amount = row == 12 ? 0.18 : (row % 2 ? 0.0 : 0.07);
    for (int j = y + 1; j < y + 21; ++j)
      for (int i = 12; i < w - 12; ++i) back.set(i, j, gfx::mix(back.get(i, j), tint, amount));
  }
  // A thin rule between labels and values.
  for (int j = 16; j < h - 16; ++j) back.set(256, j, gfx::mix(back.get(256, j), rgb(200, 210, 255), 0.3));
  // The window opens over the title menu, whose logo and slot names stay bright enough to read
  // through any background blended at 216 of 255, however dark. So the frame cell, drawn
  // opaque over the blended background, carries the background inside it as well.
  Image front = back;
  front.blit(frameCell(w, h), 0, 0, true);
  save(stacked(front, back), "st_config_window.png");
}

}  // namespace

void makeMenus() {
  makeStatusPage();
  makeWorldMapFrame();
  makeShopWindow();
  makeHomeWindow();
  makeConfigWindow();
}

}  // namespace ui
