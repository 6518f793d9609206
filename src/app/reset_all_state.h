// Putting the whole game back to its start, for a fresh run and for every test fixture.
#pragma once

// Puts every module's state back to its start: the runtime (scene, screens forgotten, built-in
// settings and buttons, no debug start), then the new-game state. Tests start from here.
void resetAllState();
