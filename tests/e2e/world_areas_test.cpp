// The dungeon areas in the running game: from a debug start at each area's entrance the hero
// walks (or falls) into the next map of the area, with nothing said on stderr.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/game_harness.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

struct AreaWalk {
  const char* name;
  const char* start;       // map of the debug start
  int column, row;         // sprite top-left tile
  const char* input;       // runner input script
  const char* next;        // the map he must reach
  std::vector<const char*> maps;  // maps the walk needs
  int frames = 400;               // when he must stand in the next map
  std::vector<std::string> playerData = {};  // the hero's stats for the debug start
};

TEST(WorldAreas, FromEachEntranceTheHeroReachesTheNextMap) {
  const AreaWalk walks[] = {
      // Down the shaft east of the slime dungeon's entrance hall.
      {"slime", "Slime_1-1", 60, 38, "", "Slime_1-2", {"Slime_1-1", "Slime_1-2"}},
      // From the hub's surface door west along the upper passage.
      {"main", "Main_2-2", 22, 12, "1-400 left\n", "Main_1-2", {"Main_2-2", "Main_1-2"}},
      // Down the shaft east of the trap maze's entrance hall, onto the first ledge below.
      {"trap", "Trap_1-1", 60, 38, "", "Trap_1-2", {"Trap_1-1", "Trap_1-2"}},
      // From the east end of the ruins' entrance hall into the low gallery.
      {"relic", "Relic_1-1", 72, 40, "1-150 right\n", "Relic_2-1", {"Relic_1-1", "Relic_2-1"}},
      // East along the entrance grotto's floor onto the frozen lake; on the cave's ice he speeds
      // up slowly and slides on after letting go.
      {"inertia", "Inertia_1-1", 64, 40, "1-260 right\n", "Inertia_2-1", {"Inertia_1-1", "Inertia_2-1"}},
      // From the west join of the hidden depths' east half along the hall floor into the gallery,
      // as a hero of the post-game: the grey creatures there would kill a new one on the way.
      {"hidden-east", "Hidden_4-2", 4, 40, "1-950 right\n", "Hidden_5-2", {"Hidden_4-2", "Hidden_5-2"}, 1100,
       {"レベル=99", "ライフポイント=400", "ディフェンスLV=10"}},
  };
  for (const AreaWalk& w : walks) {
    GameFolder game(std::string("area-") + w.name);
    for (const char* map : w.maps) game.copyContentMap(map);
    game.copyContentTexts();
    game.writeDebugStart(w.start, w.column, w.row, w.playerData);
    RunOptions o;
    o.frames = w.frames;
    o.input = w.input;
    o.dumpFrames = {w.frames};
    o.lookFrames = {w.frames};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << w.name << ": " << r.errors;
    EXPECT_EQ(r.dump(w.frames).str("mapName"), w.next) << w.name;
    EXPECT_EQ(r.dump(w.frames).integer("player.airborne"), 0) << w.name << ": standing in the new map";
    EXPECT_EQ(r.errors, "") << w.name;
  }
}

TEST(WorldAreas, EveryHiddenEastMapLoadsAndHoldsTheHeroOnItsFloor) {
  // A debug start on a floor of each map of the east half: the map and its scripts load with
  // nothing said on stderr, and the hero stands where he was put.
  struct Start {
    const char* map;
    int column, row;  // sprite top-left tile, two rows over a floor
  };
  const Start starts[] = {
      {"Hidden_4-1", 62, 43}, {"Hidden_4-2", 4, 40},  {"Hidden_4-3", 60, 28}, {"Hidden_4-4", 50, 32},
      {"Hidden_4-5", 20, 10}, {"Hidden_4-6", 20, 40}, {"Hidden_5-1", 24, 43}, {"Hidden_5-2", 10, 40},
      {"Hidden_5-3", 60, 40}, {"Hidden_5-4", 8, 36},  {"Hidden_5-5", 30, 31}, {"Hidden_5-6", 30, 40},
      {"Hidden_6-1", 10, 9},  {"Hidden_6-2", 10, 28}, {"Hidden_6-3", 40, 40}, {"Hidden_6-4", 36, 29},
      {"Hidden_6-5", 44, 40}, {"Hidden_6-6", 6, 37},
  };
  GameFolder game("hidden-east");
  for (const Start& s : starts) game.copyContentMap(s.map);
  game.copyContentTexts();
  for (const Start& s : starts) {
    game.writeDebugStart(s.map, s.column, s.row);
    RunOptions o;
    o.frames = 60;
    o.dumpFrames = {60};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << s.map << ": " << r.errors;
    EXPECT_EQ(r.errors, "") << s.map;
    EXPECT_EQ(r.dump(60).str("mapName"), s.map);
    EXPECT_EQ(r.dump(60).integer("player.airborne"), 0) << s.map << ": not on a floor";
    EXPECT_EQ(r.dump(60).integer("player.py"), s.row * 32) << s.map << ": not on the floor under the start";
  }
}

}  // namespace
