// The world checker's collection totals on a synthetic world: 182 counted maps, a demo map
// beyond them, boxes and shop slots.
#include <gtest/gtest.h>

#include <algorithm>

#include "totals.h"

namespace {

constexpr int kCounted = 182, kBoxes = 882;

// Every counted map holds a map piece, a key set, one of the items 13..40 (by turns) and a coin
// box; 154 of them one more coin box: 182 * 4 + 154 = 882. A demo map holds an item nobody can
// reach.
std::vector<totals::MapContents> wholeWorld() {
  std::vector<totals::MapContents> maps;
  for (int i = 0; i < kCounted; ++i) {
    totals::MapContents m{"M" + std::to_string(i), i, {43, 11, 13 + i % 28, 0}, {}};
    if (i < 154) m.boxes.push_back(1);
    maps.push_back(m);
  }
  maps.push_back({"Demo", 182, {39, 39}, {}});
  return maps;
}

bool mentions(const std::vector<std::string>& faults, const std::string& what) {
  return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

TEST(WorldcheckTotals, AWholeWorldThatAddsUpHasNoFault) {
  auto r = totals::tally(wholeWorld(), kCounted);
  EXPECT_EQ(r.countedMaps, 182);
  EXPECT_EQ(r.boxes, 882);  // the demo's two boxes are not counted
  EXPECT_TRUE(r.mapsWithoutPiece.empty());
  EXPECT_TRUE(r.missingItems.empty());
  EXPECT_TRUE(totals::faults(r, kCounted, kBoxes, true).empty());
}

TEST(WorldcheckTotals, ShortfallsAreFaultsOfTheWholeWorldOnly) {
  auto maps = wholeWorld();
  // Map 7 sells its piece in a shop instead: still a source. Map 8 has none: a box short and a
  // map without its piece. Item 35 (maps 22, 50, ...) replaced by coins: missing. Item 39 is
  // in the demo too, which does not count, but also in maps 26, 54, ...
  maps[7].boxes[0] = 0;
  maps[7].shopItems = {10, 43, 12, 11};
  maps[8].boxes.erase(maps[8].boxes.begin());
  for (auto& m : maps)
    for (int& v : m.boxes)
      if (v == 35) v = 2;
  auto r = totals::tally(maps, kCounted);
  EXPECT_EQ(r.boxes, 881);
  EXPECT_EQ(r.mapsWithoutPiece, std::vector<std::string>{"M8"});
  EXPECT_EQ(r.missingItems, std::vector<int>{35});
  auto faults = totals::faults(r, kCounted, kBoxes, true);
  EXPECT_EQ(faults.size(), 3u);
  EXPECT_TRUE(mentions(faults, "881"));
  EXPECT_TRUE(mentions(faults, "M8:"));
  EXPECT_TRUE(mentions(faults, "item 35"));
  // A world still being built (World I alone) is no fault.
  EXPECT_TRUE(totals::faults(r, kCounted, kBoxes, false).empty());
  // Nor is a counted map missing, until the whole world is there.
  maps.erase(maps.begin() + 100);
  r = totals::tally(maps, kCounted);
  EXPECT_TRUE(mentions(totals::faults(r, kCounted, kBoxes, true), "181 of 182"));
}

}  // namespace
