// The behaviour patterns' steps, one function per pattern, named by what the creature does.
// The pattern table (enemy_patterns.cpp) dispatches to them; each runs before the common step
// of the enemy pass.
#pragma once

// ---- Shared movement rules (patterns_walkers.cpp) -------------------------------------

// Hop timer: while standing the stateTimer counts, and once random(spread) + least falls below
// it (a fresh draw every frame, when nothing is above the enemy's head) the enemy jumps and
// the count starts again. Returns true in the frame it jumps.
bool hopTimer(int i, int spread = 80, int least = 10);
// facing = -1 when the hero's exact centre lies left of (or at) the enemy's centre, else +1.
void faceHeroExactly(int i);
// moveX -= a (not below -speed) when the hero's exact centre is left of (or at) the enemy's
// centre, else moveX += a (not above speed).
void steerSideways(int i, double a);
// verticalSpeed likewise toward the hero's exact vertical centre.
void steerVertically(int i, double a);

// ---- Walkers and ground creatures (patterns_walkers.cpp) ------------------------------

void patternStill(int i);               // 0
void patternWalk(int i);                // 1
void patternJumpInPlace(int i);         // 2
void patternHopAndWalk(int i);          // 3
void patternAmbush(int i);              // 6
void patternSteerAndHop(int i);         // 8
void patternHopWalkInAir(int i);        // 9
void patternHopAtHero(int i);           // 10
void patternStopAndGo(int i);           // 16
void patternBurrow(int i);              // 18
void patternRoamAndLeap(int i);         // 19
void patternQuickSteer(int i);          // 21
void patternQuickSteerAndHop(int i);    // 22
void patternHopForward(int i);          // 26
void patternSteerAndJump(int i);        // 27
void patternWallHead(int i);            // 29

// ---- Flyers (patterns_flyers.cpp) -----------------------------------------------------

void patternAimedDashes(int i);         // 4
void patternWaveFlight(int i);          // 5
void patternSteer(int i);               // 7
void patternHover(int i);               // 17
void patternSwoopAndCoast(int i);       // 25
void patternSatellite(int i);           // 31

// ---- Bosses (patterns_bosses.cpp) -----------------------------------------------------

void patternGlideBetweenSpots(int i);   // 20
void patternTeleport(int i);            // 23
void patternShootThenDash(int i);       // 24
void patternGrowingHopper(int i);       // 28, 32
void patternDriftBetweenSpots(int i);   // 30
void patternFinalBoss(int i);           // 33
