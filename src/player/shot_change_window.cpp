// The shot-change window: over the frozen field, the owned shot types sit on a cross and a
// cursor glides between them.
#include "core/app_state.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_internal.h"
#include "ui/items.h"
#include "world/hud.h"
#include "world/tile_map.h"

// The single window state; its frozen screen image handle outlives each opening, while reset
// clears everything else.
ShotChangeWindowState gShotChangeWindow;

namespace {

// The cursor's cross places are 64 pixels from this centre, so the arms sit at x 232 and 360 and
// at y 152 and 280.
constexpr int kCentreX = 296, kCentreY = 216;  // cursor at the centre of the cross
constexpr int kArm = 64;                        // distance to the arms
// A glide moves for six frames and snaps on the seventh: six steps of 10 cover 60 of the 64
// pixels, and the snap adds the last 4.
constexpr int kGlideFrames = 6;
constexpr int kGlideSpeed = 10;

// The cross: cursor position and the shot type chosen there.
struct CrossPlace {
  int cursorX, cursorY;
  int type;
};
// Each type's icon is drawn 8 pixels right of and below its place, and only when the type is
// owned. A place whose type is not owned can still be reached, and choosing it gives the gatling.
constexpr CrossPlace kCross[5] = {
    {kCentreX, kCentreY, kShotGatling},        // centre
    {kCentreX - kArm, kCentreY, kShotStorm},   // left
    {kCentreX + kArm, kCentreY, kShotWave},    // right
    {kCentreX, kCentreY - kArm, kShotBlast},   // up
    {kCentreX, kCentreY + kArm, kShotGravity}, // down
};

// The shot type of the cross place at a cursor position; the gatling off the cross.
int typeAt(int x, int y) {
  for (const CrossPlace& c : kCross)
    if (c.cursorX == x && c.cursorY == y) return c.type;
  return kShotGatling;
}

// Draws two rings with two opposed triangles inside them, centred on (320, 240) with additive
// blending at 160.
void drawEmblem() {
  uint32_t orange = plat::makeColour(255, 192, 64);
  plat::setBlendMode(plat::kBlendAdd, 160);
  plat::drawCircle(320, 240, 123, orange, false);
  plat::drawCircle(320, 240, 110, orange, false);
  plat::drawTriangle(320, 130, 225, 295, 415, 295, orange, false);
  plat::drawTriangle(320, 350, 225, 185, 415, 185, orange, false);
  plat::setBlendMode(plat::kBlendNone, 0);
}

// With choose false the current shot stays. A choice equal to the current type also changes
// nothing, so only a real change plays the effect and sound and restarts bursts and auto-fire.
void closeWindow(bool choose) {
  Player& p = gPlayer;
  ShotChangeWindowState& w = gShotChangeWindow;
  if (choose) {
    int type = shotTypeOwned(w.selected) ? w.selected : kShotGatling;
    if (type != p.shotType) {
      p.shotType = type;
      createEffect(kEffShotChange, 16, 4, 4, p.facing);
      playSe(kSeChange);
      p.burstStep = 0;
      p.autoFire = 0;
    }
  }
  remakeScreenImage(w.frozen);
  gApp.scene = kSceneField;
  p.openShotChange = 0;
  setActionLatches(1);
}

}  // namespace

void ShotChangeWindowState::reset() {
  // The screen image is created only once and reused by later openings, so its handle has to
  // survive the reset.
  int keep = frozen;
  *this = ShotChangeWindowState{};
  frozen = keep;
  cursorX = kCentreX;
  cursorY = kCentreY;
}

void openShotChangeWindow() {
  ShotChangeWindowState& w = gShotChangeWindow;
  // The frozen picture is composed once here, in this order: the darkened field, the emblem, the
  // window back at alpha 216 with its frame over it, the HUD and the owned icons. Each frame then
  // only redraws it with the cursor on top.
  plat::setBlendMode(plat::kBlendAlpha, 64);
  plat::drawRect(0, 0, plat::kScreenW, plat::kScreenH, plat::makeColour(0, 0, 0), true);
  plat::setBlendMode(plat::kBlendNone, 0);
  drawEmblem();

  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImage(224, 144, gImages.cells[kImgChangeWindow][1], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(224, 144, gImages.cells[kImgChangeWindow][0], true);
  drawHud();
  for (const CrossPlace& c : kCross) {
    if (!shotTypeOwned(c.type)) continue;
    plat::drawImage(c.cursorX + 8, c.cursorY + 8, gImages.cells[kImgItemIcon][kItemGatling + c.type], true);
  }
  // -1 means no image exists yet.
  if (w.frozen == -1) w.frozen = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  captureWholeScreen(w.frozen);

  // The reset must come after the capture and keep frozen, because it clears the rest of the
  // state. It puts the cursor on the centre, which matches the gatling selected below.
  w.reset();
  w.selected = kShotGatling;
  gApp.scene = kSceneShotChange;
  // Both latches start set, so a direction or the shot-change button still held from opening the
  // window must be released before it counts.
  w.directionLatch = 1;
  gPlayer.shotChangeLatch = 1;
}

void shotChangeWindowFrame() {
  ShotChangeWindowState& w = gShotChangeWindow;
  int dx = 0, dy = 0;
  // A direction counts only on the frame after all four were released. When several are held,
  // horizontal beats vertical, down beats up and right beats left.
  bool anyDirection = heldUp() || heldDown() || heldLeft() || heldRight();
  if (w.directionLatch == 0) {
    if (heldUp()) dy = -1;
    if (heldDown()) dy = 1;
    if (heldLeft()) dx = -1;
    if (heldRight()) dx = 1;
    if (dx != 0) dy = 0;
  }
  w.directionLatch = anyDirection ? 1 : 0;

  // Trace from the left arm (232, 216) pressing up: the target is the up arm (296, 152), stepY is
  // -10 and stepX is (296 - 232) / 6 = 10. The cursor slides diagonally to (292, 156) over six
  // frames, then snaps onto the place.
  if (!w.moving) {
    // Every glide ends on a place of the cross: what is chosen is the icon the cursor ends on.
    if (dy < 0 && w.cursorY > kCentreY - kArm) {
      w.targetX = kCentreX;
      w.targetY = w.cursorY - kArm;
      w.stepY = -kGlideSpeed;
      w.stepX = (kCentreX - w.cursorX) / kGlideFrames;
      w.selected = typeAt(w.targetX, w.targetY);
      w.moving = 1;
    } else if (dy > 0 && w.cursorY < kCentreY + kArm) {
      w.targetX = kCentreX;
      w.targetY = w.cursorY + kArm;
      w.stepY = kGlideSpeed;
      w.stepX = (kCentreX - w.cursorX) / kGlideFrames;
      w.selected = typeAt(w.targetX, w.targetY);
      w.moving = 1;
    } else if (dx < 0 && w.cursorX > kCentreX - kArm) {
      w.targetX = w.cursorX - kArm;
      w.targetY = kCentreY;
      w.stepX = -kGlideSpeed;
      w.stepY = (kCentreY - w.cursorY) / kGlideFrames;
      w.selected = typeAt(w.targetX, w.targetY);
      w.moving = 1;
    } else if (dx > 0 && w.cursorX < kCentreX + kArm) {
      w.targetX = w.cursorX + kArm;
      w.targetY = kCentreY;
      w.stepX = kGlideSpeed;
      w.stepY = (kCentreY - w.cursorY) / kGlideFrames;
      w.selected = typeAt(w.targetX, w.targetY);
      w.moving = 1;
    }
  }

  if (w.moving) {
    // The select sound plays once, on the first frame of a glide.
    if (w.stepCount == 0) playSe(kSeSelect);
    w.stepCount += 1;
    if (w.stepCount <= kGlideFrames) {
      w.cursorX += w.stepX;
      w.cursorY += w.stepY;
    } else {
      w.cursorX = w.targetX;
      w.cursorY = w.targetY;
      w.moving = 0;
      w.stepCount = 0;
    }
  }

  plat::drawImage(0, 0, w.frozen, false);
  plat::drawImage(w.cursorX, w.cursorY, gImages.cells[kImgCursor2][0], true);

  // This is an edge on the shot-change button: the button must be up for a frame before a press
  // closes the window.
  const bool changePressed = gInput.state.shotChange && gPlayer.shotChangeLatch == 0;
  gPlayer.shotChangeLatch = gInput.state.shotChange ? 1 : 0;
  // Choosing waits for the glide to end, so the chosen type is always the place the cursor rests
  // on.
  if (!w.moving) {
    if (gInput.state.ok || changePressed) {
      closeWindow(true);
    } else if (gInput.state.cancel) {
      closeWindow(false);
    }
  }
}
