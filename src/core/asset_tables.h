// The pictures the game keeps for its whole run, loaded at start-up in this order, and the
// weapon pictures that follow the charge-shot level and the drain blade.
#pragma once

struct ImageAsset {
  const char* path;  // relative to the working directory, game form ("\data\...")
  int cells;         // 0: a single picture loaded whole
  int columns, rows;
  int cellW, cellH;
};

enum StartupImage : int {
  kImgPlayer, kImgPlayerShot1a, kImgPlayerShot1b, kImgPlayerShot2a, kImgPlayerShot2b,
  kImgPlayerShot3a, kImgPlayerShot3b, kImgPlayerDash, kImgBullet01, kImgBullet02,
  kImgItemBox, kImgCube, kImgItem, kImgStBullet, kImgLifeBar, kImgMagicBar, kImgExpBar,
  kImgEnemyBar, kImgLevelBar, kImgStItem, kImgItemIcon, kImgFieldIcon, kImgFont, kImgFont2,
  kImgFont3, kImgStatus1, kImgStatus2, kImgStatus3, kImgChangeWindow, kImgCursor1, kImgCursor2,
  kImgBudState, kImgLevelUp, kImgMaskCandle, kImgEfShot1, kImgEfShot2, kImgEfShot3, kImgEfShot4,
  kImgEfShot5, kImgEfChargeShot, kImgEfDoubleJump, kImgEfBulletChange, kImgStar, kImgEfHit01,
  kImgEfHit02, kImgEfHit03, kImgEfHitBlast, kImgEfSwordHit01, kImgEfBom01, kImgEfBlockBreak,
  kImgEfBlockCreate,
  kStartupImageCount
};

extern const ImageAsset kStartupImages[kStartupImageCount];

// Charge shot (4 cells) and charge sparkle (15 cells) by charge-shot level: below 4, 4..7, 8+.
extern const ImageAsset kChargeShotImages[3];
extern const ImageAsset kChargeSparkleImages[3];
// Sword sheets (standing, air, crouching slash): [0] plain magic sword, [1] drain blade.
extern const ImageAsset kSwordImages[2][3];

// Other fixed pictures: single images loaded by the scenes that show them.
extern const char* const kNeedleTrapImage;  // loaded at start-up, one picture
extern const char* const kLogoImage;
extern const char* const kGameOverImage;
extern const char* const kTitleImages[5];   // far layer, near layer, logo, menu frame, menu back
extern const char* const kOpeningImages[6][2];  // fade-in picture, page picture
extern const ImageAsset kMessageWindowImages[3];  // styles 0, 1, 2: frame and background cells

// Menu and scene pictures, loaded by the scene that shows them.
extern const char* const kStatusMenuImage;       // full-screen status page frame
extern const char* const kWorldMapImage;         // full-screen world map frame
extern const char* const kShopWindowImages[2];   // frame, background (drawn at 16, 48)
extern const char* const kHomeImages[3];         // the room, window frame, window background
extern const ImageAsset kConfigWindowImage;      // frame and background cells
extern const char* const kEndingImages[8];
extern const char* const kScoreImage;
extern const char* const kWindowIconImage;       // the window's icon
