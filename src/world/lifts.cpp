/*
 * Moves, blinks and draws the map's lifts, then lets the hero stand on them. All of this happens
 * in updateLifts, in that order. Blinking lifts take their visibility from the shared 240-frame
 * gMap.liftCycle. Moving lifts step 2 pixels and reverse at tiles with attribute over 8, and
 * rideLifts checks the hero against the lifts' positions after that step.
 */
#include "world/lifts.h"

#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

// Blinking lifts: the part of the 240-frame cycle in which each kind shows.
struct BlinkWindow {
  int from, to;   // visible while from <= cycle <= to ...
  int inverted;   // ... or, when inverted, while it lies outside from..to
};
// Indexed by kind - 4. At cycle 30, kinds 4 and 7 show while 5 and 6 are hidden.
constexpr BlinkWindow kBlinkWindows[4] = {
  {0, 119, 0},    // 4: below 120
  {60, 179, 0},   // 5: 60..179
  {120, 239, 0},  // 6: 120..239
  {60, 179, 1},   // 7: below 60 or above 179
};

// Moves or blinks one lift.
void moveLift(Lift& l, int cycle) {
  switch (l.kind) {
    case kLiftLeft:
      l.x -= 2;
      // On a solid tile at the new left edge the lift steps back and turns right.
      if (tileAttributeAt(l.x, l.y) > 8) {
        l.x += 2;
        l.kind = kLiftRight;
      }
      break;
    case kLiftRight: {
      int oldX = l.x;
      l.x += 2;
      // The check is one pixel past the right edge of the 32-pixel block at the old position.
      if (tileAttributeAt(oldX + 33, l.y) > 8) {
        l.x -= 2;
        l.kind = kLiftLeft;
      }
      break;
    }
    case kLiftUp:
      l.y -= 2;
      // The upward step is not undone. The lift turns when its own tile or the one 64 pixels
      // above, the height the hero stands over a lift, is solid.
      if (tileAttributeAt(l.x, l.y) > 8 || tileAttributeAt(l.x, l.y - 64) > 9) l.kind = kLiftDown;
      break;
    case kLiftDown: {
      int oldY = l.y;
      l.y += 2;
      if (tileAttributeAt(l.x, oldY + 33) > 8) l.kind = kLiftUp;
      break;
    }
    default:
      // Kinds outside 0..7 neither move nor change visibility.
      if (l.kind >= kLiftBlinkA && l.kind <= kLiftBlinkD) l.visible = blinkVisible(l.kind, cycle);
      break;
  }
}

void drawLift(const Lift& l, int sx, int sy) {
  // Only horizontal culling is done, against a 640-pixel-wide screen.
  if (sx < -31 || sx > 639) return;
  if (l.kind >= kLiftLeft && l.kind <= kLiftDown) {
    plat::drawImage(sx, sy + (l.kind == kLiftDown ? 4 : 0), gMap.chipCells[2], true);
  } else if (l.kind >= kLiftBlinkA && l.kind <= kLiftBlinkD && l.visible) {
    plat::drawImage(sx, sy, gMap.chipCells[3], true);
  }
}

// The hero stands on, and is carried by, the lowest-numbered lift under the feet.
void rideLifts() {
  Player& p = gPlayer;
  int startLift = p.liftIndex;
  for (int i = 0; i < gMap.liftCount; ++i) {
    const Lift& l = gMap.lifts[i];
    int X = static_cast<int>(p.x);
    int Y = static_cast<int>(p.y);
    // The hero's span X+21..X+43 must overlap the lift's x..x+32, and the feet row Y+65 must lie
    // within the lift's top 16 pixels.
    bool feetOver = X + 21 <= l.x + 32 && l.x <= X + 43;
    bool feetOnTop = Y + 65 <= l.y + 16 && l.y <= Y + 65;
    if (!feetOver || !feetOnTop) continue;
    bool standing = false;
    // A hidden lift holds nothing, and the search goes on to the next one.
    if (l.visible) {
      p.y = l.y - 64;
      p.vy = 0;
      p.airborne = 0;
      p.doubleJumpUsed = 0;
      p.airDashUsed = 0;
      // The landing sound plays only when the hero was on no lift at the start of the frame.
      if (startLift == -1) playSe(kSeJump02);
      p.liftIndex = i;
      standing = true;
    }
    // A moving lift's 2-pixel step is applied to the hero too, so the hero keeps pace with it.
    switch (l.kind) {
      case kLiftLeft: p.x -= 2; break;
      case kLiftRight: p.x += 2; break;
      case kLiftUp: p.y -= 2; break;
      case kLiftDown: p.y += 2; break;
      default: break;
    }
    if (standing) return;
  }
  p.liftIndex = -1;
}

}  // namespace

int blinkVisible(int kind, int cycle) {
  // Non-blinking kinds count as always visible.
  if (kind < kLiftBlinkA || kind > kLiftBlinkD) return 1;
  const BlinkWindow& w = kBlinkWindows[kind - kLiftBlinkA];
  bool inside = cycle >= w.from && cycle <= w.to;
  // The inverted flag flips the in-window test.
  return (inside != (w.inverted != 0)) ? 1 : 0;
}

void updateLifts() {
  // With no lifts the cycle stays and liftIndex is left as it is.
  if (gMap.liftCount == 0) return;
  const Camera& cam = gField.camera;
  for (int i = 0; i < gMap.liftCount; ++i) {
    Lift& l = gMap.lifts[i];
    // The screen position is taken before the step, so a lift is drawn where it was before moving.
    int sx = l.x - cam.camX;
    int sy = l.y - cam.camY;
    moveLift(l, gMap.liftCycle);
    drawLift(l, sx, sy);
  }
  // Wraps 239 to 0, giving kLiftCycleFrames frames.
  if (++gMap.liftCycle > 239) gMap.liftCycle = 0;

  Player& p = gPlayer;
  int noFloor = playerTouches(3) == 0;
  // A rising airborne hero never lands. Otherwise lifts are checked when playerTouches(3) is 0 or
  // the hero was already on one.
  if ((noFloor || p.liftIndex != -1) && (p.vy > 0 || !p.airborne)) {
    rideLifts();
    return;
  }
  p.liftIndex = -1;
}
