// The map file of one screen of the world, in memory, and its exact binary form.
//
// A .map file is a sequence of little-endian int32 values and counted strings, no padding:
//   header (ignored by the game)
//   chip image name, background image name, music name: each int32 n then n bytes + a 0 byte
//   tiles: 48 rows x 78 columns of int32 (row 0 first, column 0 first inside a row)
//   attribute table: 256 int32, the TileAttribute of tile numbers 0..255
//   enemy count (<= 128), then count x {tile x, tile y, kind slot 0..15}
//   spawn slots: 9 int32
//   enemy set: int32
//   box count (<= 16), then count x {tile x, tile y, content ItemId}
//   key switches: always 5 x {active (1 = active), tile x, tile y}
//   lift count (<= 64), then count x {tile x, tile y, lift kind 0..7}
//   map flags: 8 int32
// Only columns 0..75 and rows 0..46 are played; the file still carries all 78 x 48 tiles.
//
// This library is build-time and test code (the content compiler, the dump tool and tests
// that build small maps in memory); the game has its own loader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mapfile {

constexpr int kColumns = 78;        // stored columns
constexpr int kRows = 48;           // stored rows
constexpr int kFieldColumns = 76;   // columns inside the playfield
constexpr int kFieldRows = 47;      // rows inside the playfield
constexpr int kAttributeCount = 256;
constexpr int kMaxEnemies = 128;
constexpr int kMaxBoxes = 16;
constexpr int kMaxLifts = 64;
constexpr int kKeySwitchRecords = 5;  // always five in the file; only 0..3 can be active
constexpr int kActiveKeySwitches = 4;
constexpr int kSpawnSlots = 9;
constexpr int kMapFlags = 8;
constexpr int kMaxNameLength = 255;  // longest chip/background/music name accepted

// Tile attributes (the meaning of a tile number in this map).
enum Attribute : int32_t {
  kAttrEmpty = 0,
  kAttrSign = 1, kAttrShop = 2, kAttrRecovery = 3, kAttrReturn = 4, kAttrSave = 5,
  kAttrDoor = 6, kAttrHome = 7, kAttrLockedDoor = 8,  // event tiles 1..8
  kAttrHidden = 16,       // passable, looks solid; becomes tile 31 with the True Eye
  kAttrBreakFromAbove = 17,
  kAttrBreakFromBelow = 18,
  kAttrOneWay = 20,       // solid from above only
  kAttrSolid = 21,        // 21 and above are walls; 21 itself breaks with Break Power
  kAttrSpikes = 22,
  kAttrCrumbling = 23,
};

// One placed object: tile column, tile row and a value (enemy kind, box content, lift kind).
struct Placement {
  int32_t x = 0, y = 0, value = 0;
  friend bool operator==(const Placement&, const Placement&) = default;
};

struct KeySwitchRecord {
  int32_t active = 0;  // 1 = active; anything else inactive
  int32_t x = 0, y = 0;
  friend bool operator==(const KeySwitchRecord&, const KeySwitchRecord&) = default;
};

struct MapFile {
  int32_t header = 0;
  std::string chipName;        // under \data\, empty = no chip image
  std::string backgroundName;  // under \data\, empty = no background
  std::string musicName;       // under \sound\, empty = silence
  // Tile numbers, stored row by row exactly as in the file: index y * kColumns + x.
  std::array<int32_t, kColumns * kRows> tiles{};
  std::array<int32_t, kAttributeCount> attributes{};
  std::vector<Placement> enemies;  // value = enemy kind slot
  std::array<int32_t, kSpawnSlots> spawnSlots{};
  int32_t enemySet = 0;
  std::vector<Placement> boxes;  // value = content ItemId
  std::array<KeySwitchRecord, kKeySwitchRecords> keySwitches{};
  std::vector<Placement> lifts;  // value = lift kind
  std::array<int32_t, kMapFlags> flags{};

  int32_t tile(int x, int y) const { return tiles[size_t(y) * kColumns + size_t(x)]; }
  void setTile(int x, int y, int32_t n) { tiles[size_t(y) * kColumns + size_t(x)] = n; }
  // Attribute of the tile at a cell; 0 outside the playfield (as the game's collision sees it).
  int32_t attributeAt(int x, int y) const;

  friend bool operator==(const MapFile&, const MapFile&) = default;
};

// The exact bytes of the file.
std::vector<uint8_t> writeMapFile(const MapFile& map);

// Parses a whole file. Returns false with a message in `error` when the bytes end early, a
// string is not terminated or too long, a count is negative or above its limit, or bytes are
// left over after the map flags. `out` is only written on success.
bool readMapFile(const uint8_t* data, size_t size, MapFile& out, std::string& error);
inline bool readMapFile(const std::vector<uint8_t>& bytes, MapFile& out, std::string& error) {
  return readMapFile(bytes.data(), bytes.size(), out, error);
}

// File helpers (host paths).
bool loadMapFile(const std::string& path, MapFile& out, std::string& error);
bool saveMapFile(const std::string& path, const MapFile& map, std::string& error);

}  // namespace mapfile
