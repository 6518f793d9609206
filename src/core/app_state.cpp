/*
 * Holds the single AppState and the path and screen-image helpers built on its two directories.
 * reset returns the scene, the requests and the save slot to their starting values, but keeps the
 * directories and every image handle.
 */
#include "core/app_state.h"

#include "platform/platform.h"

AppState gApp;

void AppState::reset() {
  scene = kSceneTitle;
  quitRequest = 0;
  pendingTransition = 0;
  transitionHold = 0;
  fading = 0;
  saveSlot = 0;
}

GameString assetPath(const char* relative) { return gApp.workingDirectory + relative; }

GameString assetPath(const GameString& relative) { return gApp.workingDirectory + relative; }

GameString savePath(const char* relative) {
  // An empty saveDirectory falls back to the game folder, so "\\config.ini" becomes
  // workingDirectory + "\\save\\config.ini".
  if (gApp.saveDirectory.empty()) return gApp.workingDirectory + "\\save" + relative;
  return gApp.saveDirectory + relative;
}

void remakeScreenImage(int& handle) {
  plat::freeImage(handle);
  handle = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
}

void captureWholeScreen(int image) { plat::captureScreen(0, 0, plat::kScreenW, plat::kScreenH, image); }
