// worldcheck: checks the world of a built game folder and reports what the hero can reach.
// Usage: worldcheck <game dir> [--atlas <dir>] [--start Map:x:y] [--items id,id,...]
//                   [--areas Prefix_,Prefix_]   (only these areas' goals; default every area)
//                   [--pending Map,Map]  (maps entered only from areas not built yet)
//
// Static checks, map by map (every area that has at least one map is checked whole): every
// map of the grid exists and the game's loader takes it; every open map edge has a neighbour
// whose facing edge is open on the same rows or columns; every event tile has its script; every
// move script leads to a standing spot; boxes hold valid contents where they can be opened;
// enemy sets, kinds, spawn slots and lifts are valid. Then the progression search (reach.h)
// runs from the new game's start (and any --start), and every box, key switch, door and map
// of the checked areas that it never reaches is reported. Exit status 1 on any fault.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/reset_all_state.h"
#include "atlas.h"
#include "core/app_state.h"
#include "map_file.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "reach.h"
#include "save/save_data.h"
#include "scenes/map_change.h"
#include "world/areas.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace fs = std::filesystem;
using mapfile::MapFile;

namespace {

std::string gGame;
int gFaults = 0;

void fault(const std::string& what) {
  std::printf("FAULT %s\n", what.c_str());
  ++gFaults;
}

std::string mapName(const AreaInfo& a, int x, int y) {
  return std::string(a.prefix) + std::to_string(x) + "-" + std::to_string(y);
}

bool exists(const std::string& rel) { return fs::exists(gGame + "/" + rel); }

// Columns of maps an area holds: its grid, and for the demo area one more, Demo_9-1 east of
// the 8 x 1 grid, where the demo play loops back to Demo_1-1.
int mapColumns(const AreaInfo& a) { return a.gridWidth + (std::string(a.prefix) == "Demo_" ? 1 : 0); }

std::string two(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%02d", n);
  return b;
}

// Kind slots each enemy set fills (0 for sets that are no set); needle traps 11..15 always.
constexpr int kRosterSlots[20] = {0, 9, 11, 11, 1, 11, 1, 11, 1, 11, 3, 11, 11, 11, 11, 8, 7, 7, 10, 2};
// The boss's kind slot in each set (-1 none) and the turrets and bits, which never spawn.
constexpr int kBossSlot[20] = {-1, 8, -1, -1, 0, -1, 0, -1, 0, -1, 0, 10, 10, 10, 10, 7, 6, 6, 6, 0};

bool passable(const MapFile& m, int x, int y) {
  int a = m.attributeAt(x, y);
  return a < mapfile::kAttrSolid;
}
bool standable(const MapFile& m, int x, int y) {
  int a = m.attributeAt(x, y);
  return a >= mapfile::kAttrOneWay && a != mapfile::kAttrSpikes && a != mapfile::kAttrCrumbling;
}

struct Loaded {
  std::map<std::string, MapFile> maps;
  const MapFile* get(const std::string& name) {
    auto it = maps.find(name);
    if (it != maps.end()) return &it->second;
    MapFile m;
    std::string err;
    if (!mapfile::loadMapFile(gGame + "/map/" + name + ".map", m, err)) return nullptr;
    return &maps.emplace(name, std::move(m)).first->second;
  }
} gMaps;

struct Move {
  std::string where, dest;
  int c, r;
};
std::vector<Move> gMoves;

// The standing spot a move script names, in the map as the game loads it at the end of the
// progression (switches pressed and bosses defeated): head cell free, the cell under it free,
// a floor below.
bool standingSpot(const std::string& map, int c, int r) {
  gMap.mapName = GameString(map);
  if (loadMap() != 1 || c < 0 || c >= mapfile::kFieldColumns || r < 0 || r + 2 >= mapfile::kFieldRows) return false;
  auto open = [](int x, int y) { return tileCellAttribute(x, y) < mapfile::kAttrSolid; };
  int floor = tileCellAttribute(c, r + 2);
  return open(c, r) && open(c, r + 1) && floor >= mapfile::kAttrOneWay && floor != mapfile::kAttrSpikes &&
         floor != mapfile::kAttrCrumbling;
}

void checkEdges(const AreaInfo& a, int gx, int gy, const MapFile& m) {
  const std::string name = mapName(a, gx, gy);
  struct Side {
    const char* what;
    int dx, dy;
  } sides[] = {{"left", -1, 0}, {"right", 1, 0}, {"top", 0, -1}, {"bottom", 0, 1}};
  for (const Side& s : sides) {
    const int n = s.dx ? mapfile::kFieldRows : mapfile::kFieldColumns;
    const std::string next = mapName(a, gx + s.dx, gy + s.dy);
    const bool inGrid = gx + s.dx >= 1 && gx + s.dx <= mapColumns(a) && gy + s.dy >= 1 && gy + s.dy <= a.gridHeight;
    const MapFile* other = inGrid ? gMaps.get(next) : nullptr;
    for (int i = 0; i < n; ++i) {
      int x = s.dx < 0 ? 0 : s.dx > 0 ? mapfile::kFieldColumns - 1 : i;
      int y = s.dy < 0 ? 0 : s.dy > 0 ? mapfile::kFieldRows - 1 : i;
      if (!passable(m, x, y)) continue;
      if (!other) {
        fault(name + ": " + s.what + " edge open at " + std::to_string(i) + " with no map beyond");
        break;
      }
      int ox = s.dx < 0 ? mapfile::kFieldColumns - 1 : s.dx > 0 ? 0 : x;
      int oy = s.dy < 0 ? mapfile::kFieldRows - 1 : s.dy > 0 ? 0 : y;
      if (!passable(*other, ox, oy)) {
        fault(name + ": " + s.what + " edge open at " + std::to_string(i) + " but " + next + " has a wall there");
        break;
      }
    }
  }
}

struct Goal {
  std::string map;
  std::string what;
  int kind;  // 0 box, 1 switch, 2 event tile, 3 map
  int key;
};

void checkMap(const AreaInfo& a, int gx, int gy, std::vector<Goal>& goals) {
  const std::string name = mapName(a, gx, gy);
  const MapFile* mp = gMaps.get(name);
  if (!mp) {
    fault(name + ": map missing");
    return;
  }
  const MapFile& m = *mp;
  gMap.mapName = GameString(name);
  if (loadMap() != 1) fault(name + ": the game's loader refuses it");
  checkEdges(a, gx, gy, m);
  goals.push_back({name, name + ": the map", 3, 0});
  for (int y = 0; y < mapfile::kFieldRows; ++y)
    for (int x = 0; x < mapfile::kFieldColumns; ++x) {
      int attr = m.attributeAt(x, y);
      std::string at = name + "_" + two(x) + "-" + two(y) + ".txt";
      std::string where = name + " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      if (attr == 1 && !exists("text/[MSG] " + at)) fault(where + ": sign without its message");
      if (attr == 2 && !exists("text/[SHOP] " + at)) fault(where + ": shop without its stock file");
      if (attr >= 1 && attr <= 8) {
        if (!standable(m, x, y + 2)) fault(where + ": event tile without a floor two rows below");
        if (attr != 3 && attr != 5 && attr != 7 && attr != 1 && attr != 2)
          goals.push_back({name, "event tile " + where, 2, x * 100 + y});
      }
      if (attr == 6 || attr == 8) {
        std::ifstream in(gGame + "/text/[MOVE] " + at);
        std::string dest, c, r;
        if (!in || !std::getline(in, dest) || !std::getline(in, c) || !std::getline(in, r)) {
          fault(where + ": door without its move script");
          continue;
        }
        while (!dest.empty() && (dest.back() == '\r' || dest.back() == ' ')) dest.pop_back();
        gMoves.push_back({where, dest, std::atoi(c.c_str()), std::atoi(r.c_str())});
      }
    }
  for (size_t i = 0; i < m.boxes.size(); ++i) {
    const auto& b = m.boxes[i];
    std::string where = name + " box " + std::to_string(i) + " (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
    if (b.value < 0 || b.value > 43) fault(where + ": content " + std::to_string(b.value));
    // A box inside a hidden block opens once the True Eye has made the block tile 31, if tile
    // 31 is no wall in that map.
    const int a = m.attributeAt(b.x, b.y);
    const bool hidden = a == mapfile::kAttrHidden && m.attributes[31] <= 10;
    if (b.x <= 0 || b.y <= 0 || (a > 10 && !hidden)) fault(where + ": cannot be opened there");
    else if (!standable(m, b.x, b.y + 1) && !standable(m, b.x, b.y + 2)) fault(where + ": no floor under it");
    goals.push_back({name, where, 0, int(i)});
  }
  for (int j = 0; j < 4; ++j) {
    const auto& s = m.keySwitches[j];
    if (s.active != 1) continue;
    std::string where = name + " switch " + std::to_string(j);
    if (m.attributeAt(s.x, s.y) > 10) fault(where + ": walled in");
    goals.push_back({name, where, 1, j});
  }
  if (m.keySwitches[4].active == 1) fault(name + ": switch record 4 is marked active");
  if (m.enemySet < 0 || m.enemySet > 19) fault(name + ": enemy set " + std::to_string(m.enemySet));
  int set = (m.enemySet >= 0 && m.enemySet <= 19) ? m.enemySet : 0;
  for (const auto& e : m.enemies) {
    if (e.value < 0 || e.value > 15 || (e.value < 11 && e.value >= kRosterSlots[set]))
      fault(name + ": enemy kind " + std::to_string(e.value) + " not in set " + std::to_string(set));
  }
  for (int k = 0; k < 9; ++k) {
    if (!m.spawnSlots[k]) continue;
    if (k >= kRosterSlots[set] || k == kBossSlot[set]) fault(name + ": spawn slot " + std::to_string(k) + " marked");
  }
  for (const auto& l : m.lifts)
    if (l.value < 0 || l.value > 7) fault(name + ": lift kind " + std::to_string(l.value));
}

// Whether any map of the area a map name belongs to exists.
bool areaHasMaps(const std::string& name) {
  GameString prefix = GameString(name).dropRight(3);
  int id = findArea(prefix);
  if (id < 0) return false;
  const AreaInfo& a = kAreas[id];
  for (int y = 1; y <= a.gridHeight; ++y)
    for (int x = 1; x <= a.gridWidth; ++x)
      if (gMaps.get(mapName(a, x, y))) return true;
  return false;
}

bool parseStart(const std::string& s, reach::Start& out) {
  size_t a = s.find(':'), b = s.rfind(':');
  if (a == std::string::npos || a == b) return false;
  out.map = s.substr(0, a);
  out.x = std::atoi(s.substr(a + 1, b - a - 1).c_str());
  out.y = std::atoi(s.substr(b + 1).c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: worldcheck <game dir> [--atlas <dir>] [--start Map:x:y] [--items id,...]\n");
    return 2;
  }
  gGame = argv[1];
  std::string atlasDir;
  std::vector<reach::Start> starts = {{"Practice_1-1", 128, 352}};  // the new game
  std::vector<int> items;
  std::set<std::string> onlyAreas;  // empty: every area that has maps
  std::set<std::string> pendingMaps;  // maps entered only from areas not built yet
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string opt = argv[i], val = argv[i + 1];
    if (opt == "--atlas") {
      atlasDir = val;
    } else if (opt == "--start") {
      reach::Start s;
      if (!parseStart(val, s)) {
        std::fprintf(stderr, "worldcheck: bad start %s\n", val.c_str());
        return 2;
      }
      starts.push_back(s);
    } else if (opt == "--pending") {
      std::stringstream ss(val);
      std::string map;
      while (std::getline(ss, map, ',')) pendingMaps.insert(map);
    } else if (opt == "--areas") {
      std::stringstream ss(val);
      std::string prefix;
      while (std::getline(ss, prefix, ',')) onlyAreas.insert(prefix);
    } else if (opt == "--items") {
      std::stringstream ss(val);
      std::string id;
      while (std::getline(ss, id, ',')) items.push_back(std::atoi(id.c_str()));
    }
  }
  plat::Config config;
  config.headless = true;
  if (plat::init(config) != 0) return 2;
  resetAllState();
  resetNewGame();
  gApp.workingDirectory = GameString(gGame);
  text::setWorkingDirectory(gGame);

  std::vector<Goal> goals;
  std::vector<const AreaInfo*> areas;
  for (const AreaInfo& a : kAreas) {
    bool any = false;
    for (int y = 1; y <= a.gridHeight; ++y)
      for (int x = 1; x <= a.gridWidth; ++x) any |= gMaps.get(mapName(a, x, y)) != nullptr;
    if (!any || (!onlyAreas.empty() && !onlyAreas.count(a.prefix))) continue;
    areas.push_back(&a);
    for (int y = 1; y <= a.gridHeight; ++y)
      for (int x = 1; x <= mapColumns(a); ++x) checkMap(a, x, y, goals);
  }
  resetAllState();
  resetNewGame();
  gApp.workingDirectory = GameString(gGame);

  std::vector<std::string> log;
  reach::Goals got = reach::explore(starts, items, log);
  // Abilities that no box of the built world holds yet (their areas are still to come): a
  // second search with them given tells the goals that wait for those areas from lost ones.
  std::set<int> inBoxes(items.begin(), items.end());
  for (const auto& [name, m] : gMaps.maps)
    for (const auto& b : m.boxes) inBoxes.insert(b.value);
  std::vector<int> later;
  for (int id : {22, 23, 24, 25, 26, 27, 28, 29, 39})
    if (!inBoxes.count(id)) later.push_back(id);
  reach::Goals ahead;
  if (!later.empty()) {
    std::string ids;
    for (int id : later) ids += " " + std::to_string(id);
    std::printf("abilities no box holds yet:%s\n", ids.c_str());
    // Goes on from where the progression stopped: its switches, bosses and items stay.
    std::vector<std::string> aheadLog;
    std::vector<int> savedBosses(gProgress.bossFlags, gProgress.bossFlags + 16);
    ahead = reach::explore(starts, later, aheadLog);
    for (int k = 0; k < 16; ++k) gProgress.bossFlags[k] = savedBosses[size_t(k)];
  }
  for (const std::string& l : log) std::printf("%s\n", l.c_str());
  for (const Move& m : gMoves) {
    if (!areaHasMaps(m.dest) || (!onlyAreas.empty() && !onlyAreas.count(GameString(m.dest).dropRight(3).toUtf8()))) {
      std::printf("pending %s: leads to %s, whose area is not built or not checked yet\n", m.where.c_str(), m.dest.c_str());
      continue;
    }
    if (!standingSpot(m.dest, m.c, m.r))
      fault(m.where + ": move script leads to " + m.dest + " (" + std::to_string(m.c) + ", " + std::to_string(m.r) +
            "), not a standing spot");
  }
  std::map<std::string, std::pair<int, int>> perArea;  // reached, total
  for (const Goal& g : goals) {
    bool ok = false;
    if (g.kind == 0) ok = got.boxes.count({g.map, g.key}) > 0;
    if (g.kind == 1) ok = got.switches.count({g.map, g.key}) > 0;
    if (g.kind == 2) ok = got.doors.count({g.map, g.key}) > 0;
    if (g.kind == 3) ok = got.maps.count(g.map) > 0;
    std::string area = g.map.substr(0, g.map.size() - 3);
    perArea[area].second++;
    if (ok) {
      perArea[area].first++;
      continue;
    }
    bool later = (g.kind == 0 && ahead.boxes.count({g.map, g.key})) || (g.kind == 1 && ahead.switches.count({g.map, g.key})) ||
                 (g.kind == 2 && ahead.doors.count({g.map, g.key})) || (g.kind == 3 && ahead.maps.count(g.map));
    if (later) {
      std::printf("pending %s (needs an ability of an area not built yet)\n", g.what.c_str());
      continue;
    }
    if (pendingMaps.count(g.map)) {
      std::printf("pending %s (entered from an area not built yet)\n", g.what.c_str());
      continue;
    }
    fault("unreachable: " + g.what);
  }
  for (const auto& [area, n] : perArea)
    std::printf("%-12s %d of %d goals reached\n", area.c_str(), n.first, n.second);
  for (int k = 0; k < 16; ++k)
    if (gProgress.bossFlags[k]) std::printf("boss %d reached\n", k);
  // The ending starts at the first door, locked door or return point used after bosses 1..4.
  if (got.ending) {
    std::printf("ending reached: a door after bosses 1..4\n");
  } else if (ahead.ending) {
    std::printf("pending ending (needs an ability of an area not built yet)\n");
  } else {
    std::string missing;
    for (int k = 1; k <= 4; ++k)
      if (!gProgress.bossFlags[k]) missing += " " + std::to_string(k);
    if (missing.empty()) fault("the ending: no door, locked door or return point after bosses 1..4");
    else std::printf("pending ending (bosses not reached yet:%s)\n", missing.c_str());
  }

  if (!atlasDir.empty()) {
    for (const AreaInfo* a : areas) {
      if (!atlas::writeAreaAtlas(*a, gGame, atlasDir, got)) fault(std::string("cannot write the atlas of ") + a->prefix);
    }
  }
  plat::shutdown();
  std::printf("worldcheck: %d fault(s)\n", gFaults);
  return gFaults ? 1 : 0;
}
