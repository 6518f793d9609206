// The button chain, the decide/cancel edges and the runner's input scripts.
#include <gtest/gtest.h>

#include "app/runner.h"
#include "core/input.h"
#include "platform/platform.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gInput.reset();
    gInput.buttons = builtInButtons();
  }
  static int bit(int n) { return plat::padButton(n); }
};

TEST_F(InputTest, DecideIsSetOnlyInTheFirstFrameOfAPress) {
  // Built-in config: ok and jump share button 0.
  applyButtons(bit(0));
  EXPECT_EQ(gInput.state.ok, 1);
  EXPECT_EQ(gInput.state.jump, 1);
  applyButtons(bit(0));
  EXPECT_EQ(gInput.state.ok, 0);
  EXPECT_EQ(gInput.state.jump, 1) << "jump is held, not an edge";
  applyButtons(0);
  EXPECT_EQ(gInput.state.ok, 0);
  applyButtons(bit(0));
  EXPECT_EQ(gInput.state.ok, 1) << "a new press sets ok again";
}

TEST_F(InputTest, CancelHasItsOwnLatch) {
  applyButtons(bit(1));
  EXPECT_EQ(gInput.state.cancel, 1);
  EXPECT_EQ(gInput.state.shot, 1);
  applyButtons(bit(0) | bit(1));
  EXPECT_EQ(gInput.state.cancel, 0);
  EXPECT_EQ(gInput.state.ok, 1);
}

TEST_F(InputTest, TwoActionsOnOneButtonSetOnlyTheEarlierInTheChain) {
  struct Case {
    const char* name;
    int ButtonConfig::*a;  // a and b share one button; every other action is on button 9
    int ButtonConfig::*b;
    int InputState::*winner;
    int InputState::*loser;
  };
  // The chain: jump, shot, shot change, sword, dash, down hold, status.
  const Case cases[] = {
    {"jump beats shot", &ButtonConfig::jump, &ButtonConfig::shot, &InputState::jump, &InputState::shot},
    {"shot beats shot change", &ButtonConfig::shot, &ButtonConfig::shotChange, &InputState::shot, &InputState::shotChange},
    {"shot change beats sword", &ButtonConfig::shotChange, &ButtonConfig::sword, &InputState::shotChange, &InputState::sword},
    {"sword beats dash", &ButtonConfig::sword, &ButtonConfig::dash, &InputState::sword, &InputState::dash},
    {"dash beats down hold", &ButtonConfig::dash, &ButtonConfig::downHold, &InputState::dash, &InputState::downHold},
    {"down hold beats status", &ButtonConfig::downHold, &ButtonConfig::status, &InputState::downHold, &InputState::status},
  };
  for (const Case& c : cases) {
    gInput.reset();
    gInput.buttons = ButtonConfig{9, 9, 9, 9, 9, 9, 9, 9, 9};
    gInput.buttons.*(c.a) = 7;
    gInput.buttons.*(c.b) = 7;
    applyButtons(bit(7));
    EXPECT_EQ(gInput.state.*(c.winner), 1) << c.name;
    EXPECT_EQ(gInput.state.*(c.loser), 0) << c.name;
  }
}

TEST_F(InputTest, DirectionsAreReadRawAndLevelTriggered) {
  applyButtons(plat::kPadUp | plat::kPadLeft);
  EXPECT_TRUE(heldUp());
  EXPECT_TRUE(heldLeft());
  EXPECT_FALSE(heldDown());
  applyButtons(plat::kPadUp);
  EXPECT_TRUE(heldUp()) << "still held in the next frame";
}

TEST(RunnerScript, ParsesSpansTokensAndComments) {
  std::vector<InputSpan> spans;
  std::string error;
  ASSERT_TRUE(parseInputScript("# title\n10 b0\n20-30 right b3 # dash\n\n40 esc close\n", spans, error)) << error;
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].first, 10);
  EXPECT_EQ(spans[0].last, 10);
  EXPECT_EQ(spans[0].padBits, plat::padButton(0));
  EXPECT_EQ(spans[1].first, 20);
  EXPECT_EQ(spans[1].last, 30);
  EXPECT_EQ(spans[1].padBits, plat::kPadRight | plat::padButton(3));
  EXPECT_TRUE(spans[2].escape);
  EXPECT_TRUE(spans[2].close);
}

// Each bad line is named by its place in the file: comment lines and blank lines count.
TEST(RunnerScript, RejectsBadLinesNamingThem) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
    {"x b0\n", "input line 1: "},
    {"10 b0\n5 jump\n", "input line 2: "},
    {"# title\n\n10 up\n9-3 up\n", "input line 4: "},
    {"1 up\n2 up\n3 up\n# pause\n\n\n0 up\n", "input line 7: "},
    {"1 up # fine\n\n\n\n\n\n\n\n\n\n4 b10\n", "input line 11: "},
  };
  for (const auto& c : cases) {
    std::vector<InputSpan> spans;
    std::string error;
    EXPECT_FALSE(parseInputScript(c.text, spans, error)) << c.text;
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
  }
}

}  // namespace
