// Which handler runs for each Scene value.
#pragma once

using SceneHandler = void (*)();

// The handler of a scene, or nullptr when the scene has none (the frame shows a cleared screen).
SceneHandler sceneHandler(int scene);
