// Combat in the running game: the hero shoots a slime until it bursts and gives experience, a
// slime's touch costs life and throws the hero back, and the sword cuts.
#include <gtest/gtest.h>

#include <string>

#include "map_file.h"
#include "support/game_harness.h"
#include "support/test_maps.h"

namespace {

using harness::GameFolder;
using harness::writeMap;
using harness::everyFrame;
using harness::RunOptions;

mapfile::MapFile floorMap() {
  mapfile::MapFile m;
  m.attributes[2] = 24;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 44, 2);
  m.enemySet = 1;
  return m;
}

// The first dump frame whose value at path satisfies the test, or 0.
template <typename Test>
int firstFrame(const harness::RunResult& r, const std::vector<int>& frames, Test test) {
  for (int f : frames)
    if (test(r.dump(f))) return f;
  return 0;
}

TEST(CombatField, ShotsBurstASlimeWhichGivesExperience) {
  GameFolder game("combat-shoot");
  mapfile::MapFile m = floorMap();
  m.enemies = {{14, 42, 0}};  // スライム 0: 60 life, defence 9, stands still
  writeMap(game, "Slime_1-1", m);
  game.writeDebugStart("Slime_1-1", 8, 42);
  RunOptions o;
  o.frames = 400;
  // Crouching (the slime is low), a press of the shot button every 20 frames: gatling bursts of
  // two shots of 27 and 26.
  o.input = "90-400 down\n";
  for (int f = 100; f < 400; f += 20) o.input += std::to_string(f) + " down b1\n";
  o.dumpFrames = everyFrame(2, 400);
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;

  const int hurt = firstFrame(r, o.dumpFrames, [](const auto& d) {
    return d.integer("scene") == 1 && d.integer("enemyLifeBar.shown") > 0;
  });
  ASSERT_GT(hurt, 0) << "never hit";
  EXPECT_EQ(r.dump(hurt).integer("enemyLifeBar.maxLife"), 60);
  EXPECT_EQ(r.dump(hurt).integer("enemyLifeBar.life"), 60 - 18) << "27 - 9";
  EXPECT_GT(r.dump(hurt).integer("enemies.0.hitFlash"), 0);

  const int burst = firstFrame(r, o.dumpFrames, [](const auto& d) {
    return d.integer("scene") == 1 && d.integer("enemyCount") == 0;
  });
  ASSERT_GT(burst, hurt) << "never defeated";
  const auto& after = r.dump(burst);
  EXPECT_EQ(after.integer("enemyLifeBar.life"), 0);
  EXPECT_EQ(after.integer("player.exp"), 1) << "level 1 against level 12";
  EXPECT_GT(after.integer("effects"), 0) << "the explosion";
  EXPECT_TRUE(after.at("enemies").items.empty());
}

TEST(CombatField, ATouchCostsLifeAndThrowsTheHeroBack) {
  GameFolder game("combat-touch");
  mapfile::MapFile m = floorMap();
  m.enemies = {{12, 42, 2}};  // スライム 2 walks at 1.0 toward the hero; touch 13, shots 10
  writeMap(game, "Slime_1-1", m);
  game.writeDebugStart("Slime_1-1", 8, 42);
  RunOptions o;
  o.frames = 400;
  o.dumpFrames = everyFrame(1, 400);
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const int touched = firstFrame(r, o.dumpFrames, [](const auto& d) {
    return d.integer("scene") == 1 && d.integer("player.life") < 128;
  });
  ASSERT_GT(touched, 0) << "never touched";
  const auto& d = r.dump(touched);
  // 13 - level 1 / 16 - defence 1 = 12, or a shot of 10 - 1 = 9.
  const int lost = 128 - d.integer("player.life");
  EXPECT_TRUE(lost == 12 || lost == 9) << lost;
  if (lost == 12) {
    EXPECT_EQ(d.integer("player.invulnerableFrames"), 63) << "64, one already counted down";
    EXPECT_EQ(d.num("player.vx"), -2.5) << "against the hero's facing (right)";
  } else {
    EXPECT_EQ(d.integer("player.invulnerableFrames"), 39);
    EXPECT_EQ(d.num("player.vx"), -2.5) << "the way the shot flies";
  }
}

TEST(CombatField, TheSwordCutsAndBurstsASlime) {
  GameFolder game("combat-sword");
  mapfile::MapFile m = floorMap();
  m.enemies = {{10, 42, 0}};  // within the blade's reach, standing
  writeMap(game, "Slime_1-1", m);
  game.writeDebugStart("Slime_1-1", 8, 42, {"レベル=40"});
  RunOptions o;
  o.frames = 400;
  for (int f = 100; f < 400; f += 30) o.input += std::to_string(f) + " b3\n";
  o.dumpFrames = everyFrame(1, 400);
  o.shotFrames = {};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const int cut = firstFrame(r, o.dumpFrames, [](const auto& d) {
    return d.integer("scene") == 1 && d.integer("enemyLifeBar.shown") > 0;
  });
  ASSERT_GT(cut, 0) << "never cut";
  EXPECT_EQ(r.dump(cut).integer("enemyLifeBar.life"), 60 - 30) << "level 40 / 4 + 20, defence ignored";
  const int burst = firstFrame(r, o.dumpFrames, [](const auto& d) {
    return d.integer("scene") == 1 && d.integer("enemyCount") == 0;
  });
  EXPECT_GT(burst, cut);
}

}  // namespace
