// The hero's reach over the world, found with the game's own movement: the search stands the
// hero at saved states, replays short input macros (walks, jumps held for some frames, double
// jumps, dashes, air dashes, drops through ledges, standing still where lifts move) through
// updatePlayer and the lifts' update, and follows what he touches: standing spots, map edges,
// doors, boxes and switches. Blocks his head breaks stay broken.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace reach {

// A place the hero can be put: a map and the top-left of his sprite, standing still.
struct Start {
  std::string map;
  int x, y;
};

struct Goals {
  std::set<std::pair<std::string, int>> boxes;     // (map, box slot) reached
  std::set<std::pair<std::string, int>> switches;  // (map, switch record) touched
  std::set<std::pair<std::string, int>> doors;     // (map, column * 100 + row) of event tiles stood at
  std::set<std::string> maps;                      // maps stood in
  std::map<std::string, int> standingSpots;        // map -> standing nodes found
  std::set<std::pair<std::string, std::string>> edges;  // (from map, to map) crossed
  // A door, locked door or return point used while boss flags 1..4 were all set: where the game
  // starts the ending.
  bool ending = false;
};

// The progression run: from the starts with the abilities given, repeatedly searches the world,
// takes what the reached boxes hold, presses the reached switches and defeats the bosses whose
// maps were reached, until nothing new comes. `log` receives one line per pass.
Goals explore(const std::vector<Start>& starts, const std::vector<int>& startItems, std::vector<std::string>& log);

}  // namespace reach
