/*
 * Keeps the single application state gApp and the helpers built on it: asset paths are the working
 * directory joined with a relative path, and screen images are remade or captured at full screen
 * size.
 */
#include "app/app_state.h"

#include "app/debug_settings.h"
#include "app/images.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "save/save_data.h"

AppState gApp;

void AppState::reset() {
  scene = kSceneTitle;
  quitRequest = 0;
  pendingTransition = 0;
  transitionHold = 0;
  saveSlot = 0;
}

GameString assetPath(const char* relative) { return gApp.workingDirectory + relative; }

GameString assetPath(const GameString& relative) { return gApp.workingDirectory + relative; }

void remakeScreenImage(int& handle) {
  plat::freeImage(handle);
  handle = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
}

void captureWholeScreen(int image) { plat::captureScreen(0, 0, plat::kScreenW, plat::kScreenH, image); }

void resetAllState() {
  gApp.reset();
  gImages.reset();
  gSettings.reset();
  gInput.reset();
  // The buttons are set after gInput.reset so that the reset cannot overwrite them.
  gInput.buttons = builtInButtons();
  gDebug.reset();
  resetNewGame();
}
