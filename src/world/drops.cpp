/*
 * Pools the drops that lie on the field. spawnDrop fills a free slot and raises dropCount. Once
 * per frame, updateDrops walks the in-use slots. A slot that collectDrop finds touching the hero
 * is freed once its kDropEffects row has been added to the hero and clamped. Any other slot is
 * drawn, animated and aged until its lifetime runs out. dropCount is lowered on every freeing,
 * which keeps it equal to the number of in-use slots that updateDrops counts on.
 */
#include "world/drops.h"

#include "core/app_state.h"
#include "core/images.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"
#include "world/tile_map.h"

namespace {

struct DropEffect {
  int coins, life, magic, keys;
  int sound;  // 1: the item sound plays (coins sound while they are counted in)
};

// clang-format off
constexpr DropEffect kDropEffects[] = {
  // coins life magic keys sound
  {1,     0,   0,   0,   0},  // 0 one coin
  {5,     0,   0,   0,   0},  // 1 five coins
  {20,    0,   0,   0,   0},  // 2 twenty coins
  {0,    16,   0,   0,   1},  // 3 small life
  {0,    48,   0,   0,   1},  // 4 large life
  {0,     0,  48,   0,   1},  // 5 magic
  {0,     0,   0,   1,   1},  // 6 key
};
// clang-format on
constexpr int kDropKinds = sizeof(kDropEffects) / sizeof(kDropEffects[0]);

}  // namespace

// Returns the slot index, or -1 without changing dropCount when no slot is free.
int spawnDrop(int x, int y, int kind) {
  int slot = findFreeSlot(kPoolDrops);
  if (slot < 0) return -1;
  gPools.drops[slot] = {x, y, kind, 0, 0, kDropLifetime, 1};
  ++gPools.dropCount;
  return slot;
}

int collectDrop(int i) {
  // Nothing is collected while a transition is pending.
  if (gApp.pendingTransition > 0) return 0;
  const Drop& d = gPools.drops[i];
  Player& p = gPlayer;
  // The pickup box spans x from px + 22 to px + 42 and y from top to py + 56. Crouching lowers the
  // top by 16.
  int top = p.py + 4 + 16 * p.crouching;
  bool touched = d.x < p.px + 42 && p.px + 22 < d.x + 32 && d.y < p.py + 56 && top < d.y + 32;
  if (!touched) return 0;
  // An unknown kind is still collected, only with no effect.
  if (d.kind >= 0 && d.kind < kDropKinds) {
    const DropEffect& fx = kDropEffects[d.kind];
    p.pendingCoins += fx.coins;
    p.life += fx.life;
    p.magic += fx.magic;
    p.keys += fx.keys;
    if (fx.sound) playSe(kSeItemGet02);
  }
  if (p.life > p.maxLife) p.life = p.maxLife;
  if (p.magic > p.maxMagic) p.magic = p.maxMagic;
  if (p.keys > 99) p.keys = 99;
  return 1;
}

void updateDrops() {
  int left = gPools.dropCount;
  if (left == 0) return;
  const Camera& cam = gField.camera;
  // left counts down the in-use slots still to visit, so the loop stops after the last one.
  for (int i = 0; i < kMaxDrops && left > 0; ++i) {
    Drop& d = gPools.drops[i];
    if (!d.inUse) continue;
    --left;
    if (collectDrop(i)) {
      d.inUse = 0;
      --gPools.dropCount;
      continue;
    }
    // Six cells per kind: kind 6, frame 5 gives cell 41, the last of 42.
    int cell = 6 * d.kind + d.frame;
    if (cell >= 0 && cell < 42) plat::drawImage(d.x - cam.camX, d.y - cam.camY, gImages.cells[kImgItem][cell], true);
    // The frame advances every 6 ticks and loops over 6 cells, a 36-frame cycle.
    if (++d.tick > 5) {
      d.tick = 0;
      if (++d.frame > 5) d.frame = 0;
    }
    // Starting at 1200, a drop is drawn 1201 times before it vanishes.
    if (--d.life < 0) {
      d.inUse = 0;
      --gPools.dropCount;
    }
  }
}
