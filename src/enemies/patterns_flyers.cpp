// Behaviour of the creatures that fly: aimed dashes, wave flight, steering after the hero,
// hovering, swooping and the satellites that dart about the view.
#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_patterns.h"
#include "enemies/pattern_steps.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Moves a value toward 0 by step, landing on exactly 0 once within a step of it.
double slowDown(double v, double step) {
  if (v > step) return v - step;
  if (v < -step) return v + step;
  return 0.0;
}

// Flight along a sine wave: moveX serves as the wave's phase, 0..4 (two full waves).
void waveFlight(Enemy& e, double height) {
  e.verticalSpeed = height * std::sin(kPi * e.moveX);
  e.moveX += 0.025;
  if (e.moveX > 4) e.moveX = 0;
}

// The dash of an aimed or darting flyer: moveX sideways here, moveY by the common step.
void dash(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.fx += e.moveX;
  e.verticalSpeed = e.moveY;
  faceByMotion(i);
}

}  // namespace

// 4: hovers a second watching the hero, then dashes at where the hero was for a second.
void patternAimedDashes(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer <= 59) {
    e.verticalSpeed = 0;
    faceHero(i);
    return;
  }
  if (e.stateTimer == 60) {
    // Aimed from the sprite's corner with the full width: the dash is meant to fall a little
    // short of the hero on one side.
    const double d = std::atan2(gPlayer.py - e.height / 2 - e.y + 32, gPlayer.px - e.width - e.x + 32);
    e.moveX = std::cos(d) * e.speed;
    e.moveY = std::sin(d) * e.speed;
  }
  dash(i);
  if (e.stateTimer >= 120) e.stateTimer = 0;
}

// 5: flies ahead on a wave two pixels high.
void patternWaveFlight(int i) {
  walk(i);
  waveFlight(gEnemies.enemies[i], 2.0);
}

// 7: closes in on the hero; a flyer also steers up and down.
void patternSteer(int i) {
  Enemy& e = gEnemies.enemies[i];
  steerSideways(i, 0.05);
  faceByMotion(i);
  e.fx += e.moveX;
  if (e.flying) steerVertically(i, 0.05);
}

// 17: bobs on a gentle wave, always looking at the hero.
void patternHover(int i) {
  walk(i);
  waveFlight(gEnemies.enemies[i], 0.5);
  faceHero(i);
}

// 25: swoops after the hero for three seconds, then coasts to a stop and hangs there until the
// fifth second is out.
void patternSwoopAndCoast(int i) {
  Enemy& e = gEnemies.enemies[i];
  e.stateTimer += 1;
  if (e.stateTimer <= 179) {
    steerSideways(i, 0.02);
    steerVertically(i, 0.02);
    faceByMotion(i);
    e.fx += e.moveX;
    return;
  }
  if (e.moveX != 0) {
    e.moveX = slowDown(e.moveX, 0.02);
    e.verticalSpeed = slowDown(e.verticalSpeed, 0.02);
  }
  if (e.moveX == 0) faceHero(i);
  else faceByMotion(i);
  e.fx += e.moveX;
  if (e.stateTimer > 300) e.stateTimer = 0;
}

// 31: a satellite that never strays more than 64 pixels outside the view, darting at a random
// point of the view every two seconds.
void patternSatellite(int i) {
  Enemy& e = gEnemies.enemies[i];
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  if (e.fx < camX - 64) {
    e.fx = camX - 64;
    e.stateTimer = 0;
  }
  if (e.fx > camX + 640) {
    e.fx = camX + 640;
    e.stateTimer = 0;
  }
  if (e.fy < camY - 64) {
    e.fy = camY - 64;
    e.stateTimer = 0;
  }
  if (e.fy > camY + 480) {
    e.fy = camY + 480;
    e.stateTimer = 0;
  }
  e.stateTimer += 1;
  if (e.stateTimer < 60) {
    e.verticalSpeed = 0;
    faceHero(i);
    return;
  }
  if (e.stateTimer == 60) {
    const int dy = camY - e.height / 2 - e.y + plat::random(480);
    const int dx = camX - e.width - e.x + plat::random(640);
    const double d = std::atan2(dy, dx);
    e.moveX = std::cos(d) * e.speed;
    e.moveY = std::sin(d) * e.speed;
  }
  dash(i);
  if (e.stateTimer >= 120) e.stateTimer = 0;
}
