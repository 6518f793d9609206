// Shared declarations of the world picture generator: area themes, the chip set painter and
// the scenery (backgrounds, banners, minimaps, shop picture).
#pragma once

#include <string>

#include "gfx.h"
#include "map_file.h"

namespace world {

// The materials of one area's chip set: every set draws the same cells in its own colours.
struct Theme {
  const char* name;
  gfx::Colour outline;     // dark edge of every shape
  gfx::Colour top;         // grass / moss on ground tops
  gfx::Colour earth;       // ground fill
  gfx::Colour stone;       // blocks and bricks
  gfx::Colour back;        // background wall tiles and the broken-block remnant
  gfx::Colour wood;        // platforms, doors, signs
  gfx::Colour metal;       // lift, spikes, locks
  gfx::Colour accent;      // crystals, blinking block
  uint32_t seed;
};

extern const Theme kPracticeTheme;
extern const Theme kHomeTheme;

// The 256 x 896 chip image (8 x 28 cells of 32 x 32), transparent where nothing is drawn.
gfx::Image drawChipSet(const Theme& t);

// 640 x 480 backgrounds that tile seamlessly in both directions.
gfx::Image drawPracticeBackground();
gfx::Image drawHomeBackground();
gfx::Image drawCellarBackground();  // under the surface (Home_1-2)
// Area name plate with the display name (UTF-8), transparent around the plate.
gfx::Image drawBanner(const std::string& utf8Name, gfx::Colour plate, gfx::Colour edge);
// One pixel per tile of a compiled map: 76 x 47.
gfx::Image drawMinimapPiece(const mapfile::MapFile& map);
// The shop's 640 x 480 picture.
gfx::Image drawShopPicture();
// A dim wall of large stone blocks with crystals and roots, seamless both ways.
gfx::Image drawCaveBackground(gfx::Colour dark, gfx::Colour light, gfx::Colour crystal, uint32_t seed);

// ---- The dungeon areas: each one's pictures live in its own area_<name>.cpp ----

// Everything one area draws: its chip set (the common cells in the theme's colours, then the
// area's own look painted over the ground and wall cells), its background, the name banner
// and the minimap sheet drawn from its compiled maps.
struct AreaArt {
  const char* prefix;       // map name prefix without its underscore, e.g. "Slime"
  const char* displayName;  // UTF-8
  int width, height;        // grid of maps
  const Theme* theme;
  const char* chipFile;     // file names in the data folder
  const char* backgroundFile;
  gfx::Image (*drawBackground)();
  void (*decorateChips)(gfx::Image& sheet, const Theme& t);  // null: the common look only
  gfx::Colour plate, edge;  // banner plate and rim
};

extern const AreaArt kSlimeArt;
extern const AreaArt kMainArt;
extern const AreaArt kCastleArt;
extern const AreaArt kTrapArt;
extern const AreaArt kInertiaArt;
extern const AreaArt kRelicArt;
extern const AreaArt kLabyrinthArt;
extern const AreaArt kHiddenArt;
extern const AreaArt kDemoArt;

// Writes the chip set, background, banner and minimap sheet of every dungeon area listed in
// area_table.cpp. A map missing from an area's grid leaves its minimap cell blank.
bool writeDungeonArt(const std::string& dataDir, const std::string& mapDir);

// Helpers the area files share (area_common.cpp).
namespace art {
constexpr int kCell = 32;
// Replaces chip cell n of the sheet with a freshly drawn 32 x 32 cell.
void putCell(gfx::Image& sheet, int n, const gfx::Image& cell);
// Sets a pixel with wrap-around (seamless backgrounds).
void wrapSet(gfx::Image& im, int x, int y, gfx::Colour c);
void wrapDisc(gfx::Image& im, double cx, double cy, double r, gfx::Colour c);
void wrapRect(gfx::Image& im, int x, int y, int w, int h, gfx::Colour c);
// Random light and dark dots over a rectangle.
void speckle(gfx::Image& im, int x, int y, int w, int h, gfx::Colour base, gfx::Rng& rng, int count);
// A bevelled block: light top and left, dark bottom and right, optional outline.
void bevel(gfx::Image& im, int x, int y, int w, int h, gfx::Colour base, gfx::Colour edge, bool outline = true);
// Wall of bricks bw x bh (a whole number across the cell), every other row offset by half.
void brickCell(gfx::Image& c, gfx::Colour brick, gfx::Colour mortar, int bw, int bh, gfx::Rng& rng);
}  // namespace art

}  // namespace world
