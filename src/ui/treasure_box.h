// Treasure boxes: the hero walks into a closed box while holding a key, the lid opens, the
// content is granted and a window tells what was found; the key is spent when the window
// closes.
#pragma once

#include "platform/game_string.h"

// The cells the hero reaches into: one column ahead in the direction of motion (the sprite's
// centre column when standing still) and three rows down the sprite.
struct BoxProbe {
  int column;
  int rows[3];
};
BoxProbe boxProbe(int px, int py, double vx);

// The first closed box (slot order 0..15) in the probe's column and one of its rows; -1 none.
int findProbedBox(const BoxProbe& probe);

// The three lines of the message for a box content. Shot items read the hero's shot level, so
// this is composed before the content is granted.
struct BoxMessageLines {
  GameString lines[3];
};
BoxMessageLines boxMessage(int content);

// Once per field frame (after the HUD, before the field events): opens the box the hero walks
// into. Runs its own frame loop and returns after the message has been closed, or at once when
// the game is quit or goes back to the title (then the key is not spent and the box stays
// closed, though the content has been granted).
void checkTreasureBox();
