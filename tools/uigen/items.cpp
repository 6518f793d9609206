// Item icons, treasure boxes, the floating crystals of the rest points and the field event icons.
#include <cmath>
#include <functional>

#include "ui.h"

namespace ui {

namespace {

const Tones kGoldT = {kGoldDark, kGold, kGoldLight, kGoldShine};
const Tones kSilverT = {rgb(120, 130, 150), rgb(180, 190, 210), rgb(225, 232, 245), rgb(255, 255, 255)};
const Tones kBronzeT = {rgb(130, 70, 36), rgb(196, 118, 64), rgb(232, 164, 110), rgb(255, 214, 170)};

// Draws a coin of radius r centred at (x, y), squashed to 0.9 r vertically. The dark ellipse one
// pixel lower is drawn first, so it shows only as a rim under the shaded face. The smaller base
// ellipse flattens the middle, and the dark bar gives a stamped mark. For r = 8 the bar starts at
// y − 3.2 and is int(6.4) + 1 = 7 pixels tall.
void coin(Image& c, double x, double y, double r, const Tones& t) {
  c.fillEllipse(x, y + 1, r, r * 0.9, t.dark);
  shadedEllipse(c, x, y, r, r * 0.9, t);
  c.fillEllipse(x, y, r * 0.55, r * 0.5, t.base);
  c.fillRect(int(x - 1), int(y - r * 0.4), 2, int(r * 0.8) + 1, t.dark);
}

void bag(Image& c, double x, double y, double s, const Tones& t) {
  shadedEllipse(c, x, y + 3 * s, 10 * s, 9 * s, t);
  poly(c, {{x - 4 * s, y - 5 * s}, {x + 4 * s, y - 5 * s}, {x + 2.5 * s, y - 1 * s}, {x - 2.5 * s, y - 1 * s}}, t.base);
  c.fillRect(int(x - 4 * s), int(y - 2 * s), int(8 * s) + 1, 2, rgb(200, 60, 60));
  c.fillEllipse(x, y - 6 * s, 5 * s, 2 * s, t.light);
}

// Draws a key whose ring is centred at (x, y), with the ring's hole filled with kKey. The shaft
// runs diagonally down-right to (x + 11 s, y + 11 s) and carries two teeth. The thin light line
// goes last, so it stays on top of the shaft and teeth.
void key(Image& c, double x, double y, double s, Colour base) {
  Tones t = tonesOf(base);
  c.fillCircle(x, y, 4.5 * s, t.base);
  c.fillCircle(x - 1 * s, y - 1 * s, 3 * s, t.light);
  c.fillCircle(x, y, 1.8 * s, kKey);
  thickLine(c, x + 3 * s, y + 3 * s, x + 11 * s, y + 11 * s, 2.6 * s, t.base);
  thickLine(c, x + 8 * s, y + 8 * s, x + 10.5 * s, y + 5.5 * s, 2.2 * s, t.base);
  thickLine(c, x + 10.5 * s, y + 10.5 * s, x + 13 * s, y + 8 * s, 2.2 * s, t.base);
  thickLine(c, x + 3 * s, y + 3 * s, x + 10 * s, y + 10 * s, 0.8 * s, t.light);
}

// Draws a potion at fixed cell coordinates. The glass circle has radius 10 and the liquid ball
// radius 8.6, so a rim of glass stays visible around the liquid. The cork and the white highlight
// are drawn after the liquid so they overlap it.
void flask(Image& c, Colour liquid) {
  Tones t = tonesOf(liquid);
  // Glass body and neck.
  c.fillCircle(16, 20, 10, rgb(220, 236, 250));
  c.fillRect(12, 4, 8, 8, rgb(220, 236, 250));
  shadedBall(c, 16, 20, 8.6, t);
  c.fillRect(13, 8, 6, 5, t.base);
  c.fillRect(11, 2, 10, 4, rgb(170, 110, 60));
  c.fillRect(11, 2, 10, 1, rgb(220, 160, 100));
  c.fillRect(10, 5, 12, 2, rgb(230, 236, 250));
  c.fillCircle(12, 16, 2, rgb(255, 255, 255));
}

// Draws a gem with its top tip at y 2, bottom tip at y 30 and a girdle at y 12. The left half is
// painted light over the base, with a shine facet at the top left and a dark facet at the bottom
// right; the girdle line goes last.
void crystal(Image& c, Colour base) {
  Tones t = tonesOf(base);
  poly(c, {{16, 2}, {26, 12}, {16, 30}, {6, 12}}, t.base);
  poly(c, {{16, 2}, {16, 30}, {6, 12}}, t.light);
  poly(c, {{16, 2}, {11, 12}, {6, 12}}, t.shine);
  poly(c, {{16, 30}, {26, 12}, {21, 12}}, t.dark);
  c.line(6, 12, 26, 12, t.dark);
}

// Draws a heart from two lobes of radius 6 s, 5 s either side of x, and a triangle down to y + 11
// s. The triangle's half-width of 10.8 s nearly reaches the lobes' outer edges at 11 s. Shading
// goes on top: dark on the right, then light and shine on the left lobe.
void heart(Image& c, double x, double y, double s, Colour base) {
  Tones t = tonesOf(base);
  c.fillCircle(x - 5 * s, y - 2 * s, 6 * s, t.base);
  c.fillCircle(x + 5 * s, y - 2 * s, 6 * s, t.base);
  poly(c, {{x - 10.8 * s, y}, {x + 10.8 * s, y}, {x, y + 11 * s}}, t.base);
  c.fillCircle(x + 6 * s, y + 0 * s, 3 * s, t.dark);
  c.fillCircle(x - 5 * s, y - 2 * s, 4 * s, t.light);
  c.fillCircle(x - 6.5 * s, y - 4 * s, 1.6 * s, t.shine);
}

// Draws a plus sign centred near (x, y). The navy bars are 4 × 12 and the coloured bars 2 × 10,
// inset one pixel, which leaves a one-pixel navy border around the colour.
void plus(Image& c, int x, int y, Colour col) {
  c.fillRect(x - 1, y - 5, 4, 12, kNavy);
  c.fillRect(x - 5, y - 1, 12, 4, kNavy);
  c.fillRect(x, y - 4, 2, 10, col);
  c.fillRect(x - 4, y, 10, 2, col);
}

// Draws a boot at fixed coordinates. The dark sole strip and the cream cuff go over the body
// polygon; when wing is true, a white wing is added over the top of the shaft.
void boot(Image& c, Colour base, bool wing) {
  Tones t = tonesOf(base);
  poly(c, {{9, 5}, {18, 5}, {18, 18}, {27, 21}, {27, 27}, {7, 27}, {9, 18}}, t.base);
  poly(c, {{9, 5}, {13, 5}, {13, 22}, {8, 22}}, t.light);
  c.fillRect(7, 25, 21, 3, t.dark);
  c.fillRect(9, 5, 10, 3, rgb(250, 240, 220));
  if (wing) {
    poly(c, {{18, 8}, {30, 3}, {28, 8}, {31, 9}, {27, 13}, {19, 13}}, rgb(250, 250, 255));
    c.line(20, 10, 28, 6, rgb(190, 200, 230));
  }
}

// Draws a sword from the top right to the bottom left. The blade goes first, then the gold
// crossguard across it, the grip, the pommel at (4, 28), and the gem last so it sits on the guard
// at (11, 20).
void sword(Image& c, Colour blade, Colour gem) {
  Tones b = tonesOf(blade);
  poly(c, {{24, 3}, {28, 4}, {29, 8}, {13, 22}, {9, 18}}, b.base);
  poly(c, {{24, 3}, {28, 4}, {11, 20}, {9, 18}}, b.light);
  thickLine(c, 6, 15, 16, 25, 3, kGold);
  thickLine(c, 9, 22, 4, 27, 3.4, rgb(140, 80, 50));
  c.fillCircle(4, 28, 2.2, kGold);
  c.fillCircle(11, 20, 2, gem);
}

// Draws a shield. The dark polygon is one pixel larger than the base polygon, so it shows as a
// rim. A null letter draws a plain shield; otherwise the rendered text is centred on (16, 15)
// using its own width and height.
void shield(Image& c, Colour base, const char* letter) {
  Tones t = tonesOf(base);
  poly(c, {{5, 4}, {27, 4}, {27, 15}, {16, 29}, {5, 15}}, t.dark);
  poly(c, {{6, 5}, {26, 5}, {26, 15}, {16, 27}, {6, 15}}, t.base);
  poly(c, {{6, 5}, {16, 5}, {16, 27}, {6, 15}}, t.light);
  c.fillRect(6, 5, 20, 2, kGold);
  if (letter) {
    Image l = gfx::renderText(letter, 16, kCream, 1, kNavy, true);
    c.blit(l, 16 - l.w / 2, 15 - l.h / 2);
  }
}

// Draws a round badge with a symbol chosen by kind. Kinds 0, 1 and 2 have their own symbols, and
// any other value falls to the rock of the default case.
void soul(Image& c, Colour base, int kind) {
  Tones t = tonesOf(base);
  c.fillCircle(16, 16, 13, gfx::shade(base, 0.55));
  c.fillCircle(16, 16, 11, t.light);
  switch (kind) {
    case 0:  // Flame.
      poly(c, {{16, 4}, {23, 15}, {23, 21}, {16, 27}, {9, 21}, {9, 15}, {13, 12}}, t.base);
      poly(c, {{16, 12}, {20, 19}, {16, 25}, {12, 19}}, rgb(255, 240, 150));
      break;
    case 1:  // Drop.
      poly(c, {{16, 4}, {23, 16}, {9, 16}}, t.base);
      c.fillCircle(16, 19, 7, t.base);
      c.fillCircle(13, 17, 2, t.shine);
      break;
    case 2:  // Wind: three curls.
      // Draws three wavy rows at y 10, 16 and 22. Each row is 30 small dots from x 7 to 24.4,
      // offset by a sine of amplitude 1.5 whose phase shifts by one radian per row.
      for (int k = 0; k < 3; ++k) {
        double y = 10 + k * 6;
        for (int i = 0; i < 30; ++i) {
          double x = 7 + i * 0.6;
          c.fillCircle(x, y + 1.5 * std::sin(i * 0.3 + k), 1.1, t.dark);
        }
      }
      break;
    default:  // Earth: a rock gem.
      poly(c, {{10, 10}, {20, 6}, {25, 14}, {22, 25}, {10, 25}, {7, 17}}, t.base);
      poly(c, {{10, 10}, {20, 6}, {16, 15}, {7, 17}}, t.light);
      poly(c, {{16, 15}, {25, 14}, {22, 25}}, t.dark);
      break;
  }
}

// Draws one item icon (ItemId n) into a 32 x 32 cell.
Image itemIcon(int id) {
  // Each case draws into a blank 32 × 32 image. Where a case draws several shapes, later shapes
  // cover earlier ones. Ids 0 to 43 have their own cases; every other id reaches the default,
  // which indexes kSw with id − 44. makeItemIcons passes at most 47, so that index stays within 0
  // to 3.
  Image c(32, 32);
  switch (id) {
    case 0: coin(c, 16, 16, 8, kBronzeT); break;
    case 1: coin(c, 16, 16, 9, kSilverT); break;
    case 2: coin(c, 16, 16, 10, kGoldT); break;
    case 3:
      coin(c, 12, 19, 8, kGoldT);
      coin(c, 20, 13, 8, kGoldT);
      break;
    case 4:
      coin(c, 9, 22, 7, kGoldT);
      coin(c, 23, 22, 7, kGoldT);
      coin(c, 16, 11, 8, kGoldT);
      break;
    case 5: bag(c, 16, 16, 0.9, kBronzeT); break;
    case 6:
      bag(c, 16, 15, 1.1, kBronzeT);
      coin(c, 23, 24, 5, kGoldT);
      break;
    case 7:
      bag(c, 14, 14, 1.15, tonesOf(rgb(170, 100, 200)));
      coin(c, 23, 25, 5, kGoldT);
      coin(c, 8, 26, 4.5, kGoldT);
      break;
    case 8:
      // Three gold keys hanging from a ring.
      for (int k = 0; k < 3; ++k) {
        Tones t = kGoldT;
        // The three keys stand at x 8, 16 and 24. The middle key starts 2 pixels lower and its
        // shaft is 2 pixels shorter, so all three shafts end on the same row: 14 + 18 = 16 + 16 =
        // 32.
        double x = 8 + 8 * k, top = 8 + (k == 1 ? 2 : 0);
        c.fillRect(int(x) - 1, int(top) + 6, 3, 18 - (k == 1 ? 2 : 0), t.base);
        c.fillRect(int(x) - 1, int(top) + 6, 1, 16, t.light);
        c.fillRect(int(x) + 2, int(top) + 17, 3, 2, t.base);
        c.fillRect(int(x) + 2, int(top) + 21, 2, 2, t.base);
        c.fillCircle(x, top + 3, 4, t.base);
        c.fillCircle(x - 0.8, top + 2.2, 2.4, t.light);
        c.fillCircle(x, top + 3, 1.5, kKey);
      }
      for (int i = 0; i < 30; ++i) {
        // The ring is 30 points spread from π to 2π over an ellipse centred at (16, 9) with radii
        // 11 and 6. Since the sine is negative over that range, only the upper arc is drawn,
        // rising from y 9 to y 3.
        double a = M_PI + i * M_PI / 29;
        c.set(int(16 + 11 * std::cos(a)), int(9 + 6 * std::sin(a)), rgb(150, 160, 180));
      }
      break;
    case 9: flask(c, rgb(240, 60, 90)); break;
    case 10: flask(c, rgb(60, 120, 250)); break;
    case 11:
      crystal(c, rgb(70, 220, 200));
      poly(c, {{16, 9}, {21, 15}, {18, 15}, {18, 21}, {14, 21}, {14, 15}, {11, 15}}, kCream);
      break;
    case 12:
      crystal(c, rgb(250, 190, 60));
      star(c, 16, 15, 6, 2.6, kCream);
      break;
    case 13:
      heart(c, 15, 14, 1.1, rgb(255, 80, 120));
      plus(c, 23, 23, rgb(255, 255, 160));
      break;
    case 14:
      star(c, 15, 15, 13, 6, rgb(80, 150, 255));
      star(c, 13, 13, 6, 3, rgb(180, 220, 255));
      plus(c, 23, 23, rgb(255, 255, 160));
      break;
    case 15:
      shadedBall(c, 16, 16, 9, tonesOf(rgb(80, 150, 255)));
      for (int i = 0; i < 40; ++i) {
        // The 40 dots start at −0.4 rad and step by 0.12, ending near 4.28 rad. That leaves an
        // open arc of radius 13 around the ball, and the arrowhead drawn next marks its
        // upper-right end.
        double a = -0.4 + i * 0.12;
        c.fillCircle(16 + 13 * std::cos(a), 16 + 13 * std::sin(a), 1.3, rgb(120, 240, 180));
      }
      poly(c, {{26, 3}, {31, 10}, {23, 10}}, rgb(120, 240, 180));
      break;
    case 16: shield(c, rgb(80, 140, 230), nullptr); break;
    // The five ids 17 to 21 map to shot indices 0 to 4.
    case 17: case 18: case 19: case 20: case 21: drawShotIcon(c, id - 17, 0, 0); break;
    case 22:
      shadedBall(c, 16, 16, 12, tonesOf(rgb(255, 180, 60)));
      shadedBall(c, 14, 14, 6, tonesOf(rgb(255, 245, 190)));
      for (int k = 0; k < 8; ++k) {
        // Eight sparks are placed every 45° at radius 14.5, just outside the ball of radius 12.
        double a = k * M_PI / 4;
        c.fillCircle(16 + 14.5 * std::cos(a), 16 + 14.5 * std::sin(a), 1.2, rgb(255, 240, 140));
      }
      break;
    // The comma operator runs both fillRect calls as one statement, drawing two cream speed lines
    // to the left of the boot.
    case 23: boot(c, rgb(230, 90, 70), false); c.fillRect(1, 12, 6, 2, kCream), c.fillRect(0, 17, 6, 2, kCream); break;
    case 24:
      boot(c, rgb(70, 170, 230), false);
      poly(c, {{25, 2}, {31, 10}, {27, 10}, {27, 16}, {23, 16}, {23, 10}, {19, 10}}, rgb(255, 230, 90));
      break;
    case 25:
      for (int k = 0; k < 2; ++k) {
        // Two chevrons at y 4 and 16. The lower one (k = 1) takes the deeper blue.
        int y = 4 + k * 12;
        poly(c, {{16, double(y)}, {28, double(y + 10)}, {22, double(y + 10)}, {16, double(y + 5)}, {10, double(y + 10)}, {4, double(y + 10)}},
             k ? rgb(120, 220, 255) : rgb(200, 245, 255));
      }
      break;
    case 26: sword(c, rgb(170, 200, 255), rgb(80, 160, 255)); break;
    case 27:
      // Fist over a cracked block.
      c.fillRect(3, 16, 16, 14, rgb(170, 130, 100));
      c.line(5, 18, 10, 24, kBrown), c.line(10, 24, 8, 29, kBrown), c.line(10, 24, 16, 22, kBrown);
      fillRoundRect(c, 13, 3, 16, 14, 4, rgb(255, 214, 180));
      for (int k = 0; k < 3; ++k) c.line(17 + 4 * k, 4, 17 + 4 * k, 9, rgb(210, 150, 120));
      c.fillRect(13, 14, 16, 4, rgb(240, 80, 80));
      break;
    case 28:
      c.fillEllipse(16, 16, 14, 8, rgb(250, 250, 255));
      shadedBall(c, 16, 16, 6.5, tonesOf(rgb(230, 150, 40)));
      c.fillCircle(16, 16, 3, kNavy);
      c.fillCircle(14, 14, 1.5, rgb(255, 255, 255));
      break;
    case 29:
      for (int i = 0; i < 40; ++i) {
        // Forty beads on the upper half of an ellipse centred at (16, 12) form a necklace chain,
        // and the pendant diamond hangs from its centre.
        double a = M_PI + i * M_PI / 39;
        c.fillCircle(16 + 11 * std::cos(a), 12 + 9 * std::sin(a), 0.9, kGold);
      }
      poly(c, {{16, 12}, {24, 20}, {16, 29}, {8, 20}}, rgb(60, 200, 160));
      poly(c, {{16, 12}, {16, 20}, {8, 20}}, rgb(150, 240, 210));
      break;
    case 30:
      c.fillEllipse(16, 19, 11, 9, rgb(236, 178, 52));
      c.fillEllipse(16, 19, 7.5, 5.5, kKey);
      c.fillEllipse(16, 17, 9, 7, kGoldLight);
      // The kKey ellipse is filled again because the light ellipse drawn just before it covers the
      // first one.
      c.fillEllipse(16, 19, 7.5, 5.5, kKey);
      shadedBall(c, 16, 9, 5, tonesOf(rgb(220, 30, 60)));
      break;
    case 31: shield(c, rgb(100, 200, 150), "α"); break;
    case 32: shield(c, rgb(170, 110, 230), "β"); break;
    case 33:
      star(c, 16, 17, 15, 6.5, kGold);
      star(c, 14, 15, 8, 3.5, kGoldLight);
      c.fillCircle(11, 11, 1.5, kGoldShine);
      break;
    case 34:
      fillRoundRect(c, 2, 7, 28, 19, 3, kGold);
      fillRoundRect(c, 2, 7, 28, 8, 3, kGoldLight);
      c.fillRect(2, 12, 28, 3, kGoldDark);
      c.fillRect(5, 18, 8, 5, rgb(250, 240, 200));
      c.fillRect(16, 20, 10, 1, kGoldDark);
      break;
    case 35: soul(c, rgb(250, 90, 40), 0); break;
    case 36: soul(c, rgb(60, 150, 250), 1); break;
    case 37: soul(c, rgb(80, 200, 120), 2); break;
    case 38: soul(c, rgb(190, 130, 70), 3); break;
    case 39:
      boot(c, rgb(240, 200, 60), true);
      c.fillEllipse(9, 29, 7, 3, rgb(250, 250, 255));
      break;
    case 40: sword(c, rgb(230, 90, 120), rgb(255, 40, 60)); break;
    case 41:
      key(c, 8, 8, 1.3, rgb(170, 90, 220));
      c.fillCircle(8, 8, 1.5, rgb(255, 240, 120));
      break;
    case 42:
      // Open, empty box.
      c.fillRect(4, 14, 24, 14, rgb(170, 100, 50));
      c.fillRect(6, 14, 20, 5, rgb(60, 36, 26));
      poly(c, {{4, 14}, {28, 14}, {24, 5}, {8, 5}}, rgb(200, 130, 70));
      c.fillRect(4, 20, 24, 2, kGold);
      break;
    case 43:
      poly(c, {{4, 6}, {18, 3}, {28, 7}, {26, 27}, {12, 29}, {5, 24}}, rgb(240, 220, 170));
      poly(c, {{4, 6}, {18, 3}, {16, 10}, {6, 12}}, rgb(255, 240, 210));
      c.line(8, 14, 20, 12, rgb(120, 170, 90)), c.line(14, 18, 24, 20, rgb(90, 140, 220));
      c.fillRect(17, 15, 4, 4, rgb(230, 60, 60));
      break;
    default: {
      // Key switches 0..3 for the field: a floor plate with a coloured keyhole button.
      static const Colour kSw[4] = {rgb(240, 80, 80), rgb(80, 140, 250), rgb(90, 200, 110), rgb(250, 200, 60)};
      Tones t = tonesOf(kSw[id - 44]);
      c.fillRect(1, 22, 30, 9, rgb(120, 120, 140));
      c.fillRect(1, 22, 30, 2, rgb(180, 180, 200));
      c.fillRect(1, 29, 30, 2, rgb(80, 80, 100));
      c.fillEllipse(16, 19, 11, 5, t.dark);
      c.fillRect(5, 14, 22, 6, t.base);
      c.fillEllipse(16, 14, 11, 5, t.light);
      c.fillEllipse(14, 13, 5, 2, t.shine);
      c.fillCircle(16, 13.5, 1.8, kNavy);
      c.fillRect(15, 14, 2, 3, kNavy);
      break;
    }
  }
  // The outline is applied after every shape of the case is drawn, including the default case.
  c.outline(kNavy);
  return c;
}

void makeItemIcons() {
  std::vector<Image> cells;
  // The 48 ids cover the 44 explicit cases plus the four switch colours.
  for (int id = 0; id < 48; ++id) cells.push_back(itemIcon(id));
  save(gfx::makeSheet(cells, 16, 32, 32), "st_itemicon.png");
}

// Treasure box: closed, lid lifting, lid swinging back with light, open.
void makeBoxes() {
  std::vector<Image> cells;
  const Colour wood = rgb(184, 104, 52), woodL = rgb(222, 148, 84), woodD = rgb(122, 62, 32);
  const Colour inner = rgb(70, 38, 26);
  // Four frames: 0 closed, 1 lid lifted, 2 lid swung back with light, 3 open.
  for (int f = 0; f < 4; ++f) {
    Image c(32, 32);
    // Lid behind the body once it swings back: its inner side faces us.
    if (f == 2) {
      c.fillPolygon({{3, 15}, {29, 15}, {31, 5}, {1, 5}}, inner);
      c.fillPolygon({{1, 5}, {31, 5}, {30, 8}, {2, 8}}, woodD);
      c.fillRect(1, 5, 3, 10, kGoldDark), c.fillRect(28, 5, 3, 10, kGoldDark);
    } else if (f == 3) {
      c.fillPolygon({{3, 15}, {29, 15}, {30, 10}, {2, 10}}, inner);
      c.fillRect(2, 10, 28, 2, woodD);
    }
    // Body.
    c.fillRect(3, 15, 26, 15, wood);
    c.fillRect(3, 15, 26, 3, woodL);
    c.fillRect(3, 27, 26, 3, woodD);
    c.fillRect(3, 21, 26, 1, woodD);
    c.fillRect(3, 15, 3, 15, kGold), c.fillRect(26, 15, 3, 15, kGold);
    c.fillRect(3, 15, 1, 15, kGoldLight), c.fillRect(26, 15, 1, 15, kGoldLight);
    // Frames 2 and 3 show the open mouth and a gold latch. Only frame 2 fills the mouth with light
    // and adds four rays; frame 3 fills it with the dark inside colour.
    if (f >= 2) {
      // The open mouth of the box and the light from inside.
      c.fillRect(6, 15, 20, 3, f == 2 ? rgb(255, 236, 150) : inner);
      if (f == 2)
        for (int k = 0; k < 4; ++k) c.line(9 + 5 * k, 14, 4 + 8 * k, 1, rgb(255, 250, 200));
      c.fillRect(14, 18, 4, 5, kGold);
      c.fillRect(14, 18, 4, 1, kGoldLight);
    } else {
      // Lid: closed, or lifted a crack with light leaking out.
      int lift = f == 1 ? 3 : 0;
      int ly = 5 - lift;
      if (f == 1) c.fillRect(5, 13, 22, 2, rgb(255, 240, 160));
      fillRoundRect(c, 2, ly, 28, 11, 4, woodL);
      c.fillRect(2, ly + 8, 28, 3, wood);
      c.fillRect(5, ly + 1, 12, 2, rgb(240, 180, 120));
      c.fillRect(2, ly + 2, 3, 9, kGold), c.fillRect(27, ly + 2, 3, 9, kGold);
      // Lock plate.
      c.fillRect(13, ly + 8, 6, 7, kGold);
      c.fillRect(13, ly + 8, 6, 1, kGoldLight);
      c.fillRect(15, ly + 11, 2, 2, kNavy);
    }
    c.outline(kBrown);
    cells.push_back(c);
  }
  save(gfx::makeSheet(cells, 4, 32, 32), "chip_itembox.png");
}

// Floating crystals over recovery (pink), return (cyan) and save (gold) points, turning in six frames.
void makeCubes() {
  static const Colour kCol[3] = {rgb(255, 110, 160), rgb(70, 210, 240), rgb(255, 200, 60)};
  std::vector<Image> cells;
  // Three colour rows of six frames each give 18 cells, in row order.
  for (int row = 0; row < 3; ++row)
    for (int f = 0; f < 6; ++f) {
      Image c(32, 32);
      Tones t = tonesOf(kCol[row]);
      // Frames step by π/12. The square looks the same after π/2, so a seventh frame would repeat
      // frame 0 and the six frames loop without a jump.
      double a = f * M_PI / 12;  // a quarter turn of the square crystal spans the six frames
      double hw = 9.5;
      // Corners of the turning square girdle, seen from the side.
      double xs[4];
      // Each corner's x position is the cosine of its angle, stretched by 1.2 to 11.4 pixels. At
      // frame 0 the corners fall at 16 ± 8.06.
      for (int k = 0; k < 4; ++k) xs[k] = 16 + hw * std::cos(a + k * M_PI / 2 + M_PI / 4) * 1.2;
      // Draw the front faces: each face between neighbouring corners whose middle faces us.
      for (int k = 0; k < 4; ++k) {
        // A face's middle points toward the viewer when this sine is positive. Faces at or below
        // zero are skipped. At frame 0, face 0 has mid = 1 and spans x 7.94 to 24.06.
        double mid = std::sin(a + k * M_PI / 2 + M_PI / 2);
        if (mid <= 0) continue;
        double x1 = xs[k], x2 = xs[(k + 1) % 4];
        // Faces turned toward the viewer and to the left catch the light.
        double lit = 0.6 * mid - 0.5 * std::cos(a + k * M_PI / 2 + M_PI / 2);
        Colour top = lit > 0.55 ? t.shine : lit > 0.15 ? t.light : t.base;
        Colour bottom = lit > 0.55 ? t.light : lit > 0.15 ? t.base : t.dark;
        // Sorting the two corners keeps both triangles' corners in left-to-right order whichever
        // direction the face turns.
        if (x1 > x2) std::swap(x1, x2);
        // Every face meets at the top tip (16, 3) and the bottom tip (16, 28) across the girdle at
        // y 15.
        poly(c, {{16, 3}, {x2, 15}, {x1, 15}}, top);
        poly(c, {{x1, 15}, {x2, 15}, {16, 28}}, bottom);
      }
      c.fillCircle(13, 10, 1.2, rgb(255, 255, 255));
      c.outline(kNavy);
      cells.push_back(c);
    }
  save(gfx::makeSheet(cells, 6, 32, 32), "chip_cube.png");
}

// Icons over the hero on event tiles 1..8: read, shop, recovery, return, save, door, home, locked door.
void makeFieldIcons() {
  std::vector<Image> cells;
  // The cell index k runs 0 to 7 in the order of event tiles 1 to 8 named above.
  for (int k = 0; k < 8; ++k) {
    Image c(32, 32);
    // Bubble.
    fillRoundRect(c, 2, 2, 28, 24, 8, rgb(255, 252, 240));
    poly(c, {{12, 25}, {20, 25}, {16, 31}}, rgb(255, 252, 240));
    fillRoundRect(c, 2, 20, 28, 6, 4, rgb(220, 220, 236));
    switch (k) {
      case 0:  // Read: three dots.
        for (int d = 0; d < 3; ++d) c.fillCircle(9.5 + 6.5 * d, 14, 2.3, kWinMid);
        break;
      case 1:  // Shop: a coin.
        coin(c, 16, 13, 7.5, kGoldT);
        break;
      case 2: heart(c, 16, 12, 0.72, rgb(255, 80, 120)); break;
      case 3:  // Return: an up arrow.
        poly(c, {{16, 4}, {24, 13}, {19, 13}, {19, 21}, {13, 21}, {13, 13}, {8, 13}}, rgb(60, 200, 220));
        break;
      case 4:  // Save: a star crystal.
        star(c, 16, 14, 9, 4, rgb(250, 190, 40));
        star(c, 15, 13, 4, 2, rgb(255, 240, 170));
        break;
      case 5:  // Door.
        fillRoundRect(c, 10, 5, 12, 17, 5, rgb(170, 100, 50));
        c.fillRect(15, 7, 2, 15, rgb(120, 64, 30));
        c.fillCircle(19, 14, 1.2, kGold);
        break;
      case 6:  // Home.
        poly(c, {{16, 4}, {26, 13}, {6, 13}}, rgb(230, 80, 70));
        c.fillRect(9, 13, 14, 9, rgb(250, 230, 190));
        c.fillRect(14, 16, 4, 6, rgb(170, 100, 50));
        break;
      default:  // Locked door: a padlock.
        for (int i = 0; i < 20; ++i) {
          // Twenty dots over the upper half of a circle of radius 5 centred at (16, 11) form the
          // shackle. The lock body drawn next covers its lower ends.
          double a = M_PI + i * M_PI / 19;
          c.fillCircle(16 + 5 * std::cos(a), 11 + 5 * std::sin(a), 1.2, rgb(150, 160, 180));
        }
        fillRoundRect(c, 9, 11, 14, 11, 2, kGold);
        c.fillRect(9, 11, 14, 2, kGoldLight);
        c.fillCircle(16, 15.5, 1.6, kNavy);
        c.fillRect(15, 16, 2, 3, kNavy);
        break;
    }
    c.outline(kNavy);
    cells.push_back(c);
  }
  save(gfx::makeSheet(cells, 8, 32, 32), "st_field_icon.png");
}

}  // namespace

// Each generator builds its own cells and saves them under its own file name, so no call uses
// another's output.
void makeItems() {
  makeItemIcons();
  makeBoxes();
  makeCubes();
  makeFieldIcons();
}

}  // namespace ui
