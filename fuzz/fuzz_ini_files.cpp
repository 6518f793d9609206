// Feeds arbitrary bytes as the player's "config.ini" and the developer's "debug.ini": the start
// settings and the debug start they yield are read from a temporary game folder. Whatever the
// bytes, the map name a debug start keeps names a map (never a path), and settings written back
// into the same file read back as the same values, so a saved configuration is never lost.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/debug_start.h"
#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/input.h"
#include "core/settings.h"
#include "fuzz_game_folder.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "world/map.h"

namespace {

GameString gConfigPath, gDebugPath;

void setUpOnce() {
  openScratchGameFolder("ini", {"save"});
  gConfigPath = assetPath("\\save\\config.ini");
  gDebugPath = assetPath("\\debug.ini");
}

bool sameButtons(const ButtonConfig& a, const ButtonConfig& b) {
  return a.ok == b.ok && a.cancel == b.cancel && a.jump == b.jump && a.shot == b.shot &&
         a.shotChange == b.shotChange && a.sword == b.sword && a.dash == b.dash && a.downHold == b.downHold &&
         a.status == b.status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = false;
  if (!ready) {
    setUpOnce();
    ready = true;
  }
  if (!writeGameFile(gConfigPath, data, size) || !writeGameFile(gDebugPath, data, size)) return 0;

  // The debug start: the map name it keeps is empty or a plain map name.
  gPlayer.reset();
  gProgress.reset();
  gDebug.reset();
  gMap.mapName.clear();
  readDebugSettings();
  if (!gMap.mapName.empty() && !isSafeMapName(gMap.mapName)) __builtin_trap();

  // The start settings, written back and read again: the same values.
  loadStartSettings();
  const GameSettings settings = gSettings;
  const ButtonConfig buttons = gInput.buttons;
  if (writeConfig() != 1) return 0;
  readConfig();
  if (gSettings.windowed != settings.windowed || gSettings.volume != settings.volume ||
      gSettings.shotChangeMethod != settings.shotChangeMethod || gSettings.noHardware3D != settings.noHardware3D ||
      !sameButtons(gInput.buttons, buttons))
    __builtin_trap();
  return 0;
}
