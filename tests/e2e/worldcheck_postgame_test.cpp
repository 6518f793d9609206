// The world checker on a tiny post-game world: the hub's shop sells the strange key, buying it
// opens the hub's flag-7 door (the game's own map edit), and that door leads on to a box.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "map_file.h"
#include "support/game_harness.h"
#include "support/test_maps.h"

#ifdef HB3_WORLDCHECK
namespace {

using harness::GameFolder;
using harness::writeMap;

// A closed room: solid floor along `floorRow`, walls at the field's first and last columns.
// Tile 1 is the wall; 2 a shop; 20 the one-way ledge and 208 the door the hub's edits place.
mapfile::MapFile room(int floorRow) {
  mapfile::MapFile m;
  m.attributes[1] = mapfile::kAttrSolid;
  m.attributes[2] = mapfile::kAttrShop;
  m.attributes[20] = mapfile::kAttrOneWay;
  m.attributes[208] = mapfile::kAttrDoor;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, floorRow, 1);
  for (int y = 0; y < floorRow; ++y) {
    m.setTile(0, y, 1);
    m.setTile(mapfile::kFieldColumns - 1, y, 1);
  }
  return m;
}

std::string runChecker(const GameFolder& game, const std::string& args) {
  std::string cmd = std::string(HB3_WORLDCHECK) + " " + game.root().string() + " " + args + " 2>&1";
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  pclose(p);
  return out;
}

// The shop's four slots: item, price rate, sold flag.
std::string shopFile(int firstItem) {
  std::string s = "SHOP\nshop.png\n-\n";
  const int items[4] = {firstItem, 11, 11, 11};
  for (int i = 0; i < 4; ++i) s += "-\n" + std::to_string(items[i]) + "\n100\n" + (i == 0 ? "15" : "-1") + "\n";
  return s;
}

TEST(WorldcheckPostgame, BuyingTheStrangeKeyOpensTheHubDoorIntoTheDepths) {
  GameFolder game("worldcheck-strange-key", /*withContent=*/false);
  mapfile::MapFile hub = room(13);
  hub.setTile(10, 11, 2);  // the shop; the flag-7 ledge (row 10) is a jump above the floor
  writeMap(game, "Main_2-2", hub);
  game.write("text/[MOVE] Main_2-2_36-08.txt", "Hidden_1-1\n4\n40\n");
  mapfile::MapFile depths = room(42);
  depths.boxes.push_back({20, 41, 13});
  writeMap(game, "Hidden_1-1", depths);
  const std::string args = "--start Main_2-2:112:352 --areas Hidden_";

  game.write("text/[SHOP] Main_2-2_10-11.txt", shopFile(41));
  std::string out = runChecker(game, args);
  EXPECT_NE(out.find("strange key bought"), std::string::npos) << out;
  EXPECT_EQ(out.find("unreachable: Hidden_1-1"), std::string::npos) << out;

  // A shop without the key: the door never appears.
  game.write("text/[SHOP] Main_2-2_10-11.txt", shopFile(12));
  out = runChecker(game, args);
  EXPECT_EQ(out.find("strange key bought"), std::string::npos) << out;
  EXPECT_NE(out.find("unreachable: Hidden_1-1 box 0"), std::string::npos) << out;
}

}  // namespace
#endif
