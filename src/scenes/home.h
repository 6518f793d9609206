// The hero's home on the surface: entering refills life and magic; its menu saves the game,
// leads into the tutorial dungeon, returns to the title screen or leaves the home.
#pragma once

enum HomeItem : int { kHomeSave = 0, kHomeTutorial = 1, kHomeTitle = 2, kHomeLeave = 3, kHomeItems = 4 };

struct HomeState {
  int cursorX = 124, cursorY = 162;
  int index = 0;  // HomeItem under the cursor
  int moving = 0, dx = 0, step = 0, targetX = 124, targetY = 162, moveCount = 0;
  void reset();
};
extern HomeState gHome;

// The home field event: fades into the home and opens its menu.
void enterHome();
// Scene 4 handler.
void homeMenuFrame();
