// Behaviour patterns: a short seeded run of each, through the enemy's whole step (pattern, then
// walls, gravity or flight), showing the motion that defines it.
#include <gtest/gtest.h>

#include <cmath>

#include "combat_test_fixture.h"

namespace combattest {
namespace {

// Used only to build the wave-flight expectation; sin(pi * 0.5) is 1, so the expected vertical
// speed there is exactly 2.
constexpr double kPiForTests = 3.14159265358979323846;
// Row 40 becomes a solid floor in SetUp, so its top edge lies at 40 * 32 = 1280 pixels.
constexpr int kFloorRow = 40;
// Where a 32-pixel walker stands on the floor: its body's bottom edge one pixel above it.
constexpr int kGroundY = kFloorRow * 32 - 33;

// Each test here runs on a full-width floor, with the hero and camera fixed and one or more
// creatures stepped frame by frame.
class Patterns : public CombatTest {
 protected:
  // Every column of row 40 is walled, so a 32-pixel walker rests at y = 1247. The hero stands at x
  // 1000, left of most creatures placed at 1100..1300, which is why many of them are expected to
  // face -1. The camera corner (700, 900) is the base of the satellite test's bounds.
  void SetUp() override {
    CombatTest::SetUp();
    for (int c = 0; c < kFieldColumns; ++c) tileAt(c, kFloorRow) = kWall;
    placeHero(1000, kFloorRow * 32 - 64);
    gField.camera = Camera{700, 900};
  }
  // A creature of a pattern; walkers stand on the floor.
  static Enemy& creature(int pattern, int x, int y = kGroundY, bool flying = false) {
    // addEnemy always makes the enemy flying; the two lines below override that from the argument,
    // and also mark a flyer as already airborne.
    Enemy& e = addEnemy(x, y);
    e.pattern = pattern;
    e.flying = flying ? 1 : 0;
    e.airborne = flying ? 1 : 0;
    e.burstLength[0] = 0;  // no shooting
    return e;
  }
  // Calls stepEnemy on this one slot, `frames` times; zero or negative `frames` does nothing.
  static void run(const Enemy& e, int frames) {
    for (int f = 0; f < frames; ++f) stepEnemy(slotOf(e));
  }
};

// Pattern 0, with the hero at 1000 to the left of x 1200: after ten steps it faces -1 and its x
// has not moved.
TEST_F(Patterns, StillFacesTheHeroAndStaysPut) {
  Enemy& e = creature(0, 1200);
  run(e, 10);
  EXPECT_EQ(e.facing, -1);
  EXPECT_EQ(e.x, 1200);
}

TEST_F(Patterns, WalkersTurnAtWallsButGhostsFlyOn) {
  // Column 40 spans pixels 1280..1311 and row 39 sits right on the floor. A walker starting at
  // 1200 with its right edge at 1232 must have turned back before its right edge reached 1280, so
  // it ends below x 1248.
  tileAt(40, kFloorRow - 1) = kWall;  // a wall at 1280..1311
  Enemy& e = creature(1, 1200);
  run(e, 60);
  EXPECT_EQ(e.facing, -1) << "turned at the wall";
  EXPECT_LT(e.x, 1248);
  // The ghost starts 64 pixels higher. At addEnemy's speed of 1.0, 200 steps carry it from 1200 to
  // exactly 1400, still facing right.
  Enemy& ghost = creature(1, 1200, kGroundY - 64, true);
  ghost.ghost = 1;
  run(ghost, 200);
  EXPECT_EQ(ghost.facing, 1);
  EXPECT_EQ(ghost.x, 1400);
}

// Pattern 2 leaves the ground on its very first step. Over the next 200 frames it must come back
// to y 1247 more than three times, and x must stay 1200 throughout.
TEST_F(Patterns, JumpInPlaceJumpsAgainOnLandingButNotUnderALowCeiling) {
  Enemy& e = creature(2, 1200);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.airborne, 1);
  EXPECT_LT(e.y, kGroundY);
  int landings = 0;
  for (int f = 0; f < 200; ++f) {
    stepEnemy(slotOf(e));
    landings += e.y == kGroundY;
  }
  EXPECT_GT(landings, 3);
  EXPECT_EQ(e.x, 1200);
  // A ceiling right on its head keeps it on the ground.
  tileAt(44, kFloorRow - 2) = kWall;
  Enemy& low = creature(2, 44 * 32);
  run(low, 30);
  EXPECT_EQ(low.y, kGroundY);
  EXPECT_EQ(low.airborne, 0);
}

// Pattern 9 with seed 11, over twenty trials. `frames` counts every step up to and including the
// jump step, so a wait of 11..90 grounded frames gives 11..91. The single pixel of travel shows it
// moved only in the jump step.
TEST_F(Patterns, TheHopTimerWaitsElevenToNinetyFrames) {
  plat::seedRandom(11);
  for (int trial = 0; trial < 20; ++trial) {
    // Empties the pool so that each trial starts with a single enemy.
    gEnemies.reset();
    Enemy& e = creature(9, 1200);
    int frames = 0;
    while (e.airborne == 0 && frames < 200) {
      stepEnemy(slotOf(e));
      frames += 1;
    }
    EXPECT_GE(frames, 11);
    EXPECT_LE(frames, 91);
    EXPECT_EQ(e.x, 1200 + 1) << "pattern 9 moves only in the air: one step in the jump frame";
  }
}

// Unlike pattern 9, pattern 3 walks while grounded: one step moves it from 1100 to 1101.
TEST_F(Patterns, HopAndWalkWalksOnTheGroundToo) {
  Enemy& e = creature(3, 1100);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.x, 1101);
}

// It starts facing away from the hero. By the step in which it jumps, it has turned to -1 and
// moved one pixel toward the hero, from 1200 to 1199.
TEST_F(Patterns, HopAtHeroTurnsToTheHeroAtEachJump) {
  Enemy& e = creature(10, 1200);
  e.facing = 1;
  while (e.airborne == 0) stepEnemy(slotOf(e));
  EXPECT_EQ(e.facing, -1);
  EXPECT_EQ(e.x, 1199);
}

// Pattern 4 at speed 3. For 59 steps it holds (1300, 1000) while turning to the hero. The 60th
// step sets a velocity of length 3 along the heading below, and 60 more steps bring stateTimer
// back to 0, which makes a 120-step cycle.
TEST_F(Patterns, AimedDashesAimAndDashAtFrameSixty) {
  Enemy& e = creature(4, 1300, 1000, true);
  e.speed = 3.0;
  e.ghost = 1;
  run(e, 59);
  EXPECT_EQ(e.x, 1300);
  EXPECT_EQ(e.y, 1000);
  EXPECT_EQ(e.facing, -1);
  stepEnemy(slotOf(e));
  // The heading the test expects runs from the point (1300 - 32, 1000 - 32) to the hero's point
  // (px - 32, py - 16).
  const double d = std::atan2(gPlayer.py - 16 - 1000 + 32, gPlayer.px - 32 - 1300 + 32);
  EXPECT_NEAR(e.moveX, std::cos(d) * 3.0, 1e-9);
  EXPECT_NEAR(e.moveY, std::sin(d) * 3.0, 1e-9);
  EXPECT_NEAR(e.fx, 1300 + std::cos(d) * 3.0, 1e-9);
  run(e, 60);
  EXPECT_EQ(e.stateTimer, 0) << "the cycle starts again at 120";
  // The dash has lasted 61 steps: the one at frame 60 plus the 60 that follow it.
  EXPECT_NEAR(e.fx, 1300 + 61 * std::cos(d) * 3.0, 1e-6);
  EXPECT_DOUBLE_EQ(e.verticalSpeed, e.moveY);
  EXPECT_EQ(e.facing, -1);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.verticalSpeed, 0) << "hovering again";
}

// After 21 steps of pattern 5, the vertical speed is at the sine's peak. After 140 more steps,
// moveX has fallen back below 0.05.
TEST_F(Patterns, WaveFlightRidesASine) {
  Enemy& e = creature(5, 1300, 1000, true);
  run(e, 21);
  EXPECT_NEAR(e.verticalSpeed, 2 * std::sin(kPiForTests * 0.5), 1e-9);
  EXPECT_NEAR(e.moveX, 0.525, 1e-9);
  run(e, 140);
  EXPECT_LT(e.moveX, 0.05) << "the phase wraps after 4";
}

// The ambusher faces the hero at 1000 and creeps one pixel per step. After 72 steps it is at 1128,
// still 128 pixels away, so the timer is 0. The 73rd step brings it to 1127, 127 away, which
// starts the timer and sets speed 2.5.
TEST_F(Patterns, AmbushWaitsForTheHeroThenChargesAsAWalker) {
  Enemy& e = creature(6, 1200);
  e.facing = -1;
  run(e, 72);
  EXPECT_EQ(e.stateTimer, 0);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.stateTimer, 1);
  EXPECT_EQ(e.x, 1127) << "crept until within 128 pixels";
  EXPECT_DOUBLE_EQ(e.speed, 2.5);
  // It stays pattern 6 at 1127 for 19 more steps. The 21st step after the trigger turns it into a
  // walker (pattern 1), and the next step takes it from 1127 to 1124.
  run(e, 19);
  EXPECT_EQ(e.pattern, 6);
  EXPECT_EQ(e.x, 1127);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.pattern, 1);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.x, 1124);
}

// Pattern 7 at speed 2 reaches moveX -0.5 after ten steps, an average gain of 0.05 per step, and
// is capped at its speed after 110 steps. The flyer at y 1000 steers down toward the hero below
// it. Pattern 21 at speed 4 reaches -1.5 in the same ten steps.
TEST_F(Patterns, SteeringClosesInWithItsAcceleration) {
  Enemy& walker = creature(7, 1300);
  walker.speed = 2.0;
  run(walker, 10);
  EXPECT_NEAR(walker.moveX, -0.5, 1e-9);
  EXPECT_EQ(walker.facing, -1);
  run(walker, 100);
  EXPECT_NEAR(walker.moveX, -2.0, 1e-9) << "not beyond its speed";
  EXPECT_DOUBLE_EQ(walker.verticalSpeed, 0) << "a walker does not steer up and down";
  Enemy& flyer = creature(7, 1300, 1000, true);
  flyer.ghost = 1;
  run(flyer, 10);
  EXPECT_NEAR(flyer.verticalSpeed, 0.5, 1e-9) << "the hero is below";
  Enemy& quick = creature(21, 1300);
  quick.speed = 4;
  run(quick, 10);
  EXPECT_NEAR(quick.moveX, -1.5, 1e-9);
}

TEST_F(Patterns, SteerAndHopHopsWhileSteering) {
  // Each of patterns 8, 22 and 27 must leave the ground while already steering left toward the
  // hero. Pattern 27 does so in its first step; the others within 91 steps.
  for (int pattern : {8, 22, 27}) {
    gEnemies.reset();
    Enemy& e = creature(pattern, 1300);
    int frames = 0;
    while (e.airborne == 0 && frames < 200) {
      stepEnemy(slotOf(e));
      frames += 1;
    }
    EXPECT_LT(frames, pattern == 27 ? 2 : 92) << pattern;
    EXPECT_LT(e.moveX, 0) << pattern;
  }
}

// Pattern 16 with seed 2: the first step walks one pixel left. The walk lasts 60..240 steps until
// stateTimer returns to 0, and the drawn phase of 30..150 then holds it still.
TEST_F(Patterns, StopAndGoWalksAtOnceWithPhaseZeroThenStops) {
  plat::seedRandom(2);
  Enemy& e = creature(16, 1300);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.x, 1299);
  int walked = 1;
  while (e.stateTimer != 0 && walked < 400) {
    stepEnemy(slotOf(e));
    walked += 1;
  }
  EXPECT_GE(walked, 60);
  EXPECT_LE(walked, 240);
  EXPECT_GE(e.phase, 30);
  EXPECT_LE(e.phase, 150);
  const int stoppedAt = e.x;
  run(e, e.phase - 1);
  EXPECT_EQ(e.x, stoppedAt) << "standing for the length of the stop";
}

// Pattern 17 at x 900 lies left of the hero, so it faces +1. With speed 0 it only bobs, reaching a
// vertical speed of 0.5 after 21 steps.
TEST_F(Patterns, HoverBobsAndWatchesTheHero) {
  Enemy& e = creature(17, 900, 1000, true);
  e.speed = 0;
  run(e, 21);
  EXPECT_NEAR(e.verticalSpeed, 0.5, 1e-9);
  EXPECT_EQ(e.facing, 1);
}

// The generator is seeded once, so pattern 19's run and the lizard's leap draw on from wherever
// the previous run left it. Each loop counts the steps until facing leaves +1.
TEST_F(Patterns, BurrowAndRoamTurnNowAndThen) {
  plat::seedRandom(4);
  for (int pattern : {18, 19}) {
    gEnemies.reset();
    Enemy& e = creature(pattern, 1100);
    int frames = 0;
    while (e.facing == 1 && frames < 400) {
      stepEnemy(slotOf(e));
      frames += 1;
    }
    EXPECT_GE(frames, pattern == 18 ? 70 : 80) << pattern;
    EXPECT_LE(frames, pattern == 18 ? 270 : 320) << pattern;
  }
  // The lizard also leaps now and then.
  gEnemies.reset();
  Enemy& lizard = creature(19, 1100);
  int frames = 0;
  while (lizard.airborne == 0 && frames < 400) {
    stepEnemy(slotOf(lizard));
    frames += 1;
  }
  EXPECT_GE(frames, 31);
  EXPECT_LE(frames, 151);
}

// Pattern 20 with seeds 1..200. After 49 steps the next step draws the glide. The test draws the
// same values itself, then reseeds so that the enemy's own draws repeat them, and checks that 200
// steps of the resulting velocity land on the target.
TEST_F(Patterns, GlideGoesToTheSpotItsChoiceNamesAndAnywhereOnlyOnTheSeventh) {
  // The choice is random(6): 0..5 name the six fixed spots, 6 draws a free target in the room.
  const int spots[6][2] = {{32, 480}, {32, 1248}, {800, 64}, {800, 1248}, {1632, 64}, {1632, 1184}};
  bool seen[7] = {};
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    gEnemies.reset();
    Enemy& e = creature(20, 1000, 600, true);
    e.ghost = 1;
    run(e, 49);
    // The same dice the glide is about to draw.
    plat::seedRandom(seed);
    const int choice = plat::random(6);
    int tx, ty;
    if (choice < 6) {
      tx = spots[choice][0];
      ty = spots[choice][1];
    } else {
      tx = 32 + plat::random(1600);
      ty = 64 + plat::random(1184);
    }
    seen[choice] = true;
    // Rewinds the generator so that the step below makes the same draws as the prediction above.
    plat::seedRandom(seed);
    const double fx = e.fx, fy = e.fy;
    stepEnemy(slotOf(e));
    EXPECT_NEAR(fx + e.moveX * 200, tx, 1e-6) << "seed " << seed << " choice " << choice;
    EXPECT_NEAR(fy + e.verticalSpeed * 200, ty, 1e-6) << "seed " << seed << " choice " << choice;
    run(e, 200);
    EXPECT_EQ(e.stateTimer, 0);
    // It glides from frame 50 to frame 250 inclusive: one step beyond the target.
    EXPECT_NEAR(e.fx, tx + e.moveX, 1e-6);
    EXPECT_NEAR(e.fy, ty + e.verticalSpeed, 1e-6);
  }
  // Seeds 1..200 must between them produce all seven choices, 0..6.
  for (int c = 0; c < 7; ++c) EXPECT_TRUE(seen[c]) << "choice " << c << " never drawn";
}

// Pattern 23 with seed 3. Each cycle is 120 steps: 1 appearing, 107 standing still, 1 vanishing,
// and 11 more, after which it must stand on one of the fourteen listed spots with stateTimer 0.
TEST_F(Patterns, TeleportAppearsAtTheSpotTable) {
  plat::seedRandom(3);
  const int spots[][2] = {{1216, 288}, {1728, 288}, {800, 544},  {1472, 544},  {2144, 544}, {1054, 800}, {1888, 800},
                          {736, 1024}, {1216, 1056}, {1728, 1056}, {2208, 1024}, {960, 1280}, {1472, 1344}, {1984, 1280}};
  Enemy& e = creature(23, 1000, 600, true);
  e.ghost = 1;
  for (int cycle = 0; cycle < 8; ++cycle) {
    const int appearedX = e.x, appearedY = e.y;
    stepEnemy(slotOf(e));
    EXPECT_EQ(e.animStep, 11) << "appearing";
    run(e, 107);
    EXPECT_EQ(e.x, appearedX) << "stays where it appeared";
    EXPECT_EQ(e.y, appearedY);
    stepEnemy(slotOf(e));
    EXPECT_EQ(e.animStep, 6) << "vanishing";
    run(e, 11);
    bool found = false;
    for (const auto& s : spots) found = found || (e.x == s[0] && e.y == s[1]);
    EXPECT_TRUE(found) << e.x << "," << e.y;
    EXPECT_EQ(e.stateTimer, 0);
  }
}

// Pattern 24 with seed 6. burstLength 5 and a sword factor of 0.5 are set beforehand, so the test
// can see that the cast overwrites the first and keeps the second. Each 250-step cycle is 1
// choosing step, 198 standing, 1 dash-start step and 50 dashing.
TEST_F(Patterns, ShootThenDashPicksAWeaknessAndDashesWithinTheRoom) {
  plat::seedRandom(6);
  Enemy& e = creature(24, 1400, 700, true);
  e.ghost = 1;
  e.burstLength[0] = 5;
  e.damageFactor[kClassSword] = 0.5;
  // The four casts, by the weakness they bring: aim, burst, interval, speed, fan, divisor, power.
  struct Cast {
    int aim, burst, interval;
    double speed;
    int fan, divisor, power;
  };
  const Cast casts[4] = {
      {2, 1, 3, 8.0, 1, 1, 24},     // gatling: a stream of shots near the hero
      {1, 5, 50, 5.5, 15, 16, 23},  // storm: bursts of wide fans at the hero
      {1, 1, 2, 17.0, 1, 1, 17},    // wave: very fast shots at the hero
      {3, 1, 8, 7.0, 1, 1, 28},     // blast: shots anywhere
  };
  bool cast[4] = {};
  for (int cycle = 0; cycle < 12; ++cycle) {
    gPools.reset();
    const int stoodX = e.x, stoodY = e.y;
    stepEnemy(slotOf(e));
    int weak = -1, ordinary = 0;
    // One factor of 1.0 and six of 0.7 fill all seven classes 0..6, so the sword's kept 0.5 must
    // lie outside that range.
    for (int c = 0; c <= 6; ++c) {
      if (e.damageFactor[c] == 1.0) weak = c;
      ordinary += e.damageFactor[c] == 0.7;
    }
    ASSERT_GE(weak, 0);
    EXPECT_LE(weak, 3);
    EXPECT_EQ(ordinary, 6);
    EXPECT_DOUBLE_EQ(e.damageFactor[kClassSword], 0.5) << "the sword's factor stays";
    EXPECT_EQ(e.shotKind[0], weak + 5);
    EXPECT_EQ(e.shotEffect[0], 1);
    // The casts table is indexed by the chosen weak class, and the shot kind is that class plus 5.
    const Cast& c = casts[weak];
    cast[weak] = true;
    EXPECT_EQ(e.aimMode[0], c.aim) << "cast " << weak;
    EXPECT_EQ(e.burstLength[0], c.burst) << "cast " << weak;
    EXPECT_EQ(e.shotBaseInterval, c.interval) << "cast " << weak;
    EXPECT_DOUBLE_EQ(e.shotSpeed[0], c.speed) << "cast " << weak;
    EXPECT_EQ(e.fanCount[0], c.fan) << "cast " << weak;
    EXPECT_EQ(e.fanDivisor[0], c.divisor) << "cast " << weak;
    EXPECT_EQ(e.shotPower[0], c.power) << "cast " << weak;
    EXPECT_EQ(e.shotTimer, 0) << "it fired at once";
    run(e, 198);
    EXPECT_EQ(e.x, stoodX) << "stands still while it casts";
    EXPECT_EQ(e.y, stoodY);
    const int fromX = e.x, fromY = e.y;
    stepEnemy(slotOf(e));
    EXPECT_EQ(e.burstLength[0], 0);
    EXPECT_EQ(e.animStep, 6);
    // Each speed is truncated before multiplying by 50. Truncation loses under one pixel per step
    // on each axis, so at most 2 * 50 = 100 over both axes, which is the slack in the lower bound.
    const int dx = static_cast<int>(e.moveX) * 50, dy = static_cast<int>(e.verticalSpeed) * 50;
    EXPECT_LE(std::abs(dx) + std::abs(dy), 608);
    EXPECT_GE(std::abs(dx) + std::abs(dy), 608 - 100);
    run(e, 50);
    EXPECT_EQ(e.stateTimer, 0);
    EXPECT_EQ(e.facing, e.moveX > 0 ? 1 : -1);
    // Fifty-one dash steps in all: the start step plus the 50 run after it, within one pixel for
    // rounding.
    EXPECT_NEAR(e.x, fromX + 51 * e.moveX, 1);
    EXPECT_NEAR(e.y, fromY + 51 * e.verticalSpeed, 1);
  }
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(cast[c]) << "cast " << c << " never chosen";
}

// Pattern 25 at speed 2.4. By step 179 it moves left and down toward the hero. At step 300, moveX
// is 0 and stateTimer reads 300; the next step restarts the timer at 0.
TEST_F(Patterns, SwoopThenCoastToAStop) {
  Enemy& e = creature(25, 1300, 1000, true);
  e.speed = 2.4;
  e.ghost = 1;
  run(e, 179);
  EXPECT_LT(e.moveX, 0);
  EXPECT_GT(e.verticalSpeed, 0);
  run(e, 121);
  EXPECT_EQ(e.moveX, 0);
  EXPECT_EQ(e.stateTimer, 300);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.stateTimer, 0);
}

// Pattern 26 covers 100 pixels in 100 steps, from 1100 to 1200, without turning.
TEST_F(Patterns, HopForwardHopsContinuously) {
  Enemy& e = creature(26, 1100);
  run(e, 100);
  EXPECT_EQ(e.x, 1200);
  EXPECT_EQ(e.facing, 1);
}

TEST_F(Patterns, TheWallHeadLooksAwayFromItsWall) {
  // Tile (30, 20) spans x 960..991, so a creature at x 992 has the wall directly on its left and
  // must face right. The second creature at 1120 has no wall nearby and faces the hero at 1000.
  tileAt(30, 20) = kWall;
  Enemy& e = creature(29, 31 * 32, 20 * 32, true);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.facing, 1);
  Enemy& free = creature(29, 35 * 32, 20 * 32, true);
  stepEnemy(slotOf(free));
  EXPECT_EQ(free.facing, -1);
}

// Pattern 30 with seed 8 runs 200-step cycles. The velocity set in the first 100 steps must cover
// a Manhattan distance of 400..608 over 100 steps, and x must stay between 508 and 2180.
TEST_F(Patterns, DriftMovesSixHundredPixelsWithinItsBounds) {
  plat::seedRandom(8);
  Enemy& e = creature(30, 1200, 600, true);
  e.ghost = 1;
  for (int cycle = 0; cycle < 6; ++cycle) {
    run(e, 100);
    const int dx = static_cast<int>(e.moveX) * 100, dy = static_cast<int>(e.verticalSpeed) * 100;
    EXPECT_LE(std::abs(dx) + std::abs(dy), 608);
    EXPECT_GE(std::abs(dx) + std::abs(dy), 400);
    run(e, 100);
    EXPECT_EQ(e.stateTimer, 0);
    EXPECT_GE(e.x, 608 - 100);
    EXPECT_LE(e.x, 2080 + 100);
  }
}

// Pattern 31 starts far outside the view. Its first step snaps it to the camera corner minus 64,
// which is (636, 836). Afterwards fx and fy may exceed the kept area by at most one step of its
// speed, 3.8.
TEST_F(Patterns, SatellitesStayWithinSixtyFourPixelsOfTheView) {
  plat::seedRandom(12);
  Enemy& e = creature(31, 200, 200, true);
  e.ghost = 1;
  e.speed = 3.8;
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.x, 700 - 64);
  EXPECT_EQ(e.y, 900 - 64);
  for (int f = 0; f < 2000; ++f) {
    stepEnemy(slotOf(e));
    // Kept inside at the start of each step; the step's own dash may carry it one step further.
    ASSERT_GE(e.fx, 700 - 64 - 3.8);
    ASSERT_LE(e.fx, 700 + 640 + 3.8);
    ASSERT_GE(e.fy, 900 - 64 - 3.8);
    ASSERT_LE(e.fy, 900 + 480 + 3.8);
  }
}

// The snowman is 96 pixels square, and its y of 1280 - 97 puts its bottom edge one pixel above the
// floor, the same rule that gives kGroundY.
class GrowingHopper : public Patterns {
 protected:
  static Enemy& snowman(int pattern, int life) {
    Enemy& e = creature(pattern, 1200, kFloorRow * 32 - 97);
    e.width = e.height = 96;
    e.bodyLeft = 23;
    e.bodyTop = 18;
    e.bodyRight = 72;
    e.bodyBottom = 96;
    e.life = e.maxLife = life;
    e.speed = 2.4;
    e.verticalSpeed = 1.5;
    e.shotBaseInterval = 145;
    return e;
  }
};

// Pattern 28 with 3000 life stays in phase 0 until life drops below 2600. That step raises phase
// 1, cuts the interval from 145 to 130 and plays one explosion. Eight steps later it doubles:
// width and body bottom become 192, it steps speeds to 2.3 and 2.5, and it shifts left by more
// than 90.
TEST_F(GrowingHopper, PhaseOneBelow2600ShootsFasterExplodesAndGrows) {
  Enemy& e = snowman(28, 3000);
  run(e, 5);
  EXPECT_EQ(e.phase, 0);
  e.life = 2599;
  const int booms = heard(kSeBom01);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.phase, 1);
  EXPECT_EQ(e.shotBaseInterval, 130);
  EXPECT_EQ(e.attackWeight[0], 90);
  EXPECT_EQ(e.attackWeight[1], 100);
  EXPECT_EQ(heard(kSeBom01), booms + 1);
  const double fx = e.fx;
  run(e, 7);
  EXPECT_EQ(e.scale, 1);
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.scale, 2);
  EXPECT_EQ(e.width, 192);
  EXPECT_EQ(e.bodyBottom, 192);
  EXPECT_EQ(e.hurtBottom, 100);
  EXPECT_DOUBLE_EQ(e.speed, 2.3);
  EXPECT_DOUBLE_EQ(e.verticalSpeed, 2.5);
  EXPECT_EQ(e.phaseTimer, 0);
  EXPECT_LT(e.fx, fx - 90);
}

// Life falling from 2700 to 100 in one go raises one phase per step through phase 6, with six
// explosions. Twenty more steps show that the phase stops at 6 and the scale doubles only once.
TEST_F(GrowingHopper, AFallFrom2700To100RisesOnePhasePerFrameAndGrowsOnce) {
  Enemy& e = snowman(28, 2700);
  e.life = 100;
  const int booms = heard(kSeBom01);
  for (int f = 1; f <= 6; ++f) {
    stepEnemy(slotOf(e));
    EXPECT_EQ(e.phase, f);
  }
  EXPECT_EQ(heard(kSeBom01), booms + 6) << "one explosion per rise";
  EXPECT_EQ(e.shotBaseInterval, 85);
  EXPECT_EQ(e.attackWeight[0], 50);
  EXPECT_EQ(e.attackWeight[1], 60);
  run(e, 20);
  EXPECT_EQ(e.phase, 6);
  EXPECT_EQ(e.scale, 2) << "grown only once";
}

// Pattern 32's first mark lies at 5200, twice pattern 28's 2600: 5300 keeps phase 0 and 5199 gives
// phase 1. At 1599, four steps raise one phase each, from 1 to 5.
TEST_F(GrowingHopper, TheSecondSnowmanHasTwiceTheMarks) {
  Enemy& e = snowman(32, 6000);
  e.life = 5300;
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.phase, 0);
  e.life = 5199;
  stepEnemy(slotOf(e));
  EXPECT_EQ(e.phase, 1);
  EXPECT_EQ(e.shotBaseInterval, 110);
  e.life = 1599;
  run(e, 4);
  EXPECT_EQ(e.phase, 5);
  EXPECT_EQ(e.shotBaseInterval, 80);
  EXPECT_EQ(e.attackWeight[1], 70);
}

// The snowman starts facing away from the hero. Every grounded step must leave x at 1200, and by
// its jump, within 67 steps, it faces the hero at -1.
TEST_F(GrowingHopper, HopsAtTheHeroAndMovesOnlyInTheAir) {
  Enemy& e = snowman(28, 3000);
  e.facing = 1;
  int frames = 0;
  while (e.airborne == 0 && frames < 100) {
    stepEnemy(slotOf(e));
    EXPECT_TRUE(e.airborne || e.x == 1200);
    frames += 1;
  }
  EXPECT_LE(frames, 67);
  EXPECT_EQ(e.facing, -1);
}

// Each row sets the boss's life and takes one step; the row's phase, weights, interval and defence
// must then hold. At 499 life the defence is 200, and every class except the charge class has
// factor 0.
TEST_F(Patterns, TheFinalBossHardensThroughItsPhases) {
  Enemy& e = creature(33, 1200, kGroundY - 96);
  e.life = e.maxLife = 22000;
  e.defence = 2;
  e.shotBaseInterval = 60;
  const struct {
    int life, phase, weight0, weight1, interval, defence;
  } rows[] = {{16000, 0, 100, 100, 60, 2}, {15999, 1, 90, 100, 46, 2}, {11999, 2, 80, 95, 46, 2},
              {9999, 3, 70, 90, 32, 2},    {7999, 4, 60, 80, 32, 2},   {5999, 5, 55, 70, 32, 2},
              {3999, 6, 55, 60, 32, 2},    {1999, 7, 55, 50, 22, 32},  {499, 8, 55, 50, 14, 200}};
  for (const auto& r : rows) {
    e.life = r.life;
    stepEnemy(slotOf(e));
    EXPECT_EQ(e.phase, r.phase) << r.life;
    EXPECT_EQ(e.attackWeight[0], r.weight0) << r.life;
    EXPECT_EQ(e.attackWeight[1], r.weight1) << r.life;
    EXPECT_EQ(e.shotBaseInterval, r.interval) << r.life;
    EXPECT_EQ(e.defence, r.defence) << r.life;
  }
  for (int c : {0, 1, 2, 3, 4, 7}) EXPECT_EQ(e.damageFactor[c], 0) << c;
  EXPECT_EQ(e.damageFactor[kClassCharge], 1.0);
  // Only the charge shot still hurts, at least one point per hit.
  e.x = e.y = 400;
  e.fx = e.fy = 400;
  e.flying = 1;
  e.pattern = 0;
  gField.camera = Camera{};
  // A gatling shot of power 500 at the body's centre leaves life at 499 and plays the no-damage
  // sound once.
  addShot(kShotKindGatling, 416, 416, 10, 500);
  const int blocked = heard(kSeNoDamage);
  shotsAndHits();
  EXPECT_EQ(e.life, 499);
  EXPECT_EQ(heard(kSeNoDamage), blocked + 1);
  gPlayer.chargeLevel = 9;
  // A charge shot's position is its top-left corner, here 90 pixels left of and 20 above the
  // boss's corner. Power 150 against defence 200 still takes one point, leaving 498.
  addShot(kShotKindCharge, 400 - 90, 400 - 20, 10, 150, 12);
  shotsAndHits();
  EXPECT_EQ(e.life, 498);
}

}  // namespace
}  // namespace combattest
