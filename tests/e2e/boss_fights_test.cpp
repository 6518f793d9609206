// Every boss the main route meets, fought as a player would: the game is continued from a save
// at the save point before the arena, with the hero the route gives by then (the table of
// tools/bossplan, which content/maps/AREAS-PLAN.md states), and the stored plan
// (tests/e2e/boss_plans/boss-NN.txt, found by tools/bossplan, re-recorded by scripts/bossplans)
// is replayed. The boss must fall within 6,000 frames of the hero's arrival, the hero keeping at
// least a quarter of his life; the defeat sequence runs, its message closes, and the flag opens
// the arena's sealed exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bossplan_table.h"
#include "map_file.h"
#include "support/game_harness.h"
#include "support/headless_game.h"
#include "world/tile_map.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;

struct FightCase {
  int boss;
  int exitColumn, exitFirstRow, exitLastRow;  // the sealed exit the defeat opens
  int exitLastColumn = -1;                    // a wider exit (a hole in the floor): its last column
};

// The fights with a stored plan. The others come in as their plans are found (scripts/bossplans
// N); their sealed exits: boss 3 {3, 57, 35, 44},
// 4 {4, 18, 30, 38}, 5 {5, 64, 31, 31, 67}, 6 {6, 57, 2, 10}, 8 {8, 18, 39, 44},
// 9 {9, 18, 18, 26}, 10 {10, 56, 3, 10}, 12 {12, 18, 30, 38}, 13 {13, 53, 31, 42}.
const FightCase kFights[] = {
  {0, 53, 31, 42},
  {1, 18, 18, 26},
  {2, 56, 3, 10},
  {7, 18, 31, 40},
};

fs::path planPath(int boss) {
  char name[32];
  std::snprintf(name, sizeof name, "boss-%02d.txt", boss);
  return fs::path(HB3_SOURCE_DIR) / "tests" / "e2e" / "boss_plans" / name;
}

// The "#! fight FIRST LAST" line: the hero's arrival in the arena and the frame that felled the
// boss, as the search saw them (the replay checks both).
bool fightFrames(const std::string& plan, int& first, int& last) {
  std::istringstream in(plan);
  std::string line;
  while (std::getline(in, line)) {
    if (std::sscanf(line.c_str(), "#! fight %d %d", &first, &last) == 2) return true;
  }
  return false;
}

// The last frame the plan names.
int lastFrame(const std::string& plan) {
  std::istringstream in(plan);
  std::string line;
  int last = 0;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') last = std::max(last, std::atoi(line.substr(line.find('-') + 1).c_str()));
  return last;
}

class BossFight : public testgame::HeadlessGameTest, public ::testing::WithParamInterface<FightCase> {
 protected:
  BossFight() : HeadlessGameTest("bossfight") {}
};

TEST_P(BossFight, WonFromTheSavePointWithTheRoutesHero) {
  const FightCase& c = GetParam();
  const BossSetup* setup = findBossSetup(c.boss);
  ASSERT_NE(setup, nullptr);
  const std::string plan = harness::readFile(planPath(c.boss));
  ASSERT_FALSE(plan.empty()) << "no plan " << planPath(c.boss) << ": run scripts/bossplans " << c.boss;
  int arrival = 0, felled = 0;
  ASSERT_TRUE(fightFrames(plan, arrival, felled)) << "the plan has no fight line";

  // A game folder with the whole content and the start save.
  GameFolder game("bossfight-" + std::to_string(c.boss));
  for (const auto& e : fs::directory_iterator(fs::path(HB3_GAME_DIR) / "map"))
    fs::copy_file(e.path(), game.path("map") / e.path().filename(), fs::copy_options::overwrite_existing);
  game.copyContentTexts();
  ASSERT_TRUE(bossplan::writeStartSave(*setup, game.root().string()));

  harness::RunOptions o;
  o.frames = 0;         // the plan's own length
  o.giveSeed = false;   // and its seed
  o.input = plan;
  const int last = lastFrame(plan);
  o.dumpFrames = {arrival, felled - 1, felled, last};
  o.lookFrames = {arrival + 200, felled - 30, felled + 100};
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dumps.size(), 4u) << "the plan ended before the fight did";

  // The hero came into the arena with the route's strength, and the boss waited there.
  const auto& start = r.dump(arrival);
  EXPECT_EQ(start.str("mapName"), setup->arena);
  EXPECT_EQ(start.integer("player.maxLife"), setup->hero.life);
  EXPECT_EQ(start.at("bossFlags").items.at(c.boss).number, 0);

  // The frame before the fall: the boss still in the room; then the flag, the room emptied,
  // the sequence running, within 6,000 frames and a quarter of the hero's life.
  const auto& before = r.dump(felled - 1);
  bool present = false;
  for (const auto& e : before.at("enemies").items) present = present || e.at("bossIndex").number == c.boss;
  EXPECT_TRUE(present) << "boss " << c.boss << " before frame " << felled;
  EXPECT_EQ(before.at("bossFlags").items.at(c.boss).number, 0);
  const auto& fallen = r.dump(felled);
  EXPECT_EQ(fallen.at("bossFlags").items.at(c.boss).number, 1) << "boss " << c.boss << " at frame " << felled;
  EXPECT_TRUE(fallen.at("enemies").items.empty());
  EXPECT_EQ(fallen.integer("bossSequence.boss"), c.boss);
  EXPECT_GT(fallen.integer("bossSequence.framesLeft"), 200);
  EXPECT_LE(felled - arrival, 6000);
  EXPECT_GE(fallen.integer("player.life") * 4, fallen.integer("player.maxLife")) << "boss " << c.boss;
  EXPECT_EQ(fallen.str("mapName"), setup->arena);
  std::printf("boss %d: felled %d frames after the hero came in, hero life %d of %d\n", c.boss, felled - arrival,
              static_cast<int>(fallen.integer("player.life")), static_cast<int>(fallen.integer("player.maxLife")));

  // The plan's end: the message was read and the field goes on.
  const auto& after = r.dump(last);
  EXPECT_EQ(after.integer("scene"), kSceneField);
  EXPECT_EQ(after.integer("bossSequence.boss"), 0) << "the message was read";
  EXPECT_EQ(after.integer("messageWindow.open"), 0) << "the message was read";  // boss 0's number says nothing
  EXPECT_EQ(after.at("bossFlags").items.at(c.boss).number, 1);

  // The flag opens the sealed exit: the arena loaded (from the fight's game folder, where the
  // start save pointed the game's paths) without and with it.
  for (int flag : {0, 1}) {
    gProgress.bossFlags[c.boss] = flag;
    ASSERT_EQ(load(setup->arena), 1);
    for (int column = c.exitColumn; column <= std::max(c.exitColumn, c.exitLastColumn); ++column)
      for (int row = c.exitFirstRow; row <= c.exitLastRow; ++row)
        EXPECT_EQ(tileAt(column, row) == 0, flag == 1) << "exit cell (" << column << ", " << row << ")";
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFight, ::testing::ValuesIn(kFights),
                         [](const ::testing::TestParamInfo<FightCase>& info) {
                           return "Boss" + std::to_string(info.param.boss);
                         });

}  // namespace
