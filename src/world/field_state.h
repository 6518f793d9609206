// What the field keeps between its frames and every module reads: the field event the hero
// stands on, the camera, the tile overlay animation, the area banner and the boss sequence; the
// camera placement and the background that scrolls behind the map.
#pragma once

enum FieldEvent : int {
  kEventNone = 0,
  kEventMessage = 1,
  kEventRecovery = 2,
  kEventReturnPoint = 3,
  kEventReturnCrystal = 4,
  kEventShop = 5,
  kEventMove = 6,
  kEventHome = 7,
  kEventSavePoint = 8,
  kEventLockedDoor = 9,
};

struct Camera {
  int camX = 0, camY = 0;
};

struct FieldState {
  Camera camera;
  // Tile overlay animation (cube over recovery/return/save tiles).
  int overlayFrame, overlayTick, bobOffset, bobStep, bobCount;
  int bannerCounter;         // -1 idle
  int bossSequenceRunning;   // a boss defeat sequence is playing
  void reset();
  void resetOverlay();  // frame and tick 0, offset 0, step +1, count 0
};
extern FieldState gField;

// Camera from the hero's position, clamped to the map.
void placeCamera();

// The background picture scrolls at half the camera's speed and wraps: the pieces to draw
// (source rectangle and screen position). Returns 4, or 2 when it scrolls horizontally only.
struct BackgroundPiece {
  int srcX, srcY, w, h;
  int x, y;
};
int backgroundPieces(int camX, int camY, bool horizontalOnly, BackgroundPiece* out);
void drawBackground();
