// The new-game state: every module's state put back to the values a fresh game starts with.
#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/input.h"
#include "core/sound.h"
#include "enemies/defeat.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/status_menu.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

void resetNewGame() {
  // Each module's reset gives its new-game values: the hero with 128 life and magic, level 1,
  // the gatling shot and 8 keys; no flags, an empty map with spawning forbidden, empty pools,
  // the banner idle and the enemy life bar hidden.
  gPlayer.reset();
  gProgress.reset();
  gTiles.reset();
  gMap.reset();
  gArea.reset();  // no area, grid position (1, 1), MapIndex 0, banner and minimap released
  gPools.reset();
  gEnemies.reset();
  gBossDefeat.reset();
  gField.reset();
  gHud.reset();
  gStatusMenu.reset();  // the status menu opens first, on life points
  gSound.currentMusicName.clear();

  gInput.okDown = 0;
  gInput.cancelDown = 0;
  setActionLatches(0);

  gProgress.sessionStart = plat::tickCount();
  gProgress.playTime = 0;
  gApp.quitRequest = 0;
  gDebug.demoPlay = 0;
}
