// Boxes, signs, doors, the locked door and the save point in the shipped maps, driven through
// the headless runner; the save is continued from the title afterwards.
#include <gtest/gtest.h>

#include <string>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "support/test_saves.h"
#include "ui/message_window.h"
#include "world/map.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

// Frames count every input read, modal loops included. The first frame a debug start's field
// takes the pad, once its fade has ended.
int fieldReady(const GameFolder& game) {
  return harness::firstFrameWhere(game, RunOptions{}, 0, harness::settledIn(kSceneField)) + 1;
}
// A window is open 16 frames after the event that opens it.
constexpr int kWindowUp = 30;

std::string press(int frame, const char* token) { return std::to_string(frame) + " " + token + "\n"; }
std::string hold(int from, int to, const char* token) {
  return std::to_string(from) + "-" + std::to_string(to) + " " + token + "\n";
}

harness::RunResult runGame(GameFolder& game, const RunOptions& o) {
  harness::RunResult r = harness::run(game, o);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  return r;
}

TEST(ItemsField, WalkingIntoABoxOpensItAndSpendsAKey) {
  GameFolder game("items-box");
  game.copyContentMap("Home_1-1");
  // The box at column 37, row 41 of the surface holds the surface's map piece.
  game.writeDebugStart("Home_1-1", 35, 40);
  const int kInField = fieldReady(game);
  const int kOpen = kInField + 20;  // walking right, the hero reaches the box well before
  const int kClose = kOpen + 60;
  RunOptions o;
  o.frames = kClose + 60;
  o.input = hold(kInField, kInField + 10, "right") + press(kClose, "b0");
  o.dumpFrames = {kInField - 1, kClose - 1, kClose + 60};
  o.lookFrames = {kClose - 1};
  harness::RunResult r = runGame(game, o);
  const auto& before = r.dump(kInField - 1);
  const auto& during = r.dump(kClose - 1);
  const auto& after = r.dump(kClose + 60);
  EXPECT_EQ(before.integer("openedBoxes.0"), 0);
  EXPECT_EQ(before.integer("boxes.0"), 1);
  EXPECT_EQ(before.integer("mapPieces"), 0);
  // While the message is up the piece is granted but the key is not yet spent.
  EXPECT_EQ(during.integer("mapPieces"), 1);
  EXPECT_EQ(during.integer("player.keys"), 8);
  EXPECT_EQ(during.integer("boxes.0"), 1);
  // Closed: the key is spent and the box stays open.
  EXPECT_EQ(after.integer("player.keys"), 7);
  EXPECT_EQ(after.integer("boxes.0"), 0);
  EXPECT_EQ(after.integer("openedBoxes.0"), 1);
  EXPECT_EQ(after.integer("mapPieces"), 1);
}

TEST(ItemsField, ASignShowsItsScriptUntilDecide) {
  GameFolder game("items-sign");
  game.copyContentMap("Home_1-1");
  game.copyContentTexts();
  game.writeDebugStart("Home_1-1", 14, 40);  // in front of the sign at column 15
  const int kInField = fieldReady(game);
  const int kClose = kInField + 80;
  RunOptions o;
  o.frames = kClose + 40;
  o.input = hold(kInField, kInField + 2, "up") + press(kClose, "b0") + hold(kClose + 30, kClose + 34, "left");
  o.dumpFrames = {kClose - 1, kClose + 20, kClose + 40};
  o.lookFrames = {kClose - 1, kClose + 20};
  harness::RunResult r = runGame(game, o);
  const auto& shown = r.dump(kClose - 1);
  EXPECT_EQ(shown.integer("messageWindow.open"), 1);
  EXPECT_EQ(shown.integer("messageWindow.style"), kWindowMessage);
  EXPECT_EQ(shown.str("messageWindow.firstLine"), "チュートリアルダンジョンへの扉。");
  EXPECT_EQ(shown.integer("fieldEvent"), 0);
  EXPECT_EQ(shown.integer("player.px"), 14 * 32) << "the field stands still under the window";
  EXPECT_EQ(r.dump(kClose + 20).integer("messageWindow.open"), 0) << "decide closed the window";
  EXPECT_EQ(r.dump(kClose + 20).integer("scene"), kSceneField);
  EXPECT_LT(r.dump(kClose + 40).integer("player.px"), 14 * 32) << "the field runs again";
}

TEST(ItemsField, ADoorLeadsIntoTheTutorialDungeon) {
  GameFolder game("items-door");
  game.copyContentMap("Home_1-1");
  game.copyContentMap("Practice_1-1");
  game.copyContentTexts();
  game.writeDebugStart("Home_1-1", 11, 40);  // in front of the door at column 12
  const int kInField = fieldReady(game);
  RunOptions o;
  o.frames = kInField + 60;
  o.input = hold(kInField, kInField + 2, "up");
  o.dumpFrames = {kInField + 60};
  o.lookFrames = {kInField + 8, kInField + 60};
  harness::RunResult r = runGame(game, o);
  const auto& d = r.dump(kInField + 60);
  EXPECT_EQ(d.str("mapName"), "Practice_1-1");
  // "[MOVE] Home_1-1_12-40.txt" names column 5, row 11.
  EXPECT_EQ(d.integer("player.px"), 5 * 32 - 16);
  EXPECT_EQ(d.integer("player.py"), 11 * 32);
  EXPECT_EQ(d.integer("player.keys"), 8);
}

TEST(ItemsField, TheLockedDoorTakesAKeyOrSaysItIsLocked) {
  for (int keys : {2, 0}) {
    SCOPED_TRACE(std::to_string(keys) + " keys");
    GameFolder game("items-locked");
    game.copyContentMap("Practice_1-2");
    game.copyContentTexts();
    game.writeDebugStart("Practice_1-2", 44, 15, {"所持鍵数=" + std::to_string(keys)});
    const int kInField = fieldReady(game);
    RunOptions o;
    o.frames = kInField + 80;
    o.input = hold(kInField, kInField + 2, "up") + press(kInField + kWindowUp + 10, "b0");
    o.dumpFrames = {kInField + 80};
    o.lookFrames = {kInField + kWindowUp};
    harness::RunResult r = runGame(game, o);
    const auto& d = r.dump(kInField + 80);
    if (keys > 0) {
      // "[MOVE] Practice_1-2_45-15.txt" leads down to column 21, row 36 of the same map.
      EXPECT_EQ(d.integer("player.keys"), keys - 1);
      EXPECT_EQ(d.integer("player.px"), 21 * 32 - 16);
      EXPECT_EQ(d.integer("player.py"), 36 * 32);
    } else {
      EXPECT_EQ(d.integer("player.keys"), 0);
      EXPECT_EQ(d.integer("player.px"), 44 * 32) << "the door stays shut";
      EXPECT_EQ(d.integer("fieldEvent"), 0);
    }
  }
}

// ---- Saving at the save point and continuing from the title ----------------------------------

// Continues slot 1 from the title: the input that does it and the frame the field has faded in.
std::pair<std::string, int> continueSlot1(const GameFolder& game) {
  harness::Script s(game);
  harness::chooseSlot(s, 1, 0);
  const int inField = s.waitFor(harness::settledIn(kSceneField), "the continued field");
  return {s.input(), inField};
}

// Up at the save point: two quick white flashes (18 frames) and the life is refilled; the
// question opens (16). "はい" (up, 8 frames to move, decide) saves and shows a notice (the question
// closes in 16 and the notice opens in 16); "いいえ" (decide on the first row) writes nothing.
TEST(ItemsField, TheSavePointRefillsAndSavesOnYesOnly) {
  struct Case {
    bool yes;
  };
  for (const Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.yes ? "yes" : "no");
    GameFolder game("items-save");
    game.copyContentMap("Practice_2-2");
    // The save point stands at column 60, row 15 of the tutorial's lower right map.
    constexpr int kX = 1888, kY = 480;
    harness::writeSave(game, 1, "Practice_2-2", kX, kY, [] { gPlayer.life = 40; });
    const std::string saved = harness::readFile(game.path("save/SaveData01.sav"));
    const auto [continued, kContinued] = continueSlot1(game);
    const int kUp = kContinued + 10;
    const int kQuestion = kUp + 40;
    const int kDecide = kQuestion + 20;
    const int kNotice = kDecide + 50;
    RunOptions o;
    o.frames = kNotice + 40;
    o.input = continued + hold(kUp, kUp + 2, "up");
    o.input += c.yes ? press(kQuestion, "up") + press(kDecide, "b0") + press(kNotice, "b0") : press(kQuestion, "b0");
    o.dumpFrames = {kContinued, kQuestion - 1, kNotice - 1, kNotice + 40};
    o.lookFrames = {kQuestion - 1, kNotice - 1};
    harness::RunResult r = runGame(game, o);
    ASSERT_EQ(r.dump(kContinued).integer("scene"), kSceneField);
    EXPECT_EQ(r.dump(kContinued).integer("player.life"), 40);
    EXPECT_EQ(r.dump(kQuestion - 1).integer("player.life"), 128) << "refilled before the question";
    EXPECT_EQ(r.dump(kQuestion - 1).integer("messageWindow.open"), 1);
    EXPECT_EQ(r.dump(kNotice - 1).integer("messageWindow.open"), c.yes ? 1 : 0) << "the notice of the save";
    EXPECT_EQ(r.dump(kNotice + 40).integer("scene"), kSceneField);
    EXPECT_EQ(r.dump(kNotice + 40).integer("messageWindow.open"), 0);
    if (!c.yes) {
      EXPECT_EQ(harness::readFile(game.path("save/SaveData01.sav")), saved) << "no answer writes nothing";
      continue;
    }
    // The next start continues at the save point with the refilled life.
    const auto [again, kAgain] = continueSlot1(game);
    RunOptions next;
    next.frames = kAgain + 2;
    next.input = again;
    next.dumpFrames = {kAgain};
    harness::RunResult r2 = runGame(game, next);
    const auto& d = r2.dump(kAgain);
    EXPECT_EQ(d.str("mapName"), "Practice_2-2");
    EXPECT_EQ(d.integer("player.px"), kX);
    EXPECT_EQ(d.integer("player.py"), kY);
    EXPECT_EQ(d.integer("player.life"), 128);
  }
}

}  // namespace
