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
      // East from the hidden depths' entrance hall, past its spike pit, into the broken tower.
      {"hidden", "Hidden_1-1", 70, 40, "1-160 right\n", "Hidden_2-1", {"Hidden_1-1", "Hidden_2-1"}},
  };
  for (const AreaWalk& w : walks) {
    GameFolder game(std::string("area-") + w.name);
    for (const char* map : w.maps) game.copyContentMap(map);
    game.copyContentTexts();
    game.writeDebugStart(w.start, w.column, w.row);
    RunOptions o;
    o.frames = 400;
    o.input = w.input;
    o.dumpFrames = {400};
    o.lookFrames = {400};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << w.name << ": " << r.errors;
    EXPECT_EQ(r.dump(400).str("mapName"), w.next) << w.name;
    EXPECT_EQ(r.dump(400).integer("player.airborne"), 0) << w.name << ": standing in the new map";
    EXPECT_EQ(r.errors, "") << w.name;
  }
}

// Every map of the hidden depths' west half takes a debug start (on a floor of the map) and
// runs a moment without a word on stderr: the map, its chips, its enemy set and its scripts
// all load.
TEST(WorldAreas, EachMapOfTheHiddenDepthsWestLoadsQuietly) {
  struct Start {
    const char* map;
    int column, row;
  };
  const Start starts[] = {
      {"Hidden_1-1", 20, 40}, {"Hidden_2-1", 12, 40}, {"Hidden_3-1", 6, 20},  {"Hidden_1-2", 60, 28},
      {"Hidden_2-2", 14, 28}, {"Hidden_3-2", 40, 40}, {"Hidden_1-3", 40, 41}, {"Hidden_2-3", 28, 41},
      {"Hidden_3-3", 26, 38}, {"Hidden_1-4", 16, 38}, {"Hidden_2-4", 6, 38},  {"Hidden_3-4", 20, 38},
      {"Hidden_1-5", 60, 34}, {"Hidden_2-5", 50, 34}, {"Hidden_3-5", 52, 38}, {"Hidden_1-6", 16, 43},
      {"Hidden_2-6", 30, 43}, {"Hidden_3-6", 20, 43},
  };
  GameFolder game("hidden-west");
  for (const Start& s : starts) game.copyContentMap(s.map);
  game.copyContentTexts();
  for (const Start& s : starts) {
    game.writeDebugStart(s.map, s.column, s.row);
    RunOptions o;
    o.frames = 60;
    o.dumpFrames = {60};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << s.map << ": " << r.errors;
    EXPECT_EQ(r.dump(60).str("mapName"), s.map);
    EXPECT_EQ(r.errors, "") << s.map;
  }
}

}  // namespace
