// Text scripts: signs, conversations and boss epilogues ("[MSG] ", "[BOSS] ") and the
// destinations of doors and passages ("[MOVE] "), small Shift-JIS files under "\text\" chosen
// by the map and the tile the hero stands on.
#pragma once

#include "platform/game_string.h"

constexpr int kMessageScriptLines = 5;  // rows shown
constexpr int kMessageScriptReads = 6;  // lines read at most

// The hero's reference tile: column (px + 32) / 32, row (py + 16) / 32.
struct ReferenceTile {
  int column, row;
};
ReferenceTile referenceTile();

// A number as script names write it: one leading "0" below 10 (5 -> "05", 12 -> "12").
GameString scriptNumber(int value);
// "\text\[MSG] <map>_CC-RR.txt", "\text\[BOSS] NN.txt", "\text\[MOVE] <map>_CC-RR.txt" (game
// paths under the working directory).
GameString messageScriptPath(const GameString& mapName, int column, int row);
GameString bossScriptPath(int number);
GameString moveScriptPath(const GameString& mapName, int column, int row);

// A message script as read: up to six lines (only five are shown).
struct MessageScript {
  GameString lines[kMessageScriptReads];
  int count = 0;
};
// Reads a script file; 0 when there is no such file.
int readMessageScript(const GameString& path, MessageScript& out);
// Row of line i (0-based) of a script of n lines: 244 - 14n for the first, 28 pixels apart.
int messageRowY(int lineCount, int i);
// Column that centres a text on the screen.
int centredX(const GameString& text);

// showMessage kind 0: the message script of the tile the hero stands on (clears the field
// event first). Kind 1: the boss message of a boss number. The text is not used.
void showTileMessage(int number, const GameString& text);
void showBossMessage(int number, const GameString& text);

// A move script's destination: map name, tile column and row.
struct MoveDestination {
  GameString mapName;
  int column = 0, row = 0;
};
// Reads a move script; 0 when there is no such file.
int readMoveScript(const GameString& path, MoveDestination& out);

// Where a return to the surface arrives.
constexpr const char* kSurfaceMap = "Home_1-1";
constexpr int kSurfaceColumn = 51;
constexpr int kSurfaceRow = 40;

// Follows a door or passage (toSurface 0: the move script of the hero's tile) or returns the
// hero to the surface (toSurface 1), with the warp sound and a cross-fade into the new map.
void runMoveScript(int toSurface);
