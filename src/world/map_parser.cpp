#include "world/map_parser.h"

#include <cstring>

#include "platform/text_codec.h"

namespace {

// Little-endian int32 reader over a byte range that never reads past its end.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool readInt(int32_t& out) {
    if (size_ - pos_ < 4) return false;
    const uint8_t* p = data_ + pos_;
    uint32_t v = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    out = static_cast<int32_t>(v);
    pos_ += 4;
    return true;
  }

  // A counted name: int32 n, then n characters and a terminator.
  bool readName(char (&out)[kMaxAssetNameLength + 1], int32_t& length, const char** error) {
    if (!readInt(length)) return fail(error, "file ends inside a name length");
    if (length < 0 || length > kMaxAssetNameLength) return fail(error, "name length out of range");
    if (size_ - pos_ < size_t(length) + 1) return fail(error, "name runs past the end of the file");
    std::memcpy(out, data_ + pos_, size_t(length));
    out[length] = '\0';
    pos_ += size_t(length) + 1;
    // A name ends at its first zero byte, whatever its length field says.
    length = static_cast<int32_t>(strnlen(out, size_t(length)));
    if (!plainFileName(out, length)) return fail(error, "an asset name reaches into another folder");
    return true;
  }

  // Asset names are file names inside their folder: no folder separators (the second byte of a
  // double-byte character may look like a backslash and is no separator).
  static bool plainFileName(const char* name, int32_t length) {
    for (int32_t i = 0; i < length; ++i) {
      unsigned char c = static_cast<unsigned char>(name[i]);
      if (text::isSjisLeadByte(c)) {
        ++i;
        continue;
      }
      if (c == '\\' || c == '/') return false;
    }
    return true;
  }

  static bool fail(const char** error, const char* reason) {
    if (error) *error = reason;
    return false;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

bool inGrid(int32_t x, int32_t y) { return x >= 0 && x < kMapColumns && y >= 0 && y < kMapRows; }

// A count and its placements. Every record is read; `keep` decides which stay (the kept ones
// are packed to the front and counted in `count`).
template <typename Keep>
bool readPlacements(Reader& r, int32_t& count, int limit, MapPlacement* out, const char* what,
                    const char** error, Keep keep) {
  int32_t stored = 0;
  if (!r.readInt(stored)) return Reader::fail(error, "file ends inside a count");
  if (stored < 0 || stored > limit) return Reader::fail(error, what);
  count = 0;
  for (int i = 0; i < stored; ++i) {
    MapPlacement p;
    if (!r.readInt(p.x) || !r.readInt(p.y) || !r.readInt(p.value)) {
      return Reader::fail(error, "file ends inside a placement");
    }
    int verdict = keep(p);
    if (verdict < 0) return Reader::fail(error, "placement value out of range");
    if (verdict > 0) out[count++] = p;
  }
  return true;
}

}  // namespace

int parseMapFile(const uint8_t* data, size_t size, ParsedMap& out, const char** error) {
  if (error) *error = "";
  if (!data) size = 0;
  Reader r(data, size);
  if (!r.readInt(out.header)) return Reader::fail(error, "file ends inside the header");
  if (!r.readName(out.chipName, out.chipLength, error)) return 0;
  if (!r.readName(out.backgroundName, out.backgroundLength, error)) return 0;
  if (!r.readName(out.musicName, out.musicLength, error)) return 0;

  // Tiles come row by row in the file and are kept column by column.
  for (int y = 0; y < kMapRows; ++y) {
    for (int x = 0; x < kMapColumns; ++x) {
      if (!r.readInt(out.tiles[x * kMapRows + y])) return Reader::fail(error, "file ends inside the tiles");
    }
  }
  for (int32_t& a : out.attributes) {
    if (!r.readInt(a)) return Reader::fail(error, "file ends inside the attribute table");
  }
  MapEntryNotes& notes = out.notes;
  notes = MapEntryNotes{};
  // Enemies: an unknown kind is left out; one placed off the grid is kept and left to the enemy
  // pass, which removes enemies outside the map.
  if (!readPlacements(r, out.enemyCount, kMaxMapEnemies, out.enemies, "enemy count out of range 0..128", error,
                      [&](const MapPlacement& p) {
                        if (p.value < 0 || p.value >= kEnemyKindSlots) {
                          ++notes.enemyKinds;
                          return 0;
                        }
                        if (!inGrid(p.x, p.y)) ++notes.enemiesOffGrid;
                        return 1;
                      })) {
    return 0;
  }
  for (int32_t& s : out.spawnSlots) {
    if (!r.readInt(s)) return Reader::fail(error, "file ends inside the spawn slots");
  }
  if (!r.readInt(out.enemySet)) return Reader::fail(error, "file ends inside the enemy set");
  // Boxes keep their order (opened flags go by box number); one off the grid can never be
  // reached nor drawn. A content outside the item icons cannot be shown at all.
  if (!readPlacements(r, out.boxCount, kMaxBoxes, out.boxes, "box count out of range 0..16", error,
                      [&](const MapPlacement& p) {
                        if (p.value < 0 || p.value >= kBoxContents) return -1;
                        if (!inGrid(p.x, p.y)) ++notes.boxesOffGrid;
                        return 1;
                      })) {
    return 0;
  }
  for (int j = 0; j < kKeySwitchRecords; ++j) {
    KeySwitch& k = out.switches[j];
    int32_t active = 0;
    if (!r.readInt(active) || !r.readInt(k.x) || !r.readInt(k.y)) {
      return Reader::fail(error, "file ends inside the key switches");
    }
    k.active = active == 1 ? 1 : 0;
    // The fifth record is never used: the loader always makes it inactive.
    if (k.active && j < 4 && !inGrid(k.x, k.y)) {
      k.active = 0;
      ++notes.switchesOffGrid;
    }
  }
  if (!readPlacements(r, out.liftCount, kMaxLifts, out.lifts, "lift count out of range 0..64", error,
                      [&](const MapPlacement& p) {
                        if (p.value < 0 || p.value >= kLiftKinds || !inGrid(p.x, p.y)) {
                          ++notes.lifts;
                          return 0;
                        }
                        return 1;
                      })) {
    return 0;
  }
  for (int32_t& f : out.flags) {
    int32_t v = 0;
    if (!r.readInt(v)) return Reader::fail(error, "file ends inside the map flags");
    f = v == 1 ? 1 : 0;
  }
  return 1;
}
