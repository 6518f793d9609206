// The heads-up display over the field picture: shot icon, life and magic bars with the trailing
// damage bar, experience, the numbers, the ailment icon, the enemy life bar and the minimap.
// Menus, the shop and dialogs draw it too over the frozen field (in the alternate layout).
#pragma once

struct HudState {
  int layout;          // 0 field layout, else the menus' alternate layout
  int enemyLife, enemyMaxLife;
  int enemyBarFrames;  // frames the enemy life bar stays shown
  void reset();
};
extern HudState gHud;

// Draws the HUD; also counts down the trailing life bar, the ailment and the enemy bar.
void drawHud();
// One of the HUD's numbers: 0 life, 1 maximum life, 2 enemy life, 3 keys, 4 coins, 5 level and
// experience.
void drawHudNumber(int code);

// Where the digits of a number go: a cell of the small (kImgFont2) or large (kImgFont3) digit
// sheet at a screen position. Fills out (room for kMaxHudGlyphs) and returns the count.
struct HudGlyph {
  int sheet;  // StartupImage
  int cell;
  int x, y;
};
constexpr int kMaxHudGlyphs = 32;
int hudNumberGlyphs(int code, HudGlyph* out);
