// Screen transitions: every change of picture is a cross-fade from the old-screen image to
// the new-screen image.
#pragma once

enum TransitionKind : int {
  kTransitionSlow = 0,    // 32 blended frames
  kTransitionNormal = 1,  // 16 blended frames
  kTransitionQuick = 3,   // 8 blended frames
};

// The caller has prepared gApp.oldScreen and gApp.newScreen. Runs the fade as a modal loop
// (present, paceFrame, readInput each frame); on return both images are fresh and empty and the
// back buffer shows the new picture. With endOnClose (the start-up logo's fades) a closed
// window sets the quit request and ends the fade at once.
void runTransition(int kind, bool endOnClose = false);

// Asks the main loop to cross-fade into the next complete picture: captures the back buffer
// into the old-screen image, sets pendingTransition = kind + 1 and transitionHold.
void requestTransition(int kind, int hold);

// Fade out to black now: captures the back buffer, clears, and runs the transition.
void fadeToBlack(int kind, bool endOnClose = false);

// Fills the back buffer white (opaque): the picture of the white flashes and the fade to white.
void fillScreenWhite();

// Alpha of each blended frame of a kind, for tests: fills out[] and returns the count.
int transitionAlphas(int kind, int* out, int maxCount);
