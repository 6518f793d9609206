// The enemy record's home: the pool, the kind table with its rosters and pictures, copying a
// kind into the pool, and the enemy's tile query that spawning and every behaviour use.
#include "enemies/enemy.h"

#include <cstdio>
#include <cstring>

#include "core/app_state.h"
#include "enemies/enemy_tables.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "world/map.h"

EnemyModule gEnemies;
EnemyKindTable gEnemyKinds;

void EnemyModule::reset() { std::memset(static_cast<void*>(this), 0, sizeof(*this)); }

EnemyKindTable::EnemyKindTable() { reset(); }

void EnemyKindTable::reset() {
  for (Enemy& k : kinds) resetEnemyKind(k);
  for (auto& set : images)
    for (int& h : set) h = -1;
  for (bool& r : pictureReported) r = false;
}

namespace {

// The kind's pictures: the file cut into its cells. A file that is missing or smaller than its
// cells leaves the slot without pictures; the kind still acts and hurts, and draws nothing.
void loadKindPictures(int slot, int variantIndex, const EnemySpecies& sp) {
  int* out = gEnemyKinds.images[slot];
  for (int c = 0; c < kEnemyImageCells; ++c) out[c] = -1;
  const GameString path = assetPath("\\data\\" + GameString::fromUtf8(kEnemyVariants[variantIndex].file));
  const int cells = sp.cells < kEnemyImageCells ? sp.cells : kEnemyImageCells;
  int whole = plat::loadImage(path.c_str());
  int w = 0, h = 0;
  const bool fits = whole > 0 && plat::imageSize(whole, &w, &h) == 0 && w >= cells * sp.cellW && h >= sp.cellH;
  plat::freeImage(whole);
  if (fits) {
    plat::loadImageCells(path.c_str(), cells, cells, 1, sp.cellW, sp.cellH, out);
    return;
  }
  // A missing file the platform layer reports itself, once. A short one is said here, once per
  // variant rather than at every map of its set.
  static_assert(kVariantCount <= sizeof(gEnemyKinds.pictureReported));
  if (whole > 0 && !gEnemyKinds.pictureReported[variantIndex]) {
    gEnemyKinds.pictureReported[variantIndex] = true;
    std::fprintf(stderr, "enemy picture %s is smaller than its %d cells of %d x %d; the enemy is not drawn\n",
                 path.toUtf8().c_str(), cells, sp.cellW, sp.cellH);
  }
}

void applyAttacks(Enemy& k, const EnemyAttackRow& row) {
  k.shotBaseInterval = row.wait;
  k.attackWeight[0] = row.weight0;
  k.attackWeight[1] = row.weight1;
  for (int a = 0; a < kEnemyAttacks; ++a) {
    const EnemyAttack& at = row.attacks[a];
    k.aimMode[a] = at.aim;
    k.fanCount[a] = at.fanCount;
    k.fanDivisor[a] = at.fanDivisor;
    k.burstLength[a] = at.burst;
    k.burstGap[a] = at.gap;
    k.shotSpeed[a] = at.speed;
    k.shotRow[a] = at.row;
    k.shotKind[a] = at.kind;
    k.shotPower[a] = at.power;
    k.shotEffect[a] = at.effect;
  }
}

// The finishing step of a roster slot: first wait, scale, touch power, maximum life.
void finishKind(Enemy& k) {
  k.shotInterval = k.shotBaseInterval;
  if (k.scale != 1) {
    const int s = k.scale;
    k.width *= s;
    k.height *= s;
    k.bodyTop *= s;
    k.bodyBottom *= s;
    k.bodyLeft *= s;
    k.bodyRight *= s;
    k.hurtBottom *= s;
    k.hurtLeft *= s;
    k.hurtRight *= s;
    if (k.hurtTop != -1) k.hurtTop *= s;
  }
  // A kind without its own touch power hurts like its first attack; one whose first attack has
  // no power fires shots as strong as its touch.
  if (k.contactPower == 0) k.contactPower = k.shotPower[0];
  if (k.shotPower[0] == 0) k.shotPower[0] = k.contactPower;
  k.maxLife = k.life;
}

}  // namespace

void resetEnemyKind(Enemy& k) {
  std::memset(static_cast<void*>(&k), 0, sizeof(k));
  k.hurtTop = -1;
  k.scale = 1;
  k.shotBaseInterval = 100;
  k.currentAttack = -1;
  for (int a = 0; a < kEnemyAttacks; ++a) {
    k.burstGap[a] = 8;
    k.fanDivisor[a] = 10;
  }
  k.attackWeight[0] = k.attackWeight[1] = 100;
  k.dropRate = 60;
  k.bossIndex = -1;
  for (double& f : k.damageFactor) f = 1.0;
}

void setUpEnemyKind(const char* sjisName, int variant, int slot) {
  if (slot < 0 || slot >= kRosterSlots) return;
  const int species = findEnemySpecies(sjisName);
  if (species == kNoSpecies) return;
  const int index = findEnemyVariant(species, variant);
  if (index < 0) return;
  const EnemySpecies& sp = kEnemySpecies[species];
  const EnemyVariant& v = kEnemyVariants[index];
  Enemy& k = gEnemyKinds.kinds[slot];

  k.width = sp.cellW;
  k.height = sp.cellH;
  k.bodyLeft = sp.body[0];
  k.bodyTop = sp.body[1];
  k.bodyRight = sp.body[2];
  k.bodyBottom = sp.body[3];
  k.hurtLeft = sp.hurt[0];
  k.hurtTop = sp.hurt[1];
  k.hurtRight = sp.hurt[2];
  k.hurtBottom = sp.hurt[3];
  for (int s = 0; s < kEnemyAnimSteps; ++s) {
    k.animCells[s] = sp.anim[s].cell;
    k.animDurations[s] = sp.anim[s].frames;
  }
  k.muzzleX = sp.muzzleX;
  k.muzzleY = sp.muzzleY;

  k.scale = v.scale;
  k.pattern = v.pattern;
  k.life = v.life;
  k.level = v.level;
  k.contactPower = v.touch;
  k.contactEffect = v.effect;
  k.defence = v.defence;
  k.speed = v.speed;
  k.verticalSpeed = v.verticalSpeed;
  k.flying = (v.flags & kFlyF) ? 1 : 0;
  k.ghost = (v.flags & kGhostG) ? 1 : 0;
  k.actsWhileHit = (v.flags & kActsA) ? 1 : 0;
  k.knockbackResistance = (v.flags & kKnock2) ? 2 : (v.flags & kKnock1) ? 1 : 0;
  k.invulnerable = (v.flags & kInvulI) ? 1 : 0;
  k.bossIndex = v.boss;
  k.dropRate = v.dropRate;
  k.dropTable = v.dropTable;
  k.alpha = v.alpha;
  for (int c = 0; c < kDamageClasses; ++c) k.damageFactor[c] = v.damage.f[c];
  if (const EnemyAttackRow* row = findEnemyAttacks(species, variant)) applyAttacks(k, *row);
  k.imageSet = slot;

  loadKindPictures(slot, index, sp);
}

void setUpNeedleTraps() {
  for (int slot = kFirstNeedleTrap; slot < kEnemyKinds; ++slot) {
    Enemy& k = gEnemyKinds.kinds[slot];
    std::memset(static_cast<void*>(&k), 0, sizeof(k));
    k.imageSet = kFirstNeedleTrap;
    k.width = k.height = 32;
    k.bodyLeft = k.bodyTop = 1;
    k.bodyRight = k.bodyBottom = 31;
    k.hurtTop = -1;
    k.scale = 1;
    k.life = k.maxLife = 64;
    k.contactPower = 24;
    k.defence = 256;
    k.speed = 2.0;
    k.flying = 1;
    k.bossIndex = -1;
    k.shotBaseInterval = 100;
    k.currentAttack = -1;
    for (int a = 0; a < kEnemyAttacks; ++a) k.burstGap[a] = 8;
    // Every damage factor stays 0: any weapon hit is a blocked hit, so traps cannot be destroyed.
  }
  // 11 still; 12 and 14 slide sideways; 13 and 15 slide up and down.
  gEnemyKinds.kinds[12].pattern = 1;
  gEnemyKinds.kinds[13].verticalSpeed = 2.0;
  gEnemyKinds.kinds[14].pattern = 1;
  gEnemyKinds.kinds[14].speed = 4.0;
  gEnemyKinds.kinds[15].verticalSpeed = 4.0;
}

void loadEnemySet() {
  for (Enemy& e : gEnemies.enemies) {
    e.life = 0;
    e.spawned = 0;
  }
  for (int slot = 0; slot < kRosterSlots; ++slot) {
    for (int& h : gEnemyKinds.images[slot]) {
      plat::freeImage(h);
      h = -1;
    }
    resetEnemyKind(gEnemyKinds.kinds[slot]);
  }
  gEnemies.spawnedEnemyCount = 0;
  gEnemies.enemyCount = 0;
  const int set = gMap.enemySet;
  if (set >= 1 && set <= kEnemySets) {
    for (int slot = 0; slot < kRosterSlots; ++slot) {
      const RosterEntry& r = kEnemyRosters[set][slot];
      if (r.species != kNoSpecies) setUpEnemyKind(enemySpeciesName(r.species), r.variant, slot);
    }
  }
  for (int slot = 0; slot < kRosterSlots; ++slot) finishKind(gEnemyKinds.kinds[slot]);
}

void spawnEnemy(int poolIndex, int kind) {
  if (poolIndex < 0 || poolIndex >= kMaxEnemies) return;
  Enemy& e = gEnemies.enemies[poolIndex];
  if (kind < 0 || kind >= kEnemyKinds) {
    e.life = 0;
    return;
  }
  // Everything comes from the kind but the place and the spawned mark the caller set.
  const int32_t x = e.x, y = e.y, spawned = e.spawned;
  const double fx = e.fx, fy = e.fy;
  e = gEnemyKinds.kinds[kind];
  e.x = x;
  e.y = y;
  e.fx = fx;
  e.fy = fy;
  e.spawned = spawned;
  e.stateTimer = e.phase = e.phaseTimer = 0;
  e.moveX = e.moveY = 0;
  e.animTick = e.animStep = 0;
  e.hitFlash = 0;
  e.fallSpeed = 0;
  e.airborne = 1;  // a walker falls until it finds ground; a flyer starts with its flight on
  e.facing = e.x > gPlayer.px ? -1 : 1;
  // A defeated boss never returns.
  if (e.bossIndex >= 0 && e.bossIndex < 16 && gProgress.bossFlags[e.bossIndex]) e.life = 0;
}

void placeEnemy(int i, int tileX, int tileY, int kind) {
  if (i < 0 || i >= kMaxEnemies) return;
  // A placement far outside the grid stays far outside (the enemy pass removes enemies that
  // leave the map); the bound only keeps the pixel position a sane number.
  auto clampTile = [](int32_t v) { return v < -4096 ? -4096 : v > 4096 ? 4096 : v; };
  Enemy& e = gEnemies.enemies[i];
  e.x = clampTile(tileX) * kTileSize;
  e.y = clampTile(tileY) * kTileSize;
  e.fx = e.x;
  e.fy = e.y;
  e.spawned = 0;
  spawnEnemy(i, kind);
}

int isBlockFree(int column, int row, int rows, int columns) {
  if (columns < 0) return 1;
  for (int c = column; c <= column + columns; ++c) {
    if (c < 0 || c >= kMapColumns) continue;  // outside the stored grid lies nothing
    for (int r = row; r < row + rows; ++r) {
      if (r < 0 || r >= kMapRows) continue;
      if (tileAt(c, r) != 0) return 0;
    }
  }
  return 1;
}

int enemyHitsTiles(int side, int i) {
  const Enemy& e = gEnemies.enemies[i];
  if (e.ghost) return 0;
  const int X = static_cast<int>(e.fx), Y = static_cast<int>(e.fy);
  const int left = X + e.bodyLeft, top = Y + e.bodyTop;
  const int w = e.bodyRight - e.bodyLeft, h = e.bodyBottom - e.bodyTop;
  // One-way floors (attribute 20) carry an enemy standing on them but stop nothing else.
  const int limit = side == kSideBottom ? 19 : 20;
  switch (side) {
    case kSideLeft:
    case kSideRight: {
      const int x = side == kSideLeft ? left : left + w;
      for (int k = 0; 32 * k < h; ++k) {
        if (tileAttributeAt(x, top + 32 * k) > limit) return 1;
      }
      return tileAttributeAt(x, Y + e.bodyBottom) > limit ? 1 : 0;
    }
    case kSideTop:
    case kSideBottom: {
      const int y = side == kSideTop ? top : top + h;
      for (int k = 0; 32 * k < w; ++k) {
        if (tileAttributeAt(left + 32 * k, y) > limit) return 1;
      }
      return tileAttributeAt(X + e.bodyRight, y) > limit ? 1 : 0;
    }
    default: return 0;
  }
}

void removeEnemy(int i) {
  Enemy& e = gEnemies.enemies[i];
  if (e.life == 0) return;
  e.life = 0;
  gEnemies.enemyCount -= 1;
  if (e.spawned) gEnemies.spawnedEnemyCount -= 1;
}

void clearEnemies() {
  for (Enemy& e : gEnemies.enemies) e.life = 0;
  gEnemies.enemyCount = 0;
  gEnemies.spawnTimer = 0;
  gEnemies.spawnedEnemyCount = 0;
  for (EnemyShot& s : gPools.enemyShots) s.inUse = 0;
  gPools.enemyShotCount = 0;
}
