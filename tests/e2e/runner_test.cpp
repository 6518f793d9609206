// The headless runner itself: arguments, an empty game folder, captures and quitting.
#include <gtest/gtest.h>

#include "support/game_harness.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

TEST(Runner, EmptyGameFolderRunsSixHundredFrames) {
  GameFolder game("runner-empty", /*withContent=*/false);
  RunOptions o;
  o.frames = 600;
  o.dumpFrames = {600};
  o.shotFrames = {600};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.count(600), 1u);
  EXPECT_EQ(r.dump(600).integer("frame"), 600);
  EXPECT_EQ(r.dump(600).integer("scene"), 0) << "the title menu, even with no pictures";
  EXPECT_TRUE(std::filesystem::exists(r.shots[600]));
  // Missing pictures and sounds are reported on stderr, each once.
  EXPECT_NE(r.errors.find("circle_logo.png"), std::string::npos);
}

TEST(Runner, BadArgumentsExitWithTwo) {
  GameFolder game("runner-args", false);
  const std::vector<std::vector<std::string>> cases = {
    {"--frames", "x"}, {"--bogus"}, {"--dump", "nocolon"}, {"--input", "/nonexistent/input.txt"},
  };
  for (const auto& extra : cases) {
    RunOptions o;
    o.extraArgs = extra;
    auto r = harness::run(game, o);
    EXPECT_EQ(r.exitCode, 2) << extra[0];
    EXPECT_FALSE(r.errors.empty());
  }
  std::vector<char*> argv;
  RunOptions o;
  o.extraArgs = {"--game-dir", "/nonexistent/folder"};  // the later --game-dir wins
  EXPECT_EQ(harness::run(game, o).exitCode, 2);
}

TEST(Runner, EscapeOnTheTitleQuits) {
  GameFolder game("runner-escape", false);
  RunOptions o;
  o.frames = 5000;
  o.input = "200 esc\n";
  o.dumpFrames = {100};
  auto r = harness::run(game, o);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(100).integer("scene"), 0);
}

TEST(Runner, SameSeedSameRun) {
  GameFolder game("runner-seed", false);
  RunOptions o;
  o.frames = 120;
  o.shotFrames = {120};
  auto a = harness::run(game, o);
  std::string first = harness::readFile(a.shots[120]);
  auto b = harness::run(game, o);
  EXPECT_EQ(first, harness::readFile(b.shots[120]));
}

}  // namespace

namespace {

TEST(Runner, DumpNamesTheAreaPositionAndTitleState) {
  GameFolder game("runner-dump");
  game.copyContentMap("Practice_2-2");
  game.writeDebugStart("Practice_2-2", 10, 15);
  RunOptions o;
  o.frames = 80;
  o.dumpFrames = {80};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& d = r.dump(80);
  EXPECT_EQ(d.str("mapName"), "Practice_2-2");
  EXPECT_EQ(d.integer("mapIndex"), (2 - 1) * 2 + 2 + 2 - 1);
  EXPECT_EQ(d.integer("mapGridPos.x"), 2);
  EXPECT_EQ(d.integer("mapGridPos.y"), 2);
  EXPECT_EQ(d.integer("saveSlot"), -1) << "a debug start may not save";
  EXPECT_EQ(d.integer("titleSubState"), 0);
  EXPECT_EQ(d.integer("openingStep"), 0);
}

}  // namespace
