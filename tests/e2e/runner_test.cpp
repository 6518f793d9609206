// The headless runner itself: arguments, an empty game folder, captures, quitting and steering.
#include <gtest/gtest.h>

#include "app/recording.h"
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

// A steered runner answers every command with one line naming the frame, stops where --dump
// dumps, refuses a bad line by its number without running a frame, and records the game it
// played from frame 1.
TEST(Steering, AnswersEachCommandWithOneLineAndRecordsTheGameFromTheStart) {
  GameFolder game("runner-steer");
  game.copyContentMap("Practice_1-1");
  game.writeDebugStart("Practice_1-1", 10, 10);
  RunOptions seed7;
  seed7.seed = 7;
  harness::SteeredGame g(game, seed7);
  EXPECT_EQ(g.send("step 60"), "ok frame 60");
  EXPECT_EQ(g.send("# a comment gets no answer\n\nstep 1 right"), "ok frame 61");
  const std::string reached = g.send("until 300 player.px>=400 fading=0 right");
  ASSERT_TRUE(harness::SteeredGame::ok(reached)) << reached;
  const int at = g.frame();
  EXPECT_GT(at, 61);
  const testjson::Value d = testjson::parse(g.dump());
  EXPECT_EQ(d.integer("frame"), at);
  EXPECT_GE(d.integer("player.px"), 400);
  EXPECT_EQ(g.send("step 1 jump"), "error frame " + std::to_string(at) + ": line 7: unknown token \"jump\"");
  EXPECT_EQ(g.send("step 0"), "error frame " + std::to_string(at) + ": line 8: step needs a number of frames (1..100000000)");
  EXPECT_EQ(g.send("until 5 scene=99"), "error frame " + std::to_string(at + 5) + ": scene=99 not reached in 5 frames");
  EXPECT_EQ(g.send("fly"), "error frame " + std::to_string(at + 5) + ": line 10: unknown command \"fly\"");
  EXPECT_EQ(g.send("stop"), "error frame " + std::to_string(at + 5) + ": not recording");
  EXPECT_EQ(g.send("record " + game.path("steered.rec").string()),
            "ok frame " + std::to_string(at + 5) + " recording " + game.path("steered.rec").string());
  EXPECT_TRUE(harness::SteeredGame::ok(g.send("step 40 b0 left")));
  EXPECT_TRUE(harness::SteeredGame::ok(g.send("shot " + game.path("steered.png").string())));
  EXPECT_TRUE(harness::SteeredGame::ok(g.send("dump " + game.path("steered.json").string())));
  const int last = g.frame();
  EXPECT_EQ(g.send("stop"), "ok frame " + std::to_string(last) + " wrote " + game.path("steered.rec").string());
  EXPECT_EQ(g.send("quit"), "ok frame " + std::to_string(last) + " bye");
  EXPECT_EQ(g.finish(), 0) << g.errors();
  EXPECT_TRUE(std::filesystem::exists(game.path("steered.png")));

  // The same input as a plain run: the dump at the last frame is the steered one, and the
  // recording replays to it.
  const std::string rec = harness::readFile(game.path("steered.rec"));
  RunOptions replay;
  replay.frames = 0;
  replay.giveSeed = false;
  replay.input = rec;
  replay.dumpFrames = {last};
  auto r = harness::run(game, replay);
  ASSERT_EQ(r.exitCode, 0) << r.errors << rec;
  EXPECT_EQ(r.dumpTexts[last], harness::readFile(game.path("steered.json")));
  InputScript script;
  std::string error;
  ASSERT_TRUE(parseInputScript(rec, script, error)) << error;
  EXPECT_EQ(script.seed, 7u);
  EXPECT_EQ(script.end.frame, last);
}

// The game ending by itself (Escape on the title) leaves the runner answering: frames are
// refused, the dump still reads.
TEST(Steering, AfterTheGameHasEndedStepsAreRefused) {
  GameFolder game("runner-steer-end", false);
  harness::SteeredGame g(game, RunOptions{});
  EXPECT_EQ(g.send("step 199"), "ok frame 199");
  EXPECT_EQ(g.send("step 10 esc"), "error frame 200: the game has ended");
  EXPECT_EQ(g.send("step 1"), "error frame 200: the game has ended");
  EXPECT_NE(g.dump().find("\"frame\":200"), std::string::npos);
  EXPECT_EQ(g.finish(), 0) << g.errors();
}

}  // namespace
