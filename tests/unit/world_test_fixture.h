// A small world on the headless platform: a temporary game folder the tests write maps into,
// every world-related state reset, and helpers that build maps in memory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/images.h"
#include "enemies/enemy.h"
#include "map_file.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "world/areas.h"
#include "world/field.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace worldtest {

namespace fs = std::filesystem;

// A map of solid floor (tile 2, attribute 21) on row 44, empty elsewhere.
inline mapfile::MapFile floorMap() {
  mapfile::MapFile m;
  m.attributes[2] = 21;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 44, 2);
  return m;
}

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    root_ = fs::temp_directory_path() /
            ("hb3-world-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* dir : {"map", "data", "sound", "text", "save"}) fs::create_directories(root_ / dir);
    gApp.reset();
    gApp.workingDirectory = GameString(root_.string());
    text::setWorkingDirectory(root_.string());
    gApp.oldScreen = plat::makeScreenImage(640, 480);
    gApp.newScreen = plat::makeScreenImage(640, 480);
    gApp.messageBackdrop = plat::makeScreenImage(640, 480);
    gImages.reset();
    gInput.reset();
    gPlayer.reset();
    gProgress.reset();
    gTiles.reset();
    gMap.reset();
    gArea.reset();
    gPools.reset();
    gEnemies.reset();
    gField.reset();
    gHud.reset();
    gSound.currentMusicName.clear();
  }

  void TearDown() override {
    stopMusic();
    gMap.reset();
    gArea.reset();
    plat::shutdown();
    fs::remove_all(root_);
  }

  void writeBytes(const std::string& rel, const std::vector<uint8_t>& bytes) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream out(root_ / rel, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  void writeMap(const std::string& name, const mapfile::MapFile& m) {
    writeBytes("map/" + name + ".map", mapfile::writeMapFile(m));
  }
  // Writes a 24-bit BMP picture of w x h in one colour.
  void writeBmp(const std::string& rel, int w, int h, uint8_t r = 128, uint8_t g = 128, uint8_t b = 128) {
    int rowBytes = (w * 3 + 3) / 4 * 4;
    uint32_t dataSize = uint32_t(rowBytes * h);
    std::vector<uint8_t> f(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    put32(2, uint32_t(f.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));
    f[26] = 1;
    f[28] = 24;
    put32(34, dataSize);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        size_t at = 54 + size_t(y) * rowBytes + size_t(x) * 3;
        f[at] = b;
        f[at + 1] = g;
        f[at + 2] = r;
      }
    }
    writeBytes(rel, f);
  }
  // Loads a map by name; 1 when loaded.
  int load(const std::string& name) {
    gMap.mapName = GameString(name);
    return loadMap();
  }
  void placeHero(int px, int py) {
    gPlayer.px = px;
    gPlayer.py = py;
    gPlayer.x = px;
    gPlayer.y = py;
  }
  // A cell image of one colour, made from the back buffer.
  static int solidImage(int w, int h, uint32_t colour) {
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    plat::drawRect(0, 0, w, h, colour, true);
    int image = plat::makeScreenImage(w, h);
    plat::captureScreen(0, 0, w, h, image);
    plat::clearScreen();
    return image;
  }
  static uint32_t pixel(int x, int y) { return plat::backBuffer()[y * 640 + x] & 0xFFFFFFu; }

  fs::path root_;
};

}  // namespace worldtest
