// Lifts: the map's moving platforms and blinking blocks. They are not tiles: the hero stands on
// them through a check made after the hero's own update, and a moving lift carries the hero.
#pragma once

enum LiftKind : int {
  kLiftLeft = 0, kLiftRight = 1, kLiftUp = 2, kLiftDown = 3,
  kLiftBlinkA = 4, kLiftBlinkB = 5, kLiftBlinkC = 6, kLiftBlinkD = 7,
};
constexpr int kLiftCycleFrames = 240;

// Whether a blinking lift of kind 4..7 shows at a cycle counter value.
int blinkVisible(int kind, int cycle);
// Once per field frame after the hero's update: moves, blinks and draws the lifts, then lets
// the hero ride them.
void updateLifts();
