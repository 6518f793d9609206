// Start-up, main loop and shutdown, shared by the game and the headless runner.
#pragma once

#include <cstdint>
#include <string>

struct GameLaunch {
  bool headless = false;
  bool seeded = false;  // headless runs fix the random sequence
  uint32_t seed = 0;
  // Called once the settings are read and the dice seeded (with the seed used), before the
  // start-up pictures: recordings and replays begin here.
  void (*onStart)(uint32_t seed) = nullptr;
  // Host folder for the saves, config.ini and screenshots (empty: the game folder's "save");
  // and the debug.ini to read (empty: the game folder's). A replay sets both to its scratch folder.
  std::string saveDirectory;
  std::string debugIni;
};

// Runs the whole program: start-up, the main loop until a quit is requested, shutdown.
// Returns 0 after a normal end, -1 when the platform cannot be initialised.
int gameMain(const GameLaunch& launch);
