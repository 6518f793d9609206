// The hero's record and its movement: walking with inertia, the variable jump, the double
// jump, dashes paid in magic, the sword start, the tile probes with their tile behaviours,
// magic regeneration, the coin counter and the map edges.
#include "player/player.h"

#include <cmath>

#include "core/debug_settings.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player_internal.h"
#include "scenes/map_change.h"
#include "ui/items.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/tile_map.h"

Player gPlayer;
PlayerPad gPlayerPad;

void Player::reset() {
  *this = Player{};
  facing = 1;
  dropRow = 99;
  liftIndex = -1;
  animState = kAnimStand;
  life = maxLife = shownLife = 128;
  maxMagic = 128;
  magic = 128.0;
  level = 1;
  defenceLevel = 1;
  magicRegenLevel = 1;
  shotLevel[kShotGatling] = 1;
  keys = 8;
  // Standing (state 0), with its cells loaded so the idle animation plays from the start.
  animState = kAnimReload;
  loadPlayerAnimation(*this, kAnimStand);
}

void setActionLatches(int value) {
  gPlayer.jumpLatch = value;
  gPlayer.dashLatch = value;
  gPlayer.swordLatch = value;
  gPlayer.shotLatch = value;
  gPlayer.shotChangeLatch = value;
}

PlayerPad readPlayerPad() {
  const InputState& in = gInput.state;
  PlayerPad pad{};
  pad.up = heldUp();
  pad.down = heldDown();
  pad.left = heldLeft();
  pad.right = heldRight();
  pad.jump = in.jump;
  pad.shot = in.shot;
  pad.shotChange = in.shotChange;
  pad.sword = in.sword;
  pad.dash = in.dash;
  pad.downHold = in.downHold;
  return pad;
}

namespace {

constexpr double kWalkSpeed = 3.75;
constexpr double kSlowWalkSpeed = 2.0;
constexpr double kDashSpeed = 6.5;
constexpr double kJumpSpeed = -13.0;
constexpr double kJumpUpSpeed = -15.0;
constexpr double kRiseCut = -0.8;
constexpr double kGravity = 0.8;
constexpr double kFallStart = 0.8;
constexpr double kMaxFall = 12.0;
constexpr int kAirDashFrames = 24;
constexpr int kSwordCost = 10;

// Magic regeneration per frame: {per regeneration level, base}, normal and weakened magic.
struct RegenRate {
  double perLevel, base;
};
constexpr RegenRate kRegenActive[2] = {{0.02, 0.08}, {0.01, 0.04}};
constexpr RegenRate kRegenIdle[2] = {{0.04, 0.26}, {0.02, 0.13}};
constexpr double kDashDrain = 0.14;
// Under the magic-down ailment: dashing, active, idle.
constexpr double kMagicDownDrain[3] = {0.26, 0.06, 0.04};

// Acceleration and friction of this frame.
double frameAcceleration() {
  if (!mapFlag(kFlagStrangeInertia)) return 0.5;
  return hasItem(kItemStabilityPendant) ? 0.21 : 0.15;
}

// The demo play switch of debug.ini. Demo play drives the hero by itself on the demo maps.
bool demoPlayOn() { return gDebug.demoPlay != 0; }

// Demo play: walk right, jump and shoot at random, refill life, loop through the demo area.
void demoInput(PlayerPad& pad) {
  Player& p = gPlayer;
  p.vx += 0.5;
  if (p.vx > kWalkSpeed) p.vx = kWalkSpeed;
  pad = PlayerPad{};
  if (p.airborne == 0) {
    pad.jump = plat::random(200) < 10;
  } else {
    pad.jump = true;
  }
  pad.shot = plat::random(20) > 17;
  pad.sword = plat::random(1000) < 12;
  if (plat::random(1000) < 12) p.shotType = plat::random(4);
  if (p.life < p.maxLife) p.life += 1;

  // The last demo map leads back to the first one.
  const GameString& name = gMap.mapName;
  if (gArea.displayName == SJ("デモマップ") && name.size() >= 3 &&
      name.view().substr(name.size() - 3) == "9-1" && p.px > 2304) {
    gMap.mapName = GameString("Demo_1-1");
    p.px = 64;
    p.py = 1408;
    p.x = p.px;
    p.y = p.py;
    loadMap();
    changeMapByEdge();
  }
}

// A block broken by the hero's head or feet: it becomes tile 1 for good. Needs a free
// vanishing-block slot to exist (only the search is made).
void breakBlockAt(int x, int y) {
  if (findFreeSlot(kPoolVanishingBlocks) < 0) return;
  int column = x / kTileSize, row = y / kTileSize;
  tileAt(column, row) = kTileBroken;
  double angle = plat::random(360) * M_PI / 180.0;
  createEffect(kEffBlockCreate, 16, column * kTileSize + 16, row * kTileSize + 16, 1, angle, 1.5);
  playSe(kSeBlockBreak);
}

// Breaks the blocks of attribute `attr` under the two sample points (once per cell).
void breakBlocksUnder(int attr, int leftAttr, int rightAttr, int xl, int xr, int y) {
  if (leftAttr == attr) breakBlockAt(xl, y);
  if (rightAttr == attr && (leftAttr != attr || xl / kTileSize != xr / kTileSize)) breakBlockAt(xr, y);
}

int probeWall(int column) {
  const Player& p = gPlayer;
  int Y = static_cast<int>(p.y);
  int X = static_cast<int>(p.x);
  if (Y < -48) return 1;
  const int rows[3] = {Y + 8, Y + 32, Y + 56};
  for (int r : rows)
    if (tileAttributeAt(X + column, r) > 20) return 1;
  return 0;
}

int probeCeiling() {
  Player& p = gPlayer;
  int X = static_cast<int>(p.x), Y = static_cast<int>(p.y);
  int L = tileAttributeAt(X + 18, Y), R = tileAttributeAt(X + 44, Y);
  int result = (L > 20 || R > 20) ? 1 : 0;
  if ((L == kAttrBreakFromBelow || R == kAttrBreakFromBelow) && p.airborne && p.vy < 0) {
    breakBlocksUnder(kAttrBreakFromBelow, L, R, X + 18, X + 44, Y);
    result = 1;
  }
  return result;
}

int probeFloor() {
  Player& p = gPlayer;
  int X = static_cast<int>(p.x), Y = static_cast<int>(p.y);
  int L = tileAttributeAt(X + 18, Y + 64), R = tileAttributeAt(X + 44, Y + 64);
  int row = (Y + 64) / kTileSize;
  if (p.vy < 0 && L < 21 && R < 21) p.dropRow = row;
  int t;
  if (p.dropRow == row) {
    t = 20;
  } else {
    t = 19;
    p.dropRow = 99;
  }
  int result = (L > t || R > t) ? 1 : 0;

  // Spikes hurt only when nothing safe is under the other foot.
  bool spikeL = L == kAttrSpikes, spikeR = R == kAttrSpikes;
  if ((spikeL || spikeR) && p.invulnerableFrames < 1 && p.airborne == 0 &&
      ((spikeL && spikeR) || (spikeL && !(R > t)) || (spikeR && !(L > t)))) {
    p.life -= 16;
    if (p.life < 0) p.life = 0;
    p.lifeFlash = 40;
    p.invulnerableFrames = 48;
    playSe(kSeHit01);
    createEffect(kEffHit02, 16, p.px, p.py + 32);
  }
  if (p.airborne == 0) {
    if (L == kAttrCrumbling) startVanishingBlock((X + 18) / kTileSize, row);
    if (R == kAttrCrumbling && !(L == kAttrCrumbling && (X + 18) / kTileSize == (X + 44) / kTileSize))
      startVanishingBlock((X + 44) / kTileSize, row);
  }
  if (p.airborne && p.vy > 0 && (L == kAttrBreakFromAbove || R == kAttrBreakFromAbove)) {
    breakBlocksUnder(kAttrBreakFromAbove, L, R, X + 18, X + 44, Y + 64);
    result = 1;
  }
  return result;
}

int probeEventTile() {
  Player& p = gPlayer;
  int v = tileAttributeAt(static_cast<int>(p.x) + 32, static_cast<int>(p.y) + 16);
  if (v >= kAttrEventFirst && v <= kAttrEventLast) {
    if (v != p.eventTile) {
      p.eventTile = v;
      p.eventIconFrames = 0;
      playSe(kSeFieldIcon);
    }
    return 1;
  }
  p.eventTile = 0;
  return 0;
}

// The magic sword's swing start.
void startSword(const PlayerPad& pad) {
  Player& p = gPlayer;
  if (!pad.sword) {
    p.swordLatch = 0;
    return;
  }
  if (hasItem(kItemMagicSword) && p.magic > kSwordCost && p.swordLatch == 0 && p.swordState == 0 &&
      p.dashState != 1 && p.airDashFrames == 0) {
    p.swordState = 1;
    playSe(kSeSword);
    p.magic -= kSwordCost;
    p.chargeFrames = 0;
  }
  p.swordLatch = 1;
}

// Ground dash and air dash. Returns true when the jump step is skipped.
bool updateDash(PlayerPad& pad, double a) {
  Player& p = gPlayer;
  if (!pad.dash || !hasItem(kItemDash)) {
    p.dashState = 0;
    p.airDashFrames = 0;
    p.dashLatch = 0;
    return false;
  }
  if (p.magic < 1.0) {
    p.magic = 0;
    p.dashState = 0;
  } else {
    p.chargeFrames = 0;
    if (p.airborne) {
      if (p.airDashUsed == 0 && p.dashLatch == 0 && hasItem(kItemAirDash)) {
        p.dashState = 2;
        p.airDashUsed = 1;
        p.vy = kFallStart;
        p.airDashFrames = kAirDashFrames;
      }
    } else {
      p.dashState = 1;
      pad.shot = false;
      applyDashAcceleration(a);
    }
  }
  if (p.airDashUsed == 1 && p.airDashFrames > 0) p.airDashFrames -= 1;
  p.dashLatch = 1;
  p.shotLatch = 1;
  return p.airDashFrames > 0;
}

// The jump, the double jump, the drop-through and the rise cut.
void updateJump(const PlayerPad& pad) {
  Player& p = gPlayer;
  if (!pad.jump) {
    p.jumpLatch = 0;
    if (p.vy < 0 && p.noJumpCut == 0) p.vy = kRiseCut;
    return;
  }
  bool canDouble = p.doubleJumpUsed == 0 && hasItem(kItemDoubleJump);
  if ((p.airborne == 0 || canDouble) && p.jumpLatch == 0) {
    if (p.airborne && hasItem(kItemDoubleJump)) p.doubleJumpUsed = 1;
    p.airborne = 1;
    if (pad.down && playerTouches(4) == 1 && p.doubleJumpUsed == 0) {
      p.vy = kFallStart;
      p.doubleJumpUsed = 1;
      p.dropRow = (p.py + 64) / kTileSize;
    } else {
      p.vy = hasItem(kItemJumpUp) ? kJumpUpSpeed : kJumpSpeed;
      playSe(kSeJump01);
      if (p.dashState > 0) {
        p.dashState = 2;
        p.airDashUsed = 1;
      }
      if (p.doubleJumpUsed == 1) createEffect(kEffDoubleJump, 8, p.px - 16, p.py + 32);
    }
  }
  p.jumpLatch = 1;
}

// Walking with inertia and friction. Returns whether the hero asks to crouch.
bool updateWalk(const PlayerPad& pad, double a, bool frozen, bool demo) {
  Player& p = gPlayer;
  int dir = pad.left ? -1 : pad.right ? 1 : 0;
  if (p.ailment == kAilmentConfusion) dir = -dir;
  double v = p.ailment == kAilmentSlowness ? kSlowWalkSpeed : kWalkSpeed;
  if (demo) {
    p.walking = 1;
    p.facing = 1;
    return false;
  }
  if (!frozen && dir == -1) {
    p.vx -= a;
    if (p.vx < -v) {
      p.vx += 1.5 * a;
      if (p.vx > -v) p.vx = -v;
    }
    p.facing = -1;
    p.walking = 1;
  } else if (!frozen && dir == 1) {
    p.vx += a;
    if (p.vx > v) {
      p.vx -= 1.5 * a;
      if (p.vx < v) p.vx = v;
    }
    p.facing = 1;
    p.walking = 1;
  }
  if (p.walking) return false;
  if (p.vx > -a && p.vx < a) {
    p.vx = 0;
  } else {
    p.vx += p.vx > 0 ? -a : a;
  }
  return pad.down && (p.airborne == 0 || p.liftIndex != -1);
}

// The vertical move with ceiling and landing, then gravity.
void moveVertically() {
  Player& p = gPlayer;
  p.y += p.vy;
  if (p.vy < 0 && playerTouches(2)) {
    p.vy = kRiseCut;
    p.y += 32 - (static_cast<int>(p.y) % 32);
  }
  if (p.vy > 0 && playerTouches(3)) {
    p.y -= static_cast<int>(p.y) % 32;
    p.airborne = 0;
    p.doubleJumpUsed = 0;
    p.airDashUsed = 0;
    p.airDashFrames = 0;
    p.noJumpCut = 0;
    p.swordState = 0;
    playSe(kSeJump02);
  }
  p.vy += kGravity;
  if (p.vy > kMaxFall) p.vy = kMaxFall;
}

// The animation state for this frame.
void chooseAnimation(bool crouch) {
  Player& p = gPlayer;
  bool inAir = p.airborne && p.liftIndex == -1;
  int state = p.animState;
  if (p.airDashFrames > 0) {
    state = kAnimDash;
  } else if (p.swordState == 0) {
    if (p.dashState == 1) state = kAnimDash;
    else if (inAir) state = p.vy < 0 ? kAnimRise : kAnimFall;
    else if (crouch) state = kAnimCrouch;
    else if (!p.walking) state = kAnimStand;
    else state = kAnimWalk;
  }
  // A swing just started: pick the slash for the pose (a forced reload counts as no slash).
  if (p.swordState > 0 && (state < kAnimSlash || state == kAnimReload)) {
    state = inAir ? kAnimAirSlash : (crouch || p.crouching) ? kAnimCrouchSlash : kAnimSlash;
  }
  if (p.dashState == 1) state = kAnimDash;
  setPlayerAnimation(state);
}

// Magic points drain while dashing and regenerate otherwise.
void updateMagic() {
  Player& p = gPlayer;
  bool dashing = p.dashState != 0;
  bool active = p.walking || p.shotPose > 0 || p.swordState > 0 || p.airborne;
  if (p.ailment == kAilmentMagicDown) {
    p.magic -= kMagicDownDrain[dashing ? 0 : active ? 1 : 2];
    if (p.magic < 0) p.magic = 0;
  } else if (dashing) {
    p.magic -= kDashDrain;
    if (p.magic < 0) p.magic = 0;
  } else if (p.chargeFrames <= 34) {
    int weak = mapFlag(kFlagWeakMagic) ? 1 : 0;
    const RegenRate& r = active ? kRegenActive[weak] : kRegenIdle[weak];
    p.magic += p.magicRegenLevel * r.perLevel + r.base;
  }
  if (p.magic > p.maxMagic) p.magic = p.maxMagic;
}

}  // namespace

void applyDashAcceleration(double a) {
  Player& p = gPlayer;
  if (p.facing < 0) {
    p.vx -= 2 * a;
    if (p.vx < -kDashSpeed) {
      p.vx += 2.5 * a;
      if (p.vx > -kDashSpeed) p.vx = -kDashSpeed;
    }
  } else {
    p.vx += 2 * a;
    if (p.vx > kDashSpeed) {
      p.vx -= 2.5 * a;
      if (p.vx < kDashSpeed) p.vx = kDashSpeed;
    }
  }
}

int playerTouches(int probe) {
  switch (probe) {
    case 0: return probeWall(16);
    case 1: return probeWall(48);
    case 2: return probeCeiling();
    case 3: return probeFloor();
    case 4: {
      int X = static_cast<int>(gPlayer.x), Y = static_cast<int>(gPlayer.y);
      return (tileAttributeAt(X + 18, Y + 64) < 21 && tileAttributeAt(X + 44, Y + 64) < 21) ? 1 : 0;
    }
    case 5: return probeEventTile();
    default: return 0;
  }
}

void updatePlayer() {
  Player& p = gPlayer;
  if (p.gameOver == 1) return;
  const double a = frameAcceleration();

  PlayerPad& pad = gPlayerPad;
  pad = readPlayerPad();
  p.walking = 0;
  bool demo = demoPlayOn();
  if (demo) demoInput(pad);

  startSword(pad);

  // A swing on the ground roots the hero: no shot, walk, jump or dash this frame.
  bool frozen = false;
  bool skipJump = false;
  if (p.swordState > 0) {
    pad.shot = false;
    if (p.airborne == 0) {
      frozen = true;
      pad.jump = false;
      pad.dash = false;
      p.dashState = 0;
      p.airDashFrames = 0;
      p.dashLatch = 0;
    }
  }
  if (!frozen) skipJump = updateDash(pad, a);
  if (!skipJump) updateJump(pad);

  // Walking off a ledge.
  if (playerTouches(3) == 0 && p.airborne == 0 && p.airDashFrames == 0) {
    p.airborne = 1;
    p.doubleJumpUsed = 1;
    p.vy = kFallStart;
    p.dashState = 0;
  } else if (p.dashState == 2 || p.airDashFrames > 0) {
    applyDashAcceleration(a);
    if (p.airDashFrames > 0) pad.shot = false;
  }

  bool crouch = false;
  if (p.dashState == 0) crouch = updateWalk(pad, a, frozen, demo);

  p.x += p.vx;
  if (playerTouches(0)) p.x = p.x + 16 - (static_cast<int>(p.x) % 32);
  if (playerTouches(1)) p.x = p.x - ((static_cast<int>(p.x) % 32) - 16);

  if (p.airborne && p.airDashFrames == 0) moveVertically();

  p.px = static_cast<int>(p.x);
  p.py = static_cast<int>(p.y);

  chooseAnimation(crouch);
  updatePlayerShooting(pad);
  updateMagic();

  if (p.pendingCoins > 0) {
    p.coins += 1;
    p.pendingCoins -= 1;
    playSe(kSeItemGet01);
    if (p.coins > 9999) p.coins = 9999;
  }

  if (p.life <= 0 && p.gameOver == 0) {
    startGameOver();
    return;
  }

  if (heroLeftTheMap()) changeMapByEdge();
}
