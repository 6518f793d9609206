// The hero's animation tables and drawing: the sheet for the current action, dash
// afterimages, the level-up sign, blinking, the end of a swing, the event-tile icon and the
// charge sparkle.
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_internal.h"
#include "ui/items.h"
#include "world/field_state.h"

namespace {

// What happens after the last entry of an animation.
enum AnimEnd : int { kEndLoop, kEndHold, kEndLoopFromOne, kEndSwing };

struct AnimRow {
  int count;
  int cells[8];
  int ticks[8];
  AnimEnd end;
};

// Animation states 0..9: cells of the state's sheet and their durations in frames.
constexpr AnimRow kAnimTable[10] = {
    {4, {0, 1, 2, 1}, {18, 10, 10, 6}, kEndLoop},                                // 0 stand
    {6, {3, 4, 5, 6, 7, 8}, {6, 6, 6, 6, 6, 6}, kEndLoop},                        // 1 walk
    {3, {9, 10, 11}, {3, 3, 999}, kEndHold},                                      // 2 rise
    {3, {12, 13, 14}, {4, 4, 999}, kEndHold},                                     // 3 fall
    {5, {15, 16, 17, 18, 17}, {3, 9, 9, 9, 6}, kEndLoopFromOne},                  // 4 crouch
    {8, {0, 1, 2, 3, 4, 5, 6, 7}, {3, 1, 1, 1, 1, 6, 4, 3}, kEndSwing},           // 5 slash
    {8, {0, 1, 2, 3, 4, 5, 6, 7}, {3, 1, 1, 1, 1, 6, 4, 3}, kEndSwing},           // 6 air slash
    {8, {0, 1, 2, 3, 4, 5, 6, 7}, {3, 1, 1, 1, 1, 6, 4, 3}, kEndSwing},           // 7 crouch slash
    {5, {15, 16, 17, 18, 17}, {3, 9, 9, 9, 6}, kEndLoopFromOne},                  // 8 back to crouch
    {5, {0, 1, 2, 3, 2}, {3, 3, 3, 3, 3}, kEndLoopFromOne},                       // 9 dash
};

constexpr int kGetUpCell = 15;
constexpr int kGetUpTicks = 3;

// Cells of the sheets the hero is drawn from.
constexpr int kPlayerSheetCells = 19;
constexpr int kDashSheetCells = 14;
constexpr int kSwordSheetCells = 8;

// Field event started by Up on an event tile of attribute 1..8.
constexpr int kEventByTile[9] = {0, kEventMessage, kEventShop, kEventRecovery, kEventReturnPoint,
                                 kEventSavePoint, kEventMove, kEventHome, kEventLockedDoor};

void drawCell(int x, int y, int handle, bool mirrored) {
  if (mirrored) plat::drawImageMirrored(x, y, handle, true);
  else plat::drawImage(x, y, handle, true);
}

// Afterimages of the last frames of a dash, older ones fainter.
void drawDashTrail(int camX, int camY) {
  Player& p = gPlayer;
  for (int k = p.afterimageCount; k >= 1; --k) {
    const DashTrailRecord& r = p.dashTrail[k];
    if (!r.dashing || r.cell < 0 || r.cell >= kDashSheetCells) continue;
    int alpha = 255 - 64 * p.afterimageCount + 64 * (p.afterimageCount - k);
    if (alpha <= 0) continue;
    plat::setBlendMode(plat::kBlendAlpha, alpha);
    drawCell(r.x - camX, r.y - camY, gImages.cells[kImgPlayerDash][r.cell], r.facing < 1);
  }
  plat::setBlendMode(plat::kBlendNone, 0);
}

// Keeps this frame's pose for the afterimages of the next frames.
void recordDashTrail() {
  Player& p = gPlayer;
  for (int k = 4; k >= 1; --k) p.dashTrail[k] = p.dashTrail[k - 1];
  int cell = p.animCells[p.animIndex];
  if (p.airborne == 0 || p.airDashFrames > 0) cell += 4;
  else if (p.swordState == 0) cell -= 1;
  else cell = 12;
  p.dashTrail[0] = DashTrailRecord{p.px, p.py, cell, p.facing, p.dashState > 0 ? 1 : 0};
}

// The level-up sign pops up and settles above the hero.
void drawLevelUp(int sx, int sy) {
  Player& p = gPlayer;
  if (p.levelUpFrames <= 0) return;
  int image = gImages.cells[kImgLevelUp][0];
  if (p.levelUpFrames <= 168) {
    plat::drawImage(sx - 13, sy - 18, image, true);
  } else {
    int k = p.levelUpFrames - 168;
    plat::drawImageStretched(sx + 3 * k - 13, sy - 18 + k, sx + 3 * (26 - k), sy + 8 - k, image, true);
  }
  p.levelUpFrames -= 1;
}

// The sprite from the sheet of the current action.
void drawSprite(int sx, int sy) {
  const Player& p = gPlayer;
  int cell = p.animCells[p.animIndex];
  bool mirrored = p.facing < 0;
  int handle = -1;
  int x = sx;
  if (p.swordState >= 1 && p.swordState <= 3) {
    if (cell < kSwordSheetCells) {
      handle = gImages.sword[p.swordState - 1][cell];
      if (mirrored) x = p.swordState == 1 ? sx - 64 : sx - 32;
    }
  } else if (p.dashState == 1 || p.airDashFrames > 0) {
    if (cell < kDashSheetCells) handle = gImages.cells[kImgPlayerDash][cell];
  } else if (p.shotPose >= 1 && p.shotPose <= 3) {
    bool raising = p.shotPoseTimer < 3 || p.shotPoseTimer > 17;
    int sheet = kImgPlayerShot1a + 2 * (p.shotPose - 1) + (raising ? 0 : 1);
    if (cell < kPlayerSheetCells) handle = gImages.cells[sheet][cell];
  }
  // A cell the action's sheet does not have (getting up from a crouch) comes from the
  // normal sheet.
  if (handle == -1 && cell >= 0 && cell < kPlayerSheetCells) {
    handle = gImages.cells[kImgPlayer][cell];
    x = sx;
  }
  drawCell(x, sy, handle, mirrored);
}

// The icon over an event tile and the event a press of Up starts.
void drawEventTile(int sx, int sy) {
  Player& p = gPlayer;
  if (!playerTouches(5)) return;
  int icon = gImages.cells[kImgFieldIcon][p.eventTile - 1];
  if (p.eventIconFrames < 8) {
    int f = p.eventIconFrames;
    plat::drawImageStretched(sx + 16, sy - (4 * f + 4), sx + 48, sy, icon, true);
    p.eventIconFrames += 1;
  } else {
    plat::drawImage(sx + 16, sy - 32, icon, true);
  }
  if (heldUp() && !heldLeft() && !heldRight()) p.fieldEvent = kEventByTile[p.eventTile];
}

// Sparkles gather at the muzzle while the charge builds.
void drawChargeSparkle(int sx, int sy) {
  const Player& p = gPlayer;
  if (p.chargeFrames <= 34) return;
  bool big = p.chargeLevel >= 4;
  int x = big ? (p.facing > 0 ? sx + 19 : sx - 51) : (p.facing > 0 ? sx + 35 : sx - 35);
  int y = sy + 14 * p.crouching - (big ? 31 : 15);
  if (p.airborne) y -= 2;
  if (p.animState == kAnimWalk) {
    x += 5 * p.facing;
    y += 2;
  }
  x += plat::random(2) - plat::random(2);
  y += plat::random(2) - plat::random(2);
  plat::setBlendMode(plat::kBlendAdd, 255);
  plat::drawImage(x, y, gImages.chargeSparkle[p.chargeFrames - 34], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  if (p.chargeFrames == 35) playSe(kSeCharge);
}

}  // namespace

void setPlayerAnimation(int state) { loadPlayerAnimation(gPlayer, state); }

void loadPlayerAnimation(Player& p, int state) {
  if (state == p.animState || state < 0 || state > kAnimDash) return;
  const int o = p.animState == kAnimCrouch ? 1 : 0;
  p.loopFromOne = 0;
  for (int i = 0; i < 16; ++i) p.animCells[i] = p.animDurations[i] = 0;
  if (o == 1) {
    p.animCells[0] = kGetUpCell;
    p.animDurations[0] = kGetUpTicks;
    p.loopFromOne = 1;
  }
  p.animState = state;
  p.animTick = 0;
  p.animIndex = 0;
  p.crouching = 0;
  p.swordState = 0;

  const AnimRow& row = kAnimTable[state];
  const bool crouchList = state == kAnimCrouch || state == kAnimBackToCrouch;
  const int first = crouchList ? 0 : o;
  for (int i = 0; i < row.count; ++i) {
    p.animCells[first + i] = row.cells[i];
    p.animDurations[first + i] = row.ticks[i];
  }
  if (row.end == kEndLoopFromOne) p.loopFromOne = 1;
  switch (state) {
    case kAnimCrouch: p.crouching = 1; break;
    case kAnimSlash: p.swordState = 1; break;
    case kAnimAirSlash: p.swordState = 2; break;
    case kAnimCrouchSlash: p.swordState = 3; break;
    case kAnimBackToCrouch:
      p.crouching = 1;
      p.animIndex = 1;
      p.animState = kAnimCrouch;
      break;
    case kAnimDash: p.dashState = p.airDashFrames > 0 ? 2 : 1; break;
    default: break;
  }
}

void drawPlayer() {
  Player& p = gPlayer;
  if (p.gameOver == 1) {
    drawGameOver();
    return;
  }
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  const int sx = p.px - camX, sy = p.py - camY;

  // Advance the animation.
  p.animTick += 1;
  if (p.animTick >= p.animDurations[p.animIndex]) {
    p.animIndex += 1;
    p.animTick = 0;
    if (p.animIndex >= 16 || p.animDurations[p.animIndex] == 0) p.animIndex = p.loopFromOne ? 1 : 0;
  }

  if (p.shotPoseTimer > 0 && --p.shotPoseTimer == 0) p.shotPose = 0;
  if (p.invulnerableFrames > 0) p.invulnerableFrames -= 1;

  if (p.afterimageCount > 0) drawDashTrail(camX, camY);
  recordDashTrail();
  drawLevelUp(sx, sy);

  // Blinking after damage: shown one frame in three.
  bool hidden = p.invulnerableFrames > 0 && p.invulnerableFrames % 3 != 0;
  if (!hidden) drawSprite(sx, sy);

  if (p.dashState > 0) {
    if (p.afterimageCount < 4) p.afterimageCount += 1;
  } else if (p.afterimageCount > 0) {
    p.afterimageCount -= 1;
  }

  // End of a swing.
  if (p.swordState > 0 && p.animIndex > 6 && p.animTick > 1) {
    if (p.swordState == 3) setPlayerAnimation(kAnimBackToCrouch);
    else p.animState = kAnimReload;
    p.swordState = 0;
  }

  drawEventTile(sx, sy);
  drawChargeSparkle(sx, sy);
}

void refreshWeaponImages() { loadWeaponImages(gPlayer.chargeLevel, hasItem(kItemDrainBlade)); }
