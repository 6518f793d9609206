// The behaviour pattern table. Each entry is one pattern's step; the common step of the enemy
// pass (walls, gravity, shooting) runs after it.
#include "enemies/enemy_patterns.h"

#include "enemies/enemy.h"
#include "player/player.h"

void faceHero(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.facing = (gPlayer.px + 32 <= e.fx + e.width / 2) ? -1 : 1;
}

void faceByMotion(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.facing = e.moveX <= 0 ? -1 : 1;
}

void walk(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.fx += e.facing * e.speed;
}

void jump(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.airborne = 1;
  e.fallSpeed = -5 - e.verticalSpeed;
}

void jumpWhenReady(int i) {
  if (gEnemies.enemies[i].airborne == 0 && enemyHitsTiles(kSideTop, i) == 0) jump(i);
}

namespace {

// 0: stands where it is and watches the hero.
void patternStill(int i) { faceHero(i); }

// 1: walks ahead and turns at walls.
void patternWalk(int i) { walk(i); }

// The other patterns come with the behaviour rules of each creature; until then they stand
// still, and the common step still gives them gravity, flight, turning and shooting.
void patternJumpInPlace(int) {}        // 2
void patternHopAndWalk(int) {}         // 3
void patternAimedDashes(int) {}        // 4
void patternWaveFlight(int) {}         // 5
void patternAmbush(int) {}             // 6
void patternSteer(int) {}              // 7
void patternSteerAndHop(int) {}        // 8
void patternHopWalkInAir(int) {}       // 9
void patternHopAtHero(int) {}          // 10
void patternStopAndGo(int) {}          // 16
void patternHover(int) {}              // 17
void patternBurrow(int) {}             // 18
void patternRoamAndLeap(int) {}        // 19
void patternGlideBetweenSpots(int) {}  // 20
void patternQuickSteer(int) {}         // 21
void patternQuickSteerAndHop(int) {}   // 22
void patternTeleport(int) {}           // 23
void patternShootThenDash(int) {}      // 24
void patternSwoopAndCoast(int) {}      // 25
void patternHopForward(int) {}         // 26
void patternSteerAndJump(int) {}       // 27
void patternGrowingHopper(int) {}      // 28, 32
void patternWallHead(int) {}           // 29
void patternDriftBetweenSpots(int) {}  // 30
void patternSatellite(int) {}          // 31
void patternFinalBoss(int) {}          // 33

}  // namespace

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

const EnemyPattern& enemyPattern(int pattern) {
  static constexpr EnemyPattern kNone = {nullptr, false};
  if (pattern < 0 || pattern >= kEnemyPatterns) return kNone;
  return kEnemyPatternTable[pattern];
}
