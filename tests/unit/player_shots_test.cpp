// The hero's weapons: each shot type's pattern and cost, the gatling burst, the charge shot,
// the three shot-change methods, and how shots fly, end at walls and break walls.
#include <cmath>
#include <vector>

#include "enemies/combat.h"
#include "player_test_fixture.h"

namespace playertest {
namespace {

using Shots = PlayerTest;

// Gathers pointers to the in-use shots in pool order, so front() and back() are the first and last
// slots taken. The pointers read the pool entries directly, so reading them again after more
// frames shows how the shots have moved.
std::vector<const PlayerShot*> liveShots() {
  std::vector<const PlayerShot*> out;
  for (const PlayerShot& s : gPools.playerShots)
    if (s.inUse) out.push_back(&s);
  return out;
}

// Each case starts clean and fires once with 100 magic and no direction held. It then checks five
// things: the magic paid, the number of shots, the angles at the two ends of the fan, each shot's
// kind, and one muzzle flash with the gun pose held for 20 frames.
TEST_F(Shots, EachTypeFiresItsPatternAndPaysItsCost) {
  // Spread angles are written in degrees and compared in radians.
  constexpr double kDeg = M_PI / 180.0;
  struct Case {
    int type, level;
    int count;
    double cost;
    double firstAngle, lastAngle;  // aiming straight to the right
    // Expected value of every fired shot's kind field.
    int kind;
  };
  // The storm fan widens and grows with level: 3 shots across ±36° at level 1, and 7 across ±67.5°
  // at level 8. The gatling gets cheaper with level: 2.1, then 2.03, then 1.96.
  const Case cases[] = {
      {kShotGatling, 1, 1, 2.1, 0, 0, 0},
      {kShotGatling, 5, 1, 2.03, 0, 0, 0},
      {kShotGatling, 8, 1, 1.96, 0, 0, 0},
      {kShotStorm, 1, 3, 4.6, -36 * kDeg, 36 * kDeg, 6},
      {kShotStorm, 5, 5, 5.8, -60 * kDeg, 60 * kDeg, 6},
      {kShotStorm, 8, 7, 6.7, -67.5 * kDeg, 67.5 * kDeg, 6},
      {kShotWave, 1, 2, 4.35, 0, 0, 12},
      {kShotWave, 5, 4, 5.35, 0, 0, 12},
      {kShotWave, 8, 6, 6.1, 0, 0, 12},
      {kShotBlast, 1, 1, 7.8, 0, 0, 18},
      {kShotGravity, 1, 1, 6.5, 0, 0, 24},
      {kShotCharge, 1, 1, 20.6, 0, 0, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
    // Reset player and pools per case, so no cooldown, pose or leftover shot from the previous
    // case carries into this one.
    gPlayer.reset();
    gPools.reset();
    standAt(10);
    // The charge shot's level lives in chargeLevel; every other type is indexed into shotLevel by
    // its type number.
    if (c.type == kShotCharge) gPlayer.chargeLevel = c.level;
    else gPlayer.shotLevel[c.type] = c.level;
    gPlayer.magic = 100.0;
    // With no direction held the shot flies straight ahead, which matches the zero-angle cases.
    gPlayerPad = PlayerPad{};
    fireShot(c.type);
    EXPECT_NEAR(gPlayer.magic, 100.0 - c.cost, 1e-9);
    auto shots = liveShots();
    // ASSERT rather than EXPECT, because front() and back() below would be invalid on a
    // wrong-sized list.
    ASSERT_EQ(static_cast<int>(shots.size()), c.count);
    // shotsInUse reads the pool's counter, so this checks the counter agrees with the inUse flags.
    EXPECT_EQ(shotsInUse(), c.count);
    EXPECT_NEAR(shots.front()->angle, c.firstAngle, 1e-6);
    EXPECT_NEAR(shots.back()->angle, c.lastAngle, 1e-6);
    for (const PlayerShot* s : shots) EXPECT_EQ(s->kind, c.kind);
    // For ordinary shots the muzzle effect's kind equals the shot type number; only the charge
    // shot has its own effect kind.
    EXPECT_EQ(effectsOfKind(c.type == kShotCharge ? kEffChargeMuzzle : c.type), 1) << "muzzle flash";
    EXPECT_EQ(gPlayer.shotPose, 1);
    EXPECT_EQ(gPlayer.shotPoseTimer, 20);
  }
}

// A level-4 blast at hero level 10 fires with power 62, life 132, stun 5, variant 3 and a 16-frame
// cooldown. Adding the four souls raises power by 7 and life by 3, cuts the cooldown to 11, and
// cuts the cost by 1.0.
TEST_F(Shots, PowerLifeStunAndCooldownFollowLevelAndSouls) {
  standAt(10);
  gPlayer.level = 10;  // P = 2
  gPlayer.shotLevel[kShotBlast] = 4;
  gPlayerPad = PlayerPad{};
  fireShot(kShotBlast);
  const PlayerShot& s = *liveShots().front();
  EXPECT_EQ(s.power, 62);
  EXPECT_EQ(s.life, 132);
  EXPECT_EQ(s.stun, 5);
  EXPECT_EQ(s.variant, 3);
  // The blast leaves at horizontal speed 8 with ay set to 0.25.
  EXPECT_DOUBLE_EQ(s.ay, 0.25);
  EXPECT_DOUBLE_EQ(s.vx, 8.0);
  EXPECT_EQ(gPlayer.shotCooldown, 16);

  // Clearing the pool and the 16-frame cooldown left by the first blast lets the second one fire
  // on this same frame.
  gPools.reset();
  gPlayer.shotCooldown = 0;
  for (int item : {kItemFireSoul, kItemAquaSoul, kItemWindSoul, kItemEarthSoul}) give(item);
  // Record magic after the first shot, so the difference below is the second shot's cost alone.
  const double magic = gPlayer.magic;
  fireShot(kShotBlast);
  const PlayerShot& t = *liveShots().front();
  EXPECT_EQ(t.power, 69) << "the four souls add 7";
  EXPECT_EQ(t.life, 135);
  EXPECT_EQ(gPlayer.shotCooldown, 11);
  EXPECT_NEAR(magic - gPlayer.magic, 8.0, 1e-9) << "a level-4 blast costs 9.0, the souls take 1.0 off";
}

// The shot starts at an offset from px, py that depends on facing and on the held direction.
// Facing right, the offset is 56,7 straight ahead, 48,-11 aiming up and 43,34 aiming down. Facing
// left it is -16,7 and the angle becomes π.
TEST_F(Shots, ShotStartsAtTheMuzzleAndAims) {
  struct Case {
    int facing;
    bool up, down, downHold;
    int ox, oy;
    double angle;
  };
  const Case cases[] = {
      {1, false, false, false, 56, 7, 0.0},
      {-1, false, false, false, -16, 7, M_PI},
      {1, true, false, false, 48, -11, -M_PI / 4},
      {1, false, true, false, 43, 34, M_PI / 4},
      {-1, true, false, true, -3, 34, 3 * M_PI / 4},  // the down-hold button wins
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.facing << c.up << c.down << c.downHold);
    gPools.reset();
    // The previous case's shot left a cooldown, which would block this fire.
    gPlayer.shotCooldown = 0;
    standAt(10);
    gPlayer.facing = c.facing;
    gPlayerPad = PlayerPad{};
    gPlayerPad.up = c.up;
    gPlayerPad.down = c.down;
    gPlayerPad.downHold = c.downHold;
    fireShot(kShotGravity);
    const PlayerShot& s = *liveShots().front();
    EXPECT_DOUBLE_EQ(s.x, gPlayer.px + c.ox);
    EXPECT_DOUBLE_EQ(s.y, gPlayer.py + c.oy);
    // Only the angle's magnitude is compared here; the next check fixes the sign through the
    // direction actually flown.
    EXPECT_NEAR(std::fabs(s.angle), std::fabs(c.angle), 1e-9);
    // atan2 of the velocity is the real flight direction. With y growing downward, aiming down
    // gives a positive angle: π/4 for 43,34.
    EXPECT_NEAR(std::atan2(s.vy, s.vx), c.angle, 1e-9);
  }
}

// 1.5 magic is below every gatling cost the first test lists, the smallest being 1.96. The press
// must change nothing: no shot, no charge to magic, no auto-fire, no gun pose.
TEST_F(Shots, NotEnoughMagicFiresNothing) {
  standAt(10);
  gPlayer.magic = 1.5;
  gPlayerPad = PlayerPad{};
  fireShot(kShotGatling);
  EXPECT_EQ(shotsInUse(), 0);
  EXPECT_DOUBLE_EQ(gPlayer.magic, 1.5);
  EXPECT_EQ(gPlayer.autoFire, 0);
  EXPECT_EQ(gPlayer.shotPose, 0);
}

// With every slot taken, a level-1 storm cannot place any of its 3 shots. Its 4.6 magic is still
// deducted.
TEST_F(Shots, FullPoolSkipsTheShotButTheCostIsPaid) {
  standAt(10);
  // Fill both the slot flags and the counter, so the pool reads as full either way.
  for (PlayerShot& s : gPools.playerShots) s.inUse = 1;
  gPools.playerShotCount = kMaxPlayerShots;
  gPlayer.shotLevel[kShotStorm] = 1;
  gPlayer.magic = 50.0;
  gPlayerPad = PlayerPad{};
  fireShot(kShotStorm);
  EXPECT_EQ(gPools.playerShotCount, kMaxPlayerShots);
  EXPECT_NEAR(gPlayer.magic, 50.0 - 4.6, 1e-9);
}

// Frames (counted from 1) in which a new shot left the gun.
std::vector<int> shotFrames(const std::vector<Keys>& script) {
  // A frame counts as a firing frame only when the pool counter rises across it. If one shot ended
  // and another started in the same step, that frame would not show.
  std::vector<int> frames;
  int frame = 0;
  for (const Keys& k : script) {
    ++frame;
    int before = gPools.playerShotCount;
    PlayerTest::step(k);
    if (gPools.playerShotCount > before) frames.push_back(frame);
  }
  return frames;
}

// At level 5 one press fires shots on frames 1, 3 and 5. The release on frame 6 and the new press
// on frame 7 must still wait out the 4-frame cooldown that follows the third shot, so the next
// burst begins on frame 5 + 4 = 9 and goes on at 11 and 13.
TEST_F(Shots, GatlingBurstAtLevelFiveIsThreeShotsTwoFramesApart) {
  standAt(10);
  gPlayer.shotLevel[kShotGatling] = 5;
  std::vector<Keys> script(5, shot());
  // One released frame, so the following hold counts as a new press.
  script.push_back(none());
  for (int i = 0; i < 10; ++i) script.push_back(shot());
  EXPECT_EQ(shotFrames(script), (std::vector<int>{1, 3, 5, 9, 11, 13}))
      << "a new press waits out the 4-frame cooldown after the third shot";
}

// A single press followed by 20 idle frames lets the whole burst play out. Levels 1 to 4 give 2
// shots, 5 to 7 give 3, and level 8 gives 4. The shot variant becomes 3 from level 4 up.
TEST_F(Shots, GatlingBurstLengthByLevel) {
  for (auto [level, count] : {std::pair{1, 2}, {4, 2}, {5, 3}, {7, 3}, {8, 4}}) {
    SCOPED_TRACE(level);
    gPlayer.reset();
    gPools.reset();
    standAt(10);
    gPlayer.shotLevel[kShotGatling] = level;
    std::vector<Keys> script(1, shot());
    for (int i = 0; i < 20; ++i) script.push_back(none());
    EXPECT_EQ(static_cast<int>(shotFrames(script).size()), count) << "one press, one burst";
    EXPECT_EQ(liveShots().front()->variant, level > 3 ? 3 : 0);
  }
}

// With chargeLevel 0, holding the button for 60 frames fires the storm once, on the first frame,
// and never again.
TEST_F(Shots, HoldingWithoutChargeLevelFiresOnce) {
  standAt(10);
  gPlayer.shotLevel[kShotStorm] = 1;
  gPlayer.shotType = kShotStorm;
  EXPECT_EQ(shotFrames(std::vector<Keys>(60, shot())), (std::vector<int>{1}));
}

// With chargeLevel 1, holding counts chargeFrames up to a cap of 48, and the release frame always
// clears it. The charge shot (kind 99) fires on release only once the count has reached 48:
// holding 47 frames gives nothing, while 48 or 80 gives one shot costing over 20.
TEST_F(Shots, ChargeShotNeeds48FramesOfHolding) {
  for (auto [held, fires] : {std::pair{47, false}, {48, true}, {80, true}}) {
    SCOPED_TRACE(held);
    gPlayer.reset();
    gPools.reset();
    standAt(10);
    gPlayer.chargeLevel = 1;
    gPlayer.shotLatch = 1;  // as after a menu: the held button charges from the start
    for (int i = 0; i < held; ++i) step(shot());
    // The count stops at 48, so 80 held frames still read 48.
    EXPECT_EQ(gPlayer.chargeFrames, std::min(held, 48));
    EXPECT_EQ(gPlayer.shotPose, 1) << "the gun is held out while charging";
    EXPECT_EQ(shotsInUse(), 0);
    const double magic = gPlayer.magic;
    step();
    EXPECT_EQ(gPlayer.chargeFrames, 0);
    if (fires) {
      ASSERT_EQ(shotsInUse(), 1);
      EXPECT_EQ(liveShots().front()->kind, 99);
      EXPECT_EQ(liveShots().front()->frame, 3);
      // The charge shot cost 20.6 in the first test.
      EXPECT_LT(gPlayer.magic, magic - 20.0);
    } else {
      EXPECT_EQ(shotsInUse(), 0) << "released one frame too early: nothing";
    }
  }
}

// Without the latch, the held press first fires the gatling burst on frames 1 and 3. Charging
// follows, and the release on frame 61 fires the charge shot.
TEST_F(Shots, ChargeBuildsAfterTheBurst) {
  standAt(10);
  gPlayer.chargeLevel = 1;
  std::vector<Keys> script(60, shot());
  script.push_back(none());
  EXPECT_EQ(shotFrames(script), (std::vector<int>{1, 3, 61})) << "burst, charge, release";
}

// Method 1 steps through the owned types only and wraps around. Each press needs a released frame
// before it, and a change that lands on the same type makes no flash.
TEST_F(Shots, MethodOneStepsThroughOwnedTypes) {
  gSettings.shotChangeMethod = 1;
  standAt(10);
  Keys change;
  change.change = true;
  step(change);
  EXPECT_EQ(gPlayer.shotType, 0) << "only the gatling owned";
  EXPECT_EQ(effectsOfKind(kEffShotChange), 0) << "no change, no flash";

  gPlayer.shotLevel[kShotStorm] = 1;
  gPlayer.shotLevel[kShotBlast] = 2;
  // Starting from gatling with storm (1) and blast (3) owned: storm, then blast, wrap to gatling,
  // then storm again. The types not owned are skipped.
  const int forward[] = {1, 3, 0, 1};
  for (int expected : forward) {
    step();
    step(change);
    EXPECT_EQ(gPlayer.shotType, expected);
  }
  // One flash for each of the four real changes.
  EXPECT_EQ(effectsOfKind(kEffShotChange), 4);
  step(change);
  EXPECT_EQ(gPlayer.shotType, 1) << "held: the latch waits for a release";
  // downHold rides on the change keys, so the same press steps backward: storm to gatling, then
  // wrap back to blast.
  change.downHold = true;
  step();
  step(change);
  EXPECT_EQ(gPlayer.shotType, 0) << "down-hold steps backward";
  step();
  step(change);
  EXPECT_EQ(gPlayer.shotType, 3);
}

// Method 2 picks a type from the direction held with the change button. When the picked type is
// not owned, or no direction is held, the gatling is chosen.
TEST_F(Shots, MethodTwoPicksByDirection) {
  gSettings.shotChangeMethod = 2;
  struct Case {
    bool left, right, up, down;
    bool blastOwned;
    int expected;
  };
  const Case cases[] = {
      {true, false, true, false, true, kShotBlast},
      {true, false, true, false, false, kShotGatling},
      {false, true, false, false, true, kShotGatling},  // wave not owned
      {false, false, false, true, true, kShotGravity},
      {false, false, false, false, true, kShotGatling},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << c.up << c.down << c.blastOwned);
    gPlayer.reset();
    standAt(10);
    // Starting on storm makes a move to gatling show up as a real change.
    gPlayer.shotType = kShotStorm;
    gPlayer.shotLevel[kShotStorm] = 1;
    gPlayer.shotLevel[kShotGravity] = 1;
    gPlayer.shotLevel[kShotBlast] = c.blastOwned ? 1 : 0;
    // A non-zero burst step shows that any change clears it to 0.
    gPlayer.burstStep = 1;
    Keys k;
    k.change = true;
    k.left = c.left;
    k.right = c.right;
    k.up = c.up;
    k.down = c.down;
    step(k);
    EXPECT_EQ(gPlayer.shotType, c.expected);
    EXPECT_EQ(gPlayer.burstStep, 0);
  }
}

// Method 0, which is what the settings reset leaves, asks for the shot-change window instead of
// changing the type.
TEST_F(Shots, MethodZeroAsksForTheWindow) {
  standAt(10);
  Keys change;
  change.change = true;
  step(change);
  EXPECT_EQ(gPlayer.openShotChange, 1);
}

// One frame of the shots-and-hits step.
void flyShots(int frames) {
  // Runs only the shot-and-hit update, so the hero fires nothing new while shots fly.
  for (int i = 0; i < frames; ++i) shotsAndHits();
}

// A wall fills column 14 from the top down to the floor, with the hero at column 10. Gatling and
// gravity shots end at the wall and leave a spark. Wave and charge shots all stay alive and pass
// beyond the wall. The wall itself never changes.
TEST_F(Shots, ShotsEndAtWallsExceptWaveAndCharge) {
  struct Case {
    int type;
    bool passes;
  };
  for (Case c : {Case{kShotGatling, false}, Case{kShotGravity, false}, Case{kShotWave, true},
                 Case{kShotCharge, true}}) {
    SCOPED_TRACE(c.type);
    gPlayer.reset();
    gPools.reset();
    for (int row = 0; row < kFloorRow; ++row) tileAt(14, row) = kWall;
    standAt(10);
    // Types below 5 index shotLevel; for the charge shot this sets entry 0, and its own level
    // comes from chargeLevel on the next line.
    gPlayer.shotLevel[c.type < 5 ? c.type : 0] = 1;
    gPlayer.chargeLevel = 1;
    gPlayerPad = PlayerPad{};
    fireShot(c.type);
    const int fired = shotsInUse();
    flyShots(30);
    if (c.passes) {
      EXPECT_EQ(shotsInUse(), fired);
      bool beyond = false;
      // Column 14 spans x 448 to 479, so x + 12 > 480 means past the wall's far side.
      for (const PlayerShot* s : liveShots()) beyond |= s->x + 12 > 15 * 32;
      EXPECT_TRUE(beyond) << "through the wall";
    } else {
      EXPECT_EQ(shotsInUse(), 0);
      EXPECT_GE(effectsOfKind(kEffHit01), 1) << "a spark where it hit";
    }
    // Row 38 is the muzzle's row: py 1216 plus 19, divided by 32.
    EXPECT_EQ(tileAt(14, kFloorRow - 2), kWall);
  }
}

// A level-1 gatling shot with life 21 is still alive after 21 flight frames and is gone after the
// 22nd.
TEST_F(Shots, ShotsEndWhenTheirRangeRunsOut) {
  standAt(10);
  gPlayerPad = PlayerPad{};
  fireShot(kShotGatling);  // level 1: life 21 frames
  const PlayerShot& s = *liveShots().front();
  EXPECT_EQ(s.life, 21);
  flyShots(21);
  EXPECT_EQ(shotsInUse(), 1);
  flyShots(1);
  EXPECT_EQ(shotsInUse(), 0);
}

// A level-1 wave fires a mirrored pair. For 8 frames one drifts up and the other down, 8 pixels a
// frame, then each crosses back over 16 frames.
TEST_F(Shots, WaveShotsWeave) {
  standAt(10);
  gPlayer.shotLevel[kShotWave] = 1;
  gPlayerPad = PlayerPad{};
  fireShot(kShotWave);
  auto shots = liveShots();
  ASSERT_EQ(shots.size(), 2u);
  const double y0 = shots[0]->y;
  flyShots(8);
  EXPECT_DOUBLE_EQ(shots[0]->y, y0 - 64) << "drifts 8 pixels a frame for 8 frames";
  EXPECT_DOUBLE_EQ(shots[1]->y, y0 + 64);
  flyShots(16);
  EXPECT_DOUBLE_EQ(shots[0]->y, y0 + 64) << "then back across for 16";
}

// Only the breakable wall (attribute 21) breaks, and only to the break power carried by the
// gatling, storm, gravity and blast shots; plain walls and ground (24) never break.
TEST_F(Shots, BreakPowerBreaksWallsForGatlingStormGravityAndBlastOnly) {
  // With the break power item, gatling, storm, gravity and blast shots break the breakable wall;
  // the wave shot never does. Without the item, no shot breaks anything. The plain wall stays
  // whole in every case.
  struct Case {
    int type;
    bool withItem;
    bool breaks;
  };
  const Case cases[] = {
      {kShotGatling, true, true},   {kShotStorm, true, true},    {kShotGravity, true, true},
      {kShotBlast, true, true},     {kShotWave, true, false},    {kShotGatling, false, false},
      {kShotStorm, false, false},   {kShotGravity, false, false}, {kShotBlast, false, false},
      {kShotWave, false, false},
  };
  for (int wall : {int(kBreakable), int(kPlainWall)}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "shot " << c.type << " item " << c.withItem << " wall attribute "
                                      << gTiles.attributes[wall]);
      gPlayer.reset();
      gPools.reset();
      for (int row = 0; row < kFloorRow; ++row) tileAt(14, row) = wall;
      standAt(10);
      gPlayer.shotLevel[c.type] = 1;
      if (c.withItem) give(kItemBreakPower);
      gPlayerPad = PlayerPad{};
      fireShot(c.type);
      flyShots(30);
      // With the default stand, (1216 + 7 + 12) / 32 gives row 38, the row the shot travels along.
      const int muzzleRow = (gPlayer.py + 7 + 12) / 32;
      const bool breaks = c.breaks && wall == kBreakable;
      // A broken tile becomes 0.
      EXPECT_EQ(tileAt(14, muzzleRow), breaks ? 0 : wall);
      // Row 34 is four rows above the row the shot travels along.
      EXPECT_EQ(tileAt(14, muzzleRow - 4), wall) << "far outside any blast";
    }
  }
}

}  // namespace
}  // namespace playertest
