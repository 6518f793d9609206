// Save files written by the test process into a runner's game folder, through the game's own
// save layout: a new game's progress, placed in a map, with whatever else the test changes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "world/map.h"

namespace harness {

// Points the game's file paths at the folder, so saves and loads in the test process use it.
inline void useFolder(const GameFolder& game) {
  gApp.workingDirectory = GameString(std::string_view(game.root().string()));
  text::setWorkingDirectory(game.root().string());
}

// Writes slot `slot`: a new game standing at (x, y) in `map`; `more` changes the rest (life,
// keys, flags) before the save is written.
inline void writeSave(const GameFolder& game, int slot, const char* map, int x, int y,
                      const std::function<void()>& more = nullptr) {
  useFolder(game);
  resetNewGame();
  gMap.mapName = GameString(map);
  gPlayer.px = x;
  gPlayer.py = y;
  if (more) more();
  ASSERT_EQ(saveGame(slot), 1);
}

}  // namespace harness
