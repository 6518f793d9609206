/*
 * Keeps the global picture-handle tables and fills them from the asset tables. reset marks every
 * handle -1; loadStartupImages fills one row of cells per start-up entry. loadWeaponImages frees
 * and reloads the charge and sword handles whenever the charge level or the blade changes.
 */
#include "core/images.h"

#include "core/app_state.h"
#include "platform/platform.h"

ImageModule gImages;

void ImageModule::reset() {
  for (auto& sheet : cells)
    for (int& h : sheet) h = -1;
  for (int& h : chargeShot) h = -1;
  for (int& h : chargeSparkle) h = -1;
  for (auto& set : sword)
    for (int& h : set) h = -1;
  needleTrap = -1;
}

void loadImageAsset(const ImageAsset& asset, int* out) {
  GameString path = assetPath(asset.path);
  // A whole picture uses only out[0]; otherwise out must have room for asset.cells handles.
  if (asset.cells == 0) {
    out[0] = plat::loadImage(path.c_str());
    return;
  }
  plat::loadImageCells(path.c_str(), asset.cells, asset.columns, asset.rows, asset.cellW, asset.cellH, out);
}

void loadStartupImages() {
  for (int i = 0; i < kStartupImageCount; ++i) loadImageAsset(kStartupImages[i], gImages.cells[i]);
}

void loadWeaponImages(int chargeLevel, bool drainBlade) {
  for (int& h : gImages.chargeShot) {
    plat::freeImage(h);
    h = -1;
  }
  for (int& h : gImages.chargeSparkle) {
    plat::freeImage(h);
    h = -1;
  }
  // Charge level 3 gives tier 0, level 7 gives tier 1, and level 8 or above gives tier 2.
  int tier = chargeLevel < 4 ? 0 : chargeLevel < 8 ? 1 : 2;
  loadImageAsset(kChargeShotImages[tier], gImages.chargeShot);
  loadImageAsset(kChargeSparkleImages[tier], gImages.chargeSparkle);

  for (auto& set : gImages.sword)
    for (int& h : set) {
      plat::freeImage(h);
      h = -1;
    }
  int blade = drainBlade ? 1 : 0;
  for (int s = 0; s < 3; ++s) loadImageAsset(kSwordImages[blade][s], gImages.sword[s]);
}
