// The world content: the map compiler and its binary format, the shipped maps, their text
// scripts and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "map_file.h"
#include "map_source.h"
#include "platform/text_codec.h"

namespace fs = std::filesystem;
using namespace mapfile;

namespace {

const std::string kGame = HB3_GAME_DIR;
const std::string kMapSources = std::string(HB3_SOURCE_DIR) + "/content/maps/";
const char* const kShippedMaps[] = {"Practice_1-1", "Practice_2-1", "Practice_1-2", "Practice_2-2",
                                    "Home_1-1", "Home_1-2"};

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

MapFile loadShipped(const std::string& name) {
  MapFile map;
  std::string error;
  EXPECT_TRUE(loadMapFile(kGame + "/map/" + name + ".map", map, error)) << error;
  return map;
}

// A small valid source: a floor at the bottom row, every other cell empty.
std::string smallSource(const std::string& extra = "", int rows = kFieldRows, int lastRowWidth = kFieldColumns) {
  std::string s = "legend . 0 0\nlegend # 11 21\nlegend - 20 20\nchip chip_test.png\nbackground -\nmusic x.mp3\ngrid\n";
  for (int y = 0; y < rows; ++y) {
    int w = y == rows - 1 ? lastRowWidth : kFieldColumns;
    s += std::string(size_t(w), y == kFieldRows - 1 ? '#' : '.') + "\n";
  }
  return s + "end\n" + extra;
}

std::string repeated(const std::string& line, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += line;
  return s;
}

}  // namespace

// ---- Binary format ----

TEST(MapFileFormat, WriteThenReadGivesTheSameMapAndExactLayout) {
  MapFile m;
  m.header = 7;
  m.chipName = "chip_a.png";
  m.musicName = "BGM_A.mp3";
  m.setTile(0, 0, 9);
  m.setTile(77, 47, 3);  // outside the playfield, still stored
  m.attributes[9] = 21;
  m.enemies = {{4, 5, 2}};
  m.spawnSlots[8] = 1;
  m.enemySet = 3;
  m.boxes = {{10, 11, 43}, {1, 2, 0}};
  m.keySwitches[4] = {1, 6, 7};
  m.lifts = {{3, 4, 7}};
  m.flags[1] = 1;
  std::vector<uint8_t> bytes = writeMapFile(m);
  // header, three strings, tiles, attributes, 1 enemy, spawn, set, 2 boxes, 5 switches, 1 lift, flags
  size_t expected = 4 + (4 + 11) + (4 + 1) + (4 + 10) + 4 * 78 * 48 + 4 * 256 + 4 + 12 + 36 + 4 + 4 + 24 +
                    60 + 4 + 12 + 32;
  ASSERT_EQ(bytes.size(), expected);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(bytes[4], 10);            // chip name length
  EXPECT_EQ(bytes[8 + 10], 0);        // its terminator
  size_t tiles = 4 + 15 + 5 + 14;
  EXPECT_EQ(bytes[tiles], 9);          // tile (0, 0) first
  EXPECT_EQ(bytes[tiles + 4 * (47 * 78 + 77)], 3);  // tile (77, 47) last
  MapFile back;
  std::string error;
  ASSERT_TRUE(readMapFile(bytes, back, error)) << error;
  EXPECT_EQ(back, m);
}

TEST(MapFileFormat, ReaderRejectsDamagedFiles) {
  MapFile m;
  m.chipName = "c.png";
  m.boxes = {{1, 1, 1}};
  const std::vector<uint8_t> good = writeMapFile(m);
  const size_t tiles = 4 + (4 + 6) + 5 + 5;
  const size_t enemyCount = tiles + 4 * 78 * 48 + 4 * 256;
  const size_t boxCount = enemyCount + 4 + 36 + 4;
  const size_t liftCount = boxCount + 4 + 12 + 60;
  auto withInt = [&](size_t at, int32_t v) {
    std::vector<uint8_t> b = good;
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* message;
  };
  std::vector<uint8_t> shortByOne(good.begin(), good.end() - 1);
  std::vector<uint8_t> trailing = good;
  trailing.push_back(0);
  std::vector<uint8_t> unterminated = good;
  unterminated[4 + 4 + 5] = 'x';
  const Case cases[] = {
      {"empty", {}, "header"},
      {"cut in the name", std::vector<uint8_t>(good.begin(), good.begin() + 9), "chip image name"},
      {"cut in the tiles", std::vector<uint8_t>(good.begin(), good.begin() + long(tiles) + 100), "tiles"},
      {"one byte short", shortByOne, "map flags"},
      {"trailing byte", trailing, "left after"},
      {"name not terminated", unterminated, "zero-terminated"},
      {"negative name length", withInt(4, -1), "out of range"},
      {"huge name length", withInt(4, 1 << 30), "out of range"},
      {"129 enemies", withInt(enemyCount, 129), "enemies count"},
      {"negative enemies", withInt(enemyCount, -1), "enemies count"},
      {"17 boxes", withInt(boxCount, 17), "boxes count"},
      {"box count past the end", withInt(boxCount, 16), "file ends inside boxes"},
      {"65 lifts", withInt(liftCount, 65), "lifts count"},
  };
  for (const Case& c : cases) {
    MapFile out;
    out.header = 99;
    std::string error;
    EXPECT_FALSE(readMapFile(c.bytes, out, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(out.header, 99) << c.what << ": output written on failure";
  }
}

// ---- Compiler ----

TEST(MapCompiler, SourceCompilesToTheMapItDescribes) {
  std::string src = smallSource("box 3 45 23\nswitch 2 5 45\nlift 6 40 7\nenemy 7 41 15\ncell 77 47 5\n") +
                    "enemyset 4\nspawn 1 0 0 0 0 0 0 0 2\nflags 0 1 0 0 0 0 0 0\nattribute 31 0\nattribute 200 6\n"
                    "override 20 1\n";
  MapFile m;
  std::vector<std::string> errors;
  ASSERT_TRUE(compileMapSource(src, "t.txt", m, errors)) << (errors.empty() ? "" : errors[0]);
  EXPECT_EQ(m.chipName, "chip_test.png");
  EXPECT_EQ(m.backgroundName, "");
  EXPECT_EQ(m.tile(0, 46), 11);
  EXPECT_EQ(m.tile(75, 46), 11);
  EXPECT_EQ(m.tile(76, 46), 0);  // columns 76, 77 and row 47 stay 0 unless set
  EXPECT_EQ(m.tile(0, 47), 0);
  EXPECT_EQ(m.tile(77, 47), 5);
  EXPECT_EQ(m.attributes[11], 21);
  EXPECT_EQ(m.attributes[20], 1) << "the map's override wins over the legend";
  EXPECT_EQ(m.attributes[200], 6);
  EXPECT_EQ(m.boxes, (std::vector<Placement>{{3, 45, 23}}));
  EXPECT_EQ(m.keySwitches[2], (KeySwitchRecord{1, 5, 45}));
  EXPECT_EQ(m.keySwitches[0].active, 0);
  EXPECT_EQ(m.lifts, (std::vector<Placement>{{6, 40, 7}}));
  EXPECT_EQ(m.enemies, (std::vector<Placement>{{7, 41, 15}}));
  EXPECT_EQ(m.enemySet, 4);
  EXPECT_EQ(m.spawnSlots[8], 2);
  EXPECT_EQ(m.flags[1], 1);
}

TEST(MapCompiler, ShippedMapsRoundTripThroughDumpAndBinary) {
  for (const char* name : kShippedMaps) {
    SCOPED_TRACE(name);
    MapFile fromSource;
    std::vector<std::string> errors;
    std::string path = kMapSources + name + ".txt";
    ASSERT_TRUE(compileMapSource(readText(path), path, fromSource, errors)) << errors[0];
    // The build's output equals the source's meaning.
    EXPECT_EQ(loadShipped(name), fromSource);
    // Dump text compiles back to the same map, and so do the bytes.
    MapFile again;
    ASSERT_TRUE(compileMapSource(dumpMapSource(fromSource), "dump.txt", again, errors)) << errors[0];
    EXPECT_EQ(again, fromSource);
    MapFile fromBytes;
    std::string error;
    ASSERT_TRUE(readMapFile(writeMapFile(fromSource), fromBytes, error)) << error;
    EXPECT_EQ(fromBytes, fromSource);
  }
}

TEST(MapCompiler, BadSourcesStopWithFileLineAndMessage) {
  struct Case {
    const char* what;
    std::string source;
    std::string expected;  // "line: message" part
  };
  // smallSource: 6 header lines, "grid" on line 7, rows on lines 8..54, "end" on 55.
  std::string unknownChar = smallSource();
  unknownChar.replace(unknownChar.find("grid\n") + 5 + 3, 1, "Q");
  const Case cases[] = {
      {"too few rows", smallSource("", kFieldRows - 1), ":54: grid has 46 rows, needs 47"},
      {"row too short", smallSource("", kFieldRows, 75), ":54: grid row 46 has 75 characters, needs 76"},
      {"unknown character", unknownChar, ":8: unknown character 'Q' in column 3"},
      {"129 enemies", smallSource(repeated("enemy 1 1 0\n", 129)), ":184: more than 128 enemies"},
      {"17 boxes", smallSource(repeated("box 1 1 0\n", 17)), ":72: more than 16 boxes"},
      {"65 lifts", smallSource(repeated("lift 1 1 0\n", 65)), ":120: more than 64 lifts"},
      {"box content 44", smallSource("box 1 1 44\n"), ":56: box content 44 outside 0..43"},
      {"box content -1", smallSource("box 1 1 -1\n"), ":56: box content -1 outside 0..43"},
      {"lift kind 8", smallSource("lift 1 1 8\n"), ":56: lift kind 8 outside 0..7"},
      {"switch slot 4", smallSource("switch 4 1 1\n"), ":56: key switch slot 4 outside 0..3"},
      {"box off the field", smallSource("box 76 1 0\n"), ":56: position (76, 1) outside"},
      {"legend clash", "legend a 5 20\nlegend b 5 21\n" + smallSource(), ":2: tile 5 already has attribute 20"},
      {"legend outside chip", "legend a 224 0\n" + smallSource(), ":1: tile number 224 outside 0..223"},
      {"override before a legend", "override 20 1\n" + smallSource(), ":1: override of tile 20, which has no attribute yet"},
      {"override of no tile", smallSource("override 5 1\n"), ":56: override of tile 5, which has no attribute yet"},
      {"no grid", "legend . 0 0\n", ":1: no grid"},
      {"unknown directive", smallSource("boxes 1 1 1\n"), ":56: unknown directive \"boxes\""},
  };
  for (const Case& c : cases) {
    MapFile m;
    std::vector<std::string> errors;
    EXPECT_FALSE(compileMapSource(c.source, "bad.txt", m, errors)) << c.what;
    ASSERT_FALSE(errors.empty()) << c.what;
    EXPECT_EQ(errors[0].rfind("bad.txt:", 0), 0u) << c.what << ": " << errors[0];
    EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.what << ": " << errors[0];
  }
}

TEST(MapCompiler, IncludesAreReadRelativeToTheSource) {
  std::map<std::string, std::string> files = {{"dir/legend.txt", "legend . 0 0\nlegend # 11 21\nlegend - 20 20\n"}};
  IncludeReader reader = [&](const std::string& path, std::string& text) {
    auto it = files.find(path);
    if (it == files.end()) return false;
    text = it->second;
    return true;
  };
  std::string body = smallSource();
  body = body.substr(body.find("chip"));
  MapFile m;
  std::vector<std::string> errors;
  EXPECT_TRUE(compileMapSource("include legend.txt\n" + body, "dir/a.txt", m, errors, reader));
  EXPECT_EQ(m.attributes[11], 21);
  errors.clear();
  EXPECT_FALSE(compileMapSource("include missing.txt\n" + body, "dir/a.txt", m, errors, reader));
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], "dir/a.txt:1: cannot read dir/missing.txt");
}

// ---- Shipped world ----

namespace {

// Where the hero stands when placed with its head in (col, row): the first floor met when
// falling from there, or -1 when it falls out of the map or a wall fills the body.
int landingRow(const MapFile& m, int col, int row) {
  for (int r = row; r <= row + 1; ++r)
    if (m.attributeAt(col, r) > 20) return -1;
  for (int r = row + 2; r < kFieldRows; ++r) {
    int a = m.attributeAt(col, r);
    if (a > 19) return r;
  }
  return -1;
}

struct Spot {
  std::string map;
  int col, row;
  std::string why;
};

std::vector<Spot> moveDestinations() {
  std::vector<Spot> spots;
  for (const auto& e : fs::directory_iterator(kGame + "/text")) {
    std::string name = e.path().filename().string();
    if (name.rfind("[MOVE] ", 0) != 0) continue;
    std::vector<std::string> lines = splitLines(readText(e.path().string()));
    EXPECT_EQ(lines.size(), 3u) << name;
    if (lines.size() < 3) continue;
    spots.push_back({lines[0], std::stoi(lines[1]), std::stoi(lines[2]), name});
  }
  return spots;
}

}  // namespace

TEST(WorldContent, EveryArrivalStandsOnGround) {
  std::vector<Spot> spots = moveDestinations();
  EXPECT_GE(spots.size(), 5u);
  spots.push_back({"Practice_1-1", (128 + 32) / 32, (352 + 16) / 32, "new game start"});
  spots.push_back({"Home_1-1", 51, 40, "return to the surface"});
  for (const Spot& s : spots) {
    SCOPED_TRACE(s.why);
    // A door may already lead into an area whose maps are still to be made; once any map of
    // that area exists, its destination must too.
    const std::string prefix = s.map.substr(0, s.map.size() - 3);
    bool areaBuilt = false;
    for (const auto& e : fs::directory_iterator(kGame + "/map"))
      areaBuilt |= e.path().filename().string().rfind(prefix, 0) == 0;
    if (!areaBuilt) continue;
    ASSERT_TRUE(fs::exists(kGame + "/map/" + s.map + ".map")) << s.map;
    MapFile m = loadShipped(s.map);
    // The hub's doors into the post-game stand on one-way ledges that its progress edits lay
    // once the ending was seen (row 36) or the strange key bought (row 10).
    if (s.map == "Main_2-2" && s.col == 36 && (s.row == 34 || s.row == 8))
      for (int x = 35; x <= 40; ++x) m.setTile(x, s.row + 2, 20);
    int floor = landingRow(m, s.col, s.row);
    EXPECT_EQ(floor, s.row + 2) << s.map << " (" << s.col << ", " << s.row << ")";
    if (floor > 0) {
      EXPECT_NE(m.attributeAt(s.col, floor), int(kAttrSpikes));
    }
  }
  // The return spot's floor is solid under the whole body and a step either side.
  MapFile home = loadShipped("Home_1-1");
  for (int x = 50; x <= 52; ++x) EXPECT_GE(home.attributeAt(x, 42), int(kAttrSolid)) << x;
}

TEST(WorldContent, EventTilesAndScriptsMatch) {
  // Every sign has its message, every door, gate and locked door its move script (a gate that
  // leads nowhere is a sign with its sealed message), every shop its shop file; every script
  // names an event tile of the right kind.
  std::set<std::string> scripts;
  for (const auto& e : fs::directory_iterator(kGame + "/text")) scripts.insert(e.path().filename().string());
  std::set<std::string> expected;
  auto key = [](const std::string& map, int x, int y) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "_%02d-%02d.txt", x, y);
    return map + buf;
  };
  for (const char* name : kShippedMaps) {
    MapFile m = loadShipped(name);
    for (int y = 0; y < kFieldRows; ++y)
      for (int x = 0; x < kFieldColumns; ++x) {
        int a = m.attributeAt(x, y);
        std::string k = key(name, x, y);
        if (a == kAttrSign) expected.insert("[MSG] " + k);
        if (a == kAttrShop) expected.insert("[SHOP] " + k);
        if (a == kAttrLockedDoor || a == kAttrDoor) expected.insert("[MOVE] " + k);
      }
  }
  // The door that the map edit puts into Practice_1-1 once the surface has been visited, and
  // the stone gate that the cellar's key switch puts at (67, 8).
  expected.insert("[MOVE] Practice_1-1_02-11.txt");
  expected.insert("[MOVE] " + key("Home_1-2", 67, 8));
  for (const std::string& e : expected) EXPECT_TRUE(scripts.count(e)) << "missing " << e;
  for (const std::string& s : scripts) {
    if (s.rfind("[BOSS] ", 0) == 0 || s[0] == '.') continue;
    bool ours = s.find("Practice_") != std::string::npos || s.find("Home_") != std::string::npos;
    if (ours) {
      EXPECT_TRUE(expected.count(s)) << s << " names no matching event tile";
    }
  }
}

TEST(WorldContent, ScriptsAreShiftJisAndFitTheirFormats) {
  int checked = 0;
  for (const auto& e : fs::directory_iterator(kGame + "/text")) {
    std::string name = e.path().filename().string();
    if (name.find("Practice_") == std::string::npos && name.find("Home_") == std::string::npos) continue;
    std::string bytes = readText(e.path().string());
    std::string utf8 = text::sjisToUtf8(bytes);
    EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << name << " is not Shift-JIS";
    std::vector<std::string> lines = splitLines(bytes);
    for (const std::string& l : lines) EXPECT_LE(l.size(), 255u) << name;
    if (name.rfind("[MSG] ", 0) == 0) {
      EXPECT_GE(lines.size(), 1u) << name;
      EXPECT_LE(lines.size(), 5u) << name;
      for (const std::string& l : lines) EXPECT_LE(l.size(), 60u) << name << ": too wide for the window";
    } else if (name.rfind("[SHOP] ", 0) == 0) {
      ASSERT_EQ(lines.size(), 19u) << name;
      EXPECT_TRUE(fs::exists(kGame + "/data/" + lines[1])) << lines[1];
      for (int i = 0; i < 4; ++i) {
        int item = std::stoi(lines[size_t(4 + 4 * i)]);
        EXPECT_TRUE((item >= 8 && item <= 34) || item == 41 || item == 43) << name << " slot " << i;
        int flag = std::stoi(lines[size_t(6 + 4 * i)]);
        EXPECT_TRUE(flag >= -1 && flag <= 31) << name;
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 30);
}

TEST(WorldContent, BoxesHoldEveryKindOfItem) {
  std::set<int> contents;
  for (const char* name : kShippedMaps) {
    MapFile m = loadShipped(name);
    for (const Placement& b : m.boxes) {
      contents.insert(b.value);
      // A box is open to the hero, or deliberately inside a hidden block (True Eye).
      int a = m.attributeAt(b.x, b.y);
      EXPECT_TRUE(a <= 10 || a == kAttrHidden) << name << " box at " << b.x << ", " << b.y;
    }
  }
  auto any = [&](std::initializer_list<int> ids) {
    for (int id : ids)
      if (contents.count(id)) return true;
    return false;
  };
  EXPECT_TRUE(any({0, 1, 2, 3, 4, 5, 6, 7})) << "coins";
  for (int id : {8, 9, 18, 23, 25, 43}) EXPECT_TRUE(contents.count(id)) << id;
  EXPECT_TRUE(any({11, 12})) << "crystal";
  EXPECT_TRUE(any({13, 14})) << "stat upgrade";
  EXPECT_TRUE(any({35, 36, 37, 38})) << "soul";
}

TEST(WorldContent, EveryMapHoldsItsMapPiece) {
  // A map's miniature shows on the world map once its piece is found: a box holding the piece
  // in the map itself, or a shop of the map that sells it.
  for (const char* name : kShippedMaps) {
    bool found = false;
    for (const Placement& b : loadShipped(name).boxes) found = found || b.value == 43;
    for (const auto& e : fs::directory_iterator(kGame + "/text")) {
      const std::string file = e.path().filename().string();
      if (file.rfind(std::string("[SHOP] ") + name + "_", 0) != 0) continue;
      std::vector<std::string> lines = splitLines(readText(e.path().string()));
      for (size_t i = 4; i < lines.size(); i += 4) found = found || lines[i] == "43";
    }
    EXPECT_TRUE(found) << name;
  }
}

TEST(WorldContent, ReturningBossesFightInTheRoomsOfTheirFirstDefeat) {
  // The golem, the balloon slime, the snowman and the mother core come back in the hidden depths
  // in the very rooms where they first fell: the arena, its sealed exit and the shelf before it,
  // tile for tile. Only the rock outside the rooms differs (the ways in).
  struct Room {
    const char* map;
    const char* original;
    int x0, y0, x1, y1;  // the room, its sealed exit included
  };
  const Room rooms[] = {
      {"Hidden_1-3", "Castle_5-1", 19, 12, 72, 42},
      {"Hidden_1-3", "Castle_5-1", 18, 18, 18, 26},
      {"Hidden_3-6", "Inertia_5-5", 0, 14, 56, 44},
      {"Hidden_3-6", "Inertia_5-5", 57, 35, 57, 44},
      {"Hidden_4-1", "Trap_3-2", 2, 2, 55, 44},
      {"Hidden_4-1", "Trap_3-2", 56, 3, 56, 10},
      {"Hidden_6-6", "Relic_1-5", 19, 2, 74, 38},
      {"Hidden_6-6", "Relic_1-5", 18, 30, 18, 38},
  };
  for (const Room& r : rooms) {
    MapFile m = loadShipped(r.map), o = loadShipped(r.original);
    int differ = 0;
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) differ += m.tile(x, y) != o.tile(x, y);
    EXPECT_EQ(differ, 0) << r.map << " differs from " << r.original;
  }
}

TEST(WorldContent, TutorialSignsSpeakOfKeySwitchesOnlyWhereTheMapHasOne) {
  // A sign of the tutorial or the surface that teaches a key switch stands in a map that has
  // one (the player looks for it right there).
  int checked = 0;
  for (const auto& e : fs::directory_iterator(kGame + "/text")) {
    const std::string name = e.path().filename().string();
    if (name.rfind("[MSG] ", 0) != 0) continue;
    const std::string map = name.substr(6, name.size() - 6 - 10);  // "[MSG] " map "_cc-rr.txt"
    if (map.rfind("Practice_", 0) != 0 && map.rfind("Home_", 0) != 0) continue;
    ++checked;
    if (text::sjisToUtf8(readText(e.path().string())).find("スイッチ") == std::string::npos) continue;
    bool any = false;
    for (const KeySwitchRecord& k : loadShipped(map).keySwitches) any = any || k.active == 1;
    EXPECT_TRUE(any) << name << " speaks of a key switch; " << map << " has none";
  }
  EXPECT_GT(checked, 10);
}

TEST(WorldContent, TutorialUsesEveryTileBehaviourAndLiftKind) {
  std::set<int> attributes, lifts;
  for (const char* name : {"Practice_1-1", "Practice_2-1", "Practice_1-2", "Practice_2-2"}) {
    MapFile m = loadShipped(name);
    for (int y = 0; y < kFieldRows; ++y)
      for (int x = 0; x < kFieldColumns; ++x) attributes.insert(m.attributeAt(x, y));
    for (const Placement& l : m.lifts) lifts.insert(l.value);
  }
  for (int a : {1, 3, 4, 5, 6, 8, 16, 17, 18, 20, 21, 22, 23}) EXPECT_TRUE(attributes.count(a)) << a;
  for (int k = 0; k <= 7; ++k) EXPECT_TRUE(lifts.count(k)) << k;
}

TEST(WorldContent, MapEditsLandOnTheTilesTheyAreMeantFor) {
  MapFile p11 = loadShipped("Practice_1-1");
  EXPECT_EQ(p11.tile(2, 11), 0);  // the door appears here once the surface was visited
  EXPECT_EQ(p11.tile(2, 12), 0);
  EXPECT_GE(p11.attributeAt(2, 13), int(kAttrSolid));
  EXPECT_EQ(p11.attributes[208], int(kAttrDoor));
  EXPECT_EQ(p11.attributes[216], 0);
  EXPECT_LE(p11.attributes[1], 10);   // what broken blocks leave is passable
  EXPECT_LE(p11.attributes[31], 10);  // revealed hidden blocks too
  MapFile home = loadShipped("Home_1-1");
  // The rocks the first boss clears (column 64, rows 38..43) stand in the open: once they are
  // gone, what shows is the sky above them and beside them, never the inside of the tunnel or
  // of the ground; the dip they leave has a floor.
  for (int y = 38; y <= 43; ++y) EXPECT_GE(home.attributeAt(64, y), int(kAttrSolid)) << y;
  for (int y = 1; y < 38; ++y) EXPECT_EQ(home.tile(64, y), 0) << "open sky above, row " << y;
  for (int y = 38; y <= 43; ++y) EXPECT_EQ(home.tile(63, y), 0) << "open on its west side, row " << y;
  EXPECT_GE(home.attributeAt(63, 44), int(kAttrSolid));
  EXPECT_GE(home.attributeAt(64, 44), int(kAttrSolid));
  // The mountain's face right behind them keeps them from being jumped.
  for (int y = 24; y <= 37; ++y) EXPECT_GE(home.attributeAt(65, y), int(kAttrSolid)) << "face, row " << y;
  MapFile cellar = loadShipped("Home_1-2");
  EXPECT_EQ(cellar.keySwitches[0].active, 1);
  for (int y = 8; y <= 9; ++y)
    for (int x = 66; x <= 68; ++x) EXPECT_GE(cellar.attributeAt(x, y), int(kAttrSolid));
  EXPECT_GE(cellar.attributeAt(67, 10), int(kAttrSolid));  // the gate stands on floor
  EXPECT_EQ(cellar.attributes[209], int(kAttrDoor)) << "the gate leads into the slime dungeon";
}

TEST(WorldContent, PicturesHaveTheSizesTheGameCuts) {
  auto pngSize = [](const std::string& path) {
    std::string b = readText(path);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return std::pair<int, int>{-1, -1};
    auto be = [&](size_t at) {
      return int((uint8_t(b[at]) << 24) | (uint8_t(b[at + 1]) << 16) | (uint8_t(b[at + 2]) << 8) | uint8_t(b[at + 3]));
    };
    return std::pair<int, int>{be(16), be(20)};
  };
  const std::string d = kGame + "/data/";
  using P = std::pair<int, int>;
  EXPECT_EQ(pngSize(d + "chip_practice.png"), P(256, 896));
  EXPECT_EQ(pngSize(d + "chip_home.png"), P(256, 896));
  for (const char* bg : {"bg_practice.png", "bg_home.png", "bg_home_cellar.png", "bg_shop01.png"})
    EXPECT_EQ(pngSize(d + bg), P(640, 480)) << bg;
  EXPECT_EQ(pngSize(d + "MapData_Practice.png"), P(152, 94));
  EXPECT_EQ(pngSize(d + "MapData_Home.png"), P(76, 94));
  for (const char* banner : {"MapName_Practice.png", "MapName_Home.png"}) {
    P s = pngSize(d + banner);
    EXPECT_GT(s.first, 40) << banner;
    EXPECT_LE(s.first, 624) << banner;
    EXPECT_LE(s.second, 38) << banner;  // drawn at y 442 on a 480-pixel screen
  }
  // Every chip, background and music name a map asks for is one the pack provides.
  for (const char* name : kShippedMaps) {
    MapFile m = loadShipped(name);
    EXPECT_TRUE(fs::exists(d + m.chipName)) << name;
    EXPECT_TRUE(fs::exists(d + m.backgroundName)) << name;
    EXPECT_FALSE(m.musicName.empty()) << name << " plays no music";
    EXPECT_TRUE(fs::exists(kGame + "/sound/" + m.musicName)) << name << " plays " << m.musicName;
  }
}
