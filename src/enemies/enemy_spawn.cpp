// The random spawner: now and then a creature of one of the map's spawn slots enters just
// outside the view, on the side the hero is heading for, standing on ground or flying.
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/map.h"

namespace {

constexpr int kViewRows = 15;  // rows of the 480-pixel view
// Near the map's left and right ends the view cannot scroll further: enemies enter from the
// other side.
constexpr int kLeftEndCamera = 65, kRightEndCamera = 1727;

}  // namespace

void updateRandomSpawning(int viewLeft) {
  EnemyModule& m = gEnemies;
  if (m.enemyCount >= kMaxEnemies || m.spawnedEnemyCount >= gArea.spawnLimit || gMap.randomSpawnForbidden) return;

  m.spawnTimer += 1;
  const int interval = gArea.spawnInterval;
  if (m.spawnTimer < interval + plat::random(3 * interval)) return;

  int k = plat::random(8);
  for (int draws = 1; gMap.spawnSlots[k] == 0 && draws < 9; ++draws) k = plat::random(8);
  m.spawnTimer = 0;
  if (gMap.spawnSlots[k] == 0) return;

  const Enemy& kind = gEnemyKinds.kinds[k];
  const int w = kind.width, h = kind.height;
  const int wt = w / 32, ht = h / 32;

  const int leftX = viewLeft - w + 1, rightX = viewLeft + 639;
  bool left;
  if (gPlayer.vx < 0) {
    left = true;
  } else if (gPlayer.vx > 0) {
    left = false;
  } else {
    left = plat::random(100) < 51;
  }
  const int camX = gField.camera.camX, camY = gField.camera.camY;
  if (camX < kLeftEndCamera) left = false;
  if (camX > kRightEndCamera) left = true;
  const int x = left ? leftX : rightX;

  const int c = x / 32;
  const int range = kViewRows - ht;
  int row = plat::random(range) + camY / 32;
  if (!kind.ghost) {
    if (range < 1) return;
    int tries = 0;
    while (isBlockFree(c, row, ht, wt) == 0) {
      row -= 1;
      tries += 1;
      if (row < 0) row = range;
      if (tries >= range) return;
    }
  }
  int y = 32 * row;
  if (!kind.flying) {
    int r = row + 1;
    while (r <= camY / 32 - ht + kViewRows && isBlockFree(c, r, ht, wt) == 1) r += 1;
    y = 32 * (r - 1);
  }

  const int slot = findFreeSlot(kPoolEnemies);
  if (slot < 0) return;
  Enemy& e = m.enemies[slot];
  e.x = x;
  e.y = y;
  e.fx = x;
  e.fy = y;
  e.spawned = 1;
  spawnEnemy(slot, k);
  m.spawnedEnemyCount += 1;
  m.enemyCount += 1;
  e.spawned = 1;
}
