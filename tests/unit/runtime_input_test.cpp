// The button chain, the decide/cancel edges, the runner's input scripts and recordings, and
// screenshot names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "app/runner.h"
#include "core/input.h"
#include "core/screenshots.h"
#include "platform/platform.h"

namespace {

// Each test starts from cleared input with the built-in button assignment.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gInput.reset();
    gInput.buttons = builtInButtons();
  }
  // Turns a button number into its pad bit.
  static int bit(int n) { return plat::padButton(n); }
};

// applyButtons stands for one frame's pad read. ok is set only on the frame a press begins, while
// jump stays set for as long as the button is held.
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

// Button 1 carries both cancel and shot. Pressing button 0 while 1 is still held sets ok through
// ok's own latch, but leaves cancel at 0, since button 1's press did not begin this frame.
TEST_F(InputTest, CancelHasItsOwnLatch) {
  applyButtons(bit(1));
  EXPECT_EQ(gInput.state.cancel, 1);
  EXPECT_EQ(gInput.state.shot, 1);
  applyButtons(bit(0) | bit(1));
  EXPECT_EQ(gInput.state.cancel, 0);
  EXPECT_EQ(gInput.state.ok, 1);
}

// Member pointers let one loop put each adjacent pair of actions on button 7. Pressing it must set
// only the earlier action in the chain.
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
    // Every action sits on button 9, which is never pressed here.
    gInput.buttons = ButtonConfig{9, 9, 9, 9, 9, 9, 9, 9, 9};
    gInput.buttons.*(c.a) = 7;
    gInput.buttons.*(c.b) = 7;
    applyButtons(bit(7));
    EXPECT_EQ(gInput.state.*(c.winner), 1) << c.name;
    EXPECT_EQ(gInput.state.*(c.loser), 0) << c.name;
  }
}

// Directions come straight from the raw pad bits and read true on every frame they are held.
TEST_F(InputTest, DirectionsAreReadRawAndLevelTriggered) {
  applyButtons(plat::kPadUp | plat::kPadLeft);
  EXPECT_TRUE(heldUp());
  EXPECT_TRUE(heldLeft());
  EXPECT_FALSE(heldDown());
  applyButtons(plat::kPadUp);
  EXPECT_TRUE(heldUp()) << "still held in the next frame";
}

// A line is a frame or a first-last range followed by tokens, with # starting a comment and blank
// lines skipped. A b<n> token becomes that button's pad bit, directions become pad bits, and esc
// and close become flags. A single frame gives first equal to last.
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
  // In the fourth case the bad line is the seventh, because the comment line and the two blank
  // lines count too.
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
    // rfind with position 0 is a starts-with test on the error text.
    EXPECT_EQ(error.rfind(c.line, 0), 0u) << error;
  }
}


// A recording is a script with its header and checkpoints in "#!" comment lines.
TEST(RunnerScript, ReadsARecordingsSeedSettingsAndCheckpoints) {
  // Only "#! " lines carry data: seed, settings, hash and end; a "#!" without the space stays a
  // comment. The seed reaches the largest 32-bit value. The settings key shotChange fills
  // shotChangeMethod, software fills noHardware3D, and buttons lists nine numbers from ok to
  // status.
  const std::string text =
      "# hinataboshi3 recording\n"
      "#! seed 4294967295\n"
      "#! settings windowed=0 volume=80 shotChange=2 software=1 buttons=9,8,7,6,5,4,3,2,1\n"
      "#!/bin/sh and other \"#!\" lines are comments\n"
      "1-64 right\n"
      "#! hash 64 0badc0de\n"
      "70 b0 esc\n"
      "#! hash 128 FFFFFFFF\n"
      "#! end 130 00000001\n";
  InputScript rec;
  std::string error;
  ASSERT_TRUE(parseInputScript(text, rec, error)) << error;
  EXPECT_TRUE(rec.isRecording());
  EXPECT_EQ(rec.seed, 4294967295u);
  EXPECT_EQ(rec.settings.windowed, 0);
  EXPECT_EQ(rec.settings.volume, 80);
  EXPECT_EQ(rec.settings.shotChangeMethod, 2);
  EXPECT_EQ(rec.settings.noHardware3D, 1);
  EXPECT_EQ(rec.settings.buttons.ok, 9);
  EXPECT_EQ(rec.settings.buttons.status, 1);
  ASSERT_EQ(rec.hashes.size(), 2u);
  EXPECT_EQ(rec.hashes[0].frame, 64);
  // The hash is read as hexadecimal; upper-case digits are accepted as well.
  EXPECT_EQ(rec.hashes[0].hash, 0x0badc0deu);
  EXPECT_EQ(rec.hashes[1].hash, 0xffffffffu);
  EXPECT_EQ(rec.end.frame, 130);
  EXPECT_EQ(rec.end.hash, 1u);
  // For a recording, the last frame is the end line's frame.
  EXPECT_EQ(rec.lastFrame(), 130);
  ASSERT_EQ(rec.spans.size(), 2u);
  EXPECT_TRUE(rec.spans[1].escape);

  // A script without a seed line is no recording; its length is the last frame it names.
  InputScript plain;
  // A hash line is accepted without a seed, but it does not make the script a recording; its
  // length comes from the last span's end, 99.
  ASSERT_TRUE(parseInputScript("5 up\n#! hash 64 00000000\n90-99 b1\n", plain, error)) << error;
  EXPECT_FALSE(plain.isRecording());
  EXPECT_EQ(plain.lastFrame(), 99);
}

// Each case is rejected with its line named. The cases include a non-number, negative or 2^32
// seed, a seed with an extra token, and a five-digit, non-hex or missing hash. The settings cases
// are volume 101, shotChange 3, button lists of 3 or 10 entries, a button 10, and an unknown key.
// The last case has hash frames going backward.
TEST(RunnerScript, RejectsBadCheckpointLinesNamingThem) {
  const char* const cases[] = {
    "#! seed x\n",
    "#! seed -1\n",
    "#! seed 4294967296\n",
    "#! seed 1 2\n",
    "#! hash 64 12345\n",
    "#! hash 64 zzzzzzzz\n",
    "#! hash 64\n",
    "#! end 64 -1234567\n",
    "#! settings volume=101\n",
    "#! settings shotChange=3\n",
    "#! settings buttons=0,1,2\n",
    "#! settings buttons=0,1,2,3,4,5,6,7,8,9\n",
    "#! settings buttons=0,1,2,3,4,5,6,7,10\n",
    "#! settings colour=3\n",
    "#! hash 128 00000000\n#! hash 64 00000000\n",
  };
  for (const char* text : cases) {
    InputScript rec;
    std::string error;
    EXPECT_FALSE(parseInputScript(text, rec, error)) << text;
    // Only the two-line case fails on its second line.
    const std::string line = std::count(text, text + std::strlen(text), '\n') == 2 ? "input line 2: " : "input line 1: ";
    EXPECT_EQ(error.rfind(line, 0), 0u) << text << " -> " << error;
  }
}

// std::tm counts years from 1900 and months from 0, so tm_mon 2 prints as 03. The name joins date,
// time and frame number under screenshots/.
TEST(Screenshots, NameHoldsTheDateTimeAndFrame) {
  std::tm when{};
  when.tm_year = 2026 - 1900;
  when.tm_mon = 2;  // March
  when.tm_mday = 4;
  when.tm_hour = 5;
  when.tm_min = 6;
  when.tm_sec = 7;
  EXPECT_EQ(screenshotPath(when, 42), "screenshots/20260304-050607-f42.png");
}

}  // namespace
