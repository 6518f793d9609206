// Heads-up display: shot icons, bar cells, status panels, digit sheets, ailment icons, cursors
// and the darkness mask.
#include <algorithm>
#include <cmath>

#include "ui.h"

namespace ui {

namespace {

// One vertical slice of a bar: every column is the same, so the game can stretch it freely.
Image barSlice(int w, int h, Colour base, bool empty) {
  Image c(w, h);
  Tones t = tonesOf(base);
  for (int j = 0; j < h; ++j) {
    Colour col;
    if (j == 0 || j == h - 1) col = kNavy;
    else if (empty) col = j < h / 2 ? gfx::shade(base, 0.08) : base;
    else if (j == 1) col = t.shine;
    else if (j <= h / 3) col = t.light;
    else if (j >= h - 3) col = t.dark;
    else col = t.base;
    for (int i = 0; i < w; ++i) c.set(i, j, col);
  }
  return c;
}

// The rounded gold end of a bar, drawn just right of the bar's last pixel.
Image barCap(int w, int h) {
  Image c(w, h);
  for (int j = 0; j < h; ++j) {
    bool edgeRow = j == 0 || j == h - 1;
    c.set(0, j, kGoldLight);
    c.set(1, j, kGold);
    c.set(2, j, kGoldDark);
    c.set(3, j, kNavy);
    if (edgeRow) {
      c.set(2, j, kNavy);
      c.set(3, j, kKey);
    }
  }
  c.set(0, 0, kNavy);
  c.set(1, 0, kNavy);
  c.set(0, h - 1, kNavy);
  c.set(1, h - 1, kNavy);
  return c;
}

const Colour kEmptyBar = rgb(44, 40, 72);

void makeBars() {
  const int lw = 8;
  // Life: 0 frame slice, 1 empty, 2 filled, 3 trail, 4 low, 5 end cap.
  save(gfx::makeSheet({barSlice(lw, 19, kNavy, true), barSlice(lw, 19, kEmptyBar, true),
                       barSlice(lw, 19, rgb(255, 92, 132), false), barSlice(lw, 19, rgb(255, 226, 120), false),
                       barSlice(lw, 19, rgb(250, 78, 28), false), barCap(lw, 19)},
                      6, lw, 19),
       "st_life_bar.png");
  // Magic: 0 frame slice, 1 empty, 2 filled, 3 low, 4 end cap, 5 filled where magic is sealed, 6 its low.
  save(gfx::makeSheet({barSlice(lw, 14, kNavy, true), barSlice(lw, 14, kEmptyBar, true),
                       barSlice(lw, 14, rgb(72, 150, 255), false), barSlice(lw, 14, rgb(168, 110, 255), false),
                       barCap(lw, 14), barSlice(lw, 14, rgb(132, 150, 170), false),
                       barSlice(lw, 14, rgb(150, 118, 160), false)},
                      7, lw, 14),
       "st_magic_bar.png");
  // Experience: 0 frame slice, 1 empty, 2 filled, 3 end cap.
  save(gfx::makeSheet({barSlice(lw, 14, kNavy, true), barSlice(lw, 14, kEmptyBar, true),
                       barSlice(lw, 14, rgb(255, 204, 56), false), barCap(lw, 14)},
                      4, lw, 14),
       "st_exp_bar.png");
  // Enemy: 0 frame slice, 1 empty, 2 filled, 3 filled for the great foes, 4 low, 5 end cap.
  save(gfx::makeSheet({barSlice(lw, 15, kNavy, true), barSlice(lw, 15, kEmptyBar, true),
                       barSlice(lw, 15, rgb(255, 144, 40), false), barSlice(lw, 15, rgb(214, 64, 170), false),
                       barSlice(lw, 15, rgb(236, 36, 36), false), barCap(lw, 15)},
                      6, lw, 15),
       "st_enemy_bar.png");

  // Level bar of the status menu: 0/1 halves of a filled short segment, 2/3 of an empty one,
  // 4 a filled and 5 an empty long segment.
  auto seg = [](bool filled, bool leftEdge, bool rightEdge, bool gap) {
    Image c(5, 24);
    Tones t = tonesOf(filled ? rgb(255, 196, 48) : kEmptyBar);
    for (int j = 0; j < 24; ++j)
      for (int i = 0; i < 5; ++i) {
        Colour col;
        if (j == 0 || j == 23) col = kNavy;
        else if (!filled) col = j < 12 ? gfx::shade(kEmptyBar, 0.1) : kEmptyBar;
        else if (j <= 2) col = t.shine;
        else if (j <= 9) col = t.light;
        else if (j >= 20) col = t.dark;
        else col = t.base;
        c.set(i, j, col);
      }
    if (leftEdge)
      for (int j = 0; j < 24; ++j) c.set(0, j, kNavy);
    if (rightEdge)
      for (int j = 0; j < 24; ++j) c.set(gap ? 3 : 4, j, kNavy);
    if (gap)
      for (int j = 0; j < 24; ++j) c.set(4, j, kKey);
    return c;
  };
  save(gfx::makeSheet({seg(true, true, false, false), seg(true, false, true, true), seg(false, true, false, false),
                       seg(false, false, true, true), seg(true, true, false, true), seg(false, true, false, true)},
                      6, 5, 24),
       "st_level_bar.png");
}

// Navy plate with a gold rim.
void plate(Image& img, int x, int y, int w, int h, int r) {
  fillRoundRect(img, x, y, w, h, r, kNavy);
  fillRoundRect(img, x + 1, y + 1, w - 2, h - 2, r, kGoldDark);
  fillRoundRect(img, x + 1, y + 1, w - 2, h - 3, r, kGold);
  fillRoundRect(img, x + 2, y + 2, w - 4, h - 4, std::max(0, r - 1), kNavy);
  img.gradientRect(x + 3, y + 3, w - 6, h - 6, kWinMid, kWinDeep);
  fillRoundRect(img, x + 3, y + 3, w - 6, 1, 0, kWinLight);
}

void keyPictogram(Image& img, int x, int y) {
  // A small gold key standing upright.
  img.fillCircle(x + 4.5, y + 4, 3.6, kGold);
  img.fillCircle(x + 4.5, y + 4, 1.4, kKey);
  img.fillRect(x + 4, y + 7, 2, 7, kGold);
  img.fillRect(x + 6, y + 10, 2, 1, kGold);
  img.fillRect(x + 6, y + 12, 2, 2, kGold);
  img.set(x + 3, y + 2, kGoldShine);
  img.set(x + 4, y + 1, kGoldShine);
}

void coinPictogram(Image& img, int x, int y) {
  shadedBall(img, x + 6, y + 7, 5.5, {kGoldDark, kGold, kGoldLight, kGoldShine});
  img.fillRect(x + 5, y + 4, 2, 6, kGoldDark);
}

void makePanels() {
  // Panel 1 at (40, 8): the left plate shows LP / MP; bars run from x 76 (36 here) to the right,
  // over a rail under them.
  {
    Image p(300, 40);
    // Rail under the bars.
    p.fillRect(30, 33, 266, 4, kGold);
    p.fillRect(30, 33, 266, 1, kGoldShine);
    p.fillRect(30, 36, 266, 1, kGoldDark);
    p.fillCircle(296, 35, 3.2, kGold);
    p.fillCircle(295, 34, 1.2, kGoldShine);
    p.outline(kNavy, 0, 0, 300, 40);
    // Left plate.
    plate(p, 0, 0, 37, 40, 5);
    glyphText(p, "LP", 6, 5, 2 - 1, 1, rgb(255, 150, 170));
    glyphText(p, "MP", 6, 20, 1, 1, rgb(140, 190, 255));
    // Little heart and star beside the letters.
    p.fillCircle(23.5, 7, 2, rgb(255, 92, 132));
    p.fillCircle(27.5, 7, 2, rgb(255, 92, 132));
    poly(p, {{21.5, 8}, {29.5, 8}, {25.5, 12.5}}, rgb(255, 92, 132));
    star(p, 25.5, 24, 4.5, 2, rgb(120, 180, 255));
    save(p, "st_status1.png");
  }
  // Panel 2 at (8, 440): keys at (51, 442), coins at (95, 442), experience bar at (38, 458)-(137, 472).
  {
    Image p(150, 36);
    plate(p, 0, 0, 150, 36, 6);
    // Window for the bar: key colour so the bar shows alone.
    p.fillRect(29, 17, 102, 16, kNavy);
    p.fillRect(30, 18, 100, 14, kKey);
    // Small "EXP" label left of the bar and the pictograms before the numbers.
    glyphText(p, "EX", 5, 21, 1, 1, rgb(255, 220, 110));
    keyPictogram(p, 31, 2);
    coinPictogram(p, 73, 2);
    p.outline(kNavy, 28, 0, 60, 17);
    save(p, "st_status2.png");
  }
  // Panel 3 at (144, 452): the enemy's bar runs from x 185 (41 here), y 457 (5 here), 15 high, to 624.
  {
    Image p(490, 26);
    plate(p, 0, 0, 40, 26, 5);
    // Frame lines above and below the bar window.
    p.fillRect(38, 2, 450, 2, kGold);
    p.fillRect(38, 2, 450, 1, kGoldLight);
    p.fillRect(38, 21, 450, 2, kGoldDark);
    p.fillRect(486, 2, 3, 21, kGold);
    p.fillRect(38, 4, 450, 1, kNavy);
    p.fillRect(38, 20, 450, 1, kNavy);
    p.fillRect(38, 1, 451, 1, kNavy);
    p.fillRect(38, 23, 451, 1, kNavy);
    p.fillRect(489, 1, 1, 23, kNavy);
    // A little horned foe face on the plate.
    shadedBall(p, 20, 14, 8, tonesOf(rgb(170, 70, 200)));
    poly(p, {{12, 9}, {13, 2}, {17, 7}}, rgb(240, 236, 220));
    poly(p, {{28, 9}, {27, 2}, {23, 7}}, rgb(240, 236, 220));
    p.fillRect(15, 12, 3, 3, rgb(255, 240, 80));
    p.fillRect(22, 12, 3, 3, rgb(255, 240, 80));
    p.fillRect(16, 18, 8, 1, kNavy);
    save(p, "st_status3.png");
  }
}

// Digits with the Japanese font's bold figures, light on top and warmer below, navy edge.
Image fontCell(char ch, int cw, int ch_, int size, Colour top, Colour bottom) {
  Image cell(cw, ch_);
  Image t = gradientText(std::string(1, ch), size, top, bottom, 1, kNavy, true);
  // Trim the empty rows and columns the font leaves around the figure.
  int x0 = t.w, x1 = -1, y0 = t.h, y1 = -1;
  for (int j = 0; j < t.h; ++j)
    for (int i = 0; i < t.w; ++i)
      if (t.get(i, j) != kKey) {
        x0 = std::min(x0, i), x1 = std::max(x1, i), y0 = std::min(y0, j), y1 = std::max(y1, j);
      }
  if (x1 < 0) return cell;
  Image g = t.crop(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  cell.blit(g, (cw - g.w) / 2, (ch_ - g.h) / 2);
  return cell;
}

void makeFonts() {
  const std::string digits = "0123456789/";
  std::vector<Image> big, mid;
  for (char c : digits) {
    big.push_back(fontCell(c, 12, 18, 19, kCream, rgb(255, 200, 90)));
    mid.push_back(fontCell(c, 12, 15, 16, rgb(255, 255, 255), rgb(190, 220, 255)));
  }
  save(gfx::makeSheet(big, 11, 12, 18), "st_font.png");
  save(gfx::makeSheet(mid, 11, 12, 15), "st_font3.png");

  // Small pixel digits 7 x 9: 5 x 7 figure with a one-pixel navy edge.
  std::vector<Image> small;
  const std::string chars = "0123456789/%Lv";
  for (char c : chars) {
    Image cell(7, 9);
    Colour col = (c == 'L' || c == 'v') ? rgb(150, 236, 255) : rgb(255, 255, 255);
    for (int j = 0; j < 7; ++j)
      for (int i = 0; i < 5; ++i)
        if (glyphPixel(c, i, j)) cell.set(1 + i, 1 + j, j >= 5 ? gfx::shade(col, -0.15) : col);
    cell.outline(kNavy);
    small.push_back(cell);
  }
  save(gfx::makeSheet(small, 14, 7, 9), "st_font2.png");
}

}  // namespace

void drawShotIcon(Image& img, int type, int ox, int oy) {
  static const Colour kBadge[5] = {rgb(250, 150, 40), rgb(40, 180, 230), rgb(60, 190, 120), rgb(230, 60, 60),
                                   rgb(150, 80, 220)};
  Image c(32, 32);
  Tones t = tonesOf(kBadge[type]);
  fillRoundRect(c, 1, 1, 30, 30, 7, t.dark);
  fillRoundRect(c, 1, 1, 29, 29, 7, t.base);
  fillRoundRect(c, 3, 3, 25, 12, 5, t.light);
  fillRoundRect(c, 5, 3, 16, 3, 1, t.shine);
  const Colour w = kCream;
  const Tones bt = {rgb(200, 150, 60), rgb(255, 220, 110), rgb(255, 245, 190), rgb(255, 255, 255)};
  switch (type) {
    case 0:  // Gatling: a row of quick bullets.
      for (int k = 0; k < 3; ++k) {
        shadedEllipse(c, 9 + 7 * k, 22 - 5 * k, 4, 3, bt);
      }
      c.fillRect(3, 24, 4, 1, w), c.fillRect(10, 19, 4, 1, w);
      break;
    case 1:  // Storm: a fan of bullets.
      for (int k = -1; k <= 1; ++k) {
        double a = k * 0.55;
        double ex = 8 + 17 * std::cos(a), ey = 16 + 17 * std::sin(a);
        thickLine(c, 7, 16, 8 + 10 * std::cos(a), 16 + 10 * std::sin(a), 1.6, w);
        shadedBall(c, ex, ey, 3.3, bt);
      }
      break;
    case 2:  // Wave: a rolling wave line.
      for (int i = 4; i <= 27; ++i) {
        double y = 16 + 6 * std::sin((i - 4) * 0.55);
        c.fillCircle(i, y, 2.2, w);
      }
      shadedBall(c, 27, 16 + 6 * std::sin(23 * 0.55), 3.2, bt);
      break;
    case 3:  // Blast: an arc that bursts.
      for (int i = 0; i <= 12; ++i) {
        double x = 5 + i * 1.3, y = 24 - 14 * std::sin(i / 12.0 * M_PI * 0.75);
        c.fillCircle(x, y, 1.1, w);
      }
      star(c, 22, 20, 8, 3.5, rgb(255, 240, 120), 0.3);
      star(c, 22, 20, 4, 2, rgb(255, 255, 230), 0.3);
      break;
    default:  // Gravity: a heavy orb with a ring.
      shadedBall(c, 16, 16, 7, tonesOf(rgb(90, 40, 150)));
      for (int k = 0; k < 80; ++k) {
        double a = k * M_PI / 40;
        double x = 16 + 12 * std::cos(a), y = 16 + 4 * std::sin(a) - 2 * std::cos(a);
        if (std::sin(a) < 0 && std::hypot(x - 16, y - 16) < 7) continue;
        c.fillCircle(x, y, 1.0, w);
      }
      c.fillCircle(13, 13, 1.6, rgb(230, 200, 255));
      break;
  }
  c.outline(kNavy);
  img.blit(c, ox, oy);
}

namespace {

void makeShotIcons() {
  Image s(160, 32);
  for (int k = 0; k < 5; ++k) drawShotIcon(s, k, 32 * k, 0);
  save(s, "st_bullet.png");
}

// Ailment badges floating over the hero: a small picture and a two-letter label.
void makeAilments() {
  static const char* const kLabels[6] = {"混乱", "暗闇", "鈍足", "攻減", "防減", "魔減"};
  static const Colour kTint[6] = {rgb(250, 120, 200), rgb(90, 80, 140), rgb(90, 180, 110),
                                  rgb(240, 110, 60), rgb(80, 150, 240), rgb(160, 100, 240)};
  std::vector<Image> cells;
  for (int k = 0; k < 6; ++k) {
    Image c(64, 32);
    Tones t = tonesOf(kTint[k]);
    // Bubble with a small tail pointing down at the hero.
    fillRoundRect(c, 2, 3, 60, 22, 8, t.base);
    fillRoundRect(c, 2, 3, 60, 9, 6, t.light);
    fillRoundRect(c, 6, 4, 30, 2, 1, t.shine);
    poly(c, {{28, 24}, {36, 24}, {32, 30}}, t.base);
    // Symbol at the left.
    const double sx = 13, sy = 14;
    switch (k) {
      case 0:  // Confusion: a swirl.
        for (int i = 0; i < 60; ++i) {
          double a = i * 0.22, r = 1 + i * 0.11;
          c.fillCircle(sx + r * std::cos(a), sy + r * std::sin(a), 0.9, kCream);
        }
        break;
      case 1:  // Darkness: a dark moon.
        c.fillCircle(sx, sy, 7, rgb(255, 236, 150));
        c.fillCircle(sx + 3.5, sy - 2.5, 6, t.base);
        break;
      case 2:  // Slowness: a snail shell.
        c.fillRect(sx - 8, sy + 4, 16, 3, rgb(250, 230, 170));
        shadedBall(c, sx, sy, 6, tonesOf(rgb(200, 130, 70)));
        for (int i = 0; i < 30; ++i) {
          double a = i * 0.35, r = 0.5 + i * 0.15;
          c.set(int(sx + r * std::cos(a)), int(sy + r * std::sin(a)), kBrown);
        }
        break;
      default: {  // Attack, defence, magic down: a sword / shield / star with a down arrow.
        if (k == 3) {
          thickLine(c, sx - 5, sy + 6, sx + 4, sy - 5, 2.5, rgb(230, 236, 250));
          thickLine(c, sx - 6, sy + 1, sx - 1, sy + 7, 2, kGold);
        } else if (k == 4) {
          poly(c, {{sx - 6, sy - 7}, {sx + 6, sy - 7}, {sx + 6, sy}, {sx, sy + 8}, {sx - 6, sy}}, rgb(220, 230, 250));
          poly(c, {{sx - 3, sy - 5}, {sx + 3, sy - 5}, {sx + 3, sy}, {sx, sy + 4}, {sx - 3, sy}}, rgb(90, 150, 240));
        } else {
          star(c, sx, sy, 7.5, 3.2, rgb(255, 240, 140));
        }
        // Down arrow.
        poly(c, {{sx + 5, sy + 1}, {sx + 11, sy + 1}, {sx + 8, sy + 7}}, rgb(255, 70, 70));
        c.fillRect(int(sx + 7), int(sy - 5), 2, 6, rgb(255, 70, 70));
        break;
      }
    }
    text(c, kLabels[k], 24, 7, 14, kCream, 1, t.dark == kNavy ? kNavy : kNavy);
    c.outline(kNavy);
    cells.push_back(c);
  }
  save(gfx::makeSheet(cells, 3, 64, 32), "st_budstate.png");
}

void makeCursors() {
  // Pointing glove: the fingertip sits at rows 4..7, beside the text line.
  {
    Image c(24, 18);
    const Colour glove = rgb(255, 252, 244), shadeC = rgb(200, 206, 232);
    fillRoundRect(c, 2, 4, 13, 12, 4, glove);
    fillRoundRect(c, 10, 4, 12, 4, 2, glove);
    c.fillRect(11, 7, 11, 1, shadeC);
    for (int k = 0; k < 3; ++k) c.fillRect(9, 9 + 2 * k, 5, 1, shadeC);
    fillRoundRect(c, 5, 1, 6, 5, 2, glove);  // thumb
    c.fillRect(2, 13, 13, 3, shadeC);
    // Cuff.
    c.fillRect(0, 6, 3, 9, rgb(255, 120, 150));
    c.fillRect(0, 6, 3, 2, rgb(255, 190, 205));
    c.outline(kNavy);
    save(c, "st_cursor1.png");
  }
  // Square frame with bright corners, 48 x 48, open inside.
  {
    Image c(48, 48);
    for (int k = 0; k < 2; ++k) {
      Colour col = k ? kGoldLight : kGold;
      c.rect(1 + k, 1 + k, 46 - 2 * k, 46 - 2 * k, col);
    }
    // Corner brackets, thicker.
    for (int cx = 0; cx < 2; ++cx)
      for (int cy = 0; cy < 2; ++cy) {
        int x = cx ? 36 : 1, y = cy ? 36 : 1;
        c.fillRect(x, cy ? 43 : 1, 11, 4, kGoldLight);
        c.fillRect(cx ? 43 : 1, y, 4, 11, kGoldLight);
        c.fillRect(cx ? 44 : 2, cy ? 44 : 2, 2, 2, kGoldShine);
      }
    c.outline(kNavy);
    save(c, "st_cursor2.png");
  }
}

void makeSmallItems() {
  Image a(24, 24), b(24, 24);
  // A small heart and a small star.
  a.fillCircle(8, 9, 5, rgb(255, 92, 132));
  a.fillCircle(16, 9, 5, rgb(255, 92, 132));
  poly(a, {{3, 11}, {21, 11}, {12, 21}}, rgb(255, 92, 132));
  a.fillCircle(7, 7, 1.6, rgb(255, 210, 222));
  a.outline(kNavy);
  star(b, 12, 12.5, 10, 4.2, kGold);
  star(b, 11, 11.5, 5, 2.2, kGoldLight);
  b.outline(kNavy);
  save(gfx::makeSheet({a, b}, 2, 24, 24), "st_item.png");
}

// Subtracted from the field: black leaves the picture, white takes it away. A soft circle of
// light around the hero, dark beyond.
void makeCandle() {
  Image m(480, 480);
  for (int j = 0; j < 480; ++j)
    for (int i = 0; i < 480; ++i) {
      double d = std::hypot(i + 0.5 - 240, j + 0.5 - 240);
      double t = std::clamp((d - 72) / (224 - 72), 0.0, 1.0);
      t = t * t * (3 - 2 * t);
      // A faint ordered dither against banding.
      static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
      int v = std::clamp(int(t * 255 + (kBayer[j & 3][i & 3] - 7.5) / 16.0), 0, 255);
      m.set(i, j, rgb(v, v, v));
    }
  save(m, "mask_candle.png");
}

}  // namespace

void makeHud() {
  makeShotIcons();
  makeBars();
  makePanels();
  makeFonts();
  makeAilments();
  makeCursors();
  makeSmallItems();
  makeCandle();
}

}  // namespace ui
