// The title screen: two scrolling layers, the logo and the menu of the three save slots,
// "設定" and "ゲーム終了"; choosing a slot continues it or starts a new game.
#pragma once

#include "platform/game_string.h"

struct TitleState {
  int subState;  // 0 main menu, 1..3 slot dialog for that slot, 4 config screen

  // Main menu cursor
  int cursorY, index, moving, step, targetY, moveCount;

  // Slot dialog (the config screen shares it)
  int dialogPhase;  // 0 opening, 1 choosing, 2 closing
  int dialogCount;
  int dialogCursorY, dialogIndex, dialogMoving, dialogStep, dialogTargetY, dialogMoveCount;
  int decided;
  int dialogCells[2] = {-1, -1};  // "st_msg_window03.png": 0 frame, 1 background

  int startMode;  // 0 none, 1 continue, 2 new game
  int nearScroll, farScroll;  // 0..640, 0..1280
  GameString slotLabels[3];

  void reset();
};

extern TitleState gTitle;

// Prepares the title screen and fades into it: from start-up, Escape in a game, the home menu,
// the game over and the ending.
void enterTitleScreen();
// Scene 0 handler.
void titleMenuFrame();
// "DATA<slot> [LIFE:<max life>]<mark>" or "DATA<slot> [NO DATA]". Loads the slot into the game.
GameString slotLabel(int slot);
// One frame of the slot dialog (sub-state 1..3).
void runSlotDialog();
