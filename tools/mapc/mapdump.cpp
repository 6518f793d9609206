// mapdump: shows a compiled .map file.
//   mapdump <file.map>                                  prints the map as source text
//   mapdump --png <file.map> <chip.png> <out.png> [bg.png] [scale]
//        draws a preview: background, tiles from the chip image, boxes (gold), key switches
//        (magenta), lifts (cyan, blinking ones hatched); scale 1 = full size, 2 = half size.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gfx.h"
#include "map_file.h"
#include "map_source.h"

namespace {

// Loads any image SDL_image can read into a gfx::Image, converting it to ARGB8888 first so every
// pixel is one 32-bit value.
bool loadImage(const std::string& path, gfx::Image& out) {
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) return false;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!c) return false;
  out = gfx::Image(c->w, c->h);
  for (int y = 0; y < c->h; ++y) {
    // Rows are stepped by pitch, not width, because surface rows may be padded.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
    // The alpha byte is forced to opaque, so transparency in the file is dropped.
    for (int x = 0; x < c->w; ++x) out.px[size_t(y) * c->w + x] = row[x] | 0xFF000000u;
  }
  SDL_FreeSurface(c);
  return true;
}

// Draws the playfield at 32 pixels per cell in layers: background, tiles, boxes, key switches,
// then lifts. It then shrinks the result by scale and writes it as PNG.
int preview(const mapfile::MapFile& map, const std::string& chipPath, const std::string& outPath,
            const std::string& bgPath, int scale) {
  using namespace mapfile;
  gfx::Image chip;
  if (!loadImage(chipPath, chip)) {
    std::fprintf(stderr, "cannot read %s\n", chipPath.c_str());
    return 1;
  }
  gfx::Image full(kFieldColumns * 32, kFieldRows * 32, gfx::rgb(40, 40, 60));
  gfx::Image bg;
  // A background that cannot be loaded is ignored and the plain fill stays; a loaded one is
  // repeated from the top-left corner.
  if (!bgPath.empty() && bgPath != "-" && loadImage(bgPath, bg)) {
    for (int y = 0; y < full.h; y += bg.h)
      for (int x = 0; x < full.w; x += bg.w) full.blit(bg, x, y, false);
  }
  for (int y = 0; y < kFieldRows; ++y) {
    for (int x = 0; x < kFieldColumns; ++x) {
      int n = map.tile(x, y);
      // Tile 0 and numbers outside the chip set are not drawn. The chip image has 8 cells per row,
      // so tile 19 is cut from x 96, y 64.
      if (n <= 0 || n >= kChipCells) continue;
      full.blit(chip.crop((n % 8) * 32, (n / 8) * 32, 32, 32), x * 32, y * 32, true);
    }
  }
  for (const Placement& b : map.boxes) {
    full.fillRect(b.x * 32 + 4, b.y * 32 + 10, 24, 20, gfx::rgb(230, 170, 40));
    full.rect(b.x * 32 + 4, b.y * 32 + 10, 24, 20, gfx::rgb(90, 50, 20));
  }
  for (int j = 0; j < kActiveKeySwitches; ++j) {
    const KeySwitchRecord& k = map.keySwitches[size_t(j)];
    if (k.active != 1) continue;
    full.fillRect(k.x * 32 + 6, k.y * 32 + 6, 20, 20, gfx::rgb(230, 60, 200));
  }
  for (const Placement& l : map.lifts) {
    // Lift kinds 0..3 use chip cell 2 with a cyan frame; higher kinds use cell 3 with an orange
    // frame.
    int cell = l.value <= 3 ? 2 : 3;
    full.blit(chip.crop((cell % 8) * 32, (cell / 8) * 32, 32, 32), l.x * 32, l.y * 32, true);
    full.rect(l.x * 32, l.y * 32, 32, 32, l.value <= 3 ? gfx::rgb(0, 220, 255) : gfx::rgb(255, 120, 0));
  }
  // A zero or negative scale, such as atoi gives for a non-number, becomes 1.
  if (scale < 1) scale = 1;
  gfx::Image out(full.w / scale, full.h / scale);
  // Keeps every scale-th pixel without averaging; at scale 2 the 2432 x 1504 playfield image
  // becomes 1216 x 752.
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x) out.set(x, y, full.get(x * scale, y * scale));
  if (!out.savePng(outPath)) {
    std::fprintf(stderr, "cannot write %s\n", outPath.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool png = argc >= 2 && std::string(argv[1]) == "--png";
  // Plain mode takes exactly one argument. --png takes the map, chip and output paths, plus an
  // optional background and scale.
  if ((!png && argc != 2) || (png && (argc < 5 || argc > 7))) {
    std::fprintf(stderr,
                 "usage: mapdump <file.map>\n"
                 "       mapdump --png <file.map> <chip.png> <out.png> [bg.png|-] [scale]\n");
    return 2;
  }
  mapfile::MapFile map;
  std::string error;
  if (!mapfile::loadMapFile(argv[png ? 2 : 1], map, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (!png) {
    std::fputs(mapfile::dumpMapSource(map).c_str(), stdout);
    return 0;
  }
  // Scale defaults to 2, half size.
  return preview(map, argv[3], argv[4], argc >= 6 ? argv[5] : "", argc >= 7 ? std::atoi(argv[6]) : 2);
}
