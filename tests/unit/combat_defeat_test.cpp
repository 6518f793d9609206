// What follows a defeat: the explosion, drops, experience and level-ups, the drain ring, and a
// boss's flag, emptied map and defeat sequence.
#include <gtest/gtest.h>

#include "combat_test_fixture.h"
#include "world/areas.h"

namespace combattest {
namespace {

class Defeat : public CombatTest {};

// The rows put the step from 2 points to 1 between a level difference of 33 and 32 (enemy 50
// against levels 17 and 18). A difference of 11 gives 1, and nothing is gained once the hero's
// level reaches the enemy's.
TEST_F(Defeat, ExperienceByLevelDifference) {
  const struct {
    int player, enemy, gained;
  } rows[] = {{10, 50, 2}, {20, 50, 1}, {18, 50, 1}, {17, 50, 2}, {50, 50, 0}, {60, 50, 0}, {1, 12, 1}};
  for (const auto& r : rows) {
    gPlayer.level = r.player;
    gPlayer.exp = 10;
    gainExperience(r.enemy);
    EXPECT_EQ(gPlayer.exp, 10 + r.gained) << r.player << " vs " << r.enemy;
  }
}

// The hard mode flag stops all gain: neither experience nor level moves.
TEST_F(Defeat, NoExperienceInHardMode) {
  gProgress.progressFlags[kFlagHardMode] = 1;
  gPlayer.level = 10;
  gPlayer.exp = 99;
  gainExperience(50);
  EXPECT_EQ(gPlayer.exp, 99);
  EXPECT_EQ(gPlayer.level, 10);
}

TEST_F(Defeat, ALevelIsGainedWhenExperienceExceedsNinetyNine) {
  Player& p = gPlayer;
  p.level = 10;
  p.exp = 98;
  p.life = 100;
  p.maxLife = 200;
  p.magic = 50.5;
  p.maxMagic = 120;
  const int fanfares = heard(kSeLevelUp);
  // Level 10 against 11 gains 1 point, taking 98 to 99.
  gainExperience(11);
  EXPECT_EQ(p.exp, 99) << "99 is not above 99";
  EXPECT_EQ(p.level, 10);
  // The next point takes experience to 100, above 99. The level rises, experience returns to 0,
  // and life, magic and both maxima gain 1, with magic keeping its fraction (50.5 to 51.5). The
  // level-up timer and one fanfare start.
  gainExperience(11);
  EXPECT_EQ(p.level, 11);
  EXPECT_EQ(p.exp, 0);
  EXPECT_EQ(p.life, 101);
  EXPECT_EQ(p.maxLife, 201);
  EXPECT_DOUBLE_EQ(p.magic, 51.5);
  EXPECT_EQ(p.maxMagic, 121);
  EXPECT_EQ(p.levelUpFrames, 180);
  EXPECT_EQ(heard(kSeLevelUp), fanfares + 1);
}

TEST_F(Defeat, LevelsStopAtOneHundred) {
  Player& p = gPlayer;
  p.level = 99;
  p.exp = 99;
  gainExperience(200);
  EXPECT_EQ(p.level, 100);
  EXPECT_EQ(p.exp, 0);
  p.exp = 99;
  const int fanfares = heard(kSeLevelUp);
  // At level 100 a gain changes nothing: experience stays at 99 without a reset, and no fanfare
  // plays.
  gainExperience(200);
  EXPECT_EQ(p.level, 100);
  EXPECT_EQ(p.exp, 99);
  EXPECT_EQ(heard(kSeLevelUp), fanfares);
}

TEST(DropTables, KindsAtEveryBoundary) {
  const struct {
    int table, r, kind;
  } rows[] = {
    {0, 0, 0}, {0, 58, 0}, {0, 59, 3}, {0, 68, 3}, {0, 69, 5}, {0, 78, 5}, {0, 79, 1}, {0, 93, 1},
    {0, 94, 4}, {0, 98, 4}, {0, 99, 2}, {0, 100, 6},
    {1, 0, 0}, {1, 30, 0}, {1, 31, 1}, {1, 70, 1}, {1, 71, 3}, {1, 80, 3}, {1, 81, 5}, {1, 90, 5},
    {1, 91, 4}, {1, 95, 4}, {1, 96, 2}, {1, 98, 2}, {1, 99, 6}, {1, 100, 6},
    {2, 0, 1}, {2, 50, 1}, {2, 51, 3}, {2, 65, 3}, {2, 66, 5}, {2, 80, 5}, {2, 81, 4}, {2, 88, 4},
    {2, 89, 2}, {2, 96, 2}, {2, 97, 6}, {2, 100, 6},
    {3, 0, 4}, {3, 57, 4}, {3, 100, 4},
    {4, 50, -1}, {-1, 50, -1},
  };
  // The rows give each table's first and last r for each kind, so a shifted boundary fails. Table
  // 0 gives kind 0 for 0..58 and kind 3 for 59..68. Table 3 gives 4 throughout, and tables outside
  // 0..3 give -1.
  for (const auto& r : rows) EXPECT_EQ(dropKindFor(r.table, r.r), r.kind) << r.table << " r " << r.r;
}

TEST_F(Defeat, TheDropLiesAtTheEnemysCentre) {
  Enemy& e = addEnemy(400, 300);
  e.width = 96;
  e.height = 64;
  // Rate 100 makes the drop certain, and table 3 gives kind 4 for every roll.
  e.dropRate = 100;
  e.dropTable = 3;
  defeatEnemy(slotOf(e));
  ASSERT_EQ(gPools.dropCount, 1);
  const Drop& d = gPools.drops[0];
  // The drop sits at the centre minus 16: 400 + 96 / 2 - 16 = 432 and 300 + 64 / 2 - 16 = 316.
  EXPECT_EQ(d.x, 400 + 48 - 16);
  EXPECT_EQ(d.y, 300 + 32 - 16);
  EXPECT_EQ(d.kind, kDropLife48);
  EXPECT_EQ(d.life, 1200);
}

TEST_F(Defeat, DropChanceAndTheLuckyStar) {
  // dropRate 95: random(100) misses one time in 101 draws above 95; with the lucky star
  // random(95) never does.
  auto drops = [&]() {
    int n = 0;
    for (int k = 0; k < 400; ++k) {
      // Resetting both pools each round keeps a single enemy and counts every drop from an empty
      // pool.
      gPools.reset();
      gEnemies.reset();
      Enemy& e = addEnemy(400, 300);
      e.dropRate = 95;
      dropItem(slotOf(e));
      n += gPools.dropCount;
    }
    return n;
  };
  plat::seedRandom(5);
  const int plain = drops();
  // 400 draws at 100 in 101 give about 396, so the plain count falls between 370 and 400.
  EXPECT_LT(plain, 400);
  EXPECT_GT(plain, 370);
  giveItem(kItemLuckyStar);
  EXPECT_EQ(drops(), 400);
  // A rate below 0 never drops.
  gPools.reset();
  Enemy& e = addEnemy(400, 300);
  e.dropRate = -1;
  dropItem(slotOf(e));
  EXPECT_EQ(gPools.dropCount, 0);
}

TEST_F(Defeat, NoDropWhenTheDropPoolIsFull) {
  // The pool is filled first, and the count afterwards stays at kMaxDrops.
  for (int k = 0; k < kMaxDrops; ++k) spawnDrop(0, 0, 0);
  Enemy& e = addEnemy(400, 300);
  e.dropRate = 100;
  dropItem(slotOf(e));
  EXPECT_EQ(gPools.dropCount, kMaxDrops);
}

TEST_F(Defeat, CountsExplosionSoundAndTheDrainRing) {
  Enemy& e = addEnemy(400, 300);
  e.spawned = 1;
  gEnemies.spawnedEnemyCount = 1;
  // Rate -1 rules out a drop, so the effect pool holds just the explosion.
  e.dropRate = -1;
  giveItem(kItemDrainRing);
  gPlayer.magic = 126;
  const int booms = heard(kSeBom01);
  defeatEnemy(slotOf(e));
  EXPECT_EQ(e.life, 0);
  // Both counts fall because the enemy was marked spawned.
  EXPECT_EQ(gEnemies.enemyCount, 0);
  EXPECT_EQ(gEnemies.spawnedEnemyCount, 0);
  EXPECT_EQ(heard(kSeBom01), booms + 1);
  EXPECT_EQ(gPools.effectCount, 1);
  EXPECT_EQ(gPools.effects[0].kind, kEffExplosion);
  EXPECT_EQ(gPools.effects[0].frames, 24);
  EXPECT_DOUBLE_EQ(gPlayer.magic, 128) << "the drain ring's 4 points, up to the maximum";
}

TEST_F(Defeat, TheExplosionGrowsWithTheEnemysSize) {
  Enemy& e = addEnemy(400, 300);
  e.width = 192;
  e.height = 192;
  e.dropRate = -1;
  defeatEnemy(slotOf(e));
  const double scale = gPools.effects[0].scale;
  EXPECT_GE(scale, 4 + 0.3 - 1e-9);  // (192 + 192) / 96 = 4, + 0..0.6, + 0.3
  EXPECT_LE(scale, 4 + 0.9 + 1e-9);
}

class BossDefeat : public CombatTest {};

TEST_F(BossDefeat, SetsTheFlagAndEmptiesTheMap) {
  for (int s = 0; s < 9; ++s) gMap.spawnSlots[s] = 1;
  gMap.randomSpawnForbidden = 0;
  gArea.spawnInterval = 1;
  gArea.spawnLimit = 10;
  // The boss has life 10, which the shot of power 30 at its centre ends in one pass. The other
  // enemy at 600 lies away from the shot.
  Enemy& boss = addEnemy(400, 300, 10);
  boss.bossIndex = 6;
  boss.dropRate = -1;
  Enemy& other = addEnemy(600, 300);
  other.spawned = 1;
  gEnemies.spawnedEnemyCount = 1;
  addEnemyShot(100, 100, 1, 0, 10);
  addEnemyShot(120, 100, 1, 0, 10);
  gEnemies.spawnTimer = 40;
  addShot(kShotKindGatling, 416, 316, 10, 30);
  shotsAndHits();
  EXPECT_EQ(gProgress.bossFlags[6], 1);
  EXPECT_EQ(boss.life, 0);
  EXPECT_EQ(other.life, 0);
  EXPECT_EQ(other.spawned, 0);
  EXPECT_EQ(gEnemies.enemyCount, 0);
  EXPECT_EQ(gEnemies.spawnedEnemyCount, 0);
  EXPECT_EQ(gEnemies.spawnTimer, 0);
  EXPECT_EQ(gPools.enemyShotCount, 0);
  for (int s = 0; s < 9; ++s) EXPECT_EQ(gMap.spawnSlots[s], 0);
  EXPECT_EQ(gMap.randomSpawnForbidden, 1);
  // The sequence already ran its first frame in the same pass.
  EXPECT_EQ(gBossDefeat.framesLeft, kBossDefeatFrames - 1);
  EXPECT_EQ(gBossDefeat.boss, 6);
  EXPECT_EQ(gField.bossSequenceRunning, 1);
  // No enemy is spawned on this map any more.
  for (int f = 0; f < 2000; ++f) updateRandomSpawning(0);
  EXPECT_EQ(gEnemies.enemyCount, 0);
}

TEST_F(BossDefeat, TheSequenceExplodesEverySixFramesThenEndsInTheBossMessage) {
  // Boss 3's hall (Inertia_5-5): its exit at column 57, rows 35..44, is sealed until the end of
  // the sequence, and opens then without a map reload.
  gMap.mapName = GameString("Inertia_5-5");
  gArea.areaId = findArea(GameString("Inertia_"));
  ASSERT_GE(gArea.areaId, 0);
  // Seals rows 34..45, one beyond each end of the exit, so the end of the sequence can be seen to
  // open only rows 35..44.
  for (int r = 34; r <= 45; ++r) tileAt(57, r) = 2;
  Enemy& boss = addEnemy(400, 300, 10);
  boss.bossIndex = 3;
  boss.dropRate = -1;
  // defeatEnemy alone starts the sequence without running a frame, so kBossDefeatFrames - 1 passes
  // leave 1 frame.
  defeatEnemy(slotOf(boss));
  gPools.reset();  // forget the defeat's own explosion
  gHud.enemyBarFrames = 250;
  int booms = 0;
  for (int f = 0; f < kBossDefeatFrames - 1; ++f) {
    const int before = heard(kSeBom01);
    shotsAndHits();
    // Each pass adds the explosions it played, read as the change in the sound counter.
    booms += heard(kSeBom01) - before;
  }
  EXPECT_EQ(booms, 42) << "frames left 252, 246, ..., 6";
  EXPECT_EQ(gBossDefeat.framesLeft, 1);
  EXPECT_EQ(tileAt(57, 40), 2) << "still sealed during the explosions";
  // The last frame fades to white and shows "[BOSS] 03.txt"; a quit request ends the wait.
  writeBytes("text/[BOSS] 03.txt", std::string("\x82\xa0\n"));
  gApp.quitRequest = 1;
  shotsAndHits();
  EXPECT_EQ(gBossDefeat.framesLeft, 0);
  EXPECT_EQ(gBossDefeat.boss, 0);
  EXPECT_EQ(gField.bossSequenceRunning, 0);
  EXPECT_EQ(gHud.enemyBarFrames, 0);
  // The end requests transition 2 with a hold, and it clears the enemy bar that was set to 250.
  EXPECT_EQ(gApp.pendingTransition, 2);
  EXPECT_EQ(gApp.transitionHold, 1);
  for (int r = 35; r <= 44; ++r) EXPECT_EQ(tileAt(57, r), 0) << "row " << r << " opened";
  EXPECT_EQ(tileAt(57, 34), 2) << "only the sealed cells";
  EXPECT_EQ(tileAt(57, 45), 2);
}

}  // namespace
}  // namespace combattest
