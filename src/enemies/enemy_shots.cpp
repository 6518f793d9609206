// Enemy shooting: the shooting clock, the choice of attack, aiming, fans and bursts, and the
// enemy shots themselves flying, animating and being drawn.
#include <cmath>

#include "core/images.h"
#include "core/sound.h"
#include "enemies/combat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kShotSize = 24;
constexpr int kShotLife = 255;
constexpr int kShotSheetCells = 96;  // 12 columns x 8 rows

// Special shot kinds 4..17: picture column and row, gravity and the explosion at walls.
struct SpecialShot {
  int column, row;
  double ay;
  int explosion;
};
constexpr SpecialShot kSpecialShots[] = {
  /*  4 splits in five */ {3, 4, 0.0, 0},
  /*  5 */ {0, 4, 0.0, 0},
  /*  6 */ {6, 4, 0.0, 0},
  /*  7 */ {3, 5, 0.0, 0},
  /*  8 */ {0, 5, 0.08, 3},
  /*  9 builds blocks */ {6, 5, 0.0, 0},
  /* 10 */ {0, 6, 0.0, 0},
  /* 11 */ {3, 6, 0.0, 0},
  /* 12 */ {6, 6, 0.0, 0},
  /* 13 */ {9, 6, 0.0, 0},
  /* 14 */ {0, 7, 0.08, 1},
  /* 15 */ {0, 7, 0.08, 2},
  /* 16 */ {0, 7, 0.08, 3},
  /* 17 */ {6, 7, 0.08, 0},
};
constexpr int kFirstSpecialShot = 4;
static_assert(sizeof(kSpecialShots) / sizeof(kSpecialShots[0]) == 14);

// Lowest free enemy-shot record from `from` on (a volley fills the pool upward, so the next
// free record always lies after the last one taken).
int freeShotFrom(int from) {
  for (int s = from; s < kMaxEnemyShots; ++s) {
    if (!gPools.enemyShots[s].inUse) return s;
  }
  return -1;
}

// Direction of an aim mode from the shot origin (X + ox, Y + oy). Where two random numbers are
// drawn, the vertical one comes first.
double aimDirection(const Enemy& e, int mode, int ox, int oy) {
  const int px = gPlayer.px, py = gPlayer.py;
  switch (mode) {
    case 0: return e.facing > 0 ? 0.0 : kPi;
    case 1: return std::atan2(py + 32 - e.y - oy, px + 32 - e.x - ox);
    case 2: {
      const int dy = py - 68 + plat::random(200) - e.y - oy;
      const int dx = px - 68 + plat::random(200) - e.x - ox;
      return std::atan2(dy, dx);
    }
    case 3: {
      const int dy = plat::random(480) - 240;
      const int dx = plat::random(640) - 320;
      return std::atan2(dy, dx);
    }
    case 5: {
      const int dy = plat::random(60) - 330;
      const int dx = plat::random(320) - 160 + 200 * e.facing;
      return std::atan2(dy, dx);
    }
    case 6: return -kPi / 2;
    default: return 0.0;
  }
}

}  // namespace

void setEnemyShotKind(EnemyShot& s, int kind, int row) {
  s.ay = 0;
  s.explosion = 0;
  if (kind >= kFirstSpecialShot && kind < kFirstSpecialShot + 14) {
    const SpecialShot& k = kSpecialShots[kind - kFirstSpecialShot];
    s.column = k.column;
    s.row = k.row;
    s.ay = k.ay;
    s.explosion = k.explosion;
    return;
  }
  s.column = (kind >= 0 && kind <= 3) ? 3 * kind : 0;
  s.row = row;
}

void enemyShoot(int i) {
  Enemy& e = gEnemies.enemies[i];
  if (e.burstLength[0] == 0) return;
  e.shotTimer += 1;
  if (e.shotTimer < e.shotInterval) return;

  int ox;
  if (e.muzzleX == 0) {
    ox = e.facing == 1 ? e.bodyRight - 2 * e.scale : e.bodyLeft + 2 * e.scale;
  } else {
    ox = e.width / 2 + e.scale * e.facing * e.muzzleX;
  }
  if (e.facing == -1) ox -= kShotSize;
  const int oy = e.muzzleY == 0 ? e.bodyTop + (e.bodyBottom - e.bodyTop) / 2 - 12 : e.muzzleY * e.scale - 12;

  int a = e.currentAttack;
  if (a < 0 || a >= kEnemyAttacks) {
    if (plat::random(100) > e.attackWeight[0]) {
      a = plat::random(100) <= e.attackWeight[1] ? 1 : 2;
    } else {
      a = 0;
    }
  }

  double d = aimDirection(e, e.aimMode[a], ox, oy);
  const int n = e.fanCount[a] > 1 ? e.fanCount[a] : 1;
  double step = 0;
  if (n > 1) {
    step = kPi / (e.fanDivisor[a] != 0 ? e.fanDivisor[a] : 1);
    // An even fan reaches one step further on the side of growing angle.
    d -= ((n - 1) / 2) * step;
  }
  const int row = e.shotRow[a] == 4 ? plat::random(3) : e.shotRow[a];

  int slot = -1;
  for (int k = 0; k < n; ++k) {
    slot = freeShotFrom(slot + 1);
    // A full pool loses the rest of the volley; the clock stays expired, so the enemy fires
    // again as soon as a record is free.
    if (slot < 0) return;
    EnemyShot& s = gPools.enemyShots[slot];
    s.inUse = 1;
    s.vx = std::cos(d) * e.shotSpeed[a];
    s.vy = std::sin(d) * e.shotSpeed[a];
    s.ax = 0;
    s.angle = d;
    setEnemyShotKind(s, e.shotKind[a], row);
    s.x = e.x + ox;
    s.y = e.y + oy;
    s.power = e.shotPower[a];
    s.effect = e.shotEffect[a];
    s.life = kShotLife;
    s.animFrame = 0;
    s.animTick = 0;
    gPools.enemyShotCount += 1;
    d += step;
  }

  if (e.burstLength[a] < 2) {
    e.shotInterval = e.shotBaseInterval;
  } else if (e.burstCount < e.burstLength[a] - 1) {
    e.shotInterval = e.burstGap[a];
    e.currentAttack = a;
    e.burstCount += 1;
  } else {
    e.shotInterval = e.shotBaseInterval;
    e.currentAttack = -1;
    e.burstCount = 0;
  }
  playSe(kSeEnemyShot01);
  e.shotTimer = 0;
}

void splitShot(int index) {
  const EnemyShot& from = gPools.enemyShots[index];
  const int X = static_cast<int>(from.x), Y = static_cast<int>(from.y);
  const int power = from.power;
  const double base = std::atan2(gPlayer.py - Y + 32, gPlayer.px - X + 32) - kPi / 4;
  int slot = -1;
  for (int k = 0; k < 5; ++k) {
    slot = freeShotFrom(slot + 1);
    if (slot < 0) break;
    const double d = base + k * kPi / 8;
    EnemyShot& s = gPools.enemyShots[slot];
    s = EnemyShot{};
    s.x = X;
    s.y = Y;
    s.vx = std::cos(d) * 7;
    s.vy = std::sin(d) * 7;
    s.angle = d;
    s.column = 9;
    s.row = 4;
    s.power = power;
    s.life = kShotLife;
    s.inUse = 1;
    gPools.enemyShotCount += 1;
  }
  createEffect(kEffShotChangeWorld, 16, X + 12, Y + 12, 1, plat::random(360) * kPi / 180.0, 1.0);
  playSe(kSeEnemyShot01);
}

void flyEnemyShots() {
  PoolState& pools = gPools;
  if (pools.enemyShotCount <= 0) return;
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  int remaining = pools.enemyShotCount;
  for (int i = 0; i < kMaxEnemyShots && remaining > 0; ++i) {
    EnemyShot& s = pools.enemyShots[i];
    if (!s.inUse) continue;
    remaining -= 1;
    if (s.life < 1 || enemyShotHits(i) == 1) {
      s.inUse = 0;
      pools.enemyShotCount -= 1;
    } else {
      const int cell = s.row * 12 + s.column + s.animFrame;
      if (cell >= 0 && cell < kShotSheetCells) {
        plat::drawImageRotated(static_cast<int>(s.x) - camX + 12, static_cast<int>(s.y) - camY + 12, 1.0, s.angle,
                               gImages.cells[kImgBullet02][cell], true);
      }
    }
    s.x += s.vx;
    s.y += s.vy;
    s.vx += s.ax;
    s.vy += s.ay;
    s.life -= 1;
    s.animTick += 1;
    if (s.animTick > 4) {
      s.animTick = 0;
      s.animFrame += 1;
      if (s.animFrame > 2) s.animFrame = 0;
    }
  }
}
