// config.ini: the player's settings (screen mode, volume, shot-change method, buttons, and how
// the picture fills the window or the screen).
#pragma once

struct GameSettings {
  int windowed = 1;
  int volume = 0;            // 0..100
  int shotChangeMethod = 0;  // 0 window, 1 step through, 2 by direction
  int noHardware3D = 0;
  int screenFit = 1;  // a plat::ScreenFit: 0 whole multiples, 1 fitted 4:3, 2 stretched
  int windowW = 0;    // the window's size as the player left it; 0 when never resized
  int windowH = 0;
  void reset();  // the built-in values used when config.ini does not exist
};

extern GameSettings gSettings;

// Reads "\save\config.ini" into gSettings and gInput.buttons (key defaults for missing keys).
void readConfig();
// The settings the game starts with: the built-in values, then config.ini when it exists.
void loadStartSettings();
// Writes all thirteen keys of the config screen, keeping the other lines of the file. Returns 1
// on success.
int writeConfig();
// Writes only the screen mode, as Alt+Enter left it, so the next start opens the same way.
int writeScreenMode();
// Writes only the window's size, as the player left it.
int writeWindowSize();
