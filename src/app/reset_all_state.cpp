/*
 * Puts the global state of every game module back to its start, runtime modules first and the
 * new-game state last.
 */
#include "app/reset_all_state.h"

#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/images.h"
#include "core/input.h"
#include "core/settings.h"
#include "enemies/enemy.h"
#include "save/save_data.h"
#include "scenes/ending.h"
#include "scenes/home.h"
#include "ui/message_window.h"
#include "ui/shop.h"
#include "ui/world_map.h"

void resetAllState() {
  gApp.reset();
  gImages.reset();
  gSettings.reset();
  gInput.reset();
  // Set after gInput.reset so the pad starts with the built-in button layout.
  gInput.buttons = builtInButtons();
  gDebug.reset();
  gShop.reset();
  gHome.reset();
  gWorldMap.reset();
  gEnding.reset();
  gEnemyKinds.reset();
  setUpNeedleTraps();
  gMessageWindow.reset();
  resetNewGame();
}
