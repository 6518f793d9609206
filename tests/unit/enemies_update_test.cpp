// The enemy pass: the awake window, the common step (walls, gravity, flight, knockback, leaving
// the map), the animation clock, shooting and the enemy shots in flight.
#include <algorithm>
#include <set>
#include <vector>

#include "enemies/combat.h"
#include "enemy_test_fixture.h"

namespace {

using enemytest::EnemyTest;
using enemytest::kPi;

class PassTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    useSet(1);
    wallRow(44, 0, 77);  // the floor: y 1408
    placeHero(1000, 1300);
    placeCamera();  // (712, 1024)
  }
  // n frames of the common step alone.
  static void steps(int i, int n) {
    for (int k = 0; k < n; ++k) stepEnemy(i);
  }
};

// ---- Awake window ------------------------------------------------------------------------

TEST_F(PassTest, EnemiesWakeWithinHalfAScreenAroundTheView) {
  struct Case {
    int dx, dy;  // from the view's top-left corner, for a 64 x 64 enemy
    bool awake;
  };
  const Case cases[] = {
    {959, 0, true},  {960, 0, false},  {-383, 0, true}, {-384, 0, false},
    {0, 719, true},  {0, 720, false},  {0, -303, true}, {0, -304, false},
  };
  Enemy e = gEnemyKinds.kinds[0];
  for (const Case& c : cases) {
    e.x = 1000 + c.dx;
    e.y = 500 + c.dy;
    EXPECT_EQ(enemyAwake(e, 1000, 500), c.awake) << c.dx << ", " << c.dy;
  }
  e.bossIndex = 3;
  e.x = 100000;
  EXPECT_TRUE(enemyAwake(e, 1000, 500)) << "bosses never sleep";
}

TEST_F(PassTest, SleepersKeepTheirClocksAndSpawnedOnesVanish) {
  placeHero(1288, 708);  // camera (1000, 500)
  placeCamera();
  ASSERT_EQ(gField.camera.camX, 1000);
  Enemy& awake = put(0, 1, 1000 + 959, 600);
  Enemy& asleep = put(1, 1, 1000 + 960, 600);
  Enemy& drifter = put(2, 1, 1000 + 2000, 600);
  drifter.spawned = 1;
  gEnemies.spawnedEnemyCount = 1;
  updateEnemies();
  EXPECT_EQ(awake.shotTimer, 1);
  EXPECT_EQ(asleep.shotTimer, 0);
  EXPECT_DOUBLE_EQ(asleep.fy, 600.0);
  EXPECT_EQ(asleep.life, 64);
  EXPECT_EQ(drifter.life, 0);
  EXPECT_EQ(gEnemies.enemyCount, 2);
  EXPECT_EQ(gEnemies.spawnedEnemyCount, 0);
}

TEST_F(PassTest, ThePassStopsAfterTheCountedEnemies) {
  put(0, 1, 1100, 1300);
  put(1, 1, 1100, 1300);
  gEnemies.enemyCount = 1;  // the second is not looked at
  updateEnemies();
  EXPECT_EQ(gEnemies.enemies[0].shotTimer, 1);
  EXPECT_EQ(gEnemies.enemies[1].shotTimer, 0);
}

TEST_F(PassTest, AHitFreezesAnEnemyUnlessItActsWhileHit) {
  Enemy& still = put(0, 1, 1100, 1343);  // スライム 1 walks at 0.5
  Enemy& tough = put(1, 7, 1200, 1279);  // スライム 5 acts while hit
  for (Enemy* e : {&still, &tough}) {
    e->airborne = 0;
    e->hitFlash = 3;
    e->facing = 1;
  }
  tough.fy = 1279.5;
  updateEnemies();
  EXPECT_DOUBLE_EQ(still.fx, 1100.0);
  EXPECT_EQ(still.hitFlash, 2);
  EXPECT_EQ(still.shotTimer, 0);
  EXPECT_EQ(tough.hitFlash, 2);
  EXPECT_EQ(tough.shotTimer, 1) << "it keeps acting";
  updateEnemies();
  updateEnemies();
  EXPECT_EQ(still.hitFlash, 0);
  updateEnemies();
  EXPECT_DOUBLE_EQ(still.fx, 1100.5) << "moves again once the flash is over";
}

// ---- The common step -----------------------------------------------------------------------

TEST_F(PassTest, WalkersFallFasterEachFrameAndLandOnTheFloor) {
  Enemy& e = put(0, 0, 1100, 100);  // スライム 0 stands still
  e.airborne = 0;                    // as if it had just walked off a ledge
  double expected = 100;
  for (int frame = 1; frame <= 60; ++frame) {
    const double speed = std::min(12.0, 1.0 + 0.25 * (frame - 1));
    stepEnemy(0);
    expected += speed;
    if (expected > 1300) break;
    ASSERT_DOUBLE_EQ(e.fy, expected) << frame;
  }
  steps(0, 80);
  EXPECT_EQ(e.airborne, 0);
  EXPECT_EQ(e.y, 1343) << "its body bottom (64) rests just above the floor at 1408";
  steps(0, 5);
  EXPECT_EQ(e.y, 1343);
  EXPECT_EQ(e.airborne, 0);
}

TEST_F(PassTest, AOneWayFloorCarriesAWalker) {
  wallRow(30, 30, 40, 3);  // attribute 20 at y 960
  Enemy& e = put(0, 0, 1100, 850);
  steps(0, 40);
  EXPECT_EQ(e.y, 960 - 65);
  EXPECT_EQ(e.airborne, 0);
}

TEST_F(PassTest, AWalkerTurnsInTheFrameItMeetsAWallAndAHeadBumpEndsItsRise) {
  wallColumn(20, 38, 43);  // x 640..671
  Enemy& e = put(0, 1, 587, 1343);  // スライム 1: body right 52 reaches x 639
  e.fx = 587.5;
  e.facing = 1;
  e.airborne = 0;
  stepEnemy(0);  // 588.0: the body's right edge would touch 640
  EXPECT_EQ(e.facing, -1);
  EXPECT_DOUBLE_EQ(e.fx, 587.0) << "this frame's step is undone";
  stepEnemy(0);
  EXPECT_DOUBLE_EQ(e.fx, 586.5);

  // A pattern that does not turn stays facing the wall.
  Enemy& stubborn = put(1, 1, 587, 1343);
  stubborn.pattern = 16;
  stubborn.facing = 1;
  stubborn.airborne = 0;
  stubborn.fx = 588.2;
  stepEnemy(1);
  EXPECT_EQ(stubborn.facing, 1);
  EXPECT_DOUBLE_EQ(stubborn.fx, 587.0);

  // A jump under a low ceiling: pushed below the ceiling row, then falling.
  wallRow(41, 0, 10);  // ceiling bottom at y 1343
  Enemy& hopper = put(2, 0, 100, 1343);
  hopper.airborne = 1;
  hopper.fallSpeed = -6;
  steps(2, 4);  // 1337, 1331.25, 1325.75, 1320.5: the top (28) still below the ceiling
  EXPECT_LT(hopper.fallSpeed, 0.0);
  stepEnemy(2);  // 1315.5: the top meets row 41 and is put one pixel below it
  EXPECT_DOUBLE_EQ(hopper.fy, 1317.5);
  EXPECT_EQ(hopper.y + hopper.bodyTop, 1345);
  EXPECT_GT(hopper.fallSpeed, 0.0) << "falls back";
  steps(2, 20);
  EXPECT_EQ(hopper.y, 1343);
}

// The corrections start from where the body box meets the tile, so a tall creature whose body
// starts far below its picture's top, or ends above its picture's bottom, stops at the ceiling
// and rests on the floor like a small one.
TEST_F(PassTest, TallAndShortBodiesStopAtTheCeilingAndRestOnTheFloor) {
  useSet(19);  // slot 0: the great red slime, a slime at scale 4 (body top 112, bottom 256)
  wallRow(44, 0, 77);
  wallRow(30, 0, 30);  // ceiling bottom at y 991
  Enemy& big = put(0, 0, 200, 1151);
  ASSERT_EQ(big.bodyTop, 112);
  ASSERT_EQ(big.bodyBottom, 256);
  big.airborne = 1;
  big.fallSpeed = -12;
  big.pattern = 11;  // no behaviour of its own: the common step alone
  int lowestTop = 10000;
  for (int k = 0; k < 40; ++k) {
    stepEnemy(0);
    lowestTop = std::min(lowestTop, big.y + big.bodyTop);
  }
  EXPECT_EQ(lowestTop, 992 + 1) << "the body top stops one pixel under the ceiling";
  EXPECT_EQ(big.life, big.maxLife) << "still in the map";
  steps(0, 60);
  EXPECT_EQ(big.y + big.bodyBottom, 1407) << "lands on the floor at 1408";
  EXPECT_EQ(big.airborne, 0);

  // A body that ends 24 pixels above its picture's bottom lands with that bottom on the floor,
  // from every height inside a tile row: falling 12 a frame, some meet the floor with the
  // picture's top early in its row, where a correction taken from the picture's row would sink
  // the body a whole tile into the floor.
  for (int startY = 700; startY < 732; ++startY) {  // falling at full speed when it lands
    Enemy& short_ = put(1, 0, 1500, startY);
    short_.bodyBottom = short_.height - 24;
    short_.pattern = 11;
    short_.airborne = 0;
    steps(1, 90);
    EXPECT_EQ(short_.y + short_.bodyBottom, 1407) << startY;
    EXPECT_EQ(short_.airborne, 0) << startY;
  }
}

TEST_F(PassTest, FlyersTurnAtFloorsAndCeilingsWhenTheirPatternTurns) {
  Enemy& e = put(0, 13, 1100, 1370);  // needle trap sliding down at 2
  steps(0, 3);
  EXPECT_EQ(e.y, 1376);
  EXPECT_DOUBLE_EQ(e.verticalSpeed, 2.0);
  stepEnemy(0);  // 1378: body bottom 31 touches the floor; snapped to 1376
  EXPECT_EQ(e.y, 1376);
  EXPECT_DOUBLE_EQ(e.verticalSpeed, -2.0);
  stepEnemy(0);
  EXPECT_EQ(e.y, 1374);
  // Without turning it just rests on the floor.
  Enemy& f = put(1, 13, 1200, 1370);
  f.pattern = 16;
  steps(1, 6);
  EXPECT_EQ(f.y, 1376);
  EXPECT_DOUBLE_EQ(f.verticalSpeed, 2.0);
}

TEST_F(PassTest, KnockbackDecaysByHalfAPixelAndStopsAtWalls) {
  Enemy& e = put(0, 11, 1100, 600);  // a still needle trap, flying
  e.knockback = -3;
  steps(0, 8);
  EXPECT_DOUBLE_EQ(e.knockback, 0.0);
  EXPECT_DOUBLE_EQ(e.fx, 1100 - 3 - 2.5 - 2 - 1.5 - 1 - 0.5);
  // Pushed into a wall on its left: put back beside it.
  wallColumn(10, 10, 25);  // x 320..351
  Enemy& w = put(1, 11, 354, 600);
  w.knockback = -4;
  stepEnemy(1);  // 350: the left edge at 351 is in the wall
  EXPECT_DOUBLE_EQ(w.fx, 350 + 33 - (354 % 32) - 1);
  EXPECT_DOUBLE_EQ(w.knockback, -3.5);
  // Pushed into a wall on its right: put back by its body's right edge (31 of 32).
  wallColumn(40, 10, 25);  // x 1280..1311
  Enemy& r = put(2, 11, 1250, 600);
  ASSERT_EQ(r.width, 32);
  ASSERT_EQ(r.bodyRight, 31);
  r.knockback = 4;
  stepEnemy(2);  // 1254: the right edge at 1285 is in the wall
  EXPECT_DOUBLE_EQ(r.fx, 1254 - ((1250 % 32) - 32 + 31 + 1));
  EXPECT_DOUBLE_EQ(r.knockback, 3.5);
}

TEST_F(PassTest, EnemiesLeavingTheMapAreGone) {
  Enemy& ghost = put(0, 12, 40, 600);  // a needle trap sliding sideways at 2 ...
  ghost.ghost = 1;                      // ... that ignores walls
  ghost.facing = -1;
  ghost.spawned = 1;
  gEnemies.spawnedEnemyCount = 1;
  wallColumn(0, 10, 25);
  int frames = 0;
  while (ghost.life > 0 && frames < 100) {
    stepEnemy(0);
    ++frames;
  }
  EXPECT_EQ(ghost.life, 0);
  EXPECT_EQ(ghost.facing, -1) << "never turned";
  EXPECT_EQ(frames, 53) << "gone once x < -64";
  EXPECT_EQ(gEnemies.enemyCount, 0);
  EXPECT_EQ(gEnemies.spawnedEnemyCount, 0);

  struct Case {
    int x, y;
    bool gone;
  };
  const Case cases[] = {{2464, 600, false}, {2465, 600, true}, {-64, 600, false}, {-65, 600, true},
                        {600, 1536, false}, {600, 1537, true}, {600, -64, false}, {600, -65, true}};
  for (const Case& c : cases) {
    Enemy& e = put(1, 11, c.x, c.y);
    stepEnemy(1);
    EXPECT_EQ(e.life == 0, c.gone) << c.x << ", " << c.y;
  }
}

// ---- Animation -----------------------------------------------------------------------------

TEST_F(PassTest, AStepOfDurationDIsShownForDPlusOneFramesAndTheCycleWraps) {
  Enemy& e = put(0, 0, 1100, 600);  // 8 steps of 5 frames
  std::vector<int> steps;
  for (int f = 0; f < 50; ++f) {
    steps.push_back(e.animStep);
    advanceEnemyAnimation(0);
  }
  for (int f = 0; f < 6; ++f) EXPECT_EQ(steps[f], 0) << f;
  EXPECT_EQ(steps[6], 1);
  EXPECT_EQ(steps[47], 7);
  EXPECT_EQ(steps[48], 0) << "after step 7 comes step 0";

  // Several sequences: the end of one starts the first again, except for pattern 24.
  struct Case {
    int pattern, from, to;
  };
  const Case cases[] = {{23, 4, 0}, {23, 9, 0}, {24, 4, 1}, {24, 10, 7}, {24, 3, 4}};
  for (const Case& c : cases) {
    e.pattern = c.pattern;
    for (int s = 0; s < 16; ++s) e.animDurations[s] = (s == 5 || s == 11) ? 0 : 2;
    if (c.pattern == 23) e.animDurations[10] = 0;
    e.animStep = c.from;
    e.animTick = 2;
    advanceEnemyAnimation(0);
    EXPECT_EQ(e.animStep, c.to) << c.pattern << " from " << c.from;
    EXPECT_EQ(e.animTick, 0);
  }
}

// ---- Shooting ------------------------------------------------------------------------------

class ShootTest : public PassTest {
 protected:
  // A shooter at (1000, 600) whose attack 0 is ready: one shot straight ahead.
  Enemy& shooter(int kind = 1) {
    Enemy& e = put(0, kind, 1000, 600);
    e.shotTimer = e.shotInterval - 1;
    return e;
  }
  static void plain(Enemy& e, int aim, int fan, int divisor, double speed = 2.0) {
    e.attackWeight[0] = e.attackWeight[1] = 100;
    e.aimMode[0] = aim;
    e.fanCount[0] = fan;
    e.fanDivisor[0] = divisor;
    e.burstLength[0] = 1;
    e.shotSpeed[0] = speed;
    e.shotKind[0] = 0;
    e.shotRow[0] = 2;
  }
  static std::vector<const EnemyShot*> shots() {
    std::vector<const EnemyShot*> out;
    for (const EnemyShot& s : gPools.enemyShots)
      if (s.inUse) out.push_back(&s);
    return out;
  }
  static std::vector<double> degreesOfShots() {
    std::vector<double> out;
    for (const EnemyShot* s : shots()) out.push_back(degrees(s->angle));
    return out;
  }
};

TEST_F(ShootTest, ShotsStartAtTheMuzzleOrBesideTheBody) {
  struct Case {
    const char* what;
    int set, kind, facing;
    int ox, oy;
  };
  const Case cases[] = {
    // スライム 1: body 12, 28, 52, 64, no muzzle.
    {"slime facing right", 1, 1, 1, 52 - 2, 28 + 18 - 12},
    {"slime facing left", 1, 1, -1, 12 + 2 - 24, 28 + 18 - 12},
    // スライム 5 at scale 2: body 24, 56, 104, 128.
    {"big slime facing right", 1, 7, 1, 104 - 4, 56 + 36 - 12},
    // シューター 0: width 32, muzzle 1, 15.
    {"turret facing right", 2, 7, 1, 16 + 1, 15 - 12},
    {"turret facing left", 2, 7, -1, 16 - 1 - 24, 15 - 12},
    // ウィスプボス 0 at scale 3: width 192, muzzle 1, 32.
    {"wisp facing right", 3, 8, 1, 96 + 3, 96 - 12},
  };
  for (const Case& c : cases) {
    useSet(c.set);
    gPools.reset();
    Enemy& e = shooter(c.kind);
    e.facing = c.facing;
    e.currentAttack = 0;  // no choice needed
    enemyShoot(0);
    auto s = shots();
    ASSERT_FALSE(s.empty()) << c.what;
    EXPECT_DOUBLE_EQ(s[0]->x, 1000 + c.ox) << c.what;
    EXPECT_DOUBLE_EQ(s[0]->y, 600 + c.oy) << c.what;
  }
}

TEST_F(ShootTest, AimModesPointTheVolley) {
  Enemy& e = shooter();
  e.facing = 1;
  e.shotTimer = 0;
  placeHero(1000 + 50 - 32 + 300, 600 + 34 - 32 + 300);  // the hero's centre 300, 300 from the origin
  struct Case {
    int aim, facing;
    double degrees;
  };
  const Case exact[] = {{0, 1, 0}, {0, -1, 180}, {1, 1, 45}, {6, 1, -90}};
  for (const Case& c : exact) {
    gPools.reset();
    plain(e, c.aim, 0, 10);
    e.facing = c.facing;
    e.shotTimer = e.shotInterval;
    enemyShoot(0);
    auto s = shots();
    ASSERT_EQ(s.size(), 1u);
    // Facing left the origin moves, which the aim at the hero would follow; these modes do not.
    EXPECT_NEAR(degrees(s[0]->angle), c.degrees, 1e-9) << "aim " << c.aim;
    EXPECT_NEAR(s[0]->vx, 2 * std::cos(s[0]->angle), 1e-12);
    EXPECT_NEAR(s[0]->vy, 2 * std::sin(s[0]->angle), 1e-12);
  }
  // Random aims stay inside their ranges.
  double lo2 = 1e9, hi2 = -1e9;
  int left3 = 0, right3 = 0, up3 = 0, down3 = 0;
  for (int n = 0; n < 200; ++n) {
    for (int aim : {2, 3, 5}) {
      gPools.reset();
      plain(e, aim, 0, 10);
      e.facing = 1;
      e.shotTimer = e.shotInterval;
      enemyShoot(0);
      const double a = shots()[0]->angle;
      if (aim == 2) {
        lo2 = std::min(lo2, a);
        hi2 = std::max(hi2, a);
        // The target lies within px - 68 .. px + 132 and py - 68 .. py + 132 of the hero's corner.
        EXPECT_GE(a, std::atan2(300 - 32 - 68.0, 300 - 32 + 132.0) - 1e-9);
        EXPECT_LE(a, std::atan2(300 - 32 + 132.0, 300 - 32 - 68.0) + 1e-9);
      } else if (aim == 3) {
        (std::cos(a) < 0 ? left3 : right3) += 1;
        (std::sin(a) < 0 ? up3 : down3) += 1;
      } else {
        // A high lob forward: up 270..330, ahead -160 + 200 .. 160 + 200.
        EXPECT_LT(std::sin(a), 0);
        EXPECT_GT(std::cos(a), 0);
        EXPECT_LE(a, std::atan2(-270.0, 360.0) + 1e-9);
        EXPECT_GE(a, std::atan2(-330.0, 40.0) - 1e-9);
      }
    }
  }
  EXPECT_LT(hi2 - lo2, kPi / 2);
  EXPECT_GT(hi2 - lo2, 0.2);
  EXPECT_GT(left3, 50);
  EXPECT_GT(right3, 50);
  EXPECT_GT(up3, 50);
  EXPECT_GT(down3, 50);
}

TEST_F(ShootTest, FansSpreadByPiOverTheDivisorAndEvenFansReachFurtherDown) {
  struct Case {
    int n, divisor;
    std::vector<double> degrees;
  };
  const Case cases[] = {
    {3, 56, {-180.0 / 56, 0, 180.0 / 56}},
    {4, 8, {-22.5, 0, 22.5, 45}},
    {2, 10, {0, 18}},
    {1, 2, {0}},
  };
  Enemy& e = shooter();
  for (const Case& c : cases) {
    gPools.reset();
    plain(e, 0, c.n, c.divisor);
    e.facing = 1;
    e.shotTimer = e.shotInterval;
    enemyShoot(0);
    std::vector<double> got = degreesOfShots();
    ASSERT_EQ(got.size(), c.degrees.size()) << c.n;
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], c.degrees[k], 1e-9) << c.n << "/" << c.divisor;
  }
  // 48 shots with divisor 24: one full ring of 7.5-degree steps.
  gPools.reset();
  plain(e, 0, 48, 24);
  e.shotTimer = e.shotInterval;
  enemyShoot(0);
  std::vector<double> ring = degreesOfShots();
  ASSERT_EQ(ring.size(), 48u);
  EXPECT_NEAR(ring.front(), -23 * 7.5, 1e-9);
  EXPECT_NEAR(ring.back(), 24 * 7.5, 1e-9);
  EXPECT_EQ(gPools.enemyShotCount, 48);
}

TEST_F(ShootTest, BurstsRepeatTheirAttackAtTheGapThenWaitTheNormalInterval) {
  Enemy& e = shooter();
  plain(e, 0, 0, 10);
  e.shotBaseInterval = e.shotInterval = 50;
  e.shotTimer = 0;
  e.burstLength[0] = 3;
  e.burstGap[0] = 8;
  std::vector<int> fired;
  for (int frame = 1; frame <= 200; ++frame) {
    const int before = gPools.enemyShotCount;
    enemyShoot(0);
    if (gPools.enemyShotCount != before) fired.push_back(frame);
  }
  const std::vector<int> expected = {50, 58, 66, 116, 124, 132, 182, 190, 198};
  EXPECT_EQ(fired, expected);

  // A gap of 0 fires the volleys of a burst one per frame.
  gPools.reset();
  e.burstGap[0] = 0;
  e.burstCount = 0;
  e.currentAttack = -1;
  e.shotInterval = 1;
  e.shotTimer = 0;
  fired.clear();
  for (int frame = 1; frame <= 5; ++frame) {
    const int before = gPools.enemyShotCount;
    enemyShoot(0);
    if (gPools.enemyShotCount != before) fired.push_back(frame);
  }
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(e.burstCount, 0);
  EXPECT_EQ(e.currentAttack, -1);
}

TEST_F(ShootTest, WeightsChooseTheAttack) {
  Enemy& e = shooter();
  plain(e, 0, 0, 10);
  for (int a = 1; a < 3; ++a) {
    e.aimMode[a] = 0;
    e.burstLength[a] = 1;
    e.shotSpeed[a] = 2;
    e.shotPower[a] = 10 * a;
  }
  e.shotPower[0] = 5;
  e.attackWeight[0] = 40;
  e.attackWeight[1] = 50;
  int count[3] = {0, 0, 0};
  for (int n = 0; n < 3000; ++n) {
    gPools.reset();
    e.shotTimer = e.shotInterval;
    enemyShoot(0);
    count[shots()[0]->power / 10] += 1;
  }
  // Attack 0 with random(100) <= 40 (41 in 101), else attack 1 with random(100) <= 50.
  EXPECT_NEAR(count[0] / 3000.0, 41.0 / 101, 0.04);
  EXPECT_NEAR(count[1] / 3000.0, 60.0 / 101 * 51 / 101, 0.04);
  EXPECT_NEAR(count[2] / 3000.0, 60.0 / 101 * 50 / 101, 0.04);
}

TEST_F(ShootTest, AFullPoolLosesTheRestOfTheVolleyAndFiresAgainWhenARecordFrees) {
  Enemy& e = shooter();
  plain(e, 0, 3, 10);
  e.burstLength[0] = 2;
  fillShotPool();
  gPools.enemyShots[500].inUse = 0;
  gPools.enemyShotCount -= 1;
  e.shotTimer = e.shotInterval - 1;
  enemyShoot(0);
  EXPECT_EQ(gPools.enemyShotCount, kMaxEnemyShots);
  EXPECT_EQ(gPools.enemyShots[500].power, e.shotPower[0]) << "the first shot of the fan took the free record";
  EXPECT_EQ(e.burstCount, 0) << "the volley was cut short: no bookkeeping";
  EXPECT_EQ(e.shotTimer, e.shotInterval);
  enemyShoot(0);
  EXPECT_EQ(e.shotTimer, e.shotInterval + 1) << "the clock stays expired";
  for (int s = 0; s < 3; ++s) gPools.enemyShots[s].inUse = 0;
  gPools.enemyShotCount -= 3;
  enemyShoot(0);
  EXPECT_EQ(gPools.enemyShotCount, kMaxEnemyShots);
  EXPECT_EQ(e.shotTimer, 0);
  EXPECT_EQ(e.burstCount, 1);
  EXPECT_EQ(e.shotInterval, 8);
}

TEST_F(ShootTest, ARandomRowIsDrawnOncePerVolley) {
  Enemy& e = shooter();
  plain(e, 0, 5, 10);
  e.shotRow[0] = 4;
  std::set<int> rows;
  for (int n = 0; n < 40; ++n) {
    gPools.reset();
    e.shotTimer = e.shotInterval;
    enemyShoot(0);
    auto s = shots();
    ASSERT_EQ(s.size(), 5u);
    for (const EnemyShot* shot : s) EXPECT_EQ(shot->row, s[0]->row);
    rows.insert(s[0]->row);
  }
  EXPECT_EQ(rows, (std::set<int>{0, 1, 2, 3}));
}

// ---- Enemy shots in flight ---------------------------------------------------------------

TEST_F(ShootTest, EachShotKindHasItsPictureFallAndExplosion) {
  struct Case {
    int kind, column, row;
    double ay;
    int explosion;
    bool throughWalls;
  };
  const Case cases[] = {
    {0, 0, 2, 0, 0, false},   {1, 3, 2, 0, 0, true},    {2, 6, 2, 0, 0, false},  {3, 9, 2, 0, 0, true},
    {4, 3, 4, 0, 0, true},    {5, 0, 4, 0, 0, false},   {6, 6, 4, 0, 0, false},  {7, 3, 5, 0, 0, true},
    {8, 0, 5, 0.08, 3, false}, {9, 6, 5, 0, 0, false},  {10, 0, 6, 0, 0, false}, {11, 3, 6, 0, 0, true},
    {12, 6, 6, 0, 0, false},  {13, 9, 6, 0, 0, true},   {14, 0, 7, 0.08, 1, false},
    {15, 0, 7, 0.08, 2, false}, {16, 0, 7, 0.08, 3, false}, {17, 6, 7, 0.08, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    gTiles.reset();
    gTiles.attributes[2] = 21;
    gPools.reset();
    Enemy& e = shooter();
    plain(e, 0, 0, 10);
    e.facing = 1;
    e.shotKind[0] = c.kind;
    e.shotTimer = e.shotInterval;
    enemyShoot(0);
    ASSERT_EQ(gPools.enemyShotCount, 1);
    const EnemyShot& s = gPools.enemyShots[0];
    EXPECT_EQ(s.column, c.column);
    EXPECT_EQ(s.row, c.row);
    EXPECT_DOUBLE_EQ(s.ay, c.ay);
    EXPECT_EQ(s.explosion, c.explosion);
    EXPECT_EQ(s.life, 255);
    const double x0 = s.x, y0 = s.y;
    for (int f = 0; f < 3; ++f) flyEnemyShots();
    EXPECT_DOUBLE_EQ(s.x, x0 + 6);
    EXPECT_NEAR(s.y, y0 + 3 * c.ay, 1e-12) << "gravity adds to the speed after each move";
    EXPECT_NEAR(s.vy, 3 * c.ay, 1e-12);
    EXPECT_EQ(s.life, 252);
    // A wall across its path: most shots end there, some fly through.
    wallColumn(int(s.x + 12 + 4) / 32, 0, 46);
    for (int f = 0; f < 20 && gPools.enemyShotCount > 0; ++f) flyEnemyShots();
    EXPECT_EQ(gPools.enemyShotCount == 1, c.throughWalls);
  }
}

TEST_F(ShootTest, ShotsAnimateEveryFiveFramesAndEndWithTheirLife) {
  gPools.reset();
  EnemyShot& s = gPools.enemyShots[3];
  s = EnemyShot{};
  s.x = 1100;
  s.y = 600;
  s.life = 12;
  s.inUse = 1;
  gPools.enemyShotCount = 1;
  std::vector<int> frames;
  while (s.inUse) {
    frames.push_back(s.animFrame);
    flyEnemyShots();
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(gPools.enemyShotCount, 0);
}

TEST_F(ShootTest, SplittingShotsBurstIntoFiveAimedShots) {
  gPools.reset();
  placeHero(1500, 600);
  EnemyShot& s = gPools.enemyShots[0];
  s = EnemyShot{};
  s.x = 1000.7;
  s.y = 600.2;
  s.power = 19;
  s.life = 119;
  s.column = 3;
  s.row = 4;
  s.inUse = 1;
  gPools.enemyShotCount = 1;
  flyEnemyShots();
  EXPECT_EQ(s.inUse, 0);
  ASSERT_EQ(gPools.enemyShotCount, 5);
  const double base = std::atan2(600 - 600 + 32, 1500 - 1000 + 32) - kPi / 4;
  for (int k = 0; k < 5; ++k) {
    const EnemyShot& p = gPools.enemyShots[1 + k];
    ASSERT_EQ(p.inUse, 1);
    EXPECT_NEAR(p.angle, base + k * kPi / 8, 1e-12);
    EXPECT_NEAR(std::hypot(p.vx, p.vy), 7, 1e-12);
    EXPECT_EQ(p.column, 9);
    EXPECT_EQ(p.row, 4);
    EXPECT_EQ(p.power, 19);
    EXPECT_EQ(p.effect, 0);
    EXPECT_DOUBLE_EQ(p.x, 1000) << "made at the truncated position";
    EXPECT_DOUBLE_EQ(p.y, 600);
  }
}

}  // namespace

namespace {

// ---- Drawing -------------------------------------------------------------------------------

class DrawTest : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // Set 2: シューター 0 in slot 7 (32 x 32, opaque), マジックボール 0 in slot 5 (alpha 224),
    // ビー 2 in slot 10 (scale 2).
    writePicture("data/enemy_シューター_黄.png", 4 * 32, 32, [](int x, int) {
      return (x % 32) < 16 ? 0xC80000u : 0x0000C8u;  // red left half, blue right half
    });
    writePicture("data/enemy_マジックボール_青.png", 5 * 32, 32, [](int, int) { return 0xFFFFFFu; });
    writePicture("data/enemy_ビー_黒.png", 2 * 32, 32, [](int x, int y) {
      return (x % 32) < 2 || y < 2 ? 0x00FF00u : 0x646464u;  // a transparent rim at top and left
    });
    useSet(2);
    placeHero(0, 0);
    placeCamera();
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
  }
  static uint32_t at(int x, int y) { return pixel(x, y); }
};

TEST_F(DrawTest, FacingLeftMirrorsTheCell) {
  Enemy& e = put(0, 7, 100, 100);
  e.facing = 1;
  drawEnemy(0, 0);
  EXPECT_EQ(at(105, 110), 0xC80000u);
  EXPECT_EQ(at(125, 110), 0x0000C8u);
  plat::clearScreen();
  e.facing = -1;
  drawEnemy(0, 0);
  EXPECT_EQ(at(105, 110), 0x0000C8u);
  EXPECT_EQ(at(125, 110), 0xC80000u);
}

TEST_F(DrawTest, AlphaAndTheAdditiveHitFlash) {
  put(0, 5, 100, 100);  // white at alpha 224 over black
  drawEnemy(0, 0);
  const uint32_t c = at(116, 116);
  EXPECT_NEAR(int(c & 0xFF), 224, 1);
  // An opaque enemy flashing: drawn, then added onto itself.
  Enemy& turret = put(1, 7, 300, 100);
  turret.facing = 1;
  drawEnemy(1, 1);
  EXPECT_EQ(at(305, 110), 0xFF0000u) << "200 + 200, saturated";
  EXPECT_EQ(at(125 + 200, 110), 0x0000FFu);
}

TEST_F(DrawTest, ScaledEnemiesAreEnlargedAboutTheirCentre) {
  Enemy& e = put(0, 10, 200, 200);  // ビー 2: 64 x 64 after scale 2
  ASSERT_EQ(e.width, 64);
  e.facing = 1;
  drawEnemy(0, 0);
  EXPECT_EQ(at(203, 203) & 0xFFFFFF, 0x000000u) << "the transparent rim, doubled";
  EXPECT_EQ(at(205, 205), 0x646464u);
  EXPECT_EQ(at(263, 263), 0x646464u);
  EXPECT_EQ(at(264, 240), 0x000000u);
  EXPECT_EQ(at(240, 264), 0x000000u);
  // Mirrored, the rim moves to the right side.
  plat::clearScreen();
  e.facing = -1;
  drawEnemy(0, 0);
  EXPECT_EQ(at(205, 205), 0x646464u);
  EXPECT_EQ(at(261, 230), 0x000000u);
}

TEST_F(DrawTest, NeedleTrapsDrawTheirOnePictureUnmirrored) {
  writePicture("data/trap.bmp", 32, 32, [](int x, int) { return x < 16 ? 0x00C800u : 0xC8C800u; });
  gImages.needleTrap = plat::loadImage(assetPath("\\data\\trap.bmp").c_str());
  Enemy& e = put(0, 12, 100, 100);
  e.facing = -1;
  drawEnemy(0, 1);  // no flash pass for traps either
  EXPECT_EQ(at(105, 110), 0x00C800u);
  EXPECT_EQ(at(125, 110), 0xC8C800u);
}

}  // namespace
