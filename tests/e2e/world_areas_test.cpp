// The dungeon areas in the running game: from a debug start at each area's entrance the hero
// walks (or falls) into the next map of the area, with nothing said on stderr.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "world/map_parser.h"
#include "world/tile_map.h"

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
      // From the sealed labyrinth's entrance hall west past the door back to the hub, into the
      // earth vault; he stops short of its spike field.
      {"labyrinth", "Labyrinth_2-5", 6, 40, "1-150 left\n", "Labyrinth_1-5", {"Labyrinth_2-5", "Labyrinth_1-5"}},
      // East from the hidden depths' entrance hall, past its spike pit, into the broken tower.
      {"hidden", "Hidden_1-1", 70, 40, "1-160 right\n", "Hidden_2-1", {"Hidden_1-1", "Hidden_2-1"}},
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

// A place to stand in a compiled content map: two free columns by two free rows above solid
// ground, the first one met scanning from the middle row down and outwards.
struct Stand {
  int column = -1, row = -1;
};

Stand standingSpot(const std::string& mapName) {
  static ParsedMap parsed;
  const std::string bytes = harness::readFile(std::filesystem::path(HB3_GAME_DIR) / "map" / (mapName + ".map"));
  Stand s;
  if (!parseMapFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), parsed, nullptr)) return s;
  auto attr = [&](int c, int r) {
    const int32_t t = parsed.tiles[c * kMapRows + r];
    return (t >= 0 && t < 256) ? parsed.attributes[t] : 0;
  };
  for (int r = 2; r < kMapRows - 3; ++r)
    for (int c = 2; c < kMapColumns - 3; ++c) {
      bool free = true;
      for (int dc = 0; dc < 2; ++dc)
        for (int dr = 0; dr < 2; ++dr) free &= attr(c + dc, r + dr) == 0;
      if (free && attr(c, r + 2) >= kAttrSolid && attr(c + 1, r + 2) >= kAttrSolid) return {c, r};
    }
  return s;
}

// An area of the post-game: its prefix and grid.
struct AreaGrid {
  const char* prefix;
  int width, height;
};

class PostGameArea : public ::testing::TestWithParam<AreaGrid> {};

// Every map of the area takes a debug start on a floor of its own and plays a moment with
// nothing on stderr (a missing picture, script or neighbour would be reported there).
TEST_P(PostGameArea, EveryMapLoadsQuietly) {
  const AreaGrid area = GetParam();
  GameFolder game(std::string("area-maps-") + area.prefix);
  std::vector<std::string> maps;
  for (int y = 1; y <= area.height; ++y)
    for (int x = 1; x <= area.width; ++x) maps.push_back(area.prefix + std::to_string(x) + "-" + std::to_string(y));
  for (const std::string& map : maps) game.copyContentMap(map);
  game.copyContentTexts();
  for (const std::string& map : maps) {
    const Stand s = standingSpot(map);
    ASSERT_GE(s.column, 0) << map << ": nowhere to stand";
    game.writeDebugStart(map, s.column, s.row);
    RunOptions o;
    o.frames = 120;
    o.dumpFrames = {120};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << map << ": " << r.errors;
    EXPECT_EQ(r.dump(120).str("mapName"), map);
    EXPECT_EQ(r.errors, "") << map;
  }
}

INSTANTIATE_TEST_SUITE_P(World, PostGameArea,
                         ::testing::Values(AreaGrid{"Labyrinth_", 5, 5}, AreaGrid{"Hidden_", 6, 6}),
                         [](const ::testing::TestParamInfo<AreaGrid>& info) {
                           std::string name = info.param.prefix;
                           name.pop_back();
                           return name;
                         });

}  // namespace
