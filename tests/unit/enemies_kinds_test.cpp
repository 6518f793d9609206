// The bestiary and the kind table: rosters into kind slots, the finishing step, the needle
// traps, pictures, and a walk over every row of the species, variant and attack tables.
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "enemy_test_fixture.h"

namespace {

using enemytest::EnemyTest;

// ---- Rosters ----------------------------------------------------------------------------

TEST_F(EnemyTest, EachSetPutsItsRosterIntoTheKindSlots) {
  // `slot` indexes gEnemyKinds.kinds. `boss` is the expected bossIndex, with -1 meaning none, and
  // `scale` is the expected size multiple.
  struct Case {
    int set, slot;
    int life, level, pattern, scale, boss;  // life 0: the slot stays empty
  };
  const Case cases[] = {
    {1, 0, 60, 12, 0, 1, -1},       // スライム 0
    {1, 3, 76, 15, 3, 1, -1},       // スライム 3
    {1, 8, 2600, 32, 10, 4, 0},     // スライム 6, the first boss
    {1, 9, 0, 0, 0, 1, -1},
    {2, 7, 64, 1, 0, 1, -1},        // シューター 0
    {3, 8, 420, 36, 17, 3, -1},     // ウィスプボス 0
    {4, 0, 3000, 44, 7, 5, 1},      // ゴーレム 0
    {4, 1, 0, 0, 0, 1, -1},
    {6, 0, 3600, 68, 7, 6, 2},      // バルーンスライム 0
    {7, 5, 88, 51, 7, 2, -1},       // 火の玉 0
    {8, 0, 3000, 84, 28, 1, 3},     // スノーマン 0
    {10, 0, 5000, 99, 30, 4, 4},    // マザーコア 0
    {11, 10, 6400, 99, 1, 4, 5},    // タートルボス
    {12, 10, 7200, 99, 20, 3, 6},   // バタフライ
    {13, 6, 144, 82, 21, 1, -1},    // キャット 2
    {13, 3, 180, 84, 1, 1, -1},     // モノリス 0
    {13, 10, 3000, 99, 23, 1, 7},   // ウィッチ2
    {14, 10, 5200, 99, 24, 1, 8},   // シャドウ
    {15, 7, 7200, 99, 7, 5, 9},     // ゴーレム 1
    {16, 6, 7800, 99, 7, 6, 10},    // バルーンスライム 1
    {17, 6, 6000, 99, 32, 1, 11},   // スノーマン 1
    {18, 3, 1680, 99, 29, 3, -1},   // ドラゴンヘッド 1
    {18, 6, 8200, 99, 30, 4, 12},   // マザーコア 1
    {18, 10, 0, 0, 0, 1, -1},
    {19, 0, 22000, 99, 33, 4, 13},  // スライム 7
    {19, 1, 64, 1, 0, 1, -1},       // シューター 2
  };
  // Each case loads its set and then checks its one slot. life and maxLife must agree, and a
  // filled slot draws from the image set that matches its own slot number.
  for (const Case& c : cases) {
    useSet(c.set);
    const Enemy& k = gEnemyKinds.kinds[c.slot];
    SCOPED_TRACE("set " + std::to_string(c.set) + " slot " + std::to_string(c.slot));
    EXPECT_EQ(k.life, c.life);
    EXPECT_EQ(k.maxLife, c.life);
    EXPECT_EQ(k.level, c.level);
    EXPECT_EQ(k.pattern, c.pattern);
    EXPECT_EQ(k.scale, c.scale);
    EXPECT_EQ(k.bossIndex, c.boss);
    if (c.life > 0) {
      EXPECT_EQ(k.imageSet, c.slot);
    }
  }
}

// Set 1 is loaded first so that the slots hold creatures. Loading set 0, 20 or -3 must then empty
// every roster slot, with hurtTop and bossIndex back at -1, while the needle-trap slots keep their
// life of 64.
TEST_F(EnemyTest, SetsWithoutARosterLeaveElevenEmptySlotsAndTheTrapsAlone) {
  for (int set : {0, 20, -3}) {
    useSet(1);
    useSet(set);
    for (int slot = 0; slot < kRosterSlots; ++slot) {
      EXPECT_EQ(gEnemyKinds.kinds[slot].life, 0) << set << " " << slot;
      EXPECT_EQ(gEnemyKinds.kinds[slot].hurtTop, -1);
      EXPECT_EQ(gEnemyKinds.kinds[slot].bossIndex, -1);
    }
    for (int slot = kFirstNeedleTrap; slot < kEnemyKinds; ++slot) EXPECT_EQ(gEnemyKinds.kinds[slot].life, 64);
  }
}

// Two enemies are placed, one marked spawned, and both counters are raised. Loading another set
// must clear the pooled entries and zero both counters.
TEST_F(EnemyTest, LoadingASetEmptiesThePool) {
  useSet(1);
  put(0, 0, 100, 100).spawned = 1;
  put(5, 1, 200, 100);
  gEnemies.spawnedEnemyCount = 1;
  useSet(2);
  EXPECT_EQ(gEnemies.enemies[0].life, 0);
  EXPECT_EQ(gEnemies.enemies[0].spawned, 0);
  EXPECT_EQ(gEnemies.enemies[5].life, 0);
  EXPECT_EQ(gEnemies.enemyCount, 0);
  EXPECT_EQ(gEnemies.spawnedEnemyCount, 0);
}

// ---- The finishing step -----------------------------------------------------------------

TEST_F(EnemyTest, FinishedKindsCarryScaledBoxesTheirAttacksAndTouchPower) {
  // Set 2's slot 10 is at scale 2, so its 64 x 64 picture and 2..62 body are doubles of the
  // unscaled values. The interval fills both the base and the running timer. The third attack does
  // not fire, yet keeps a burst gap of 8.
  useSet(2);
  {
    SCOPED_TRACE("ビー 2 at scale 2");
    const Enemy& k = gEnemyKinds.kinds[10];
    EXPECT_EQ(k.width, 64);
    EXPECT_EQ(k.height, 64);
    EXPECT_EQ(k.bodyLeft, 2);
    EXPECT_EQ(k.bodyTop, 2);
    EXPECT_EQ(k.bodyRight, 62);
    EXPECT_EQ(k.bodyBottom, 62);
    EXPECT_EQ(k.hurtTop, -1) << "no hurt box stays no hurt box";
    EXPECT_EQ(k.shotBaseInterval, 90);
    EXPECT_EQ(k.shotInterval, 90);
    EXPECT_EQ(k.attackWeight[0], 80);
    EXPECT_EQ(k.attackWeight[1], 100);
    EXPECT_EQ(k.fanCount[0], 3);
    EXPECT_EQ(k.fanDivisor[0], 20);
    EXPECT_EQ(k.burstLength[0], 1);
    EXPECT_EQ(k.burstGap[0], 8);
    EXPECT_DOUBLE_EQ(k.shotSpeed[0], 2.5);
    EXPECT_EQ(k.shotPower[0], 13);
    EXPECT_EQ(k.aimMode[1], 2);
    EXPECT_EQ(k.burstLength[1], 8);
    EXPECT_EQ(k.burstGap[1], 1);
    EXPECT_EQ(k.fanDivisor[1], 10);
    EXPECT_EQ(k.burstLength[2], 0);
    EXPECT_EQ(k.burstGap[2], 8);
    EXPECT_EQ(k.contactPower, 18);
    EXPECT_EQ(k.flying, 1);
    EXPECT_EQ(k.actsWhileHit, 1);
    EXPECT_EQ(k.knockbackResistance, 1);
  }
  {
    // The second attack of this kind is filled from nothing: burst, speed and power stay 0, and
    // the fan divisor keeps 10.
    SCOPED_TRACE("ブタヌキ 2: the second attack keeps the reset values");
    useSet(5);
    const Enemy& k = gEnemyKinds.kinds[5];
    EXPECT_EQ(k.attackWeight[0], 94);
    EXPECT_EQ(k.burstLength[0], 3);
    EXPECT_EQ(k.burstGap[0], 0);
    EXPECT_EQ(k.burstLength[1], 0);
    EXPECT_DOUBLE_EQ(k.shotSpeed[1], 0.0);
    EXPECT_EQ(k.shotPower[1], 0);
    EXPECT_EQ(k.fanDivisor[1], 10);
  }
  {
    // At scale 5, the width of 320, height of 960 and both boxes are fivefold: the hurt box 16..48
    // x 4..34 becomes 80..240 x 20..170. The muzzle is stored unscaled.
    SCOPED_TRACE("ゴーレム 0 at scale 5, with a hurt box");
    useSet(4);
    const Enemy& k = gEnemyKinds.kinds[0];
    EXPECT_EQ(k.width, 320);
    EXPECT_EQ(k.height, 960);
    EXPECT_EQ(k.bodyLeft, 80);
    EXPECT_EQ(k.bodyTop, 20);
    EXPECT_EQ(k.bodyRight, 240);
    EXPECT_EQ(k.bodyBottom, 960);
    EXPECT_EQ(k.hurtLeft, 80);
    EXPECT_EQ(k.hurtTop, 20);
    EXPECT_EQ(k.hurtRight, 240);
    EXPECT_EQ(k.hurtBottom, 170);
    EXPECT_EQ(k.muzzleX, 7) << "the muzzle is scaled when firing";
    EXPECT_DOUBLE_EQ(k.damageFactor[2], 0.5);
    EXPECT_DOUBLE_EQ(k.damageFactor[3], 0.5);
    EXPECT_DOUBLE_EQ(k.damageFactor[7], 1.0);
    EXPECT_EQ(k.dropRate, 100);
    EXPECT_EQ(k.dropTable, 2);
  }
  {
    SCOPED_TRACE("スノーマン 0 at scale 1");
    useSet(8);
    const Enemy& k = gEnemyKinds.kinds[0];
    EXPECT_EQ(k.hurtLeft, 23);
    EXPECT_EQ(k.hurtTop, 18);
    EXPECT_EQ(k.hurtRight, 72);
    EXPECT_EQ(k.hurtBottom, 50);
    EXPECT_EQ(k.fanCount[1], 31);
    EXPECT_EQ(k.fanDivisor[1], 76);
    EXPECT_EQ(k.shotEffect[1], 7);
  }
  {
    // The green slime shoots with its own power of 10, while the blue one, which never shoots,
    // copies its touch power of 12 into shotPower. Slot 3's animation entry 7 lasts 5 frames on
    // cell 1, and entry 8 has duration 0.
    SCOPED_TRACE("the slime family of set 1");
    useSet(1);
    const Enemy& black = gEnemyKinds.kinds[7];  // スライム 5 at scale 2
    EXPECT_EQ(black.width, 128);
    EXPECT_EQ(black.bodyLeft, 24);
    EXPECT_EQ(black.bodyTop, 56);
    EXPECT_EQ(black.bodyRight, 104);
    EXPECT_EQ(black.bodyBottom, 128);
    EXPECT_EQ(black.hurtTop, -1);
    EXPECT_EQ(black.alpha, 176);
    const Enemy& blue = gEnemyKinds.kinds[0];  // スライム 0 never shoots
    EXPECT_EQ(blue.burstLength[0], 0);
    EXPECT_EQ(blue.contactPower, 12);
    EXPECT_EQ(blue.shotPower[0], 12) << "an attack without power takes the touch power";
    const Enemy& green = gEnemyKinds.kinds[1];
    EXPECT_EQ(green.shotBaseInterval, 140);
    EXPECT_EQ(green.shotPower[0], 10);
    EXPECT_EQ(green.contactPower, 12);
    EXPECT_DOUBLE_EQ(gEnemyKinds.kinds[3].verticalSpeed, -1.0);
    EXPECT_EQ(gEnemyKinds.kinds[3].animDurations[7], 5);
    EXPECT_EQ(gEnemyKinds.kinds[3].animCells[7], 1);
    EXPECT_EQ(gEnemyKinds.kinds[3].animDurations[8], 0);
  }
  {
    // With no touch power of its own, this kind takes its first attack's power as its touch power.
    SCOPED_TRACE("ビット 1 has no touch power of its own: it touches as hard as it shoots");
    useSet(10);
    const Enemy& k = gEnemyKinds.kinds[2];
    EXPECT_GT(k.shotPower[0], 0);
    EXPECT_EQ(k.contactPower, k.shotPower[0]);
    EXPECT_EQ(k.invulnerable, 1);
    EXPECT_EQ(k.ghost, 1);
    const Enemy& core = gEnemyKinds.kinds[0];
    EXPECT_EQ(core.fanCount[0], 48);
    EXPECT_EQ(core.fanDivisor[0], 24);
    EXPECT_EQ(core.shotKind[2], 4);
  }
}

// Species names are matched whole, as Shift JIS bytes: a prefix, the UTF-8 spelling and the empty
// string all give kNoSpecies.
TEST_F(EnemyTest, SetUpNamesSpeciesInShiftJisAndIgnoresWhatItDoesNotKnow) {
  EXPECT_EQ(findEnemySpecies(SJ("スライム").c_str()), kSpSlime);
  EXPECT_EQ(findEnemySpecies(SJ("スライムミニ").c_str()), kSpSlimeMini);
  EXPECT_EQ(findEnemySpecies(SJ("ウィッチ2").c_str()), kSpWitch2);
  EXPECT_EQ(findEnemySpecies(SJ("目玉").c_str()), kSpEyeball);
  EXPECT_EQ(findEnemySpecies("スライム"), kNoSpecies) << "UTF-8 bytes are not the game's name";
  EXPECT_EQ(findEnemySpecies(SJ("スライムミ").c_str()), kNoSpecies);
  EXPECT_EQ(findEnemySpecies(""), kNoSpecies);

  testing::internal::CaptureStderr();
  // Slots 3 and 9 are reset first, so a setup that finds no variant or no species shows up as life
  // 0.
  for (int slot : {3, 9}) resetEnemyKind(gEnemyKinds.kinds[slot]);
  setUpEnemyKind(SJ("スライム").c_str(), 8, 3);
  EXPECT_EQ(gEnemyKinds.kinds[3].life, 0) << "no variant 8";
  setUpEnemyKind(SJ("ドラゴン").c_str(), 0, 3);
  EXPECT_EQ(gEnemyKinds.kinds[3].life, 0);
  // The same variant in two slots differs only in which pictures it draws.
  setUpEnemyKind(SJ("シューター").c_str(), 0, 3);
  setUpEnemyKind(SJ("シューター").c_str(), 0, 9);
  testing::internal::GetCapturedStderr();
  // Both copies are compared byte for byte once imageSet, their only intended difference, is
  // zeroed.
  Enemy a = gEnemyKinds.kinds[3], b = gEnemyKinds.kinds[9];
  EXPECT_EQ(a.imageSet, 3);
  EXPECT_EQ(b.imageSet, 9);
  EXPECT_EQ(a.life, 64);
  a.imageSet = b.imageSet = 0;
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// ---- Needle traps -------------------------------------------------------------------------

TEST_F(EnemyTest, NeedleTrapsFillTheLastFiveSlots) {
  struct Case {
    int slot, pattern;
    double speed, verticalSpeed;
  };
  // Slots 11..15 differ only in pattern and speeds. Every other field checked below is shared by
  // all five traps.
  const Case cases[] = {{11, 0, 2.0, 0}, {12, 1, 2.0, 0}, {13, 0, 2.0, 2.0}, {14, 1, 4.0, 0}, {15, 0, 2.0, 4.0}};
  // The kind table is reset first, so that setUpNeedleTraps alone fills the slots being checked.
  gEnemyKinds.reset();
  setUpNeedleTraps();
  for (const Case& c : cases) {
    const Enemy& k = gEnemyKinds.kinds[c.slot];
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(k.pattern, c.pattern);
    EXPECT_DOUBLE_EQ(k.speed, c.speed);
    EXPECT_DOUBLE_EQ(k.verticalSpeed, c.verticalSpeed);
    EXPECT_EQ(k.imageSet, 11);
    EXPECT_EQ(k.width, 32);
    EXPECT_EQ(k.bodyLeft, 1);
    EXPECT_EQ(k.bodyBottom, 31);
    EXPECT_EQ(k.hurtTop, -1);
    EXPECT_EQ(k.life, 64);
    EXPECT_EQ(k.maxLife, 64);
    EXPECT_EQ(k.contactPower, 24);
    EXPECT_EQ(k.defence, 256);
    EXPECT_EQ(k.flying, 1);
    EXPECT_EQ(k.bossIndex, -1);
    EXPECT_EQ(k.currentAttack, -1);
    EXPECT_EQ(k.shotBaseInterval, 100);
    EXPECT_EQ(k.burstGap[2], 8);
    EXPECT_EQ(k.fanDivisor[0], 0);
    EXPECT_EQ(k.burstLength[0], 0) << "traps never shoot";
    EXPECT_EQ(k.dropRate, 0);
    for (double f : k.damageFactor) EXPECT_EQ(f, 0.0) << "every hit is blocked";
  }
}

// ---- Pictures -----------------------------------------------------------------------------

TEST_F(EnemyTest, MissingOrShortPicturesAreSaidOnceAndTheKindStillActs) {
  // A 320 x 64 picture holds five 64-pixel cells. At 300 pixels wide, the green picture falls
  // short of the 320 needed.
  writeBmp("data/enemy_スライム_青.png", 320, 64);  // five 64 x 64 cells
  writeBmp("data/enemy_スライム_緑.png", 300, 64);  // one column short
  gMap.enemySet = 1;
  testing::internal::CaptureStderr();
  loadEnemySet();
  std::string err = testing::internal::GetCapturedStderr();
  // The blue slime gets five loaded cells and -1 from the sixth on. The short green picture is
  // rejected whole, yet its kind is still set up.
  for (int c = 0; c < 5; ++c) EXPECT_GT(gEnemyKinds.images[0][c], 0) << c;
  EXPECT_EQ(gEnemyKinds.images[0][5], -1);
  for (int c = 0; c < kEnemyImageCells; ++c) EXPECT_EQ(gEnemyKinds.images[1][c], -1) << c;
  EXPECT_EQ(gEnemyKinds.kinds[1].life, 64) << "set up without pictures";
  EXPECT_EQ(err.find("スライム_青"), std::string::npos) << err;
  EXPECT_NE(err.find("スライム_緑.png is smaller"), std::string::npos) << err;
  EXPECT_NE(err.find("missing image"), std::string::npos) << err;
  EXPECT_NE(err.find("スライム_赤.png"), std::string::npos) << err;
  // Set 1 names nine pictures and only the blue one is complete, so eight lines are written: one
  // "is smaller" plus seven missing images.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 8) << "eight of the nine pictures are wanting: " << err;

  // Back to the same set: nothing is said again; the good pictures are loaded anew.
  gMap.enemySet = 2;
  loadEnemySet();
  gMap.enemySet = 1;
  testing::internal::CaptureStderr();
  loadEnemySet();
  err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("スライム"), std::string::npos) << err;
  EXPECT_GT(gEnemyKinds.images[0][4], 0);
}

// ---- The tables, row by row ------------------------------------------------------------------

TEST(EnemyTables, EveryVariantIsWellFormed) {
  // `seen` catches duplicate (species, variant) pairs. `drops` counts variants by "rate/table".
  // full, mild and strong sort the damage-factor arrays.
  std::set<std::pair<int, int>> seen;
  std::map<std::string, int> drops;
  int full = 0, mild = 0, strong = 0;
  std::set<int> bosses;
  for (const EnemyVariant& v : kEnemyVariants) {
    ASSERT_GE(v.species, 0);
    ASSERT_LT(v.species, kSpeciesCount);
    const EnemySpecies& sp = kEnemySpecies[v.species];
    const std::string name = sp.name;
    SCOPED_TRACE(name + " " + std::to_string(v.variant));
    EXPECT_TRUE(seen.insert({v.species, v.variant}).second) << "listed twice";
    const std::string file = v.file;
    EXPECT_EQ(file.rfind("enemy_" + name, 0), 0u) << file;
    EXPECT_EQ(file.substr(file.size() - 4), ".png");
    EXPECT_GE(v.scale, 1);
    EXPECT_LE(v.scale, 6);
    EXPECT_TRUE((v.pattern >= 0 && v.pattern <= 10) || (v.pattern >= 16 && v.pattern <= 33)) << v.pattern;
    EXPECT_GE(v.alpha, 0);
    EXPECT_LE(v.alpha, 255);
    EXPECT_GE(v.effect, 0);
    EXPECT_LE(v.effect, 8);
    // Boss indices must be unique, and each boss drops at rate 100 from table 2. Rows with defence
    // 255 skip the ordinary ranges.
    if (v.boss >= 0) {
      EXPECT_TRUE(bosses.insert(v.boss).second) << "boss " << v.boss << " twice";
      EXPECT_EQ(v.dropRate, 100);
      EXPECT_EQ(v.dropTable, 2);
    } else if (v.defence != 255) {
      // The ordinary creatures' ranges.
      EXPECT_GE(v.life, 52);
      EXPECT_LE(v.life, 1680);
      EXPECT_GE(v.level, 12);
      EXPECT_LE(v.level, 99);
      EXPECT_GE(v.touch, 12);
      EXPECT_LE(v.touch, 88);
      EXPECT_GE(v.defence, 0);
      EXPECT_LE(v.defence, 36);
    }
    if (name.find("灰") != std::string::npos || file.find("_灰") != std::string::npos) {
      EXPECT_GE(v.level, 93) << "grey variants are the late ones";
    }
    drops[std::to_string(v.dropRate) + "/" + std::to_string(v.dropTable)] += 1;
    // "full" means every factor is 1.0; "mild" means only 1.0 or 0.7, with at least one 0.7;
    // anything else is "strong". The counts 21 + 61 + 42 and the drop counts 79 + 12 + 14 + 5 + 14
    // both total 124 variants.
    bool anyLow = false, onlyMild = true;
    for (double f : v.damage.f) {
      if (f < 1.0) anyLow = true;
      if (f != 1.0 && f != 0.7) onlyMild = false;
    }
    if (!anyLow && onlyMild) ++full;
    else if (onlyMild) ++mild;
    else ++strong;
    // Every cell an animation names exists in the picture.
    for (const EnemyAnimStep& s : sp.anim) EXPECT_LT(s.cell, sp.cells);
  }
  // Fourteen distinct non-negative indices whose largest is 13 must be exactly 0..13.
  EXPECT_EQ(bosses.size(), 14u);
  EXPECT_EQ(*bosses.rbegin(), 13);
  EXPECT_EQ(drops["60/0"], 79);
  EXPECT_EQ(drops["60/1"], 12);
  EXPECT_EQ(drops["80/1"], 14);
  EXPECT_EQ(drops["90/1"], 5);
  EXPECT_EQ(drops["100/2"], 14);
  EXPECT_EQ(full, 21);
  EXPECT_EQ(mild, 61);
  EXPECT_EQ(strong, 42);
}

// Rosters of sets 1..kEnemySets may name only existing variants, with kNoSpecies entries skipped,
// and set 0's roster must be entirely empty.
TEST(EnemyTables, RostersAndAttacksNameExistingVariants) {
  std::set<std::pair<int, int>> inRosters;
  for (int set = 1; set <= kEnemySets; ++set) {
    for (const RosterEntry& r : kEnemyRosters[set]) {
      if (r.species == kNoSpecies) continue;
      EXPECT_GE(findEnemyVariant(r.species, r.variant), 0) << set;
      inRosters.insert({r.species, r.variant});
    }
  }
  for (const RosterEntry& r : kEnemyRosters[0]) EXPECT_EQ(r.species, kNoSpecies);
  // Every variant but one is met in some set.
  EXPECT_EQ(inRosters.size(), size_t(kVariantCount - 1));
  EXPECT_EQ(inRosters.count({kSpMagicBall, 2}), 0u);

  std::set<std::pair<int, int>> shooters;
  // Each attack row belongs to one existing variant, appears once, and fires in its first attack.
  // The wait and speed ranges are checked only for non-boss rows, and the speed only for attacks
  // that fire with a positive speed.
  for (const EnemyAttackRow& row : kEnemyAttackRows) {
    SCOPED_TRACE(std::string(kEnemySpecies[row.species].name) + " " + std::to_string(row.variant));
    EXPECT_GE(findEnemyVariant(row.species, row.variant), 0);
    EXPECT_TRUE(shooters.insert({row.species, row.variant}).second);
    EXPECT_GT(row.attacks[0].burst, 0) << "a listed variant shoots";
    const bool boss = kEnemyVariants[findEnemyVariant(row.species, row.variant)].boss >= 0;
    if (!boss) {
      EXPECT_GE(row.wait, 20);
      EXPECT_LE(row.wait, 160);
    }
    for (const EnemyAttack& a : row.attacks) {
      EXPECT_TRUE(a.aim >= 0 && a.aim <= 6 && a.aim != 4) << a.aim;
      EXPECT_GE(a.kind, 0);
      EXPECT_LE(a.kind, 17);
      EXPECT_GE(a.row, 0);
      EXPECT_LE(a.row, 4);
      EXPECT_GE(a.effect, 0);
      EXPECT_LE(a.effect, 8);
      EXPECT_GT(a.fanDivisor, 0);
      if (a.burst > 0 && !boss && a.speed > 0) {
        EXPECT_GE(a.speed, 1.5);
        EXPECT_LE(a.speed, 6.2);
      }
    }
  }
  // The eight that never shoot.
  std::set<std::pair<int, int>> silent;
  // Variants without an attack row never shoot, and exactly these eight must be the ones left
  // over.
  for (const EnemyVariant& v : kEnemyVariants) {
    if (!shooters.count({v.species, v.variant})) silent.insert({v.species, v.variant});
  }
  const std::set<std::pair<int, int>> expected = {{kSpSlime, 0}, {kSpSlimeMini, 0}, {kSpBee, 0}, {kSpCat, 0},
                                                  {kSpCat, 1},   {kSpCat, 2},       {kSpCat, 3}, {kSpCat, 4}};
  EXPECT_EQ(silent, expected);
}

}  // namespace
