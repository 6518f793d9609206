// The hero's animation and drawing, the game over and the shot-change window.
#include <cmath>
#include <utility>
#include <vector>

#include "core/sound.h"
#include "player_test_fixture.h"

namespace playertest {
namespace {

using Drawing = PlayerTest;

// Runs of equal cells: {cell, frames} as drawPlayer shows them frame after frame.
std::vector<std::pair<int, int>> cellRuns(int frames, const Keys& keys = {}) {
  // Collects runs because the animation's timing shows up as how many frames each cell lasts,
  // which is easier to compare than 100 single cells.
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < frames; ++i) {
    PlayerTest::stepAndDraw(keys);
    // Read after stepAndDraw, so each entry is the cell shown once that frame has advanced the
    // animation.
    int cell = gPlayer.animCells[gPlayer.animIndex];
    // A frame showing the same cell as the previous one lengthens the last run instead of starting
    // a new one.
    if (!runs.empty() && runs.back().first == cell) ++runs.back().second;
    else runs.push_back({cell, 1});
  }
  return runs;
}

using Runs = std::vector<std::pair<int, int>>;

TEST_F(Drawing, StandingLoopsThroughItsCells) {
  standAt(10);
  // Setting kAnimReload makes the next frame load the hero's current state afresh, so the loop
  // starts at its first cell. The 100 frames add up as 17+10+10+6, then 18+10+10+6, then 13.
  gPlayer.animState = kAnimReload;
  const Runs runs = cellRuns(100);
  // The first entry loses the frame the state was set in; afterwards 18, 10, 10, 6.
  const Runs expected = {{0, 17}, {1, 10}, {2, 10}, {1, 6}, {0, 18}, {1, 10}, {2, 10}, {1, 6}, {0, 13}};
  EXPECT_EQ(runs, expected);
}

TEST_F(Drawing, NewGameHeroStandsWithTheIdleAnimation) {
  EXPECT_EQ(gPlayer.animState, kAnimStand);
  // 18 is the same first-cell length that StandingLoopsThroughItsCells sees in its second loop.
  EXPECT_EQ(gPlayer.animDurations[0], 18);
}

TEST_F(Drawing, GettingUpFromACrouchShowsCell15OnceThenTheWalkLoops) {
  standAt(10);
  Keys down;
  down.down = true;
  // Thirty frames of Down leave the hero settled in the crouch before the walk starts.
  cellRuns(30, down);
  EXPECT_EQ(gPlayer.animState, kAnimCrouch);
  EXPECT_EQ(gPlayer.crouching, 1);
  const Runs runs = cellRuns(40, right());
  // The 40 frames are 2 of cell 15, six walk cells of 6 frames each (36), and the first 2 frames
  // of the walk's next loop.
  const Runs expected = {{15, 2}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}, {3, 2}};
  EXPECT_EQ(runs, expected);
}

TEST_F(Drawing, StandingSlashEndsInItsNineteenthFrame) {
  give(kItemMagicSword);
  standAt(10);
  Keys sword;
  sword.sword = true;
  int endedAt = 0;
  // Stops at the first frame where swordState is back to 0, so endedAt is the slash's last frame.
  for (int frame = 1; frame <= 30 && endedAt == 0; ++frame) {
    stepAndDraw(frame == 1 ? sword : none());
    if (frame == 1) {
      EXPECT_EQ(gPlayer.animState, kAnimSlash);
      // 10 is the slash's cost; the same frame still adds 0.10, the rate seen elsewhere for a
      // moving hero at level 1.
      EXPECT_DOUBLE_EQ(gPlayer.magic, 128.0 - 10 + 0.10);
    }
    if (gPlayer.swordState == 0) endedAt = frame;
  }
  EXPECT_EQ(endedAt, 19);
  EXPECT_EQ(gPlayer.animState, kAnimReload);
  stepAndDraw();
  EXPECT_EQ(gPlayer.animState, kAnimStand) << "the next frame reloads the current state";
}

TEST_F(Drawing, SlashPoseFollowsTheHero) {
  give(kItemMagicSword);
  // Crouching slash, then back to the crouch.
  standAt(10);
  Keys down;
  down.down = true;
  // Twenty frames of Down put the hero in the crouch, so the swing that follows starts from it.
  cellRuns(20, down);
  Keys swing = down;
  swing.sword = true;
  stepAndDraw(swing);
  EXPECT_EQ(gPlayer.animState, kAnimCrouchSlash);
  // swordState tells the pose: 3 here for the crouch, 2 in the air, and 1 for the standing slash
  // in the movement tests.
  EXPECT_EQ(gPlayer.swordState, 3);
  for (int i = 0; i < 25; ++i) stepAndDraw(down);
  EXPECT_EQ(gPlayer.swordState, 0);
  EXPECT_EQ(gPlayer.animState, kAnimCrouch);

  // Air slash, ended by landing.
  gPlayer.reset();
  give(kItemMagicSword);
  standAt(10);
  stepAndDraw(jump());
  // One frame off the button after the jump, so the next frame's sword press happens in the air.
  stepAndDraw(none());
  Keys air;
  air.sword = true;
  stepAndDraw(air);
  EXPECT_EQ(gPlayer.animState, kAnimAirSlash);
  EXPECT_EQ(gPlayer.swordState, 2);
  // At most 8 frames, and it stops as soon as the hero lands, so the swing has to end on landing
  // rather than by running out.
  for (int i = 0; i < 8 && gPlayer.airborne; ++i) stepAndDraw();
  EXPECT_EQ(gPlayer.airborne, 0);
  EXPECT_EQ(gPlayer.swordState, 0) << "landing ends the swing";
}

TEST_F(Drawing, UpOnAnEventTileSetsTheFieldEvent) {
  // The probe point (x + 32, y + 16) of a hero standing on column 10.
  tileAt(11, kFloorRow - 2) = kShopTile;
  standAt(10);
  Keys upRight;
  upRight.up = true;
  upRight.right = true;
  // Only hold and drawPlayer, with no step, so the event check happens while the hero is drawn.
  hold(upRight);
  drawPlayer();
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone) << "Up with Right does not open the shop";
  EXPECT_EQ(gPlayer.eventTile, 2);
  Keys up;
  up.up = true;
  // Ten frames of Up alone, enough for the shop event to set and for its icon count to reach 8.
  for (int i = 0; i < 10; ++i) {
    hold(up);
    drawPlayer();
  }
  EXPECT_EQ(gPlayer.fieldEvent, kEventShop);
  EXPECT_EQ(gPlayer.eventIconFrames, 8) << "the icon grows for 8 frames";

  struct Case {
    int attribute, event;
  };
  const Case cases[] = {{1, kEventMessage}, {3, kEventRecovery}, {4, kEventReturnPoint}, {5, kEventSavePoint},
                        {6, kEventMove},    {7, kEventHome},     {8, kEventLockedDoor}};
  for (const Case& c : cases) {
    // Changing the attribute in the tile table turns the same tile into each event in turn,
    // without touching the map.
    gTiles.attributes[kShopTile] = c.attribute;
    // Cleared first, so each case has to set the event again rather than keep the one left by the
    // case before.
    gPlayer.fieldEvent = 0;
    drawPlayer();
    EXPECT_EQ(gPlayer.fieldEvent, c.event) << c.attribute;
  }
}

// An image of one colour, made from the back buffer.
int solidImage(int w, int h) {
  // Starts from a black screen, so the captured area holds only the rectangle's colour.
  plat::clearScreen();
  plat::drawRect(0, 0, w, h, plat::makeColour(200, 40, 40), true);
  int image = plat::makeScreenImage(w, h);
  plat::captureScreen(0, 0, w, h, image);
  // Clears again so the rectangle does not stay in the back buffer and show up in the drawing
  // checks.
  plat::clearScreen();
  return image;
}

TEST_F(Drawing, HeroBlinksForFortyEightFramesAfterDamage) {
  const int red = solidImage(64, 64);
  // With every hero cell the same red image, any frame that draws the hero turns the sampled pixel
  // red.
  for (int& h : gImages.cells[kImgPlayer]) h = red;
  standAt(10);
  gPlayer.invulnerableFrames = 48;
  // Samples the middle of the hero's 64 x 64 picture on screen, with the camera position taken
  // off.
  const int sx = gPlayer.px - gField.camera.camX + 32, sy = gPlayer.py - gField.camera.camY + 32;
  int shown = 0;
  for (int i = 0; i < 48; ++i) {
    plat::clearScreen();
    drawPlayer();
    // 640 is the row width of the back buffer. A pixel that is not black means the hero was drawn
    // this frame.
    shown += (plat::backBuffer()[sy * 640 + sx] & 0xFFFFFF) != 0;
  }
  EXPECT_EQ(shown, 16) << "hidden in two frames of three";
  plat::clearScreen();
  drawPlayer();
  // After the 48 frames of invulnerability the hero is drawn again.
  EXPECT_NE(plat::backBuffer()[sy * 640 + sx] & 0xFFFFFF, 0u);
}

TEST_F(Drawing, GameOverWaitsForFrame121BeforeDecideCounts) {
  gApp.scene = kSceneField;
  standAt(10);
  // Life at 0 lets the next step start the game over.
  gPlayer.life = 0;
  step();
  ASSERT_EQ(gPlayer.gameOver, 1);
  for (const GameOverStar& s : gGameOver.stars) {
    EXPECT_EQ(s.active, 1);
    double speed = std::hypot(s.vx, s.vy);
    EXPECT_GE(speed, 0.2 - 1e-9);
    EXPECT_LE(speed, 3.2 + 1e-9);
  }
  const double x = gPlayer.x;
  Keys press;
  press.ok = true;
  press.right = true;
  // Holds Decide and Right together, to check both that Decide is ignored through frame 120 and
  // that the hero no longer walks.
  for (int frame = 1; frame <= 120; ++frame) {
    stepAndDraw(press);
    ASSERT_EQ(gApp.scene, kSceneField) << "frame " << frame;
  }
  EXPECT_EQ(gGameOver.frame, 120);
  EXPECT_DOUBLE_EQ(gPlayer.x, x) << "the hero no longer moves";
  stepAndDraw(press);
  EXPECT_EQ(gApp.scene, kSceneTitle);
}

class ShotChangeWindow : public PlayerTest {
 public:
  void SetUp() override {
    PlayerTest::SetUp();
    gApp.scene = kSceneField;
    standAt(10);
    // Every test here starts with the window already open, opened from the field.
    openShotChangeWindow();
    ASSERT_EQ(gApp.scene, kSceneShotChange);
  }
  // One window frame with these keys.
  static void frame(const Keys& k = {}) {
    hold(k);
    // Runs one window frame and not a whole game step, so the hero and the field stay as they are.
    shotChangeWindowFrame();
  }
  // Presses a direction once and lets the cursor glide to its place.
  static void move(Keys k) {
    // A frame with no keys first, so the direction that follows counts as a fresh press even after
    // an earlier move.
    frame();
    frame(k);
    // Eight more frames let the cursor finish its glide to the arm.
    for (int i = 0; i < 8; ++i) frame();
  }
  static Keys dir(bool l, bool r, bool u, bool d) {
    Keys k;
    k.left = l;
    k.right = r;
    k.up = u;
    k.down = d;
    return k;
  }
};

TEST_F(ShotChangeWindow, UpThenDownReturnsToTheCentre) {
  move(dir(false, false, true, false));
  // The cursor positions on the cross: centre (296, 216), arms 64 pixels away in each direction,
  // at x 232 and 360 and at y 152 and 280.
  EXPECT_EQ(gShotChangeWindow.cursorX, 296);
  EXPECT_EQ(gShotChangeWindow.cursorY, 152);
  EXPECT_EQ(gShotChangeWindow.selected, kShotBlast);
  move(dir(false, false, false, true));
  EXPECT_EQ(gShotChangeWindow.cursorY, 216);
  EXPECT_EQ(gShotChangeWindow.selected, kShotGatling);
}

TEST_F(ShotChangeWindow, CursorGlidesAndStopsAtTheArms) {
  move(dir(true, false, false, false));
  EXPECT_EQ(gShotChangeWindow.cursorX, 232);
  EXPECT_EQ(gShotChangeWindow.selected, kShotStorm);
  move(dir(true, false, false, false));
  EXPECT_EQ(gShotChangeWindow.cursorX, 232) << "already at the left";
  frame();
  frame(dir(false, false, true, false));
  // After one frame of the diagonal glide the cursor has moved 10 pixels along each axis, from
  // (232, 216).
  EXPECT_EQ(gShotChangeWindow.cursorX, 242) << "diagonal glide";
  EXPECT_EQ(gShotChangeWindow.cursorY, 206);
  for (int i = 0; i < 8; ++i) frame();
  EXPECT_EQ(gShotChangeWindow.cursorX, 296);
  EXPECT_EQ(gShotChangeWindow.cursorY, 152);
}

// Two presses glide the cursor around the cross; decide chooses the icon it ends on, wherever
// the glide started.
TEST_F(ShotChangeWindow, DecideChoosesTheIconTheCursorEndsOn) {
  struct Case {
    const char* moves;  // L R U D
    int x, y, type;
  } cases[] = {
      {"RU", 296, 152, kShotBlast},   {"LD", 296, 280, kShotGravity}, {"UR", 360, 216, kShotWave},
      {"UL", 232, 216, kShotStorm},   {"DL", 232, 216, kShotStorm},   {"DR", 360, 216, kShotWave},
      {"LU", 296, 152, kShotBlast},   {"RD", 296, 280, kShotGravity}, {"RL", 296, 216, kShotGatling},
      {"UD", 296, 216, kShotGatling}, {"R", 360, 216, kShotWave},     {"", 296, 216, kShotGatling},
  };
  for (const Case& c : cases) {
    // Gives every type a level of 1, so whichever icon the cursor ends on can be chosen.
    for (int type = kShotStorm; type <= kShotGravity; ++type) gPlayer.shotLevel[type] = 1;
    // A type that no case chooses, so each case has to change shotType.
    gPlayer.shotType = kShotCharge;
    // Each case reopens the window from the field, as SetUp does.
    gApp.scene = kSceneField;
    openShotChangeWindow();
    // From an arm, the opposite direction brings the cursor back to the centre ("RL", "UD"), and
    // any other direction moves it straight to that direction's arm ("RU" ends at the top).
    for (const char* m = c.moves; *m; ++m) move(dir(*m == 'L', *m == 'R', *m == 'U', *m == 'D'));
    EXPECT_EQ(gShotChangeWindow.cursorX, c.x) << c.moves;
    EXPECT_EQ(gShotChangeWindow.cursorY, c.y) << c.moves;
    Keys ok;
    ok.ok = true;
    frame(ok);
    EXPECT_EQ(gApp.scene, kSceneField) << c.moves;
    EXPECT_EQ(gPlayer.shotType, c.type) << c.moves;
  }
}

TEST_F(ShotChangeWindow, ConfirmChoosesOwnedTypesOnly) {
  gPlayer.shotType = kShotStorm;
  gPlayer.shotLevel[kShotStorm] = 1;
  // Only storm has a level, so the cursor stops on wave, a type with no level.
  move(dir(false, true, false, false));  // wave, not owned
  Keys ok;
  ok.ok = true;
  frame(ok);
  EXPECT_EQ(gApp.scene, kSceneField);
  // Choosing wave leaves gatling as the type, and changes the type away from storm.
  EXPECT_EQ(gPlayer.shotType, kShotGatling);
  EXPECT_EQ(effectsOfKind(kEffShotChange), 1);
  EXPECT_EQ(gPlayer.jumpLatch, 1) << "held buttons do not act in the field";
  EXPECT_EQ(gPlayer.openShotChange, 0);
}

TEST_F(ShotChangeWindow, ConfirmingTheCurrentTypeChangesNothing) {
  gPlayer.burstStep = 1;
  Keys ok;
  ok.ok = true;
  frame(ok);
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gPlayer.shotType, kShotGatling);
  EXPECT_EQ(effectsOfKind(kEffShotChange), 0);
  // burstStep stays at 1 because nothing changed.
  EXPECT_EQ(gPlayer.burstStep, 1);
}

TEST_F(ShotChangeWindow, HeldChangeButtonDoesNotCloseAtOnceButCancelDoes) {
  gPlayer.shotLevel[kShotStorm] = 1;
  Keys change;
  change.change = true;
  frame(change);
  EXPECT_EQ(gApp.scene, kSceneShotChange) << "the opening press is still held";
  // The cursor is moved onto storm, which is owned, to show that cancel does not choose it.
  move(dir(true, false, false, false));
  Keys cancel;
  cancel.cancel = true;
  frame(cancel);
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gPlayer.shotType, kShotGatling);
}

}  // namespace
}  // namespace playertest
