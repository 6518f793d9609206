// Enemies: the pool of live enemies and the per-frame passes over them.
#pragma once

#include <cstdint>

#include "world/tile_map.h"

struct Enemy {
  double x, y;
  int32_t ix, iy;
  int32_t kind;
  int32_t life;  // a slot is free while life is 0
  int32_t maxLife;
};

struct EnemyModule {
  Enemy enemies[kMaxEnemies];
  int enemyCount;
  int randomSpawnTimer;
  int randomSpawned;
  void reset();
};
extern EnemyModule gEnemies;

// Rebuilds the enemy kind table for the map's enemy set.
void rebuildEnemyKindTable(int enemySet);
// Sets enemy i up as a copy of kind-table slot `kind` at its placed position.
void placeEnemy(int i, int kind);
// Random spawning near the view.
void spawnRandomEnemies(int viewLeft);
// Moves, animates and draws every live enemy.
void updateEnemies();
// Removes every enemy and enemy shot (a defeated boss's room).
void clearEnemies();
