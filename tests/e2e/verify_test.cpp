// Checking a recording without drawing (--verify): the game's state never depends on drawing, so
// the demo loop and a walk into the next map of every area, recorded while drawing, verify without
// drawing with every checkpoint hash the same, and recorded while verifying, replay while drawing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/game_harness.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

struct Walk {
  const char* name;
  std::vector<const char*> maps;  // the first is the debug start's
  int column, row;
  const char* input;
  int frames;
  std::vector<std::string> playerData = {};
  bool demo = false;
};

// The "#! hash" and "#! end" lines of a recording.
std::vector<std::string> checkpoints(const std::string& recording) {
  std::istringstream in(recording);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (line.rfind("#! hash ", 0) == 0 || line.rfind("#! end ", 0) == 0) out.push_back(line);
  return out;
}

TEST(Verify, TheDemoLoopAndAWalkInEveryAreaHashTheSameWithAndWithoutDrawing) {
  const Walk walks[] = {
      {"demo", {"Demo_1-1", "Demo_2-1", "Demo_3-1", "Demo_4-1", "Demo_5-1", "Demo_6-1", "Demo_7-1", "Demo_8-1", "Demo_9-1"},
       2, 44, "", 7600,
       {"レベル=30", "ライフポイント=200", "マジックポイント=200", "ガトリングショットLV=3", "ストームショットLV=2",
        "ウェイブショットLV=2", "ブラストショットLV=2", "グラヴィティショットLV=2"},
       true},
      {"slime", {"Slime_1-1", "Slime_1-2"}, 60, 38, "200 b1\n", 400},
      {"main", {"Main_2-2", "Main_1-2"}, 22, 12, "1-400 left\n", 400},
      {"trap", {"Trap_1-1", "Trap_1-2"}, 60, 38, "", 400},
      {"relic", {"Relic_1-1", "Relic_2-1"}, 72, 40, "1-150 right\n170-180 b1\n", 400},
      {"inertia", {"Inertia_1-1", "Inertia_2-1"}, 64, 40, "1-260 right\n", 400},
      {"labyrinth", {"Labyrinth_2-5", "Labyrinth_1-5"}, 6, 40, "1-150 left\n", 400},
      {"hidden", {"Hidden_1-1", "Hidden_2-1"}, 70, 40, "1-160 right\n", 400},
      {"hidden-east", {"Hidden_4-2", "Hidden_5-2"}, 4, 40, "1-950 right\n", 1100,
       {"レベル=99", "ライフポイント=400", "ディフェンスLV=10"}},
  };
  for (const Walk& w : walks) {
    SCOPED_TRACE(w.name);
    GameFolder game(std::string("verify-") + w.name);
    for (const char* map : w.maps) game.copyContentMap(map);
    game.copyContentTexts();
    game.writeDebugStart(w.maps[0], w.column, w.row, w.playerData, w.demo);

    RunOptions o;
    o.frames = w.frames;
    o.input = w.input;
    o.dumpFrames = {w.frames};
    o.extraArgs = {"--record", game.path("drawn.rec").string()};
    auto drawn = harness::run(game, o);
    ASSERT_EQ(drawn.exitCode, 0) << drawn.errors;
    if (!w.demo) {
      ASSERT_EQ(drawn.dump(w.frames).str("mapName"), w.maps[1]) << "the walk did not get there";
    }
    const std::string drawnRec = harness::readFile(game.path("drawn.rec"));

    // Without drawing, recorded again: every checkpoint is the same.
    RunOptions v;
    v.frames = 0;
    v.giveSeed = false;
    v.dumpFrames = {w.frames};
    v.extraArgs = {"--verify", game.path("drawn.rec").string(), "--record", game.path("undrawn.rec").string()};
    auto undrawn = harness::run(game, v);
    ASSERT_EQ(undrawn.exitCode, 0) << undrawn.errors;
    const std::string undrawnRec = harness::readFile(game.path("undrawn.rec"));
    EXPECT_GE(checkpoints(drawnRec).size(), size_t(w.frames / 64));
    EXPECT_EQ(checkpoints(undrawnRec), checkpoints(drawnRec));
    EXPECT_EQ(undrawn.dumpTexts[w.frames], drawn.dumpTexts[w.frames]);

    // And the other way: the recording made without drawing replays while drawing.
    RunOptions back;
    back.frames = 0;
    back.giveSeed = false;
    back.input = undrawnRec;
    EXPECT_EQ(harness::run(game, back).exitCode, 0);
  }
}

TEST(Verify, RefusesAScriptThatIsNoRecordingAndReportsADesync) {
  GameFolder game("verify-refuse");
  game.copyContentMap("Practice_1-1");
  game.writeDebugStart("Practice_1-1", 10, 10);
  game.write("plain.txt", "1-60 right\n");
  RunOptions v;
  v.frames = 0;
  v.extraArgs = {"--verify", game.path("plain.txt").string()};
  auto r = harness::run(game, v);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.errors.find("is no recording"), std::string::npos) << r.errors;

  RunOptions o;
  o.frames = 200;
  o.input = "60-90 right\n";
  o.extraArgs = {"--record", game.path("walk.rec").string()};
  ASSERT_EQ(harness::run(game, o).exitCode, 0);
  std::string rec = harness::readFile(game.path("walk.rec"));
  // The walk's second part (the recording breaks its span at the hash line of frame 64) goes left.
  const size_t at = rec.find("\n65-90 right\n");
  ASSERT_NE(at, std::string::npos) << rec;
  rec.replace(at, 13, "\n65-90 left\n");
  game.write("walk.rec", rec);
  v.extraArgs = {"--verify", game.path("walk.rec").string()};
  auto desync = harness::run(game, v);
  EXPECT_EQ(desync.exitCode, 3);
  EXPECT_NE(desync.errors.find("replay desync at frame 128:"), std::string::npos) << desync.errors;
}

}  // namespace
