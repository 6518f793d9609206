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
  // The save folder when it lies outside the game folder (host path), and the player's folder
  // that holds it; both empty for the game folder's own "save". A replay points the save folder
  // at its scratch folder.
  std::string saveDirectory;
  std::string userDirectory;
  // The debug.ini to read (empty: the one the folders give). A replay sets its scratch copy.
  std::string debugIni;
};

// Runs the whole program: start-up, the main loop until a quit is requested, shutdown.
// Returns 0 after a normal end, -1 when the platform cannot be initialised.
int gameMain(const GameLaunch& launch);

// Finds the game folder and the save folder (--game-dir, empty when not given), enters the game
// folder and prepares the save folder, and tells the launch where saves go. False with a
// message when --game-dir names no folder.
bool enterGameFolders(const std::string& gameDirOption, GameLaunch& launch, std::string& error);
