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
#include "support/test_saves.h"
#include "world/map.h"

namespace {

using harness::GameFolder;
using harness::Script;
using harness::settledIn;

void prepareFolder(GameFolder& game) {
  game.copyContentMap("Practice_1-1");
  game.copyContentMap("Home_1-1");
}

// A save in slot `slot` standing at (x, y) in `map` with `keys` keys, a hard game when `hard`.
void writeSave(const GameFolder& game, int slot, const char* map, int x, int y, int keys, int hard) {
  harness::writeSave(game, slot, map, x, y, [&] {
    gPlayer.keys = keys;
    gProgress.progressFlags[kFlagHardMode] = hard;
  });
}

// A new game plays the opening's six pages, one decide each, and starts in the tutorial. A
// direction still held when the slot dialog has closed and the title has faded out is read by
// the start: Right makes it a hard game.
TEST(TitleFlow, NewGameThroughTheOpeningStartsInTheTutorial) {
  struct Case {
    int slot;
    const char* held;  // held from the decide until the opening shows, or none
    int hard;
  };
  for (const Case& c : {Case{1, nullptr, 0}, Case{2, "right", 1}}) {
    SCOPED_TRACE(c.held ? c.held : "nothing held");
    GameFolder game("title-new");
    prepareFolder(game);
    Script s(game);
    harness::chooseSlot(s, c.slot, 1);
    if (c.held) {
      s.holdUntil(c.held, settledIn(kSceneOpening), "the first page");
    } else {
      s.waitFor(settledIn(kSceneOpening), "the first page");
    }
    const int firstPage = s.frame();
    for (int page = 1; page <= 5; ++page) {
      s.press("b0");
      s.waitFor(harness::allOf({settledIn(kSceneOpening), harness::is("openingStep", page)}), "a page turn");
    }
    const int lastPage = s.frame();
    s.press("b0");
    const int inField = s.waitFor(settledIn(kSceneField), "the field");
    ASSERT_GT(inField, 0);
    harness::RunResult r = s.run(2, {firstPage, lastPage, inField}, {firstPage, lastPage, inField});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.dump(firstPage).integer("openingStep"), 0);
    EXPECT_EQ(r.dump(lastPage).integer("openingStep"), 5);
    const auto& field = r.dump(inField);
    EXPECT_EQ(field.at("mapName").text, "Practice_1-1");
    EXPECT_EQ(field.integer("player.px"), 128);
    EXPECT_EQ(field.integer("player.py"), 352);
    EXPECT_EQ(field.integer("player.life"), 128);
    EXPECT_EQ(field.integer("player.maxLife"), 128);
    EXPECT_EQ(field.num("player.magic"), 128.0);
    EXPECT_EQ(field.integer("saveSlot"), c.slot);
    EXPECT_EQ(field.at("progressFlags").items.at(kFlagHardMode).number, c.hard);
  }
}

// Continues slot `slot` and returns the run's frame once a scene has settled after the title.
int continueSlot(Script& s, int slot) {
  harness::chooseSlot(s, slot, 0);
  return s.waitFor([](const testjson::Value& d) { return d.integer("scene") != kSceneTitle && d.integer("fading") == 0; },
                   "the scene after the title");
}

TEST(TitleFlow, ContinueLandsAtTheSavedMapAndPosition) {
  GameFolder game("title-continue");
  prepareFolder(game);
  writeSave(game, 1, "Practice_1-1", 128, 352, 8, 0);
  writeSave(game, 2, "Home_1-1", 320, 288, 5, 1);
  Script s(game);
  const int continued = continueSlot(s, 2);
  harness::RunResult r = s.run(2, {continued}, {continued});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& field = r.dump(continued);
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
    Script s(game);
    const int continued = continueSlot(s, 1);
    harness::RunResult r = s.run(2, {continued});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto& field = r.dump(continued);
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
  Script s(game);
  const int after = continueSlot(s, 3);
  harness::RunResult r = s.run(2, {after});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(after).integer("scene"), kSceneOpening);
  EXPECT_EQ(r.dump(after).integer("saveSlot"), 3);
}

TEST(TitleFlow, EscapeInTheFieldReturnsToTheTitleAndEscapeThereQuits) {
  GameFolder game("title-escape");
  prepareFolder(game);
  writeSave(game, 1, "Practice_1-1", 128, 352, 8, 0);
  Script s(game);
  const int continued = continueSlot(s, 1);
  s.press("esc");
  const int backOnTitle = s.waitFor(harness::titleMenuReady(), "the title again");
  const int quit = s.press("esc");
  harness::RunResult r = s.run(40, {continued, backOnTitle, quit - 1, quit + 1});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(continued).integer("scene"), kSceneField);
  EXPECT_EQ(r.dump(quit - 1).integer("quitRequest"), 0);
  EXPECT_FALSE(r.dumps.count(quit + 1)) << "the game ended on the second Escape";
}

TEST(TitleFlow, QuitItemEndsTheGame) {
  GameFolder game("title-quit");
  Script s(game);
  s.waitFor(harness::titleMenuReady(), "the title menu");
  s.press("up");  // from the first slot up to "ゲーム終了" at the bottom
  const int ready = s.waitFor(harness::titleMenuReady(), "the title cursor");
  const int decide = s.press("b0");
  harness::RunResult r = s.run(100, {ready, decide + 50});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(ready).integer("title.cursor"), 4);
  EXPECT_FALSE(r.dumps.count(decide + 50)) << "the game has ended";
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
