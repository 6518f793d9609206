// worldgen: writes the world pictures into the game's data folder.
// Usage: worldgen <data dir> <map dir>
//   chip_practice.png, chip_home.png    tile chip sets (8 x 28 cells of 32 x 32)
//   bg_practice.png, bg_home.png, bg_home_cellar.png    640 x 480 backgrounds, seamless
//                                       both ways
//   MapName_Practice.png, MapName_Home.png      area name banners
//   MapData_Practice.png, MapData_Home.png      minimap pieces, one 76 x 47 cell per map
//   bg_shop01.png                       the shop's picture
//   and for every dungeon area (area_*.cpp): chip_<area>.png, bg_<area>.png, MapName_<Area>.png,
//   MapData_<Area>.png
#include <cstdio>
#include <string>
#include <vector>

#include "world_art.h"

namespace {

struct Area {
  const char* prefix;  // map name prefix without its underscore
  const char* displayName;
  int width, height;
};

const Area kAreas[] = {
    {"Practice", "チュートリアルダンジョン", 2, 2},
    {"Home", "地上", 1, 2},
};

bool save(const gfx::Image& im, const std::string& path) {
  if (im.savePng(path)) return true;
  std::fprintf(stderr, "worldgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: worldgen <data dir> <map dir>\n");
    return 2;
  }
  const std::string data = std::string(argv[1]) + "/", maps = std::string(argv[2]) + "/";
  gfx::ensureDir(data);
  bool ok = true;
  ok &= save(world::drawChipSet(world::kPracticeTheme), data + "chip_practice.png");
  ok &= save(world::drawChipSet(world::kHomeTheme), data + "chip_home.png");
  ok &= save(world::drawPracticeBackground(), data + "bg_practice.png");
  ok &= save(world::drawHomeBackground(), data + "bg_home.png");
  ok &= save(world::drawCellarBackground(), data + "bg_home_cellar.png");
  ok &= save(world::drawShopPicture(), data + "bg_shop01.png");
  ok &= save(world::drawBanner(kAreas[0].displayName, gfx::rgb(150, 96, 200), gfx::rgb(48, 28, 72)),
             data + "MapName_Practice.png");
  ok &= save(world::drawBanner(kAreas[1].displayName, gfx::rgb(90, 180, 90), gfx::rgb(28, 60, 36)),
             data + "MapName_Home.png");
  for (const auto& area : kAreas) {
    std::vector<gfx::Image> cells;
    for (int y = 1; y <= area.height; ++y)
      for (int x = 1; x <= area.width; ++x) {
        std::string name = std::string(area.prefix) + "_" + std::to_string(x) + "-" + std::to_string(y);
        mapfile::MapFile map;
        std::string error;
        if (!mapfile::loadMapFile(maps + name + ".map", map, error)) {
          std::fprintf(stderr, "worldgen: %s\n", error.c_str());
          return 1;
        }
        cells.push_back(world::drawMinimapPiece(map));
      }
    ok &= save(gfx::makeSheet(cells, area.width, mapfile::kFieldColumns, mapfile::kFieldRows),
               data + "MapData_" + area.prefix + ".png");
  }
  ok &= world::writeDungeonArt(data, maps);
  return ok ? 0 : 1;
}
