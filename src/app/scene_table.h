// Which handler runs for each Scene value, and how each scene is entered (enterScene, declared
// with the Scene values in core/app_state.h, is answered here).
#pragma once

using SceneHandler = void (*)();

// The handler of a scene, or nullptr when the scene has none (the frame shows a cleared screen).
SceneHandler sceneHandler(int scene);
