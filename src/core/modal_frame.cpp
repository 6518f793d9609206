/*
 * Polls Escape and the window's messages on each call. Escape alone never returns 1: it only sets
 * the quit request or changes the scene.
 */
#include "core/modal_frame.h"

#include "core/app_state.h"
#include "platform/platform.h"

int checkQuit() {
  if (plat::keyDown(plat::kKeyEscape)) {
    if (gApp.scene == kSceneTitle) {
      gApp.quitRequest = 1;
    } else {
      // Escape abandons the running game without saving.
      enterScene(kSceneTitle);
    }
  }
  if (plat::processMessages()) {
    gApp.quitRequest = 1;
    return 1;
  }
  return 0;
}
