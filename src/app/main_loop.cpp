#include "app/main_loop.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/app_state.h"
#include "app/asset_tables.h"
#include "app/debug_settings.h"
#include "app/game_main.h"
#include "app/images.h"
#include "app/scene_table.h"
#include "app/transition.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"
#include "world/map.h"

int checkQuit() {
  if (plat::keyDown(plat::kKeyEscape)) {
    if (gApp.scene == kSceneTitle) {
      gApp.quitRequest = 1;
    } else {
      // Escape abandons the running game without saving.
      enterTitleScreen();
    }
  }
  if (plat::processMessages()) {
    gApp.quitRequest = 1;
    return 1;
  }
  return 0;
}

void runSceneFrame() {
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  if (SceneHandler handler = sceneHandler(gApp.scene)) handler();
  if (gApp.pendingTransition > 0 && gApp.transitionHold == 0) {
    // Fade from the old picture into the one the handler has just drawn.
    captureWholeScreen(gApp.newScreen);
    runTransition(gApp.pendingTransition - 1);
    gApp.pendingTransition = 0;
  }
  gApp.transitionHold = 0;
  plat::present();
}

namespace {

void readWorkingDirectory() {
  char buf[4096];
  std::string dir = getcwd(buf, sizeof buf) ? buf : ".";
  gApp.workingDirectory = GameString(std::string_view(dir));
  text::setWorkingDirectory(dir);
}

// The debug start: the position read from debug.ini is in tiles.
void beginDebugStart() {
  Player& p = gPlayer;
  p.px = gDebug.startColumn * 32;
  p.py = gDebug.startRow * 32;
  p.x = p.px;
  p.y = p.py;
  p.life = p.maxLife;
  p.shownLife = p.maxLife;
  p.magic = p.maxMagic;
  if (!gMap.mapName.empty()) loadMap();
}

void startUp(bool& debugStart) {
  // The logo fades in before the long loading and out after it.
  gApp.newScreen = plat::loadImage(assetPath(kLogoImage).c_str());
  plat::clearScreen();
  gApp.oldScreen = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  gApp.messageBackdrop = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  captureWholeScreen(gApp.oldScreen);
  runTransition(kTransitionSlow);

  loadStartupImages();
  gApp.menuBackground = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  loadSoundEffects();
  setVolume(gSettings.volume, 1);
  gImages.needleTrap = plat::loadImage(assetPath(GameString::fromUtf8(kNeedleTrapImage)).c_str());

  resetNewGame();
  gApp.scene = kSceneTitle;
  gApp.saveSlot = 0;

  debugStart = false;
  if (fileExists(assetPath("\\debug.ini")) && readDebugSettings() == 1) {
    debugStart = true;
    beginDebugStart();
  }

  plat::waitMs(400);
  fadeToBlack(kTransitionSlow);
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 0;
  captureWholeScreen(gApp.oldScreen);
  refreshWeaponImages();
  if (!debugStart) enterTitleScreen();
}

}  // namespace

int gameMain(const GameLaunch& launch) {
  gApp.reset();
  gImages.reset();
  gSound.reset();
  readWorkingDirectory();
  gSettings.reset();
  gInput.buttons = builtInButtons();
  if (fileExists(assetPath("\\save\\config.ini"))) readConfig();

  plat::Config config;
  config.windowTitle = "ひなたぼし！3";
  config.windowed = gSettings.windowed;
  config.noHardware3D = gSettings.noHardware3D;
  config.headless = launch.headless;
  if (plat::init(config) != 0) return -1;
  plat::seedRandom(launch.seeded ? launch.seed : static_cast<uint32_t>(std::time(nullptr)));
  gInput.previousTick = plat::tickCount();

  bool debugStart = false;
  startUp(debugStart);

  if (checkQuit() == 0) {
    while (gApp.quitRequest == 0) {
      paceFrame();
      readInput();
      runSceneFrame();
      if (checkQuit() != 0) break;
    }
  }

  plat::freeAllImages();
  plat::shutdown();
  return 0;
}
