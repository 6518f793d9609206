// The main loop's frame contract and the quit check shared by every modal loop.
#pragma once

// Escape and the window's close button: Escape on the title menu quits, elsewhere it returns
// to the title screen; a closed window sets the quit request. Returns 1 when the window was
// closed.
int checkQuit();

// One main-loop frame after pacing and input: clear, run the scene's handler, perform a pending
// transition, present. Exposed for the field benchmark and tests.
void runSceneFrame();
