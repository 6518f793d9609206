// The opening: six pages of pictures turned with the decide button, then the tutorial dungeon.
#pragma once

struct OpeningState {
  int step;  // pages already turned, 0..6
  void reset();
};

extern OpeningState gOpening;

// Scene 5 handler.
void openingFrame();
