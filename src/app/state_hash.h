// A short fingerprint of the game state that play changes: scene, map, hero, enemies, shots,
// drops, boxes and lifts, progress flags and the random generator. Recorded games store it every
// 64 frames so a replay can name the first frame where it went another way. Pictures, sounds,
// pointers and the clock (play time, pacing) are left out.
#pragma once

#include <cstdint>

uint32_t stateHash();
