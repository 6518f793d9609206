// The status menu: one frozen page with the hero's life and magic, the two level-based stats,
// the six shot levels, the four consumables and the eighteen power-ups. A cursor picks an entry
// and shows its description; decide on a held consumable offers to use it; the shot-change
// button switches to the world map and back, cancel returns to the field.
#pragma once

#include "platform/game_string.h"

// Entries of the page, in the numbering the cursor table and the descriptions use.
enum StatusEntry : int {
  kEntryLifePotion = 0, kEntryMagicPotion = 1, kEntryReturnCrystal = 2, kEntrySaveCrystal = 3,
  kEntryLife = 4, kEntryMagic = 5, kEntryMagicRecovery = 6, kEntryDefence = 7,
  kEntryGatling = 8, kEntryStorm = 9, kEntryWave = 10, kEntryBlast = 11, kEntryGravity = 12,
  kEntryCharge = 13,
  kEntryFirstPowerUp = 14,  // 14..29: the power-ups, ItemFlags 4..19 in page order
  kStatusEntryCount = 30
};

struct StatusMenuState {
  int cursorX, cursorY;
  int entry;  // StatusEntry under the cursor
  // A cursor glide: 8 frames of steps, the target on the ninth.
  int moving, dx, dy, targetX, targetY, moveCount;
  // 1: the world map was the last of the two screens left, so the status button opens it.
  int worldMapLast;
  // The shot-change button was held in the previous menu or world-map frame (switching needs
  // a new press).
  int shotChangeHeld;
  void reset();  // new-game values: cursor on life points, the status menu opens first
};
extern StatusMenuState gStatusMenu;

// Composes the page over the frozen field and switches to the status menu scene.
void openStatusMenu();
// Scene 2 handler.
void statusMenuFrame();

// ---- The rules of the page, for tests -----------------------------------------------

// The entry at a cursor position, or -1.
int statusEntryAt(int x, int y);

// Where a direction takes the cursor from (x, y) and the per-frame steps of the glide.
enum StatusDirection : int { kStatusUp, kStatusDown, kStatusLeft, kStatusRight };
struct StatusMove {
  bool possible;
  int targetX, targetY;
  int dx, dy;
};
StatusMove statusMove(int x, int y, int direction);

// The description lines of an entry as the hero stands now (empty lines when the entry is not
// held or not learned). Lines are Shift-JIS.
void describeStatusEntry(int entry, GameString lines[3]);
