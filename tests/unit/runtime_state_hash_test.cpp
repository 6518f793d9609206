// The state hash a recording checks its replay against: every field it covers moves it.
#include <gtest/gtest.h>

#include <functional>

#include "app/reset_all_state.h"
#include "app/state_hash.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "support/headless_game.h"
#include "save/save_data.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

// Runs each test on a headless game set up under the name "hash".
class StateHash : public testgame::HeadlessGameTest {
 protected:
  StateHash() : HeadlessGameTest("hash") {}
};

// Each case rebuilds the same baseline, changes one field and expects a different hash, so a field
// left out of stateHash fails here under its own name.
TEST_F(StateHash, ChangingAnyOneHashedFieldChangesTheHash) {
  struct Case {
    const char* field;
    // A change can also be a call: the dice case only draws a random number, so it passes only if
    // the generator's state is part of the hash.
    std::function<void()> change;
  } cases[] = {
      {"coins", [] { gPlayer.coins += 1; }},
      {"pending coins", [] { gPlayer.pendingCoins += 1; }},
      {"hero x", [] { gPlayer.x += 0.25; }},
      {"hero life", [] { gPlayer.life -= 1; }},
      {"shot type", [] { gPlayer.shotType = 2; }},
      {"an item flag", [] { gPlayer.items[7] = 1; }},
      {"a shot level", [] { gPlayer.shotLevel[3] = 1; }},
      {"enemy life", [] { gEnemies.enemies[4].life -= 1; }},
      {"enemy x", [] { gEnemies.enemies[4].fx += 0.5; }},
      {"enemy state timer", [] { gEnemies.enemies[4].stateTimer += 1; }},
      {"spawn timer", [] { gEnemies.spawnTimer += 1; }},
      {"boss-defeat frames", [] { gBossDefeat.framesLeft = 10; }},
      {"an enemy shot", [] { gPools.enemyShots[2].life -= 1; }},
      {"a player shot", [] { gPools.playerShots[1].x += 1; }},
      {"a drop", [] { gPools.drops[3].kind += 1; }},
      {"drop count", [] { gPools.dropCount += 1; }},
      {"map name", [] { gMap.mapName = GameString("Slime_1-2"); }},
      {"camera", [] { gField.camera.camX += 1; }},
      {"shop flags", [] { gProgress.shopSold[5] = 1; }},
      {"boss flags", [] { gProgress.bossFlags[3] = 1; }},
      {"map pieces", [] { gProgress.mapPieces[17] = 1; }},
      {"opened boxes", [] { gProgress.openedBoxes[9][2] = 1; }},
      {"progress flags", [] { gProgress.progressFlags[6] = 1; }},
      {"dice", [] { plat::random(10); }},
  };
  // One baseline with an enemy, shots and a drop in play, so that their fields are hashed.
  auto baseline = [] {
    // Resetting first undoes the previous case's change, and reseeding fixes the random generator,
    // so every baseline starts from identical state.
    resetAllState();
    plat::seedRandom(5);
    gMap.mapName = GameString("Slime_1-1");
    gPlayer.coins = 100;
    gPlayer.life = 50;
    Enemy& e = gEnemies.enemies[4];
    e.life = 30;
    // Both fx and x are set so the enemy's two coordinates agree.
    e.fx = e.x = 400;
    gEnemies.enemyCount = 1;
    gPools.enemyShots[2].inUse = 1;
    gPools.enemyShots[2].life = 200;
    gPools.playerShots[1].inUse = 1;
    gPools.drops[3].inUse = 1;
    gPools.drops[3].kind = 1;
    return stateHash();
  };
  const uint32_t base = baseline();
  // A second baseline must reproduce base; otherwise every EXPECT_NE below could pass for the
  // wrong reason.
  EXPECT_EQ(baseline(), base) << "the same state hashes the same";
  for (const Case& c : cases) {
    // The returned hash is discarded; the call is made only to restore the baseline state.
    baseline();
    c.change();
    EXPECT_NE(stateHash(), base) << c.field;
  }
}

}  // namespace
