// The field scene: one frame of play. The order of the steps is what the player sees (what is
// drawn over what) and which state each step finds, so it is kept exactly.
#include "scenes/field.h"

#include "core/app_state.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/combat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scenes/home.h"
#include "ui/field_dialogs.h"
#include "ui/message_window.h"
#include "ui/shop.h"
#include "ui/status_menu.h"
#include "ui/text_scripts.h"
#include "ui/treasure_box.h"
#include "ui/world_map.h"
#include "world/areas.h"
#include "world/drops.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/lifts.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

uint32_t white() { return plat::makeColour(255, 255, 255); }

// ---- Drawing the map -------------------------------------------------------------------

void drawTiles() {
  const Camera& cam = gField.camera;
  int tx = cam.camX / 32, ty = cam.camY / 32;
  int ox = cam.camX % 32, oy = cam.camY % 32;
  for (int r = 0; r < 16; ++r) {
    int row = ty + r;
    if (row < 0 || row >= kMapRows) continue;
    for (int c = 0; c < 21; ++c) {
      int column = tx + c;
      if (column < 0 || column >= kMapColumns) continue;
      int32_t n = tileAt(column, row);
      if (n <= 0 || n >= kTileChipCells) continue;
      int sx = 32 * c - ox, sy = 32 * r - oy;
      plat::drawImage(sx, sy, gMap.chipCells[n], true);
      int attr = tileNumberAttribute(n);
      if (attr >= 3 && attr <= 5) {
        // Recovery, return and save tiles carry a bobbing cube.
        plat::setBlendMode(plat::kBlendAlpha, 160);
        plat::drawImage(sx, sy + gField.bobOffset,
                        gImages.cells[kImgCube][(attr - 3) * 6 + gField.overlayFrame], true);
        plat::setBlendMode(plat::kBlendNone, 0);
      }
    }
  }
}

void advanceOverlay() {
  FieldState& f = gField;
  if (++f.overlayTick > 5) {
    f.overlayTick = 0;
    if (++f.overlayFrame > 5) f.overlayFrame = 0;
    f.bobOffset += f.bobStep;
    if (++f.bobCount > 8) {
      f.bobCount = 0;
      f.bobStep = -f.bobStep;
    }
  }
}

// Whether a box or switch cell lies on screen and is not buried under a wall.
bool objectShown(int x, int y, int tx, int ty) {
  return x >= tx && x <= tx + 20 && y >= ty && y <= ty + 14 && tileCellAttribute(x, y) < 11;
}

void drawBoxesAndSwitches() {
  const Camera& cam = gField.camera;
  int tx = cam.camX / 32, ty = cam.camY / 32;
  int ox = cam.camX % 32, oy = cam.camY % 32;
  if (gMap.boxCount > 0) {
    for (const TreasureBox& b : gMap.boxes) {
      if (b.x == 0 || b.y == 0 || !objectShown(b.x, b.y, tx, ty)) continue;
      plat::drawImage(32 * (b.x - tx) - ox, 32 * (b.y - ty) - oy,
                      gImages.cells[kImgItemBox][b.closed ? 0 : 3], true);
    }
  }
  for (int j = 0; j < 4; ++j) {
    const KeySwitch& k = gMap.switches[j];
    if (!k.active || !objectShown(k.x, k.y, tx, ty)) continue;
    plat::drawImage(32 * (k.x - tx) - ox, 32 * (k.y - ty) - oy, gImages.cells[kImgItemIcon][44 + j], true);
  }
}

// Only a circle of light around the hero stays visible.
void drawDarkness() {
  const Camera& cam = gField.camera;
  int mx = gPlayer.px - cam.camX - 208;
  int my = gPlayer.py - cam.camY - 208;
  plat::setBlendMode(plat::kBlendSub, 236);
  plat::drawImage(mx, my, gImages.cells[kImgMaskCandle][0], false);
  if (mx > 0) plat::drawRect(0, 0, mx, 480, white(), true);
  if (mx < 160) plat::drawRect(mx + 480, 0, 640, 480, white(), true);
  if (my > 0) plat::drawRect(0, 0, 640, my, white(), true);
  if (my < 0) plat::drawRect(0, my + 480, 640, 480, white(), true);
  plat::setBlendMode(plat::kBlendNone, 0);
}

void drawAreaBanner() {
  if (gField.bannerCounter < 0) return;
  int counter = ++gField.bannerCounter;
  plat::setBlendMode(plat::kBlendAlpha, bannerAlpha(counter));
  plat::drawImage(624 - gArea.bannerWidth, 442, gArea.banner, true);
  plat::setBlendMode(plat::kBlendNone, 0);
  if (counter >= 319) gField.bannerCounter = -1;
}

// ---- Places for the windows and scripts that open from the field ------------------------

// Treasure boxes the hero walks into open here (box opening and its message).
void openTreasureBoxes() { checkTreasureBox(); }

// The status menu, or the world map when that was the screen left last.
void openFieldMenu() {
  if (gStatusMenu.worldMapLast) openWorldMap();
  else openStatusMenu();
}

// ---- Field events ------------------------------------------------------------------------

void clearEvent() { gPlayer.fieldEvent = kEventNone; }

// 1: the message script of this place (style 0).
void onMessageSpot() { showMessage(kMessageScript, 0, GameString()); }
// 2: recovery point.
void onRecoveryPoint() { recoverAtPoint(); }
// 3: return point: ask whether to go back to the surface.
void onReturnPoint() { askReturnToSurface(0); }
// 4: back to the surface without asking (the return crystal).
void onReturnCrystal() { askReturnToSurface(1); }
// 5: shop (a tile without a shop file does nothing).
void onShop() { openShop(); }
// 6: move script (a door or passage).
void onMoveScript() { runMoveScript(0); }
// 7: home.
void onHome() { enterHome(); }
// 8: save point: a recovery point, then the save dialog.
void onSavePoint() {
  recoverAtPoint();
  askSave();
}
// 9: locked door: a key opens it as a move script; without one the door says so.
void onLockedDoor() {
  if (gPlayer.keys <= 0) {
    showMessage(kMessageNotice, 0, SJ("扉には鍵がかかっています。"));
    clearEvent();
    return;
  }
  --gPlayer.keys;
  onMoveScript();
}

using FieldEventHandler = void (*)();
struct FieldEventEntry {
  int event;
  FieldEventHandler handler;
};
constexpr FieldEventEntry kFieldEvents[] = {
  {kEventMessage, onMessageSpot},
  {kEventRecovery, onRecoveryPoint},
  {kEventReturnPoint, onReturnPoint},
  {kEventReturnCrystal, onReturnCrystal},
  {kEventShop, onShop},
  {kEventMove, onMoveScript},
  {kEventHome, onHome},
  {kEventSavePoint, onSavePoint},
  {kEventLockedDoor, onLockedDoor},
};

void dispatchFieldEvent() {
  int event = gPlayer.fieldEvent;
  if (event == kEventNone) return;
  for (const FieldEventEntry& e : kFieldEvents) {
    if (e.event == event) {
      e.handler();
      return;
    }
  }
}

}  // namespace

void recoverAtPoint() {
  playSe(kSeRecovery);
  gHud.enemyBarFrames = 0;
  // A quick fade to white ...
  captureWholeScreen(gApp.oldScreen);
  captureWholeScreen(gApp.messageBackdrop);
  fillScreenWhite();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionQuick);
  gPlayer.life = gPlayer.maxLife;
  gPlayer.magic = gPlayer.maxMagic;
  // ... and back to the saved picture.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.messageBackdrop, false);
  captureWholeScreen(gApp.newScreen);
  fillScreenWhite();
  captureWholeScreen(gApp.oldScreen);
  runTransition(kTransitionQuick);
  remakeScreenImage(gApp.messageBackdrop);
  gPlayer.fieldEvent = kEventNone;
}

void fieldFrame() {
  // The hero moves first (and may load another map), then the camera follows and the world is
  // drawn from the back to the front; the HUD and the effects go over everything, and the
  // boxes, switches, menus and field events act last, on a finished picture of this frame.
  updatePlayer();                          // moves, fights, may change map
  placeCamera();                           // centres on the hero within the map
  drawBackground();                        // the area's far picture
  updateVanishingBlocks();                 // crumbling blocks count down and come back
  drawTiles();                             // the map's tiles
  advanceOverlay();                        // the shared animation frame and the bobbing of objects
  drawBoxesAndSwitches();                  // treasure boxes, then key switches
  gHud.layout = 0;                         // the HUD stands at the top until something moves it
  updateRandomSpawning(gField.camera.camX);  // enemies that appear around the camera
  updateLifts();                           // lifts carry the hero
  updateEnemies();                         // enemies act and are drawn
  updateDrops();                           // coins and hearts fall and are picked up
  shotsAndHits();                          // shots fly; hits between shots, enemies and hero
  drawPlayer();                            // the hero (sets the field event on Up)
  if (mapFlag(kFlagDarkness) || gPlayer.ailment == kAilmentDarkness) drawDarkness();  // dark maps and the darkness ailment
  drawHud();                               // life, magic, level, coins
  updateEffects();                         // sparks and explosions over the HUD
  drawAreaBanner();                        // the area's name on entering it
  openTreasureBoxes();                     // a box touched this frame opens
  updateKeySwitches();                     // a switch touched this frame turns
  if (gInput.state.status && !gApp.transitionHold && !gPlayer.gameOver) openFieldMenu();  // the status menu
  if (gPlayer.openShotChange) openShotChangeWindow();                                      // the weapon window
  if (!gApp.transitionHold && !gField.bossSequenceRunning) dispatchFieldEvent();           // doors, signs, save points
}
