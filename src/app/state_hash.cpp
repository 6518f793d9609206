/*
 * Folds chosen game state into a 32-bit FNV-1a hash. stateHash feeds the scene, save slot, title
 * sub-state and message window flag. The helpers then add the hero, live enemies, live shots and
 * drops, the map and the progress flags, and finally the platform's random state. Every value goes
 * in as eight bytes in a fixed order, so adding, removing or reordering any value changes every
 * hash, and stored fingerprints stop matching.
 */
#include "app/state_hash.h"

#include <bit>
#include <initializer_list>

#include "core/app_state.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"
#include "ui/message_window.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace {

// FNV-1a over the values in a fixed order; doubles by their bits (the same build replays them
// bit for bit).
struct Fnv {
  // 2166136261 and 16777619 are the standard 32-bit FNV offset basis and prime.
  uint32_t h = 2166136261u;
  void byte(uint8_t b) {
    h ^= b;
    h *= 16777619u;
  }
  // Feeds the lowest byte first whatever the host's byte order, so the same values hash the same
  // on any machine.
  void u64(uint64_t v) {
    for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  // Ints are widened to 64 bits first; a negative value is sign-extended, so -1 feeds eight 0xFF
  // bytes.
  void operator()(int64_t v) { u64(static_cast<uint64_t>(v)); }
  // Hashed by bit pattern, so 0.0 and -0.0 give different hashes.
  void operator()(double v) { u64(std::bit_cast<uint64_t>(v)); }
  void ints(std::initializer_list<int64_t> values) {
    for (int64_t v : values) (*this)(v);
  }
  void reals(std::initializer_list<double> values) {
    for (double v : values) (*this)(v);
  }
  template <typename T, size_t N>
  void list(const T (&values)[N]) {
    for (const T& v : values) (*this)(static_cast<int64_t>(v));
  }
  void text(const char* s) {
    for (; *s; ++s) byte(static_cast<uint8_t>(*s));
    // The zero byte ends each string, so "ab" then "c" hashes differently from "a" then "bc".
    byte(0);
  }
};

void hashPlayer(Fnv& f) {
  const Player& p = gPlayer;
  f.reals({p.x, p.y, p.vx, p.vy, p.magic});
  f.ints({p.px, p.py, p.life, p.maxLife, p.maxMagic, p.level, p.exp, p.coins, p.pendingCoins,
                    p.keys, p.shotType, p.airborne, p.facing, p.gameOver, p.dashState, p.swordState, p.chargeFrames,
                    p.doubleJumpUsed, p.airDashUsed, p.airDashFrames, p.invulnerableFrames, p.animState,
                    p.crouching, p.shotPose, p.liftIndex, p.ailment, p.ailmentFrames, p.levelUpFrames,
                    p.defenceLevel, p.magicRegenLevel, p.chargeLevel, p.fieldEvent});
  f.list(p.shotLevel);
  f.list(p.items);
}

void hashEnemies(Fnv& f) {
  f(static_cast<int64_t>(gEnemies.enemyCount));
  f(static_cast<int64_t>(gEnemies.spawnedEnemyCount));
  f(static_cast<int64_t>(gEnemies.spawnTimer));
  for (int i = 0; i < kMaxEnemies; ++i) {
    const Enemy& e = gEnemies.enemies[i];
    if (e.life <= 0) continue;
    // The slot index goes in before each live enemy, so the same enemy in another slot changes the
    // hash.
    f(static_cast<int64_t>(i));
    f.ints({e.x, e.y});
    f.reals({e.fx, e.fy});
    f.ints({e.life, e.pattern, e.phase, e.facing, e.airborne, e.stateTimer, e.phaseTimer, e.hitFlash,
                      e.bossIndex});
  }
  f(static_cast<int64_t>(gBossDefeat.framesLeft));
}

void hashPools(Fnv& f) {
  for (const PlayerShot& s : gPools.playerShots) {
    if (!s.inUse) continue;
    f.reals({s.x, s.y, s.vx, s.vy});
    f.ints({s.life, s.kind, s.power});
  }
  for (const EnemyShot& s : gPools.enemyShots) {
    if (!s.inUse) continue;
    f.reals({s.x, s.y, s.vx, s.vy});
    f.ints({s.life, s.power});
  }
  for (const Drop& d : gPools.drops) {
    if (!d.inUse) continue;
    f.ints({d.x, d.y, d.kind, d.life});
  }
  f.ints({gPools.playerShotCount, gPools.enemyShotCount, gPools.effectCount, gPools.dropCount,
                    gPools.vanishingCount});
}

void hashWorld(Fnv& f) {
  f.text(gMap.mapName.c_str());
  f.ints({gArea.mapIndex, gArea.gridX, gArea.gridY, gField.camera.camX, gField.camera.camY});
  // Bounded by both the count and the array size, as in the JSON dump.
  for (int i = 0; i < gMap.boxCount && i < kMaxBoxes; ++i) f(static_cast<int64_t>(gMap.boxes[i].closed));
  for (int i = 0; i < gMap.liftCount && i < kMaxLifts; ++i) {
    const Lift& l = gMap.lifts[i];
    f.ints({l.x, l.y, l.visible});
  }
}

void hashProgress(Fnv& f) {
  const Progress& g = gProgress;
  f.list(g.progressFlags);
  for (const auto& map : g.openedBoxes) f.list(map);
  for (const auto& map : g.pressedSwitches) f.list(map);
  f.list(g.mapPieces);
  f.list(g.shopSold);
  f.list(g.bossFlags);
}

}  // namespace

uint32_t stateHash() {
  Fnv f;
  f(static_cast<int64_t>(gApp.scene));
  f(static_cast<int64_t>(gApp.saveSlot));
  f(static_cast<int64_t>(gTitle.subState));
  f(static_cast<int64_t>(gMessageWindow.open));
  hashPlayer(f);
  hashEnemies(f);
  hashPools(f);
  hashWorld(f);
  hashProgress(f);
  // The random state goes in last, so two runs that agree on everything else still differ once
  // their random sequences part.
  f.u64(plat::randomState());
  return f.h;
}
