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

}  // namespace world
