// Helpers shared by the dungeon area painters, and the writer of every area's pictures.
#include <cstdio>
#include <vector>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::shade;

namespace art {

// Cell n sits in column n % 8, row n / 8 of the sheet, so n = 13 lands at (5 * kCell, kCell); the
// slot is reset to the key colour before the cell is copied in.
void putCell(Image& sheet, int n, const Image& cell) {
  sheet.fillRect((n % 8) * kCell, (n / 8) * kCell, kCell, kCell, gfx::kKey);
  sheet.blit(cell, (n % 8) * kCell, (n / 8) * kCell, false);
}

// C++ % keeps the sign of the left operand, so the add-and-mod-again step is what brings negatives
// round: x = -3 on a 640-wide image gives -3, then 637.
void wrapSet(Image& im, int x, int y, Colour c) {
  im.set(((x % im.w) + im.w) % im.w, ((y % im.h) + im.h) % im.h, c);
}

// The scan box is widened by a pixel on each side because int() truncates toward zero; every pixel
// whose centre lies within r is kept, and those past an edge reappear on the far side.
void wrapDisc(Image& im, double cx, double cy, double r, Colour c) {
  for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x)
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) wrapSet(im, x, y, c);
}

void wrapRect(Image& im, int x, int y, int w, int h, Colour c) {
  for (int yy = y; yy < y + h; ++yy)
    for (int xx = x; xx < x + w; ++xx) wrapSet(im, xx, yy, c);
}

// Each of the count dots is lightened or darkened by 0.22 and, at random, doubled one pixel to the
// right, which is why positions stop short of the right and bottom edges.
void speckle(Image& im, int x, int y, int w, int h, Colour base, gfx::Rng& rng, int count) {
  for (int i = 0; i < count; ++i) {
    int px = x + rng.range(1, w - 3), py = y + rng.range(1, h - 3);
    Colour c = rng.range(0, 2) == 0 ? shade(base, 0.22) : shade(base, -0.22);
    im.set(px, py, c);
    if (rng.range(0, 1)) im.set(px + 1, py, c);
  }
}

// Order matters: the bottom shadow paints over the foot of the left highlight, and the right
// shadow starts two rows down so it leaves the top highlight intact; the outline goes on last.
void bevel(Image& im, int x, int y, int w, int h, Colour base, Colour edge, bool outline) {
  im.fillRect(x, y, w, h, base);
  im.fillRect(x, y, w, 2, shade(base, 0.35));
  im.fillRect(x, y, 2, h, shade(base, 0.2));
  im.fillRect(x, y + h - 2, w, 2, shade(base, -0.3));
  im.fillRect(x + w - 2, y + 2, 2, h - 2, shade(base, -0.2));
  if (outline) im.rect(x, y, w, h, edge);
}

// Bricks start at -bw so that odd rows, shifted by bw / 2, still reach the left edge. Each brick
// is bw - 1 by bh - 1, leaving a mortar line right and below. With bw = 16 and bh = 8 in a 32
// cell, that is four rows, each odd row shifted 8 px.
void brickCell(Image& c, Colour brick, Colour mortar, int bw, int bh, gfx::Rng& rng) {
  c.fill(mortar);
  for (int row = 0; row * bh < kCell; ++row) {
    int off = (row % 2) ? bw / 2 : 0;
    for (int bx = -bw; bx < kCell; bx += bw) {
      Colour b = gfx::mix(brick, shade(brick, rng.range(0, 1) ? 0.12 : -0.12), rng.unit());
      int x0 = bx + off, y0 = row * bh;
      for (int y = y0; y < y0 + bh - 1; ++y)
        for (int x = x0; x < x0 + bw - 1; ++x) {
          // Shading per brick: top row lit, second-last row and second-last column darkened.
          Colour p = b;
          if (y == y0) p = shade(b, 0.3);
          else if (y == y0 + bh - 2) p = shade(b, -0.3);
          else if (x == x0 + bw - 2) p = shade(b, -0.2);
          c.set(x, y, p);
        }
    }
  }
}

}  // namespace art

namespace {

const AreaArt* const kDungeonAreas[] = {&kSlimeArt, &kMainArt, &kCastleArt, &kTrapArt, &kInertiaArt, &kRelicArt,
                                          &kLabyrinthArt, &kHiddenArt, &kDemoArt};

bool save(const Image& im, const std::string& path) {
  if (im.savePng(path)) return true;
  std::fprintf(stderr, "worldgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

// Each area gets a chip sheet, a background, a name banner and a minimap sheet. ok is folded with
// &=, so a failed write does not stop the loop, and the result is false if any write failed.
bool writeDungeonArt(const std::string& data, const std::string& maps) {
  bool ok = true;
  for (const AreaArt* area : kDungeonAreas) {
    Image chips = drawChipSet(*area->theme);
    // Areas without a decorator keep the plain sheet from drawChipSet.
    if (area->decorateChips) area->decorateChips(chips, *area->theme);
    ok &= save(chips, data + area->chipFile);
    ok &= save(area->drawBackground(), data + area->backgroundFile);
    ok &= save(drawBanner(area->displayName, area->plate, area->edge), data + "MapName_" + area->prefix + ".png");
    std::vector<Image> cells;
    // Maps are read row by row as prefix_x-y; an unreadable map becomes a plain dark-blue cell so
    // the sheet's grid stays complete.
    for (int y = 1; y <= area->height; ++y)
      for (int x = 1; x <= area->width; ++x) {
        std::string name = std::string(area->prefix) + "_" + std::to_string(x) + "-" + std::to_string(y);
        mapfile::MapFile map;
        std::string error;
        if (mapfile::loadMapFile(maps + name + ".map", map, error)) {
          cells.push_back(drawMinimapPiece(map));
        } else {
          cells.push_back(Image(mapfile::kFieldColumns, mapfile::kFieldRows, gfx::rgb(24, 28, 56)));
        }
      }
    ok &= save(gfx::makeSheet(cells, area->width, mapfile::kFieldColumns, mapfile::kFieldRows),
               data + "MapData_" + area->prefix + ".png");
  }
  return ok;
}

}  // namespace world
