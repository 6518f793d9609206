// Enemies in the running game: a map's placements of set 1 fall to the floor, walk, turn at a
// wall and shoot; maps of sets without a roster count their placements that never act.
#include <gtest/gtest.h>

#include <algorithm>

#include "map_file.h"
#include "support/game_harness.h"
#include "support/test_maps.h"

namespace {

using harness::GameFolder;
using harness::writeMap;
using harness::everyFrame;
using harness::RunOptions;

// Tile 2 is laid along row 44, so the floor's top is at pixel y 1408 (44 × 32); the wall in the
// first test reuses the same tile.
mapfile::MapFile floorMap() {
  mapfile::MapFile m;
  m.attributes[2] = 21;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 44, 2);
  return m;
}

TEST(EnemiesField, PlacedSlimesFallToTheFloorWalkTurnAndShoot) {
  GameFolder game("enemies-walk");
  mapfile::MapFile m = floorMap();
  m.enemySet = 1;
  // Columns and rows are 32-pixel tiles: the walker starts at x 640, row 30, and falls to the
  // floor; the stander starts at x 800.
  m.enemies = {{20, 30, 1}, {25, 38, 0}};  // スライム 1 walks at 0.5, スライム 0 stands
  // Four tiles stacked on the floor in column 15, left of the walker's start, give it a wall to
  // reach and turn at.
  for (int r = 40; r <= 43; ++r) m.setTile(15, r, 2);  // a wall at x 480..511
  writeMap(game, "Slime_1-1", m);
  game.writeDebugStart("Slime_1-1", 8, 42);
  RunOptions o;
  o.frames = 800;
  o.dumpFrames = everyFrame(10, 800);
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  // Each holds the first dump frame of its event; 0 means not yet seen, which the checks after the
  // loop rely on.
  int landed = 0, turned = 0, shot = 0;
  // leftmost starts far above any map x so the first min takes the real position.
  int landedX = 0, leftmost = 10000, shotLife = 0;
  double shotX = 0;
  for (int f : o.dumpFrames) {
    const auto& d = r.dump(f);
    if (d.integer("scene") != 1) continue;
    EXPECT_EQ(d.integer("enemySet"), 1);
    EXPECT_EQ(d.integer("enemyCount"), 2);
    ASSERT_EQ(d.at("enemies").items.size(), 2u) << f;
    EXPECT_EQ(d.integer("enemies.0.slot"), 0);
    EXPECT_EQ(d.integer("enemies.0.imageSet"), 1);
    EXPECT_EQ(d.integer("enemies.0.pattern"), 1);
    EXPECT_EQ(d.integer("enemies.0.maxLife"), 64);
    EXPECT_EQ(d.integer("enemies.1.level"), 12);
    if (!landed && d.integer("enemies.0.airborne") == 0) {
      landed = f;
      landedX = d.integer("enemies.0.x");
      // 1343 + 64 = 1407, the pixel row just above the floor's top at 1408.
      EXPECT_EQ(d.integer("enemies.0.y"), 1343) << "body bottom 64 just above the floor at 1408";
      EXPECT_EQ(d.integer("enemies.0.facing"), -1) << "towards the hero on its left";
    }
    // Facing flips from -1 to 1 only after it has walked left into the wall.
    if (landed && !turned && d.integer("enemies.0.facing") == 1) turned = f;
    if (landed) {
      EXPECT_EQ(d.integer("enemies.0.y"), 1343) << f;
      leftmost = std::min(leftmost, d.integer("enemies.0.x"));
    }
    if (!shot && !d.at("enemyShots").items.empty()) {
      shot = f;
      EXPECT_EQ(d.integer("enemyShots.0.power"), 10);
      EXPECT_EQ(d.integer("enemyShots.0.row"), 2);
      EXPECT_EQ(d.integer("enemyShots.0.column"), 0);
      // Squaring vx accepts either direction: 2.25 means a speed of 1.5.
      EXPECT_DOUBLE_EQ(d.num("enemyShots.0.vx") * d.num("enemyShots.0.vx"), 2.25) << "slow, straight ahead";
      // Fired since the last dump ten frames ago, with 255 frames to live, one gone each frame.
      EXPECT_GE(d.integer("enemyShots.0.life"), 255 - 10);
      EXPECT_LT(d.integer("enemyShots.0.life"), 255);
      shotLife = d.integer("enemyShots.0.life");
      shotX = d.num("enemyShots.0.x");
    } else if (shot && f == shot + 10) {
      ASSERT_FALSE(d.at("enemyShots").items.empty()) << "the shot still flies";
      EXPECT_EQ(d.integer("enemyShots.0.life"), shotLife - 10);
      EXPECT_DOUBLE_EQ(d.num("enemyShots.0.x"), shotX + 10 * d.num("enemyShots.0.vx"));
    }
  }
  ASSERT_GT(landed, 0) << "never landed";
  ASSERT_GT(turned, landed) << "never turned at the wall";
  EXPECT_GE(leftmost, 499) << "its body's left edge (12) never enters the wall (x 480..511)";
  // The upper bound shows it reached the wall before turning, not somewhere short of it.
  EXPECT_LE(leftmost, 504);
  EXPECT_GT(shot, 0) << "never shot";
  const auto& late = r.dump(800);
  EXPECT_GT(late.integer("enemies.0.x"), 499) << "walks back to the right";
  EXPECT_LT(landedX, 640);
  // Column 25 × 32 = 800: no movement since the start.
  EXPECT_EQ(late.integer("enemies.1.x"), 800) << "スライム 0 does not move";
  EXPECT_EQ(late.integer("enemies.1.y"), 1343);
  EXPECT_EQ(late.integer("spawnedEnemyCount"), 0);
}

TEST(EnemiesField, SetsWithoutARosterCountPlacementsThatNeverAct) {
  // Both sets are expected to have no roster; a third placement with kind 7 is added.
  for (int set : {0, 20}) {
    GameFolder game("enemies-empty-" + std::to_string(set), false);
    mapfile::MapFile m = floorMap();
    m.enemySet = set;
    m.enemies = {{20, 30, 1}, {25, 38, 0}, {26, 38, 7}};
    writeMap(game, "Slime_1-1", m);
    game.writeDebugStart("Slime_1-1", 8, 42);
    RunOptions o;
    o.frames = 200;
    o.dumpFrames = {200};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& d = r.dump(200);
    EXPECT_EQ(d.integer("scene"), 1);
    EXPECT_EQ(d.integer("enemySet"), set);
    // The count keeps every placement although none becomes a live enemy or fires.
    EXPECT_EQ(d.integer("enemyCount"), 3);
    EXPECT_TRUE(d.at("enemies").items.empty()) << set;
    EXPECT_TRUE(d.at("enemyShots").items.empty());
  }
}

}  // namespace
