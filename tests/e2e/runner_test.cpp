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
  o.dumpFrames = {100, 199, 201, 4999};
  auto r = harness::run(game, o);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(100).integer("scene"), 0);
  EXPECT_TRUE(r.dumps.count(199)) << "the game ended before the Escape";
  EXPECT_FALSE(r.dumps.count(201)) << "the game ran on after the Escape";
  EXPECT_FALSE(r.dumps.count(4999));
}

// The demo play draws the hero's presses from the random numbers: the same seed gives the same
// run, another seed another one.
TEST(Runner, SameSeedSameRun) {
  GameFolder game("runner-seed");
  game.copyContentMap("Practice_1-1");
  game.writeDebugStart("Practice_1-1", 10, 10, {}, true);
  RunOptions o;
  o.frames = 400;
  o.shotFrames = {400};
  auto shotOf = [&](uint32_t seed) {
    o.seed = seed;
    auto r = harness::run(game, o);
    EXPECT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.shots.count(400) && harness::fs::exists(r.shots.at(400))) << "no screenshot for seed " << seed;
    return r.shots.count(400) ? harness::readFile(r.shots.at(400)) : std::string();
  };
  const std::string first = shotOf(1);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, shotOf(1));
  EXPECT_NE(first, shotOf(2));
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
  EXPECT_EQ(d.integer("mapIndex"), 5) << "the Practice area starts at 2 and is 2 maps wide: row 2, column 2";
  EXPECT_EQ(d.integer("mapGridPos.x"), 2);
  EXPECT_EQ(d.integer("mapGridPos.y"), 2);
  EXPECT_EQ(d.integer("saveSlot"), -1) << "a debug start may not save";
  EXPECT_EQ(d.integer("titleSubState"), 0);
  EXPECT_EQ(d.integer("openingStep"), 0);
}

}  // namespace
