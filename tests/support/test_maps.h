// Maps written by the end-to-end tests into their game folders, and the frame lists they dump.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "map_file.h"
#include "support/game_harness.h"

namespace harness {

// Writes a map built in the test as "map/<name>.map" of the game folder.
inline void writeMap(const GameFolder& game, const std::string& name, const mapfile::MapFile& m) {
  std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
  game.write("map/" + name + ".map", std::string(bytes.begin(), bytes.end()));
}

// Frames step, 2 step, ... up to last.
inline std::vector<int> everyFrame(int step, int last) {
  std::vector<int> frames;
  for (int f = step; f <= last; f += step) frames.push_back(f);
  return frames;
}

}  // namespace harness
