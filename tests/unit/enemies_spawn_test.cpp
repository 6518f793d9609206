// Enemies entering the pool: map placements, copying a kind, the random spawner, and the tile
// queries spawning and movement use.
#include "enemy_test_fixture.h"

namespace {

using enemytest::EnemyTest;

// ---- Placements and copies -----------------------------------------------------------------

TEST_F(EnemyTest, AMapsPlacementsEnterThePoolAndEmptyKindsOnlyCount) {
  mapfile::MapFile m = testgame::floorMap();
  m.enemySet = 1;
  m.enemies = {{10, 40, 1}, {12, 40, 9}, {14, 40, 12}, {-3000000, 40, 0}, {20, 40, 16}};
  writeMap("Slime_1-1", m);
  testing::internal::CaptureStderr();
  ASSERT_EQ(load("Slime_1-1"), 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("1 enemies of unknown kind"), std::string::npos) << err;
  EXPECT_NE(err.find("1 enemies and 0 boxes off the grid"), std::string::npos) << err;
  EXPECT_EQ(gMap.enemySet, 1);
  EXPECT_EQ(gEnemies.enemyCount, 4) << "every kept placement counts, active or not";
  const Enemy& slime = gEnemies.enemies[0];
  EXPECT_EQ(slime.life, 64);
  EXPECT_EQ(slime.x, 320);
  EXPECT_EQ(slime.y, 1280);
  EXPECT_DOUBLE_EQ(slime.fy, 1280.0);
  EXPECT_EQ(slime.airborne, 1) << "it falls until it finds ground";
  EXPECT_EQ(slime.spawned, 0);
  EXPECT_EQ(gEnemies.enemies[1].life, 0) << "slot 9 of set 1 is empty: never active";
  EXPECT_EQ(gEnemies.enemies[2].life, 64) << "a needle trap";
  EXPECT_EQ(gEnemies.enemies[2].imageSet, 11);
  const Enemy& far = gEnemies.enemies[3];
  EXPECT_EQ(far.life, 60);
  EXPECT_LT(far.x, -32 - far.width) << "left for the enemy pass to remove";

  // Another map of the same set keeps the kind table; set 0 leaves the placements inert.
  m.enemies = {{10, 40, 1}};
  writeMap("Slime_2-1", m);
  ASSERT_EQ(load("Slime_2-1"), 1);
  EXPECT_EQ(gEnemies.enemyCount, 1);
  EXPECT_EQ(gEnemies.enemies[3].life, 0) << "the pool starts empty at every load";
  m.enemySet = 0;
  m.enemies = {{10, 40, 0}, {11, 40, 5}};
  writeMap("Slime_3-1", m);
  ASSERT_EQ(load("Slime_3-1"), 1);
  EXPECT_EQ(gEnemies.enemyCount, 2);
  EXPECT_EQ(gEnemies.enemies[0].life, 0);
  EXPECT_EQ(gEnemies.enemies[1].life, 0);
}

TEST_F(EnemyTest, ACopyFacesTheHeroAndABeatenBossNeverReturns) {
  useSet(1);
  placeHero(500, 600);
  Enemy& right = put(0, 1, 501, 100);
  EXPECT_EQ(right.facing, -1);
  Enemy& left = put(1, 1, 500, 100);
  EXPECT_EQ(left.facing, 1);
  EXPECT_EQ(left.x, 500);
  EXPECT_EQ(left.shotInterval, 140);
  EXPECT_EQ(left.shotTimer, 0);
  EXPECT_EQ(left.currentAttack, -1);
  EXPECT_EQ(put(2, 8, 100, 100).life, 2600);
  gProgress.bossFlags[0] = 1;
  EXPECT_EQ(put(3, 8, 100, 100).life, 0);
}

// ---- Random spawning -----------------------------------------------------------------------

class SpawnTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    useSet(1);
    for (int r = 44; r <= 46; ++r) wallRow(r, 0, 77);
    gMap.spawnSlots[1] = 1;  // スライム 1: 64 x 64, walks
    gMap.randomSpawnForbidden = 0;
  }
  // The hero (and so the camera) at a place, moving at vx.
  static void heroAt(int px, int py, double vx) {
    placeHero(px, py);
    gPlayer.vx = vx;
    placeCamera();
  }
  static void due() { gEnemies.spawnTimer = 1000; }
  // Attempts until one spawns: nine draws of random(8) may all miss the one slot that is set.
  static void spawnOne() {
    for (int attempt = 0; attempt < 100 && gEnemies.enemyCount == 0; ++attempt) {
      due();
      updateRandomSpawning(gField.camera.camX);
    }
  }
};

TEST_F(SpawnTest, NoSpawnSlotLeavesTheTimerAlone) {
  gMap.spawnSlots[1] = 0;
  gMap.randomSpawnForbidden = 1;
  for (int i = 0; i < 200; ++i) updateRandomSpawning(gField.camera.camX);
  EXPECT_EQ(gEnemies.spawnTimer, 0);
  EXPECT_EQ(gEnemies.enemyCount, 0);
}

TEST_F(SpawnTest, TheTimerRunsUntilTheIntervalAndAFullCountStopsIt) {
  heroAt(1000, 1300, 0);
  for (int i = 0; i < 9; ++i) updateRandomSpawning(gField.camera.camX);
  EXPECT_EQ(gEnemies.spawnTimer, 9) << "never before the interval of 10";
  for (int i = 0; i < 40 && gEnemies.enemyCount == 0; ++i) updateRandomSpawning(gField.camera.camX);
  EXPECT_EQ(gEnemies.enemyCount, 1) << "at most 10 + 30 frames";
  EXPECT_EQ(gEnemies.spawnTimer, 0);
  gEnemies.spawnedEnemyCount = gArea.spawnLimit;
  for (int i = 0; i < 50; ++i) updateRandomSpawning(gField.camera.camX);
  EXPECT_EQ(gEnemies.spawnTimer, 0) << "the area's limit holds the timer";
  gEnemies.spawnedEnemyCount = 0;
  gEnemies.enemyCount = kMaxEnemies;
  for (int i = 0; i < 50; ++i) updateRandomSpawning(gField.camera.camX);
  EXPECT_EQ(gEnemies.spawnTimer, 0) << "a full pool too";
}

TEST_F(SpawnTest, EnemiesEnterOnTheSideTheHeroHeadsForExceptAtTheMapsEnds) {
  struct Case {
    int px;
    double vx;
    int x;  // expected spawn x
  };
  // The view's left edge: camX = px - 288 (clamped to 0..1792); left x = camX - 63, right camX + 639.
  const Case cases[] = {
    {1000, -2.0, 712 - 63},
    {1000, 2.0, 712 + 639},
    {200, -2.0, 639},          // camera at 0: always from the right
    {352, -2.0, 64 + 639},     // camera at 64, still below 65
    {353, -2.0, 65 - 63},
    {2300, 2.0, 1792 - 63},    // camera at 1792: always from the left
    {2015, 2.0, 1727 + 639},   // camera at 1727: not yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.px);
    for (Enemy& e : gEnemies.enemies) e.life = 0;
    gEnemies.enemyCount = gEnemies.spawnedEnemyCount = 0;
    heroAt(c.px, 1300, c.vx);
    spawnOne();
    ASSERT_EQ(gEnemies.enemyCount, 1);
    EXPECT_EQ(gEnemies.spawnedEnemyCount, 1);
    const Enemy& e = gEnemies.enemies[0];
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.y, 42 * 32) << "standing on the floor of row 44";
    EXPECT_EQ(e.spawned, 1);
    EXPECT_EQ(e.life, 64);
    EXPECT_EQ(e.facing, c.x > c.px ? -1 : 1);
  }
}

// A walker looks down for ground only within the view: with the floor far below, it stands on
// the view's bottom row, its 64-pixel body filling the last two rows.
TEST_F(SpawnTest, AWalkerWithNoFloorInViewStandsOnTheViewsBottomRow) {
  for (int heroY : {300, 450, 700}) {
    SCOPED_TRACE(heroY);
    for (Enemy& e : gEnemies.enemies) e.life = 0;
    gEnemies.enemyCount = gEnemies.spawnedEnemyCount = 0;
    heroAt(1000, heroY, 2.0);
    const int camRow = gField.camera.camY / 32;
    ASSERT_LT(camRow + 15, 44) << "the floor lies below the view";
    spawnOne();
    ASSERT_EQ(gEnemies.enemyCount, 1);
    EXPECT_EQ(gEnemies.enemies[0].y, 32 * (camRow + 15 - 2));
  }
}

TEST_F(SpawnTest, FlyersKeepTheirRowAndStillHeroesChooseASideAtRandom) {
  gMap.spawnSlots[1] = 0;
  gMap.spawnSlots[3] = 1;  // in set 2: ビー 0, a flyer
  useSet(2);
  heroAt(1000, 1300, 0);
  int left = 0, right = 0;
  for (int i = 0; i < 60; ++i) {
    for (Enemy& e : gEnemies.enemies) e.life = 0;
    gEnemies.enemyCount = gEnemies.spawnedEnemyCount = 0;
    spawnOne();
    ASSERT_EQ(gEnemies.enemyCount, 1);
    const Enemy& e = gEnemies.enemies[0];
    (e.x < 1000 ? left : right) += 1;
    EXPECT_EQ(e.y % 32, 0);
    EXPECT_GE(e.y, 32 * 32);
    EXPECT_LE(e.y, 32 * 43) << "a free row above the floor";
  }
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
}

TEST_F(SpawnTest, TallKindsAndWalledViewsSpawnNothingButTheTimerStartsAgain) {
  heroAt(1000, 1300, 2.0);
  // A kind 15 tiles high finds no row, unless it is a ghost.
  gEnemyKinds.kinds[1].height = 480;
  for (int attempt = 0; attempt < 100; ++attempt) {
    due();
    updateRandomSpawning(gField.camera.camX);
    EXPECT_EQ(gEnemies.spawnTimer, 0);
  }
  EXPECT_EQ(gEnemies.enemyCount, 0);
  gEnemyKinds.kinds[1].ghost = 1;
  spawnOne();
  EXPECT_EQ(gEnemies.enemyCount, 1);

  // No free row within range tries.
  gEnemyKinds.kinds[1].height = 64;
  gEnemyKinds.kinds[1].ghost = 0;
  for (int r = 0; r < 47; ++r) wallRow(r, 0, 77);
  for (int attempt = 0; attempt < 100; ++attempt) {
    due();
    updateRandomSpawning(gField.camera.camX);
    EXPECT_EQ(gEnemies.spawnTimer, 0);
  }
  EXPECT_EQ(gEnemies.enemyCount, 1);
}

// ---- Tile queries --------------------------------------------------------------------------

TEST_F(EnemyTest, BlocksAreFreeWhenEveryCellHoldsTileZero) {
  tileAt(12, 7) = 9;  // a tile number with attribute 0 still fills its cell
  EXPECT_EQ(isBlockFree(10, 5, 2, 1), 1) << "columns 10..11, rows 5..6";
  EXPECT_EQ(isBlockFree(10, 5, 2, 2), 1);
  EXPECT_EQ(isBlockFree(10, 6, 2, 2), 0) << "columns 10..12, rows 6..7";
  EXPECT_EQ(isBlockFree(12, 7, 1, 0), 0);
  EXPECT_EQ(isBlockFree(12, 7, 0, 0), 1) << "no rows";
  EXPECT_EQ(isBlockFree(12, 7, 3, -1), 1) << "negative columns";
  EXPECT_EQ(isBlockFree(-5, -5, 200, 2), 1) << "cells outside the grid are empty";
}

TEST_F(EnemyTest, EachSideSamplesItsEdgeAndOnlyTheBottomStandsOnOneWayFloors) {
  struct Case {
    const char* what;
    int column, row, tile;
    int ghost, facing;
    int hits[4];  // left, right, top, bottom
  };
  // The enemy at (70, 70) with body 2, 2, 30, 30: edges at x 72 and 100, y 72 and 100.
  const Case cases[] = {
    {"wall at top left", 2, 2, 2, 0, 1, {1, 0, 1, 0}},
    {"wall at bottom right", 3, 3, 2, 0, 1, {0, 1, 0, 1}},
    {"facing left samples the same box", 3, 3, 2, 0, -1, {0, 1, 0, 1}},
    {"one-way floor below", 3, 3, 3, 0, 1, {0, 0, 0, 1}},
    {"one-way floor at the left foot", 2, 3, 3, 0, 1, {0, 0, 0, 1}},
    {"one-way floor above", 2, 2, 3, 0, 1, {0, 0, 0, 0}},
    {"ghost", 2, 2, 2, 1, 1, {0, 0, 0, 0}},
    {"nothing", 9, 9, 2, 0, 1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    gTiles.reset();
    gTiles.attributes[2] = 21;
    gTiles.attributes[3] = 20;
    tileAt(c.column, c.row) = c.tile;
    Enemy& e = gEnemies.enemies[0];
    e = Enemy{};
    e.fx = e.fy = 70.5;
    e.x = e.y = 70;
    e.width = e.height = 32;
    e.bodyLeft = e.bodyTop = 2;
    e.bodyRight = e.bodyBottom = 30;
    e.ghost = c.ghost;
    e.facing = c.facing;
    for (int side = 0; side < 4; ++side) EXPECT_EQ(enemyHitsTiles(side, 0), c.hits[side]) << c.what << " side " << side;
  }
  // A tall box samples every 32 pixels down its side.
  gTiles.reset();
  gTiles.attributes[2] = 21;
  tileAt(2, 4) = 2;
  Enemy& tall = gEnemies.enemies[1];
  tall = Enemy{};
  tall.fx = tall.fy = 64;
  tall.bodyRight = 32;
  tall.bodyBottom = 128;
  EXPECT_EQ(enemyHitsTiles(kSideLeft, 1), 1);
  EXPECT_EQ(enemyHitsTiles(kSideRight, 1), 0);
}

}  // namespace
