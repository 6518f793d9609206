/*
 * Maps each scene value to the function run for it each frame and to an optional entry routine,
 * using one constant table that is searched row by row. sceneHandler and enterScene both look the
 * scene up with findScene and fall back when no row matches.
 */
#include "app/scene_table.h"

#include "core/app_state.h"
#include "player/player.h"
#include "scenes/ending.h"
#include "scenes/field.h"
#include "scenes/home.h"
#include "scenes/opening.h"
#include "scenes/title.h"
#include "ui/shop.h"
#include "ui/status_menu.h"
#include "ui/world_map.h"
#include "world/field_state.h"

namespace {

using SceneEntry = void (*)();

struct SceneRow {
  int scene;
  SceneHandler handler;
  SceneEntry enter;  // prepares the scene and fades into it; nullptr: setting the scene is enough
};

// Scenes without a row (8 and unknown values) run no handler.
constexpr SceneRow kScenes[] = {
  {kSceneTitle, titleMenuFrame, enterTitleScreen},
  {kSceneField, fieldFrame, nullptr},
  {kSceneStatusMenu, statusMenuFrame, nullptr},
  {kSceneShop, shopFrame, nullptr},
  {kSceneHome, homeMenuFrame, nullptr},
  {kSceneOpening, openingFrame, nullptr},
  {kSceneEnding, endingFrame, nullptr},
  {kSceneShotChange, shotChangeWindowFrame, nullptr},
  {kSceneWorldMap, worldMapFrame, nullptr},
  {kSceneScore, scoreScreenFrame, nullptr},
};

// Linear search, where the first row with a matching scene wins, so a repeated value would hide
// the rows after it.
const SceneRow* findScene(int scene) {
  for (const SceneRow& row : kScenes)
    if (row.scene == scene) return &row;
  return nullptr;
}

}  // namespace

SceneHandler sceneHandler(int scene) {
  const SceneRow* row = findScene(scene);
  return row ? row->handler : nullptr;
}

void enterScene(int scene) {
  const SceneRow* row = findScene(scene);
  // A row with an enter function takes over entirely, and gApp.scene is not written here; a scene
  // without a row is still stored below.
  if (row && row->enter) {
    row->enter();
    return;
  }
  gApp.scene = scene;
}
