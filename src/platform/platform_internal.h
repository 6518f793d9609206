// Glue between the files of the platform layer. Not for game code.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/compositor.h"

union SDL_Event;

namespace plat::detail {

// window.cpp
bool headless();
// Handles pending window events (close, Alt+Enter, F12, hot-plug); true once the window was
// closed.
bool pollWindowEvents();

// clock.cpp
void clockInit(bool headless);
void advanceVirtualClock(int ms);

// images.cpp: the back buffer and the image slots.
comp::Canvas& screen();
// From now on the screen is drawn into `pixels` (640 x 480, rows 640 pixels apart), which
// first receive the picture so far; nullptr returns to the platform's own buffer.
void drawScreenInto(uint32_t* pixels);
uint32_t* ownScreenBuffer();
// Fills in a clear still held back (images.cpp), before the screen is shown.
void finishScreen();
void imagesInit();
void imagesShutdown();
// The picture files themselves, by the backend (sdl/pictures.cpp, web/pictures.cpp):
// a BMP or PNG at a host path decoded into 0xAARRGGBB pixels (false when it cannot be read),
// and pixels written as a PNG (0 on success).
bool decodePicture(const char* hostPath, std::vector<uint32_t>& out, int& w, int& h);
int writePicture(const uint32_t* px, int w, int h, const char* hostPath);

// font.cpp
void fontInit();
void fontShutdown();

// audio.cpp
void audioInit(bool headless);
void audioShutdown();

// input_devices.cpp
// Reads controller mappings from "gamecontrollerdb.txt" in the working directory, then from
// the same file in mappingsFolder (a host path) when given.
void inputInit(bool headless, const char* mappingsFolder);
void inputShutdown();
void inputEvent(const SDL_Event& event);
bool scriptedMode();  // headless, or a window reading fed input
void screenshotKeyPressed();

// fed_input.cpp: the input a runner, a recording or a tool feeds instead of the devices
// (setScriptedInput), the same for every backend.
struct FedInput {
  bool on = false;  // a window or page reading fed input (useScriptedInput)
  int bits = 0;
  bool escape = false;
  bool close = false;
  bool screenshot = false;
};
FedInput& fedInput();
void resetFedInput();
// Whether an F12 press was fed since the last call.
bool takeFedScreenshot();

// files.cpp
void filesShutdown();

// Reports a missing asset on stderr, once per path.
void reportMissing(const char* what, const char* hostPath);

}  // namespace plat::detail
