// The enemy pass of the field frame: which enemies are awake, their behaviour step followed by
// the common step every enemy shares (knockback, walls, gravity or flight, shooting, leaving
// the map), and the animation clock.
#include "enemies/combat.h"
#include "enemies/enemy.h"
#include "enemies/enemy_patterns.h"
#include "world/field_state.h"

namespace {

// Half a screen around the 640 x 480 view.
constexpr int kAwakeRight = 960, kAwakeLeft = -320, kAwakeBottom = 720, kAwakeTop = -240;
// Beyond these an enemy has left the map.
constexpr int kMapRightEdge = 2464, kMapBottomEdge = 1536;
constexpr double kMaxFallSpeed = 12.0;

// Where a point lies inside its tile row (also above the map, where y is negative).
int inTile(int y) { return ((y % 32) + 32) % 32; }

// How far an enemy whose body bottom went into a floor tile moves up: its body bottom comes to
// rest one pixel above the tile row it met. Taken from where the body box meets the tile, so a
// creature whose body ends above its picture's bottom lands on the floor, not beside it.
int landingShift(const Enemy& e) { return inTile(e.y + e.bodyBottom) + 1; }

// How far an enemy whose body top went into a ceiling tile moves down: its body top comes to
// rest one pixel below the tile row it met. A tall creature (body top far below its picture's
// top) stops under the ceiling instead of being pushed up into it.
int headBumpShift(const Enemy& e) { return 33 - inTile(e.y + e.bodyTop); }

void applyKnockback(int i, Enemy& e) {
  if (e.knockback == 0) return;
  e.fx += e.knockback;
  if (e.knockback < 0) {
    if (enemyHitsTiles(kSideLeft, i)) e.fx += 33 - (e.x % 32) - e.bodyLeft;
    e.knockback += 0.5;
  } else {
    if (enemyHitsTiles(kSideRight, i)) e.fx -= (e.x % 32) - e.width + e.bodyRight + 1;
    e.knockback -= 0.5;
  }
}

void walkerVertical(int i, Enemy& e) {
  if (enemyHitsTiles(kSideBottom, i) == 0 && e.airborne == 0) {
    e.airborne = 1;
    e.fallSpeed = 1.0;
  }
  if (!e.airborne) return;
  e.fy += e.fallSpeed;
  e.y = static_cast<int32_t>(e.fy);
  if (e.fallSpeed > 0 && enemyHitsTiles(kSideBottom, i)) {
    e.fy -= landingShift(e);
    e.y = static_cast<int32_t>(e.fy);
    e.airborne = 0;
  }
  if (e.fallSpeed < 0 && enemyHitsTiles(kSideTop, i)) {
    e.fy += headBumpShift(e);
    e.y = static_cast<int32_t>(e.fy);
    // A head bump ends the rise: the enemy falls back from standstill.
    e.fallSpeed = 0;
  }
  e.fallSpeed += 0.25;
  if (e.fallSpeed > kMaxFallSpeed) e.fallSpeed = kMaxFallSpeed;
}

void flyerVertical(int i, Enemy& e, bool turns) {
  if (e.airborne != 1) return;
  e.fy += e.verticalSpeed;
  e.y = static_cast<int32_t>(e.fy);
  bool met = false;
  if (e.verticalSpeed >= 0 && enemyHitsTiles(kSideBottom, i)) {
    e.fy -= landingShift(e);
    met = true;
  } else if (e.verticalSpeed < 0 && enemyHitsTiles(kSideTop, i)) {
    e.fy += headBumpShift(e);
    met = true;
  }
  if (met) {
    e.y = static_cast<int32_t>(e.fy);
    if (turns) e.verticalSpeed = -e.verticalSpeed;
  }
}

}  // namespace

bool enemyAwake(const Enemy& e, int camX, int camY) {
  if (e.bossIndex >= 0) return true;
  const int sx = e.x - camX, sy = e.y - camY;
  return sx < kAwakeRight && sx + e.width > kAwakeLeft && sy < kAwakeBottom && sy + e.height > kAwakeTop;
}

void stepEnemy(int i) {
  Enemy& e = gEnemies.enemies[i];
  const EnemyPattern& pattern = enemyPattern(e.pattern);
  if (pattern.step) pattern.step(i);
  // A pattern may switch the enemy to another one for good (the ambush); the rest of this
  // frame already follows the new pattern's turning.
  const bool turns = enemyPattern(e.pattern).turns;

  applyKnockback(i, e);
  if (enemyHitsTiles(e.facing > 0 ? kSideRight : kSideLeft, i)) {
    e.fx = e.x;  // this frame's horizontal step is undone
    if (turns) e.facing = -e.facing;
  }
  if (e.flying == 0) {
    walkerVertical(i, e);
  } else {
    flyerVertical(i, e, turns);
  }
  e.x = static_cast<int32_t>(e.fx);
  e.y = static_cast<int32_t>(e.fy);

  enemyShoot(i);

  if (e.x < -32 - e.width || e.x > kMapRightEdge || e.y < -32 - e.height || e.y > kMapBottomEdge) removeEnemy(i);
}

void advanceEnemyAnimation(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.animTick += 1;
  const int step = e.animStep >= 0 && e.animStep < kEnemyAnimSteps ? e.animStep : 0;
  if (e.animDurations[step] >= e.animTick) return;
  e.animTick = 0;
  const int next = step + 1;
  if (next < kEnemyAnimSteps && e.animDurations[next] != 0) {
    e.animStep = next;
  } else if (e.pattern == 24) {
    // The shadow's sequences loop inside themselves: the dash from step 7, the cast from step 1.
    e.animStep = step == 4 ? 1 : 7;
  } else {
    e.animStep = 0;
  }
}

void updateEnemies() {
  EnemyModule& m = gEnemies;
  if (m.enemyCount == 0) return;
  const int n = m.enemyCount;
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  int seen = 0;
  for (int i = 0; i < kMaxEnemies; ++i) {
    Enemy& e = m.enemies[i];
    if (e.life <= 0) continue;
    if (++seen > n) break;
    if (!enemyAwake(e, camX, camY)) {
      // A sleeping enemy keeps its timers; one that was spawned is gone instead.
      if (e.spawned) removeEnemy(i);
      continue;
    }
    int flash = 0;
    if (e.hitFlash < 1 || e.actsWhileHit == 1) {
      stepEnemy(i);
      advanceEnemyAnimation(i);
    } else {
      e.hitFlash -= 1;
      flash = 1;
    }
    if (e.hitFlash > 0 && e.actsWhileHit == 1) {
      e.hitFlash -= 1;
      flash = 1;
    }
    if (e.life <= 0) continue;  // left the map during its step
    touchPlayer(i);
    drawEnemy(i, flash);
  }
}
