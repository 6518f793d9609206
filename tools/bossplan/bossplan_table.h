// The fights bossplan knows: for each boss, the save point before its arena, the walk from
// there into the arena, and the hero the main route gives by then (the same figures as the
// table "The hero each boss is meant for" in content/maps/AREAS-PLAN.md: change both together).
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "world/map.h"

// What the hero has collected on the main route when he reaches the boss.
struct RouteHero {
  int level = 1;
  int life = 128, magic = 128;
  int defence = 1, regen = 1;
  int shots[5] = {1, 0, 0, 0, 0};  // gatling, storm, wave, blast, gravity
  int charge = 0;
  int items[16] = {};  // power-ups held (item ids; 0 ends the list)
};

// One leg of the walk from the save point: hold `pad` until `done` (given the frames the leg
// has run) holds; `within` frames at most.
struct ApproachStep {
  const char* what;
  int pad;
  std::function<bool(int frames)> done;
  int within;
};

// Weapons the search may use.
enum Weapons : int { kUseShot = 1, kUseSword = 2, kUseCharge = 4, kUseDash = 8 };

struct BossSetup {
  int boss;
  const char* arena;
  const char* saveMap;
  int saveColumn, saveRow;  // the save point's tile (the hero's top-left cell)
  std::vector<ApproachStep> approach;
  RouteHero hero;
  std::vector<int> bossFlagsBefore;  // bosses beaten on the way
  std::vector<int> areaFlags;        // area flags set by then
  int weapons;                       // the weapons the fight is meant for
  int shotTypes;                     // bit per shot type the search may select
  // The score of a move: boss life taken, hero life and magic kept.
  double bossWeight = 1.0, lifeWeight = 5.0, magicWeight = 0.5;
  int lookahead = 0;  // frames a tried move is followed for (0: the tool's default)
  bool aim = false;   // the careful player aims at a hurt box above him (a head)
};

namespace bossplan {

inline bool inMap(const char* name) { return gApp.scene == kSceneField && !gApp.fading && gMap.mapName.toUtf8() == name; }
inline bool standing() { return gPlayer.airborne == 0; }

// Hold `pad` until the hero is in `map`, then wait until he stands; with `awayFrom` > 0, walk
// on until he is that far (px) from the way in, out of reach of a knock-back through it.
inline std::vector<ApproachStep> walkInto(const char* map, int pad, int within = 600, int awayFrom = 0) {
  std::vector<ApproachStep> legs = {
    {"walk into the arena", pad, [map](int) { return inMap(map); }, within},
  };
  if (awayFrom > 0) {
    const bool west = pad == plat::kPadLeft;
    legs.push_back({"walk away from the way in", pad,
                    [west, awayFrom](int) { return west ? gPlayer.px <= awayFrom : gPlayer.px >= awayFrom; }, within});
  }
  legs.push_back({"land", 0, [](int frames) { return frames > 2 && standing(); }, 240});
  return legs;
}

// Drop through the one-way ledge under the hero (down with a fresh jump), then land on the next.
inline void dropThrough(std::vector<ApproachStep>& legs) {
  legs.push_back({"drop through the ledge", plat::kPadDown | plat::padButton(0),
                  [](int frames) { return frames > 1 && !standing(); }, 30});
  legs.push_back({"land", 0, [](int frames) { return frames > 2 && standing(); }, 240});
}

// Hold `pad` until the hero's x is past `x` (west: at or under it), then let him come to rest.
inline void walkTo(std::vector<ApproachStep>& legs, int pad, int x, int within = 600) {
  const bool west = pad == plat::kPadLeft;
  legs.push_back({"walk", pad, [west, x](int) { return west ? gPlayer.px <= x : gPlayer.px >= x; }, within});
  legs.push_back({"stop", 0, [](int frames) { return frames > 20 && standing() && gPlayer.vx == 0; }, 240});
}

// The great slime's way in: down Slime_3-2's shaft onto the top ledge of the arena's shaft,
// over the mouth, and down through the three ledges and the mouth onto the ledge of floor 25.
inline std::vector<ApproachStep> slimeShaftDrop() {
  std::vector<ApproachStep> legs = walkInto("Slime_3-3", plat::kPadLeft);
  walkTo(legs, plat::kPadRight, 168);
  for (int ledge = 0; ledge < 3; ++ledge) dropThrough(legs);
  return legs;
}

// A side way in that ends in a vestibule: walk into `map`, onto the door of `doorColumn`, and
// hold up until the door has set the hero down at the arena's door of `destColumn`.
// `slide` (px) lets go that much earlier where the floor is slippery.
inline std::vector<ApproachStep> throughDoor(const char* map, int pad, int doorColumn, int destColumn, int slide = 0) {
  std::vector<ApproachStep> legs = walkInto(map, pad);
  // The door is the tile under the hero's middle (px + 32); stop a little short of its far side.
  const int x = pad == plat::kPadLeft ? doorColumn * 32 - 8 + slide : doorColumn * 32 - 24 - slide;
  walkTo(legs, pad, x);
  legs.push_back({"through the door", plat::kPadUp,
                  [destColumn](int frames) {
                    return frames > 2 && !gApp.fading && std::abs(gPlayer.px - destColumn * 32) < 48;
                  },
                  300});
  legs.push_back({"land", 0, [](int frames) { return frames > 30 && standing(); }, 240});
  return legs;
}

// Power-ups by item id.
constexpr int kDash = 23, kJumpUp = 24, kDoubleJump = 25, kSword = 26, kBreak = 27, kTrueEye = 28,
              kStability = 29, kDrainRing = 30, kGuardA = 31, kGuardB = 32, kLucky = 33, kGoldCard = 34,
              kFireSoul = 35, kAirDash = 39;

}  // namespace bossplan

inline const std::vector<BossSetup>& bossSetups() {
  using namespace bossplan;
  static const std::vector<BossSetup> table = {
    // The great slime: from the save point in the sword hall down the shaft, through the
    // arena's mouth onto the ledge of floor 25.
    {0, "Slime_3-3", "Slime_3-2", 12, 28, slimeShaftDrop(),
     {1, 138, 143, 1, 1, {2, 1, 0, 0, 0}, 0, {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul}},
     {}, {1}, kUseShot | kUseSword, 0b00011},
    // The golem: from the antechamber's save point east along floor 43 and the corridor under
    // the exit room into its hall (column 20).
    {1, "Castle_5-1", "Castle_4-1", 64, 41, walkInto("Castle_5-1", plat::kPadRight, 600, 20 * 32),
     {2, 173, 153, 4, 3, {2, 1, 1, 1, 0}, 0, {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul}},
     {0}, {1, 2}, kUseShot | kUseSword, 0b01111},
    // The balloon slime: from the save point of the antechamber down the hole into its arena.
    {2, "Trap_3-2", "Trap_3-1", 60, 41, walkInto("Trap_3-2", plat::kPadLeft),
     {3, 183, 158, 4, 5, {5, 1, 1, 1, 1}, 0,
      {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul, kBreak, kLucky, kGuardA}},
     {0, 1}, {1, 2, 3}, kUseShot | kUseSword, 0b01011, 1.0, 8.0, 0.3, 84},
    // The snowman: from the save point before it east into the vestibule and through its door
    // into the hall; its small head wants the
    // sword, the charge shot while it is small.
    {3, "Inertia_5-5", "Inertia_4-5", 60, 43, throughDoor("Inertia_5-5", plat::kPadRight, 2, 9, 40),
     {4, 203, 183, 5, 5, {5, 1, 1, 1, 1}, 1,
      {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul, kBreak, kLucky, kGuardA, kTrueEye, kGuardB}},
     {0, 1, 2}, {1, 2, 3, 4}, kUseShot | kUseSword | kUseCharge, 0b11011, 1.0, 5.0, 0.5, 0, true},
    // The mother core: from the save point of the last gates west along floor 39 into the
    // vestibule and through its door onto the arena's ledge; only the charge shot tells.
    {4, "Relic_1-5", "Relic_2-5", 20, 32, throughDoor("Relic_1-5", plat::kPadLeft, 73, 66),
     {6, 225, 203, 6, 6, {6, 2, 2, 3, 2}, 1,
      {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul, kBreak, kLucky, kGuardA, kTrueEye, kStability, kGuardB,
       kAirDash, kDrainRing}},
     {0, 1, 2, 3}, {1, 2, 3, 4, 5}, kUseCharge | kUseShot, 0b00001, 1.0, 2.0, 0.5, 130},
  };
  return table;
}

inline const BossSetup* findBossSetup(int boss) {
  for (const BossSetup& b : bossSetups())
    if (b.boss == boss) return &b;
  return nullptr;
}

namespace bossplan {

// Writes save slot 1 in the game folder: the hero of the table standing at the save point
// before the arena, the bosses before beaten, the area flags set. True when written.
inline bool writeStartSave(const BossSetup& b, const std::string& here) {
  gApp.workingDirectory = GameString(std::string_view(here));
  text::setWorkingDirectory(here);
  resetNewGame();
  gMap.mapName = GameString(b.saveMap);
  Player& p = gPlayer;
  p.px = b.saveColumn * 32;
  p.py = b.saveRow * 32;
  const RouteHero& h = b.hero;
  p.level = h.level;
  p.life = p.maxLife = h.life;
  p.maxMagic = h.magic;
  p.magic = h.magic;
  p.defenceLevel = h.defence;
  p.magicRegenLevel = h.regen;
  for (int i = 0; i < 5; ++i) p.shotLevel[i] = h.shots[i];
  p.chargeLevel = h.charge;
  for (int id : h.items)
    if (id > 0 && itemFlagIndex(id) >= 0) p.items[itemFlagIndex(id)] = 1;
  for (int k : b.bossFlagsBefore) gProgress.bossFlags[k] = 1;
  for (int n : b.areaFlags) areaFlag(n) = 1;
  return saveGame(1) == 1;
}

}  // namespace bossplan
