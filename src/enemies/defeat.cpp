// What follows an enemy's last hit: the explosion, the drop, experience and level-ups, the
// drain ring, and a boss's flag, emptied map, defeat sequence and message.
#include "enemies/defeat.h"

#include <cmath>

#include "core/app_state.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "world/areas.h"
#include "world/drops.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

BossDefeatState gBossDefeat;

void BossDefeatState::reset() {
  framesLeft = 0;
  boss = 0;
}

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kLevelUpSignFrames = 180;
constexpr int kBossFlags = 16;

double randomAngle() { return plat::random(360) * kPi / 180.0; }

// The drop tables: for r = random(100), the first row whose last value reaches r names the
// drop kind.
struct DropRange {
  int last;  // highest r of the range
  int kind;
};
struct DropTable {
  DropRange ranges[7];
  int count;
};
// clang-format off
constexpr DropTable kDropTables[] = {
  /* 0 */ {{{58, kDropCoin1}, {68, kDropLife16}, {78, kDropMagic48}, {93, kDropCoin5}, {98, kDropLife48},
            {99, kDropCoin20}, {100, kDropKey}}, 7},
  /* 1 */ {{{30, kDropCoin1}, {70, kDropCoin5}, {80, kDropLife16}, {90, kDropMagic48}, {95, kDropLife48},
            {98, kDropCoin20}, {100, kDropKey}}, 7},
  /* 2 */ {{{50, kDropCoin5}, {65, kDropLife16}, {80, kDropMagic48}, {88, kDropLife48}, {96, kDropCoin20},
            {100, kDropKey}}, 6},
  /* 3 */ {{{100, kDropLife48}}, 1},
};
// clang-format on
constexpr int kDropTableCount = sizeof(kDropTables) / sizeof(kDropTables[0]);
static_assert(kDropTableCount == 4);

void defeatBoss(int boss) {
  if (boss >= 0 && boss < kBossFlags) gProgress.bossFlags[boss] = 1;
  gBossDefeat.framesLeft = kBossDefeatFrames;
  gBossDefeat.boss = boss;
  gField.bossSequenceRunning = 1;
  // The boss's room empties at once and stays empty: no enemy, no shot, no spawning on this
  // map any more.
  for (Enemy& e : gEnemies.enemies) {
    e.life = 0;
    e.spawned = 0;
  }
  clearEnemies();
  for (int32_t& slot : gMap.spawnSlots) slot = 0;
  gMap.randomSpawnForbidden = 1;
}

// The end of the sequence: the field fades to white, the boss's map edits apply, the boss's
// message is read over the white picture, and the main loop fades back into the field.
void finishBossDefeat() {
  const int boss = gBossDefeat.boss;
  gHud.enemyBarFrames = 0;
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  fillScreenWhite();
  applyBossEdits(boss);
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
  captureWholeScreen(gApp.oldScreen);
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 1;
  showMessage(kMessageBossScript, boss, GameString());
  gBossDefeat.reset();
  gField.bossSequenceRunning = 0;
}

}  // namespace

int dropKindFor(int table, int r) {
  if (table < 0 || table >= kDropTableCount) return -1;
  const DropTable& t = kDropTables[table];
  for (int k = 0; k < t.count; ++k) {
    if (r <= t.ranges[k].last) return t.ranges[k].kind;
  }
  return -1;
}

void dropItem(int i) {
  const Enemy& e = gEnemies.enemies[i];
  if (gPools.dropCount > kMaxDrops) return;
  // The lucky star draws from 0..95 instead of 0..100: the same rate succeeds more often.
  if (plat::random(hasItem(kItemLuckyStar) ? 95 : 100) > e.dropRate) return;
  if (findFreeSlot(kPoolDrops) < 0) return;
  const int kind = dropKindFor(e.dropTable, plat::random(100));
  if (kind < 0) return;
  spawnDrop(e.x + e.width / 2 - 16, e.y + e.height / 2 - 16, kind);
}

void gainExperience(int enemyLevel) {
  Player& p = gPlayer;
  if (hardMode()) return;
  if (p.level < enemyLevel) p.exp += enemyLevel - p.level <= 32 ? 1 : 2;
  if (p.exp <= 99) return;
  if (p.level >= kMaxLevel) {
    p.exp = 99;
    return;
  }
  p.magic += 1;
  p.level += 1;
  p.maxLife += 1;
  p.life += 1;
  p.maxMagic += 1;
  p.exp = 0;
  p.levelUpFrames = kLevelUpSignFrames;
  playSe(kSeLevelUp);
}

void defeatEnemy(int i) {
  Enemy& e = gEnemies.enemies[i];
  gHud.enemyLife = 0;
  e.life = 0;

  const double angle = randomAngle();
  const double scale = (e.width + e.height) / 96 + plat::random(6) * 0.1 + 0.3;
  createEffect(kEffExplosion, 24, e.x + e.width / 2, e.y + e.height / 2, 1, angle, scale);

  gEnemies.enemyCount -= 1;
  if (e.spawned) gEnemies.spawnedEnemyCount -= 1;
  playSe(kSeBom01);

  dropItem(i);
  gainExperience(e.level);

  Player& p = gPlayer;
  if (hasItem(kItemDrainRing)) {
    p.magic += 4;
    if (p.magic > p.maxMagic) p.magic = p.maxMagic;
  }

  if (e.bossIndex >= 0) defeatBoss(e.bossIndex);
}

void runBossDefeatSequence() {
  BossDefeatState& b = gBossDefeat;
  if (b.framesLeft <= 0) return;
  if (b.framesLeft % 6 == 0) {
    const int dx = plat::random(360), dx2 = plat::random(360);
    const int dy = plat::random(240), dy2 = plat::random(240);
    const double angle = randomAngle();
    const double scale = 5.5 + plat::random(6) * 0.1;
    createEffect(kEffExplosion, 24, gPlayer.px - dx + dx2, gPlayer.py - dy + dy2, 1, angle, scale);
    playSe(kSeBom01);
  }
  b.framesLeft -= 1;
  if (b.framesLeft == 0) finishBossDefeat();
}
