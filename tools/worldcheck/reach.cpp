// The search behind reach.h. One pass is a breadth-first search over standing spots of every
// map; a map is loaded by the game's own loader whenever the search moves to it, with the saved
// switches and boss flags applied as the game applies them. The lifts move with the hero, frame
// by frame as in the field; blocks his head breaks stay broken.
#include "reach.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <vector>

#include "core/app_state.h"
#include "core/input.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/map_change.h"
#include "ui/items.h"
#include "ui/shop.h"
#include "ui/treasure_box.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/lifts.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace reach {

namespace {

// The buttons held in one frame of a macro.
struct Keys {
  int dir = 0;  // -1 left, 1 right
  bool jump = false, dash = false, down = false;
};

// An input macro: a run-up, a jump (or none), and what is held in the air.
struct Macro {
  int dir;          // direction held from the start
  int runUp;        // frames of walking (or dashing) before the jump
  int jumpHold;     // frames the jump button is held; 0 no jump
  int second;       // frame of a second press of jump (double jump), 0 none
  int secondHold;
  int airDash;      // frame the dash button is pressed anew in the air, 0 none
  int driftFrom;    // frame from which `driftDir` replaces `dir`, 0 never
  int driftDir;
  bool dashRun;     // dash held through the run-up and the jump
  bool drop;        // down with jump: through a one-way floor
  int length;       // frames of input; then everything is released until he stands still
};

enum Need { kNone, kNeedDash, kNeedDouble, kNeedAirDash, kNeedLifts };

struct MacroEntry {
  Macro m;
  Need need;
};

std::vector<MacroEntry> buildMacros() {
  std::vector<MacroEntry> out;
  for (int d : {-1, 1}) {
    out.push_back({{d, 8, 0, 0, 0, 0, 0, 0, false, false, 8}, kNone});       // a step
    for (int run : {0, 10}) out.push_back({{d, run, 18, 0, 0, 0, 0, 0, false, false, run + 60}, kNone});
    out.push_back({{d, 10, 7, 0, 0, 0, 0, 0, false, false, 70}, kNone});      // a low hop
    out.push_back({{0, 0, 20, 0, 0, 0, 9, d, false, false, 70}, kNone});      // straight up, then over
    for (int run : {0, 10})
      out.push_back({{d, run, 17, 18, 20, 0, 0, 0, false, false, run + 110}, kNeedDouble});
    out.push_back({{d, 10, 17, 30, 20, 0, 0, 0, false, false, 130}, kNeedDouble});  // the longest flight
    out.push_back({{0, 0, 17, 18, 20, 0, 30, d, false, false, 120}, kNeedDouble});
    out.push_back({{d, 8, 18, 0, 0, 0, 0, 0, true, false, 70}, kNeedDash});
    out.push_back({{d, 8, 17, 26, 20, 0, 0, 0, true, false, 120}, kNeedDouble});  // dash and double
    out.push_back({{d, 10, 17, 0, 0, 18, 0, 0, false, false, 120}, kNeedAirDash});
    out.push_back({{d, 10, 17, 46, 20, 18, 0, 0, false, false, 150}, kNeedAirDash});
  }
  out.push_back({{0, 0, 3, 0, 0, 0, 0, 0, false, true, 40}, kNone});       // drop through
  // Standing still (on a lift, riding it; beside one, waiting for it), in maps with lifts.
  for (int wait : {10, 40}) out.push_back({{0, 0, 0, 0, 0, 0, 0, 0, false, false, wait}, kNeedLifts});
  out.push_back({{0, 0, 18, 19, 20, 0, 0, 0, false, false, 110}, kNeedDouble});  // straight double
  return out;
}

Keys keysAt(const Macro& m, int f) {
  Keys k;
  if (f >= m.length) return k;
  k.dir = (m.driftFrom && f >= m.driftFrom) ? m.driftDir : m.dir;
  if (m.drop) {
    k.down = true;
    k.jump = f < m.jumpHold;
    k.dir = 0;
    return k;
  }
  int jf = f - m.runUp;  // frames since the jump started
  if (m.jumpHold > 0 && jf >= 0) {
    k.jump = jf < m.jumpHold || (m.second && jf >= m.second && jf < m.second + m.secondHold);
  }
  if (m.dashRun) k.dash = true;
  if (m.airDash && jf >= m.airDash && jf < m.airDash + 24) k.dash = true;
  return k;
}

void hold(const Keys& k) {
  int raw = 0;
  if (k.dir < 0) raw |= plat::kPadLeft;
  if (k.dir > 0) raw |= plat::kPadRight;
  if (k.down) raw |= plat::kPadDown;
  gInput.rawPad = raw;
  gInput.state = InputState{};
  gInput.state.jump = k.jump;
  gInput.state.dash = k.dash;
}

// Everything a search node needs to put the hero back.
struct Node {
  std::string map;
  Player player;
  Keys carry;      // held on arrival through an edge until he lands
  bool arriving;   // still in the air after an edge or a door
  bool freshLifts;  // the lifts where the map's loader puts them (he has just come in) ...
  std::vector<Lift> lifts;  // ... or where they were when he got there
  int liftCycle;
};

// A block broken under or over the hero needs a free vanishing-block slot (the crumbling floor
// takes one until it is gone); the game frees them as the blocks fade, which the search never
// runs, so every macro starts with the pool empty, as a fresh visit to the map would.
void freeVanishingBlocks() {
  for (VanishingBlock& v : gPools.vanishing) v.inUse = 0;
  gPools.vanishingCount = 0;
}

int64_t nodeKey(const Player& p) { return (int64_t(p.px + 64) / 24) * 100000 + (p.py + 64) / 4; }

// The same spot with the lift nearest to him elsewhere is another node: waiting there brings
// the lift. (Only the nearest one: every lift of a map in the key would multiply the spots by
// the lifts' common period.)
int64_t nodeKeyWithLifts(const Player& p) {
  int nearest = -1, best = 321;
  for (int i = 0; i < gMap.liftCount; ++i) {
    const Lift& l = gMap.lifts[i];
    const int d = std::max(std::abs(l.x - p.px), std::abs(l.y - p.py));
    if (d < best) best = d, nearest = i;
  }
  if (nearest < 0) return nodeKey(p);
  const Lift& l = gMap.lifts[nearest];
  uint64_t h = 0;
  for (int v : {nearest, l.x / 32, l.y / 32, l.kind, l.visible}) h = (h ^ uint64_t(v + 1)) * 0x100000001B3ull;
  return nodeKey(p) ^ int64_t(h << 24);
}

bool isGoodMap(const std::string& name) {
  if (!fileExists(mapFilePath(GameString(name)))) return false;
  gMap.mapName = GameString(name);
  return loadMapKeepingBosses() == 1;
}

// A move script's destination: map, column, row.
bool readMove(const std::string& map, int cx, int cy, std::string& dest, int& col, int& row) {
  char name[128];
  std::snprintf(name, sizeof name, "[MOVE] %s_%02d-%02d.txt", map.c_str(), cx, cy);
  std::ifstream in(std::string(gApp.workingDirectory.c_str()) + "/text/" + name);
  if (!in) return false;
  std::string c, r;
  if (!std::getline(in, dest) || !std::getline(in, c) || !std::getline(in, r)) return false;
  while (!dest.empty() && (dest.back() == '\r' || dest.back() == ' ')) dest.pop_back();
  col = std::atoi(c.c_str());
  row = std::atoi(r.c_str());
  return true;
}

struct Pass {
  Goals goals;
  std::map<std::string, std::unordered_set<int64_t>> seen;
  // Work waiting per map: one map's work is done before the next map is loaded, so each map is
  // loaded (with its pictures) about once per pass.
  std::map<std::string, std::deque<Node>> queues;
  std::string loaded;
  TileMapState tiles;  // the loaded map's tiles, restored before every macro
  std::vector<Lift> liftsLoaded;  // the loaded map's lifts as its loader puts them
  int liftCycleLoaded = 0;
  std::vector<int> breakable;  // cells of the loaded map his head breaks (column * 48 + row)
  // Blocks broken from below, per map: once broken they stay so (the game makes them tile 1
  // for the rest of the visit); a block found broken makes another pass worth running.
  std::map<std::string, std::set<int>>* broken = nullptr;
  bool newlyBroken = false;
  std::vector<MacroEntry> macros;
  std::set<std::string> missing;
  long frames = 0;  // hero frames simulated
  long nodes = 0;   // standing spots expanded

  bool load(const std::string& name) {
    if (name == loaded) {
      std::memcpy(&gTiles, &tiles, sizeof(TileMapState));
      return true;
    }
    if (missing.count(name)) return false;
    if (!isGoodMap(name)) {
      missing.insert(name);
      return false;
    }
    loaded = name;
    // With the Break Power every cracked wall falls to his shots: the search takes them as open.
    if (hasItem(kItemBreakPower)) {
      for (int x = 0; x < kMapColumns; ++x)
        for (int y = 0; y < kMapRows; ++y)
          if (tileNumberAttribute(tileAt(x, y)) == 21) tileAt(x, y) = 0;
    }
    breakable.clear();
    for (int i = 0; i < kMapColumns * kMapRows; ++i)
      if (tileNumberAttribute(gTiles.tiles[i]) == kAttrBreakFromBelow) breakable.push_back(i);
    for (int i : (*broken)[name]) gTiles.tiles[i] = kTileBroken;
    std::memcpy(&tiles, &gTiles, sizeof(TileMapState));
    liftsLoaded.assign(gMap.lifts, gMap.lifts + gMap.liftCount);
    liftCycleLoaded = gMap.liftCycle;
    // The edges must not load the neighbours: the search follows them itself. A name too short
    // for a grid position makes the game's edge change give up at once, without looking for
    // the neighbour's file.
    gMap.mapName = GameString("~");
    return true;
  }

  // A node in another map (or just come in) has the lifts where the loader puts them; one in
  // the loaded map has them where they are now.
  void push(const std::string& map, const Player& p, const Keys& carry, bool arriving, bool freshLifts = true) {
    Node n{map, p, carry, arriving, freshLifts, {}, 0};
    if (!freshLifts) {
      n.lifts.assign(gMap.lifts, gMap.lifts + gMap.liftCount);
      n.liftCycle = gMap.liftCycle;
    }
    queues[map].push_back(std::move(n));
  }

  void putLifts(const Node& n) {
    const std::vector<Lift>& lifts = n.freshLifts ? liftsLoaded : n.lifts;
    std::copy(lifts.begin(), lifts.end(), gMap.lifts);
    gMap.liftCycle = n.freshLifts ? liftCycleLoaded : n.liftCycle;
  }

  // Keeps the blocks the last macro broke from below.
  void keepBroken(const std::string& map) {
    for (int i : breakable) {
      if (gTiles.tiles[i] != kTileBroken || tiles.tiles[i] == kTileBroken) continue;
      tiles.tiles[i] = kTileBroken;
      (*broken)[map].insert(i);
      newlyBroken = true;
    }
  }

  // Records what the hero touches in this frame.
  void touch(const std::string& map) {
    const Player& p = gPlayer;
    if (p.airborne == 0) {
      BoxProbe probe = boxProbe(p.px, p.py, p.vx);
      int box = findProbedBox(probe);
      if (box >= 0 && tileCellAttribute(gMap.boxes[box].x, gMap.boxes[box].y) <= 10) goals.boxes.insert({map, box});
      int cx = (p.px + 32) / kTileSize, cy = (p.py + 16) / kTileSize;
      int a = tileCellAttribute(cx, cy);
      if (a >= 1 && a <= 8 && goals.doors.insert({map, cx * 100 + cy}).second) follow(map, p, cx, cy, a);
    }
    BoxProbe probe = boxProbe(p.px, p.py, p.vx);
    for (int j = 0; j < 4; ++j) {
      const KeySwitch& s = gMap.switches[j];
      if (s.active != 1 || s.x != probe.column) continue;
      if (tileCellAttribute(s.x, s.y) > 10) continue;
      for (int row : probe.rows)
        if (row == s.y) goals.switches.insert({map, j});
    }
  }

  // Runs one macro (or an arrival) from the current hero; queues what it ends in.
  void run(const std::string& map, const Macro* m, const Keys& carry) {
    Player& p = gPlayer;
    // The lifts are drawn where the camera sees them: a camera far away draws none.
    gField.camera.camX = gField.camera.camY = -1000000;
    const int limit = m ? m->length + 200 : 260;
    int still = 0;
    bool landed = false;
    for (int f = 0; f < limit; ++f) {
      Keys k = m && !landed ? keysAt(*m, f) : (!m && p.airborne ? carry : Keys{});
      hold(k);
      p.magic = p.maxMagic;
      p.life = p.maxLife;
      p.invulnerableFrames = 60;
      updatePlayer();
      ++frames;
      if (p.px < -32 || p.px > 2400 || p.py < -64 || p.py > 1504) {
        cross(map, k);
        return;
      }
      if (gMap.liftCount > 0) updateLifts();
      touch(map);
      // A jump ends where he lands: from there on nothing is held.
      if (m && m->jumpHold > 0 && f > m->runUp + 2 && p.airborne == 0) landed = true;
      bool idle = m ? (landed || f >= m->length) : true;
      if (idle && p.airborne == 0 && p.vx == 0.0) {
        if (++still >= 2) break;
      } else {
        still = 0;
      }
    }
    if (p.airborne == 0) {
      auto& s = seen[map];
      if (s.insert(nodeKeyWithLifts(p)).second) push(map, p, Keys{}, false, false);
    }
  }

  // The hero left the map at an edge: he arrives in the neighbour as the game puts him there.
  void cross(const std::string& map, const Keys& held) {
    Player p = gPlayer;
    std::string base = map.substr(0, map.size() - 3);
    int x = map[map.size() - 3] - '0', y = map[map.size() - 1] - '0';
    if (p.px < -32) --x;
    if (p.px > 2400) ++x;
    if (p.py < -64) --y;
    if (p.py > 1504) ++y;
    std::string next = base + std::to_string(x) + "-" + std::to_string(y);
    if (p.px < -32) p.px = 2384;
    else if (p.px > 2400) p.px = -16;
    if (p.py < -64) {
      p.py = 1472;
      p.airborne = 1;
      p.vy = -13.0;
      p.doubleJumpUsed = 1;
      p.airDashUsed = 1;
      p.noJumpCut = 1;
    } else if (p.py > 1504) {
      p.py = -32;
      p.doubleJumpUsed = 1;
      p.airDashUsed = 1;
    }
    p.x = p.px;
    p.y = p.py;
    goals.edges.insert({map, next});
    // Rising in from below he may steer either way; otherwise he keeps what he held.
    if (held.dir == 0 || p.py == 1472) {
      for (int d : {-1, 0, 1}) {
        Keys k = held;
        k.dir = d;
        push(next, p, k, true);
      }
    } else {
      push(next, p, held, true);
    }
  }

  void expand(const Node& n) {
    if (!load(n.map)) return;
    goals.maps.insert(n.map);
    if (n.arriving) {
      gPlayer = n.player;
      putLifts(n);
      freeVanishingBlocks();
      run(n.map, nullptr, n.carry);
      keepBroken(n.map);
      return;
    }
    goals.standingSpots[n.map]++;
    ++nodes;
    gPlayer = n.player;
    touch(n.map);
    for (const MacroEntry& e : macros) {
      if (e.need == kNeedDash && !hasItem(kItemDash)) continue;
      if (e.need == kNeedDouble && !hasItem(kItemDoubleJump)) continue;
      if (e.need == kNeedAirDash && !hasItem(kItemAirDash)) continue;
      if (e.need == kNeedDouble && e.m.dashRun && !hasItem(kItemDash)) continue;
      if (e.need == kNeedLifts && liftsLoaded.empty()) continue;
      std::memcpy(&gTiles, &tiles, sizeof(TileMapState));
      freeVanishingBlocks();
      gPlayer = n.player;
      putLifts(n);
      run(n.map, &e.m, Keys{});
      keepBroken(n.map);
    }
  }

  void follow(const std::string& map, const Player& p, int cx, int cy, int a);
};

// Up pressed at an event tile: a door or gate runs its move script, a return point leads to
// the surface return spot.
void Pass::follow(const std::string& map, const Player& p, int cx, int cy, int a) {
  if ((a == 4 || a == 6 || a == 8) && gProgress.bossFlags[1] && gProgress.bossFlags[2] && gProgress.bossFlags[3] &&
      gProgress.bossFlags[4] && !gProgress.progressFlags[kFlagEndingSeen])
    goals.ending = true;
  if (a == 2) goals.shops.insert({map, cx * 100 + cy});
  Player q = p;
  std::string dest;
  int col = 0, row = 0;
  if (a == 6 || a == 8) {
    if (!readMove(map, cx, cy, dest, col, row)) return;
    q.x = col * 32 - 16;
    q.y = row * 32;
  } else if (a == 4) {
    dest = "Home_1-1";
    q.x = 1616;
    q.y = 1280;
  } else {
    return;
  }
  q.px = int(q.x);
  q.py = int(q.y);
  q.vx = q.vy = 0;
  q.airborne = 0;
  auto& s = seen[dest];
  if (s.insert(nodeKey(q)).second) push(dest, q, Keys{}, false);
}

// Buys every slot of a reached shop through the shop's own purchase, with coins enough for it
// (the search does not count coins). Returns whether the hero gained an ability or an area flag.
bool buyAll(const std::string& map, int at) {
  ShopFile file;
  if (!readShopFile(shopFilePath(GameString(map), at / 100, at % 100), file)) return false;
  Player& p = gPlayer;
  int32_t items[24], flags[32];
  std::memcpy(items, p.items, sizeof items);
  std::memcpy(flags, gProgress.progressFlags, sizeof flags);
  const int32_t coins = p.coins, keys = p.keys;
  for (int k = 0; k < kShopSlots; ++k) {
    // A map piece belongs to the map the hero shops in, which the search does not track.
    if (file.itemId[k] == kItemMapPiece) continue;
    setUpShopSlot(gShop.slots[k], file.itemId[k], file.rate[k], file.soldFlag[k]);
    p.coins = gShop.slots[k].price > 0 ? gShop.slots[k].price : 0;
    purchase(k);
  }
  p.coins = coins;
  p.keys = keys;
  return std::memcmp(items, p.items, sizeof items) != 0 || std::memcmp(flags, gProgress.progressFlags, sizeof flags) != 0;
}

}  // namespace

int loadMapKeepingBosses() {
  int32_t kept[16];
  std::memcpy(kept, gProgress.bossFlags, sizeof kept);
  const int ok = loadMap();
  if (std::memcmp(kept, gProgress.bossFlags, sizeof kept) != 0) {
    std::memcpy(gProgress.bossFlags, kept, sizeof kept);
    if (ok)
      for (int k = 0; k < 16; ++k) applyBossEdits(k);
  }
  return ok;
}

Goals explore(const std::vector<Start>& starts, const std::vector<int>& startItems, std::vector<std::string>& log) {
  // Items, switches and boss flags already in the game state are kept: a second call goes on
  // from where the first stopped.
  for (int id : startItems) grantItem(id);
  gPlayer.keys = 99;
  const auto macros = buildMacros();
  std::set<std::pair<std::string, int>> takenBoxes;
  std::set<std::pair<std::string, int>> visitedShops;
  std::map<std::string, std::set<int>> broken;
  Goals total;  // everything reached in any pass (a pressed switch is spent in later passes)
  for (int passNo = 1; passNo <= 40; ++passNo) {
    Pass pass;
    pass.macros = macros;
    pass.broken = &broken;
    for (const Start& s : starts) {
      Player p = gPlayer;
      p.x = s.x;
      p.y = s.y;
      p.px = s.x;
      p.py = s.y;
      p.vx = p.vy = 0;
      p.airborne = 0;
      pass.push(s.map, p, Keys{}, false);
    }
    // Every standing spot found is also a place where he stood still and could press Up: the
    // events he stood at while walking are followed from the standing spots near them.
    for (;;) {
      auto it = pass.queues.find(pass.loaded);
      if (it == pass.queues.end() || it->second.empty()) {
        it = pass.queues.begin();
        while (it != pass.queues.end() && it->second.empty()) ++it;
        if (it == pass.queues.end()) break;
      }
      Node n = std::move(it->second.front());
      it->second.pop_front();
      pass.expand(n);
    }
    bool changed = pass.newlyBroken;
    // Take the prizes of reached boxes, press reached switches, defeat reached bosses.
    for (const auto& key : pass.goals.boxes) {
      if (takenBoxes.count(key)) continue;
      takenBoxes.insert(key);
      if (!pass.load(key.first)) continue;
      int content = gMap.boxes[key.second].content;
      if (content == kItemMapPiece || content == kItemStrangeKey || content > 43) continue;
      if ((content >= 13 && content <= 41) && !(content >= 35 && content <= 38)) {
        bool had = hasItem(content);
        grantItem(content);
        if (!had && itemFlagIndex(content) >= 0) changed = true;
      }
    }
    for (const auto& shop : pass.goals.shops) {
      if (visitedShops.insert(shop).second && buyAll(shop.first, shop.second)) changed = true;
    }
    // The first door after bosses 1..4 starts the ending; the game goes on with area flag 6.
    if (pass.goals.ending && !gProgress.progressFlags[kFlagEndingSeen]) {
      gProgress.progressFlags[kFlagEndingSeen] = 1;
      changed = true;
    }
    for (const auto& [map, sw] : pass.goals.switches) {
      if (!pass.load(map)) continue;
      if (!switchPressed(sw)) {
        setSwitchPressed(sw);
        changed = true;
      }
    }
    // A boss counts as defeated once its map is reached: the boss edit that applies in a map
    // names the boss that lives there.
    for (const std::string& map : pass.goals.maps) {
      gMap.mapName = GameString(map);
      if (!loadMapKeepingBosses()) continue;
      for (int k = 0; k < 16; ++k) {
        if (gProgress.bossFlags[k]) continue;
        gProgress.bossFlags[k] = 1;
        if (applyBossEdits(k)) {
          changed = true;
        } else {
          gProgress.bossFlags[k] = 0;
        }
      }
    }
    char line[200];
    std::snprintf(line, sizeof line,
                  "pass %d: %zu maps, %zu boxes, %zu switches, %zu event tiles (%ld standing spots, %ld frames)",
                  passNo, pass.goals.maps.size(), pass.goals.boxes.size(), pass.goals.switches.size(),
                  pass.goals.doors.size(), pass.nodes, pass.frames);
    log.push_back(line);
    total.boxes.insert(pass.goals.boxes.begin(), pass.goals.boxes.end());
    total.switches.insert(pass.goals.switches.begin(), pass.goals.switches.end());
    total.doors.insert(pass.goals.doors.begin(), pass.goals.doors.end());
    total.maps.insert(pass.goals.maps.begin(), pass.goals.maps.end());
    total.edges.insert(pass.goals.edges.begin(), pass.goals.edges.end());
    total.shops.insert(pass.goals.shops.begin(), pass.goals.shops.end());
    total.ending = total.ending || pass.goals.ending;
    for (const auto& [map, n] : pass.goals.standingSpots) total.standingSpots[map] = std::max(total.standingSpots[map], n);
    if (!changed) break;
  }
  return total;
}

}  // namespace reach
