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

}  // namespace
