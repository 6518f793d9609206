#include "scenes/opening.h"

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/input.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "player/player.h"
#include "scenes/map_change.h"
#include "world/areas.h"
#include "world/map.h"

OpeningState gOpening;

void OpeningState::reset() { step = 0; }

namespace {

constexpr int kPages = 6;
// Where the story hands over to the game: the tutorial dungeon's first map.
constexpr const char* kFirstMap = "Practice_1-1";
constexpr int kStartX = 128, kStartY = 352;

void replaceImage(int& handle, const char* relative) {
  plat::freeImage(handle);
  handle = plat::loadImage(assetPath(relative).c_str());
}

// Fades from the page on screen to the next page's fade-in picture and keeps its page picture
// for the main loop's second fade.
void turnToPage(int page) {
  replaceImage(gApp.newScreen, kOpeningImages[page][0]);
  runTransition(kTransitionSlow);
  captureWholeScreen(gApp.oldScreen);
  replaceImage(gApp.sceneImages[0], kOpeningImages[page][1]);
}

// After the last page: fade to black and start in the tutorial dungeon with the new-game
// hero at full life and magic.
void startFirstMap() {
  plat::clearScreen();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionSlow);
  captureWholeScreen(gApp.oldScreen);
  gApp.scene = kSceneField;
  gMap.mapName = GameString(kFirstMap);
  gArea.prefix.clear();  // the area is set up anew by the map load
  Player& p = gPlayer;
  p.px = kStartX;
  p.py = kStartY;
  p.x = kStartX;
  p.y = kStartY;
  p.magic = p.maxMagic;
  p.life = p.maxLife;
  p.shownLife = p.maxLife;
  loadMap();
  setActionLatches(1);
}

}  // namespace

void openingFrame() {
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.sceneImages[0], false);
  if (!gInput.state.ok) return;

  plat::freeImage(gApp.sceneImages[0]);
  gApp.sceneImages[0] = -1;
  captureWholeScreen(gApp.oldScreen);
  if (gOpening.step >= 0 && gOpening.step < kPages - 1) {
    turnToPage(gOpening.step + 1);
  } else if (gOpening.step == kPages - 1) {
    startFirstMap();
  }
  gApp.pendingTransition = kTransitionSlow + 1;
  gApp.transitionHold = 1;
  ++gOpening.step;
}
