// Enemies on the headless platform: the world fixture with the kind table filled for an enemy
// set, and helpers that put enemies and shots into their pools.
#pragma once

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_tables.h"
#include "support/bmp_picture.h"
#include "world_test_fixture.h"

namespace enemytest {

constexpr double kPi = 3.14159265358979323846;

class EnemyTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    plat::seedRandom(7);
    gTiles.attributes[2] = 21;  // wall
    gTiles.attributes[3] = 20;  // one-way floor
    gArea.spawnInterval = 10;
    gArea.spawnLimit = 8;
    placeHero(1000, 600);
    placeCamera();
  }

  // Rebuilds the kind table for an enemy set (the pictures are missing: nothing is drawn).
  static void useSet(int set) {
    gMap.enemySet = set;
    testing::internal::CaptureStderr();
    loadEnemySet();
    testing::internal::GetCapturedStderr();
  }

  // Pool slot i as a copy of `kind` at (x, y), counted as a placed enemy.
  static Enemy& put(int i, int kind, int x, int y) {
    Enemy& e = gEnemies.enemies[i];
    e = Enemy{};
    e.x = x;
    e.y = y;
    e.fx = x;
    e.fy = y;
    spawnEnemy(i, kind);
    gEnemies.enemyCount += 1;
    return e;
  }

  // A row of wall tiles.
  static void wallRow(int row, int fromColumn, int toColumn, int tile = 2) {
    for (int c = fromColumn; c <= toColumn; ++c) tileAt(c, row) = tile;
  }
  static void wallColumn(int column, int fromRow, int toRow) {
    for (int r = fromRow; r <= toRow; ++r) tileAt(column, r) = 2;
  }

  static int shotsInUse() {
    int n = 0;
    for (const EnemyShot& s : gPools.enemyShots) n += s.inUse;
    return n;
  }
  // Fills every enemy-shot record but those listed.
  static void fillShotPool() {
    for (EnemyShot& s : gPools.enemyShots) {
      s = EnemyShot{};
      s.inUse = 1;
      s.life = 255;
    }
    gPools.enemyShotCount = kMaxEnemyShots;
  }
  static double degrees(double radians) { return radians * 180.0 / kPi; }

  // A 24-bit BMP picture whose pixels come from colour(x, y) as 0xRRGGBB.
  template <typename Colour>
  void writePicture(const std::string& rel, int w, int h, Colour colour) {
    writeBytes(rel, testpics::bmp24(w, h, colour));
  }
};

}  // namespace enemytest
