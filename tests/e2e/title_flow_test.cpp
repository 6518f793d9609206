// From launch through the title menu and the opening into the game, a continued slot, and the
// way back to the title, driven through the headless runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "world/map.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

// Frame numbers count every input read, modal loops included. Start-up fades the logo in and
// out and then fades into the title (about 135 frames); every press below leaves room for
// the fades it starts.
constexpr int kTitleReady = 170;
constexpr int kSlotDialogOpen = kTitleReady + 30;  // the dialog has opened (16 frames)

// Presses decide on a slot and picks a dialog choice: 0 continue, 1 new game.
std::string chooseSlot(int slot, int choice, const char* extraHeld = "") {
  std::string s;
  // A press moves the cursor over the next 8 frames, which ignore input.
  int f = kTitleReady - 30;
  for (int i = 1; i < slot; ++i, f += 12) s += std::to_string(f) + " down\n";
  s += std::to_string(kTitleReady) + " b0\n";
  if (choice == 1) s += std::to_string(kSlotDialogOpen) + " down\n";
  s += std::to_string(kSlotDialogOpen + 15) + " b0\n";
  // The dialog closes in 16 frames and the title fades out in 17 more; a direction still held
  // then is read by the start.
  if (*extraHeld) s += std::to_string(kSlotDialogOpen + 16) + "-" + std::to_string(kSlotDialogOpen + 70) + " " + extraHeld + "\n";
  return s;
}

// After "最初から始める": two fades bring in the first page, then each decide turns a page
// (two slow fades) and the last one fades into the game.
constexpr int kFirstPage = kSlotDialogOpen + 15 + 16 + 60;
constexpr int kPageGap = 80;
std::string turnSixPages() {
  std::string s;
  for (int i = 0; i < 6; ++i) s += std::to_string(kFirstPage + i * kPageGap) + " b0\n";
  return s;
}
constexpr int kInField = kFirstPage + 5 * kPageGap + 90;

void prepareFolder(GameFolder& game) {
  game.copyContentMap("Practice_1-1");
  game.copyContentMap("Home_1-1");
}

// A save file for a slot, written through the game's own layout.
void writeSave(const GameFolder& game, int slot, const char* map, int x, int y, int keys, int hard) {
  gApp.workingDirectory = GameString(std::string_view(game.root().string()));
  text::setWorkingDirectory(game.root().string());
  resetNewGame();
  gMap.mapName = GameString(map);
  gPlayer.px = x;
  gPlayer.py = y;
  gPlayer.keys = keys;
  gProgress.progressFlags[kFlagHardMode] = hard;
  ASSERT_EQ(saveGame(slot), 1);
}

TEST(TitleFlow, NewGameThroughTheOpeningStartsInTheTutorial) {
  GameFolder game("title-new");
  prepareFolder(game);
  RunOptions o;
  o.frames = kInField + 5;
  o.input = chooseSlot(1, 1) + turnSixPages();
  o.dumpFrames = {kTitleReady - 1, kFirstPage - 1, kFirstPage + 2 * kPageGap - 1, kInField};
  o.shotFrames = {kTitleReady - 1, kSlotDialogOpen + 5, kFirstPage + 3 * kPageGap - 1, kInField};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  EXPECT_EQ(r.dump(kTitleReady - 1).integer("scene"), kSceneTitle);
  EXPECT_EQ(r.dump(kFirstPage - 1).integer("scene"), kSceneOpening);
  EXPECT_EQ(r.dump(kFirstPage + 2 * kPageGap - 1).integer("scene"), kSceneOpening);
  const auto& field = r.dump(kInField);
  EXPECT_EQ(field.integer("scene"), kSceneField);
  EXPECT_EQ(field.at("mapName").text, "Practice_1-1");
  EXPECT_EQ(field.integer("player.px"), 128);
  EXPECT_EQ(field.integer("player.py"), 352);
  EXPECT_EQ(field.integer("player.life"), 128);
  EXPECT_EQ(field.integer("player.maxLife"), 128);
  EXPECT_EQ(field.num("player.magic"), 128.0);
  EXPECT_EQ(field.integer("saveSlot"), 1);
  EXPECT_EQ(field.at("progressFlags").items.at(kFlagHardMode).number, 0);
}

TEST(TitleFlow, RightHeldWhileTheDialogClosesStartsHardMode) {
  GameFolder game("title-hard");
  prepareFolder(game);
  RunOptions o;
  o.frames = kInField + 5;
  o.input = chooseSlot(2, 1, "right") + turnSixPages();
  o.dumpFrames = {kInField};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& field = r.dump(kInField);
  EXPECT_EQ(field.integer("scene"), kSceneField);
  EXPECT_EQ(field.integer("saveSlot"), 2);
  EXPECT_EQ(field.at("progressFlags").items.at(kFlagHardMode).number, 1);
}

TEST(TitleFlow, ContinueLandsAtTheSavedMapAndPosition) {
  GameFolder game("title-continue");
  prepareFolder(game);
  writeSave(game, 1, "Practice_1-1", 128, 352, 8, 0);
  writeSave(game, 2, "Home_1-1", 320, 288, 5, 1);
  constexpr int kContinued = kSlotDialogOpen + 15 + 16 + 60;
  RunOptions o;
  o.frames = kContinued + 5;
  o.input = chooseSlot(2, 0);
  o.dumpFrames = {kContinued};
  o.shotFrames = {kTitleReady - 1, kContinued};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& field = r.dump(kContinued);
  EXPECT_EQ(field.integer("scene"), kSceneField);
  EXPECT_EQ(field.at("mapName").text, "Home_1-1");
  EXPECT_EQ(field.integer("player.px"), 320);
  EXPECT_EQ(field.integer("player.keys"), 5);
  EXPECT_EQ(field.integer("saveSlot"), 2);
  EXPECT_EQ(field.at("progressFlags").items.at(kFlagHardMode).number, 1);
}

// The map name lies outside the save's checksum. A save whose name cannot be entered keeps
// all its progress and continues at the surface return spot: "Home_1-1", column 51, row 40,
// which puts the hero at 51 * 32 - 16 = 1616, 40 * 32 = 1280.
TEST(TitleFlow, ContinueOfASaveWhoseMapCannotBeEnteredArrivesAtTheSurface) {
  struct Case {
    const char* why;
    const char* savedName;
    bool corruptAByte;  // the name written, then one of its bytes damaged in the file
  };
  const Case cases[] = {
    {"damaged name", "Practice_1-1", true},
    {"a folder separator", "..\\map\\Practice_1-1", false},
    {"a slash", "map/Practice_1-1", false},
    {"a parent folder", "..", false},
    {"a map missing from the folder", "Cave_1-1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    GameFolder game("title-badmap");
    prepareFolder(game);
    writeSave(game, 1, c.savedName, 128, 352, 7, 1);
    if (c.corruptAByte) {
      std::string bytes = harness::readFile(game.path("save/SaveData01.sav"));
      size_t at = bytes.find("Practice_1-1");
      ASSERT_NE(at, std::string::npos);
      bytes[at + 2] = '\x7f';
      game.write("save/SaveData01.sav", bytes);
    }
    constexpr int kContinued = kSlotDialogOpen + 15 + 16 + 60;
    RunOptions o;
    o.frames = kContinued + 2;
    o.input = chooseSlot(1, 0);
    o.dumpFrames = {kContinued};
    harness::RunResult r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& field = r.dump(kContinued);
    EXPECT_EQ(field.integer("scene"), kSceneField);
    EXPECT_EQ(field.at("mapName").text, "Home_1-1");
    EXPECT_EQ(field.integer("player.px"), 1616);
    EXPECT_EQ(field.integer("player.keys"), 7);
    EXPECT_EQ(field.at("progressFlags").items.at(kFlagHardMode).number, 1);
    EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
    EXPECT_NE(r.errors.find("continuing at Home_1-1"), std::string::npos) << r.errors;
  }
}

TEST(TitleFlow, ContinueOfAnEmptySlotStartsTheOpening) {
  GameFolder game("title-empty");
  prepareFolder(game);
  RunOptions o;
  constexpr int kAfter = kSlotDialogOpen + 15 + 16 + 60;
  o.frames = kAfter + 2;
  o.input = chooseSlot(3, 0);
  o.dumpFrames = {kAfter};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(kAfter).integer("scene"), kSceneOpening);
  EXPECT_EQ(r.dump(kAfter).integer("saveSlot"), 3);
}

TEST(TitleFlow, EscapeInTheFieldReturnsToTheTitleAndEscapeThereQuits) {
  GameFolder game("title-escape");
  prepareFolder(game);
  writeSave(game, 1, "Practice_1-1", 128, 352, 8, 0);
  constexpr int kContinued = kSlotDialogOpen + 15 + 16 + 60;
  constexpr int kEscape = kContinued + 10;
  constexpr int kBackOnTitle = kEscape + 80;
  RunOptions o;
  o.frames = kBackOnTitle + 40;
  o.input = chooseSlot(1, 0) + std::to_string(kEscape) + " esc\n" + std::to_string(kBackOnTitle) + " esc\n";
  o.dumpFrames = {kContinued, kBackOnTitle - 1};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(kContinued).integer("scene"), kSceneField);
  EXPECT_EQ(r.dump(kBackOnTitle - 1).integer("scene"), kSceneTitle);
  EXPECT_EQ(r.dump(kBackOnTitle - 1).integer("quitRequest"), 0);
  EXPECT_FALSE(r.dumps.count(kBackOnTitle + 39)) << "the game ended on the second Escape";
}

TEST(TitleFlow, QuitItemEndsTheGame) {
  GameFolder game("title-quit");
  RunOptions o;
  o.frames = kTitleReady + 100;
  o.input = std::to_string(kTitleReady - 20) + " up\n" + std::to_string(kTitleReady) + " b0\n";
  o.dumpFrames = {kTitleReady - 1, kTitleReady + 50};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(kTitleReady - 1).integer("scene"), kSceneTitle);
  EXPECT_FALSE(r.dumps.count(kTitleReady + 50)) << "the game has ended";
}

}  // namespace

namespace {

// The window closed while the start-up logo fades in (frames 1..33) or out (after the loading,
// the next 33 frames): the game ends in that frame, as closing does at the title, and does not
// wait for the title.
TEST(TitleFlow, ClosingTheWindowDuringTheLogoQuitsAtOnce) {
  for (int close : {10, 50}) {
    SCOPED_TRACE("closed at frame " + std::to_string(close));
    harness::GameFolder game("title-logo-close", false);
    harness::RunOptions o;
    o.frames = 300;
    o.input = std::to_string(close) + "-300 close\n";
    for (int f = 1; f <= 300; ++f) o.dumpFrames.push_back(f);
    harness::RunResult r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_FALSE(r.dumps.empty());
    // The runner takes what is due when the game ends: the last dump is the frame it ended in.
    const int last = r.dumps.rbegin()->first;
    EXPECT_EQ(last, close) << "the game ran on after the close";
    EXPECT_EQ(r.dumps.rbegin()->second.integer("quitRequest"), 1);
  }
}

}  // namespace
