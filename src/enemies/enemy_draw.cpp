// Drawing an enemy: its kind's picture cell for the animation step, mirrored when it faces
// left, enlarged about its centre when scaled, see-through when it has an alpha, and drawn a
// second time with additive blending while it flashes from a hit.
#include "core/images.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "world/field_state.h"

void drawEnemy(int i, int flash) {
  const Enemy& e = gEnemies.enemies[i];
  const int sx = e.x - gField.camera.camX, sy = e.y - gField.camera.camY;
  if (e.imageSet >= kFirstNeedleTrap) {
    // Needle traps have one picture, never mirrored.
    plat::drawImage(sx, sy, gImages.needleTrap, true);
    return;
  }
  if (e.imageSet < 0) return;
  const int step = e.animStep >= 0 && e.animStep < kEnemyAnimSteps ? e.animStep : 0;
  const int cell = e.animCells[step];
  if (cell < 0 || cell >= kEnemyImageCells) return;
  const int image = gEnemyKinds.images[e.imageSet][cell];
  if (image <= 0) return;
  const bool mirrored = e.facing < 1;
  const int passes = flash == 1 ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass) {
    bool blended = false;
    if (pass == 0 && e.alpha > 0) {
      plat::setBlendMode(plat::kBlendAlpha, e.alpha);
      blended = true;
    } else if (pass == 1) {
      plat::setBlendMode(plat::kBlendAdd, 255);
      blended = true;
    }
    if (e.scale == 1) {
      if (mirrored) plat::drawImageMirrored(sx, sy, image, true);
      else plat::drawImage(sx, sy, image, true);
    } else {
      plat::drawImageRotated(sx + e.width / 2, sy + e.height / 2, e.scale, 0.0, image, true, mirrored);
    }
    if (blended) plat::setBlendMode(plat::kBlendNone, 0);
  }
}
