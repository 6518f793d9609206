// The damage formulas, the hero's side of a blow (push, ailments, guards) and the boxes.
#include <gtest/gtest.h>

#include <utility>

#include "combat_test_fixture.h"

namespace combattest {
namespace {

// Each row traces power minus defence, times the factor, halved under attack down, truncated and
// raised to 1 if lower. For example 100 - 20 = 80, 80 x 0.7 = 56, halved 28, and the last row
// gives 119 x 0.4 = 47.6, so 47.
TEST(CombatFormulas, ShotDamageOverPowerDefenceFactorAndAttackDown) {
  const struct {
    int power, defence;
    double factor;
    bool attackDown;
    int expected;
  } rows[] = {
    {20, 9, 1.0, false, 11},   // the plain case
    {20, 30, 1.0, false, 1},   // defence above power: at least 1
    {100, 20, 0.7, false, 56}, // 80 x 0.7
    {100, 20, 0.7, true, 28},  // halved before truncating
    {21, 10, 1.0, true, 5},    // 5.5 -> 5
    {11, 10, 0.5, true, 1},    // 0.25 -> 0 -> at least 1
    {319, 200, 0.4, false, 47},// the charge shot against the hardened final boss
  };
  for (const auto& r : rows)
    EXPECT_EQ(shotDamage(r.power, r.defence, r.factor, r.attackDown), r.expected)
        << r.power << " " << r.defence << " " << r.factor << " " << r.attackDown;
}

// The rows fit 20 + level / 4 in integer division, times the factor, halved under attack down and
// truncated, and there is no defence argument at all: level 99 gives 20 + 24 = 44.
TEST(CombatFormulas, SwordIgnoresDefenceAndHasNoMinimum) {
  EXPECT_EQ(swordDamage(40, 0.5, true), 7);   // (10 + 20) x 0.5 x 0.5 = 7.5
  EXPECT_EQ(swordDamage(40, 0.5, false), 15);
  EXPECT_EQ(swordDamage(3, 1.0, false), 20);  // 3 / 4 = 0
  EXPECT_EQ(swordDamage(99, 0.7, false), 30); // 44 x 0.7 = 30.8
  // Level 10 gives 22, and 22 x 0.01 x 0.5 = 0.11 truncates to 0, where shotDamage would have
  // given 1.
  EXPECT_EQ(swordDamage(10, 0.01, true), 0);  // no minimum
}

TEST(CombatFormulas, BlastDamageByLevelAndBlastLevel) {
  // 2 x (level / 5 + 2 L + 12) - defence, times the factor.
  EXPECT_EQ(blastDamage(10, 5, 20, 1.0, false), 28);   // 2 x 24 - 20
  EXPECT_EQ(blastDamage(99, 8, 28, 0.5, false), 33);   // 2 x (19 + 16 + 12) = 94; 66 x 0.5
  EXPECT_EQ(blastDamage(99, 8, 28, 0.5, true), 16);    // 66 x 0.25 = 16.5
  // 2 x (0 + 2 + 12) = 28 against defence 255 falls far below zero, yet the result is 1, the same
  // floor as the shot.
  EXPECT_EQ(blastDamage(1, 1, 255, 1.0, false), 1);
}

TEST(CombatFormulas, ShotClassesByKind) {
  EXPECT_EQ(shotClass(kShotKindGatling), kClassGatling);
  EXPECT_EQ(shotClass(kShotKindStorm), kClassStorm);
  EXPECT_EQ(shotClass(kShotKindWave), kClassWave);
  EXPECT_EQ(shotClass(kShotKindBlast), kClassBlast);
  EXPECT_EQ(shotClass(kShotKindGravity), kClassGravity);
  EXPECT_EQ(shotClass(kShotKindCharge), kClassCharge);
}

class HeroBlows : public CombatTest {};

// With level 40 and defence level 3 the rows fit power - level / 16 - defence level: the level
// term is 0 at 15, 1 at 16 and 31, and 2 at 32.
TEST_F(HeroBlows, HeroDamageByLevelDefenceAndDefenceDown) {
  Player& p = gPlayer;
  p.level = 40;
  p.defenceLevel = 3;
  EXPECT_EQ(heroDamage(24), 19);  // 24 - 2 - 3
  // The level term steps every 16 levels.
  for (auto [level, damage] : {std::pair{15, 21}, {16, 20}, {31, 20}, {32, 19}}) {
    p.level = level;
    EXPECT_EQ(heroDamage(24), damage) << "level " << level;
  }
  p.level = 40;
  p.ailment = kAilmentDefenceDown;
  // Defence down doubles the result: 2 x 19 = 38.
  EXPECT_EQ(heroDamage(24), 38);
  p.ailment = kAilmentNone;
  EXPECT_EQ(heroDamage(0), 1) << "a shot of power 0 still costs a point";
  p.level = 99;
  p.defenceLevel = 40;
  // 40 - 99 / 16 - 40 = 40 - 6 - 40 is below 1, so the floor of 1 applies.
  EXPECT_EQ(heroDamage(40), 1);
}

// Codes 0 to 2 only push, by 2.5, 8 and 12. Codes 3 to 8 push 2.5 and give ailments 1 to 6 for 260
// frames. Direction -1 makes the push negative, and reseeding before each row gives every code the
// same roll.
TEST_F(HeroBlows, EveryEffectCodePushesAndAfflicts) {
  const struct {
    int code;
    double push;
    int ailment;
  } rows[] = {{0, 2.5, 0}, {1, 8, 0}, {2, 12, 0}, {3, 2.5, 1}, {4, 2.5, 2}, {5, 2.5, 3}, {6, 2.5, 4}, {7, 2.5, 5}, {8, 2.5, 6}};
  for (const auto& r : rows) {
    gPlayer.ailment = kAilmentNone;
    gPlayer.ailmentFrames = 0;
    plat::seedRandom(3);
    pushAndAfflictHero(r.code, -1);
    EXPECT_DOUBLE_EQ(gPlayer.vx, -r.push) << r.code;
    EXPECT_EQ(gPlayer.ailment, r.ailment) << r.code;
    EXPECT_EQ(gPlayer.ailmentFrames, r.ailment ? 260 : 0) << r.code;
  }
}

// Alpha lowers the ailments from confusion up to slowness to 70, and beta lowers those from attack
// down on; each other ailment stays at 100.
TEST_F(HeroBlows, GuardsLowerTheChanceOfTheirOwnAilmentsOnly) {
  for (int a = kAilmentConfusion; a <= kAilmentMagicDown; ++a) EXPECT_EQ(ailmentChance(a), 100) << a;
  giveItem(kItemStateGuardAlpha);
  for (int a = kAilmentConfusion; a <= kAilmentMagicDown; ++a)
    EXPECT_EQ(ailmentChance(a), a <= kAilmentSlowness ? 70 : 100) << a;
  gPlayer.items[itemFlagIndex(kItemStateGuardAlpha)] = 0;
  giveItem(kItemStateGuardBeta);
  for (int a = kAilmentConfusion; a <= kAilmentMagicDown; ++a)
    EXPECT_EQ(ailmentChance(a), a >= kAilmentAttackDown ? 70 : 100) << a;
}

TEST_F(HeroBlows, CaughtAilmentsFollowTheirChance) {
  // Over many blows an unguarded hero escapes once in 101, a guarded one 31 times in 101.
  auto caught = [](int code) {
    int n = 0;
    // 2020 blows at 100 in 101 give about 2000 catches, and at 70 in 101 about 1400, which the
    // bounds bracket.
    for (int k = 0; k < 2020; ++k) {
      gPlayer.ailment = kAilmentNone;
      pushAndAfflictHero(code, 1);
      n += gPlayer.ailment != kAilmentNone;
    }
    return n;
  };
  plat::seedRandom(7);
  const int unguarded = caught(3);
  EXPECT_GT(unguarded, 1960);
  EXPECT_LT(unguarded, 2020);
  giveItem(kItemStateGuardAlpha);
  const int guarded = caught(4);
  EXPECT_GT(guarded, 1300);
  EXPECT_LT(guarded, 1520);
  EXPECT_GT(caught(7), 1960) << "the alpha guard does not guard against defence down";
}

// Up to 10 blows with code 8, since a catch is random. The new ailment replaces slowness, and its
// frames start again at 260 instead of keeping the old 5.
TEST_F(HeroBlows, ACaughtAilmentReplacesTheCurrentOne) {
  gPlayer.ailment = kAilmentSlowness;
  gPlayer.ailmentFrames = 5;
  plat::seedRandom(1);
  int tries = 0;
  while (gPlayer.ailment != kAilmentMagicDown && tries++ < 10) pushAndAfflictHero(8, 1);
  EXPECT_EQ(gPlayer.ailment, kAilmentMagicDown);
  EXPECT_EQ(gPlayer.ailmentFrames, 260);
}

// Facing right, the body spans x + bodyLeft .. x + bodyRight, which is 123 .. 172. Facing left, it
// is mirrored within the width, x + width - bodyRight .. x + width - bodyLeft, which is 124 ..
// 173.
TEST(CombatBoxes, BodyAndHurtBoxesMirrorAboutTheSprite) {
  Enemy e{};
  e.x = 100;
  e.y = 50;
  e.width = 96;
  e.bodyLeft = 23;
  e.bodyRight = 72;
  e.bodyTop = 18;
  e.bodyBottom = 96;
  e.hurtLeft = 30;
  e.hurtRight = 40;
  e.hurtTop = 18;
  e.hurtBottom = 50;
  e.facing = 1;
  HitBox b = enemyBodyBox(e);
  EXPECT_EQ(b.left, 123);
  EXPECT_EQ(b.right, 172);
  e.facing = -1;
  b = enemyBodyBox(e);
  EXPECT_EQ(b.left, 100 + 96 - 72);
  EXPECT_EQ(b.right, 100 + 96 - 23);
  EXPECT_EQ(enemyHurtBox(e).left, 100 + 96 - 40);
  // With false the hurt box stays unmirrored even for a left-facing enemy: 100 + 30.
  EXPECT_EQ(enemyHurtBox(e, false).left, 130) << "the blast tests boxes unmirrored";
  EXPECT_TRUE(boxesTouch({0, 10, 0, 10}, {10, 20, 10, 20})) << "edges count";
  EXPECT_FALSE(boxesTouch({0, 10, 0, 10}, {11, 20, 0, 20}));
}

}  // namespace
}  // namespace combattest
