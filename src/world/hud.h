// The heads-up display over the field picture.
#pragma once

struct HudState {
  int layout;          // 0 field layout, else the menus' alternate layout
  int enemyLife, enemyMaxLife;
  int enemyBarFrames;  // frames the enemy life bar stays shown
  void reset();
};
extern HudState gHud;

void drawHud();
void drawHudNumber(int code);
