// The field scene: the game itself. One fieldFrame per 16 ms updates the hero, places the
// camera, draws the map and every object in a fixed order and dispatches field events.
#pragma once

// Scene 1 handler.
void fieldFrame();
// Recovery point: white flash, full life and magic.
void recoverAtPoint();
