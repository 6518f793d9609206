// Behaviour of the bosses with rules of their own: the butterfly gliding between fixed spots,
// the witch teleporting, the shadow that shoots and then dashes, the growing snowman, the
// drifting mother core and the great slime's final phases. Several of them rewrite their
// shooting, size and damage factors as their life falls.
#include <cmath>

#include "core/sound.h"
#include "enemies/enemy.h"
#include "enemies/enemy_patterns.h"
#include "enemies/pattern_steps.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/tile_map.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kKeep = -1;  // a phase change that leaves the value as it is

struct Spot {
  int x, y;
};

// The butterfly's fixed spots (the seventh choice is anywhere in the room).
constexpr Spot kGlideSpots[] = {{32, 480}, {32, 1248}, {800, 64}, {800, 1248}, {1632, 64}, {1632, 1184}};
static_assert(sizeof(kGlideSpots) / sizeof(kGlideSpots[0]) == 6);

// The witch's fourteen places.
constexpr Spot kTeleportSpots[] = {
  {1216, 288}, {1728, 288}, {800, 544}, {1472, 544}, {2144, 544}, {1054, 800}, {1888, 800},
  {736, 1024}, {1216, 1056}, {1728, 1056}, {2208, 1024}, {960, 1280}, {1472, 1344}, {1984, 1280},
};
static_assert(sizeof(kTeleportSpots) / sizeof(kTeleportSpots[0]) == 14);

// A step of a boss's phases: the life it falls below and what changes.
struct BossPhase {
  int lifeBelow;
  int shotBaseInterval;  // kKeep: unchanged
  int weight0, weight1;  // kKeep: unchanged
  int defence;           // kKeep: unchanged
};

// The snowmen: pattern 28 (the first) and pattern 32 (the second, twice the life).
// clang-format off
constexpr BossPhase kSnowmanPhases[2][6] = {
  {{2600, 130, 90, kKeep, kKeep}, {2100, 125, 80, kKeep, kKeep}, {1600, 120, 70, 90, kKeep},
   {1200, 110, 60, 80, kKeep},    {800, 100, kKeep, 70, kKeep},  {400, 85, 50, 60, kKeep}},
  {{5200, 110, 90, kKeep, kKeep}, {4200, 105, 80, kKeep, kKeep}, {3200, 100, 70, 90, kKeep},
   {2400, 90, 60, 80, kKeep},     {1600, 80, kKeep, 70, kKeep},  {800, 70, 50, 60, kKeep}},
};
// The great red slime.
constexpr BossPhase kFinalBossPhases[8] = {
  {16000, 46, 90, kKeep, kKeep},    {12000, kKeep, 80, 95, kKeep}, {10000, 32, 70, 90, kKeep},
  {8000, kKeep, 60, 80, kKeep},     {6000, kKeep, 55, 70, kKeep},  {4000, kKeep, kKeep, 60, kKeep},
  {2000, 22, kKeep, 50, 32},        {500, 14, kKeep, kKeep, 200},
};
// clang-format on

void set(int32_t& field, int value) {
  if (value != kKeep) field = value;
}

// Rises at most one phase per frame once life has fallen below the next threshold. Returns
// true in a frame the phase rose.
bool risePhase(Enemy& e, const BossPhase* phases, int count) {
  if (e.phase < 0 || e.phase >= count || e.life >= phases[e.phase].lifeBelow) return false;
  const BossPhase& p = phases[e.phase];
  e.phase += 1;
  set(e.shotBaseInterval, p.shotBaseInterval);
  set(e.attackWeight[0], p.weight0);
  set(e.attackWeight[1], p.weight1);
  set(e.defence, p.defence);
  return true;
}

// Random sign of a drift step, turned back when it would carry the boss out of [low, high].
int driftStep(int from, int step, int low, int high) {
  if (plat::random(1) == 0) step = -step;
  if (from + step < low || from + step > high) step = -step;
  return step;
}

// The room a drifting boss keeps its top-left corner in.
struct DriftBounds {
  int left, right, top, bottom;
};

// Starts a 608-pixel drift (split at random between the two axes, each turned at random and
// back from the room's bounds), covered in `steps` frames.
void startDrift(Enemy& e, const DriftBounds& room, int steps) {
  int dx = plat::random(608);
  int dy = 608 - dx;
  dx = driftStep(static_cast<int>(e.fx), dx, room.left, room.right);
  dy = driftStep(static_cast<int>(e.fy), dy, room.top, room.bottom);
  e.moveX = dx / steps;
  e.verticalSpeed = dy / steps;
}

// The snowman grows by one scale step: bigger, heavier on its jumps, slower, and moved up and
// left so that it grows out of the ground around where it stood.
void growSnowman(Enemy& e) {
  e.scale += 1;
  e.verticalSpeed += 1.0;
  e.speed -= 0.1;
  e.fx -= 96;
  e.fy -= 192;
  const int s = e.scale;
  e.width = e.height = 96 * s;
  e.bodyTop = 18 * s;
  e.bodyBottom = 96 * s;
  e.bodyLeft = 23 * s;
  e.bodyRight = 72 * s;
  e.hurtTop = 18 * s;
  e.hurtBottom = 50 * s;
  e.hurtLeft = 23 * s;
  e.hurtRight = 72 * s;
}

}  // namespace

// 20: rests, then glides in 200 frames to one of six fixed spots or anywhere in the room.
void patternGlideBetweenSpots(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer < 50) {
    e.verticalSpeed = 0;
    e.moveX = 0;
  }
  if (e.stateTimer == 50) {
    const int choice = plat::random(6);
    Spot target;
    if (choice < 6) {
      target = kGlideSpots[choice];
    } else {
      target.x = 32 + plat::random(1600);
      target.y = 64 + plat::random(1184);
    }
    e.moveX = (target.x - e.fx) * 0.005;
    e.verticalSpeed = (target.y - e.fy) * 0.005;
  }
  if (e.stateTimer >= 50) e.fx += e.moveX;
  if (e.stateTimer == 250) e.stateTimer = 0;
  faceHero(i);
}

// 23: appears, stays a while, vanishes and reappears at one of fourteen places.
void patternTeleport(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer == 1) {
    e.animTick = 0;
    e.animStep = 11;  // appearing
  } else if (e.stateTimer == 109) {
    e.animTick = 0;
    e.animStep = 6;  // vanishing
  } else if (e.stateTimer == 120) {
    e.stateTimer = 0;
    const Spot& spot = kTeleportSpots[plat::random(13)];
    e.fx = spot.x;
    e.fy = spot.y;
    e.x = spot.x;
    e.y = spot.y;
  }
  faceHero(i);
}

// 24: stands and casts with one of four weapons, weak to the matching shot, then dashes 608
// pixels in a random direction within the room, and again.
void patternShootThenDash(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer == 1) {
    e.animTick = 0;
    e.animStep = 0;
    e.verticalSpeed = 0;
    e.moveX = 0;
    for (int c = 0; c <= 6; ++c) e.damageFactor[c] = 0.7;
    const int r = plat::random(3);
    e.damageFactor[r] = 1.0;  // the cast's weakness: gatling, storm, wave or blast
    struct Cast {
      int aim, burst, interval;
      double speed;
      int fan, divisor, power;
    };
    static constexpr Cast kCasts[4] = {
      {2, 1, 3, 8.0, 1, 1, 24},      // a stream of shots near the hero
      {1, 5, 50, 5.5, 15, 16, 23},   // bursts of wide fans at the hero
      {1, 1, 2, 17.0, 1, 1, 17},     // very fast shots at the hero
      {3, 1, 8, 7.0, 1, 1, 28},      // shots anywhere
    };
    const Cast& c = kCasts[r];
    e.shotKind[0] = r + 5;
    e.shotEffect[0] = 1;
    e.aimMode[0] = c.aim;
    e.burstLength[0] = c.burst;
    e.shotBaseInterval = c.interval;
    e.shotSpeed[0] = c.speed;
    e.fanCount[0] = c.fan;
    e.fanDivisor[0] = c.divisor;
    e.shotPower[0] = c.power;
    // The clock is wound up: the first volley comes at once.
    e.shotInterval = e.shotBaseInterval;
    e.shotTimer = e.shotBaseInterval;
  }
  if (e.stateTimer < 200) {
    faceHero(i);
    return;
  }
  if (e.stateTimer == 200) {
    e.animTick = 0;
    e.animStep = 6;
    e.burstLength[0] = 0;  // no shooting while it dashes
    startDrift(e, {704, 2272, 160, 1280}, 50);
  }
  e.fx += e.moveX;
  if (e.stateTimer == 250) e.stateTimer = 0;
  e.facing = e.moveX > 0 ? 1 : -1;
}

// 28, 32: the snowman hops at the hero, and each time its life falls below the next mark it
// explodes, shoots faster with more kinds of attack, and grows.
void patternGrowingHopper(int i) {
  Enemy& e = gEnemies.enemies[i];
  const BossPhase* phases = kSnowmanPhases[e.pattern == 32 ? 1 : 0];
  if (risePhase(e, phases, 6)) e.phaseTimer = 1;
  if (e.phaseTimer != 0) {
    e.phaseTimer += 1;
    if (e.phaseTimer == 2) {
      const double angle = plat::random(360) * kPi / 180.0;
      createEffect(kEffExplosion, 24, e.x + e.width / 2, e.y + e.height / 2, 1, angle, 2.0 * e.scale + 1);
      playSe(kSeBom01);
    } else if (e.phaseTimer == 10) {
      growSnowman(e);
      e.phaseTimer = 0;
    }
  }
  if (hopTimer(i, 60, 6)) faceHeroExactly(i);
  if (e.airborne) walk(i);
}

// 30: rests a while watching the hero, then drifts 608 pixels in a random direction.
void patternDriftBetweenSpots(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer == 1) {
    e.verticalSpeed = 0;
    e.moveX = 0;
  }
  if (e.stateTimer < 100) {
    faceHero(i);
    return;
  }
  if (e.stateTimer == 100) {
    startDrift(e, {608, 2080, 64, 1152}, 100);
  }
  e.fx += e.moveX;
  if (e.stateTimer == 200) e.stateTimer = 0;
  e.facing = e.moveX > 0 ? 1 : -1;
}

// 33: the great red slime jumps and walks; as its life falls it shoots faster and with more
// kinds of attack, hardens, and at the very end only the charge shot still hurts it.
void patternFinalBoss(int i) {
  Enemy& e = gEnemies.enemies[i];
  if (risePhase(e, kFinalBossPhases, 8) && e.phase == 8) {
    for (int c = 0; c <= 4; ++c) e.damageFactor[c] = 0;
    e.damageFactor[7] = 0;
  }
  jumpWhenReady(i);
  walk(i);
}
