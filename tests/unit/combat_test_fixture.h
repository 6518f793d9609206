// Combat on the headless platform: an empty map (walls where a test lays them), the hero at a
// known place, enemies put straight into the pool as plain 32 x 32 blocks, shots put straight
// into their pools, and the count of every sound asked for.
#pragma once

#include <gtest/gtest.h>

#include "core/app_state.h"
#include "core/sound.h"
#include "enemies/combat.h"
#include "enemies/damage.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "enemies/enemy_patterns.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/headless_game.h"
#include "ui/items.h"
#include "world/drops.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace combattest {

constexpr int kWall = 2;       // a plain wall (attribute 24: solid, not breakable)
constexpr int kBreakable = 3;  // a breakable wall (attribute 21)

class CombatTest : public testgame::HeadlessGameTest {
 protected:
  CombatTest() : HeadlessGameTest("combat") {}

  void SetUp() override {
    HeadlessGameTest::SetUp();
    gTiles.attributes[kWall] = 24;
    gTiles.attributes[kBreakable] = kAttrSolid;
    gField.camera = Camera{};
    placeHero(200, 200);
    Player& p = gPlayer;
    p.level = 1;
    p.defenceLevel = 0;
    p.life = p.maxLife = 400;
    p.magic = 0;
    p.maxMagic = 128;
    plat::seedRandom(1);
  }

  // A 32 x 32 enemy at (x, y) whose body is its whole picture, facing right, with 100 life,
  // no defence and every factor 1; counted in the pool.
  static Enemy& addEnemy(int x, int y, int life = 100) {
    const int slot = findFreeSlot(kPoolEnemies);
    EXPECT_GE(slot, 0);
    Enemy& e = gEnemies.enemies[slot];
    resetEnemyKind(e);
    e.width = e.height = 32;
    e.bodyLeft = e.bodyTop = 0;
    e.bodyRight = e.bodyBottom = 32;
    e.x = x;
    e.y = y;
    e.fx = x;
    e.fy = y;
    e.facing = 1;
    e.life = e.maxLife = life;
    e.speed = 1.0;
    e.flying = 1;
    gEnemies.enemyCount += 1;
    return e;
  }
  static int slotOf(const Enemy& e) { return static_cast<int>(&e - gEnemies.enemies); }

  // A player shot of a kind whose centre lies at (cx, cy) (the charge shot: its top-left corner).
  static PlayerShot& addShot(int kind, int cx, int cy, double vx, int power, int stun = 2) {
    const int slot = findFreeSlot(kPoolPlayerShots);
    EXPECT_GE(slot, 0);
    PlayerShot& s = gPools.playerShots[slot];
    s = PlayerShot{};
    s.kind = kind;
    s.x = kind == kShotKindCharge ? cx : cx - 12;
    s.y = kind == kShotKindCharge ? cy : cy - 12;
    s.vx = vx;
    s.power = power;
    s.stun = stun;
    s.life = 30;
    s.inUse = 1;
    gPools.playerShotCount += 1;
    return s;
  }

  // An enemy shot whose centre lies at (cx, cy).
  static EnemyShot& addEnemyShot(int cx, int cy, double vx, double vy, int power, int effect = 0) {
    const int slot = findFreeSlot(kPoolEnemyShots);
    EXPECT_GE(slot, 0);
    EnemyShot& s = gPools.enemyShots[slot];
    s = EnemyShot{};
    s.x = cx - 12;
    s.y = cy - 12;
    s.vx = vx;
    s.vy = vy;
    s.power = power;
    s.effect = effect;
    s.life = 255;
    s.inUse = 1;
    gPools.enemyShotCount += 1;
    return s;
  }

  static void giveItem(int id) { gPlayer.items[itemFlagIndex(id)] = 1; }
  static int heard(int effect) { return gSound.requested[effect]; }
};

}  // namespace combattest
