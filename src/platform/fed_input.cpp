// The input fed to the game instead of the devices' (the runner, recordings, the tools): the
// pad, Escape, a close request and an F12 press of the coming frames.
#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace plat {

namespace {
detail::FedInput g_fed;
}  // namespace

namespace detail {

FedInput& fedInput() { return g_fed; }

void resetFedInput() { g_fed = FedInput(); }

bool takeFedScreenshot() {
  const bool fed = g_fed.screenshot;
  g_fed.screenshot = false;
  return fed;
}

}  // namespace detail

void setScriptedInput(int padBits, bool escape, bool close, bool screenshot) {
  g_fed.bits = padBits;
  g_fed.escape = escape;
  g_fed.close = close;
  g_fed.screenshot = screenshot;
}

void useScriptedInput(bool on) { g_fed.on = on; }

}  // namespace plat
