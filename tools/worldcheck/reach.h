// The hero's reach over the world, found with the game's own movement: the search stands the
// hero at saved states, replays short input macros (walks, jumps held for some frames, double
// jumps, dashes, air dashes, drops through ledges, standing still where lifts move) through
// updatePlayer and the lifts' update, and follows what he touches: standing spots, map edges,
// doors, boxes, switches and shops. Blocks his head breaks stay broken.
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
  std::set<std::pair<std::string, int>> shops;     // (map, column * 100 + row) of shop tiles stood at
  // A door, locked door or return point used while boss flags 1..4 were all set and the ending
  // not yet seen: where the game starts the ending.
  bool ending = false;
};

// Loads gMap.mapName with the game's loader. The surface clears boss flags 5..15 as the hero
// enters it; the search keeps them set (see explore) and re-applies their edits.
int loadMapKeepingBosses();

// The progression run: from the starts with the abilities given, repeatedly searches the world,
// takes what the reached boxes hold, buys what the reached shops sell (coins are not counted:
// every price is taken as paid), presses the reached switches and defeats the bosses whose maps
// were reached, until nothing new comes. A door used after bosses 1..4 starts the ending, which
// sets area flag 6 for the passes after it, as the game does.
//
// Boss flags 5..15: the game clears them whenever the hero enters the surface, and the bosses
// stand in their rooms again. The search keeps every defeated boss defeated. A boss room was
// reached from the new game's start the first time, so after any visit to the surface the hero
// can walk that way again and beat the boss anew; its sealed exit is a wall only when he comes
// at it from outside the room, and every room reached that way opens it again. `log` receives
// one line per pass.
Goals explore(const std::vector<Start>& starts, const std::vector<int>& startItems, std::vector<std::string>& log);

}  // namespace reach
