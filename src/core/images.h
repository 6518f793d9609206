// Handles of the pictures kept for the whole run (loaded at start-up) and of the weapon
// pictures that follow the hero's charge-shot level and drain blade.
#pragma once

#include "core/asset_tables.h"

constexpr int kMaxSheetCells = 96;

struct ImageModule {
  int cells[kStartupImageCount][kMaxSheetCells];  // single pictures use cell 0
  int chargeShot[4];
  int chargeSparkle[15];
  int sword[3][8];  // standing, air, crouching slash
  int needleTrap;
  void reset();  // every handle -1 (nothing loaded)
};

extern ImageModule gImages;

// Loads the start-up table in its order.
void loadStartupImages();
// Releases and loads the charge-shot, charge-sparkle and sword pictures for a charge-shot level
// and whether the blade is the drain blade (refreshWeaponImages passes the hero's).
void loadWeaponImages(int chargeLevel, bool drainBlade);
// Loads one table entry into out (cells or a single picture in out[0]).
void loadImageAsset(const ImageAsset& asset, int* out);
