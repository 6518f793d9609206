// Start-up and shutdown of the platform in a browser, the picture on the page's canvas, and
// the keyboard and controllers (read through page.js, which keeps the keys held and asks the
// Gamepad API). The page scales the canvas to fit with sharp pixels; Alt+Enter or the page's
// button switch to full screen. F12 asks for a screenshot, which becomes a PNG download.
// A browser page is never headless; fed input (recordings, replays) works as on the desktop.
#include <emscripten.h>

#include <cstdio>
#include <set>
#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace plat {

namespace {

struct WebState {
  bool initialised = false;
  FrameHook presentHook = nullptr;

  void reset() { *this = WebState(); }
};

WebState g_web;

// The back buffer in the canvas's byte order (R G B A), handed to the page each present.
uint32_t g_canvasPixels[kScreenW * kScreenH];

EM_JS(void, pageInit, (), { HB3.init(); });
EM_JS(void, pagePresent, (const uint32_t* px), { HB3.present(px); });

// 0xAARRGGBB words are B G R A bytes in memory; the canvas wants R G B A, opaque. A plain loop
// the compiler turns into 128-bit vector code, far quicker than the page's script doing it.
void toCanvasOrder(const uint32_t* from, uint32_t* to) {
  for (int i = 0; i < kScreenW * kScreenH; ++i) {
    const uint32_t p = from[i];
    to[i] = 0xFF000000u | ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
  }
}
EM_JS(int, pagePadBits, (), { return HB3.padBits(); });
EM_JS(int, pageEscapeHeld, (), { return HB3.keys.Escape ? 1 : 0; });
EM_JS(int, pageTakeScreenshotPresses, (), {
  var n = HB3.screenshotPresses;
  HB3.screenshotPresses = 0;
  return n;
});

}  // namespace

namespace detail {

bool headless() { return false; }

bool pollWindowEvents() { return false; }  // a page is closed by leaving it, never by the game

void reportMissing(const char* what, const char* hostPath) {
  static std::set<std::string> reported;  // grows only with distinct missing assets
  if (reported.insert(hostPath).second) std::fprintf(stderr, "hinataboshi3: missing %s %s\n", what, hostPath);
}

void inputInit(bool) {}
void inputShutdown() {}
bool scriptedMode() { return fedInput().on; }
void screenshotKeyPressed() {}

}  // namespace detail

int init(const Config&) {
  if (g_web.initialised) shutdown();
  FrameHook hook = g_web.presentHook;
  g_web.reset();
  detail::resetFedInput();
  g_web.presentHook = hook;
  pageInit();
  g_web.initialised = true;
  detail::clockInit(false);
  detail::imagesInit();
  detail::audioInit(false);
  detail::fontInit();
  return 0;
}

void shutdown() {
  if (!g_web.initialised) return;
  detail::filesShutdown();
  detail::fontShutdown();
  detail::audioShutdown();
  detail::imagesShutdown();
  FrameHook hook = g_web.presentHook;
  g_web.reset();
  detail::resetFedInput();
  g_web.presentHook = hook;
}

bool isHeadless() { return false; }

// The page owns full screen (the browser's Fullscreen API) and the canvas follows the page's
// size, so there is no mode or window size for the game to remember.
int takeScreenModeSwitch() { return -1; }

int windowedSize(int*, int*) { return -1; }

void setPresentHook(FrameHook hook) { g_web.presentHook = hook; }

void present() {
  toCanvasOrder(backBuffer(), g_canvasPixels);
  pagePresent(g_canvasPixels);
  if (g_web.presentHook) g_web.presentHook();
}

int processMessages() {
  const detail::FedInput& fed = detail::fedInput();
  return fed.on && fed.close ? 1 : 0;
}

DeviceInput readDevices() {
  DeviceInput in;
  in.padBits = pagePadBits();
  in.escape = pageEscapeHeld() != 0;
  return in;
}

int keyDown(int key) {
  if (key != kKeyEscape) return 0;
  if (detail::scriptedMode()) return detail::fedInput().escape ? 1 : 0;
  return pageEscapeHeld();
}

int padState() {
  if (detail::scriptedMode()) return detail::fedInput().bits;
  return pagePadBits();
}

int takeScreenshotRequest() {
  const bool fed = detail::takeFedScreenshot();
  return (pageTakeScreenshotPresses() > 0 || fed) ? 1 : 0;
}

}  // namespace plat
