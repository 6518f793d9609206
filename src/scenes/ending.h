// The ending and the score screen: eight ending pictures, then the score page with the
// collection statistics, after which the game is saved as cleared; and the score screen behind
// the labyrinth's last door, which shows the same statistics and returns to the field.
#pragma once

#include "platform/game_string.h"

constexpr int kEndingPages = 9;  // eight pictures and the score page

struct EndingState {
  int frameCounter = 0;  // frames since the page appeared, at most 9999
  int page = 0;          // 0..8
  // The statistics lines: play time, treasure boxes, map pieces (the power-up line is built
  // where it is drawn).
  GameString playTimeLine, boxLine, mapPieceLine;
  void reset();
};
extern EndingState gEnding;

// Totals the statistics count against.
constexpr int kTotalBoxes = 882;
constexpr int kTotalMapPieces = 182;
constexpr int kTotalPowerUps = 18;

// Adds the running session to the play time and fills the three statistics lines.
void computeStatistics();
// The power-up line as drawn.
GameString powerUpLine();
// Draws the four statistics lines.
void drawStatistics();

// The first line of the message after the score page: whether the cleared game was saved.
const GameString& clearDataLine(int saved);

// Scene 6 handler.
void endingFrame();
// Scene 10 handler.
void scoreScreenFrame();

// Called by the move scripts: the ending, once the four bosses are beaten and it has not been
// seen; and the score screen behind its door. Each returns 1 when it has taken over.
int startEnding();
int openScoreScreen();
