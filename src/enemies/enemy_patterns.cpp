// The behaviour pattern table. Each entry is one pattern's step; the common step of the enemy
// pass (walls, gravity, shooting) runs after it.
#include "enemies/enemy_patterns.h"

#include "enemies/enemy.h"
#include "enemies/pattern_steps.h"
#include "player/player.h"

// Faces by comparing px + 32 with the enemy's centre fx + width / 2; a tie faces left. For
// example, px 100 against fx 120 and width 32 gives 132 <= 136, so facing is -1.
void faceHero(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.facing = (gPlayer.px + 32 <= e.fx + e.width / 2) ? -1 : 1;
}

void faceByMotion(int i) {
  Enemy& e = gEnemies.enemies[i];
  // A moveX of exactly 0 counts as leftward.
  e.facing = e.moveX <= 0 ? -1 : 1;
}

// Only fx moves; the enemy's x is refreshed from fx later in the step, so it lags until then.
void walk(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.fx += e.facing * e.speed;
}

// A negative fallSpeed rises, so a verticalSpeed of 3 starts the jump at -8, and a verticalSpeed
// of 0 starts it at -5.
void jump(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.airborne = 1;
  e.fallSpeed = -5 - e.verticalSpeed;
}

void jumpWhenReady(int i) {
  // A ghost enemy never reports a tile hit, so it can jump whenever it stands.
  if (gEnemies.enemies[i].airborne == 0 && enemyHitsTiles(kSideTop, i) == 0) jump(i);
}

// The table is indexed by the enemy's pattern number. Patterns 28 and 32 share one step, and null
// entries give no own movement.
const EnemyPattern kEnemyPatternTable[kEnemyPatterns] = {
  /*  0 */ {patternStill, true},
  /*  1 */ {patternWalk, true},
  /*  2 */ {patternJumpInPlace, true},
  /*  3 */ {patternHopAndWalk, true},
  /*  4 */ {patternAimedDashes, false},
  /*  5 */ {patternWaveFlight, true},
  /*  6 */ {patternAmbush, true},
  /*  7 */ {patternSteer, false},
  /*  8 */ {patternSteerAndHop, false},
  /*  9 */ {patternHopWalkInAir, true},
  /* 10 */ {patternHopAtHero, true},
  /* 11 */ {nullptr, false},
  /* 12 */ {nullptr, false},
  /* 13 */ {nullptr, false},
  /* 14 */ {nullptr, false},
  /* 15 */ {nullptr, false},
  /* 16 */ {patternStopAndGo, false},
  /* 17 */ {patternHover, true},
  /* 18 */ {patternBurrow, false},
  /* 19 */ {patternRoamAndLeap, false},
  /* 20 */ {patternGlideBetweenSpots, false},
  /* 21 */ {patternQuickSteer, false},
  /* 22 */ {patternQuickSteerAndHop, false},
  /* 23 */ {patternTeleport, false},
  /* 24 */ {patternShootThenDash, false},
  /* 25 */ {patternSwoopAndCoast, false},
  /* 26 */ {patternHopForward, true},
  /* 27 */ {patternSteerAndJump, false},
  /* 28 */ {patternGrowingHopper, true},
  /* 29 */ {patternWallHead, true},
  /* 30 */ {patternDriftBetweenSpots, false},
  /* 31 */ {patternSatellite, false},
  /* 32 */ {patternGrowingHopper, true},
  /* 33 */ {patternFinalBoss, true},
};

// Out-of-range numbers get a static entry that does not move or turn, so callers always receive a
// valid reference.
const EnemyPattern& enemyPattern(int pattern) {
  static constexpr EnemyPattern kNone = {nullptr, false};
  if (pattern < 0 || pattern >= kEnemyPatterns) return kNone;
  return kEnemyPatternTable[pattern];
}
