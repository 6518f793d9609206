/*
 * Runs the game from start-up to shutdown. gameMain resets the globals, reads the working and save
 * folders, loads the start settings, opens the platform and seeds the dice, then calls the
 * launch's onStart. startUp shows the logo, loads assets and either applies a debug start or
 * enters the title. Each loop frame paces, reads input and calls runSceneFrame, which draws the
 * current scene and performs any transition the scene asked for. At the end the window size is
 * remembered and the images and platform are freed.
 */
#include "app/main_loop.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "app/debug_start.h"
#include "app/game_main.h"
#include "app/scene_table.h"
#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/debug_settings.h"
#include "core/images.h"
#include "core/input.h"
#include "core/modal_frame.h"
#include "core/settings.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/enemy.h"
#include "platform/game_folders.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"

// The handler draws on a cleared screen with blending off; a scene with no handler gives a blank
// frame.
void runSceneFrame() {
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  if (SceneHandler handler = sceneHandler(gApp.scene)) handler();
  // pendingTransition holds the transition number plus one, so 0 means none: startUp's
  // kTransitionNormal + 1 runs transition kTransitionNormal here. A set transitionHold delays it
  // by one frame and is cleared after each frame.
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

void readWorkingDirectory(const GameLaunch& launch) {
  char buf[4096];
  // When getcwd fails, "." is used. The save folder is the working directory's save unless the
  // launch gives a host path.
  std::string dir = getcwd(buf, sizeof buf) ? buf : ".";
  gApp.workingDirectory = GameString(std::string_view(dir));
  text::setWorkingDirectory(dir);
  text::setUserDirectory(launch.userDirectory);
  gApp.saveDirectory = launch.saveDirectory.empty() ? gApp.workingDirectory + "\\save"
                                                    : GameString(std::string_view(launch.saveDirectory));
}

void startUp(bool& debugStart) {
  // The logo fades in before the long loading and out after it. Closing the window during
  // either fade quits at once, as it does at the title.
  gApp.newScreen = plat::loadImage(assetPath(kLogoImage).c_str());
  // The cleared screen is captured as the old picture, so the first fade goes from it into the
  // logo in newScreen.
  plat::clearScreen();
  gApp.oldScreen = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  gApp.messageBackdrop = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  captureWholeScreen(gApp.oldScreen);
  runTransition(kTransitionSlow, true);
  // A quit during the fade skips all loading; gameMain then sees quitRequest and goes straight to
  // shutdown.
  if (gApp.quitRequest != 0) return;

  loadStartupImages();
  gApp.menuBackground = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  loadSoundEffects();
  setVolume(gSettings.volume, 1);
  gImages.needleTrap = plat::loadImage(assetPath(GameString::fromUtf8(kNeedleTrapImage)).c_str());
  setUpNeedleTraps();

  // The new game is reset before debug.ini is read, because readDebugSettings writes over the
  // new-game state.
  resetNewGame();
  gApp.scene = kSceneTitle;
  gApp.saveSlot = 0;

  debugStart = false;
  // debug.ini is read only when the file exists. A debug start skips enterTitleScreen below and
  // keeps the scene that apply chose.
  if (debugIniPresent() && readDebugSettings() == 1) {
    debugStart = true;
    beginDebugStart();
  }

  plat::waitMs(400);
  fadeToBlack(kTransitionSlow, true);
  if (gApp.quitRequest != 0) return;
  // Arms the first loop frame's fade from the captured black screen into whatever the scene draws.
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 0;
  captureWholeScreen(gApp.oldScreen);
  refreshWeaponImages();
  if (!debugStart) enterTitleScreen();
}

// A window the player resized opens at that size next time.
void rememberWindowSize() {
  int w = 0, h = 0;
  // Returns when no windowed size is reported or the size is unchanged, so the settings file is
  // written only when the size changes.
  if (plat::windowedSize(&w, &h) != 1 || (w == gSettings.windowW && h == gSettings.windowH)) return;
  gSettings.windowW = w;
  gSettings.windowH = h;
  writeWindowSize();
}

}  // namespace

bool enterGameFolders(const std::string& gameDirOption, GameLaunch& launch, std::string& error) {
  folders::GameFolders found;
  if (!folders::enterGameFolders(gameDirOption, found, error)) return false;
  launch.userDirectory = found.userDir;
  // A save folder inside the game folder is left empty, which readWorkingDirectory turns into the
  // working directory's save.
  launch.saveDirectory = found.userDir.empty() ? std::string() : found.saveDir;
  return true;
}

int gameMain(const GameLaunch& launch) {
  gApp.reset();
  gImages.reset();
  gSound.reset();
  readWorkingDirectory(launch);
  useDebugIni(launch.debugIni);
  loadStartSettings();

  plat::Config config;
  config.windowTitle = "ひなたぼし！3";
  config.windowed = gSettings.windowed;
  config.noHardware3D = gSettings.noHardware3D;
  config.screenFit = gSettings.screenFit;
  config.windowW = gSettings.windowW;
  config.windowH = gSettings.windowH;
  config.headless = launch.headless;
  const GameString icon = assetPath(kWindowIconImage);
  config.iconPath = icon.c_str();
  if (plat::init(config) != 0) return -1;
  // Without a fixed seed the clock seeds the dice, so such runs differ from one another.
  const uint32_t seed = launch.seeded ? launch.seed : static_cast<uint32_t>(std::time(nullptr));
  plat::seedRandom(seed);
  if (launch.onStart) launch.onStart(seed);
  gInput.previousTick = plat::tickCount();

  bool debugStart = false;
  startUp(debugStart);

  // A quit before the loop skips it but still reaches the shutdown steps below.
  if (gApp.quitRequest == 0 && checkQuit() == 0) {
    while (gApp.quitRequest == 0) {
      paceFrame();
      readInput();
      runSceneFrame();
      if (checkQuit() != 0) break;
    }
  }

  rememberWindowSize();
  plat::freeAllImages();
  plat::shutdown();
  return 0;
}
