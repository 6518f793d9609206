// The hero's weapons: the shot change by button, the trigger with the charge, and fireShot
// with every shot type's pattern, cost, power, range, stun and cooldown.
#include <cmath>

#include "core/settings.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_internal.h"
#include "ui/items.h"
#include "world/tile_map.h"

namespace {

// updatePlayerShooting counts chargeFrames up to this cap while the button stays held, and the
// first frame that finds the count at the cap fires a charge shot instead of the selected type.
constexpr int kChargeFull = 48;
// From this many held frames the hero holds shot pose 1 while charging, with its timer refreshed
// to 4 each frame.
constexpr int kChargePose = 14;

// Soul bonuses by shot type (gatling, storm, wave, blast, gravity, charge).
struct SoulBonus {
  int power;        // ファイアソウル
  double cost;      // アクアソウル
  int cooldown;     // ウィンドソウル
  int life;         // アースソウル
};
// Rows are indexed by shot type. fireShot reads a row only for a soul item the hero owns and uses
// zeros otherwise; for example, a gatling with the wind soul gets a second-shot cooldown of 6 - 2
// = 4.
constexpr SoulBonus kSoulBonus[6] = {
    {3, 0.4, 2, 4},  // gatling
    {2, 0.5, 2, 4},  // storm
    {2, 0.5, 3, 4},  // wave
    {7, 1.0, 5, 3},  // blast
    {7, 0.8, 4, 8},  // gravity
    {12, 2.6, 5, 4}, // charge
};

// Magic cost = perLevel x L + base - aqua bonus.
struct ShotCost {
  double perLevel, base;
};
// Gatling example at L = 5 with the aqua soul: 0.2 x 5 + 1.9 - 0.4 = 2.5, then x 0.7 because L >
// 4, giving 1.75 magic.
constexpr ShotCost kShotCost[6] = {
    {0.2, 1.9}, {0.3, 4.3}, {0.25, 4.1}, {0.4, 7.4}, {0.3, 6.2}, {0.6, 20.0},
};

// The picture row (and kind) of each shot type in the shot sheet.
constexpr int kShotKind[6] = {0, 6, 12, 18, 24, 99};

// Gatling burst steps: speed, power = P + powerPerLevel x L + powerBase + D.
struct GatlingStep {
  double speed;
  int powerPerLevel, powerBase;
};
// Indexed by p.burstStep (0..3); later steps are slower and weaker.
constexpr GatlingStep kGatlingSteps[4] = {
    {10, 3, 24}, {9, 3, 23}, {8, 2, 22}, {7, 2, 22},
};

// Storm fans: shot count, first angle offset, step between shots (radians).
struct StormFan {
  int count;
  double first, step;
};
constexpr StormFan kStormFans[3] = {
    {3, -0.6283185, 0.6283185},
    {5, -1.0471976, 0.5235988},
    {7, -1.1780973, 0.3926991},
};

// Where the shot leaves the hero, and how it aims.
struct Muzzle {
  int dy;        // -1 up, 0 straight, +1 down
  double angle;
  int ox, oy;    // shot start relative to (px, py)
  int ex;        // muzzle flash x relative to the hero
};

struct ShotPattern {
  double speed, angle;
  int power, life, stun, variant;
  double ax = 0, ay = 0;
  int weave = 0;
};

// Only the charge shot reads chargeLevel; any other type must be 0..4 to stay inside shotLevel.
int shotLevelOf(int type) { return type == kShotCharge ? gPlayer.chargeLevel : gPlayer.shotLevel[type]; }

Muzzle aimMuzzle(int type) {
  const Player& p = gPlayer;
  const PlayerPad& pad = gPlayerPad;
  Muzzle m{};
  // downHold always aims down, and Up aims up. Down alone aims down only when not crouching, so a
  // crouching hero fires straight.
  if (pad.downHold) m.dy = 1;
  else if (pad.up) m.dy = -1;
  else if (pad.down && p.crouching == 0) m.dy = 1;
  // With y growing downward, facing right and dy = -1 give an angle of -45 degrees, which is up
  // and to the right.
  m.angle = std::atan2(static_cast<double>(m.dy), static_cast<double>(p.facing));
  int iy = m.dy;
  m.ox = p.facing > 0 ? 56 : -16;
  m.oy = 14 * p.crouching + 18 * iy + 7;
  // With iy = -1, aiming up moves the start 8 px against the facing. Aiming down moves it 13 px
  // back and 9 px lower instead.
  if (m.dy < 1) {
    m.ox += 8 * iy * p.facing;
  } else {
    m.ox -= 13 * p.facing;
    m.oy += 9;
  }
  if (type == kShotCharge) {
    m.ox -= p.facing > 0 ? 64 : 32;
    m.oy -= 20;
    if (m.dy < 0) {
      if (p.facing < 0) m.ox -= 8;
      m.oy += 8;
    } else if (m.dy > 0) {
      m.ox += 16 * p.facing;
      m.oy -= 4;
    }
  }
  if (p.animState == kAnimWalk) {
    m.ox += 5 * p.facing;
    m.oy += 2;
  } else if (p.animState == kAnimCrouch) {
    m.ox += p.facing;
  }
  // The flash starts 10 px (facing right) or 6 px (facing left) before the shot's x offset.
  m.ex = p.facing > 0 ? m.ox - 10 : m.ox - 6;
  return m;
}

// Fills a free shot slot; a full pool skips the shot.
void spawnShot(int kind, const Muzzle& m, const ShotPattern& s) {
  int slot = findFreeSlot(kPoolPlayerShots);
  // When the pool is full, the shot is not created, but the caller has already taken the magic and
  // still sets the cooldown.
  if (slot < 0) return;
  const Player& p = gPlayer;
  PlayerShot& shot = gPools.playerShots[slot];
  shot = PlayerShot{};
  shot.x = p.px + m.ox;
  shot.y = p.py + m.oy;
  shot.vx = s.speed * std::cos(s.angle);
  shot.vy = s.speed * std::sin(s.angle);
  shot.ax = s.ax;
  shot.ay = s.ay;
  shot.life = s.life;
  shot.power = s.power;
  shot.kind = kind;
  shot.variant = s.variant;
  shot.angle = s.angle;
  shot.stun = s.stun;
  // Charge shots start at frame 3; every other kind gets a random start frame.
  shot.frame = kind == kShotKind[kShotCharge] ? 3 : plat::random(2);
  shot.weave = s.weave;
  shot.inUse = 1;
  gPools.playerShotCount += 1;
}

}  // namespace

bool shotTypeOwned(int type) {
  // Types 5 and above, the charge shot included, are never owned here.
  return type == kShotGatling || (type >= 0 && type < 5 && gPlayer.shotLevel[type] > 0);
}

void fireShot(int type) {
  Player& p = gPlayer;
  // An early return on cooldown leaves autoFire at 1. updatePlayerShooting then calls fireShot
  // each frame until the cooldown ends, which is how a burst continues without a new press.
  p.autoFire = 1;
  if (p.shotCooldown > 0) return;

  const Muzzle m = aimMuzzle(type);
  const int L = shotLevelOf(type);
  const SoulBonus none{0, 0.0, 0, 0};
  const SoulBonus& fire = hasItem(kItemFireSoul) ? kSoulBonus[type] : none;
  const SoulBonus& aqua = hasItem(kItemAquaSoul) ? kSoulBonus[type] : none;
  const SoulBonus& wind = hasItem(kItemWindSoul) ? kSoulBonus[type] : none;
  const SoulBonus& earth = hasItem(kItemEarthSoul) ? kSoulBonus[type] : none;
  const int D = fire.power, R = wind.cooldown, F = earth.life;

  double cost = kShotCost[type].perLevel * L + kShotCost[type].base - aqua.cost;
  if (type == kShotGatling) {
    if (L > 4) cost *= 0.7;
    if (L > 7) cost *= 0.8;
  }
  // When magic is short, nothing fires and the burst ends, while burstStep keeps its value.
  if (p.magic < cost) {
    p.autoFire = 0;
    return;
  }
  p.magic -= cost;

  // The hero adds one power per 5 levels. From shot level 4, shots use variant 3.
  const int P = p.level / 5;
  const int big = L > 3 ? 3 : 0;
  const int kind = kShotKind[type];
  int cooldown = 0;
  switch (type) {
    case kShotGatling: {
      const int step = p.burstStep;
      const GatlingStep& g = kGatlingSteps[step];
      // At L = 1, hero level 1 and no souls, step 0 has power 0 + 3 + 24 = 27 and life 21.
      ShotPattern s{g.speed, m.angle, P + g.powerPerLevel * L + g.powerBase + D, L + 20 + F, 2,
                 (step == 0 && L > 3) ? 3 : 0};
      spawnShot(kind, m, s);
      // Burst length by level: L < 5 fires two shots, L 5..7 fires three and L >= 8 fires four.
      // Each gap is 2 frames, and the closing gap is longer.
      switch (step) {
        case 0: cooldown = 2; p.burstStep = 1; break;
        case 1:
          if (L < 5) { cooldown = 6 - R; p.burstStep = 0; }
          else { cooldown = 2; p.burstStep = 2; }
          break;
        case 2:
          if (L < 8) { cooldown = 4 - R; p.burstStep = 0; }
          else { cooldown = 2; p.burstStep = 3; }
          break;
        default: cooldown = 2; p.burstStep = 0; break;
      }
      break;
    }
    case kShotStorm: {
      // Example for L < 5: three shots at -0.628, 0 and +0.628 radians around the aim.
      const StormFan& fan = kStormFans[L < 5 ? 0 : L < 8 ? 1 : 2];
      for (int i = 0; i < fan.count; ++i) {
        ShotPattern s{8, m.angle + fan.first + fan.step * i, P + 2 * L + 27 + D, L + 19 + F, 4, big};
        spawnShot(kind, m, s);
      }
      cooldown = 9 - R;
      break;
    }
    case kShotWave: {
      // This loop runs twice, once per side, so the extra shots for L > 4 and L > 7 also come in
      // pairs.
      for (int k = 0; k < 2; ++k) {
        const int sgn = k == 0 ? -1 : 1;
        ShotPattern weaving{8, m.angle, P + 3 * L + 22 + D, L + 44 + F, 3, big};
        weaving.weave = 8;
        // The weaving acceleration is perpendicular to the aim: vertical for a straight shot and
        // diagonal for up or down.
        if (m.dy == 0) {
          weaving.ax = 0;
          weaving.ay = 8 * sgn;
        } else if (m.dy < 0) {
          weaving.ax = 4 * sgn * p.facing;
          weaving.ay = 4 * sgn;
        } else {
          weaving.ax = -4 * sgn * p.facing;
          weaving.ay = 4 * sgn;
        }
        spawnShot(kind, m, weaving);
        if (L > 4) spawnShot(kind, m, ShotPattern{8, m.angle, P + 2 * L + 18 + D, L + 44 + F, 3, 3});
        if (L > 7) spawnShot(kind, m, ShotPattern{7, m.angle, P + 2 * L + 16 + D, L + 44 + F, 3, 0});
      }
      cooldown = 8 - R;
      break;
    }
    case kShotBlast: {
      ShotPattern s{8, m.angle, 3 * P + 4 * L + 40 + D, L + 128 + F, 5, big};
      // The blast is the only pattern here with a constant, non-zero ay.
      s.ay = 0.25;
      spawnShot(kind, m, s);
      cooldown = 16 - R;
      break;
    }
    case kShotGravity:
      spawnShot(kind, m, ShotPattern{3, m.angle, 3 * P + 5 * L + 45 + D, 3 * L + 56 + F, 1, big});
      cooldown = 14 - R;
      break;
    default:  // charge shot
      spawnShot(kind, m, ShotPattern{10, m.angle, 5 * P + 12 * L + 128 + D, 2 * L + 40 + F, 12, 0});
      cooldown = 16 - R;
      break;
  }

  // Muzzle flash; its x follows the hero.
  if (type == kShotCharge) {
    static constexpr int kRight[3] = {64, 70, 52};  // aim up, straight, down
    static constexpr int kLeft[3] = {36, 28, 48};
    // The index is 0 for up, 1 for straight and 2 for down.
    int aim = m.dy + 1;
    int ex = m.ex + (p.facing > 0 ? kRight[aim] : kLeft[aim]);
    int ey = p.py + m.oy + (m.dy < 0 ? 2 : 12);
    createEffect(kEffChargeMuzzle, 12, ex, ey, p.facing, plat::random(360) * M_PI / 180.0);
  } else {
    createEffect(kEffShot1 + type, 8, m.ex, p.py - 8 + m.oy, p.facing, m.angle);
  }

  // Pose 1 is straight, 2 is up and 3 is down. drawSprite shows the raising sheet while the timer
  // is above 17, so a fresh pose (20) plays the raise, while firing again within the pose (17)
  // skips it.
  p.shotPose = m.dy < 0 ? 2 : m.dy == 0 ? 1 : 3;
  p.shotPoseTimer = p.shotPoseTimer > 0 ? 17 : 20;
  // Only a gatling burst that is still mid-way keeps autoFire set.
  if (p.burstStep == 0) p.autoFire = 0;
  p.shotCooldown = cooldown;
  playSe(type == kShotCharge ? kSeChargeShot : kSeShot01 + type);
}

void updatePlayerShooting(PlayerPad& pad) {
  Player& p = gPlayer;

  // Shot change by button.
  if (pad.shotChange && p.shotChangeLatch == 0) {
    const int before = p.shotType;
    switch (gSettings.shotChangeMethod) {
      case 0: p.openShotChange = 1; break;
      case 1: {
        // Steps through at most five types. If the hero owns no other type, the loop comes back to
        // the starting one, and no effect plays.
        int step = pad.downHold ? -1 : 1;
        for (int i = 0; i < 5; ++i) {
          p.shotType = (p.shotType + step + 5) % 5;
          if (shotTypeOwned(p.shotType)) break;
        }
        break;
      }
      default: {
        int type = 0;
        if (pad.left) type = 1;
        if (pad.right) type = 2;
        if (pad.up) type = 3;
        if (pad.down) type = 4;
        // With no direction held, this picks the gatling. When several directions are held, the
        // last test wins.
        p.shotType = shotTypeOwned(type) ? type : 0;
        break;
      }
    }
    if (p.shotType != before) {
      createEffect(kEffShotChange, 16, 4, 4, p.facing);
      playSe(kSeChange);
    }
    p.burstStep = 0;
    p.autoFire = 0;
  }
  // The latch follows the button, so each press changes the shot only once.
  p.shotChangeLatch = pad.shotChange ? 1 : 0;

  // Counting down before the trigger means a cooldown of 2 lets the hero fire again on the second
  // frame after.
  if (p.shotCooldown > 0) p.shotCooldown -= 1;

  // Trigger: a press fires, a gatling burst goes on by itself, holding charges.
  if (p.shotLatch == 1 && pad.shot && p.autoFire == 0 && p.chargeLevel > 0) {
    if (p.chargeFrames < kChargeFull) p.chargeFrames += 1;
    if (p.chargeFrames >= kChargePose) {
      p.shotPose = 1;
      p.shotPoseTimer = 4;
    }
    return;
  }
  // Releasing, or holding, at full charge fires the charge shot. Releasing earlier clears the
  // count below without firing anything.
  if (p.chargeFrames >= kChargeFull) {
    fireShot(kShotCharge);
    p.shotLatch = 0;
  } else if (pad.shot || p.autoFire == 1) {
    // A held button without charge levels does not refire, because the latch stays at 1. Only a
    // fresh press or an ongoing burst fires.
    if (p.shotLatch == 0 || p.autoFire == 1) {
      fireShot(p.shotType);
      p.shotLatch = 1;
    }
  } else {
    p.shotLatch = 0;
  }
  p.chargeFrames = 0;
}
