// The tutorial dungeon and the surface as a player finds them, played through the runner:
// the climb out of the cellar, the shaft back up to the upper right map, the crumbling floor,
// every box of both areas with the keys the player has by then, and the sealed gates.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/route.h"

namespace {

using harness::GameFolder;
using namespace route;

constexpr const char* kMaps[] = {"Practice_1-1", "Practice_2-1", "Practice_1-2", "Practice_2-2", "Home_1-1", "Home_1-2"};

// A game folder with every map and script of the two areas and a debug start.
void prepare(GameFolder& game, const char* map, int column, int row, const std::vector<std::string>& player = {}) {
  for (const char* m : kMaps) game.copyContentMap(m);
  game.copyContentTexts();
  game.writeDebugStart(map, column, row, player);
}

std::string keysLine(int keys) { return "所持鍵数=" + std::to_string(keys); }
const std::string kDoubleJump = "ダブルジャンプON=1";

// ---- Out of the cellar ----------------------------------------------------------------------

// The cellar under the well: one-way ledges 3 rows apart in the well (rows 7, 4, 2) lead from
// the floor (row 10) to the top edge; the surface's well has ledges at rows 46 and 43 below
// its ground (row 42). A plain jump rises 112 px, so every ledge is within it.
TEST(TutorialRoutes, TheCellarClimbsBackToTheSurface) {
  for (bool doubleJump : {false, true}) {
    SCOPED_TRACE(doubleJump ? "with the double jump" : "with a plain jump");
    GameFolder game("route-cellar");
    std::vector<std::string> player;
    if (doubleJump) player.push_back(kDoubleJump);
    prepare(game, "Home_1-2", 58, 8, player);  // on the floor under the well
    Route r(doubleJump ? "cellar-double-jump" : "cellar-plain");
    r.step("walk under the lowest ledge", hold("right"), atLeastX(1880))
        .step("up onto row 7", jump(), landed(7))
        .step("up left onto row 4", jump("left"), landed(4))
        .step("up right onto row 2", jump("right"), landed(2))
        .step("out of the top edge", jump(), inMap("Home_1-1"))
        .step("caught by the ledge at row 46", hold(""), landed(46))
        .step("up left onto row 43", jump("left"), landed(43))
        .step("up onto the ground", jump("left"), landed(42, -100000, 56 * 32 - 44));
    ASSERT_TRUE(r.play(game));
    EXPECT_EQ(r.state().integer("player.life"), 128);
  }
}

// ---- Up the shaft ---------------------------------------------------------------------------

// The shaft joins Practice_2-2 (floor row 17) to Practice_2-1: ledges every 3 rows, by turns
// on the left half (columns 68..70) and the right half (71..73), from row 14 up to row 2, then
// from row 46 up to row 13 in the map above.
TEST(TutorialRoutes, TheShaftClimbsBackToTheUpperMap) {
  for (bool doubleJump : {false, true}) {
    SCOPED_TRACE(doubleJump ? "with the double jump" : "with a plain jump");
    GameFolder game("route-shaft");
    std::vector<std::string> player;
    if (doubleJump) player.push_back(kDoubleJump);
    prepare(game, "Practice_2-2", 71, 15, player);  // at the foot of the shaft
    Route r(doubleJump ? "shaft-double-jump" : "shaft-plain");
    r.step("the field runs", hold(""), landed(17)).step("up onto row 14", jump(), landed(14));
    bool left = true;
    for (int row : {11, 8, 5, 2}) {
      r.step("up onto row " + std::to_string(row), jump(left ? "left" : "right"), landed(row));
      left = !left;
    }
    r.step("out of the top edge", jump(), inMap("Practice_2-1")).step("caught by the ledge at row 46", hold(""), landed(46));
    left = true;
    for (int row = 43; row >= 13; row -= 3) {
      // From the inner end of the ledge, as a player lines up the next one.
      r.step("to the inner end below row " + std::to_string(row), hold(left ? "left" : "right"),
             left ? atMostX(2250) : atLeastX(2232));
      r.step("up onto row " + std::to_string(row) + " above", jump(left ? "left" : "right"), landed(row));
      left = !left;
    }
    r.step("onto the floor", hold("left"), landed(13, -100000, 68 * 32 - 44));
    ASSERT_TRUE(r.play(game));
  }
}

// ---- The crumbling floor ----------------------------------------------------------------------

// The crumbling floor of Practice_1-1 spans columns 50..52 over spikes: 96 px, which a jump
// clears from edge to edge with 71 px of flight (a running jump flies 127 px).
TEST(TutorialRoutes, AJumpClearsTheCrumblingFloor) {
  for (bool running : {true, false}) {
    SCOPED_TRACE(running ? "running jump" : "jump from a standstill at the edge");
    GameFolder game("route-crumble");
    prepare(game, "Practice_1-1", 40, 11);  // beyond the recovery point, on floor row 13
    Route r(running ? "crumble-running" : "crumble-standing");
    // The last floor pixel before the crumbling floor is x 1599: the back foot (x + 18) is
    // still on it up to px 1581.
    r.step("to the edge", hold("right"), atLeastX(running ? 1575 : 1560));
    if (!running) r.step("stop", hold(""), stopped());
    r.step("over the crumbling floor", jump("right"), either(landed(13, 53 * 32 - 44), [](const State& s) {
             return py(s) > 13 * 32 - 64;  // or down into the spikes
           }));
    ASSERT_TRUE(r.play(game));
    EXPECT_EQ(py(r.state()), 13 * 32 - 64) << "landed beyond it, not in the spikes";
    EXPECT_EQ(r.state().integer("player.life"), 128);
  }
}

// ---- Every box with the keys at hand -------------------------------------------------------

// The route a player takes through both areas, one leg per stretch, each starting where the
// last one ended with the keys it ended with (and the double jump once its box is open). Keys:
// 8 at the start; every box and the locked door take one, the five "鍵 × 3" boxes give three.
// The two boxes that need later powers (True Eye, Break Power) come last, with the keys left.
struct Leg {
  const char* name;
  const char* map;
  int column, row;
  bool doubleJump;
  std::vector<std::string> extra;
  int keysChange;                       // by hand: boxes and doors minus three per key box
  std::function<void(Route&)> build;
};

Goal onLift(int lift) {
  return [lift](const State& s) { return s.integer("player.liftIndex") == lift && s.integer("player.airborne") == 0; };
}
Goal liftX(int lift, int minX, int maxX) {
  return [=](const State& s) {
    int x = s.integer("lifts." + std::to_string(lift) + ".x");
    return x >= minX && x <= maxX;
  };
}
Goal liftY(int lift, int minY, int maxY) {
  return [=](const State& s) {
    int y = s.integer("lifts." + std::to_string(lift) + ".y");
    return y >= minY && y <= maxY;
  };
}

const Leg kLegs[] = {
  {"Practice_1-1: the first four boxes", "Practice_1-1", 4, 11, false, {}, -4 + 3, [](Route& r) {
     r.step("the field runs", hold("right"), atLeastX(4 * 32 + 1))
         .step("to the stone block", hold("right"), atLeastX(13 * 32 - 48))
         .step("onto the block", jump("right"), landed(11))
         .step("to the spike pit", hold("right"), atLeastX(20 * 32 - 18))
         .step("over the pit", jump("right"), landed(13, 24 * 32 - 44))
         .step("under the ledge", hold("right"), atLeastX(28 * 32))
         .step("up onto the ledge", jump(), landed(10))
         .openBox(0, "right")  // map piece
         .step("off the ledge", hold("right"), landed(13))
         .step("under the cracked blocks", hold("right"), atLeastX(35 * 32 - 10))
         .step("head-butt them", jump(), pastApex())
         .step("back down", hold(""), landed(13))
         .step("up onto the second ledge", jump(), landed(10))
         .step("up into the room", jump("right"), atLeastX(39 * 32 - 48))
         .openBox(1, "right")  // life potion
         .step("down the hole", hold("left"), landed(10))
         .step("down through the ledge", dropThrough(), airborne())
         .step("on the floor", hold(""), landed(13))
         .step("to the crumbling floor", hold("right"), atLeastX(1575))
         .step("over it", jump("right"), landed(13, 53 * 32 - 44))
         .step("onto the stomp blocks", hold("right"), atLeastX(1908))
         .step("stop", hold(""), stopped())
         .step("through them", jump(), landed(16))
         .step("down through the ledge", dropThrough(), airborne())
         .step("on the floor below", hold(""), landed(19))
         .step("to the box", hold("right"), atLeastX(66 * 32 - 48))
         .openBox(2, "right")  // keys
         .step("under the ledge", hold("left"), atMostX(1950))
         .step("up onto the ledge", jump(), landed(16))
         .step("out of the hole", jump("right"), landed(13))
         .step("to the last box", hold("right"), atLeastX(72 * 32 - 48))
         .openBox(3, "right")  // dash
         .step("into Practice_2-1", hold("right"), inMap("Practice_2-1"));
   }},
  {"Practice_2-1: the lift over the spikes, the room under the fake floor", "Practice_2-1", 0, 11, false, {}, -1,
   [](Route& r) {
     r.step("the field runs", hold("right"), atLeastX(1))
         .step("to the pit", hold("right"), atLeastX(7 * 32 - 40))
         .step("stop", hold(""), stopped())
         .step("wait for the lift", hold(""), liftX(0, 0, 260), 400)
         .step("onto the lift", hold("right"), onLift(0))
         .step("ride it across", hold(""), liftX(0, 560, 100000), 400)
         .step("off the lift", hold("right"), landed(13, 20 * 32))
         .step("into the fake floor", hold("right"), landed(16))
         .step("down through the ledge", dropThrough(), airborne())
         .step("on the floor", hold(""), landed(19))
         .step("to the box", hold("right"), atLeastX(27 * 32 - 48))
         .openBox(0, "right")  // map piece
         .step("under the opening", hold("left"), atMostX(750))
         .step("stop", hold(""), stopped())
         .step("up onto the ledge", jump(), landed(16))
         .step("up out of the room", jump("right"), landed(13, 25 * 32 - 44));
   }},
  {"Practice_2-1: up the lift to the two boxes above", "Practice_2-1", 25, 11, false, {}, -2 + 3, [](Route& r) {
     r.step("the field runs", hold("right"), atLeastX(25 * 32 + 1))
         .step("beside the lift", hold("right"), atLeastX(27 * 32))
         .step("stop", hold(""), stopped())
         .step("wait for the lift", hold(""), liftY(1, 12 * 32 - 2, 100000), 400)
         .step("jump towards it", jump("right"), atLeastX(922))
         .step("onto the lift", hold("b0"), onLift(1))
         .step("stop", hold(""), stopped())
         .step("ride it up", hold(""), liftY(1, 0, 3 * 32 + 2), 400)
         .step("onto the platform", hold("right"), landed(4))
         .openBox(2, "right")  // keys
         .openBox(3, "right")  // double jump
         .step("onto the lift down", hold("right"), [](const State& s) { return s.integer("player.liftIndex") == 2; })
         .step("stop", hold(""), stopped())
         .step("ride it down", hold(""), liftY(2, 12 * 32 - 2, 100000), 400)
         .step("off onto the floor", hold("left"), landed(13));
   }},
  {"Practice_2-1: over the spikes and down the shaft", "Practice_2-1", 39, 11, true, {}, 0, [](Route& r) {
     // Dash, jump, and jump again on the way down: over ten tiles of spikes.
     r.step("the field runs", hold("right b4"), atLeastX(39 * 32 + 1))
         .step("dash to the pit", hold("right b4"), atLeastX(43 * 32 - 20))
         .step("dash jump", jump("right b4"), pastApex(330))
         .step("double jump", jump("right b4"), atLeastX(1700))
         .step("come down", hold("b0"), landed(13, 54 * 32 - 44))
         .step("dash jump", jump("right b4"), pastApex(330))
         .step("double jump", jump("right b4"), landed(13, 64 * 32 - 44))
         .step("into the shaft", hold("right"), [](const State& s) { return py(s) > 13 * 32 - 64; })
         .step("down the shaft", zigzag(24), both(inMap("Practice_2-2"), landed(17)), 800);
   }},
  {"Practice_2-2: two boxes on the floor, one behind the hidden wall", "Practice_2-2", 69, 15, true, {}, -3 + 3,
   [](Route& r) {
     r.step("the field runs", hold("left"), atMostX(69 * 32 - 1))
         .step("to the map piece", hold("left"), atMostX(66 * 32 + 15))
         .openBox(3, "left")  // map piece
         .step("to the storm shot", hold("left"), atMostX(52 * 32 + 15))
         .openBox(0, "left")  // storm shot
         .step("under the first ledge", hold("left"), atMostX(38 * 32 - 10))
         .step("stop", hold(""), stopped())
         .step("up onto row 14", jump(), landed(14))
         .step("to its end", hold("right"), atLeastX(1250))
         .step("up onto row 11", jump("right"), landed(11))
         .step("up into the upper corridor", jump(), landed(8))
         .step("through the hidden wall", hold("left"), atMostX(22 * 32 + 15), 300)
         .openBox(2, "left");  // keys
   }},
  {"Practice_2-2: back down and out to the left", "Practice_2-2", 22, 6, true, {}, 0, [](Route& r) {
     r.step("the field runs", hold("right"), atLeastX(22 * 32 + 1))
         .step("to the ledge", hold("right"), atLeastX(1275), 300)
         .step("stop", hold(""), stopped())
         .step("down through the ledge", dropThrough(), landed(11))
         .step("let go", hold(""), [](const State&) { return true; })
         .step("down through the next", dropThrough(), landed(17))
         .step("to the spike pit", hold("left"), atMostX(29 * 32 - 26), 400)
         .step("over it", jump("left"), landed(17, -100000, 26 * 32))
         .step("into Practice_1-2", hold("left"), inMap("Practice_1-2"), 400);
   }},
  {"Practice_1-2: the ledge box and the locked door", "Practice_1-2", 73, 15, true, {}, -1 - 1, [](Route& r) {
     // The ledge at row 13 is four rows above the floor: a job for the double jump.
     r.step("the field runs", hold("left"), atMostX(73 * 32 - 1))
         .step("under the ledge", hold("left"), atMostX(70 * 32 - 10))
         .step("stop", hold(""), stopped())
         .step("jump", jump(), pastApex())
         .step("double jump", jump(), landed(13))
         .openBox(1, "right")  // map piece
         .step("off the ledge", hold("left"), landed(17, -100000, 68 * 32))
         .step("dash to the spikes", hold("left b4"), atMostX(57 * 32 - 20), 300)
         .step("dash jump over them", jump("left b4"), landed(17, -100000, 52 * 32 - 20))
         .step("to the locked door", hold("left"), atMostX(45 * 32 + 4), 300)
         .step("stop", hold(""), stopped())
         .step("through the locked door", hold("up"), [](const State& s) { return py(s) == 36 * 32; });
   }},
  {"Practice_1-2: the room behind the locked door", "Practice_1-2", 20, 36, true, {}, -2 + 3, [](Route& r) {
     // The pit under the stone blocks is open beside them (columns 25..26).
     r.step("the field runs", hold("right"), atLeastX(20 * 32 + 1))
         .step("into the pit", hold("right"), landed(41))
         .step("to the box", hold("left"), atMostX(25 * 32 + 15))
         .openBox(3, "left")  // keys
         .step("under the opening", hold("right"), atLeastX(790))
         .step("stop", hold(""), stopped())
         .step("out of the pit", jump("right"), landed(38))
         .step("to the fire soul", hold("right"), atLeastX(32 * 32 - 48))
         .openBox(2, "right")  // fire soul
         .step("back to the opening", hold("left"), atMostX(830))
         .step("over it", jump("left"), landed(38, -100000, 24 * 32))
         .step("to the door", hold("left"), atMostX(18 * 32 + 4))
         .step("stop", hold(""), stopped())
         .step("out through the door", hold("up"), [](const State& s) { return py(s) == 15 * 32; });
   }},
  {"Practice_1-2: the last box and the door to the surface", "Practice_1-2", 46, 15, true, {}, -1, [](Route& r) {
     r.step("the field runs", hold("left"), atMostX(46 * 32 - 1))
         .step("to the crystal", hold("left"), atMostX(30 * 32 + 15), 300)
         .openBox(0, "left")  // return crystal
         .step("to the stone block", hold("left"), atMostX(27 * 32 + 10))
         .step("over it", jump("left"), landed(17, -100000, 23 * 32))
         .step("to the door", hold("left"), atMostX(8 * 32 + 4), 300)
         .step("stop", hold(""), stopped())
         .step("out to the surface", hold("up"), inMap("Home_1-1"));
   }},
  {"Home_1-1: the surface's box, then down the well", "Home_1-1", 13, 40, true, {}, -1, [](Route& r) {
     r.step("the field runs", hold("right"), atLeastX(13 * 32 + 1))
         .step("to the box", hold("right"), atLeastX(37 * 32 - 48), 400)
         .openBox(0, "right")  // map piece
         .step("into the well", hold("right"), [](const State& s) { return py(s) > 42 * 32 - 64; }, 400)
         .step("down the well", zigzag(40), both(inMap("Home_1-2"), landed(10)), 600);
   }},
  {"Home_1-2: the cellar's three boxes", "Home_1-2", 55, 8, true, {}, -3 + 3, [](Route& r) {
     r.step("the field runs", hold("left"), atMostX(55 * 32 - 1))
         .step("dash to the spikes", hold("left b4"), atMostX(48 * 32 - 20))
         .step("dash jump over them", jump("left b4"), landed(10, -100000, 43 * 32))
         .step("to the map piece", hold("left"), atMostX(28 * 32 + 15), 300)
         .openBox(2, "left")  // map piece
         .step("to the keys", hold("left"), atMostX(20 * 32 + 15), 300)
         .openBox(1, "left")  // keys
         .step("to the rock", hold("left"), atMostX(17 * 32 + 10))
         .step("onto it", jump("left"), landed(7))
         .step("to its edge", hold("left"), atMostX(14 * 32 - 10))
         .step("over to the ledge", jump("left"),
                   [](const State& s) { return landed(6)(s) || px(s) <= 10 * 32 + 15; })
         .openBox(0, "left");  // life up
   }},
  {"Practice_2-1, later with the True Eye: the box in the hidden block", "Practice_2-1", 28, 17, false,
   {"全アイテムON=1"}, -1, [](Route& r) {
     // Standing beside it, the hero finds the box as soon as the field runs.
     r.openBox(1, "right");  // coins
   }},
  {"Practice_2-2, later with the Break Power: the box behind the cracked wall", "Practice_2-2", 44, 6, false,
   {"全アイテムON=1"}, -1, [](Route& r) {
     // A shot at head height and one crouching open the two cells the hero needs.
     Input shootThrough = [](int from, int to) {
       std::string s;
       for (int f = from; f <= to; f += 40) {
         s += span(f, f, "b1");
         s += span(f + 6, std::min(to, f + 24), "down");
         s += span(f + 12, std::min(to, f + 12), "down b1");
         s += span(f + 25, std::min(to, f + 39), "right");
       }
       return s;
     };
     r.step("the field runs", hold("right"), atLeastX(44 * 32 + 1))
         .step("shoot through the wall", shootThrough, atLeastX(49 * 32 - 48), 400)
         .openBox(1, "right");  // magic up
   }},
};

TEST(TutorialRoutes, EveryBoxOpensWithTheKeysAtHand) {
  int keys = 8;  // a new game's keys
  int lowest = keys, boxes = 0;
  for (const Leg& leg : kLegs) {
    SCOPED_TRACE(leg.name);
    GameFolder game("route-boxes");
    std::vector<std::string> player = leg.extra;
    player.push_back(keysLine(keys));
    if (leg.doubleJump) player.push_back(kDoubleJump);
    prepare(game, leg.map, leg.column, leg.row, player);
    Route r(std::string("boxes-") + std::to_string(&leg - kLegs));
    leg.build(r);
    ASSERT_TRUE(r.play(game));
    const int after = r.state().integer("player.keys");
    EXPECT_EQ(after, keys + leg.keysChange);
    keys = after;
    lowest = std::min(lowest, keys);
    boxes += r.boxes();
  }
  EXPECT_EQ(boxes, 20) << "every box of the surface and the tutorial dungeon";
  EXPECT_EQ(keys, 8 + 5 * 3 - 20 - 1) << "five key boxes, twenty boxes and one locked door";
  EXPECT_GE(lowest, 2) << "keys to spare all the way";
}

// ---- The surface's gates ---------------------------------------------------------------------

// The hero's head cell is column (px + 32) / 32: walking right from `startColumn` on the floor
// under `row`, he stops with px in the gate's column minus one (walking releases into a 12 px
// slide). The cellar's way to its stone gate crosses the key switch at column 40 (it uncovers
// the gate) and the spikes at 44..47.
void walkToGate(Route& r, int column, int row) {
  if (row == 8) {
    r.step("over the key switch to the spikes", hold("right"), atLeastX(43 * 32 - 20))
        .step("over the spikes", jump("right"), landed(10, 48 * 32 - 44));
  }
  r.step("to the gate", hold("right"), atLeastX((column - 1) * 32 - 12), 400).step("stop", hold(""), stopped());
}

// A door leads to the head cell (column, row): the hero stands with px = column * 32 - 16.
Goal arrivedAt(const std::string& map, int column, int row) {
  return both(inMap(map), [=](const State& s) { return px(s) == column * 32 - 16 && py(s) == row * 32; });
}

// The red gate west of the home leads nowhere: Up at it shows its message (the field stands
// still under it until decide) instead of doing nothing.
TEST(TutorialRoutes, TheSealedGateSaysSo) {
  GameFolder game("route-gate");
  prepare(game, "Home_1-1", 19, 40);
  Route r("gate-Home_1-1-22");
  walkToGate(r, 22, 40);
  ASSERT_TRUE(r.play(game));
  ASSERT_EQ((px(r.state()) + 32) / 32, 22);

  // Up, then Left held while the message is up, decide, Left again.
  const int up = r.frame() + 1, tryLeft = up + 30, decide = up + 70, after = up + 110;
  harness::RunOptions o;
  o.frames = after;
  o.input = r.script() + span(up, up + 1, "up") + span(tryLeft, decide - 10, "left") + span(decide, decide, "b0") +
            span(decide + 30, after, "left");
  o.dumpFrames = {decide - 1, after};
  o.shotFrames = {decide - 1};
  harness::RunResult run = harness::run(game, o);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.dump(decide - 1).str("mapName"), "Home_1-1");
  EXPECT_EQ(px(run.dump(decide - 1)), px(r.state())) << "the field stands still under the message";
  EXPECT_LT(px(run.dump(after)), px(r.state())) << "decide closes it";
}

// The cellar's stone gate, once its key switch has uncovered it, leads into the slime dungeon,
// and the blue gate in the tunnel under the mountain (open once the first boss has cleared its
// rocks) into the hub; the door at each arrival leads back beside the gate.
TEST(TutorialRoutes, TheSurfaceGatesLeadIntoTheDungeons) {
  struct Gate {
    const char* what;
    const char* map;
    int column, row;  // the gate's top cell
    int startColumn;  // where the route starts, left of it on the same floor
    const char* to;
    int toColumn, toRow;    // the door the gate leads to
    int backColumn, backRow;  // where that door leads back to
  };
  const Gate gates[] = {
      {"stone gate in the cellar", "Home_1-2", 67, 8, 38, "Slime_1-1", 5, 40, 65, 8},
      {"blue gate under the mountain", "Home_1-1", 70, 40, 66, "Main_2-2", 24, 12, 70, 40},
  };
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    GameFolder game("route-gate-link");
    game.copyContentMap(g.to);
    prepare(game, g.map, g.startColumn, g.row);
    Route r(std::string("gate-") + g.map + "-" + std::to_string(g.column));
    walkToGate(r, g.column, g.row);
    r.step("through the gate", hold("up"), arrivedAt(g.to, g.toColumn, g.toRow), 120)
        .step("stand at the door", hold(""), both(stopped(), landed(g.toRow + 2)), 120)
        .step("back through the door", hold("up"), arrivedAt(g.map, g.backColumn, g.backRow), 120);
    ASSERT_TRUE(r.play(game));
  }
}

}  // namespace
