// Behaviour of the creatures that walk, hop and jump on the ground (and the few that stand
// still), with the movement rules the other patterns share.
#include "enemies/enemy.h"
#include "enemies/enemy_patterns.h"
#include "enemies/pattern_steps.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/tile_map.h"

bool hopTimer(int i, int spread, int least) {
  Enemy& e = gEnemies.enemies[i];
  if (e.airborne) return false;
  e.stateTimer += 1;
  if (enemyHitsTiles(kSideTop, i) != 0) return false;
  if (plat::random(spread) + least >= e.stateTimer) return false;
  jump(i);
  e.stateTimer = 0;
  return true;
}

void faceHeroExactly(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.facing = (gPlayer.x + 32 <= e.fx + e.width / 2) ? -1 : 1;
}

void steerSideways(int i, double a) {
  Enemy& e = gEnemies.enemies[i];
  if (gPlayer.x + 32 <= e.fx + e.width / 2) {
    e.moveX -= a;
    if (e.moveX < -e.speed) e.moveX = -e.speed;
  } else {
    e.moveX += a;
    if (e.moveX > e.speed) e.moveX = e.speed;
  }
}

void steerVertically(int i, double a) {
  Enemy& e = gEnemies.enemies[i];
  if (gPlayer.y + 32 <= e.fy + e.height / 2) {
    e.verticalSpeed -= a;
    if (e.verticalSpeed < -e.speed) e.verticalSpeed = -e.speed;
  } else {
    e.verticalSpeed += a;
    if (e.verticalSpeed > e.speed) e.verticalSpeed = e.speed;
  }
}

namespace {

// Steering creatures run after the hero with their own sideways speed.
void steerAndRun(int i, double a) {
  steerSideways(i, a);
  faceByMotion(i);
  gEnemies.enemies[i].fx += gEnemies.enemies[i].moveX;
}

// Every so many frames (a fresh draw each frame) the creature turns round.
void turnNowAndThen(int i, int spread, int least) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  walk(i);
  if (e.stateTimer >= plat::random(spread) + least) {
    e.facing = -e.facing;
    e.stateTimer = 0;
  }
}

}  // namespace

// 0: stands where it is and watches the hero.
void patternStill(int i) { faceHero(i); }

// 1: walks ahead and turns at walls.
void patternWalk(int i) { walk(i); }

// 2: jumps in place again as soon as it lands, watching the hero.
void patternJumpInPlace(int i) {
  jumpWhenReady(i);
  faceHero(i);
}

// 3: hops now and then while walking ahead.
void patternHopAndWalk(int i) {
  hopTimer(i);
  walk(i);
}

// 6: creeps along until the hero comes within 128 pixels, stops short, then charges at two
// and a half times its speed as an ordinary walker for good.
void patternAmbush(int i) {
  Enemy& e = gEnemies.enemies[i];
  if (e.stateTimer == 0) {
    walk(i);
    if (gPlayer.x - 128 < e.fx && e.fx < gPlayer.x + 128) {
      e.speed *= 2.5;
      e.stateTimer = 1;
    }
    return;
  }
  e.stateTimer += 1;
  if (e.stateTimer > 20) e.pattern = 1;
}

// 8: runs after the hero, hopping now and then.
void patternSteerAndHop(int i) {
  steerAndRun(i, 0.05);
  hopTimer(i);
}

// 9: hops now and then, moving ahead only in the air.
void patternHopWalkInAir(int i) {
  hopTimer(i);
  if (gEnemies.enemies[i].airborne) walk(i);
}

// 10: hops toward the hero, turning to it at each jump, moving only in the air.
void patternHopAtHero(int i) {
  if (hopTimer(i)) faceHeroExactly(i);
  if (gEnemies.enemies[i].airborne) walk(i);
}

// 16: waits `phase` frames, then walks toward the hero for a while; each stop is 30..150
// frames long.
void patternStopAndGo(int i) {
  Enemy& e = gEnemies.enemies[i];
  faceHero(i);
  e.stateTimer += 1;
  if (e.stateTimer < e.phase) return;
  walk(i);
  if (e.stateTimer >= e.phase + 60 + plat::random(180)) {
    e.stateTimer = 0;
    e.phase = plat::random(120) + 30;
  }
}

// 18: digs along, turning round every 70..270 frames.
void patternBurrow(int i) { turnNowAndThen(i, 200, 70); }

// 19: roams, turning round every 80..320 frames, and leaps now and then while on the ground.
void patternRoamAndLeap(int i) {
  turnNowAndThen(i, 240, 80);
  Enemy& e = gEnemies.enemies[i];
  if (e.airborne) return;
  e.phase += 1;
  if (enemyHitsTiles(kSideTop, i) == 0 && plat::random(120) + 30 < e.phase) {
    jump(i);
    e.phase = 0;
  }
}

// 21: darts after the hero.
void patternQuickSteer(int i) { steerAndRun(i, 0.15); }

// 22: darts after the hero, hopping now and then.
void patternQuickSteerAndHop(int i) {
  steerAndRun(i, 0.15);
  hopTimer(i);
}

// 26: hops forward continuously.
void patternHopForward(int i) {
  jumpWhenReady(i);
  walk(i);
}

// 27: runs after the hero, jumping whenever it stands.
void patternSteerAndJump(int i) {
  steerAndRun(i, 0.05);
  jumpWhenReady(i);
}

// 29: a head mounted on a wall looks away from the wall it hangs on.
void patternWallHead(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.facing = tileAttributeAt(static_cast<int>(e.fx) - 8, static_cast<int>(e.fy) + 8) > 20 ? 1 : -1;
}
