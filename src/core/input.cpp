#include "core/input.h"

#include "core/screenshots.h"
#include "core/settings.h"
#include "platform/platform.h"

InputModule gInput;

namespace {
InputFrameHook gFrameHook = nullptr;
}

void InputModule::reset() {
  rawPad = 0;
  state = InputState{};
  okDown = 0;
  cancelDown = 0;
  frames = 0;
}

ButtonConfig builtInButtons() { return ButtonConfig{}; }

void setInputFrameHook(InputFrameHook hook) { gFrameHook = hook; }

int32_t paceFrame() {
  // Frames start at least 16 ms apart; a slow frame is not caught up.
  plat::waitElapsed(gInput.previousTick, 16);
  gInput.previousTick = plat::tickCount();
  return gInput.previousTick;
}

void applyButtons(int rawPad) {
  const ButtonConfig& b = gInput.buttons;
  InputState& s = gInput.state;
  gInput.rawPad = rawPad;
  s = InputState{};
  for (int n = 0; n <= 9; ++n) {
    if (!(rawPad & plat::padButton(n))) continue;
    // Decide and cancel are read independently of the game actions; among the actions only
    // the first match of the chain counts, so two actions never share one button.
    if (n == b.ok) s.ok = 1;
    if (n == b.cancel) s.cancel = 1;
    if (n == b.jump) s.jump = 1;
    else if (n == b.shot) s.shot = 1;
    else if (n == b.shotChange) s.shotChange = 1;
    else if (n == b.sword) s.sword = 1;
    else if (n == b.dash) s.dash = 1;
    else if (n == b.downHold) s.downHold = 1;
    else if (n == b.status) s.status = 1;
  }
  // Decide and cancel are edges: set only in the first frame of a press.
  if (s.ok) {
    if (gInput.okDown) s.ok = 0;
    else gInput.okDown = 1;
  } else {
    gInput.okDown = 0;
  }
  if (s.cancel) {
    if (gInput.cancelDown) s.cancel = 0;
    else gInput.cancelDown = 1;
  } else {
    gInput.cancelDown = 0;
  }
}

void readInput() {
  if (gFrameHook) gFrameHook();
  applyButtons(plat::padState());
  // The back buffer still holds the picture the previous frame presented: the one the player saw
  // when pressing F12.
  if (plat::takeScreenshotRequest()) saveScreenshotFile(gInput.frames);
  // Alt+Enter's screen mode is the one the next start opens in.
  const int mode = plat::takeScreenModeSwitch();
  if (mode >= 0) {
    gSettings.windowed = mode;
    writeScreenMode();
  }
  ++gInput.frames;
}
