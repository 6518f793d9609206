#include "enemies/enemy.h"

#include <cstring>

EnemyModule gEnemies;

void EnemyModule::reset() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

// Enemy species, behaviours and spawning arrive with the enemy roster; until then maps are
// placed without enemies.
void rebuildEnemyKindTable(int) {}
void placeEnemy(int i, int) {
  if (i >= 0 && i < kMaxEnemies) gEnemies.enemies[i].life = 0;
}
void spawnRandomEnemies(int) {}
void updateEnemies() {}

void clearEnemies() {
  for (auto& e : gEnemies.enemies) e.life = 0;
  gEnemies.enemyCount = 0;
  gEnemies.randomSpawnTimer = 0;
  gEnemies.randomSpawned = 0;
  for (auto& s : gPools.enemyShots) s.inUse = 0;
  gPools.enemyShotCount = 0;
}
