// Message windows on the headless platform: animation timing, the yes/no cursor rule, the
// notice's wait, and leaving at once when the window is closed.
#include <gtest/gtest.h>

#include <functional>

#include <vector>

#include "core/app_state.h"
#include "core/input.h"
#include "platform/platform.h"
#include "ui/message_window.h"

namespace {

constexpr int kOk = 0x10 << 0;      // pad button 0: decide
constexpr int kCancel = 0x10 << 1;  // pad button 1: cancel
constexpr int kUp = 0x8;
constexpr int kDown = 0x1;

// Scripted pad: frames count readInput calls from the start of the test, from 1.
struct Hold {
  int from, to, bits;
};
std::vector<Hold> gScript;
int gCloseAt = -1;
int gFrame = 0;
int gPresents = 0;

void feedFrame() {
  ++gFrame;
  int bits = 0;
  for (const Hold& h : gScript)
    if (gFrame >= h.from && gFrame <= h.to) bits |= h.bits;
  plat::setScriptedInput(bits, false, gFrame == gCloseAt);
}
void countPresent() { ++gPresents; }

class MessageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    gApp.reset();
    gApp.workingDirectory = GameString(HB3_GAME_DIR);
    gApp.scene = 1;  // in the field
    gApp.oldScreen = plat::makeScreenImage(640, 480);
    gApp.newScreen = plat::makeScreenImage(640, 480);
    gApp.messageBackdrop = plat::makeScreenImage(640, 480);
    gInput.reset();
    gInput.buttons = builtInButtons();
    gScript.clear();
    gCloseAt = -1;
    gFrame = 0;
    gPresents = 0;
    setInputFrameHook(feedFrame);
    plat::setPresentHook(countPresent);
  }
  void TearDown() override {
    setInputFrameHook(nullptr);
    plat::setPresentHook(nullptr);
    plat::shutdown();
  }
};

// The window opens in 16 frames, each presented and followed by one input read.
constexpr int kOpenFrames = 16;

TEST_F(MessageWindowTest, WindowsOpenAndCloseInSixteenPresentedFrames) {
  // The notice window grows from no width at the centre to 450 x 98.
  WindowRect first = openingRect(kWindowNotice, 0);
  EXPECT_EQ(first.x1, 320);
  EXPECT_EQ(first.x2, 320);
  EXPECT_EQ(first.y1, 236);
  EXPECT_EQ(first.y2, 244);
  WindowRect last = openingRect(kWindowNotice, 15);
  EXPECT_EQ(last.x1, 95);
  EXPECT_EQ(last.y1, 191);
  EXPECT_EQ(last.x2 - last.x1, 450);
  EXPECT_EQ(last.y2 - last.y1, 98);
  // Closing starts at the full window and ends in a sliver at the centre.
  WindowRect full = closingRect(kWindowMessage, 0);
  EXPECT_EQ(full.x1, 48);
  EXPECT_EQ(full.y1, 160);
  EXPECT_EQ(full.x2, 48 + 544);
  EXPECT_EQ(full.y2, 160 + 160);

  openMessageWindow(kWindowNotice);
  EXPECT_EQ(gPresents, 16);
  EXPECT_EQ(gFrame, 16);
  closeMessageWindow(kWindowNotice);
  EXPECT_EQ(gPresents, 32);
  EXPECT_EQ(gFrame, 32);
}

TEST_F(MessageWindowTest, YesNoCursorRule) {
  const int q = kOpenFrames + 1;  // the question's first frame
  struct Case {
    const char* what;
    std::vector<Hold> script;
    int expected;
  } cases[] = {
    {"decide at once answers no", {{q, q, kOk}}, 0},
    {"up, then decide after the glide answers yes", {{q, q, kUp}, {q + 10, q + 10, kOk}}, 1},
    {"down also swings to yes", {{q, q, kDown}, {q + 10, q + 10, kOk}}, 1},
    {"up twice answers no again", {{q, q, kUp}, {q + 9, q + 9, kUp}, {q + 20, q + 20, kOk}}, 0},
    {"cancel on yes answers no", {{q, q, kUp}, {q + 10, q + 10, kCancel}}, 0},
    {"cancel at once answers no", {{q, q, kCancel}}, 0},
    {"decide during the glide at 246 counts as yes", {{q, q, kUp}, {q + 3, q + 3, kOk}}, 1},
    {"decide during the glide at 249 counts as no", {{q, q, kUp}, {q + 2, q + 2, kOk}}, 0},
    {"a decide held since before the question does not answer",
     {{1, q + 12, kOk}, {q, q, kUp}, {q + 14, q + 14, kOk}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gScript = c.script;
    gFrame = 0;
    gInput.reset();
    EXPECT_EQ(askYesNo(GameString("?")), c.expected);
    EXPECT_EQ(gApp.quitRequest, 0);
  }
}

TEST_F(MessageWindowTest, QuestionTakesItsFramesAndClosesTheWindow) {
  const int q = kOpenFrames + 1;
  gScript = {{q + 4, q + 4, kOk}};
  gPresents = 0;
  EXPECT_EQ(askYesNo(GameString("?")), 0);
  // 16 opening, 5 question frames (the decide frame is presented too), 16 closing.
  EXPECT_EQ(gPresents, 16 + 5 + 16);
  EXPECT_EQ(gFrame, 16 + 5 + 16);
}

TEST_F(MessageWindowTest, NoticeWaitsForAFreshPress) {
  // Decide is held down from before the window opened: the notice waits for a new press.
  gScript = {{1, 30, kOk}, {40, 40, kOk}};
  showMessage(kMessageNotice, 0, GameString("notice"));
  EXPECT_EQ(gFrame, 40 + 16) << "closes after the press at frame 40";
  EXPECT_EQ(gApp.quitRequest, 0);
}

TEST_F(MessageWindowTest, ClosingTheGameWindowEndsDialogsAtOnce) {
  struct Case {
    const char* what;
    int closeAt;
    std::function<void()> open;
  };
  const Case cases[] = {
    {"question", kOpenFrames + 3, [] { EXPECT_EQ(askYesNo(GameString("?")), 0) << "closing answers no"; }},
    {"notice", kOpenFrames + 2, [] { showMessage(kMessageNotice, 0, GameString("notice")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gApp.quitRequest = 0;
    gFrame = 0;
    gCloseAt = c.closeAt;
    c.open();
    EXPECT_EQ(gApp.quitRequest, 1);
    EXPECT_TRUE(modalAborted());
    EXPECT_LE(gFrame, c.closeAt + 1) << "no closing animation";
  }
}

// The game's ten text colours, as its colour codes define them; codes outside are white.
TEST_F(MessageWindowTest, TextColourTable) {
  struct Case {
    int code, r, g, b;
  } cases[] = {
    {0, 255, 255, 255}, {1, 0, 0, 255},     {2, 255, 0, 0},      {3, 255, 0, 255},
    {4, 0, 0, 254},     {5, 0, 255, 255},   {6, 255, 255, 0},    {7, 128, 128, 128},
    {8, 255, 160, 64},  {9, 80, 224, 255},  {10, 255, 255, 255}, {-1, 255, 255, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(textColour(c.code), plat::makeColour(c.r, c.g, c.b)) << c.code;
  EXPECT_NE(textColour(kTextBlue), textColour(kTextBlue2));
}

}  // namespace
