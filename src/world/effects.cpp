// Effects: short animations played once (muzzle flashes, hits, explosions, breaking blocks,
// the double-jump ring, the shot-change flash), drawn additively over the HUD.
#include "core/images.h"
#include "platform/platform.h"
#include "player/player.h"
#include "world/field_state.h"
#include "world/tile_map.h"

namespace {

enum EffectStyle : int {
  kMuzzle,         // rotated about (sx + 20, sy + 20) when angled, else plain or mirrored
  kPlain,          // at (sx, sy)
  kRotatedScaled,  // centred on (sx, sy), rotated and scaled
  kChargeMuzzle,   // rotated about (sx + 20, sy + 20) at scale 1.5
};

struct EffectLook {
  int image;       // start-up picture
  int cells;
  int style;
  int followsHero; // x is an offset from the hero's x
};

// clang-format off
constexpr EffectLook kEffectLooks[] = {
  {kImgEfShot1,        8,  kMuzzle,        1},  // 0
  {kImgEfShot2,        8,  kMuzzle,        1},  // 1
  {kImgEfShot3,        8,  kMuzzle,        1},  // 2
  {kImgEfShot4,        8,  kMuzzle,        1},  // 3
  {kImgEfShot5,        8,  kMuzzle,        1},  // 4
  {kImgEfBulletChange, 16, kPlain,         0},  // 5 fixed at (4, 4) over the shot icon
  {kImgEfSwordHit01,   8,  kRotatedScaled, 0},  // 6
  {kImgEfHit01,        8,  kPlain,         0},  // 7
  {kImgEfHit02,        16, kPlain,         0},  // 8
  {kImgEfHit03,        12, kRotatedScaled, 0},  // 9
  {kImgEfBom01,        24, kRotatedScaled, 0},  // 10
  {kImgEfHitBlast,     16, kRotatedScaled, 0},  // 11
  {kImgEfBlockBreak,   16, kRotatedScaled, 0},  // 12
  {kImgEfBlockCreate,  16, kRotatedScaled, 0},  // 13
  {kImgEfBulletChange, 16, kRotatedScaled, 0},  // 14
  {kImgEfDoubleJump,   8,  kPlain,         0},  // 15
  {kImgEfChargeShot,   12, kChargeMuzzle,  1},  // 16
};
// clang-format on
constexpr int kEffectKinds = sizeof(kEffectLooks) / sizeof(kEffectLooks[0]);

void drawEffect(const Effect& e) {
  if (e.kind < 0 || e.kind >= kEffectKinds) return;
  const EffectLook& look = kEffectLooks[e.kind];
  if (e.frame < 0 || e.frame >= look.cells) return;
  int image = gImages.cells[look.image][e.frame];
  const Camera& cam = gField.camera;
  int sx = static_cast<int>(e.x) - cam.camX + (look.followsHero ? gPlayer.px : 0);
  int sy = static_cast<int>(e.y) - cam.camY;
  switch (look.style) {
    case kMuzzle:
      if (e.angle != 0.0) {
        plat::drawImageRotated(sx + 20, sy + 20, 1.0, e.angle, image, true);
      } else if (e.facing < 1) {
        plat::drawImageMirrored(sx, sy, image, true);
      } else {
        plat::drawImage(sx, sy, image, true);
      }
      break;
    case kPlain:
      if (e.kind == kEffShotChange) {
        plat::drawImage(4, 4, image, true);
      } else {
        plat::drawImage(sx, sy, image, true);
      }
      break;
    case kRotatedScaled:
      plat::drawImageRotated(sx, sy, e.scale, e.angle, image, true);
      break;
    case kChargeMuzzle:
      plat::drawImageRotated(sx + 20, sy + 20, 1.5, e.angle, image, true);
      break;
  }
}

}  // namespace

int createEffect(int kind, int frames, double x, double y, int facing, double angle, double scale) {
  int slot = findFreeSlot(kPoolEffects);
  if (slot < 0) return -1;
  Effect& e = gPools.effects[slot];
  e.inUse = 1;
  e.kind = kind;
  e.frame = 0;
  e.frames = frames;
  e.facing = facing;
  e.angle = angle;
  e.scale = scale;
  e.x = x;
  e.y = y;
  ++gPools.effectCount;
  return slot;
}

void updateEffects() {
  if (gPools.effectCount == 0) return;
  plat::setBlendMode(plat::kBlendAdd, 255);
  for (int i = 0; i < kMaxEffects && gPools.effectCount > 0; ++i) {
    Effect& e = gPools.effects[i];
    if (!e.inUse) continue;
    drawEffect(e);
    if (++e.frame >= e.frames) {
      e.inUse = 0;
      --gPools.effectCount;
    }
  }
  plat::setBlendMode(plat::kBlendNone, 0);
}
