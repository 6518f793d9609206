// The demo play on the demo area's maps: with "DEMOプレイするか=1" the hero walks right by himself
// through Demo_1-1 .. Demo_9-1 and starts over in Demo_1-1, again and again, never held up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/game_harness.h"
#include "support/test_maps.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

const char* const kDemoMaps[] = {"Demo_1-1", "Demo_2-1", "Demo_3-1", "Demo_4-1", "Demo_5-1",
                                 "Demo_6-1", "Demo_7-1", "Demo_8-1", "Demo_9-1"};

// A demo game folder: the nine demo maps of the content pack and its texts.
void copyDemoArea(const GameFolder& game) {
  for (const char* map : kDemoMaps) game.copyContentMap(map);
  game.copyContentTexts();
}

// A hero of middling strength, every shot learnt, the way a developer sets up the demo.
const std::vector<std::string> kDemoHero = {
  "レベル=30", "ライフポイント=200", "マジックポイント=200", "ディフェンスLV=2", "チャージショットLV=1",
  "マジック自然回復LV=3", "ガトリングショットLV=3", "ストームショットLV=2", "ウェイブショットLV=2",
  "ブラストショットLV=2", "グラヴィティショットLV=2",
};

int mapNumber(const std::string& name) {
  for (int i = 0; i < 9; ++i)
    if (name == kDemoMaps[i]) return i + 1;
  return 0;
}

TEST(DemoPlay, CarriesTheHeroRoundTheLoopAgainAndAgain) {
  GameFolder game("demo-loop");
  copyDemoArea(game);
  // The loop's landing spot: pixel (64, 1408), head tile (3, 44) on the floor of row 46.
  game.writeDebugStart("Demo_1-1", 2, 44, kDemoHero, true);
  constexpr int kFrames = 21000;
  constexpr int kStep = 25;
  RunOptions o;
  o.frames = kFrames;
  o.dumpFrames = harness::everyFrame(kStep, kFrames);
  o.lookFrames = {700, 1400, 2200, 3000, 3800, 4600, 5400, 6200, 6900};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  ASSERT_EQ(r.dumps.size(), o.dumpFrames.size());

  // The maps the hero is seen in, in order: each change leads to the next map east (or, thrown
  // back over an edge, to the one west of it), and from Demo_9-1 back to Demo_1-1.
  int loops = 0, lastBeforeReturn = 0, firstReturn = 0;
  int current = 0, since = 0, longest = 0;
  std::vector<bool> seen(10, false);
  bool started = false;  // the debug start shows the field after a few frames
  for (const auto& [frame, dump] : r.dumps) {
    if (!started && dump.integer("scene") != kSceneField) continue;
    started = true;
    ASSERT_EQ(dump.integer("scene"), kSceneField) << "frame " << frame;
    const int n = mapNumber(dump.str("mapName"));
    ASSERT_NE(n, 0) << "frame " << frame << ": " << dump.str("mapName");
    seen[size_t(n)] = true;
    if (n != current) {
      if (current != 0) {
        const bool east = n == current + 1, west = n == current - 1, loop = current == 9 && n == 1;
        EXPECT_TRUE(east || west || loop) << "frame " << frame << ": Demo map " << current << " to " << n;
        if (loop && ++loops == 1) firstReturn = frame;
      }
      current = n;
      since = 0;
    }
    since += kStep;
    longest = std::max(longest, since);
    if (loops == 0 && n == 9) lastBeforeReturn = frame;
  }
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(seen[size_t(n)]) << kDemoMaps[n - 1] << " never shown";
  // One loop is about 7,000 frames; a hero held up anywhere would not come round twice.
  EXPECT_GE(loops, 2);
  // A map is 2432 pixels wide, about 650 frames of walking; no map holds him four times as long.
  EXPECT_LE(longest, 4 * 650) << "the hero stalled in one map";

  // The first return, frame by frame: he arrives at the landing spot in Demo_1-1 (moved on by
  // one frame's walk, at most 3.75 pixels).
  ASSERT_GT(firstReturn, 0);
  RunOptions probe = o;
  probe.lookFrames.clear();
  const int back = harness::firstFrameWhere(game, probe, lastBeforeReturn, harness::is("mapName", "Demo_1-1"), 2 * kStep);
  ASSERT_GT(back, 0);
  probe.frames = back;
  probe.dumpFrames = {back};
  auto landing = harness::run(game, probe);
  ASSERT_EQ(landing.dumps.size(), 1u);
  EXPECT_GE(landing.dump(back).integer("player.px"), 64);
  EXPECT_LE(landing.dump(back).integer("player.px"), 68);
  EXPECT_NEAR(landing.dump(back).integer("player.py"), 1408, 13);
}

TEST(DemoPlay, EachDemoMapLoadsFromADebugStartWithNothingOnStderr) {
  GameFolder game("demo-maps");
  copyDemoArea(game);
  for (const char* map : kDemoMaps) {
    // Head row 40 over the join floor of row 42; the first map starts on its floor of row 46.
    const int row = std::string(map) == "Demo_1-1" ? 44 : 40;
    game.writeDebugStart(map, 2, row);
    RunOptions o;
    const int shown = harness::firstFrameWhere(game, o, 0, harness::is("mapName", map));
    ASSERT_GT(shown, 0) << map << " never shown";
    o.frames = shown + 10;
    o.dumpFrames = {o.frames};
    auto r = harness::run(game, o);
    ASSERT_EQ(r.exitCode, 0) << map << ": " << r.errors;
    EXPECT_EQ(r.errors, "") << map;
    ASSERT_EQ(r.dumps.size(), 1u) << map;
    EXPECT_EQ(r.dump(o.frames).integer("player.airborne"), 0) << map << ": standing on the floor";
  }
}

}  // namespace
