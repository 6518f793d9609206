// What debug.ini chose for the developer's direct start that the game keeps reading (demo mode,
// start tile), and the map-name check shared by every content file that names a map.
#pragma once

#include "platform/game_string.h"

struct DebugSettings {
  int demoPlay = 0;  // 1: the hero walks and fights by himself (demo mode)
  int startColumn = 0, startRow = 0;
  void reset() { *this = DebugSettings{}; }
};

extern DebugSettings gDebug;

// A map name chosen by a content file (debug.ini, move scripts) must name a map, not a path.
bool isSafeMapName(const GameString& name);

// The developer's start file: "debug.ini" in the game folder, else in the save folder's parent
// (the player's own folder of an installed game). Empty when neither exists.
GameString debugIniPath();
