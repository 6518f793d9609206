// A small world on the headless platform: a temporary game folder the tests write maps into,
// every world-related state reset, and helpers that build maps in memory.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "enemies/enemy.h"
#include "map_file.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/field.h"
#include "support/headless_game.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace worldtest {

namespace fs = std::filesystem;

using testgame::floorMap;

class WorldTest : public testgame::HeadlessGameTest {
 protected:
  WorldTest() : HeadlessGameTest("world") {}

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

};

}  // namespace worldtest
