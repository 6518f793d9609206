// Every boss arena of the shipped world holds its boss: the hero stands at each of the arena's
// ways in and does nothing for 3,000 frames while the boss roams, and the boss is still in the
// room (in the dump, its picture's centre inside the arena) and the hero still in the arena's
// map. A boss that climbs out, walks out of a way in or wedges itself in the rock beyond the
// room fails here, and so does a knock-back that throws the hero out into the next map.
//
// The hero comes from a save (the first great slime's flag stays unset, which a debug start
// would set) with 999 life and defence 40: strong enough to stand through every boss's touch
// and shots for the whole wait, so the wait ends because of the room, never because he fell.
//
// HB3_KEEP_TEST_GAMES=1 keeps each run's folder; it then also prints where the boss went.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "player/player.h"
#include "support/game_harness.h"
#include "support/test_saves.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;
using harness::RunOptions;

constexpr int kWaitFrames = 3000;
constexpr int kFieldFrame = 300;  // the continued game is in the field by then
constexpr int kDumpEvery = 100;
constexpr int kStray = 2;  // tiles a boss's centre may stand beyond the arena's free tiles

struct Spot {
  int column, row;  // the hero's head cell
};

struct ArenaCase {
  const char* name;
  int boss;
  const char* map;
  int left, top, right, bottom;  // the arena's free tiles, inclusive
  std::vector<Spot> waysIn;      // where the hero stands on arrival through each way in
};

void PrintTo(const ArenaCase& c, std::ostream* os) { *os << c.name; }

// The arenas of the main game, the labyrinth, the hidden depths and the final chamber.
const ArenaCase kArenas[] = {
  // The drop through the shaft's mouth lands on the ledges of floor 25.
  {"slime", 0, "Slime_3-3", 2, 13, 52, 42, {{6, 23}}},
  // The corridor under the exit room leads into the hall at column 19.
  {"golem", 1, "Castle_5-1", 19, 12, 73, 42, {{20, 41}}},
  {"balloon", 2, "Trap_3-2", 2, 2, 55, 44, {{40, 43}}},
  // Side ways in end in a vestibule whose door leads to a door in the arena: the hero stands there.
  {"snowman", 3, "Inertia_5-5", 7, 13, 56, 45, {{9, 41}}},
  {"mothercore", 4, "Relic_1-5", 19, 2, 74, 38, {{66, 37}}},
  {"turtle", 5, "Labyrinth_1-3", 3, 12, 68, 30, {{62, 29}}},
  // The labyrinth's other arenas are entered by trapdoors and ladders.
  {"butterfly", 6, "Labyrinth_3-5", 2, 2, 56, 44, {{22, 43}}},
  {"witch", 7, "Labyrinth_5-3", 19, 4, 74, 44, {{42, 43}}},
  {"shadow", 8, "Labyrinth_3-1", 19, 3, 74, 44, {{42, 43}}},
  {"golem2", 9, "Hidden_1-3", 19, 12, 72, 42, {{70, 41}}},
  {"balloon2", 10, "Hidden_4-1", 2, 2, 55, 44, {{53, 43}}},
  {"snowman2", 11, "Hidden_3-6", 7, 13, 56, 45, {{9, 41}}},
  // The tunnel of floor 15 from the shaft opens into the arena at column 19.
  {"mothercore2", 12, "Hidden_6-6", 19, 2, 74, 38, {{17, 13}}},
  {"final", 13, "Main_4-3", 2, 6, 52, 42, {{5, 41}}},
};

// Every map and text of the content pack (a boss or a push may carry things anywhere) and a
// save of the strong hero standing at the spot.
void prepare(const GameFolder& game, const char* map, Spot at) {
  for (const auto& e : fs::directory_iterator(fs::path(HB3_GAME_DIR) / "map"))
    game.copyContentMap(e.path().stem().string());
  game.copyContentTexts();
  harness::writeSave(game, 1, map, at.column * 32, at.row * 32, [] {
    Player& p = gPlayer;
    p.level = 99;
    p.life = p.maxLife = 999;
    p.magic = p.maxMagic = 999;
    p.defenceLevel = 40;
  });
}

class BossArena : public testing::TestWithParam<ArenaCase> {};

TEST_P(BossArena, TheBossStaysInItsRoomWhileTheHeroWaitsAtEachWayIn) {
  const ArenaCase& c = GetParam();
  for (const Spot& way : c.waysIn) {
    SCOPED_TRACE(testing::Message() << c.name << " at (" << way.column << ", " << way.row << ")");
    GameFolder game(std::string("arena-") + c.name);
    prepare(game, c.map, way);
    RunOptions o;
    const int last = kFieldFrame + kWaitFrames;
    o.frames = last;
    o.input = "170 b0\n215 b0\n";  // continue slot 1 from the title
    for (int f = kFieldFrame; f <= last; f += kDumpEvery) o.dumpFrames.push_back(f);
    o.lookFrames = {kFieldFrame + 60, kFieldFrame + kWaitFrames / 2};
    const auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    bool report = std::getenv("HB3_KEEP_TEST_GAMES") != nullptr;
    for (int f : o.dumpFrames) {
      ASSERT_TRUE(r.dumps.count(f)) << "no dump of frame " << f;
      const auto& d = r.dump(f);
      if (report)
        std::printf("%s frame %d: hero (%d, %d) in %s\n", c.name, f, d.integer("player.px"), d.integer("player.py"),
                    d.str("mapName").c_str());
      ASSERT_EQ(d.integer("scene"), 1) << "frame " << f;
      ASSERT_EQ(d.str("mapName"), c.map) << "the hero left the arena's map by frame " << f;
      ASSERT_GT(d.integer("player.life"), 0) << "frame " << f;
      bool found = false;
      for (const auto& e : d.at("enemies").items) {
        if (e.at("bossIndex").number != c.boss) continue;
        found = true;
        const int cx = static_cast<int>(e.at("x").number + e.at("width").number / 2);
        const int cy = static_cast<int>(e.at("y").number + e.at("height").number / 2);
        if (report) std::printf("%s frame %d: boss centre (%d, %d)\n", c.name, f, cx, cy);
        // A ghost passes through the rock: its centre may stray over the room's edge a little.
        EXPECT_TRUE(cx >= (c.left - kStray) * 32 && cx < (c.right + 1 + kStray) * 32 && cy >= (c.top - kStray) * 32 &&
                    cy < (c.bottom + 1 + kStray) * 32)
            << "frame " << f << ": the boss's centre (" << cx << ", " << cy << ") is outside the arena";
      }
      ASSERT_TRUE(found) << "the boss is gone by frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossArena, testing::ValuesIn(kArenas),
                         [](const testing::TestParamInfo<ArenaCase>& info) { return std::string(info.param.name); });

// The golems' halls: from either shelf level with the head, the hero keeps shooting across the
// hall; the golem walks over, parks against the shelf's stone with its head in his line of fire,
// and takes hits without ever touching him, since the stone keeps its body off the shelf.
TEST(BossArenas, TheGolemParksBesideEachShelfWithItsHeadInTheHerosLineOfFire) {
  struct Case {
    const char* map;
    int boss;
    Spot shelf;
    const char* face;  // toward the hall
  };
  const Case cases[] = {
    {"Castle_5-1", 1, {20, 15}, "right"}, {"Castle_5-1", 1, {72, 15}, "left"},
    {"Hidden_1-3", 9, {20, 15}, "right"}, {"Hidden_1-3", 9, {72, 15}, "left"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.map << " shelf (" << c.shelf.column << ", " << c.shelf.row << ")");
    GameFolder game(std::string("golem-shelf-") + c.map);
    prepare(game, c.map, c.shelf);
    RunOptions o;
    const int last = kFieldFrame + kWaitFrames;
    o.frames = last;
    // Continue, turn toward the hall, then fire the gatling every four frames.
    o.input = "170 b0\n215 b0\n" + std::to_string(kFieldFrame + 2) + " " + c.face + "\n";
    for (int f = kFieldFrame + 10; f < last; f += 4) o.input += std::to_string(f) + " b1\n";
    o.dumpFrames = {kFieldFrame + 5, last};
    const auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.dumps.count(kFieldFrame + 5) && r.dumps.count(last));
    const auto& start = r.dump(kFieldFrame + 5);
    const auto& end = r.dump(last);
    EXPECT_EQ(end.str("mapName"), c.map);
    EXPECT_EQ(end.integer("player.py"), start.integer("player.py")) << "still on the shelf";
    int maxLife = 0;
    for (const auto& e : start.at("enemies").items)
      if (e.at("bossIndex").number == c.boss) maxLife = static_cast<int>(e.at("maxLife").number);
    ASSERT_GT(maxLife, 0) << "the golem is there";
    // The level-99 hero may well bring it down: then its flag is set and it is gone.
    int life = 0;
    for (const auto& e : end.at("enemies").items)
      if (e.at("bossIndex").number == c.boss) life = static_cast<int>(e.at("life").number);
    if (life == 0) {
      EXPECT_EQ(end.at("bossFlags").items.at(c.boss).number, 1) << "it fell to the hero's shots";
    } else {
      EXPECT_LT(life, maxLife - 300) << "its head was hit again and again";
    }
    EXPECT_GT(end.integer("player.life"), 900) << "it never reached him";
    std::printf("%s from (%d, %d): golem life %d of %d, hero life %d\n", c.map, c.shelf.column, c.shelf.row, life,
                maxLife, end.integer("player.life"));
  }
}

}  // namespace
