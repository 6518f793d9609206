// The main loop's transition contract, on the headless platform.
#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "core/app_state.h"
#include "core/input.h"
#include "platform/platform.h"

namespace {

// Counts presents through the platform's present hook.
int gPresents = 0;
void countPresent() { ++gPresents; }

class LoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    plat::setPresentHook(countPresent);
    gApp.reset();
    gApp.oldScreen = plat::makeScreenImage(640, 480);
    gApp.newScreen = plat::makeScreenImage(640, 480);
    gApp.scene = 8;  // a scene without handler: the frame shows the cleared screen
    gInput.reset();
    gPresents = 0;
  }
  void TearDown() override {
    plat::setPresentHook(nullptr);
    plat::shutdown();
  }
};

TEST_F(LoopTest, HeldTransitionRunsOneFrameLater) {
  // pendingTransition holds the kind plus one, and 0 means none. With a one-frame hold, the
  // request frame only presents its own picture and clears the hold. The next frame then runs the
  // 16 blended frames.
  gApp.pendingTransition = 1 + 1;  // kind 1
  gApp.transitionHold = 1;
  runSceneFrame();
  EXPECT_EQ(gPresents, 1) << "the request frame only presents its own picture";
  EXPECT_EQ(gApp.pendingTransition, 2);
  EXPECT_EQ(gApp.transitionHold, 0) << "the hold lasts one frame";
  gPresents = 0;
  runSceneFrame();
  EXPECT_EQ(gPresents, 16 + 1 + 1) << "16 blended frames, the new picture, then the frame's own present";
  EXPECT_EQ(gApp.pendingTransition, 0);
}

TEST_F(LoopTest, UnheldTransitionRunsInTheSameFrame) {
  gApp.pendingTransition = 3 + 1;  // kind 3: 8 blended frames
  runSceneFrame();
  EXPECT_EQ(gPresents, 8 + 1 + 1);
}

// Consecutive paceFrame results on the headless virtual clock are exactly 16 milliseconds apart.
TEST_F(LoopTest, PacingKeepsSixteenMillisecondsOnTheVirtualClock) {
  gInput.previousTick = plat::tickCount();
  int32_t first = paceFrame();
  int32_t second = paceFrame();
  EXPECT_EQ(second - first, 16);
}

}  // namespace
