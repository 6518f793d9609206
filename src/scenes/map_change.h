// Changing the map: loading a map file into the running game and moving between maps.
#pragma once

// Loads the file of gMap.mapName into the game: the map itself, the enemy kinds and placed
// enemies, the area, and the boxes, switches and walls earlier visits changed. A missing or
// malformed file is rejected as a whole: the previous map stays loaded and one line goes to
// stderr. Returns 1 when loaded.
int loadMap();
// True when the hero has left the map area: left of -32, right of 2400, above -64 or below 1504
// (those exact positions are still inside).
bool heroLeftTheMap();
// The player left the map area: load the neighbour in that direction if its file exists.
void changeMapByEdge();
// The caller stored a new map name and placed the player: load it if its file exists.
void warpToCurrentMap();
