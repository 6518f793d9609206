// Shots and hits, once per field frame: the hero's shots fly, animate, are drawn, end at
// walls and at the end of their range, and break walls with the break power.
#include "enemies/combat.h"

#include <cmath>

#include "core/app_state.h"
#include "core/images.h"
#include "core/sound.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "ui/items.h"
#include "world/field_state.h"
#include "world/tile_map.h"

namespace {

constexpr int kKindGatling = 0, kKindStorm = 6, kKindWave = 12, kKindBlast = 18, kKindGravity = 24;
constexpr int kKindCharge = 99;

// What a shot met this frame (the shot ends when above 20).
constexpr int kResultBrokenWall = 80;
constexpr int kResultHit = 99;

double randomAngle() { return plat::random(360) * M_PI / 180.0; }

void drawPlayerShot(const PlayerShot& s) {
  const int sx = static_cast<int>(s.x) - gField.camera.camX;
  const int sy = static_cast<int>(s.y) - gField.camera.camY;
  if (s.kind == kKindCharge) {
    plat::setBlendMode(plat::kBlendAdd, 255);
    int image = gImages.chargeShot[s.frame & 3];
    if (s.angle == 0.0) {
      if (s.vx <= 0) plat::drawImageMirrored(sx, sy, image, true);
      else plat::drawImage(sx, sy, image, true);
    } else {
      plat::drawImageRotated(sx + 64, sy + 32, 1.0, s.angle, image, true);
    }
    plat::setBlendMode(plat::kBlendNone, 0);
    return;
  }
  const int cell = s.frame + s.variant + s.kind;
  if (cell < 0 || cell >= 42) return;
  const int image = gImages.cells[kImgBullet01][cell];
  if (s.angle == 0.0) {
    if (s.vx <= 0) plat::drawImageMirrored(sx, sy, image, true);
    else plat::drawImage(sx, sy, image, true);
  } else {
    plat::drawImageRotated(sx + 12, sy + 12, 1.0, s.angle, image, true);
  }
}

// A shot moves, weaves (the wave shot) or curves, loses one frame of range and animates.
void movePlayerShot(PlayerShot& s) {
  s.x += s.vx;
  s.y += s.vy;
  if (s.kind == kKindWave) {
    s.x += s.ax;
    s.y += s.ay;
    s.weave -= 1;
    if (s.weave < 1) {
      s.weave = 16;
      s.ax = -s.ax;
      s.ay = -s.ay;
    }
  } else {
    s.vx += s.ax;
    s.vy += s.ay;
  }
  s.life -= 1;
  s.tick += 1;
  if (s.kind == kKindCharge) {
    if (s.tick >= 4) {
      s.tick = 0;
      s.frame = (s.frame + 1) % 4;
    }
  } else if (s.tick >= 5) {
    s.tick = 0;
    s.frame = (s.frame + 1) % 3;
  }
}

// Enemy pass of a player shot: the first enemy it touches takes the hit. Filled in with the
// enemy roster; until then no enemy is ever touched and the result stays as the walls left it.
// inHurt reports whether a touched enemy's hurt box was met (1 when nothing was touched).
int shotMeetsEnemies(int /*s*/, int result, int& inHurt) {
  inHurt = 1;
  return result;
}

// Enemy pass of the blast explosion over the square x - r .. x + r, y - r .. y + r. Filled in
// with the enemy roster.
void blastHitsEnemies(int /*x*/, int /*y*/, int /*r*/) {}

// The magic sword against enemies and enemy shots in the blade box. Filled in with the enemy
// roster.
void swordHits() {}

// Enemy shots fly and hit the hero: the pass is the enemies' own (flyEnemyShots); each shot in
// flight asks enemyShotHits below whether it ends.
void enemyShotsFlyAndHit() { flyEnemyShots(); }

// Called every frame for each block-building shot in flight (column 6, row 5): once it meets a
// wall with life below 240 it leaves a temporary block one step back along its flight. Filled
// in with the hits of enemy shots.
void enemyShotBuildsBlock(int /*s*/) {}

// An enemy shot's centre inside the hero's box: damage, push and ailment. 1 when it hit.
// Filled in with the hits of enemy shots.
int enemyShotHitsHero(int /*s*/) { return 0; }

// A boss's defeat: explosions around the hero, then the white fade and the boss's message.
// Filled in with the enemy roster.
void bossDefeatSequence() {}

void playerShotsFly() {
  PoolState& pools = gPools;
  if (pools.playerShotCount <= 0) return;
  int remaining = pools.playerShotCount;
  for (int i = 0; i < kMaxPlayerShots && remaining > 0; ++i) {
    PlayerShot& s = pools.playerShots[i];
    if (!s.inUse) continue;
    remaining -= 1;
    if (s.life < 1 || shotHitsEnemies(i) == 1) {
      s.inUse = 0;
      pools.playerShotCount -= 1;
    } else {
      drawPlayerShot(s);
    }
    movePlayerShot(s);
  }
}

}  // namespace

int shotHitsEnemies(int index) {
  if (gApp.pendingTransition != 0) return 0;
  PlayerShot& s = gPools.playerShots[index];
  const int k = s.kind;
  const int cx = static_cast<int>(s.x) + 12, cy = static_cast<int>(s.y) + 12;
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  if (cx - camX < -128 || cx - camX > 768 || cy - camY < -128 || cy - camY > 608) return 1;

  const int attribute = tileAttributeAt(cx, cy);
  int result = (k == kKindWave || k == kKindCharge) ? 0 : attribute;
  if (attribute == kAttrSolid && hasItem(kItemBreakPower) &&
      (k == kKindGatling || k == kKindStorm || k == kKindGravity)) {
    tileAt(cx / kTileSize, cy / kTileSize) = 0;
    playSe(kSeBlockBreak);
    result = kResultBrokenWall;
  }

  int inHurt = 1;
  result = shotMeetsEnemies(index, result, inHurt);

  if (k == kKindCharge) {
    if ((gPlayer.chargeLevel < 8 && result == kResultHit) || inHurt == 0) return 1;
    return 0;
  }
  if (result <= 20) return 0;

  const int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
  if (result == kResultBrokenWall) {
    createEffect(kEffBlockBreak, 16, x + 8 + plat::random(8), y + 8 + plat::random(8), 1, randomAngle());
  } else if (result == kResultHit) {
    createEffect(kEffHit03, 12, x + 8 + plat::random(8), y + 8 + plat::random(8), 1, randomAngle(),
                 0.8 + plat::random(6) * 0.1);
  } else {
    createEffect(kEffHit01, 8, x, y);
  }
  if (k == kKindBlast) blastExplosion(cx, cy);
  return 1;
}

void blastExplosion(int x, int y) {
  const int L = gPlayer.shotLevel[kShotBlast];
  const double scale = L < 5 ? 1.5 : L < 8 ? 2.0 : 2.5;
  const int r = L < 5 ? 50 : L < 8 ? 70 : 95;
  createEffect(kEffHitBlast, 16, x, y, 1, randomAngle(), scale);

  blastHitsEnemies(x, y, r);

  if (hasItem(kItemBreakPower)) {
    bool broke = false;
    for (int px = x - r; px <= x + r; px += kTileSize) {
      for (int py = y - r; py <= y + r; py += kTileSize) {
        if (tileAttributeAt(px, py) != kAttrSolid) continue;
        const int column = px / kTileSize, row = py / kTileSize;
        tileAt(column, row) = 0;
        createEffect(kEffBlockBreak, 16, column * kTileSize + 16, row * kTileSize + 16, 1, randomAngle());
        broke = true;
      }
    }
    if (broke) playSe(kSeBlockBreak);
  }
  playSe(kSeBlast);
}

// Contact of an awake enemy's body with the hero. Filled in with the hits of enemy bodies.
void touchPlayer(int /*i*/) {}

void enemyExplosion(int /*x*/, int /*y*/, int /*power*/, int /*size*/) {}

int enemyShotHits(int index) {
  if (gApp.pendingTransition != 0) return 0;
  const EnemyShot& s = gPools.enemyShots[index];
  if (s.x < -16 || s.x > 2416 || s.y < -16 || s.y > 1488) return 1;
  const int X = static_cast<int>(s.x), Y = static_cast<int>(s.y);
  // Shots of columns 3 and 9 fly through walls.
  const int wall = (s.column == 3 || s.column == 9) ? 0 : tileAttributeAt(X + 12, Y + 12);
  if (s.column == 6 && s.row == 5) enemyShotBuildsBlock(index);
  int ends = 0;
  if (enemyShotHitsHero(index)) {
    ends = 1;
  } else if (wall > 20) {
    createEffect(kEffHit01, 8, X, Y);
    if (s.explosion > 0) enemyExplosion(X + 12, Y + 12, s.power, s.explosion);
    ends = 1;
  }
  // A splitting shot bursts into five once it has flown long enough, wherever it is.
  if (s.column == 3 && s.row == 4 && s.life < 120) {
    splitShot(index);
    return 1;
  }
  return ends;
}

void shotsAndHits() {
  playerShotsFly();
  if (gPlayer.swordState >= 1 && gPlayer.swordState <= 3 && gPlayer.animIndex >= 1 && gPlayer.animIndex <= 3)
    swordHits();
  enemyShotsFlyAndHit();
  bossDefeatSequence();
}
