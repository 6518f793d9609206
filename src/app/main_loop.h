// The main loop's frame contract.
#pragma once

// One main-loop frame after pacing and input: clear, run the scene's handler, perform a pending
// transition, present. Exposed for the field benchmark and tests.
void runSceneFrame();
