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
  int items[20] = {};  // power-ups held (item ids; 0 ends the list)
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
  int seed = 0;       // the game's and the search's seed the plan was found with (0: 1)
  double pull = 0.002;  // score per pixel nearer the boss's middle (a boss that keeps away)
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

// Drop through one-way ledges (down with a fresh jump), one after another, until the hero
// stands in `map` at or below `row` (his head's cell): a trapdoor and the ladder under it.
inline void dropTo(std::vector<ApproachStep>& legs, const char* map, int row, int ledges) {
  auto there = [map, row] { return inMap(map) && standing() && gPlayer.py >= row * 32; };
  for (int i = 0; i < ledges; ++i) {
    legs.push_back({"drop through the ledge", plat::kPadDown | plat::padButton(0),
                    [there](int frames) { return there() || (frames > 1 && !standing()); }, 30});
    legs.push_back({"land", 0, [there](int frames) { return there() || (frames > 2 && !gApp.fading && standing()); }, 240});
  }
  legs.push_back({"stand at the foot", 0, [there](int) { return there(); }, 60});
}

// Climb a shaft of ledges with straight double jumps until the hero is in `map`, then land.
inline void climbInto(std::vector<ApproachStep>& legs, const char* map, int jumps) {
  auto there = [map] { return inMap(map); };
  for (int i = 0; i < jumps; ++i) {
    legs.push_back({"jump", plat::padButton(0), [there](int frames) { return there() || frames >= 16; }, 20});
    legs.push_back({"let go", 0, [there](int frames) { return there() || frames >= 2; }, 4});
    legs.push_back({"jump again", plat::padButton(0), [there](int frames) { return there() || frames >= 12; }, 20});
    legs.push_back({"land", 0, [there](int frames) { return there() || (frames > 2 && standing()); }, 240});
  }
  legs.push_back({"come up", 0, [there](int frames) { return there() && frames > 2 && !gApp.fading && standing(); }, 240});
}

// A door in the save point's own map: walk to it and hold up until it has set the hero down in
// `map` at the door of `destColumn`.
inline std::vector<ApproachStep> doorFromHere(const char* map, int pad, int doorColumn, int destColumn) {
  std::vector<ApproachStep> legs;
  const int x = pad == plat::kPadLeft ? doorColumn * 32 - 8 : doorColumn * 32 - 24;
  walkTo(legs, pad, x);
  legs.push_back({"through the door", plat::kPadUp,
                  [map, destColumn](int frames) {
                    return frames > 2 && inMap(map) && std::abs(gPlayer.px - destColumn * 32) < 48;
                  },
                  300});
  legs.push_back({"land", 0, [](int frames) { return frames > 30 && standing(); }, 240});
  return legs;
}

// Power-ups by item id.
constexpr int kDash = 23, kJumpUp = 24, kDoubleJump = 25, kSword = 26, kBreak = 27, kTrueEye = 28,
              kStability = 29, kDrainRing = 30, kGuardA = 31, kGuardB = 32, kLucky = 33, kGoldCard = 34,
              kFireSoul = 35, kAquaSoul = 36, kWindSoul = 37, kEarthSoul = 38, kAirDash = 39,
              kDrainBlade = 40;

}  // namespace bossplan

namespace bossplan {

// Everything the main game gives, then the labyrinth's souls and blade.
#define HB3_LATE_ITEMS                                                                                      \
  {kDash, kDoubleJump, kJumpUp, kSword, kFireSoul, kBreak, kLucky, kGuardA, kTrueEye, kStability, kGuardB, \
   kAirDash, kDrainRing, kAquaSoul, kWindSoul, kEarthSoul, kDrainBlade}
inline const RouteHero kLabyrinthHero = {8, 245, 223, 7, 7, {6, 2, 2, 3, 2}, 1, HB3_LATE_ITEMS};
inline const RouteHero kDepthsHero = {10, 275, 243, 8, 8, {7, 3, 3, 4, 3}, 1, HB3_LATE_ITEMS};
inline const RouteHero kFinalHero = {12, 295, 258, 9, 8, {8, 4, 4, 5, 4}, 1, HB3_LATE_ITEMS};
#undef HB3_LATE_ITEMS
inline const std::vector<int> kMainBosses = {0, 1, 2, 3, 4};
inline const std::vector<int> kBeforeDepths = {0, 1, 2, 3, 4, 5, 6, 7, 8};
inline const std::vector<int> kBeforeFinal = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// East along the floor onto the trapdoor (the hero's x at `column`), down through it and the
// ladder under it onto the arena's floor 45.
inline std::vector<ApproachStep> trapdoorDown(int column, const char* arena) {
  std::vector<ApproachStep> legs;
  walkTo(legs, plat::kPadRight, column * 32);
  dropTo(legs, arena, 43, 40);
  return legs;
}

// East under the shaft (the hero's x at `column`), up its ledges and through the trapdoor.
inline std::vector<ApproachStep> shaftUp(int column, const char* arena) {
  std::vector<ApproachStep> legs;
  walkTo(legs, plat::kPadRight, column * 32);
  climbInto(legs, arena, 12);
  return legs;
}

// The blue mother core's way in: west onto the trapdoor of Hidden_6-5's lower hall, down the
// shaft onto the tunnel of floor 15, east to its mouth.
inline std::vector<ApproachStep> coreShaft() {
  std::vector<ApproachStep> legs;
  walkTo(legs, plat::kPadLeft, 10 * 32);
  dropTo(legs, "Hidden_6-6", 13, 12);
  walkTo(legs, plat::kPadRight, 17 * 32);
  return legs;
}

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
    // The labyrinth's wing bosses, each from its wing's save point: the hero has all the main
    // game gave and the souls of the guardians' halls.
    // The turtle: west along the terrace of floor 31 into the vestibule and through its door.
    {5, "Labyrinth_1-3", "Labyrinth_2-3", 21, 29, throughDoor("Labyrinth_1-3", plat::kPadLeft, 73, 62),
     kLabyrinthHero, kMainBosses, {1, 2, 3, 4, 5, 6}, kUseShot | kUseSword | kUseCharge, 0b11111},
    // The butterfly: east onto the trapdoor, down through it and the ladder onto floor 45.
    {6, "Labyrinth_3-5", "Labyrinth_3-4", 12, 20, trapdoorDown(22, "Labyrinth_3-5"),
     kLabyrinthHero, kMainBosses, {1, 2, 3, 4, 5, 6}, kUseShot | kUseSword | kUseCharge, 0b11111},
    // The witch: east onto the trapdoor, down the ladder onto floor 45.
    {7, "Labyrinth_5-3", "Labyrinth_5-2", 34, 20, trapdoorDown(42, "Labyrinth_5-3"),
     kLabyrinthHero, kMainBosses, {1, 2, 3, 4, 5, 6}, kUseShot | kUseSword | kUseCharge, 0b11111, 2.0, 3.0, 0.2, 0, false, 4},
    // The shadow: east under the shaft, up its ledges and through the trapdoor onto it.
    {8, "Labyrinth_3-1", "Labyrinth_3-2", 24, 20, shaftUp(42, "Labyrinth_3-1"),
     kLabyrinthHero, kMainBosses, {1, 2, 3, 4, 5, 6}, kUseShot | kUseSword | kUseCharge, 0b11111},
    // The hidden depths' rematches, fought as the first ones.
    // The grey golem: west along floor 43 into the vestibule; its door sets the hero down at (70, 41).
    // Its head, as the first golem's, is hurt from below: the aiming player.
    {9, "Hidden_1-3", "Hidden_2-3", 18, 41, throughDoor("Hidden_1-3", plat::kPadLeft, 75, 70),
     kDepthsHero, kBeforeDepths, {1, 2, 3, 4, 5, 6, 7}, kUseShot | kUseSword, 0b11111, 2.0, 3.0, 0.2, 0, true},
    // The red balloon slime: west along floor 45 into the vestibule; its door sets the hero down
    // at (53, 43). The charge shot does nothing to it.
    {10, "Hidden_4-1", "Hidden_5-1", 10, 43, throughDoor("Hidden_4-1", plat::kPadLeft, 60, 53),
     kDepthsHero, kBeforeDepths, {1, 2, 3, 4, 5, 6, 7}, kUseShot | kUseSword, 0b01011, 1.0, 8.0, 0.3, 84},
    // The blue mother core: west onto the trapdoor of the lower hall, down the shaft onto the
    // tunnel of floor 15 and east to its mouth; the charge shot tells.
    {12, "Hidden_6-6", "Hidden_6-5", 22, 40, coreShaft(),
     kDepthsHero, kBeforeDepths, {1, 2, 3, 4, 5, 6, 7}, kUseCharge | kUseShot, 0b00001, 1.0, 2.0, 0.5, 130},
    // The great red slime: from the save point of the blue core's exit room west through the
    // door into the final chamber.
    {13, "Main_4-3", "Hidden_6-6", 16, 37, doorFromHere("Main_4-3", plat::kPadLeft, 4, 5),
     kFinalHero, kBeforeFinal, {1, 2, 3, 4, 5, 6, 7}, kUseShot | kUseSword | kUseCharge, 0b11111},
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
