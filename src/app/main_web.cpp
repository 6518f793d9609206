// The game's program entry in a browser (the web build's only program). The page calls
// hb3_state() for window.hb3.state(): the headless runner's JSON state dump of the frame on
// screen, for the browser tests and for players who report a bug.
#include <emscripten.h>

#include <string>

#include "app/game_main.h"
#include "app/state_dump.h"
#include "core/input.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* hb3_state() {
  static std::string json;
  json = dumpStateJson(gInput.frames);
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE int hb3_frame() { return gInput.frames; }

}  // extern "C"

int main() {
  GameLaunch launch;
  return gameMain(launch) == 0 ? 0 : 1;
}
