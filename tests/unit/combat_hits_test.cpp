// Exchanges of blows in one pass of shots and hits: player shots against enemies (hits, blocked
// hits, the charge shot, the gravity push), the blast, the sword, enemy shots and explosions
// against the hero, and touches.
#include <gtest/gtest.h>

#include "combat_test_fixture.h"

namespace combattest {
namespace {

class ShotHits : public CombatTest {};

// Power 20 against defence 9 takes 11 from the default life of 100. The flash of 2 matches
// addShot's last argument, the shot leaves the pool, and the HUD bar shows 89 of 100 for 250
// frames.
TEST_F(ShotHits, AGatlingShotHurtsStunsAndEnds) {
  Enemy& e = addEnemy(400, 300);
  e.defence = 9;
  addShot(kShotKindGatling, 416, 316, 10, 20, 2);
  const int hits = heard(kSeHit02);
  shotsAndHits();
  EXPECT_EQ(e.life, 100 - 11);
  EXPECT_EQ(e.hitFlash, 2);
  EXPECT_EQ(gPools.playerShotCount, 0);
  EXPECT_EQ(heard(kSeHit02), hits + 1);
  EXPECT_EQ(gHud.enemyLife, 89);
  EXPECT_EQ(gHud.enemyMaxLife, 100);
  EXPECT_EQ(gHud.enemyBarFrames, 250);
  EXPECT_GE(gPools.effectCount, 1);
}

TEST_F(ShotHits, TheAttackDownAilmentHalvesShotDamage) {
  Enemy& e = addEnemy(400, 300);
  gPlayer.ailment = kAilmentAttackDown;
  // Storm power 41 against the default defence halves to 20.5, which truncates to 20.
  addShot(kShotKindStorm, 416, 316, 10, 41);
  shotsAndHits();
  EXPECT_EQ(e.life, 100 - 20);
}

TEST_F(ShotHits, BlockedHitsForEachOfTheirCauses) {
  enum Cause { kInvulnerable, kZeroFactor, kMissedHurtBox };
  // Each pass builds one cause alone on fresh pools and a fresh HUD, so exactly one blocked hit is
  // counted per cause.
  for (Cause cause : {kInvulnerable, kZeroFactor, kMissedHurtBox}) {
    gEnemies.reset();
    gPools.reset();
    gHud.reset();
    Enemy& e = addEnemy(400, 300);
    if (cause == kInvulnerable) e.invulnerable = 1;
    // Zeroing the wave class matters because the shot below is a wave shot.
    if (cause == kZeroFactor) e.damageFactor[kClassWave] = 0;
    if (cause == kMissedHurtBox) {
      // Only the upper half hurts; the shot meets the lower half.
      e.hurtLeft = 0;
      e.hurtRight = 32;
      e.hurtTop = 0;
      e.hurtBottom = 10;
    }
    // y 320 lies below the hurt box, which ends at 300 + 10, while the next test's 305 lies inside
    // it.
    addShot(kShotKindWave, 416, 320, 8, 60);
    const int blocked = heard(kSeNoDamage), hits = heard(kSeHit02);
    shotsAndHits();
    EXPECT_EQ(e.life, 100) << cause;
    EXPECT_EQ(e.hitFlash, 0) << cause;
    EXPECT_EQ(gPools.playerShotCount, 0) << "a blocked shot ends, cause " << cause;
    EXPECT_EQ(heard(kSeNoDamage), blocked + 1) << cause;
    EXPECT_EQ(heard(kSeHit02), hits) << cause;
    EXPECT_EQ(gHud.enemyBarFrames, 250) << "a blocked hit still shows the bar, cause " << cause;
  }
}

TEST_F(ShotHits, AShotInsideTheHurtBoxHurts) {
  Enemy& e = addEnemy(400, 300);
  e.hurtLeft = 0;
  e.hurtRight = 32;
  e.hurtTop = 0;
  e.hurtBottom = 10;
  addShot(kShotKindGatling, 416, 305, 10, 30);
  shotsAndHits();
  EXPECT_EQ(e.life, 70);
}

TEST_F(ShotHits, OneShotNeverDamagesTwoEnemies) {
  Enemy& a = addEnemy(400, 300);
  // Two enemies in one place and one shot: its 30 damage lands once, so the two lives sum to 170.
  Enemy& b = addEnemy(400, 300);
  addShot(kShotKindGatling, 416, 316, 10, 30);
  shotsAndHits();
  EXPECT_EQ(a.life + b.life, 170);
  EXPECT_EQ(a.life, 70) << "the first in pool order takes it";
}

TEST_F(ShotHits, ShotsEndAtWallsAndBreakWallsOnlyWithTheBreakPower) {
  tileAt(13, 10) = kBreakable;
  // Tile (13, 10) spans pixels 416..447 by 320..351, and the shot starts at its centre. Without
  // the break power the shot ends and the tile stays.
  addShot(kShotKindGatling, 13 * 32 + 16, 10 * 32 + 16, 10, 30);
  shotsAndHits();
  EXPECT_EQ(gPools.playerShotCount, 0);
  EXPECT_EQ(tileAt(13, 10), kBreakable);
  giveItem(kItemBreakPower);
  addShot(kShotKindGatling, 13 * 32 + 16, 10 * 32 + 16, 10, 30);
  const int breaks = heard(kSeBlockBreak);
  shotsAndHits();
  EXPECT_EQ(tileAt(13, 10), 0);
  EXPECT_EQ(heard(kSeBlockBreak), breaks + 1);
  // The wave shot flies through walls and breaks none.
  tileAt(13, 10) = kBreakable;
  addShot(kShotKindWave, 13 * 32 + 16, 10 * 32 + 16, 8, 30);
  shotsAndHits();
  EXPECT_EQ(gPools.playerShotCount, 1);
  EXPECT_EQ(tileAt(13, 10), kBreakable);
}

TEST_F(ShotHits, AShotFarOffScreenEnds) {
  addShot(kShotKindGatling, 640 + 129, 200, 10, 30);
  shotsAndHits();
  EXPECT_EQ(gPools.playerShotCount, 0);
}

TEST_F(ShotHits, NothingIsHitWhileATransitionIsPending) {
  Enemy& e = addEnemy(400, 300);
  addShot(kShotKindGatling, 416, 316, 10, 30);
  gApp.pendingTransition = 2;
  shotsAndHits();
  // The pending transition holds the whole pass: nothing takes damage and the shot stays in the
  // pool.
  EXPECT_EQ(e.life, 100);
  EXPECT_EQ(gPools.playerShotCount, 1);
}

// The charge shot's active box, flying level to the right, is x + 84 .. x + 108 by
// y + 20 .. y + 44.
TEST_F(ShotHits, TheChargeShotEndsBelowLevelEightAndPassesThroughFromIt) {
  for (int level : {7, 8}) {
    gEnemies.reset();
    gPools.reset();
    gPlayer.chargeLevel = level;
    Enemy& a = addEnemy(500, 300, 1000);
    Enemy& b = addEnemy(560, 300, 1000);  // further along its flight
    // From x 410, y 280 the active box of 494..518 by 300..324 lies over enemy a at 500, and power
    // 200 takes a's 1000 to 800.
    addShot(kShotKindCharge, 500 - 90, 300 - 20, 10, 200, 12);
    shotsAndHits();
    EXPECT_EQ(a.life, 800) << level;
    EXPECT_EQ(gPools.playerShotCount, level < 8 ? 0 : 1) << level;
    // While it still overlaps the first enemy, now flashing, nothing happens; then it strikes
    // the second.
    for (int frame = 0; frame < 5; ++frame) shotsAndHits();
    EXPECT_EQ(a.life, 800) << level;
    // Five more passes at 10 pixels each carry the box about 50 pixels on, onto b at 560. A level
    // 7 shot is already gone by then, so b keeps 1000.
    EXPECT_EQ(b.life, level < 8 ? 1000 : 800) << level;
    EXPECT_EQ(gPools.playerShotCount, level < 8 ? 0 : 1) << level;
  }
}

TEST_F(ShotHits, TheChargeShotFliesThroughWallsAndOverBlockedEnemies) {
  gPlayer.chargeLevel = 1;
  // Columns 12..19 of row 9 cover pixels 384..639 by 288..319, across the shot's path.
  for (int c = 0; c < 8; ++c) tileAt(c + 12, 9) = kWall;
  Enemy& e = addEnemy(500, 300);
  e.invulnerable = 1;
  addShot(kShotKindCharge, 500 - 90, 300 - 20, 10, 200, 12);
  shotsAndHits();
  EXPECT_EQ(e.life, 100);
  EXPECT_EQ(gPools.playerShotCount, 1) << "blocked by invulnerability, the charge shot flies on";
  // A missed hurt box stops it at any level.
  gPlayer.chargeLevel = 9;
  e.invulnerable = 0;
  e.hurtLeft = 0;
  e.hurtRight = 32;
  // Rows 30..32 of the enemy, at 330..332, lie below the box's 300..324, so the shot misses the
  // hurt box.
  e.hurtTop = 30;
  e.hurtBottom = 32;
  // Moving the shot back puts its box over the enemy again.
  gPools.playerShots[0].x = 500 - 90;
  shotsAndHits();
  EXPECT_EQ(gPools.playerShotCount, 0);
}

TEST_F(ShotHits, GravityShotsPushByLevelAndResistance) {
  const struct {
    int level, resistance;
    double vx, knockback;
  } rows[] = {{4, 0, 3, 8}, {5, 0, 3, 10}, {7, 0, -3, -10}, {8, 0, 3, 12}, {8, 1, -3, -6}, {5, 1, 3, 5}, {4, 1, 3, 4},
              {8, 2, 3, 0}};
  // The push is 8 at level 4, 10 at levels 5..7 and 12 at level 8, with its sign taken from vx.
  // Resistance 1 halves it (12 to 6), and resistance 2 cancels it.
  for (const auto& r : rows) {
    gEnemies.reset();
    gPools.reset();
    gPlayer.shotLevel[kShotGravity] = r.level;
    Enemy& e = addEnemy(400, 300, 1000);
    e.knockbackResistance = r.resistance;
    addShot(kShotKindGravity, 416, 316, r.vx, 60, 1);
    shotsAndHits();
    EXPECT_EQ(e.knockback, r.knockback) << r.level << " " << r.resistance << " " << r.vx;
  }
}

TEST_F(ShotHits, DefeatingWithAShotLeavesTheBarAtZero) {
  Enemy& e = addEnemy(400, 300, 5);
  addShot(kShotKindGatling, 416, 316, 10, 30);
  shotsAndHits();
  EXPECT_EQ(e.life, 0);
  EXPECT_EQ(gEnemies.enemyCount, 0);
  // Life 5 against 30 ends the enemy, and the bar reads 0 rather than a negative life.
  EXPECT_EQ(gHud.enemyLife, 0);
}

class Blast : public CombatTest {};

TEST_F(Blast, RadiusByLevelReachesTheSquaresEdge) {
  const struct {
    int level, radius;
  } rows[] = {{1, 50}, {4, 50}, {5, 70}, {7, 70}, {8, 95}, {12, 95}};
  // The radius is 50 for levels 1..4, 70 for 5..7 and 95 from 8 on, and each blast hit flashes for
  // 6.
  for (const auto& r : rows) {
    gEnemies.reset();
    gPools.reset();
    gPlayer.shotLevel[kShotBlast] = r.level;
    // One enemy whose left edge lies exactly on the square's right edge, one a pixel beyond.
    Enemy& in = addEnemy(1000 + r.radius, 600, 1000);
    // A 32 wide enemy at 1000 - r - 33 ends at 1000 - r - 1, one pixel outside the square's left
    // edge.
    Enemy& out = addEnemy(1000 - r.radius - 33, 600, 1000);
    blastExplosion(1000, 600);
    EXPECT_LT(in.life, 1000) << r.level;
    EXPECT_EQ(in.hitFlash, 6) << r.level;
    EXPECT_EQ(out.life, 1000) << r.level;
  }
}

TEST_F(Blast, EveryEnemyInTheSquareIsHitAndEachSoundPlaysOnce) {
  gPlayer.shotLevel[kShotBlast] = 1;
  gPlayer.level = 10;
  Enemy& a = addEnemy(980, 580, 1000);
  Enemy& b = addEnemy(1010, 620, 1000);
  Enemy& c = addEnemy(960, 560, 1000);
  Enemy& blocked = addEnemy(1000, 600, 1000);
  blocked.damageFactor[kClassBlast] = 0;
  a.defence = 20;
  const int hits = heard(kSeHit02), nodamage = heard(kSeNoDamage), blasts = heard(kSeBlast);
  blastExplosion(1000, 600);
  // Blast level 1 at hero level 10 gives 2 x (10 / 5 + 2 + 12) = 32, and a's defence of 20 leaves
  // 12.
  EXPECT_EQ(a.life, 1000 - (2 * (2 + 2 + 12) - 20));
  EXPECT_EQ(b.life, 1000 - 32);
  EXPECT_EQ(c.life, 1000 - 32);
  EXPECT_EQ(blocked.life, 1000);
  // Three enemies are hit and one is blocked, yet each sound plays once per explosion.
  EXPECT_EQ(heard(kSeHit02), hits + 1);
  EXPECT_EQ(heard(kSeNoDamage), nodamage + 1);
  EXPECT_EQ(heard(kSeBlast), blasts + 1);
}

TEST_F(Blast, ABlastShotExplodesWhereItEnds) {
  gPlayer.shotLevel[kShotBlast] = 1;
  Enemy& e = addEnemy(400, 300, 1000);
  Enemy& near = addEnemy(440, 300, 1000);
  addShot(kShotKindBlast, 416, 316, 8, 60, 5);
  shotsAndHits();
  EXPECT_LT(e.life, 1000 - 50) << "the shot's own hit and the explosion";
  EXPECT_LT(near.life, 1000) << "the explosion reaches the neighbour";
}

TEST_F(Blast, WithTheBreakPowerTheBlastBreaksWallsInItsSquare) {
  giveItem(kItemBreakPower);
  gPlayer.shotLevel[kShotBlast] = 1;
  // Tile (31, 18) spans 992..1023 by 576..607, inside 950..1050 by 550..650, while column 36
  // starts at 1152.
  tileAt(31, 18) = kBreakable;  // within 50 of (1000, 600)
  tileAt(36, 18) = kBreakable;  // too far
  tileAt(30, 18) = kWall;       // not breakable
  blastExplosion(1000, 600);
  EXPECT_EQ(tileAt(31, 18), 0);
  EXPECT_EQ(tileAt(36, 18), kBreakable);
  EXPECT_EQ(tileAt(30, 18), kWall);
}

class Sword : public CombatTest {
 protected:
  // animIndex 2 is a cutting frame; the cutting test shows that 4 is not.
  void swing(int state, int facing) {
    gPlayer.swordState = state;
    gPlayer.facing = facing;
    gPlayer.animIndex = 2;
  }
};

TEST_F(Sword, TheBladeBoxByKindOfSwingAndFacing) {
  // Hero at (200, 200). Blade reach as (left, right) for each swing, right and left.
  const struct {
    int state, facing, left, right, top, bottom;
  } rows[] = {{1, 1, 218, 306, 200, 256}, {2, 1, 218, 276, 200, 264}, {3, 1, 218, 296, 206, 264},
              {1, -1, 158, 246, 200, 256}, {2, -1, 188, 246, 200, 264}, {3, -1, 168, 246, 206, 264}};
  for (const auto& r : rows) {
    for (int edge = 0; edge < 4; ++edge) {
      for (int outside : {0, 1}) {
        gEnemies.reset();
        gPools.reset();
        swing(r.state, r.facing);
        // A 32 x 32 enemy touching the blade at one edge, or one pixel beyond it.
        int x = r.left, y = r.top;
        if (edge == 0) x = r.left - 32 - outside;
        if (edge == 1) x = r.right + outside;
        if (edge == 2) y = r.top - 32 - outside;
        if (edge == 3) y = r.bottom + outside;
        Enemy& e = addEnemy(x, y);
        shotsAndHits();
        EXPECT_EQ(e.life < 100, outside == 0) << r.state << " " << r.facing << " edge " << edge;
      }
    }
  }
}

TEST_F(Sword, CutsEveryEnemyInTheBladeOnEveryCuttingFrame) {
  swing(1, 1);
  gPlayer.level = 40;
  Enemy& a = addEnemy(230, 210);
  Enemy& b = addEnemy(270, 210);
  b.damageFactor[kClassSword] = 0.5;
  b.defence = 255;
  Enemy& blocked = addEnemy(250, 210);
  blocked.invulnerable = 1;
  const int cuts = heard(kSeSwordHit), nodamage = heard(kSeNoDamage);
  shotsAndHits();
  // Level 40 gives 20 + 10 = 30, and b's factor of 0.5 gives 15 despite defence 255. The two cuts
  // sound once, and the blocked enemy plays the no-damage sound.
  EXPECT_EQ(a.life, 70);
  EXPECT_EQ(b.life, 85) << "the sword ignores defence";
  EXPECT_EQ(blocked.life, 100);
  EXPECT_EQ(a.hitFlash, 6);
  EXPECT_EQ(heard(kSeSwordHit), cuts + 1);
  EXPECT_EQ(heard(kSeNoDamage), nodamage + 1);
  EXPECT_EQ(gPools.effectCount, 3) << "a spark on each enemy touched";
  shotsAndHits();
  // The flash of 6 does not stop the next cutting frame from cutting again: 70 - 30 = 40.
  EXPECT_EQ(a.life, 40);
  // Outside the cutting frames nothing happens.
  gPlayer.animIndex = 4;
  shotsAndHits();
  EXPECT_EQ(a.life, 40);
}

TEST_F(Sword, CancelsEnemyShotsInTheBladeAndTheDrainBladeFeedsMagic) {
  swing(1, 1);
  giveItem(kItemDrainBlade);
  gPlayer.magic = 10;
  addEnemyShot(300, 230, -2, 0, 10);
  addEnemyShot(250, 230, -2, 0, 10);
  addEnemyShot(400, 230, -2, 0, 10);  // beyond the blade
  tileAt(9, 7) = kBreakable;          // a wall in the blade stays
  const int nodamage = heard(kSeNoDamage);
  shotsAndHits();
  // The shots at 300 and 250 lie in the blade's 218..306 and are cancelled, while the one at 400
  // stays. The drain blade raises magic by 6 for the two shots.
  EXPECT_EQ(gPools.enemyShotCount, 1);
  EXPECT_DOUBLE_EQ(gPlayer.magic, 16);
  EXPECT_EQ(heard(kSeNoDamage), nodamage + 1);
  // Tile (9, 7), at 288..319 by 224..255, lies in the blade, and the sword leaves it standing.
  EXPECT_EQ(tileAt(9, 7), kBreakable);
}

class HeroHit : public CombatTest {};

TEST_F(HeroHit, AnEnemyShotPushesTheWayItFlies) {
  for (double vx : {3.0, 0.0, -3.0}) {
    gPools.reset();
    gPlayer.invulnerableFrames = 0;
    gPlayer.life = 400;
    addEnemyShot(232, 230, vx, 0, 30, 1);
    shotsAndHits();
    // A shot of power 30 costs 30 here. The push is 8 in the shot's direction, with 0 counted as
    // rightward.
    EXPECT_EQ(gPlayer.life, 400 - 30) << vx;
    EXPECT_EQ(gPlayer.vx, vx >= 0 ? 8 : -8) << vx;
    EXPECT_EQ(gPlayer.invulnerableFrames, 40);
    EXPECT_EQ(gPlayer.lifeFlash, 40);
    EXPECT_EQ(gPools.enemyShotCount, 0);
  }
}

TEST_F(HeroHit, CrouchingLowersTheBoxAndInvulnerabilityLetsShotsThrough) {
  // The box spans py + 8 (py + 26 crouching) .. py + 56.
  addEnemyShot(232, 200 + 8 - 3, 0, 3, 30);  // its centre reaches py + 8 after one move
  gPlayer.crouching = 1;
  shotsAndHits();
  // Two passes move the shot to 211, still above the crouching box's 226.
  shotsAndHits();
  EXPECT_EQ(gPlayer.life, 400) << "crouching under it";
  gPlayer.crouching = 0;
  shotsAndHits();
  // Standing, the third pass finds the shot at 214, inside 208..256. The hit's 40 invulnerable
  // frames then let the next shot through.
  EXPECT_EQ(gPlayer.life, 370);
  addEnemyShot(232, 230, 0, 0, 30);
  shotsAndHits();
  EXPECT_EQ(gPlayer.life, 370) << "invulnerable";
  EXPECT_EQ(gPools.enemyShotCount, 1);
}

TEST_F(HeroHit, LifeStopsAtZero) {
  gPlayer.life = 5;
  addEnemyShot(232, 230, 0, 0, 30);
  shotsAndHits();
  EXPECT_EQ(gPlayer.life, 0);
}

TEST_F(HeroHit, ATouchPushesAgainstTheHerosFacing) {
  for (int facing : {1, -1}) {
    gEnemies.reset();
    gPlayer.invulnerableFrames = 0;
    gPlayer.life = 400;
    gPlayer.facing = facing;
    Enemy& e = addEnemy(210, 210);
    e.contactPower = 24;
    e.contactEffect = 2;
    touchPlayer(slotOf(e));
    EXPECT_EQ(gPlayer.life, 376) << facing;
    // Contact power 24 costs 24, and effect code 2 pushes 12 against the facing. A touch gives 64
    // invulnerable frames, against a shot's 40.
    EXPECT_EQ(gPlayer.vx, -facing * 12.0);
    EXPECT_EQ(gPlayer.invulnerableFrames, 64);
  }
}

TEST_F(HeroHit, TheTouchBoxUsesStrictEdgesAndTheMirroredBody) {
  // The hero's touch box is px + 20 .. px + 44 by py + 8 .. py + 54, edges excluded.
  const struct {
    int x, y;
    bool touched;
  } rows[] = {{188, 210, false}, {189, 210, true}, {244, 210, false}, {243, 210, true},
              {210, 254, false}, {210, 253, true}, {210, 176, false}, {210, 177, true}};
  // With the hero at 200 the touch box is 220..244 by 208..254. A 32 x 32 enemy at 188 ends at
  // 220, on the edge, while one at 189 overlaps. Positions 244, 254 and 176 (bottom 208) also sit
  // on edges.
  for (const auto& r : rows) {
    gEnemies.reset();
    gPlayer.invulnerableFrames = 0;
    gPlayer.life = 400;
    Enemy& e = addEnemy(r.x, r.y);
    e.contactPower = 10;
    touchPlayer(slotOf(e));
    EXPECT_EQ(gPlayer.life < 400, r.touched) << r.x << "," << r.y;
  }
  // A left-facing enemy's body is mirrored about its sprite.
  gEnemies.reset();
  gPlayer.invulnerableFrames = 0;
  Enemy& e = addEnemy(150, 210);
  e.width = 80;
  e.bodyLeft = 0;
  e.bodyRight = 20;  // facing right it reaches 170: no touch
  e.contactPower = 10;
  gPlayer.life = 400;
  touchPlayer(slotOf(e));
  EXPECT_EQ(gPlayer.life, 400);
  e.facing = -1;  // mirrored: 210 .. 230
  touchPlayer(slotOf(e));
  EXPECT_LT(gPlayer.life, 400);
}

TEST_F(HeroHit, BlockBuilderShotsLeaveABlockOneStepBack) {
  tileAt(10, 10) = kWall;
  // Flying right into the wall at column 10; one step back lies column 9.
  EnemyShot& s = addEnemyShot(10 * 32 + 2, 10 * 32 + 16, 4, 0, 10);
  setEnemyShotKind(s, 9, 0);
  s.life = 200;
  shotsAndHits();
  // Kind 9 with life below 240 builds the broken tile back in column 9, and that tile is
  // registered to vanish after 120 frames.
  EXPECT_EQ(tileAt(9, 10), kTileBroken);
  EXPECT_EQ(gPools.vanishingCount, 1);
  EXPECT_EQ(gPools.vanishing[0].framesLeft, 120);
  EXPECT_EQ(gPools.enemyShotCount, 0);
  // A young shot (life 240 or more) only ends.
  EnemyShot& young = addEnemyShot(10 * 32 + 2, 11 * 32 + 16, 4, 0, 10);
  tileAt(10, 11) = kWall;
  setEnemyShotKind(young, 9, 0);
  young.life = 240;
  shotsAndHits();
  EXPECT_EQ(tileAt(9, 11), 0);
}

TEST_F(HeroHit, ExplodingShotsHurtWithinTheirRadius) {
  const struct {
    int size, radius;
  } rows[] = {{1, 70}, {2, 95}, {3, 120}};
  for (const auto& r : rows) {
    // The hero's left side (px + 20) just inside the radius, then just beyond.
    for (int beyond : {0, 1}) {
      gPlayer.invulnerableFrames = 0;
      gPlayer.life = 400;
      // The explosion centre sits radius pixels left of px + 20, then one pixel further. The
      // radius for sizes 1, 2 and 3 is 70, 95 and 120, and a distance of exactly the radius still
      // hurts.
      enemyExplosion(200 + 20 - r.radius - beyond, 230, 30, r.size);
      EXPECT_EQ(gPlayer.life < 400, beyond == 0) << r.size;
    }
  }
}

}  // namespace
}  // namespace combattest
