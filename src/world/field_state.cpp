// The field's shared state (camera, tile overlay animation, area banner) and the background
// picture that scrolls behind the map.
#include "world/field_state.h"

#include "platform/platform.h"
#include "player/player.h"
#include "world/map.h"
#include "world/tile_map.h"

FieldState gField;

// bannerCounter -1 means no banner is showing.
void FieldState::reset() {
  camera = Camera{};
  resetOverlay();
  bannerCounter = -1;
  bossSequenceRunning = 0;
}

void FieldState::resetOverlay() {
  overlayFrame = 0;
  overlayTick = 0;
  bobOffset = 0;
  bobStep = 1;
  bobCount = 0;
}

// Puts the hero at screen position (288, 208), then clamps the camera to the field edges.
void placeCamera() {
  Camera& cam = gField.camera;
  cam.camX = gPlayer.px - 288;
  cam.camY = gPlayer.py - 208;
  if (cam.camX < 0) cam.camX = 0;
  if (cam.camX > kFieldWidth - plat::kScreenW) cam.camX = kFieldWidth - plat::kScreenW;
  if (cam.camY < 0) cam.camY = 0;
  if (cam.camY > kFieldHeight - plat::kScreenH) cam.camY = kFieldHeight - plat::kScreenH;
}

// Example: camX 1000 gives u 500. The first piece is source x 500, width 140, drawn at screen x 0.
// The second is source x 0, width 500, drawn at screen x 140.
int backgroundPieces(int camX, int camY, bool horizontalOnly, BackgroundPiece* out) {
  int u = (camX / 2) % 640;
  int v = (camY / 2) % 480;
  // The C++ % keeps the sign of a negative camera, so this wraps the result back into 0..639 and
  // 0..479.
  if (u < 0) u += 640;
  if (v < 0) v += 480;
  if (horizontalOnly) {
    out[0] = {u, 0, 640 - u, 480, 0, 0};
    out[1] = {0, 0, u, 480, 640 - u, 0};
    return 2;
  }
  out[0] = {u, v, 640 - u, 480 - v, 0, 0};
  out[1] = {0, v, u, 480 - v, 640 - u, 0};
  out[2] = {u, 0, 640 - u, v, 0, 480 - v};
  out[3] = {0, 0, u, v, 640 - u, 480 - v};
  return 4;
}

void drawBackground() {
  // A negative handle means the map has no background.
  if (gMap.background < 0) return;
  BackgroundPiece pieces[4];
  int n = backgroundPieces(gField.camera.camX, gField.camera.camY, mapFlag(kFlagHorizontalBackground), pieces);
  for (int i = 0; i < n; ++i) {
    const BackgroundPiece& p = pieces[i];
    // u or v of 0 gives zero-sized pieces, which are skipped.
    if (p.w <= 0 || p.h <= 0) continue;
    plat::drawImagePart(p.x, p.y, p.srcX, p.srcY, p.w, p.h, gMap.background, false);
  }
}
