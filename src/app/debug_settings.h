// debug.ini: the developer's direct start in a chosen map with a chosen hero.
#pragma once

#include "platform/game_string.h"

struct DebugSettings {
  int demoPlay = 0;  // 1: the hero walks and fights by himself (demo mode)
  int startColumn = 0, startRow = 0;
  void reset() { *this = DebugSettings{}; }
};

extern DebugSettings gDebug;

// Reads "\debug.ini" (when switched on) over the new-game state. Returns 1 for a debug start.
int readDebugSettings();

// A map name chosen by a content file (debug.ini, move scripts) must name a map, not a path.
bool isSafeMapName(const GameString& name);
