/*
 * Cross-fades from gApp.oldScreen to gApp.newScreen: each frame draws the old image opaque and the
 * new one over it at an alpha that rises by a per-kind step. requestTransition only captures the
 * old picture and flags the main loop; fadeToBlack captures both images and fades at once.
 */
#include "core/transition.h"

#include "core/app_state.h"
#include "core/input.h"
#include "platform/platform.h"

namespace {

int alphaStep(int kind) {
  switch (kind) {
    case kTransitionSlow: return 8;
    case kTransitionQuick: return 32;
    default: return 16;  // kind 1 and any unknown kind
  }
}

}  // namespace

int transitionAlphas(int kind, int* out, int maxCount) {
  int n = 0;
  // Counts every step even past maxCount, so a return above maxCount means out[] was cut short;
  // step 8 gives 0, 8 .. 248, 32 alphas.
  for (int alpha = 0; alpha <= 255; alpha += alphaStep(kind)) {
    if (n < maxCount) out[n] = alpha;
    ++n;
  }
  return n;
}

void runTransition(int kind, bool endOnClose) {
  gApp.fading = 1;
  int step = alphaStep(kind);
  for (int alpha = 0; alpha <= 255; alpha += step) {
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    plat::drawImage(0, 0, gApp.oldScreen, false);
    plat::setBlendMode(plat::kBlendAlpha, alpha);
    plat::drawImage(0, 0, gApp.newScreen, false);
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::present();
    paceFrame();
    readInput();
    if (endOnClose && plat::processMessages()) {
      gApp.quitRequest = 1;
      remakeScreenImage(gApp.oldScreen);
      remakeScreenImage(gApp.newScreen);
      gApp.fading = 0;
      return;
    }
  }
  // The loop's last alpha stays below 255 (248, 240 or 224), so the new picture is drawn opaque
  // once more to finish.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.newScreen, false);
  plat::present();
  paceFrame();
  readInput();
  remakeScreenImage(gApp.oldScreen);
  remakeScreenImage(gApp.newScreen);
  gApp.fading = 0;
}

void requestTransition(int kind, int hold) {
  captureWholeScreen(gApp.oldScreen);
  // Stored plus one so 0 can mean none pending, even for kTransitionSlow.
  gApp.pendingTransition = kind + 1;
  gApp.transitionHold = hold;
}

void fillScreenWhite() {
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawRect(0, 0, plat::kScreenW, plat::kScreenH, plat::makeColour(255, 255, 255), true);
}

void fadeToBlack(int kind, bool endOnClose) {
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  captureWholeScreen(gApp.newScreen);
  runTransition(kind, endOnClose);
}
