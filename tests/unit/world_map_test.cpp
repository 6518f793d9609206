// Map files and the loader: field order, rejected files, the asset cache, edges and warps,
// areas and the edits that are re-applied at every load.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/transition.h"
#include "ui/items.h"
#include "world/map_parser.h"
#include "world_test_fixture.h"

namespace {

namespace fs = std::filesystem;
using worldtest::WorldTest;
using worldtest::floorMap;

// A map with a distinct value in every field.
mapfile::MapFile richMap() {
  // Builds the map that the parser and loader tests read back; every field gets a value unlike its
  // default, so a field read from the wrong offset fails its check.
  mapfile::MapFile m;
  m.header = 0x12345678;
  m.chipName = "chip_a.png";
  m.backgroundName = "bg_a.png";
  m.musicName = "bgm_a.mp3";
  m.setTile(5, 7, 33);
  m.setTile(77, 47, 44);
  m.setTile(0, 0, 11);
  // Attribute i holds i % 30, so slot 29 reads 29 and slot 255 reads 15; a shifted or short table
  // shows up at once.
  for (int i = 0; i < 256; ++i) m.attributes[i] = i % 30;
  m.enemies = {{3, 4, 5}, {70, 40, 15}};
  // Nine spawn slots with slots 1 and 8 non-zero, which also keeps random spawning allowed when
  // this map is loaded.
  m.spawnSlots = {0, 1, 0, 0, 0, 0, 0, 0, 7};
  m.enemySet = 9;
  m.boxes = {{10, 11, 47}, {12, 13, 0}};
  // A first value of 1 marks a switch active; the next two values are its grid column and row, as
  // the checks on switches[0] show.
  m.keySwitches[0] = {1, 20, 21};
  m.keySwitches[1] = {2, 22, 23};  // any value but 1 is inactive
  // The fifth switch is written active: the parser keeps it and only the loader turns it off.
  m.keySwitches[4] = {1, 24, 25};
  m.lifts = {{30, 31, 3}, {32, 33, 7}};
  // The 2 in the third flag checks that only a value of exactly 1 turns a flag on; it reads back
  // as 0.
  m.flags = {1, 0, 2, 1, 0, 0, 0, 1};
  return m;
}

TEST(MapParser, ReadsEveryFieldInFileOrder) {
  std::vector<uint8_t> bytes = mapfile::writeMapFile(richMap());
  // Static storage keeps the parsed map off the test's stack; each parse writes into this same
  // object.
  static ParsedMap p;
  const char* error = nullptr;
  // parseMapFile returns 1 on success and 0 on refusal; on refusal the error text is streamed into
  // the failure message.
  ASSERT_EQ(parseMapFile(bytes.data(), bytes.size(), p, &error), 1) << error;
  EXPECT_EQ(p.header, 0x12345678);
  EXPECT_STREQ(p.chipName, "chip_a.png");
  EXPECT_STREQ(p.backgroundName, "bg_a.png");
  EXPECT_STREQ(p.musicName, "bgm_a.mp3");
  // Row by row in the file, column by column in memory.
  EXPECT_EQ(p.tiles[5 * 48 + 7], 33);
  // (77, 47) is the last cell of the 78 by 48 grid, at 77 * 48 + 47 = 3743.
  EXPECT_EQ(p.tiles[77 * 48 + 47], 44);
  EXPECT_EQ(p.tiles[0], 11);
  // The transposed cell (7, 5) must stay 0, so a swap of column and row fails here.
  EXPECT_EQ(p.tiles[7 * 48 + 5], 0);
  EXPECT_EQ(p.attributes[29], 29);
  EXPECT_EQ(p.attributes[255], 255 % 30);
  // Enemies keep file order, so the second one written is enemies[1].
  ASSERT_EQ(p.enemyCount, 2);
  EXPECT_EQ(p.enemies[1].x, 70);
  EXPECT_EQ(p.enemies[1].y, 40);
  EXPECT_EQ(p.enemies[1].value, 15);
  EXPECT_EQ(p.spawnSlots[1], 1);
  EXPECT_EQ(p.spawnSlots[8], 7);
  EXPECT_EQ(p.enemySet, 9);
  ASSERT_EQ(p.boxCount, 2);
  EXPECT_EQ(p.boxes[0].value, 47);
  EXPECT_EQ(p.boxes[1].x, 12);
  EXPECT_EQ(p.switches[0].active, 1);
  EXPECT_EQ(p.switches[0].x, 20);
  EXPECT_EQ(p.switches[0].y, 21);
  // The second switch was written with a first value of 2 and reads back as 0, not 2.
  EXPECT_EQ(p.switches[1].active, 0);
  ASSERT_EQ(p.liftCount, 2);
  EXPECT_EQ(p.lifts[0].value, 3);
  EXPECT_EQ(p.lifts[1].x, 32);
  // The expected flags match the written ones except the third, whose 2 becomes 0.
  const int32_t flags[8] = {1, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(p.flags[i], flags[i]) << "flag " << i;
}

TEST(MapParser, EveryShorterFileIsRejected) {
  std::vector<uint8_t> bytes = mapfile::writeMapFile(richMap());
  static ParsedMap p;
  // Every length from 0 up to one byte short of the full file must be refused, so no field may be
  // read before the bytes left are checked.
  for (size_t n = 0; n < bytes.size(); ++n) {
    // A copy of exactly n bytes, so that the sanitizer sees any read past it.
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    ASSERT_EQ(parseMapFile(cut.data(), cut.size(), p, nullptr), 0) << "length " << n;
  }
  // The full file still parses, so the refusals above come from length alone.
  EXPECT_EQ(parseMapFile(bytes.data(), bytes.size(), p, nullptr), 1);
  // A null buffer of length 0 is refused.
  EXPECT_EQ(parseMapFile(nullptr, 0, p, nullptr), 0);
}

TEST(MapParser, RejectsCountsOverThePoolsAndBoxContentsOutOfRange) {
  // Each case pairs a label with a function that spoils one field of an otherwise valid map.
  struct Case {
    const char* what;
    void (*spoil)(mapfile::MapFile&);
  };
  // The pools hold at most 128 enemies, 16 boxes and 64 lifts, and a box content runs from 0 to
  // 47; each case steps one past one limit.
  const Case cases[] = {
    {"129 enemies", [](mapfile::MapFile& m) { m.enemies.assign(129, {1, 1, 0}); }},
    {"17 boxes", [](mapfile::MapFile& m) { m.boxes.assign(17, {1, 1, 0}); }},
    {"65 lifts", [](mapfile::MapFile& m) { m.lifts.assign(65, {1, 1, 0}); }},
    {"box content 48", [](mapfile::MapFile& m) { m.boxes = {{1, 1, 48}}; }},
    {"box content -1", [](mapfile::MapFile& m) { m.boxes = {{1, 1, -1}}; }},
  };
  static ParsedMap p;
  for (const Case& c : cases) {
    // A fresh map for each case, so only one field is spoiled at a time.
    mapfile::MapFile m = floorMap();
    c.spoil(m);
    std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
    EXPECT_EQ(parseMapFile(bytes.data(), bytes.size(), p, nullptr), 0) << c.what;
  }
  // The limits themselves are fine.
  mapfile::MapFile m = floorMap();
  // Exactly at each limit, with the highest box content 47 and the highest lift kind 7.
  m.enemies.assign(128, {1, 1, 15});
  m.boxes.assign(16, {1, 1, 47});
  m.lifts.assign(64, {1, 1, 7});
  std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
  EXPECT_EQ(parseMapFile(bytes.data(), bytes.size(), p, nullptr), 1);
  // Nothing was left out or noted, so values at the limits are fully accepted.
  EXPECT_EQ(p.notes.total(), 0);
  // Names of up to 245 bytes each can still be added to this file without passing the loader's
  // read limit.
  EXPECT_LE(bytes.size() + 3 * 245, kMaxMapFileBytes);
}

TEST(MapParser, EntriesTheGameCannotUseAreLeftOutAndTheMapLoads) {
  mapfile::MapFile m = floorMap();
  // Enemy kinds run 0 to 15 on a 78 by 48 grid: kinds 16 and -1 are dropped, while (-1, 5), (78,
  // 1) and the huge x stay in for the enemy pass.
  m.enemies = {{1, 1, 16}, {2, 2, 3}, {-1, 5, 0}, {78, 1, 15}, {3, 3, -1}, {100000000, 4, 1}};
  // Lift kinds run 0 to 7: kinds 8 and -3 and the lift far below the grid are dropped, leaving
  // only the one at (4, 4).
  m.lifts = {{1, 1, 8}, {4, 4, 2}, {1, 100000000, 0}, {5, 5, -3}};
  // The box at column 200 is off the grid but kept and noted, so the box after it still has index
  // 1.
  m.boxes = {{200, 1, 5}, {6, 6, 7}};
  // Switch 2 at column -1 is off the grid: it is read as inactive and counted in the notes.
  m.keySwitches[2] = {1, -1, 3};
  m.keySwitches[4] = {1, 500, 500};  // the fifth is never used: no note
  std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
  static ParsedMap p;
  const char* error = nullptr;
  ASSERT_EQ(parseMapFile(bytes.data(), bytes.size(), p, &error), 1) << error;
  // Unknown kinds are left out; enemies off the grid stay for the enemy pass to remove.
  ASSERT_EQ(p.enemyCount, 4);
  EXPECT_EQ(p.enemies[0].value, 3);
  EXPECT_EQ(p.enemies[1].x, -1);
  EXPECT_EQ(p.enemies[2].x, 78);
  EXPECT_EQ(p.enemies[3].x, 100000000);
  // Two notes for unknown kinds and three for off-grid positions: each dropped or doubtful entry
  // is counted once.
  EXPECT_EQ(p.notes.enemyKinds, 2);
  EXPECT_EQ(p.notes.enemiesOffGrid, 3);
  ASSERT_EQ(p.liftCount, 1);
  EXPECT_EQ(p.lifts[0].value, 2);
  // All three dropped lifts land in one counter, whatever the reason they were dropped.
  EXPECT_EQ(p.notes.lifts, 3);
  ASSERT_EQ(p.boxCount, 2) << "boxes keep their numbers";
  EXPECT_EQ(p.notes.boxesOffGrid, 1);
  EXPECT_EQ(p.switches[2].active, 0);
  EXPECT_EQ(p.switches[4].active, 1) << "the loader, not the parser, retires the fifth";
  EXPECT_EQ(p.notes.switchesOffGrid, 1);
}

TEST(MapParser, RejectsNameLengthsThatRunPastTheEndOrAreNegative) {
  std::vector<uint8_t> good = mapfile::writeMapFile(floorMap());
  static ParsedMap p;
  // Offset 4, just past the 4-byte header, holds the chip name's length; -1, 256 and both extreme
  // 32-bit values must each be refused.
  for (int32_t length : {-1, 256, 0x7FFFFFFF, int32_t(0x80000000u)}) {
    std::vector<uint8_t> bytes = good;
    std::memcpy(bytes.data() + 4, &length, 4);  // the chip name's length
    EXPECT_EQ(parseMapFile(bytes.data(), bytes.size(), p, nullptr), 0) << length;
  }
  // A name that claims more than the whole file.
  std::vector<uint8_t> tiny = {0, 0, 0, 0, 200, 0, 0, 0, 'a', 'b'};
  // Header, then a length of 200 with only two bytes after it: the length must be checked against
  // the bytes actually left.
  EXPECT_EQ(parseMapFile(tiny.data(), tiny.size(), p, nullptr), 0);
}

TEST(MapParser, AssetNamesStayInTheirFolder) {
  struct Case {
    std::string name;
    int accepted;
  };
  // Slashes, backslashes and parent steps are refused; a lead byte such as 0x83 takes the next
  // byte into its character, so a 0x5C right after it is no separator, while a later backslash
  // still is.
  const Case cases[] = {
    {"chip_slime.png", 1},
    {"../../save/SaveData01.sav", 0},
    {"..\\..\\x.png", 0},
    {"sub/x.png", 0},
    {"\x83\x5C.png", 1},  // a double-byte character whose second byte is a backslash
    {"\x83\x5C\\x.png", 0},
  };
  static ParsedMap p;
  for (const Case& c : cases) {
    // Each name is tried in each of the three name fields in turn.
    for (int field = 0; field < 3; ++field) {
      mapfile::MapFile m = floorMap();
      (field == 0 ? m.chipName : field == 1 ? m.backgroundName : m.musicName) = c.name;
      std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
      EXPECT_EQ(parseMapFile(bytes.data(), bytes.size(), p, nullptr), c.accepted) << c.name << " in name " << field;
    }
  }
}

TEST_F(WorldTest, LoadFillsTheMapAndPlacesItsObjects) {
  // Names are emptied so the load needs no image or sound files.
  mapfile::MapFile m = richMap();
  m.chipName = m.backgroundName = m.musicName = "";
  writeMap("Slime_2-2", m);
  ASSERT_EQ(load("Slime_2-2"), 1);
  EXPECT_EQ(tileAt(5, 7), 33);
  EXPECT_EQ(gTiles.attributes[29], 29);
  EXPECT_EQ(gEnemies.enemyCount, 2);
  EXPECT_EQ(gMap.boxCount, 2);
  // A box starts closed unless its opened flag is set.
  EXPECT_EQ(gMap.boxes[0].closed, 1);
  EXPECT_EQ(gMap.switches[0].active, 1);
  EXPECT_EQ(gMap.switches[1].active, 0) << "a first value of 2 is inactive";
  EXPECT_EQ(gMap.switches[4].active, 0) << "the fifth switch is never active";
  ASSERT_EQ(gMap.liftCount, 2);
  // Lift positions are stored in pixels: grid (30, 31) becomes (960, 992) at 32 pixels a cell.
  EXPECT_EQ(gMap.lifts[0].x, 30 * 32);
  EXPECT_EQ(gMap.lifts[0].y, 31 * 32);
  EXPECT_EQ(gMap.lifts[1].visible, 1);
  EXPECT_EQ(gMap.enemySet, 9);
  // Spawn slots 1 and 8 are non-zero, so random spawning stays allowed.
  EXPECT_EQ(gMap.randomSpawnForbidden, 0);
  EXPECT_EQ(gMap.flags[2], 0) << "a flag is on only when its value is 1";
  EXPECT_EQ(gMap.flags[3], 1);
  // An empty map: no names, no chips, no background, no music.
  EXPECT_EQ(gMap.chipCells[1], -1);
  EXPECT_EQ(gMap.background, -1);
  EXPECT_EQ(gSound.music, -1);
}

// The largest legal file: names of 255 bytes and every count at its limit loads as a whole.
TEST_F(WorldTest, TheLargestLegalMapLoads) {
  mapfile::MapFile m = floorMap();
  // 251 characters plus a four-character extension give the 255-byte maximum name.
  m.chipName = std::string(251, 'c') + ".png";
  m.backgroundName = std::string(251, 'b') + ".png";
  m.musicName = std::string(251, 'm') + ".mp3";
  // Every counted list at its pool limit.
  m.enemies.assign(128, {70, 40, 15});
  m.boxes.assign(16, {10, 11, 47});
  m.lifts.assign(64, {30, 31, 7});
  const std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
  // This map's size must equal kMaxMapFileBytes exactly, so the loader's read limit cuts off no
  // legal file.
  EXPECT_EQ(bytes.size(), kMaxMapFileBytes) << "the largest legal file is the largest the loader reads";
  writeMap("Slime_2-2", m);
  ASSERT_EQ(load("Slime_2-2"), 1);
  EXPECT_EQ(gMap.chipName.size(), 255u);
  EXPECT_EQ(gMap.backgroundName.size(), 255u);
  EXPECT_EQ(gEnemies.enemyCount, 128);
  EXPECT_EQ(gMap.boxCount, 16);
  EXPECT_EQ(gMap.liftCount, 64);
  EXPECT_EQ(gMap.lifts[63].x, 30 * 32);
}

// A negative count in any of the three counted lists rejects the whole file in the loader.
TEST_F(WorldTest, NegativeCountsAreRejectedByTheLoader) {
  // A map is loaded first so each refused load can be seen to leave it in place.
  writeMap("Slime_1-1", floorMap());
  ASSERT_EQ(load("Slime_1-1"), 1);
  const std::vector<uint8_t> good = mapfile::writeMapFile(floorMap());
  // With empty names and no placements the counts sit at fixed offsets: after the header, the
  // three name lengths with their terminators (3 * 5), the tiles and the attributes comes the
  // enemy count; the nine spawn slots and the enemy set lie before the box count, the five key
  // switches before the lift count.
  const size_t enemyAt = 4 + 3 * 5 + 4 * (78 * 48 + 256);
  // Past the enemy count (4), nine spawn slots (36) and the enemy set (4): 16063.
  const size_t boxAt = enemyAt + 4 + 4 * 9 + 4;
  // Past the box count (4) and five switches of three 32-bit values (60): 16127.
  const size_t liftAt = boxAt + 4 + 4 * 3 * 5;
  for (size_t at : {enemyAt, boxAt, liftAt}) {
    SCOPED_TRACE(at);
    std::vector<uint8_t> bytes = good;
    int32_t stored = 1;
    std::memcpy(&stored, bytes.data() + at, 4);
    // The offset must hold the zero count before it is overwritten, so a change of layout fails
    // here instead of corrupting some other field.
    ASSERT_EQ(stored, 0) << "the count is where the layout puts it";
    const int32_t negative = -1;
    std::memcpy(bytes.data() + at, &negative, 4);
    writeBytes("map/Slime_2-2.map", bytes);
    EXPECT_EQ(load("Slime_2-2"), 0);
    // The refused load leaves Slime_1-1 as the current map.
    EXPECT_EQ(gMap.mapName, "Slime_1-1");
  }
}

TEST_F(WorldTest, AllSpawnSlotsZeroForbidsRandomSpawning) {
  writeMap("Slime_1-1", floorMap());
  ASSERT_EQ(load("Slime_1-1"), 1);
  // floorMap leaves all nine spawn slots at 0.
  EXPECT_EQ(gMap.randomSpawnForbidden, 1);
}

TEST_F(WorldTest, ARejectedFileKeepsThePreviousMapAndSaysSoOnce) {
  mapfile::MapFile good = floorMap();
  // One box holding content 1 gives the running map state that any partial reset would change.
  good.boxes = {{3, 3, 1}};
  writeMap("Slime_1-1", good);
  ASSERT_EQ(load("Slime_1-1"), 1);
  gMap.boxes[0].closed = 0;  // something the running map did

  struct Case {
    const char* what;
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // A valid empty map supplies the bytes for the truncated case.
  std::vector<uint8_t> full = mapfile::writeMapFile(floorMap());
  mapfile::MapFile tooMany = floorMap();
  tooMany.boxes.assign(17, {1, 1, 0});
  // Three ways to be refused: a cut at 5000 bytes, 17 boxes against a pool of 16, and a
  // zero-length file.
  const Case cases[] = {
    {"short", "Slime_2-1", std::vector<uint8_t>(full.begin(), full.begin() + 5000)},
    {"too many boxes", "Slime_3-1", mapfile::writeMapFile(tooMany)},
    {"empty", "Slime_1-2", {}},
  };
  for (const Case& c : cases) {
    writeBytes(std::string("map/") + c.name + ".map", c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(load(c.name), 0) << c.what;
    std::string err = testing::internal::GetCapturedStderr();
    // Each refusal writes exactly one line to stderr, and that line names the map.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << c.what << ": " << err;
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    EXPECT_EQ(gMap.mapName, "Slime_1-1") << c.what;
    // Tile (10, 44) of the running map is still 2, so no tile was cleared.
    EXPECT_EQ(tileAt(10, 44), 2) << c.what;
    EXPECT_EQ(gMap.boxCount, 1) << c.what;
    EXPECT_EQ(gMap.boxes[0].closed, 0) << c.what << ": nothing of the running map was reset";
  }
  // A hero standing past the edge retries the same file every frame: it is reported once.
  testing::internal::CaptureStderr();
  // Slime_1-2 was the last refused name in the loop, so both retries print nothing.
  EXPECT_EQ(load("Slime_1-2"), 0);
  EXPECT_EQ(load("Slime_1-2"), 0);
  EXPECT_TRUE(testing::internal::GetCapturedStderr().empty());
  testing::internal::CaptureStderr();
  // A different name with no file is reported, so the silence above belongs to repeating the last
  // failed name.
  EXPECT_EQ(load("Nowhere_1-1"), 0) << "a missing file";
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
  EXPECT_EQ(gMap.mapName, "Slime_1-1");
}

// Writes a short silent WAV the music player accepts.
std::vector<uint8_t> silentWav() {
  // 4410 mono 16-bit samples at 44100 Hz: a tenth of a second, 8820 data bytes after a 44-byte
  // header.
  const uint32_t samples = 4410;
  std::vector<uint8_t> f(44 + samples * 2, 0);
  // Writes v as four little-endian bytes at offset at, the byte order WAV uses.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
  };
  std::memcpy(f.data(), "RIFF", 4);
  // The RIFF size counts everything after the first 8 bytes.
  put32(4, uint32_t(f.size() - 8));
  std::memcpy(f.data() + 8, "WAVEfmt ", 8);
  // The format chunk is 16 bytes long.
  put32(16, 16);
  f[20] = 1;  // PCM
  f[22] = 1;  // mono
  put32(24, 44100);
  // Byte rate: 44100 samples of 2 bytes each, 88200.
  put32(28, 44100 * 2);
  // Block align of 2 bytes, then 16 bits per sample.
  f[32] = 2;
  f[34] = 16;
  std::memcpy(f.data() + 36, "data", 4);
  // Data chunk size, 4410 * 2 = 8820.
  put32(40, samples * 2);
  return f;
}

TEST_F(WorldTest, MapsSharingAssetNamesReloadNothingAndTheMusicPlaysOn) {
  // The two chip sets differ only in colour, red and blue, so a drawn pixel shows which set is in
  // use.
  writeBmp("data/chip_a.bmp", 256, 896, 200, 0, 0);
  writeBmp("data/chip_b.bmp", 256, 896, 0, 0, 200);
  writeBmp("data/bg_a.bmp", 640, 480, 0, 200, 0);
  writeBytes("sound/bgm_a.wav", silentWav());
  mapfile::MapFile a = floorMap();
  a.chipName = "chip_a.bmp";
  a.backgroundName = "bg_a.bmp";
  a.musicName = "bgm_a.wav";
  writeMap("Slime_1-1", a);
  writeMap("Slime_2-1", a);
  ASSERT_EQ(load("Slime_1-1"), 1);
  // Handles from the first load; each must be positive to be a real image.
  int chip = gMap.chipCells[2];
  int background = gMap.background;
  int music = gSound.music;
  ASSERT_GT(chip, 0);
  ASSERT_GT(background, 0);
  EXPECT_EQ(gSound.currentMusicName, "bgm_a.wav");

  // With the files gone, only a reload could notice.
  fs::remove(root_ / "data/chip_a.bmp");
  fs::remove(root_ / "data/bg_a.bmp");
  fs::remove(root_ / "sound/bgm_a.wav");
  // Slime_2-1 names the same three assets, so a successful load with the files gone shows they
  // came from the cache and the music was not restarted.
  ASSERT_EQ(load("Slime_2-1"), 1);
  EXPECT_EQ(gMap.chipCells[2], chip);
  EXPECT_EQ(gMap.background, background);
  EXPECT_EQ(gSound.music, music);
  EXPECT_EQ(gSound.currentMusicName, "bgm_a.wav");

  // Another chip set is loaded; a missing music file falls back to the main theme.
  mapfile::MapFile b = a;
  b.chipName = "chip_b.bmp";
  b.musicName = "bgm_missing.wav";
  writeMap("Slime_3-1", b);
  ASSERT_EQ(load("Slime_3-1"), 1);
  // No blending on a cleared screen, so the sampled pixel is the chip's own colour.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawImage(0, 0, gMap.chipCells[2], false);
  // 0x0000C8 is 200 in the blue byte, the colour of chip_b.
  EXPECT_EQ(pixel(5, 5), 0x0000C8u) << "the blue chip set is drawn";
  // bgm_missing.wav has no file, so the main theme plays instead.
  EXPECT_EQ(gSound.currentMusicName, "BGM_Main.mp3");

  // Empty names: no chips, no background, silence.
  mapfile::MapFile empty = floorMap();
  // floorMap has empty names, so this load should release every asset slot.
  writeMap("Slime_1-2", empty);
  ASSERT_EQ(load("Slime_1-2"), 1);
  EXPECT_EQ(gMap.chipCells[2], -1);
  EXPECT_EQ(gMap.background, -1);
  EXPECT_EQ(gSound.music, -1);
  // The music name is cleared along with the handle.
  EXPECT_TRUE(gSound.currentMusicName.empty());
}

TEST_F(WorldTest, EdgesLeadToTheNeighbourInEachDirection) {
  // Names are Area_X-Y with X the column and Y the row in the area grid; these files surround
  // Slime_2-2 on every side the cases use.
  for (const char* name : {"Slime_2-2", "Slime_1-2", "Slime_3-2", "Slime_2-1", "Slime_2-3", "Slime_3-3"}) {
    writeMap(name, floorMap());
  }
  struct Case {
    const char* what;
    int px, py;
    const char* arrives;
    int newPx, newPy;
  };
  // The map is 2496 by 1536 pixels and the hero stays inside from x -32 to 2400 and y -64 to 1504;
  // he arrives 16 pixels inside a side edge (2384, -16) and 32 inside a top or bottom edge (1472,
  // -32).
  const Case cases[] = {
    {"left", -33, 600, "Slime_1-2", 2384, 600},
    {"right", 2401, 600, "Slime_3-2", -16, 600},
    {"top", 700, -65, "Slime_2-1", 700, 1472},
    {"bottom", 700, 1505, "Slime_2-3", 700, -32},
    {"right and bottom", 2401, 1505, "Slime_3-3", -16, -32},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(load("Slime_2-2"), 1);
    gPlayer.reset();
    placeHero(c.px, c.py);
    // Speed, fire state, one player shot, one enemy shot and an effect are seeded so the checks
    // can see the crossing clear them.
    gPlayer.vy = 5.0;
    gPlayer.shotCooldown = 9;
    gPlayer.autoFire = 1;
    gPools.playerShots[3].inUse = 1;
    gPools.playerShotCount = 1;
    gPools.enemyShots[7].inUse = 1;
    gPools.enemyShotCount = 1;
    createEffect(kEffHit01, 8, 0, 0);
    changeMapByEdge();
    EXPECT_EQ(gMap.mapName, c.arrives) << c.what;
    EXPECT_EQ(gPlayer.px, c.newPx) << c.what;
    EXPECT_EQ(gPlayer.py, c.newPy) << c.what;
    EXPECT_EQ(gPlayer.x, c.newPx) << c.what;
    EXPECT_EQ(gPlayer.y, c.newPy) << c.what;
    // Every shot and effect is gone after the crossing.
    EXPECT_EQ(gPools.playerShotCount + gPools.enemyShotCount + gPools.effectCount, 0) << c.what;
    EXPECT_EQ(gPools.playerShots[3].inUse + gPools.enemyShots[7].inUse, 0) << c.what;
    // Shot cooldown and auto-fire are reset too.
    EXPECT_EQ(gPlayer.shotCooldown + gPlayer.autoFire, 0) << c.what;
  }
}

// The exact edges are still inside the map; one pixel further is outside.
TEST_F(WorldTest, TheHeroStaysInTheMapAtItsExactEdges) {
  // The bounds are inclusive: x from -32 to 2400, y from -64 to 1504; one pixel past either end is
  // outside.
  const struct {
    int px, py;
    bool outside;
  } cases[] = {
    {-32, 600, false}, {2400, 600, false}, {700, -64, false}, {700, 1504, false}, {-32, -64, false},
    {2400, 1504, false}, {-33, 600, true}, {2401, 600, true}, {700, -65, true}, {700, 1505, true},
  };
  for (const auto& c : cases) {
    placeHero(c.px, c.py);
    EXPECT_EQ(heroLeftTheMap(), c.outside) << c.px << ", " << c.py;
  }
}

TEST_F(WorldTest, LeavingThroughTheTopLaunchesTheHeroUpward) {
  // Out through the top the hero is launched upward at 13 pixels a frame and releasing jump does
  // not cut that rise; out through the bottom his speed is kept. Either way the double jump and
  // the air dash are spent.
  struct Case {
    const char* what;
    int py;
    double vy;
    const char* arrives;
    int newPy;
    double newVy;
    bool launched;  // thrown upward in the air, and releasing jump does not cut the rise
  };
  // At y -65 the hero leaves through the top and vy becomes -13; at 1505 he leaves through the
  // bottom with his downward 12 kept.
  const Case cases[] = {
    {"top", -65, 0.0, "Main_2-1", 1472, -13.0, true},
    {"bottom", 1505, 12.0, "Main_2-3", -32, 12.0, false},
  };
  for (const char* name : {"Main_2-1", "Main_2-2", "Main_2-3"}) writeMap(name, floorMap());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(load("Main_2-2"), 1);
    gPlayer.reset();
    placeHero(900, c.py);
    gPlayer.vy = c.vy;
    changeMapByEdge();
    EXPECT_EQ(gMap.mapName, c.arrives);
    EXPECT_EQ(gPlayer.py, c.newPy);
    EXPECT_EQ(gPlayer.vy, c.newVy);
    EXPECT_EQ(gPlayer.doubleJumpUsed, 1);
    EXPECT_EQ(gPlayer.airDashUsed, 1);
    if (c.launched) {
      EXPECT_EQ(gPlayer.airborne, 1);
      EXPECT_EQ(gPlayer.noJumpCut, 1);
    }
  }
}

TEST_F(WorldTest, NoNeighbourLeavesEverythingAsItWas) {
  mapfile::MapFile m = floorMap();
  m.setTile(3, 3, 9);
  writeMap("Slime_3-1", m);
  ASSERT_EQ(load("Slime_3-1"), 1);
  // x 2401 is past the right edge, but Slime_4-1 has no file.
  placeHero(2401, 300);
  gPools.playerShots[0].inUse = 1;
  gPools.playerShotCount = 1;
  changeMapByEdge();
  EXPECT_EQ(gMap.mapName, "Slime_3-1");
  EXPECT_EQ(gPlayer.px, 2401);
  EXPECT_EQ(gPools.playerShotCount, 1);
  // The tile edit survives, so the map was neither reloaded nor reset.
  EXPECT_EQ(tileAt(3, 3), 9);
}

TEST_F(WorldTest, WarpLoadsTheStoredNameAndKeepsAPlacedHeroWhereHeIs) {
  writeMap("Practice_1-1", floorMap());
  writeMap("Practice_2-2", floorMap());
  ASSERT_EQ(load("Practice_1-1"), 1);
  placeHero(128, 352);
  // Only the stored name changes; the warp loads whatever that name names.
  gMap.mapName = GameString("Practice_2-2");
  warpToCurrentMap();
  EXPECT_EQ(gMap.loadedName, "Practice_2-2");
  // The hero is not moved to an edge position by a warp.
  EXPECT_EQ(gPlayer.px, 128);
  EXPECT_EQ(gPlayer.py, 352);
  // Practice_2-2 is map index 5 in the area table.
  EXPECT_EQ(gArea.mapIndex, 5);
  // A warp to a map without a file changes nothing but the stored name.
  gMap.mapName = GameString("Practice_9-9");
  warpToCurrentMap();
  EXPECT_EQ(gMap.loadedName, "Practice_2-2");
}

TEST_F(WorldTest, MapIndexFollowsTheAreaTable) {
  struct Case {
    const char* name;
    int index;
    int width, interval, limit;
  };
  // The expected indices fit base + (row - 1) * width + (column - 1) with a base per area:
  // Castle_2-3 gives 31 + 2 * 5 + 1 = 42.
  const Case cases[] = {
    {"Home_1-1", 0, 1, 999, 0},       {"Home_1-2", 1, 1, 999, 0},
    {"Practice_2-2", 5, 2, 999, 0},   {"Slime_3-3", 14, 3, 200, 2},
    {"Main_1-1", 15, 4, 150, 2},      {"Castle_2-3", 42, 5, 140, 3},
    {"Trap_4-5", 70, 4, 130, 3},      {"Inertia_5-5", 95, 5, 120, 3},
    {"Relic_1-1", 96, 5, 110, 4},     {"Labyrinth_5-5", 145, 5, 108, 4},
    {"Hidden_6-6", 181, 6, 98, 5},    {"Demo_8-1", 189, 8, 40, 8},
  };
  for (const Case& c : cases) {
    gMap.mapName = GameString(c.name);
    enterMap();
    EXPECT_EQ(gArea.mapIndex, c.index) << c.name;
    EXPECT_EQ(gArea.gridWidth, c.width) << c.name;
    EXPECT_EQ(gArea.spawnInterval, c.interval) << c.name;
    EXPECT_EQ(gArea.spawnLimit, c.limit) << c.name;
  }
  gMap.mapName = GameString("Castle_2-3");
  enterMap();
  // Castle_2-3 splits into column 2 and row 3.
  EXPECT_EQ(gArea.gridX, 2);
  EXPECT_EQ(gArea.gridY, 3);
  EXPECT_EQ(gArea.displayName, SJ("ブリックキャッスル"));
  EXPECT_EQ(gArea.prefix, "Castle_");
  EXPECT_EQ(areaFlag(2), 1) << "entering the castle sets area flag 2";

  // A prefix missing from the table keeps the numbers, with no display name.
  gMap.mapName = GameString("Nowhere_1-1");
  // Nowhere_1-1 follows Castle_2-3, so the numbers kept are the castle's.
  enterMap();
  EXPECT_TRUE(gArea.displayName.empty());
  EXPECT_EQ(gArea.gridWidth, 5);
  // 31 is the castle's base with column 1 and row 1: the previous base and the width of 5 are
  // kept.
  EXPECT_EQ(gArea.mapIndex, 31);
}

TEST_F(WorldTest, EnteringTheSurfaceBringsBackTheLaterBosses) {
  // Flag 3 survives entering Home while flags 7 and 15 are cleared.
  gProgress.bossFlags[3] = 1;
  gProgress.bossFlags[7] = 1;
  gProgress.bossFlags[15] = 1;
  gMap.mapName = GameString("Home_1-1");
  enterMap();
  EXPECT_EQ(gProgress.bossFlags[3], 1);
  EXPECT_EQ(gProgress.bossFlags[7], 0);
  EXPECT_EQ(gProgress.bossFlags[15], 0);
  EXPECT_EQ(areaFlag(1), 1);
  EXPECT_EQ(gArea.displayName, SJ("地上"));
  // Walking within the area does not enter it again.
  gProgress.bossFlags[7] = 1;
  // Home_1-2 is in the same area, so no boss flag is cleared a second time.
  gMap.mapName = GameString("Home_1-2");
  enterMap();
  EXPECT_EQ(gProgress.bossFlags[7], 1);
}

TEST_F(WorldTest, NewAreaStartsTheBannerAndLoadsItsMinimapOnce) {
  // The banner picture is 200 wide; the minimap sheet is 3 by 3 pieces of 76 by 47 pixels.
  writeBmp("data/MapName_Slime.png", 200, 30);
  writeBmp("data/MapData_Slime.png", 3 * 76, 3 * 47);
  gMap.mapName = GameString("Slime_1-1");
  enterMap();
  // A new area restarts the banner at 0.
  EXPECT_EQ(gField.bannerCounter, 0);
  EXPECT_EQ(gArea.bannerWidth, 200);
  EXPECT_EQ(gArea.minimapCount, 9);
  int piece = gArea.minimap[4];
  EXPECT_GT(piece, 0);
  gField.bannerCounter = 50;
  // With the minimap file removed, an unchanged piece handle shows the sheet was not reloaded.
  fs::remove(root_ / "data/MapData_Slime.png");
  gMap.mapName = GameString("Slime_2-1");
  enterMap();
  EXPECT_EQ(gField.bannerCounter, 50) << "same area: the banner runs on";
  EXPECT_EQ(gArea.minimap[4], piece) << "same area: the pieces are kept";
  // An area without a banner picture shows none.
  gField.bannerCounter = -1;
  gMap.mapName = GameString("Main_1-1");
  enterMap();
  // Main has no banner picture here, so the counter is left untouched.
  EXPECT_EQ(gField.bannerCounter, -1);
}

TEST_F(WorldTest, OpenedBoxesStayOpenOnReload) {
  mapfile::MapFile m = floorMap();
  m.boxes = {{5, 5, 1}, {6, 5, 2}, {7, 5, 3}};
  writeMap("Castle_2-3", m);
  // openedBoxes is indexed by map index, 42 for Castle_2-3, then by box number.
  gProgress.openedBoxes[42][0] = 1;
  gProgress.openedBoxes[42][2] = 1;
  gProgress.openedBoxes[41][1] = 1;  // another map's flag
  ASSERT_EQ(load("Castle_2-3"), 1);
  EXPECT_EQ(gMap.boxes[0].closed, 0);
  EXPECT_EQ(gMap.boxes[1].closed, 1);
  EXPECT_EQ(gMap.boxes[2].closed, 0);
}

TEST_F(WorldTest, PressedSwitchesAndBeatenBossesEditTheMapAtEveryLoad) {
  // Ancient relic 2-5: switch 1 opens column 28, rows 25..33.
  mapfile::MapFile relic = floorMap();
  // Walls fill rows 20 to 39 of columns 26 and 28, wider than the edit, so the rows it keeps are
  // visible.
  for (int r = 20; r < 40; ++r) {
    relic.setTile(26, r, 2);
    relic.setTile(28, r, 2);
  }
  relic.keySwitches[1] = {1, 10, 43};
  writeMap("Relic_2-5", relic);
  // Relic_2-5 is index 96 + 4 * 5 + 2 - 1 = 117; its switch 1 is marked pressed.
  gProgress.pressedSwitches[96 + 4 * 5 + 2 - 1][1] = 1;
  ASSERT_EQ(load("Relic_2-5"), 1);
  EXPECT_EQ(gArea.mapIndex, 117);
  // A switch already pressed loads inactive.
  EXPECT_EQ(gMap.switches[1].active, 0);
  // Rows 25 to 33 of column 28 are opened; rows 24 and 34 stay walls.
  for (int r = 25; r <= 33; ++r) EXPECT_EQ(tileAt(28, r), 0) << r;
  EXPECT_EQ(tileAt(28, 24), 2);
  EXPECT_EQ(tileAt(28, 34), 2);
  EXPECT_EQ(tileAt(26, 30), 2) << "switch 0 was not pressed";

  // Trap maze 3-2 after boss 2: the wall opens and the room is empty.
  mapfile::MapFile trap = floorMap();
  for (int r = 0; r < 12; ++r) trap.setTile(56, r, 2);
  trap.enemies = {{10, 10, 0}};
  // A non-zero slot keeps random spawning allowed until the boss falls.
  trap.spawnSlots[0] = 1;
  writeMap("Trap_3-2", trap);
  ASSERT_EQ(load("Trap_3-2"), 1);
  EXPECT_EQ(tileAt(56, 5), 2) << "boss not beaten yet";
  EXPECT_EQ(gMap.randomSpawnForbidden, 0);
  gProgress.bossFlags[2] = 1;
  // A running enemy bar lets the check below see the edit reset it.
  gHud.enemyBarFrames = 100;
  ASSERT_EQ(load("Trap_3-2"), 1);
  for (int r = 3; r <= 10; ++r) EXPECT_EQ(tileAt(56, r), 0) << r;
  EXPECT_EQ(tileAt(56, 2), 2);
  EXPECT_EQ(gEnemies.enemyCount, 0);
  // The emptied room has spawn slot 0 at 0 and random spawning forbidden.
  EXPECT_EQ(gMap.spawnSlots[0], 0);
  EXPECT_EQ(gMap.randomSpawnForbidden, 1);
  EXPECT_EQ(gHud.enemyBarFrames, 0);

  // The same boss flag does nothing in another map.
  mapfile::MapFile other = trap;
  // Trap_3-3 holds the same tiles and enemy, so any change there would come from the flag alone.
  writeMap("Trap_3-3", other);
  ASSERT_EQ(load("Trap_3-3"), 1);
  EXPECT_EQ(tileAt(56, 5), 2);
  EXPECT_EQ(gEnemies.enemyCount, 1);
}

TEST_F(WorldTest, VisitedAreasOpenTheHubDoors) {
  writeMap("Main_2-2", floorMap());
  // Area flags 6 and 3 are set; flags 2 and 7 stay off.
  areaFlag(6) = 1;
  areaFlag(3) = 1;
  ASSERT_EQ(load("Main_2-2"), 1);
  for (int c = 35; c <= 40; ++c) EXPECT_EQ(tileAt(c, 36), 20) << c;
  EXPECT_EQ(tileAt(36, 34), 208);
  EXPECT_EQ(tileAt(39, 35), 200);
  EXPECT_EQ(tileAt(31, 30), 179);
  EXPECT_EQ(tileAt(33, 31), 200);
  EXPECT_EQ(tileAt(31, 12), 0) << "area flag 2 not set";
  EXPECT_EQ(tileAt(35, 10), 0) << "area flag 7 not set";
}

TEST_F(WorldTest, WalkingIntoAKeySwitchPressesItWithAWhiteFlash) {
  mapfile::MapFile m = floorMap();
  for (int c = 20; c <= 25; ++c) m.setTile(c, 13, 2);
  m.keySwitches[0] = {1, 12, 43};
  writeMap("Inertia_1-1", m);
  ASSERT_EQ(load("Inertia_1-1"), 1);
  gHud.enemyBarFrames = 50;
  // px = 12 * 32 - 32 + 16 = 368, so the probe (368 + 32) / 32 = 12 lands in the switch column.
  placeHero(12 * 32 - 32 + 16, 43 * 32 - 40);  // standing still: probe column (px + 32) / 32
  updateKeySwitches();
  EXPECT_EQ(gMap.switches[0].active, 0);
  // Inertia_1-1 is map index 71, under which the pressed flag is stored.
  EXPECT_EQ(gProgress.pressedSwitches[71][0], 1);
  // Columns 20 to 23 of row 13 are opened; column 24 is not.
  for (int c = 20; c <= 23; ++c) EXPECT_EQ(tileAt(c, 13), 0) << c;
  EXPECT_EQ(tileAt(24, 13), 2);
  EXPECT_EQ(gHud.enemyBarFrames, 0);
  // Pressing queues the transition one past kTransitionNormal.
  EXPECT_EQ(gApp.pendingTransition, kTransitionNormal + 1) << "the fade back from white";
  EXPECT_EQ(gApp.transitionHold, 1) << "nothing else this frame";
}

TEST_F(WorldTest, KeySwitchProbeColumnFollowsTheWalkingDirection) {
  struct Case {
    double vx;
    int px;
    bool pressed;
  };
  // Switch in column 10: px + 48 reaches it moving right, px + 16 moving left, px + 32 at rest.
  const Case cases[] = {
    {1.0, 272, true}, {0.0, 272, false}, {-1.0, 272, false},
    {1.0, 304, false}, {0.0, 304, true}, {-1.0, 304, true},
  };
  // Column 10 covers pixels 320 to 351: at px 272 only moving right reaches it (320); at px 304
  // moving right reaches 352, column 11, while at rest (336) and moving left (320) it is hit.
  mapfile::MapFile m = floorMap();
  m.keySwitches[2] = {1, 10, 40};
  writeMap("Slime_1-1", m);
  for (const Case& c : cases) {
    // Progress is cleared each time so a switch pressed in an earlier case does not load inactive.
    gProgress.reset();
    ASSERT_EQ(load("Slime_1-1"), 1);
    placeHero(c.px, 40 * 32 - 8);
    gPlayer.vx = c.vx;
    updateKeySwitches();
    EXPECT_EQ(gMap.switches[2].active == 0, c.pressed) << "vx " << c.vx << " px " << c.px;
  }
}

TEST_F(WorldTest, ABuriedKeySwitchWaitsForTheTrueEye) {
  mapfile::MapFile m = floorMap();
  m.attributes[40] = 16;  // hidden block
  m.attributes[31] = 0;   // what the True Eye shows
  m.setTile(10, 40, 40);
  m.keySwitches[0] = {1, 10, 40};
  writeMap("Slime_1-1", m);
  ASSERT_EQ(load("Slime_1-1"), 1);
  // At rest the probe is (288 + 32) / 32 = 10, the switch's column.
  placeHero(10 * 32 - 32, 40 * 32 - 8);
  updateKeySwitches();
  // A switch under a hidden block cannot be pressed.
  EXPECT_EQ(gMap.switches[0].active, 1);
  gPlayer.items[itemFlagIndex(kItemTrueEye)] = 1;
  // With the True Eye, the load replaces the hidden tile with kTileRevealed.
  ASSERT_EQ(load("Slime_1-1"), 1);
  EXPECT_EQ(tileAt(10, 40), kTileRevealed);
  updateKeySwitches();
  EXPECT_EQ(gMap.switches[0].active, 0);
}

}  // namespace
