// debug.ini: the developer's direct start in a chosen map with a chosen hero.
#pragma once

#include <string>

#include "platform/game_string.h"

// The debug.ini to read: a host path (a replay's own), or empty for the one the game's folders
// give (debugIniPath: the game folder's, else the one beside the player's save folder).
void useDebugIni(const std::string& hostPath);
GameString debugIniInUse();
bool debugIniPresent();

// Reads debug.ini (when switched on) over the new-game state. Returns 1 for a debug start.
int readDebugSettings();

// Places the hero on the start tile read from debug.ini, fills life and magic and loads the map.
void beginDebugStart();
