#include "app/scene_table.h"

#include "app/app_state.h"
#include "player/player.h"
#include "scenes/opening.h"
#include "scenes/title.h"
#include "world/field.h"

namespace {

struct SceneEntry {
  int scene;
  SceneHandler handler;
};

// Scenes without a row (8, unknown values, and those still to come) run no handler.
constexpr SceneEntry kScenes[] = {
  {kSceneTitle, titleMenuFrame},
  {kSceneField, fieldFrame},
  {kSceneOpening, openingFrame},
  {kSceneShotChange, shotChangeWindowFrame},
};

}  // namespace

SceneHandler sceneHandler(int scene) {
  for (const SceneEntry& e : kScenes)
    if (e.scene == scene) return e.handler;
  return nullptr;
}
