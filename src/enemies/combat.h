// Shots and hits: player shots fly and hit, the sword, enemy shots fly and hit the hero.
#pragma once

// Once per field frame, after the drops and before the hero is drawn.
void shotsAndHits();
