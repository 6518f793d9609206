// Behaviour patterns: what each enemy does before the common step, by pattern number. The table
// also says whether an enemy of the pattern turns at walls (and, flying, at floors and ceilings).
#pragma once

constexpr int kEnemyPatterns = 34;  // numbers 0..33; 11..15 are used by no kind

// One pattern step of pool slot i.
using EnemyPatternStep = void (*)(int i);

struct EnemyPattern {
  EnemyPatternStep step;  // null: no own movement
  bool turns;
};

extern const EnemyPattern kEnemyPatternTable[kEnemyPatterns];

// The entry of a pattern number; numbers outside the table stand still and do not turn.
const EnemyPattern& enemyPattern(int pattern);

// Helpers the patterns share (their meaning in the game's terms).
// facing = -1 when the hero's centre lies left of (or at) the enemy's centre, else +1.
void faceHero(int i);
// facing = -1 when moveX <= 0, else +1.
void faceByMotion(int i);
// fx += facing x speed.
void walk(int i);
// airborne 1, fallSpeed -5 - verticalSpeed.
void jump(int i);
// Jumps when standing and nothing touches the enemy's top.
void jumpWhenReady(int i);
