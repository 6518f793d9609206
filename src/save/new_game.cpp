// The new-game state: every module's state put back to the values a fresh game starts with.
#include "app/app_state.h"
#include "app/debug_settings.h"
#include "enemies/enemy.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "player/player.h"
#include "save/save_data.h"
#include "world/areas.h"
#include "world/field.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

void resetNewGame() {
  // Each module's own reset gives its new-game values; the values below are the ones a new
  // game is defined by, set again here so that the save and the title can rely on them.
  gPlayer.reset();
  Player& p = gPlayer;
  p.maxLife = 128;
  p.life = 128;
  p.shownLife = 128;
  p.lifeFlash = 0;
  p.maxMagic = 128;
  p.magic = 128.0;
  p.level = 1;
  p.exp = 0;
  p.defenceLevel = 1;
  p.magicRegenLevel = 1;
  p.shotLevel[kShotGatling] = 1;
  for (int i = 1; i < 5; ++i) p.shotLevel[i] = 0;
  p.chargeLevel = 0;
  p.shotType = 0;
  p.coins = 0;
  p.pendingCoins = 0;
  p.keys = 8;
  for (int32_t& item : p.items) item = 0;
  p.facing = 1;
  p.dropRow = 99;
  p.liftIndex = -1;
  p.gameOver = 0;
  p.fieldEvent = kEventNone;
  p.levelUpFrames = 0;
  p.noJumpCut = 0;

  gProgress.reset();

  gTiles.reset();
  gMap.reset();
  gMap.randomSpawnForbidden = 1;
  gMap.enemySet = 0;
  gMap.background = -1;
  gArea.reset();  // no area, grid position (1, 1), MapIndex 0, banner and minimap released
  gPools.reset();
  gEnemies.reset();
  gField.reset();
  gField.bannerCounter = -1;
  gHud.reset();
  gHud.enemyBarFrames = 0;
  gSound.currentMusicName.clear();

  gInput.okDown = 0;
  gInput.cancelDown = 0;
  setActionLatches(0);

  gProgress.sessionStart = plat::tickCount();
  gProgress.playTime = 0;
  gApp.quitRequest = 0;
  gDebug.demoPlay = 0;
}
