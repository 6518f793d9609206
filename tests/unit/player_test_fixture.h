// The hero on a tile map filled in memory, on the headless platform: every state the hero
// touches reset, helpers to lay tiles and to run frames with buttons held.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/images.h"
#include "core/input.h"
#include "core/settings.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/player_internal.h"
#include "ui/items.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace playertest {

// Tile numbers the tests use, each with its own attribute.
enum TestTile : int {
  kBroken = 1,  // what broken and crumbling blocks become: solid here
  kWall = 2,
  kOneWay = 3,
  kSpike = 4,
  kCrumble = 5,
  kBreakBelow = 6,
  kBreakAbove = 7,
  kBreakable = 8,
  kShopTile = 9,
  kPlainWall = 10,  // a wall no power breaks
};

// Buttons and directions held in one frame.
struct Keys {
  bool left = false, right = false, up = false, down = false;
  bool jump = false, shot = false, change = false, sword = false, dash = false, downHold = false;
  bool ok = false, cancel = false;
};

inline Keys none() { return {}; }
inline Keys right() { Keys k; k.right = true; return k; }
inline Keys jump() { Keys k; k.jump = true; return k; }
inline Keys shot() { Keys k; k.shot = true; return k; }
inline Keys dash() { Keys k; k.dash = true; return k; }

class PlayerTest : public ::testing::Test {
 public:
  static constexpr int kFloorRow = 40;
  static constexpr int kStandY = kFloorRow * 32 - 64;

  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    gApp.reset();
    gImages.reset();
    gInput.reset();
    gSettings.reset();
    gDebug.reset();
    gPlayer.reset();
    gTiles.reset();
    gMap.reset();
    gPools.reset();
    gField.reset();
    gGameOver.reset();
    gTiles.attributes[kBroken] = 21;
    gTiles.attributes[kWall] = 21;
    gTiles.attributes[kOneWay] = 20;
    gTiles.attributes[kSpike] = 22;
    gTiles.attributes[kCrumble] = 23;
    gTiles.attributes[kBreakBelow] = 18;
    gTiles.attributes[kBreakAbove] = 17;
    gTiles.attributes[kBreakable] = 21;
    gTiles.attributes[kShopTile] = 2;
    gTiles.attributes[kPlainWall] = 24;
    for (int c = 0; c < kFieldColumns; ++c) tileAt(c, kFloorRow) = kWall;
  }
  void TearDown() override { plat::shutdown(); }

  static void give(int item) { gPlayer.items[itemFlagIndex(item)] = 1; }

  // The hero standing with the left edge of his sprite on column `column` of the floor.
  static void standAt(int column, int y = kStandY) {
    Player& p = gPlayer;
    p.x = column * 32;
    p.y = y;
    p.px = static_cast<int>(p.x);
    p.py = static_cast<int>(p.y);
    p.airborne = 0;
    p.vx = p.vy = 0;
    // The camera as the field frame places it.
    gField.camera.camX = std::clamp(p.px - 288, 0, kFieldWidth - 640);
    gField.camera.camY = std::clamp(p.py - 208, 0, kFieldHeight - 480);
  }

  static void hold(const Keys& k) {
    int raw = 0;
    if (k.down) raw |= plat::kPadDown;
    if (k.left) raw |= plat::kPadLeft;
    if (k.right) raw |= plat::kPadRight;
    if (k.up) raw |= plat::kPadUp;
    gInput.rawPad = raw;
    gInput.state = InputState{};
    gInput.state.jump = k.jump;
    gInput.state.shot = k.shot;
    gInput.state.shotChange = k.change;
    gInput.state.sword = k.sword;
    gInput.state.dash = k.dash;
    gInput.state.downHold = k.downHold;
    gInput.state.ok = k.ok;
    gInput.state.cancel = k.cancel;
  }

  // One field frame of the hero: the update with these keys held.
  static void step(const Keys& k = {}) {
    hold(k);
    updatePlayer();
  }
  // The update and the drawing, as the field frame runs them.
  static void stepAndDraw(const Keys& k = {}) {
    step(k);
    drawPlayer();
  }

  static int shotsInUse() { return gPools.playerShotCount; }
  static int effectsOfKind(int kind) {
    int n = 0;
    for (const Effect& e : gPools.effects) n += e.inUse && e.kind == kind;
    return n;
  }
};

}  // namespace playertest
