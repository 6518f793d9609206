/*
 * Draws the heads-up display from gPlayer, gHud and the map state. drawHud sets an alpha blend and
 * then draws, in order, the shot icon and status frame, the life and magic bars, the experience
 * bar and level, the ailment icon, the enemy bar and the four counters; it draws the minimap last.
 * Numbers go through hudNumberGlyphs, which turns a code into glyph positions, and drawHudNumber,
 * which draws them. Drawing also changes state: each drawHud call steps shownLife or lifeFlash,
 * ailmentFrames and enemyBarFrames down by one.
 */
#include "world/hud.h"

#include <cstdint>

#include "core/images.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/map.h"

HudState gHud;

// Layout 0 selects the field layout, and enemyBarFrames 0 hides the enemy bar until something sets
// it again.
void HudState::reset() {
  layout = 0;
  enemyLife = enemyMaxLife = 0;
  enemyBarFrames = 0;
}

namespace {

constexpr int kSmallStep = 7;   // st_font2: 7 x 9 digits
constexpr int kLargeStep = 12;  // st_font3: 12 x 15 digits
// Cells 0..9 of a digit sheet are the digits themselves, because putNumber uses a digit's value as
// its cell; these are cells past them.
constexpr int kSlashCell = 10;
constexpr int kExpSignCell = 11;
constexpr int kLevelLabelCells[2] = {12, 13};

// Appends a number's digits, zero-padded to width; returns the x after the last digit.
int putNumber(long long value, int width, int sheet, int step, int x, int y, HudGlyph* out, int& n) {
  // A negative value prints as zeros.
  if (value < 0) value = 0;
  int digits[20];
  int count = 0;
  // The do-while gives 0 one digit; digits are gathered lowest first, and 20 slots cover any long
  // long.
  do {
    digits[count++] = static_cast<int>(value % 10);
    value /= 10;
  } while (value > 0 && count < 20);
  while (count < width && count < 20) digits[count++] = 0;
  // Digits are emitted highest first and stop when out is full, so a cut-off number loses its low
  // digits. Example: value 7, width 3, x 82, step 7 puts 0, 0, 7 at 82, 89, 96 and returns 103.
  for (int i = count - 1; i >= 0 && n < kMaxHudGlyphs; --i) {
    out[n++] = {sheet, digits[i], x, y};
    x += step;
  }
  return x;
}

void put(int sheet, int cell, int x, int y, HudGlyph* out, int& n) {
  // A glyph past kMaxHudGlyphs is dropped silently.
  if (n < kMaxHudGlyphs) out[n++] = {sheet, cell, x, y};
}

// Width is only a minimum: a maximum of 250 gives 3, and 123456 still gives 5, yet putNumber
// prints all six digits.
int enemyNumberWidth(int maximum) {
  if (maximum < 100) return 2;
  if (maximum < 1000) return 3;
  if (maximum < 10000) return 4;
  return 5;
}

// Integer division: with maxLife 10 the threshold is 2, and with maxLife below 4 life is never
// low.
bool lifeLow() { return gPlayer.life < gPlayer.maxLife / 4; }

// A bar part: one cell stretched over [x1, x2) x [y1, y2).
void barPart(int image, int x1, int y1, int x2, int y2) {
  // An empty or reversed span draws nothing, for example the empty part of a full bar.
  if (x2 <= x1) return;
  plat::drawImageStretched(x1, y1, x2, y2, image, true);
}

void drawLifeAndMagic() {
  Player& p = gPlayer;
  const int* life = gImages.cells[kImgLifeBar];
  const int* magic = gImages.cells[kImgMagicBar];
  bool weak = mapFlag(kFlagWeakMagic);
  int m = static_cast<int>(p.magic);
  bool magicLow = m < p.maxMagic / 4;
  // Both bars start at x 76, one pixel per point. Cell 2 is the normal fill and cell 4 the low
  // fill; magic uses its own low and weak-magic variants.
  barPart(life[lifeLow() ? 4 : 2], 76, 8, 76 + p.life, 27);
  barPart(magic[magicLow ? (weak ? 6 : 3) : (weak ? 5 : 2)], 76, 26, 76 + m, 40);
  // The unfilled rest up to the maximum uses cell 1.
  if (p.life < p.maxLife) barPart(life[1], 76 + p.life, 8, 76 + p.maxLife, 27);
  if (m < p.maxMagic) barPart(magic[1], 76 + m, 26, 76 + p.maxMagic, 40);
  // The trail of the last damage: held while lifeFlash runs, then it shrinks a pixel a frame.
  if (p.life < p.shownLife) {
    barPart(life[3], 76 + p.life, 8, 76 + p.shownLife, 27);
    if (p.lifeFlash < 1) {
      --p.shownLife;
    } else {
      --p.lifeFlash;
    }
    // The trail never shrinks below the current life. Example: life 50, shownLife 60, lifeFlash 3
    // holds for three frames, then takes ten more to reach 50.
    if (p.shownLife <= p.life) p.shownLife = p.life;
  }
  // A heal or no change pulls shownLife straight to life, so the trail only shows losses.
  if (p.life >= p.shownLife) p.shownLife = p.life;
  plat::drawImage(76 + p.maxLife, 8, life[5], true);
  plat::drawImage(76 + p.maxMagic, 26, magic[4], true);
}

void drawExperience() {
  const int* bar = gImages.cells[kImgExpBar];
  bool field = gHud.layout == 0;
  int px = field ? 8 : 495, py = field ? 440 : 8;
  plat::drawImage(px, py, gImages.cells[kImgStatus2][0], true);
  // The bar is 99 pixels wide in both layouts, one pixel per experience point.
  int x1 = field ? 38 : 525, y1 = field ? 458 : 26;
  int x2 = field ? 137 : 624, y2 = field ? 472 : 40;
  int exp = gPlayer.exp;
  if (exp <= 0) {
    barPart(bar[1], x1, y1, x2, y2);
  } else if (exp >= 99) {
    barPart(bar[2], x1, y1, x2, y2);
  } else {
    // Example: exp 40 on the field fills 38..78 and leaves 78..137 empty.
    barPart(bar[2], x1, y1, x1 + exp, y2);
    barPart(bar[1], x1 + exp, y1, x2, y2);
  }
}

void drawEnemyBar() {
  if (gHud.enemyBarFrames <= 0) return;
  const int* bar = gImages.cells[kImgEnemyBar];
  int life = gHud.enemyLife < 0 ? 0 : gHud.enemyLife;
  int maximum = gHud.enemyMaxLife;
  plat::drawImage(144, 452, gImages.cells[kImgStatus3][0], true);
  bool low = life < maximum / 6;
  // Below 440 the bar uses one pixel per point. From 440 up it is scaled into a fixed 439 pixels
  // that end at 624, and the only division by maximum happens there.
  if (maximum < 440) {
    barPart(bar[low ? 4 : 2], 185, 457, 185 + life, 472);
    barPart(bar[1], 185 + life, 457, 185 + maximum, 472);
    plat::drawImage(185 + maximum, 457, bar[5], true);
  } else {
    // 64-bit product: life 300 of 880 gives 131700 / 880 = 149 pixels.
    int filled = static_cast<int>(static_cast<int64_t>(life) * 439 / maximum);
    barPart(bar[low ? 4 : 3], 185, 457, 185 + filled, 472);
    barPart(bar[1], 185 + filled, 457, 624, 472);
    plat::drawImage(624, 457, bar[5], true);
  }
  drawHudNumber(2);
  --gHud.enemyBarFrames;
}

void drawMinimap() {
  if (!mapPieceFound()) return;
  int piece = (gArea.gridY - 1) * gArea.gridWidth + gArea.gridX - 1;
  // The piece index is row-major from the 1-based grid position: gridWidth 3 with gridX 2 and
  // gridY 2 gives piece 4. Out-of-range pieces draw nothing.
  if (piece < 0 || piece >= gArea.minimapCount) return;
  plat::setBlendMode(plat::kBlendAlpha, 96);
  plat::drawImageStretched(480, 8, 632, 102, gArea.minimap[piece], false);
  // The hero's map coordinates are divided by 16 onto the 152 x 94 minimap.
  plat::drawCircle(480 + (gPlayer.px + 32) / 16, 8 + (gPlayer.py + 16) / 16, 2,
                   plat::makeColour(255, 255, 0), true);
  plat::setBlendMode(plat::kBlendNone, 0);
}

}  // namespace

int hudNumberGlyphs(int code, HudGlyph* out) {
  const Player& p = gPlayer;
  bool field = gHud.layout == 0;
  int n = 0;
  switch (code) {
    case 0: {
      // A low-life display moves the life number 40 pixels right.
      int x = lifeLow() ? 122 : 82;
      putNumber(p.life, 3, kImgFont2, kSmallStep, x, 13, out, n);
      // The slash sits 2 pixels after three 7-pixel digits.
      put(kImgFont2, kSlashCell, x + 23, 13, out, n);
      break;
    }
    case 1:
      putNumber(p.maxLife, 3, kImgFont2, kSmallStep, lifeLow() ? 154 : 114, 13, out, n);
      break;
    case 2: {
      int maximum = gHud.enemyMaxLife;
      // A maximum of 51 or less shows no numbers.
      if (maximum <= 51) break;
      int width = enemyNumberWidth(maximum);
      int after = putNumber(gHud.enemyLife, width, kImgFont2, kSmallStep, 193, 460, out, n);
      put(kImgFont2, kSlashCell, after + 2, 460, out, n);
      // Example: 75 of 120 prints 075 at 193, 200, 207, the slash at 216 and 120 at 225.
      putNumber(maximum, width, kImgFont2, kSmallStep, after + 11, 460, out, n);
      break;
    }
    case 3:
      putNumber(p.keys, 2, kImgFont3, kLargeStep, field ? 51 : 538, field ? 442 : 10, out, n);
      break;
    case 4:
      putNumber(p.coins, 4, kImgFont3, kLargeStep, field ? 95 : 582, field ? 442 : 10, out, n);
      break;
    case 5: {
      // The alternate layout shifts the whole group by (487, -432), so the label lands at (545,
      // 28).
      int dx = field ? 0 : 545 - 58, dy = field ? 0 : 28 - 460;
      put(kImgFont2, kLevelLabelCells[0], 58 + dx, 460 + dy, out, n);
      put(kImgFont2, kLevelLabelCells[1], 65 + dx, 460 + dy, out, n);
      int after = putNumber(p.level, 2, kImgFont2, kSmallStep, 74 + dx, 460 + dy, out, n);
      after = putNumber(p.exp, 2, kImgFont2, kSmallStep, after + 7, 460 + dy, out, n);
      put(kImgFont2, kExpSignCell, after + 2, 460 + dy, out, n);
      break;
    }
    default:
      break;
  }
  return n;
}

void drawHudNumber(int code) {
  HudGlyph glyphs[kMaxHudGlyphs];
  int n = hudNumberGlyphs(code, glyphs);
  plat::setBlendMode(plat::kBlendAlpha, 224);
  for (int i = 0; i < n; ++i) {
    const HudGlyph& g = glyphs[i];
    plat::drawImage(g.x, g.y, gImages.cells[g.sheet][g.cell], true);
  }
  // Code 5 leaves the 224 alpha blend set, so drawHud's ailment icon and enemy bar frame are drawn
  // with it.
  if (code >= 0 && code <= 4) plat::setBlendMode(plat::kBlendNone, 0);
}

void drawHud() {
  Player& p = gPlayer;
  bool field = gHud.layout == 0;
  plat::setBlendMode(plat::kBlendAlpha, 216);
  // The shot icon is drawn only for shotType 0..4.
  if (p.shotType >= 0 && p.shotType < 5) plat::drawImage(8, 8, gImages.cells[kImgStBullet][p.shotType], true);
  plat::drawImage(40, 8, gImages.cells[kImgStatus1][0], true);
  drawLifeAndMagic();
  drawExperience();
  drawHudNumber(5);
  // The ailment shows and counts down only in the field layout.
  if (field && p.ailment != kAilmentNone) {
    const Camera& cam = gField.camera;
    if (p.ailment >= 1 && p.ailment <= 6) {
      plat::drawImage(p.px - cam.camX, p.py - cam.camY - 32, gImages.cells[kImgBudState][p.ailment - 1], true);
    }
    // An ailment with ailmentFrames N lasts N + 1 calls before it clears.
    if (--p.ailmentFrames < 0) p.ailment = kAilmentNone;
  }
  drawEnemyBar();
  drawHudNumber(0);
  drawHudNumber(1);
  drawHudNumber(3);
  drawHudNumber(4);
  plat::setBlendMode(plat::kBlendNone, 0);
  // Drawn after blending is reset, because the minimap sets its own 96 alpha.
  if (field) drawMinimap();
}
