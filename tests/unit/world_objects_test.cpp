// Lifts, drops and effects.
#include "world/drops.h"
#include "world/lifts.h"
#include "world_test_fixture.h"

namespace {

using worldtest::WorldTest;

// Gives tiles the attributes the lift tests rely on: tile 2 gets 21, tile 3 gets 9, tile 4 gets
// 10.
class LiftTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gTiles.attributes[2] = 21;
    gTiles.attributes[3] = 9;
    gTiles.attributes[4] = 10;
    // -1 means the hero is on no lift.
    gPlayer.liftIndex = -1;
    placeHero(100, 100);
  }
  Lift& addLift(int x, int y, int kind) {
    // Appends a visible lift to gMap's list and returns it, so a test can watch its position and
    // kind.
    Lift& l = gMap.lifts[gMap.liftCount++];
    l = {x, y, kind, 1};
    return l;
  }
  // The hero standing on a lift at (lx, ly), falling as the hero's own update leaves him.
  void heroOnTop(int lx, int ly) {
    // Puts the hero's feet on the lift's top, 64 pixels above it and 20 pixels left of its x.
    placeHero(lx - 20, ly - 64);
    fallFrame();
  }
  void fallFrame() {
    // One 0.8-pixel step of falling, so the lift has a descending hero to catch.
    gPlayer.airborne = 1;
    gPlayer.vy = 0.8;
    gPlayer.y += 0.8;
  }
};

TEST_F(LiftTest, SidewaysLiftReversesAtAWall) {
  // A lift at (64, 320) is in column 2, row 10; moving left it probes column 1.
  tileAt(1, 10) = 2;  // wall left of the lift
  Lift& l = addLift(64, 320, kLiftLeft);
  updateLifts();
  EXPECT_EQ(l.x, 64) << "the wall stops it at once";
  EXPECT_EQ(l.kind, kLiftRight);
  updateLifts();
  // After turning it moves right 2 pixels a frame.
  EXPECT_EQ(l.x, 66);

  tileAt(4, 20) = 2;  // wall right of the second lift: old x + 33 reaches column 4
  Lift& r = addLift(96, 640, kLiftRight);
  updateLifts();
  EXPECT_EQ(r.x, 96);
  EXPECT_EQ(r.kind, kLiftLeft);
  updateLifts();
  EXPECT_EQ(r.x, 94);
}

TEST_F(LiftTest, RisingLiftTurnsBelowAHighCeiling) {
  struct Case {
    int tile;  // attribute 9 or 10 at the cell 64 pixels above the new position
    int kindAfter;
  };
  // Tile 3 carries attribute 9 and tile 4 attribute 10, as in SetUp.
  const Case cases[] = {{3, kLiftUp}, {4, kLiftDown}};
  for (const Case& c : cases) {
    gTiles.reset();
    gTiles.attributes[3] = 9;
    gTiles.attributes[4] = 10;
    gMap.liftCount = 0;
    tileAt(5, 7) = c.tile;  // pixels 224..255
    Lift& l = addLift(160, 320, kLiftUp);
    updateLifts();  // y 318: the probe reads 254, row 7
    EXPECT_EQ(l.y, 318);
    EXPECT_EQ(l.kind, c.kindAfter) << "tile " << c.tile;
  }
}

TEST_F(LiftTest, SinkingLiftTurnsAtTheFloor) {
  tileAt(5, 12) = 3;  // attribute 9 > 8, at pixels 384..415
  Lift& l = addLift(160, 350, kLiftDown);
  updateLifts();  // old y + 33 = 383: still row 11
  EXPECT_EQ(l.kind, kLiftDown);
  updateLifts();  // 352 + 33 = 385: row 12
  // The turning frame still moves it the 2 pixels down.
  EXPECT_EQ(l.y, 354);
  EXPECT_EQ(l.kind, kLiftUp);
}

TEST(WorldLiftBlink, EachKindShowsInItsPartOfTheCycle) {
  struct Case {
    int kind, cycle, visible;
  };
  // Over the 240-frame cycle kind 4 shows for 0 to 119, kind 5 for 60 to 179, kind 6 from 120 to
  // 239, and kind 7 for 0 to 59 and 180 to 239.
  const Case cases[] = {
    {4, 0, 1},   {4, 119, 1}, {4, 120, 0}, {4, 239, 0}, {5, 59, 0},   {5, 60, 1},
    {5, 179, 1}, {5, 180, 0}, {6, 119, 0}, {6, 120, 1}, {6, 239, 1},  {7, 0, 1},
    {7, 59, 1},  {7, 60, 0},  {7, 179, 0}, {7, 180, 1}, {7, 239, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(blinkVisible(c.kind, c.cycle), c.visible) << c.kind << " at " << c.cycle;
}

TEST_F(LiftTest, TheCycleCounterWrapsAfter239) {
  addLift(320, 320, kLiftBlinkA);
  // 239 updates raise the counter from 0 to 239; the next one wraps it.
  for (int i = 0; i < 239; ++i) updateLifts();
  EXPECT_EQ(gMap.liftCycle, 239);
  updateLifts();
  EXPECT_EQ(gMap.liftCycle, 0);
}

TEST_F(LiftTest, TheHeroRidesAtTheLiftsPace) {
  Lift& l = addLift(320, 800, kLiftRight);
  // The lift moves right 2 pixels a frame with the hero on top.
  heroOnTop(320, 800);
  for (int frame = 0; frame < 10; ++frame) {
    updateLifts();
    ASSERT_EQ(gPlayer.liftIndex, 0) << frame;
    EXPECT_EQ(gPlayer.y, 736) << "feet on the lift's top at 800, the hero 64 tall";
    EXPECT_EQ(gPlayer.vy, 0.0);
    EXPECT_EQ(gPlayer.airborne, 0);
    // Each frame the hero falls again as his own update would leave him, and the lift must catch
    // him anew.
    fallFrame();
  }
  EXPECT_EQ(l.x, 340) << "2 pixels a frame for 10 frames";
  EXPECT_EQ(gPlayer.x, 320) << "carried the same 20 pixels from 300";
}

TEST_F(LiftTest, StandingOnALiftRestoresTheAirMoves) {
  addLift(320, 800, kLiftLeft);
  heroOnTop(320, 800);
  gPlayer.doubleJumpUsed = 1;
  gPlayer.airDashUsed = 1;
  updateLifts();
  EXPECT_EQ(gPlayer.doubleJumpUsed, 0);
  EXPECT_EQ(gPlayer.airDashUsed, 0);
  // The left-moving lift carried him 2 pixels, from 300 to 298.
  EXPECT_EQ(gPlayer.x, 298);
}

TEST_F(LiftTest, AHiddenBlinkingBlockLetsTheHeroFall) {
  addLift(320, 800, kLiftBlinkB);  // hidden at cycle 0
  heroOnTop(320, 800);
  double y = gPlayer.y;
  updateLifts();
  EXPECT_EQ(gPlayer.liftIndex, -1);
  // Not caught: the hero keeps his y and stays airborne.
  EXPECT_EQ(gPlayer.y, y);
  EXPECT_EQ(gPlayer.airborne, 1);
  gMap.liftCycle = 60;  // shown
  updateLifts();
  EXPECT_EQ(gPlayer.liftIndex, 0);
  EXPECT_EQ(gPlayer.y, 736);
}

TEST_F(LiftTest, OverlappingLiftsCarryOnTheLowestIndex) {
  addLift(320, 800, kLiftLeft);
  addLift(320, 800, kLiftRight);
  heroOnTop(320, 800);
  updateLifts();
  // Both lifts overlap; index 0, the left-moving one, carries him to 298.
  EXPECT_EQ(gPlayer.liftIndex, 0);
  EXPECT_EQ(gPlayer.x, 298);
}

TEST_F(LiftTest, ARisingHeroIsNotCaught) {
  addLift(320, 800, kLiftRight);
  heroOnTop(320, 800);
  // A hero moving upward passes through the lift.
  gPlayer.vy = -5.0;
  updateLifts();
  EXPECT_EQ(gPlayer.liftIndex, -1);
  EXPECT_EQ(gPlayer.x, 300);
}

// ---- Drops --------------------------------------------------------------------------------

TEST_F(WorldTest, AnUntouchedDropVanishesAfter1201Frames) {
  // Far from the drop, so it is never collected.
  placeHero(2000, 1000);
  // spawnDrop returns the slot used, 0 in an empty pool.
  ASSERT_EQ(spawnDrop(100, 100, kDropCoin5), 0);
  EXPECT_EQ(gPools.dropCount, 1);
  for (int frame = 1; frame <= 1200; ++frame) {
    updateDrops();
    ASSERT_EQ(gPools.drops[0].inUse, 1) << frame;
  }
  // The picture turns every 6 frames through 6 cells: 1200 frames are 200 turns, 33 laps and 2.
  EXPECT_EQ(gPools.drops[0].frame, 2);
  // The 1201st update removes the drop.
  updateDrops();
  EXPECT_EQ(gPools.drops[0].inUse, 0);
  EXPECT_EQ(gPools.dropCount, 0);
}

TEST_F(WorldTest, DropsAreCollectedInsideTheHerosPickupBox) {
  struct Case {
    int dx, dy;  // drop position relative to the hero
    int crouching;
    bool collected;
  };
  // The pickup box reaches from 9 pixels left to 41 right of the hero's x and from 27 above to 55
  // below his y; crouching lowers its top to 11 above.
  const Case cases[] = {
    {-10, 0, 0, false}, {-9, 0, 0, true},  {41, 0, 0, true},   {42, 0, 0, false},
    {0, 55, 0, true},   {0, 56, 0, false}, {0, -27, 0, true},  {0, -28, 0, false},
    {0, -20, 0, true},  {0, -20, 1, false}, {0, -11, 1, true}, {0, -12, 1, false},
  };
  for (const Case& c : cases) {
    gPools.reset();
    placeHero(500, 500);
    gPlayer.crouching = c.crouching;
    spawnDrop(500 + c.dx, 500 + c.dy, kDropCoin1);
    updateDrops();
    EXPECT_EQ(gPools.dropCount == 0, c.collected) << c.dx << "," << c.dy << " crouching " << c.crouching;
  }
}

TEST_F(WorldTest, EachDropKindGivesItsShareWithinTheLimits) {
  struct Case {
    int kind;
    int pendingCoins, life, magic, keys;
  };
  // From life 100/128, magic 50/128, 98 keys.
  const Case cases[] = {
    {kDropCoin1, 1, 100, 50, 98},  {kDropCoin5, 5, 100, 50, 98},  {kDropCoin20, 20, 100, 50, 98},
    {kDropLife16, 0, 116, 50, 98}, {kDropLife48, 0, 128, 50, 98}, {kDropMagic48, 0, 100, 98, 98},
    {kDropKey, 0, 100, 50, 99},
  };
  // Life caps at 128 (100 + 48 stops at 128), magic rises by 48 to 98, keys by one, and coins are
  // counted in pendingCoins.
  for (const Case& c : cases) {
    gPools.reset();
    gPlayer.reset();
    gPlayer.life = 100;
    gPlayer.magic = 50.0;
    gPlayer.keys = 98;
    placeHero(500, 500);
    spawnDrop(500, 500, c.kind);
    ASSERT_EQ(collectDrop(0), 1);
    EXPECT_EQ(gPlayer.pendingCoins, c.pendingCoins) << c.kind;
    EXPECT_EQ(gPlayer.life, c.life) << c.kind;
    EXPECT_EQ(gPlayer.magic, c.magic) << c.kind;
    EXPECT_EQ(gPlayer.keys, c.keys) << c.kind;
  }
  // A key collected at 99 leaves the count at 99, though collectDrop still returns 1.
  gPlayer.keys = 99;
  ASSERT_EQ(collectDrop(0), 1);
  EXPECT_EQ(gPlayer.keys, 99);
}

TEST_F(WorldTest, NothingIsCollectedWhileTheScreenFades) {
  placeHero(500, 500);
  spawnDrop(510, 510, kDropLife16);
  // A non-zero pendingTransition blocks every pickup.
  gApp.pendingTransition = 2;
  updateDrops();
  EXPECT_EQ(gPools.dropCount, 1);
  gApp.pendingTransition = 0;
  updateDrops();
  EXPECT_EQ(gPools.dropCount, 0);
}

TEST_F(WorldTest, DropPoolHoldsSixtyFour) {
  // Slots fill in order from 0 to kMaxDrops - 1.
  for (int i = 0; i < kMaxDrops; ++i) ASSERT_EQ(spawnDrop(i, 0, kDropCoin1), i);
  // -1 when the pool is full; the count stays at the limit.
  EXPECT_EQ(spawnDrop(0, 0, kDropCoin1), -1);
  EXPECT_EQ(gPools.dropCount, kMaxDrops);
}

// ---- Effects ------------------------------------------------------------------------------

TEST_F(WorldTest, EffectsBeyondTheTwoHundredFiftySixthAreDropped) {
  // Fill every one of the kMaxEffects slots.
  for (int i = 0; i < kMaxEffects; ++i) ASSERT_EQ(createEffect(kEffHit01, 8, i, 0), i);
  EXPECT_EQ(createEffect(kEffHit01, 8, 0, 0), -1);
  EXPECT_EQ(gPools.effectCount, kMaxEffects);
  // Freeing slot 100 and lowering the count by hand leaves it the only free slot, so the next
  // effect must take it.
  gPools.effects[100].inUse = 0;
  --gPools.effectCount;
  EXPECT_EQ(createEffect(kEffExplosion, 24, 0, 0), 100);
}

TEST_F(WorldTest, AnEffectPlaysItsFramesOnceAndEnds) {
  gPools.reset();
  createEffect(kEffHit01, 3, 0, 0);  // takes slot 0
  int ring = createEffect(kEffDoubleJump, 8, 50, 60);
  gPools.effects[0].inUse = 0;  // only the ring is left, at slot 1
  gPools.effectCount = 1;
  // A length of 8 shows frames 1 to 7 over seven updates; the eighth update ends it and the count
  // drops to 0.
  for (int frame = 1; frame <= 7; ++frame) {
    updateEffects();
    ASSERT_EQ(gPools.effects[ring].inUse, 1) << frame;
    EXPECT_EQ(gPools.effects[ring].frame, frame);
  }
  updateEffects();
  EXPECT_EQ(gPools.effects[ring].inUse, 0);
  EXPECT_EQ(gPools.effectCount, 0);
}

TEST_F(WorldTest, EffectsAreDrawnAdditivelyWhereTheirKindPlacesThem) {
  struct Case {
    int kind;
    double x, y;
    int redX, redY;      // inside the drawn cell
    int blankX, blankY;  // just outside it
  };
  // Camera at (100, 50), the hero at x 400: muzzle flashes follow the hero sideways.
  const Case cases[] = {
    {kEffDoubleJump, 300, 200, 202, 152, 198, 148},
    {kEffHit01, 300, 200, 202, 152, 198, 148},
    {kEffShot1, 30, 200, 332, 152, 328, 148},
    {kEffShotChange, 300, 200, 6, 6, 2, 2},       // fixed over the HUD's shot icon
    {kEffExplosion, 300, 200, 200, 150, 150, 100},  // centred on its position
  };
  // One red 96 by 96 image is set as the first cell of each effect picture.
  int red = solidImage(96, 96, plat::makeColour(200, 0, 0));
  for (const Case& c : cases) {
    gImages.reset();
    for (int img : {kImgEfDoubleJump, kImgEfHit01, kImgEfShot1, kImgEfBulletChange, kImgEfBom01}) {
      gImages.cells[img][0] = red;
    }
    gPools.reset();
    // Screen position is world minus camera: (300, 200) draws at (200, 150).
    gField.camera = {100, 50};
    placeHero(400, 300);
    // kEffShot1's x is taken from the hero's: 400 + 30 - 100 = 330 on screen.
    createEffect(c.kind, 4, c.x, c.y);
    // Without blending on a cleared screen, the additive draw leaves the image's own red.
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    updateEffects();
    EXPECT_EQ(pixel(c.redX, c.redY), 0xC80000u) << "kind " << c.kind;
    EXPECT_EQ(pixel(c.blankX, c.blankY), 0u) << "kind " << c.kind;
  }
  // Clears the cells that point at the red image before it is freed.
  gImages.reset();
  plat::freeImage(red);
}

}  // namespace
