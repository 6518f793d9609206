// The hero's movement frame by frame on small maps in memory: walking with inertia, the
// variable jump, the double jump, drop-through, dashes, walls and the tile behaviours.
#include "player_test_fixture.h"

namespace playertest {
namespace {

using Movement = PlayerTest;

TEST_F(Movement, WalkingRampsUpInEightFramesAndStopsEightFramesAfterRelease) {
  standAt(10);
  // Walking starts from rest on column 10.
  const double start = gPlayer.x;
  // Speed rises 0.5 a frame; the eighth frame stops at the top speed of 3.75 instead of reaching
  // 4.0.
  const double ramp[8] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 3.75};
  double expectedX = start;
  for (double v : ramp) {
    step(right());
    // Position moves by the new speed each frame, so expectedX adds up the speeds.
    expectedX += v;
    EXPECT_DOUBLE_EQ(gPlayer.vx, v);
    EXPECT_EQ(gPlayer.facing, 1);
  }
  step(right());
  EXPECT_DOUBLE_EQ(gPlayer.vx, 3.75) << "the top speed holds";
  expectedX += 3.75;
  // Friction takes 0.5 a frame; the last frame would give -0.25 but stops at 0.
  const double slowDown[8] = {3.25, 2.75, 2.25, 1.75, 1.25, 0.75, 0.25, 0.0};
  for (double v : slowDown) {
    step();
    expectedX += v;
    EXPECT_DOUBLE_EQ(gPlayer.vx, v);
  }
  EXPECT_DOUBLE_EQ(gPlayer.x, expectedX);
  EXPECT_EQ(gPlayer.animState, kAnimStand);
}

TEST_F(Movement, StrangeInertiaChangesAccelerationAndFriction) {
  struct Case {
    bool inertia, pendant;
    double a;
  };
  for (Case c : {Case{false, false, 0.5}, Case{true, false, 0.15}, Case{true, true, 0.21}}) {
    SCOPED_TRACE(c.a);
    gPlayer.reset();
    gMap.flags[kFlagStrangeInertia] = c.inertia;
    if (c.pendant) give(kItemStabilityPendant);
    standAt(10);
    // Each case checks three frames. Two frames of Right give a speed of 2a; a frame without keys
    // takes a away and leaves a, so acceleration and friction both use a.
    step(right());
    EXPECT_DOUBLE_EQ(gPlayer.vx, c.a);
    step(right());
    step();
    EXPECT_DOUBLE_EQ(gPlayer.vx, c.a) << "friction is the same a";
  }
}

TEST_F(Movement, SlownessAndConfusionChangeTheWalk) {
  standAt(10);
  gPlayer.ailment = kAilmentSlowness;
  for (int i = 0; i < 10; ++i) step(right());
  // Ten frames is more than the ramp needs, so 2.0 is slowness's top speed.
  EXPECT_DOUBLE_EQ(gPlayer.vx, 2.0);
  gPlayer.reset();
  standAt(10);
  gPlayer.ailment = kAilmentConfusion;
  step(right());
  // Confusion turns Right into a step to the left, and the hero faces left as well.
  EXPECT_DOUBLE_EQ(gPlayer.vx, -0.5);
  EXPECT_EQ(gPlayer.facing, -1);
}

// The highest point of a jump with the button held for `held` frames (0: released at once).
double jumpPeak(int held) {
  // The first frame always presses jump, so `held` counts that frame too.
  PlayerTest::step(jump());
  double top = gPlayer.y;
  for (int f = 1; f < 60; ++f) {
    PlayerTest::step(f < held ? jump() : none());
    // y grows downward, so the peak is the smallest y.
    top = std::min(top, gPlayer.y);
  }
  return top;
}

TEST_F(Movement, JumpHeightFollowsTheButton) {
  standAt(10);
  // Held: vy from -13.0 up in steps of 0.8 while negative: 13 + 12.2 + ... + 0.2.
  double rise = 0;
  // The loop stops at 0.01 rather than 0 so that the drift from subtracting 0.8 cannot add one
  // more step. That leaves 17 terms, from 13.0 down to 0.2, adding to 17 × 13.2 / 2 = 112.2.
  for (double v = 13.0; v > 0.01; v -= 0.8) rise += v;
  EXPECT_NEAR(jumpPeak(60), kStandY - rise, 1e-9);
  EXPECT_EQ(gPlayer.airborne, 0) << "landed again";
  EXPECT_EQ(gPlayer.py, kStandY);

  standAt(10);
  // A frame without the jump button, so the next press starts a new jump.
  step();  // the jump latch is released
  // Released at once: the first frame rises 13, then the rise is cut to -0.8.
  EXPECT_NEAR(jumpPeak(0), kStandY - 13.8, 1e-9);

  standAt(10);
  step();
  give(kItemJumpUp);
  step(jump());
  // The jump-up item raises the first frame's rise from 13 to 15.
  EXPECT_DOUBLE_EQ(gPlayer.y, kStandY - 15.0);
}

TEST_F(Movement, DoubleJumpOnlyAfterAGroundJump) {
  give(kItemDoubleJump);
  standAt(10);
  step(jump());
  // Five frames after the jump, released, so the next press is a new press made in the air.
  for (int i = 0; i < 5; ++i) step();
  const double yBefore = gPlayer.y;
  step(jump());
  EXPECT_DOUBLE_EQ(gPlayer.y, yBefore - 13.0) << "a second jump from the air";
  EXPECT_EQ(gPlayer.doubleJumpUsed, 1);
  EXPECT_EQ(effectsOfKind(kEffDoubleJump), 1) << "the ring under the feet";
  step();
  const double yThird = gPlayer.y;
  step(jump());
  // Allows less than one pixel of rise, so a third jump, which would lift the hero about 13, fails
  // the check.
  EXPECT_GT(gPlayer.y, yThird - 1.0) << "no third jump";

  // Walking off a ledge spends the double jump.
  gPools.reset();
  gPlayer.reset();
  give(kItemDoubleJump);
  // Clears the floor row on columns 0 to 7, so there is nothing to land on near the hero.
  for (int c = 0; c < 8; ++c) tileAt(c, kFloorRow) = 0;
  standAt(6);  // the feet span columns 6 and 7: nothing under them
  // A single step off the floor already uses up the double jump.
  step();
  EXPECT_EQ(gPlayer.airborne, 1);
  EXPECT_EQ(gPlayer.doubleJumpUsed, 1);
  step(jump());
  EXPECT_GT(gPlayer.vy, 0.0) << "falling on";
  EXPECT_EQ(effectsOfKind(kEffDoubleJump), 0);
}

TEST_F(Movement, DownAndJumpDropThroughOneWayPlatformsOnly) {
  struct Case {
    int tile;
    bool dropsThrough;
  };
  for (Case c : {Case{kOneWay, true}, Case{kWall, false}}) {
    SCOPED_TRACE(c.tile);
    gPlayer.reset();
    // A six-column platform on row 30. standAt's second argument puts the hero's 64-pixel picture
    // right on top of it.
    for (int col = 8; col < 14; ++col) tileAt(col, 30) = c.tile;
    standAt(10, 30 * 32 - 64);
    Keys k = jump();
    k.down = true;
    step(k);
    // Sixty frames are enough to land, whether back on the platform or on the floor below.
    for (int i = 0; i < 60; ++i) step();
    if (c.dropsThrough) {
      EXPECT_EQ(gPlayer.py, kStandY) << "fell through to the floor below";
    } else {
      EXPECT_EQ(gPlayer.py, 30 * 32 - 64) << "jumped and landed on the same platform";
    }
  }
}

TEST_F(Movement, OneWayPlatformCarriesFromAboveAndLetsAJumpThrough) {
  for (int col = 8; col < 14; ++col) tileAt(col, 37) = kOneWay;
  standAt(10);
  step(jump());
  // Jump held for 41 frames, while the peak from the floor (112.2) carries the feet up past row
  // 37.
  for (int i = 0; i < 40; ++i) step(jump());
  EXPECT_EQ(gPlayer.airborne, 0);
  EXPECT_EQ(gPlayer.py, 37 * 32 - 64) << "rose through the platform and landed on it";
}

TEST_F(Movement, GroundDashCostsMagicEveryFrameAndNeedsOnePoint) {
  give(kItemDash);
  standAt(10);
  gPlayer.magic = 50.0;
  step(dash());
  EXPECT_EQ(gPlayer.dashState, 1);
  // Dash acceleration is 1.0, twice the walking 0.5, and it costs 0.14 magic a frame.
  EXPECT_DOUBLE_EQ(gPlayer.vx, 1.0) << "twice the walking acceleration";
  EXPECT_DOUBLE_EQ(gPlayer.magic, 50.0 - 0.14);
  EXPECT_EQ(gPlayer.animState, kAnimDash);
  for (int i = 0; i < 10; ++i) step(dash());
  // Eleven frames of dashing reach the top dash speed of 6.5, and cost 11 × 0.14 = 1.54 magic.
  EXPECT_DOUBLE_EQ(gPlayer.vx, 6.5);
  EXPECT_NEAR(gPlayer.magic, 50.0 - 11 * 0.14, 1e-9);

  gPlayer.magic = 0.9;
  // 0.9 is less than the one point a dash needs.
  step(dash());
  EXPECT_EQ(gPlayer.dashState, 0) << "not enough magic: the dash stops";
  EXPECT_NEAR(gPlayer.magic, 0.30, 1e-9) << "emptied, then the idle regeneration";

  gPlayer.reset();
  standAt(10);
  // reset takes the dash item away, so the same press does nothing.
  step(dash());
  EXPECT_EQ(gPlayer.dashState, 0) << "no dash without the item";
}

TEST_F(Movement, AirDashHoldsTheHeightFor24FramesAndEndsOnRelease) {
  give(kItemDash);
  give(kItemAirDash);
  standAt(10);
  step(jump());
  for (int i = 0; i < 4; ++i) step(jump());
  // Five frames with jump held, then one without, so that the dash starts in the air.
  step();
  const double magicBefore = gPlayer.magic;
  const double height = gPlayer.y;
  step(dash());
  EXPECT_EQ(gPlayer.dashState, 2);
  // The frame the air dash starts uses one of its 24 frames.
  EXPECT_EQ(gPlayer.airDashFrames, 23);
  EXPECT_DOUBLE_EQ(gPlayer.magic, magicBefore - 0.14);
  int held = 1;
  while (gPlayer.airDashFrames > 0) {
    // While airDashFrames is above 0 the hero stays at the height where the dash started.
    EXPECT_DOUBLE_EQ(gPlayer.y, height);
    step(dash());
    ++held;
  }
  EXPECT_EQ(held, 24) << "the frame it starts and 23 more";
  EXPECT_GT(gPlayer.y, height) << "falling again in its 24th frame";
  EXPECT_DOUBLE_EQ(gPlayer.vx, 6.5);
  step(dash());
  EXPECT_EQ(gPlayer.airDashFrames, 0) << "one air dash per jump";

  // Released early: it ends at once.
  gPlayer.reset();
  give(kItemDash);
  give(kItemAirDash);
  standAt(10);
  step(jump());
  step();
  // Two frames of dash, then release, to check that letting go ends it at once.
  step(dash());
  step(dash());
  EXPECT_GT(gPlayer.airDashFrames, 0);
  const double y = gPlayer.y;
  step();
  EXPECT_EQ(gPlayer.airDashFrames, 0);
  EXPECT_EQ(gPlayer.dashState, 0);
  EXPECT_GT(gPlayer.y, y);
}

TEST_F(Movement, DashJumpSpendsTheAirDash) {
  give(kItemDash);
  give(kItemAirDash);
  standAt(10);
  step(dash());
  Keys k = dash();
  k.jump = true;
  // Jumping during a ground dash turns it into the air dash (state 2), which is why airDashUsed is
  // set.
  step(k);
  EXPECT_EQ(gPlayer.dashState, 2);
  EXPECT_EQ(gPlayer.airDashUsed, 1);
  step(none());
  step(dash());
  // The air dash was spent by the dash jump, so a new dash press in the air starts nothing.
  EXPECT_EQ(gPlayer.airDashFrames, 0);
}

TEST_F(Movement, WallsStopTheHeroAtTheirEdge) {
  struct Case {
    const char* what;
    int wallColumn;
    bool right;
    int px;  // where the hero stops: his body 16 pixels inside his 64-wide picture each side
  };
  const Case cases[] = {
    {"walking right", 20, true, 592},  // the wall's left edge at 640, the body's right at px + 48
    {"walking left", 5, false, 176},   // the wall's right edge at 192, the body's left at px + 16
  };
  for (const Case& c : cases) {
    // Builds the wall from row 30 down to the floor, so it is taller than the hero.
    for (int row = 30; row < kFloorRow; ++row) tileAt(c.wallColumn, row) = kWall;
    standAt(12);
    Keys keys;
    keys.right = c.right;
    keys.left = !c.right;
    // 150 frames is more than enough to reach the wall from column 12 in either direction.
    for (int i = 0; i < 150; ++i) step(keys);
    EXPECT_EQ(gPlayer.px, c.px) << c.what;
    // Removes the wall so it does not block the next case.
    for (int row = 30; row < kFloorRow; ++row) tileAt(c.wallColumn, row) = 0;
  }
}

TEST_F(Movement, SpikesHurtOnlyWithNothingSafeUnderTheOtherFoot) {
  struct Case {
    int left, right;
    int damage;
  };
  const Case cases[] = {
      {kSpike, kSpike, 16}, {kSpike, kWall, 0}, {kWall, kSpike, 0}, {kSpike, 0, 16}, {0, kSpike, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.right);
    gPlayer.reset();
    gPools.reset();
    tileAt(10, kFloorRow) = c.left;
    tileAt(11, kFloorRow) = c.right;
    standAt(10);
    step();
    // Life starts at 128 after reset.
    EXPECT_EQ(gPlayer.life, 128 - c.damage);
    if (c.damage) {
      EXPECT_EQ(gPlayer.invulnerableFrames, 48);
      EXPECT_EQ(gPlayer.lifeFlash, 40);
      EXPECT_EQ(effectsOfKind(kEffHit02), 1);
      step();
      // The second frame on the spikes does no damage while invulnerableFrames is running.
      EXPECT_EQ(gPlayer.life, 128 - 16) << "invulnerable for a while";
    }
  }
}

TEST_F(Movement, CrumblingFloorVanishes50FramesLater) {
  tileAt(10, kFloorRow) = kCrumble;
  tileAt(11, kFloorRow) = kCrumble;
  standAt(10);
  int vanishedAt = 0;
  for (int frame = 1; frame <= 60 && vanishedAt == 0; ++frame) {
    step();
    // Each frame also advances the vanishing blocks, and the hero is checked to still be standing.
    updateVanishingBlocks();
    EXPECT_EQ(gPlayer.airborne, 0) << "frame " << frame;
    if (tileAt(10, kFloorRow) == 0) vanishedAt = frame;
    else EXPECT_EQ(tileAt(10, kFloorRow), kBroken);
  }
  EXPECT_EQ(vanishedAt, 50);
  // Both tiles under the feet vanish at the same time.
  EXPECT_EQ(tileAt(11, kFloorRow), 0);
  step();
  EXPECT_EQ(gPlayer.airborne, 1) << "nothing left to stand on";
}

TEST_F(Movement, BlocksBreakFromBelowAndFromAbove) {
  // A ceiling block three rows above the head.
  tileAt(10, kFloorRow - 5) = kBreakBelow;
  standAt(10);
  step(jump());
  int frames = 1;
  // Jumps with the button held, for up to 20 frames, until the block breaks.
  while (tileAt(10, kFloorRow - 5) == kBreakBelow && frames < 20) {
    step(jump());
    ++frames;
  }
  EXPECT_EQ(tileAt(10, kFloorRow - 5), kBroken);
  EXPECT_EQ(effectsOfKind(kEffBlockCreate), 1);
  EXPECT_LE(gPlayer.vy, 0.0) << "the head bumps: the rise is cut";
  EXPECT_GT(gPlayer.py, (kFloorRow - 5) * 32) << "pushed below the block's row";

  // A block of attribute 17 breaks under a falling hero and carries him this once.
  gPlayer.reset();
  tileAt(20, 30) = kBreakAbove;
  tileAt(21, 30) = kBreakAbove;
  // Starts 40 pixels above standing height on row 30, over two tiles that break when landed on.
  standAt(20, 30 * 32 - 64 - 40);
  gPlayer.airborne = 1;
  gPlayer.vy = 1.0;
  for (int i = 0; i < 20 && gPlayer.airborne; ++i) step();
  EXPECT_EQ(tileAt(20, 30), kBroken);
  EXPECT_EQ(tileAt(21, 30), kBroken);
  // The broken tiles still catch the falling hero this once: he ends standing on row 30.
  EXPECT_EQ(gPlayer.py, 30 * 32 - 64);

  // Without a free vanishing-block slot the block stays.
  gPlayer.reset();
  // Fills every vanishing-block slot, and the count as well, so a block has no slot to break into.
  for (VanishingBlock& b : gPools.vanishing) b.inUse = 1;
  gPools.vanishingCount = kMaxVanishingBlocks;
  tileAt(30, kFloorRow - 5) = kBreakBelow;
  standAt(30);
  for (int i = 0; i < 20; ++i) step(jump());
  EXPECT_EQ(tileAt(30, kFloorRow - 5), kBreakBelow);
}

// Regeneration per frame is the level times a per-level rate plus a base rate: standing
// 0.04 and 0.26, moving 0.02 and 0.08, both halved where the map weakens magic. Levels 1 and 3
// tell the two terms apart. Magic down drains 0.04 standing and 0.06 moving instead.
TEST_F(Movement, MagicRegeneratesByActivityAndDrainsUnderMagicDown) {
  struct Case {
    int level;
    bool walking, weak, magicDown;
    double change;
  };
  const Case cases[] = {
      {1, false, false, false, 0.30}, {3, false, false, false, 0.38},
      {1, true, false, false, 0.10},  {3, true, false, false, 0.14},
      {1, false, true, false, 0.15},  {3, false, true, false, 0.19},
      {1, true, true, false, 0.05},   {3, true, true, false, 0.07},
      {3, false, false, true, -0.04}, {3, true, false, true, -0.06},
      {1, false, false, true, -0.04},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " walking " << c.walking << " weak " << c.weak
                                    << " magic down " << c.magicDown);
    gPlayer.reset();
    gPlayer.magicRegenLevel = c.level;
    gPlayer.magic = 50.0;
    gMap.flags[kFlagWeakMagic] = c.weak;
    if (c.magicDown) gPlayer.ailment = kAilmentMagicDown;
    standAt(10);
    step(c.walking ? right() : none());
    EXPECT_NEAR(gPlayer.magic, 50.0 + c.change, 1e-9);
  }
  // 0.01 below the maximum, where a standing frame's regeneration would go past it.
  gPlayer.magic = gPlayer.maxMagic - 0.01;
  gPlayer.ailment = 0;
  step();
  // Regeneration stops at maxMagic.
  EXPECT_DOUBLE_EQ(gPlayer.magic, gPlayer.maxMagic);
}

// Holding the shot button charges; once the charge has built past 34 frames the magic stops
// regenerating until the charge is released. Before that the hero regenerates as when moving.
TEST_F(Movement, MagicRegenerationPausesWhileTheChargeBuilds) {
  const struct {
    int chargedFrames;  // frames already charged before this one
    double change;
  } cases[] = {{20, 0.10}, {33, 0.10}, {34, 0.0}, {40, 0.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chargedFrames);
    gPlayer.reset();
    gPools.reset();
    gPlayer.magicRegenLevel = 1;
    gPlayer.chargeLevel = 1;
    gPlayer.magic = 50.0;
    standAt(10);
    // The latch is set so the held button keeps charging instead of firing a new shot.
    gPlayer.shotLatch = 1;  // the press that started the charge fired already
    gPlayer.chargeFrames = c.chargedFrames;
    step(shot());
    // Each frame of holding the button adds one to chargeFrames.
    EXPECT_EQ(gPlayer.chargeFrames, c.chargedFrames + 1);
    EXPECT_NEAR(gPlayer.magic, 50.0 + c.change, 1e-9);
  }
}

TEST_F(Movement, PendingCoinsCountInOneAFrame) {
  standAt(10);
  // One below the 9999 limit, with 3 coins still to count in.
  gPlayer.coins = 9998;
  gPlayer.pendingCoins = 3;
  step();
  EXPECT_EQ(gPlayer.coins, 9999);
  step();
  step();
  EXPECT_EQ(gPlayer.coins, 9999);
  // Pending coins keep draining one a frame even though coins stay at 9999, and the ones past the
  // limit are lost.
  EXPECT_EQ(gPlayer.pendingCoins, 0);
}

TEST_F(Movement, MagicSwordRootsTheHeroOnTheGround) {
  give(kItemMagicSword);
  standAt(10);
  gPlayer.magic = 10.0;
  Keys sword;
  sword.sword = true;
  step(sword);
  EXPECT_EQ(gPlayer.swordState, 0) << "needs more than 10 magic points";
  // A frame without keys, so the sword press that follows counts as new.
  step();
  gPlayer.magic = 40.0;
  sword.right = true;
  // Right and Jump are held with the sword to show the swing blocks them both.
  sword.jump = true;
  step(sword);
  EXPECT_EQ(gPlayer.swordState, 1);
  EXPECT_EQ(gPlayer.animState, kAnimSlash);
  EXPECT_DOUBLE_EQ(gPlayer.vx, 0.0) << "no walking while swinging on the ground";
  EXPECT_EQ(gPlayer.airborne, 0) << "no jump either";
  // 40 - 10 for the slash, plus that frame's 0.10 regeneration.
  EXPECT_NEAR(gPlayer.magic, 30.0 + 0.10, 1e-9);
}

}  // namespace
}  // namespace playertest
