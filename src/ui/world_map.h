// The world map window: the current area as a grid of map miniatures, only the maps whose map
// piece has been found, scrolled with the directions and zoomed with decide, with a pulsing
// marker where the hero stands.
#pragma once

// The view of the area's grid while the window is open.
struct WorldMapView {
  int scrollX = 0, scrollY = 0;  // offset of the grid inside the view; positive when centred
  int zoom = 2;                  // 1..3: a map is 76 x zoom by 47 x zoom pixels
  int ringRadius = 0;            // 48 down to 0, the marker's shrinking ring
  void reset();
};
extern WorldMapView gWorldMap;

// The view rectangle on the screen.
constexpr int kWorldMapViewX = 22, kWorldMapViewY = 110;
constexpr int kWorldMapViewW = 594, kWorldMapViewH = 346;
constexpr int kMiniatureW = 76, kMiniatureH = 47;

// Composes the window over the current picture and switches to the world map scene.
void openWorldMap();
// Scene 9 handler.
void worldMapFrame();

// Keeps the grid of columns x rows inside the view at the view's zoom, centring it along an
// axis where it is smaller than the view.
void clampWorldMap(WorldMapView& view, int columns, int rows);
// One press of decide: the next zoom, keeping the view's centre roughly in place.
void zoomWorldMap(WorldMapView& view, int columns, int rows);
