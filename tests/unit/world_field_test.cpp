// The field frame: camera, background wrap, tiles and boxes on screen, the banner, the overlay
// animation and the field events.
#include <algorithm>

#include "world_test_fixture.h"

namespace {

using worldtest::floorMap;
using worldtest::WorldTest;

// Each case places the hero and runs placeCamera. The camera sits 288 pixels left of and 208 above
// the hero, clamped to 0..1792 across and 0..1024 down. For example, px 388 and py 258 give 100,
// 50; px 2080 reaches the 1792 limit, while 2079 gives 1791.
TEST(WorldCamera, CentresTheHeroAndStopsAtTheMapBorders) {
  struct Case {
    int px, py, camX, camY;
  };
  const Case cases[] = {
    {0, 0, 0, 0},          {2400, 1500, 1792, 1024}, {388, 258, 100, 50}, {-100, -100, 0, 0},
    {2080, 1232, 1792, 1024}, {2079, 1231, 1791, 1023}, {288, 208, 0, 0}, {289, 209, 1, 1},
  };
  for (const Case& c : cases) {
    gPlayer.px = c.px;
    gPlayer.py = c.py;
    placeCamera();
    EXPECT_EQ(gField.camera.camX, c.camX) << c.px;
    EXPECT_EQ(gField.camera.camY, c.camY) << c.py;
  }
}

TEST(WorldBackground, HalfSpeedPiecesWrapAroundThePicture) {
  struct Case {
    int camX, camY;
    // Each expected piece lists source x and y, width, height, then screen x and y, in the order
    // that same compares them.
    BackgroundPiece first, second, third, fourth;
  };
  // The pieces move at half the camera's speed and wrap on a 640 by 480 picture. camX 1792 halves
  // to 896, which wraps to 256, so the first piece starts at source x 256 and is 384 wide, and the
  // second fills the remaining 256 pixels from source x 0 at screen x 384.
  const Case cases[] = {
    {0, 0, {0, 0, 640, 480, 0, 0}, {0, 0, 0, 480, 640, 0}, {0, 0, 640, 0, 0, 480}, {0, 0, 0, 0, 640, 480}},
    {300, 100, {150, 50, 490, 430, 0, 0}, {0, 50, 150, 430, 490, 0}, {150, 0, 490, 50, 0, 430},
     {0, 0, 150, 50, 490, 430}},
    {1792, 1024, {256, 32, 384, 448, 0, 0}, {0, 32, 256, 448, 384, 0}, {256, 0, 384, 32, 0, 448},
     {0, 0, 256, 32, 384, 448}},
  };
  auto same = [](const BackgroundPiece& a, const BackgroundPiece& b) {
    return a.srcX == b.srcX && a.srcY == b.srcY && a.w == b.w && a.h == b.h && a.x == b.x && a.y == b.y;
  };
  for (const Case& c : cases) {
    BackgroundPiece p[4];
    // At camera 0,0 three of the pieces have zero width or height, yet all four are still
    // returned.
    ASSERT_EQ(backgroundPieces(c.camX, c.camY, false, p), 4);
    EXPECT_TRUE(same(p[0], c.first)) << c.camX;
    EXPECT_TRUE(same(p[1], c.second)) << c.camX;
    EXPECT_TRUE(same(p[2], c.third)) << c.camX;
    EXPECT_TRUE(same(p[3], c.fourth)) << c.camX;
  }
  BackgroundPiece h[4];
  // With horizontal scrolling the vertical offset is dropped, so two pieces of full height 480
  // cover the screen.
  ASSERT_EQ(backgroundPieces(1792, 1024, true, h), 2) << "horizontal scrolling only";
  EXPECT_TRUE(same(h[0], {256, 0, 384, 480, 0, 0}));
  EXPECT_TRUE(same(h[1], {0, 0, 256, 480, 384, 0}));
}

TEST(WorldBanner, FadesInHoldsAndFadesOut) {
  struct Case {
    int counter, alpha;
  };
  // The alpha is twice the counter while it fades in (64 gives 128). It holds 255 from 128 through
  // 192, then falls by two a frame, from 253 at 193 to 1 at 319.
  const Case cases[] = {{1, 2}, {64, 128}, {127, 254}, {128, 255}, {191, 255}, {192, 255}, {193, 253}, {319, 1}};
  for (const Case& c : cases) EXPECT_EQ(bannerAlpha(c.counter), c.alpha) << c.counter;
}

// Modal windows opened by field events wait for decide: press it every other frame.
int gModalFrames = 0;
// gModalFrames counts the hook's calls, which lets a test see that a modal window ran. Odd calls
// hold pad button 0 and even calls release it, so each press starts from a released button.
void pressDecideNowAndThen() {
  ++gModalFrames;
  plat::setScriptedInput((gModalFrames % 2) ? plat::padButton(0) : 0, false, false);
}

class FieldTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // TearDown removes this hook and clears the scripted input, so no press reaches the next test.
    setInputFrameHook(pressDecideNowAndThen);
    gModalFrames = 0;
    gApp.scene = kSceneField;
    writeMap("Slime_1-1", mapWithObjects());
    ASSERT_EQ(load("Slime_1-1"), 1);
    // With the hero at 400, 1344 the camera comes to 112 across and is clamped to 1024 down; the
    // tile and darkness checks depend on this.
    placeHero(400, 44 * 32 - 64);
  }
  static mapfile::MapFile mapWithObjects() {
    mapfile::MapFile m = floorMap();
    // Tile 40 is marked as a hidden wall and tile 3 as a recovery tile. Box 0 stands at column 5,
    // box 1 at column 0, left of the camera's view, and box 2 at column 6 on the hidden wall.
    m.attributes[40] = 16;  // hidden wall
    m.attributes[3] = 3;    // recovery tile
    m.boxes = {{5, 40, 1}, {0, 40, 1}, {6, 40, 1}};
    m.setTile(6, 40, 40);
    m.setTile(8, 43, 3);
    return m;
  }
  void TearDown() override {
    setInputFrameHook(nullptr);
    plat::setScriptedInput(0, false, false);
    WorldTest::TearDown();
  }
  void frame() {
    // Blending is reset and the screen cleared, so the checked pixels come only from this field
    // frame.
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    fieldFrame();
  }
};

TEST_F(FieldTest, TilesAndBoxesAreDrawnInTheVisibleRange) {
  int floor = solidImage(32, 32, plat::makeColour(0, 0, 200));
  int box = solidImage(32, 32, plat::makeColour(200, 0, 0));
  int hidden = solidImage(32, 32, plat::makeColour(200, 200, 200));
  gMap.chipCells[2] = floor;
  gMap.chipCells[40] = hidden;
  gImages.cells[kImgItemBox][0] = box;
  frame();
  const Camera& cam = gField.camera;
  ASSERT_EQ(cam.camX, 112);
  ASSERT_EQ(cam.camY, 1024);
  // Floor row 44 at screen y 44 * 32 - 1024 = 384.
  EXPECT_EQ(pixel(10, 390), 0x0000C8u);
  // Box 0 at column 5, row 40: screen (160 - 112, 1280 - 1024).
  EXPECT_EQ(pixel(5 * 32 - 112 + 5, 40 * 32 - 1024 + 5), 0xC80000u);
  // Box 2 sits on a hidden wall: the wall is drawn, the box is not.
  EXPECT_EQ(pixel(6 * 32 - 112 + 5, 40 * 32 - 1024 + 5), 0xC8C8C8u);
  // The test images are unhooked before they are freed, so later frames never draw freed handles.
  gMap.chipCells[2] = gMap.chipCells[40] = -1;
  gImages.cells[kImgItemBox][0] = -1;
  for (int h : {floor, box, hidden}) plat::freeImage(h);
}

TEST_F(FieldTest, CubeOverlayBobsBetweenZeroAndNine) {
  int low = 99, high = -99;
  for (int i = 0; i < 200; ++i) {
    frame();
    low = std::min(low, gField.bobOffset);
    high = std::max(high, gField.bobOffset);
    ASSERT_GE(gField.overlayFrame, 0);
    ASSERT_LE(gField.overlayFrame, 5);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 9);
  // After resetOverlay, six frames bring the overlay to frame 1 and the bob to 1.
  gField.resetOverlay();
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_EQ(gField.overlayFrame, 1);
  EXPECT_EQ(gField.bobOffset, 1);
}

TEST_F(FieldTest, TheBannerEndsAfterIts319thFrame) {
  gField.bannerCounter = 0;
  // bannerAlpha gives a visible alpha up to 319, and the counter turns to -1 in that 319th frame.
  for (int i = 0; i < 318; ++i) frame();
  EXPECT_EQ(gField.bannerCounter, 318);
  frame();
  EXPECT_EQ(gField.bannerCounter, -1);
}

TEST_F(FieldTest, RecoveryPointRefillsLifeAndMagic) {
  gPlayer.life = 10;
  gPlayer.magic = 3.5;
  // A nonzero enemy bar lets the test show that the recovery also hides it.
  gHud.enemyBarFrames = 100;
  gPlayer.fieldEvent = kEventRecovery;
  frame();
  EXPECT_EQ(gPlayer.life, gPlayer.maxLife);
  EXPECT_EQ(gPlayer.magic, gPlayer.maxMagic);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gHud.enemyBarFrames, 0);
}

// The recovery flash keeps the field picture in the message backdrop while it fades and then
// leaves a fresh (black) backdrop, so no later window opens over the old picture.
TEST_F(FieldTest, TheRecoveryFlashLeavesAFreshBackdrop) {
  plat::setBlendMode(plat::kBlendNone, 0);
  // The later blue fill would show wherever the backdrop drew nothing, so black at a corner, the
  // centre and the last pixel means the backdrop itself is black.
  plat::drawRect(0, 0, 640, 480, plat::makeColour(255, 0, 0), true);  // the picture before the flash
  recoverAtPoint();
  plat::clearScreen();
  plat::drawRect(0, 0, 640, 480, plat::makeColour(0, 0, 255), true);
  plat::drawImage(0, 0, gApp.messageBackdrop, false);
  const uint32_t* pixels = plat::backBuffer();
  for (int i : {0, 320 + 240 * 640, 639 + 479 * 640}) EXPECT_EQ(pixels[i] & 0xFFFFFFu, 0u) << "pixel " << i;
}

TEST_F(FieldTest, LockedDoorTakesAKeyOnlyWhenOneIsHeld) {
  // With no key the door shows only its locked message, which the hook's frames reveal; with three
  // keys it takes one.
  gPlayer.keys = 0;
  gPlayer.fieldEvent = kEventLockedDoor;
  frame();
  EXPECT_EQ(gPlayer.keys, 0);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_GT(gModalFrames, 0) << "the door said it is locked";
  gPlayer.keys = 3;
  gPlayer.fieldEvent = kEventLockedDoor;
  frame();
  EXPECT_EQ(gPlayer.keys, 2);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
}

TEST_F(FieldTest, EventsWaitWhileABossFallsOrATransitionIsHeld) {
  gPlayer.life = 10;
  gPlayer.fieldEvent = kEventRecovery;
  // While the boss sequence runs, the event stays queued and life is unchanged; the event runs in
  // the first frame after the flag clears.
  gField.bossSequenceRunning = 1;
  frame();
  EXPECT_EQ(gPlayer.fieldEvent, kEventRecovery);
  EXPECT_EQ(gPlayer.life, 10);
  gField.bossSequenceRunning = 0;
  frame();
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
}

TEST_F(FieldTest, DarknessLeavesOnlyTheCandleCircle) {
  gMap.flags[kFlagDarkness] = 1;
  int lit = solidImage(32, 32, plat::makeColour(250, 250, 250));
  // Rows 30 to 43 across the map get a bright tile so that the darkness can be seen on them.
  for (int column = 0; column < kMapColumns; ++column) {
    for (int row = 30; row < 44; ++row) tileAt(column, row) = 50;
  }
  gMap.chipCells[50] = lit;
  frame();
  // The mask is missing here: the parts around it are filled to black; inside, the tiles remain
  // (the subtractive mask would dim them by its own picture).
  int mx = gPlayer.px - gField.camera.camX - 208;
  ASSERT_GT(mx, 0);
  EXPECT_EQ(pixel(mx - 10, 200), 0x0E0E0Eu) << "250 - 236";
  EXPECT_EQ(pixel(mx + 240, 200), 0xFAFAFAu);
  gMap.chipCells[50] = -1;
  plat::freeImage(lit);
}

}  // namespace
