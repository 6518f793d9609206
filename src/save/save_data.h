// The game's saved progress: flags that persist, the three save slots and the new-game state.
#pragma once

#include <cstdint>

constexpr int kSavedMaps = 200;

enum ProgressFlag : int {  // index into progressFlags (flag n is index n - 1)
  kFlagSurfaceEntered = 0,
  kFlagCastleEntered = 1,
  kFlagTrapEntered = 2,
  kFlagInertiaEntered = 3,
  kFlagRelicEntered = 4,
  kFlagEndingSeen = 5,
  kFlagStrangeKeyBought = 6,
  kFlagArea8 = 7,
  kFlagHardMode = 8,
};

struct Progress {
  int32_t progressFlags[32];
  int32_t openedBoxes[kSavedMaps][16];
  int32_t pressedSwitches[kSavedMaps][4];
  int32_t mapPieces[kSavedMaps];
  int32_t shopSold[32];
  int32_t bossFlags[16];
  uint32_t playTime;      // milliseconds over all sessions
  int32_t sessionStart;   // tick when the play-time clock last started
  void reset();
};

extern Progress gProgress;

// Area flags as the area logic numbers them (1..32).
inline int32_t& areaFlag(int n) { return gProgress.progressFlags[n - 1]; }

// Writes the slot; 1 when written, 0 when refused (slot -1) or failed.
int saveGame(int slot);
// Reads the slot into the game state; 1 when a valid file was read, 0 otherwise.
int loadGame(int slot);
// Puts every game-state global to its new-game value.
void resetNewGame();
