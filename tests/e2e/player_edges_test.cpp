// The hero leaves a map through its bottom and its top edge, in the real game: two maps one
// above the other, a debug.ini start, and the state read back frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "map_file.h"
#include "support/game_harness.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

// Upper map: a floor on row 44 with a shaft (columns 10 and 11) open to the bottom edge.
mapfile::MapFile upperMap() {
  mapfile::MapFile m;
  m.attributes[2] = 24;
  for (int x = 0; x < mapfile::kColumns; ++x)
    if (x != 10 && x != 11) m.setTile(x, 44, 2);
  return m;
}

// Lower map: a floor on row 3 right under the top edge, nothing above it.
mapfile::MapFile lowerMap() {
  mapfile::MapFile m;
  m.attributes[2] = 24;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 3, 2);
  return m;
}

void writeMaps(const GameFolder& game) {
  auto put = [&](const std::string& name, const mapfile::MapFile& m) {
    auto bytes = mapfile::writeMapFile(m);
    game.write("map/" + name + ".map", std::string(bytes.begin(), bytes.end()));
  };
  put("Edge_1-1", upperMap());
  put("Edge_1-2", lowerMap());
}

// The first dumped frame showing the named map, or 0.
int firstFrameIn(const harness::RunResult& r, const std::string& map) {
  for (const auto& [frame, dump] : r.dumps)
    if (dump.str("mapName") == map) return frame;
  return 0;
}

TEST(PlayerEdges, FallingOutOfTheBottomEntersTheMapBelowFromItsTop) {
  GameFolder game("player-edge-bottom");
  writeMaps(game);
  game.writeDebugStart("Edge_1-1", 10, 40, {"ダブルジャンプON=1", "エアダッシュON=1"});
  RunOptions o;
  o.frames = 200;
  for (int f = 2; f <= 200; ++f) o.dumpFrames.push_back(f);
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const int f = firstFrameIn(r, "Edge_1-2");
  ASSERT_GT(f, 0) << "never left through the bottom";
  const auto& d = r.dump(f);
  EXPECT_EQ(d.integer("player.px"), 320) << "same column";
  EXPECT_LT(d.integer("player.py"), 0) << "placed at py -32, just above the top edge";
  EXPECT_EQ(d.integer("player.airborne"), 1);
  EXPECT_EQ(d.integer("player.doubleJumpUsed"), 1);
  EXPECT_EQ(d.integer("player.airDashUsed"), 1);
  EXPECT_EQ(d.integer("pools.playerShots"), 0);
  // It lands on the floor of the lower map.
  const auto& last = r.dump(200);
  EXPECT_EQ(last.str("mapName"), "Edge_1-2");
  EXPECT_EQ(last.integer("player.py"), 3 * 32 - 64);
  EXPECT_EQ(last.integer("player.airborne"), 0);
}

TEST(PlayerEdges, JumpingOutOfTheTopKeepsRisingInTheMapAbove) {
  GameFolder game("player-edge-top");
  writeMaps(game);
  game.writeDebugStart("Edge_1-2", 10, 1);
  RunOptions o;
  o.frames = 200;
  // Jump held long enough to leave the map, then released while still rising.
  o.input = "60-200 b0\n";
  for (int f = 2; f <= 200; ++f) o.dumpFrames.push_back(f);
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const int f = firstFrameIn(r, "Edge_1-1");
  ASSERT_GT(f, 0) << "never left through the top";
  const auto& d = r.dump(f);
  EXPECT_GT(d.integer("player.py"), 1400) << "placed near the bottom edge (py 1472)";
  EXPECT_LT(d.num("player.vy"), -5.0) << "still rising fast";
  EXPECT_EQ(d.integer("player.doubleJumpUsed"), 1);
  EXPECT_EQ(d.integer("player.airDashUsed"), 1);
}

TEST(PlayerEdges, ReleasingJumpAfterTheTopEdgeDoesNotCutTheRise) {
  GameFolder game("player-edge-nocut");
  writeMaps(game);
  game.writeDebugStart("Edge_1-2", 10, 1);
  // Find the frame of the map change with the button held all the way first.
  RunOptions probe;
  probe.frames = 150;
  probe.input = "60-150 b0\n";
  for (int f = 2; f <= 150; ++f) probe.dumpFrames.push_back(f);
  auto first = harness::run(game, probe);
  ASSERT_EQ(first.exitCode, 0) << first.errors;
  const int change = firstFrameIn(first, "Edge_1-1");
  ASSERT_GT(change, 0);

  // Same run, but the button is let go in the frame after the change.
  RunOptions o = probe;
  o.input = "60-" + std::to_string(change) + " b0\n";
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dump(change).str("mapName"), "Edge_1-1");
  EXPECT_DOUBLE_EQ(r.dump(change + 3).num("player.py"), first.dump(change + 3).num("player.py"))
      << "the rise into the upper map is not cut by the release";
  EXPECT_LT(r.dump(change + 3).num("player.vy"), -5.0);
}

}  // namespace
