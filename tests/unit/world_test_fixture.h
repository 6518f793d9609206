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
#include "support/bmp_picture.h"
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
    const uint32_t colour = uint32_t(r) << 16 | uint32_t(g) << 8 | b;
    writeBytes(rel, testpics::bmp24(w, h, [colour](int, int) { return colour; }));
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
