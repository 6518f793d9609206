// config.ini: the player's settings (screen mode, volume, shot-change method, buttons).
#pragma once

struct GameSettings {
  int windowed = 1;
  int volume = 0;            // 0..100
  int shotChangeMethod = 0;  // 0 window, 1 step through, 2 by direction
  int noHardware3D = 0;
  void reset();  // the built-in values used when config.ini does not exist
};

extern GameSettings gSettings;

// Reads "\save\config.ini" into gSettings and gInput.buttons (key defaults for missing keys).
void readConfig();
// The settings the game starts with: the built-in values, then config.ini when it exists.
void loadStartSettings();
// Writes all thirteen keys, keeping the other lines of the file. Returns 1 on success.
int writeConfig();
