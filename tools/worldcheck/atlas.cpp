/*
 * Draws one overview picture per area. Each map of the area's grid, plus any map file found in
 * columns east of it up to column 9, is rendered at a quarter of its size into its own cell of one
 * image. Tiles come from the map's chip sheet, with its background showing through key-coloured
 * pixels, and each picture is loaded through SDL_image once per path and cached. Enemies, boxes,
 * active key switches and door tiles are drawn on top, and when `progression` is set anything
 * missing from the search's goals is drawn red.
 */
#include "atlas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <map>

#include "gfx.h"
#include "map_file.h"

namespace atlas {

namespace {

constexpr int kScale = 4;
constexpr int kMapW = mapfile::kFieldColumns * 32 / kScale;  // 608
constexpr int kMapH = mapfile::kFieldRows * 32 / kScale;     // 376

// Converts to 32-bit ARGB so each pixel reads as one uint32_t. Rows are stepped by pitch / 4
// because a row may be padded, and alpha is forced opaque. On failure `out` is left as it was.
bool loadPng(const std::string& path, gfx::Image& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  out = gfx::Image(c->w, c->h);
  for (int y = 0; y < c->h; ++y)
    for (int x = 0; x < c->w; ++x)
      out.px[size_t(y) * c->w + x] = static_cast<uint32_t*>(c->pixels)[size_t(y) * (c->pitch / 4) + x] | 0xFF000000u;
  SDL_FreeSurface(c);
  return true;
}

// A failed load is cached as an empty image of width 0, so a missing file is tried only once and
// get returns null for it each time.
struct Pictures {
  std::map<std::string, gfx::Image> cache;
  const gfx::Image* get(const std::string& path) {
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.w ? &it->second : nullptr;
    gfx::Image im;
    loadPng(path, im);
    auto& slot = cache[path] = im;
    return slot.w ? &slot : nullptr;
  }
};

// Tile t picks a 32 x 32 cell of a chip sheet 8 tiles wide, so t = 10 reads from (64, 32). Tile 0,
// a tile of 224 or more, a missing sheet or a key-coloured pixel falls through to the background,
// tiled by wrapping; without a background a fixed dark colour is used.
gfx::Colour sample(const mapfile::MapFile& m, const gfx::Image* chip, const gfx::Image* bg, int wx, int wy) {
  int t = m.tile(wx / 32, wy / 32);
  if (t > 0 && chip && t < 224) {
    gfx::Colour c = chip->get((t % 8) * 32 + wx % 32, (t / 8) * 32 + wy % 32);
    if (c != gfx::kKey) return c;
  }
  if (bg) return bg->get(wx % bg->w, wy % bg->h);
  return gfx::rgb(20, 20, 30);
}

// Draws a one-pixel black border, then the fill, or red when the goal was not reached.
void marker(gfx::Image& im, int x, int y, int size, gfx::Colour fill, bool ok) {
  im.fillRect(x - size / 2 - 1, y - size / 2 - 1, size + 2, size + 2, gfx::kBlack);
  im.fillRect(x - size / 2, y - size / 2, size, size, ok ? fill : gfx::rgb(255, 40, 40));
}

}  // namespace

bool writeAreaAtlas(const AreaInfo& area, const std::string& gameDir, const std::string& dir, const reach::Goals& got,
                    bool progression) {
  Pictures pics;
  auto nameAt = [&](int gx, int gy) { return std::string(area.prefix) + std::to_string(gx) + "-" + std::to_string(gy); };
  int columns = area.gridWidth;
  // Only maps east of the grid widen the atlas; the rows stay at the grid height.
  for (int gx = area.gridWidth + 1; gx <= 9; ++gx)
    for (int gy = 1; gy <= area.gridHeight; ++gy)
      if (std::filesystem::exists(gameDir + "/map/" + nameAt(gx, gy) + ".map")) columns = gx;
  const int w = columns * kMapW, h = area.gridHeight * kMapH;
  gfx::Image out(w, h, gfx::rgb(10, 10, 16));
  for (int gy = 1; gy <= area.gridHeight; ++gy)
    for (int gx = 1; gx <= columns; ++gx) {
      std::string name = nameAt(gx, gy);
      mapfile::MapFile m;
      std::string err;
      const int ox = (gx - 1) * kMapW, oy = (gy - 1) * kMapH;
      // A map that fails to load leaves a dark red cell and gets no markers or label.
      if (!mapfile::loadMapFile(gameDir + "/map/" + name + ".map", m, err)) {
        out.fillRect(ox, oy, kMapW, kMapH, gfx::rgb(60, 0, 0));
        continue;
      }
      const gfx::Image* chip = pics.get(gameDir + "/data/" + m.chipName);
      const gfx::Image* bg = pics.get(gameDir + "/data/" + m.backgroundName);
      for (int y = 0; y < kMapH; ++y)
        for (int x = 0; x < kMapW; ++x) {
          int r = 0, g = 0, b = 0;
          // Averages four samples, at offsets 0 and 2 on each axis, of the 4 x 4 block of world
          // pixels that one atlas pixel covers.
          for (int s = 0; s < 4; ++s) {
            gfx::Colour c = sample(m, chip, bg, x * kScale + (s % 2) * 2, y * kScale + (s / 2) * 2);
            r += gfx::red(c);
            g += gfx::green(c);
            b += gfx::blue(c);
          }
          out.set(ox + x, oy + y, gfx::rgb(r / 4, g / 4, b / 4));
        }
      const bool reached = !progression || got.maps.count(name) > 0;
      for (const auto& e : m.enemies) {
        // A map cell scales to 8 atlas pixels, as for boxes and switches. A value of 11 or more is
        // drawn as a smaller grey dot.
        int ex = ox + e.x * 32 / kScale + 8, ey = oy + e.y * 32 / kScale + 8;
        bool trap = e.value >= 11;
        out.fillCircle(ex, ey, trap ? 3 : 5, gfx::kBlack);
        out.fillCircle(ex, ey, trap ? 2 : 4, trap ? gfx::rgb(200, 200, 220) : gfx::rgb(240, 60, 160));
      }
      for (size_t i = 0; i < m.boxes.size(); ++i) {
        const auto& b = m.boxes[i];
        bool ok = !progression || got.boxes.count({name, int(i)}) > 0;
        marker(out, ox + b.x * 8 + 4, oy + b.y * 8 + 4, 8, b.value == 43 ? gfx::rgb(80, 240, 120) : gfx::rgb(255, 210, 40), ok);
      }
      for (int j = 0; j < 4; ++j) {
        const auto& s = m.keySwitches[j];
        if (s.active != 1) continue;
        marker(out, ox + s.x * 8 + 4, oy + s.y * 8 + 4, 8, gfx::rgb(200, 80, 255), !progression || got.switches.count({name, j}) > 0);
      }
      for (int y = 0; y < mapfile::kFieldRows; ++y)
        for (int x = 0; x < mapfile::kFieldColumns; ++x) {
          int a = m.attributeAt(x, y);
          if (a == 4 || a == 6 || a == 8) {
            // The key column * 100 + row matches the way the search records event tiles.
            bool ok = !progression || got.doors.count({name, x * 100 + y}) > 0;
            out.rect(ox + x * 8 - 2, oy + y * 8 - 2, 12, 20, ok ? gfx::rgb(60, 230, 255) : gfx::rgb(255, 40, 40));
          }
        }
      out.rect(ox, oy, kMapW, kMapH, gfx::rgb(255, 255, 255));
      gfx::Image label = gfx::renderText(name + (reached ? "" : "  (not reached)"), 14, reached ? gfx::kWhite : gfx::rgb(255, 80, 80), 2, gfx::kBlack);
      out.blit(label, ox + 4, oy + 2, true);
    }
  std::filesystem::create_directories(dir);
  std::string prefix = area.prefix;
  // A trailing underscore of the prefix is dropped from the file name.
  if (!prefix.empty() && prefix.back() == '_') prefix.pop_back();
  return out.savePng(dir + "/Atlas_" + prefix + ".png");
}

}  // namespace atlas
