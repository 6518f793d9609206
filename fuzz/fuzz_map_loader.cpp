// Feeds arbitrary bytes to the map loader: first to the parser directly, then as a map file in a
// temporary game folder through loadMap, so that a file the parser accepts is also committed
// into the running game (placements, edits, assets by name, areas), and its enemies run a few
// frames.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/map_change.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/map_parser.h"

namespace {

std::string gMapPath;

void setUpOnce() {
  plat::Config config;
  config.headless = true;
  plat::init(config);
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("hb3-fuzz-map-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "map");
  gApp.workingDirectory = GameString(root.string());
  text::setWorkingDirectory(root.string());
  gMapPath = (root / "map" / "Slime_2-2.map").string();
  gPlayer.reset();
  gProgress.reset();
  // Every edit of the area table may apply.
  for (int k = 0; k < 16; ++k) gProgress.bossFlags[k] = 1;
  for (int n = 1; n <= 8; ++n) areaFlag(n) = 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    setUpOnce();
    ready = true;
  }
  static ParsedMap parsed;
  if (!parseMapFile(data, size, parsed, nullptr)) return 0;

  FILE* f = std::fopen(gMapPath.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  // A prefix of the table, so that its edits, minimap and banner code run.
  static const char* const kNames[] = {"Slime_2-2", "Main_2-2", "Relic_2-5", "Home_1-1"};
  static int turn = 0;
  const char* name = kNames[turn++ % 4];
  std::filesystem::rename(gMapPath, std::filesystem::path(gMapPath).replace_filename(std::string(name) + ".map"));
  gMap.mapName = GameString(name);
  if (loadMap() != 1) {
    std::fprintf(stderr, "a map the parser accepts was not loaded\n");
    std::abort();
  }
  // A few frames of the enemies the map placed, wherever the file put them.
  placeCamera();
  for (int frame = 0; frame < 3; ++frame) {
    updateRandomSpawning(gField.camera.camX);
    updateEnemies();
    flyEnemyShots();
  }
  std::filesystem::remove(std::filesystem::path(gMapPath).replace_filename(std::string(name) + ".map"));
  return 0;
}
