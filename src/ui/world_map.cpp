// The world map window. Like the status menu, its frame and title are composed once into the
// menu background; the grid, the marker and the HUD are drawn over it every frame.
#include "ui/world_map.h"

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/input.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/message_window.h"
#include "ui/status_menu.h"
#include "world/areas.h"
#include "world/hud.h"
#include "world/map.h"

WorldMapView gWorldMap;

namespace {

// The zoom the window opens at. reset uses it too.
constexpr int kOpeningZoom = 2;
// The ring restarts at this radius after shrinking below 0, so it loops through 48..0 every 49
// frames.
constexpr int kRingStart = 48;

// The hero's place in the area at zoom 2 (two pixels per tile), for centring the view.
constexpr int kGridW2 = 2 * kMiniatureW, kGridH2 = 2 * kMiniatureH;

void leaveWindow(int scene) {
  remakeScreenImage(gApp.menuBackground);
  requestTransition(kTransitionNormal, 1);
  gApp.scene = scene;
  setActionLatches(1);
}

// Each map cell is 76 x 47 times the zoom, e.g. 152 x 94 at zoom 2. MapIndex is the area's
// baseIndex plus the reading-order piece number.
void drawGrid() {
  const WorldMapView& v = gWorldMap;
  const AreaState& a = gArea;
  const int c = kMiniatureW * v.zoom, b = kMiniatureH * v.zoom;
  const uint32_t grey = plat::makeColour(64, 64, 64);
  for (int j = 0; j < a.gridHeight; ++j) {
    for (int i = 0; i < a.gridWidth; ++i) {
      const int x = kWorldMapViewX + v.scrollX + i * c;
      const int y = kWorldMapViewY + v.scrollY + j * b;
      const int piece = j * a.gridWidth + i;
      const int index = a.baseIndex + piece;
      const bool found = index >= 0 && index < kSavedMaps && gProgress.mapPieces[index] != 0;
      // A found map with no loaded cell draws nothing, so the menu background shows through.
      if (found && piece < a.minimapCount) {
        plat::drawImageStretched(x, y, x + c, y + b, a.minimap[piece], false);
      } else if (!found) {
        plat::drawRect(x, y, x + c, y + b, grey, true);
      }
    }
  }
}

void drawMarker() {
  WorldMapView& v = gWorldMap;
  const AreaState& a = gArea;
  const Player& p = gPlayer;
  const int c = kMiniatureW * v.zoom, b = kMiniatureH * v.zoom;
  // One tile becomes zoom pixels inside its map cell. E.g. px 600 gives (632 / 32) = 19, which is
  // 38 pixels in at zoom 2. gridX is 1-based.
  const int mx = kWorldMapViewX + v.scrollX + (a.gridX - 1) * c + v.zoom * ((p.px + 32) / 32);
  const int my = kWorldMapViewY + v.scrollY + (a.gridY - 1) * b + v.zoom * ((p.py + 32) / 32);
  plat::drawCircle(mx, my, v.ringRadius, plat::makeColour(192, 192, 32), false);
  plat::drawCircle(mx, my, v.zoom + 1, plat::makeColour(255, 255, 64), true);
  // The ring shrinks one pixel per frame and wraps.
  if (--v.ringRadius < 0) v.ringRadius = kRingStart;
}

}  // namespace

void WorldMapView::reset() {
  scrollX = scrollY = 0;
  zoom = kOpeningZoom;
  ringRadius = 0;
}

// Clamps first so the grid edges stay outside the view, then centres last so centring wins where
// the two bounds cross. E.g. 4 columns at zoom 1 are 304 wide: (594 - 304) / 2 = 145.
void clampWorldMap(WorldMapView& v, int columns, int rows) {
  const int width = columns * kMiniatureW * v.zoom;
  const int height = rows * kMiniatureH * v.zoom;
  if (v.scrollX > 0) v.scrollX = 0;
  if (v.scrollX < kWorldMapViewW - width) v.scrollX = kWorldMapViewW - width;
  // A grid up to two pixels narrower than the view is centred too.
  if (width <= kWorldMapViewW - 2) v.scrollX = (kWorldMapViewW - width) / 2;
  if (v.scrollY > 0) v.scrollY = 0;
  if (v.scrollY < kWorldMapViewH - height) v.scrollY = kWorldMapViewH - height;
  if (height < kWorldMapViewH) v.scrollY = (kWorldMapViewH - height) / 2;
}

// Cycles the zoom 2, 3, 1. Each zoom step changes the grid by kMiniatureW * columns, so half of
// that is shifted. E.g. with 4 columns, going from 2 to 3 moves scrollX by -152, and going from 3
// to 1 moves it by +304.
void zoomWorldMap(WorldMapView& v, int columns, int rows) {
  if (++v.zoom > 3) {
    v.zoom = 1;
    v.scrollX += kMiniatureW * columns;
    v.scrollY += kMiniatureH * rows;
  } else {
    v.scrollX -= kMiniatureW / 2 * columns;
    v.scrollY += (-kMiniatureH * rows) / 2;
  }
}

void openWorldMap() {
  gHud.enemyBarFrames = 0;
  plat::setBlendMode(plat::kBlendNone, 0);
  // The frame and titles are drawn on a cleared screen and captured into menuBackground. oldScreen
  // is then redrawn, so this frame still shows the field.
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  plat::drawImageFile(assetPath(kWorldMapImage).c_str(), 0, 0, false);
  drawShadowText(43, 61, SJ("全体マップ"), kTextYellow);
  const GameString& name = gMap.mapName;
  // The place shown is the map name's last three characters.
  const GameString place = name.size() >= 3 ? GameString(name.c_str() + name.size() - 3) : name;
  drawShadowText(212, 61, SJ("現在地：") + gArea.displayName + " " + place, kTextWhite);
  captureWholeScreen(gApp.menuBackground);
  plat::drawImage(0, 0, gApp.oldScreen, false);

  WorldMapView& v = gWorldMap;
  v.ringRadius = 0;
  gHud.layout = 1;
  gShotChangeWindow.directionLatch = 1;
  // Records the button's current state, so a shot-change press still held from opening does not
  // count as a new press.
  gStatusMenu.shotChangeHeld = gInput.state.shotChange;
  gApp.scene = kSceneWorldMap;
  requestTransition(kTransitionNormal, 1);

  // Centred on the hero at zoom 2.
  const Player& p = gPlayer;
  // At zoom 2, (p.px + 32) / 16 is about twice the hero's tile column. E.g. gridX 2 and px 600
  // give 39 + 152 = 191, so scrollX = 297 - 191 = 106. The first worldMapFrame clamps the result.
  const int wx = (p.px + 32) / 16 + kGridW2 * (gArea.gridX - 1);
  const int wy = (p.py + 32) / 16 + kGridH2 * (gArea.gridY - 1);
  v.scrollX = kWorldMapViewW / 2 - wx;
  v.scrollY = kWorldMapViewH / 2 - wy;
  v.zoom = kOpeningZoom;
}

void worldMapFrame() {
  WorldMapView& v = gWorldMap;
  const int columns = gArea.gridWidth, rows = gArea.gridHeight;
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.menuBackground, false);
  drawHud();

  // A direction moves the grid the opposite way, so the view pans toward that direction by 10
  // pixels a frame.
  if (heldUp()) v.scrollY += 10;
  if (heldDown()) v.scrollY -= 10;
  if (heldLeft()) v.scrollX += 10;
  if (heldRight()) v.scrollX -= 10;
  if (gInput.state.ok) zoomWorldMap(v, columns, rows);
  // Runs after the zoom so the zoom's shift is corrected before drawing.
  clampWorldMap(v, columns, rows);

  // Keeps the grid and the ring inside the view rectangle.
  plat::setClipRect(kWorldMapViewX, kWorldMapViewY, kWorldMapViewX + kWorldMapViewW, kWorldMapViewY + kWorldMapViewH);
  drawGrid();
  drawMarker();
  plat::resetClipRect();

  StatusMenuState& m = gStatusMenu;
  const int shotChangeNow = gInput.state.shotChange;
  // Reacts only on the frame the button goes down.
  if (shotChangeNow && !m.shotChangeHeld) {
    leaveWindow(kSceneStatusMenu);
    openStatusMenu();
  }
  // Checked after shot change, so if both fire in one frame, the field scene is the one left set.
  if (gInput.state.cancel) {
    leaveWindow(kSceneField);
    m.worldMapLast = 1;
  }
  m.shotChangeHeld = shotChangeNow;
}
