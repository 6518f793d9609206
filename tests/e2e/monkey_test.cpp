// The monkey: the real game on a map of the world, pressed at random (every direction and button,
// menus, shops and Escape included) for thousands of frames. Whatever it does, the game must not
// crash, trip a sanitizer or flood stderr: the only lines allowed there are the game's one-line
// content messages.
//
// The test runs a sample; the whole world is swept by scripts/monkey, which sets
//   HB3_MONKEY_MAPS=all (or a comma-separated list)   HB3_MONKEY_FRAMES=10000
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_harness.h"
#include "world/map_parser.h"
#include "world/tile_map.h"

namespace {

namespace fs = std::filesystem;

// A few maps of different areas: the tutorial, a dungeon with enemies, the hub and its shop, a
// castle room.
const char* const kSampleMaps[] = {"Practice_1-1", "Slime_2-2", "Main_2-2", "Castle_3-2"};
constexpr int kSampleFrames = 2000;
// The title shows for far longer than this before a press can quit the game from it.
constexpr int kDumpEvery = 20;

std::vector<std::string> contentMaps() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(fs::path(HB3_GAME_DIR) / "map"))
    if (e.path().extension() == ".map") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> mapsToPlay() {
  const char* chosen = std::getenv("HB3_MONKEY_MAPS");
  if (!chosen || !*chosen) return {std::begin(kSampleMaps), std::end(kSampleMaps)};
  if (std::string(chosen) == "all") return contentMaps();
  std::vector<std::string> names;
  std::stringstream list(chosen);
  for (std::string name; std::getline(list, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

int framesToPlay() {
  const char* f = std::getenv("HB3_MONKEY_FRAMES");
  return f && std::atoi(f) > 0 ? std::atoi(f) : kSampleFrames;
}

struct Spot {
  int column = 2, row = 2;
};

// A place to stand: two free cells for the hero's body above a solid cell, nearest the middle
// of the map (found from the map file's own tiles and attributes).
Spot standingSpot(const std::string& mapName) {
  static ParsedMap parsed;
  const std::string bytes = harness::readFile(fs::path(HB3_GAME_DIR) / "map" / (mapName + ".map"));
  Spot best;
  if (!parseMapFile(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), parsed, nullptr)) return best;
  auto attr = [&](int c, int r) {
    const int32_t t = parsed.tiles[c * kMapRows + r];
    return (t >= 0 && t < 256) ? parsed.attributes[t] : 0;
  };
  auto free = [&](int c, int r) { return attr(c, r) < kAttrSolid; };
  long bestDistance = -1;
  for (int c = 2; c < kMapColumns - 3; ++c)
    for (int r = 2; r < kMapRows - 3; ++r) {
      if (!free(c, r) || !free(c, r + 1) || !free(c + 1, r) || !free(c + 1, r + 1)) continue;
      if (attr(c, r + 2) < kAttrSolid || attr(c + 1, r + 2) < kAttrSolid) continue;
      const long dc = c - kMapColumns / 2, dr = r - kMapRows / 2;
      const long distance = dc * dc + dr * dr;
      if (bestDistance < 0 || distance < bestDistance) {
        bestDistance = distance;
        best = {c, r};
      }
    }
  return best;
}

// Runs of random pads: each run holds a random set of directions and buttons for 1..40 frames.
// Escape comes rarely (it leaves for the title, and a second one there quits), close never.
std::string randomInput(uint32_t seed, int frames) {
  std::mt19937 dice(seed);
  std::uniform_int_distribution<int> length(1, 40), percent(0, 99);
  std::string script;
  for (int f = 1; f <= frames;) {
    const int last = std::min(frames, f + length(dice) - 1);
    std::string tokens;
    const int horizontal = percent(dice);
    if (horizontal < 35) tokens += " left";
    else if (horizontal < 70) tokens += " right";
    if (percent(dice) < 20) tokens += " up";
    if (percent(dice) < 15) tokens += " down";
    for (int b = 0; b < 10; ++b)
      if (percent(dice) < 18) tokens += " b" + std::to_string(b);
    if (!tokens.empty()) script += std::to_string(f) + "-" + std::to_string(last) + tokens + "\n";
    // A single tap of Escape now and then: back to the title, where the monkey may start again.
    if (percent(dice) == 0 && percent(dice) < 30) script += std::to_string(last) + " esc\n";
    f = last + 1;
  }
  return script;
}

// Lines that only a crash or a sanitizer writes.
bool isFailureLine(const std::string& line) {
  for (const char* mark : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "Segmentation", "Assertion"})
    if (line.find(mark) != std::string::npos) return true;
  return false;
}

class Monkey : public ::testing::TestWithParam<std::string> {};

TEST_P(Monkey, RandomPlayNeitherCrashesNorFloodsStderr) {
  const std::string mapName = GetParam();
  const int frames = framesToPlay();
  harness::GameFolder game("monkey-" + mapName);
  for (const std::string& name : contentMaps()) game.copyContentMap(name);
  game.copyContentTexts();
  const Spot spot = standingSpot(mapName);
  game.writeDebugStart(mapName, spot.column, spot.row);

  // The game ends before the last frame only when the player quits from the title (Escape
  // there, or its last menu item, which the monkey reaches after a game over or Escape). The
  // sweep then starts it again from the same spot with the next dice, until the map has had all
  // its frames.
  const uint32_t seed = static_cast<uint32_t>(std::hash<std::string>{}(mapName));
  int played = 0;
  for (uint32_t run = 0; played < frames && !HasFailure(); ++run) {
    harness::RunOptions o;
    o.frames = frames - played;
    o.seed = seed + run;
    o.input = randomInput(o.seed, o.frames);
    // A dump every few frames shows where the game was when a run ends early.
    for (int f = kDumpEvery; f < o.frames; f += kDumpEvery) o.dumpFrames.push_back(f);
    o.dumpFrames.push_back(o.frames);
    const harness::RunResult r = harness::run(game, o);
    const std::string where = mapName + " (run " + std::to_string(run + 1) + ", seed " + std::to_string(o.seed) + ")";
    if (r.dumps.count(o.frames)) {
      played = frames;
    } else {
      ASSERT_FALSE(r.dumps.empty()) << where << " stopped before frame " << kDumpEvery;
      const auto& [lastFrame, last] = *r.dumps.rbegin();
      EXPECT_EQ(last.integer("scene"), kSceneTitle) << where << " stopped after frame " << lastFrame << " outside the title";
      played += lastFrame;
      std::printf("%s quit from the title after frame %d; %d of %d frames played\n", where.c_str(), lastFrame, played, frames);
    }

    std::istringstream lines(r.errors);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
      EXPECT_FALSE(isFailureLine(line)) << where << ": " << line;
    EXPECT_EQ(r.exitCode, 0) << where << " from (" << spot.column << ", " << spot.row << ")\n" << r.errors;
    // Content messages come once per map load or event; a message every few frames is a flood.
    EXPECT_LT(count, 50) << where << "\n" << r.errors.substr(0, 4000);
  }
  if (HasFailure()) game.keep();
}

INSTANTIATE_TEST_SUITE_P(World, Monkey, ::testing::ValuesIn(mapsToPlay()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
