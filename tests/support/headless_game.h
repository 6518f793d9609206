// A small game on the headless platform for module tests: a temporary game folder named after
// the test (maps, pictures and scripts written by the test), every module's state reset, the
// four screen images made, and helpers to build and load maps in memory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/reset_all_state.h"
#include "core/app_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "map_file.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "scenes/map_change.h"
#include "world/areas.h"
#include "world/map.h"

namespace testgame {

namespace fs = std::filesystem;

// A map of solid floor (tile 2, attribute 21) on row 44, empty elsewhere.
inline mapfile::MapFile floorMap() {
  mapfile::MapFile m;
  m.attributes[2] = 21;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 44, 2);
  return m;
}

class HeadlessGameTest : public ::testing::Test {
 protected:
  // prefix names the temporary folder ("hb3-<prefix>-<pid>-<test>").
  explicit HeadlessGameTest(const char* prefix) : prefix_(prefix) {}

  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    root_ = fs::temp_directory_path() / ("hb3-" + std::string(prefix_) + "-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* dir : {"map", "data", "sound", "text", "save"}) fs::create_directories(root_ / dir);
    resetAllState();
    gApp.workingDirectory = GameString(root_.string());
    text::setWorkingDirectory(root_.string());
    gApp.oldScreen = plat::makeScreenImage(640, 480);
    gApp.newScreen = plat::makeScreenImage(640, 480);
    gApp.messageBackdrop = plat::makeScreenImage(640, 480);
    gInput.previousTick = plat::tickCount();  // the virtual clock starts again with every test
  }

  void TearDown() override {
    stopMusic();
    gMap.reset();
    gArea.reset();
    plat::shutdown();
    fs::remove_all(root_);
  }

  void writeBytes(const std::string& rel, const std::string& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream out(root_ / rel, std::ios::binary);
    out << bytes;
  }
  void writeBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    writeBytes(rel, std::string(bytes.begin(), bytes.end()));
  }
  void writeMap(const std::string& name, const mapfile::MapFile& m) {
    writeBytes("map/" + name + ".map", mapfile::writeMapFile(m));
  }
  // Loads a map by name; 1 when loaded.
  int load(const std::string& name) {
    gMap.mapName = GameString(name);
    return loadMap();
  }
  static void placeHero(int px, int py) {
    gPlayer.px = px;
    gPlayer.py = py;
    gPlayer.x = px;
    gPlayer.y = py;
  }

  fs::path root_;

 private:
  const char* prefix_;
};

}  // namespace testgame
