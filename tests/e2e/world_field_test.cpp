// The world in the running game: walking across map edges, a damaged neighbour, riding a lift.
#include <gtest/gtest.h>

#include "core/app_state.h"
#include "map_file.h"
#include "support/game_harness.h"
#include "support/test_maps.h"

namespace {

using harness::GameFolder;
using harness::writeMap;
using harness::RunOptions;
using harness::Script;
using harness::settledIn;

// Solid floor (tile 2, attribute 21) along row 44.
mapfile::MapFile floorMap() {
  mapfile::MapFile m;
  m.attributes[2] = 21;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 44, 2);
  return m;
}

TEST(WorldField, WalkingRightCrossesIntoTheNeighbourMap) {
  GameFolder game("world-edge", /*withContent=*/false);
  writeMap(game, "Slime_1-1", floorMap());
  writeMap(game, "Slime_2-1", floorMap());
  game.writeDebugStart("Slime_1-1", 73, 42);
  RunOptions o;
  o.frames = 160;
  o.input = "1-160 right\n";
  o.dumpFrames = {160};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(160).str("mapName"), "Slime_2-1");
  int px = r.dump(160).integer("player.px");
  EXPECT_GE(px, -16);
  EXPECT_LT(px, 600) << "arrived at the left edge and walked on";
  EXPECT_EQ(r.dump(160).integer("player.py"), 42 * 32);
}

TEST(WorldField, ADamagedNeighbourKeepsTheHeroInHisMap) {
  GameFolder game("world-damaged", false);
  writeMap(game, "Slime_1-1", floorMap());
  std::vector<uint8_t> bytes = mapfile::writeMapFile(floorMap());
  game.write("map/Slime_2-1.map", std::string(bytes.begin(), bytes.begin() + 3000));
  game.writeDebugStart("Slime_1-1", 73, 42);
  RunOptions o;
  o.frames = 200;
  o.input = "1-200 right\n";
  o.dumpFrames = {200};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(200).str("mapName"), "Slime_1-1");
  EXPECT_GT(r.dump(200).integer("player.px"), 2400) << "walking on outside the grid";
  size_t first = r.errors.find("Slime_2-1");
  ASSERT_NE(first, std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("Slime_2-1", first + 1), std::string::npos) << "said once: " << r.errors;
}

TEST(WorldField, TheHeroRidesALiftAtItsPace) {
  GameFolder game("world-lift", false);
  mapfile::MapFile m;  // no floor: only the lift holds the hero
  m.lifts = {{10, 30, 1}};
  writeMap(game, "Slime_1-1", m);
  // The hero's feet on the lift's top: sprite top-left 64 pixels above it, feet span inside.
  game.writeDebugStart("Slime_1-1", 9, 28);
  // Ten frames measured once the start-up fades have ended.
  const int inField = harness::firstFrameWhere(game, RunOptions{}, 0, harness::settledIn(kSceneField));
  ASSERT_GT(inField, 0);
  RunOptions o;
  o.frames = inField + 10;
  o.dumpFrames = {inField, inField + 10};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& a = r.dump(inField);
  const auto& b = r.dump(inField + 10);
  EXPECT_EQ(a.integer("player.liftIndex"), 0);
  EXPECT_EQ(b.integer("player.liftIndex"), 0);
  EXPECT_EQ(b.integer("player.py"), 896) << "feet on the lift's top at row 30 (960), the hero 64 tall";
  EXPECT_EQ(b.integer("lifts.0.x") - a.integer("lifts.0.x"), 20) << "2 pixels a frame";
  EXPECT_EQ(b.integer("player.px") - a.integer("player.px"), 20) << "the hero keeps the lift's pace";
}

// After the first boss (every debug start has beaten it) the rocks in front of the surface's
// tunnel are gone: the hero walks from the ground east of the well down into the dip they stood
// in and jumps on into the tunnel under the mountain, towards the blue gate.
TEST(WorldField, TheClearedRocksOpenTheTunnelFromADipUnderTheSky) {
  GameFolder game("world-tunnel");
  game.copyContentMap("Home_1-1");
  game.writeDebugStart("Home_1-1", 62, 40);
  Script s(game);
  const int in = s.waitFor(settledIn(kSceneField), "the field");
  const int dip = s.holdUntil("right", [](const testjson::Value& d) {
    return d.integer("player.px") >= 63 * 32 && d.integer("player.py") == 42 * 32 && d.integer("player.airborne") == 0;
  }, "standing in the dip");
  const int tunnel = s.holdUntil("right b0", [](const testjson::Value& d) {
    return d.integer("player.px") >= 67 * 32 && d.integer("player.py") == 40 * 32 && d.integer("player.airborne") == 0;
  }, "walking in the tunnel");
  harness::RunResult r = s.run(1, {in, dip, tunnel}, {in, dip, tunnel});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(in).str("mapName"), "Home_1-1");
  EXPECT_EQ(r.dump(tunnel).str("mapName"), "Home_1-1");
  EXPECT_GT(tunnel, dip);
}

}  // namespace
