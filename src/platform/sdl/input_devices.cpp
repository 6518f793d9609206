// Keyboard and game controller, merged into the pad bits the game reads.
//
// Keyboard:            arrows = directions; buttons 0..9 = Z X C A S D Q W Space Enter;
//                      Escape = kKeyEscape.
// Game controller (the first one plugged in is pad 1; hot-plug works; mappings from an
// optional "gamecontrollerdb.txt" in the working directory and one in the folder the game
// names, see Config::controllerMappingsFolder):
//                      A=0 B=1 X=2 Y=3 LeftShoulder=4 RightShoulder=5 Back=6 Start=7
//                      LeftStick=8 RightStick=9; d-pad and left stick = directions.
// F12 asks for a screenshot; it is no pad button.
// Headless runs read the bits the runner scripted for the frame instead, and so does a window
// while it records or replays a game (useScriptedInput).
#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace plat {

namespace {

struct KeyBinding {
  SDL_Scancode key;
  int bits;
};

const KeyBinding kKeyboard[] = {
    {SDL_SCANCODE_DOWN, kPadDown},       {SDL_SCANCODE_LEFT, kPadLeft},      {SDL_SCANCODE_RIGHT, kPadRight},
    {SDL_SCANCODE_UP, kPadUp},           {SDL_SCANCODE_Z, padButton(0)},     {SDL_SCANCODE_X, padButton(1)},
    {SDL_SCANCODE_C, padButton(2)},      {SDL_SCANCODE_A, padButton(3)},     {SDL_SCANCODE_S, padButton(4)},
    {SDL_SCANCODE_D, padButton(5)},      {SDL_SCANCODE_Q, padButton(6)},     {SDL_SCANCODE_W, padButton(7)},
    {SDL_SCANCODE_SPACE, padButton(8)},  {SDL_SCANCODE_RETURN, padButton(9)},
};

struct PadBinding {
  SDL_GameControllerButton button;
  int bits;
};

const PadBinding kController[] = {
    {SDL_CONTROLLER_BUTTON_A, padButton(0)},
    {SDL_CONTROLLER_BUTTON_B, padButton(1)},
    {SDL_CONTROLLER_BUTTON_X, padButton(2)},
    {SDL_CONTROLLER_BUTTON_Y, padButton(3)},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, padButton(4)},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, padButton(5)},
    {SDL_CONTROLLER_BUTTON_BACK, padButton(6)},
    {SDL_CONTROLLER_BUTTON_START, padButton(7)},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, padButton(8)},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, padButton(9)},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, kPadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, kPadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, kPadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, kPadUp},
};

constexpr int kStickDeadZone = 16000;

struct InputState {
  bool headless = false;
  int screenshotPresses = 0;  // F12 presses not yet taken
  SDL_GameController* pad = nullptr;

  void reset() { *this = InputState(); }
};

InputState g_input;

void openFirstController() {
  if (g_input.pad) return;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (!SDL_IsGameController(i)) continue;
    g_input.pad = SDL_GameControllerOpen(i);
    if (g_input.pad) return;
  }
}

int controllerBits() {
  SDL_GameController* pad = g_input.pad;
  if (!pad) return 0;
  int bits = 0;
  for (const PadBinding& b : kController)
    if (SDL_GameControllerGetButton(pad, b.button)) bits |= b.bits;
  const int lx = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  const int ly = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  if (lx < -kStickDeadZone) bits |= kPadLeft;
  if (lx > kStickDeadZone) bits |= kPadRight;
  if (ly < -kStickDeadZone) bits |= kPadUp;
  if (ly > kStickDeadZone) bits |= kPadDown;
  return bits;
}

}  // namespace

namespace detail {

void inputInit(bool headless, const char* mappingsFolder) {
  g_input.reset();
  resetFedInput();
  g_input.headless = headless;
  if (headless) return;
  // Both files are optional; a later line for the same pad replaces an earlier one.
  SDL_GameControllerAddMappingsFromFile("gamecontrollerdb.txt");
  if (mappingsFolder && *mappingsFolder) {
    const std::string path = std::string(mappingsFolder) + "/gamecontrollerdb.txt";
    SDL_GameControllerAddMappingsFromFile(path.c_str());
  }
  openFirstController();
}

void inputShutdown() {
  if (g_input.pad) SDL_GameControllerClose(g_input.pad);
  g_input.reset();
  resetFedInput();
}

void inputEvent(const SDL_Event& ev) {
  if (ev.type == SDL_CONTROLLERDEVICEADDED) {
    openFirstController();
  } else if (ev.type == SDL_CONTROLLERDEVICEREMOVED) {
    if (g_input.pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_input.pad)) == ev.cdevice.which) {
      SDL_GameControllerClose(g_input.pad);
      g_input.pad = nullptr;
      openFirstController();
    }
  }
}

bool scriptedMode() { return g_input.headless || fedInput().on; }

void screenshotKeyPressed() { ++g_input.screenshotPresses; }

}  // namespace detail

namespace {

int liveEscape() {
  SDL_PumpEvents();
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  return keys && keys[SDL_SCANCODE_ESCAPE] ? 1 : 0;
}

int livePad() {
  // Pumping here keeps the keys live in modal loops that do not process messages.
  SDL_PumpEvents();
  int bits = 0;
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  if (keys) {
    for (const KeyBinding& b : kKeyboard)
      if (keys[b.key]) bits |= b.bits;
    // Alt+Enter switches the screen mode; it is not a button press.
    if (keys[SDL_SCANCODE_LALT] || keys[SDL_SCANCODE_RALT]) bits &= ~padButton(9);
  }
  return bits | controllerBits();
}

}  // namespace

DeviceInput readDevices() {
  DeviceInput in;
  if (g_input.headless) {
    const detail::FedInput& fed = detail::fedInput();
    in.padBits = fed.bits;
    in.escape = fed.escape;
    in.close = fed.close || detail::pollWindowEvents();
    return in;
  }
  in.close = detail::pollWindowEvents();
  in.padBits = livePad();
  in.escape = liveEscape() != 0;
  return in;
}

int keyDown(int key) {
  if (key != kKeyEscape) return 0;
  if (detail::scriptedMode()) return detail::fedInput().escape ? 1 : 0;
  return liveEscape();
}

int padState() {
  if (detail::scriptedMode()) return detail::fedInput().bits;
  return livePad();
}

int takeScreenshotRequest() {
  const bool fed = detail::takeFedScreenshot();
  if (g_input.screenshotPresses > 0) {
    g_input.screenshotPresses = 0;
    return 1;
  }
  return fed ? 1 : 0;
}

}  // namespace plat
