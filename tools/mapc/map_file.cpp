/*
 * Converts a MapFile to its little-endian byte form and back. Writing appends fields in a fixed
 * order with putInt, putString and putPlacements. Reading walks the same order with Reader, whose
 * cursor checks the length before every access, so the two sequences must stay field for field in
 * step. readMapFile fills a local MapFile and moves it into out only after every field has parsed
 * and no bytes remain. loadMapFile and saveMapFile add whole-file I/O and put the path in front of
 * error messages.
 */
#include "map_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace mapfile {

// The file stores 78 x 48 tiles, but cells outside the 76 x 47 playfield read as attribute 0. Tile
// numbers outside 0..255 also give 0.
int32_t MapFile::attributeAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= kFieldColumns || y >= kFieldRows) return 0;
  int32_t n = tile(x, y);
  if (n < 0 || n >= kAttributeCount) return 0;
  return attributes[size_t(n)];
}

namespace {

// Bytes are written lowest first, whatever the host order. Negative values go out as two's
// complement: -1 becomes FF FF FF FF.
void putInt(std::vector<uint8_t>& out, int32_t v) {
  uint32_t u = uint32_t(v);
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t((u >> (8 * i)) & 0xFF));
}

// The count excludes the terminator. For example, "ab" is written as 02 00 00 00 'a' 'b' 00, which
// is 7 bytes.
void putString(std::vector<uint8_t>& out, const std::string& s) {
  putInt(out, int32_t(s.size()));
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

// A 4-byte count is followed by 12 bytes per entry. No limit is applied here; readPlacements
// enforces kMaxEnemies, kMaxBoxes or kMaxLifts on the way back in.
void putPlacements(std::vector<uint8_t>& out, const std::vector<Placement>& list) {
  putInt(out, int32_t(list.size()));
  for (const Placement& p : list) {
    putInt(out, p.x);
    putInt(out, p.y);
    putInt(out, p.value);
  }
}

// Bounds-checked cursor over the file bytes.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  // pos_ only moves forward after a successful check, so size_ - pos_ cannot wrap around. The
  // comparison is written that way so it cannot overflow.
  bool readInt(int32_t& v, const char* what, std::string& error) {
    if (size_ - pos_ < 4) {
      error = std::string("file ends inside ") + what + " at byte " + std::to_string(pos_);
      return false;
    }
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= uint32_t(data_[pos_ + size_t(i)]) << (8 * i);
    v = int32_t(u);
    pos_ += 4;
    return true;
  }

  bool readString(std::string& s, const char* what, std::string& error) {
    int32_t n = 0;
    if (!readInt(n, what, error)) return false;
    // The length is limited before the size test, so a huge n can never overflow n + 1.
    if (n < 0 || n > kMaxNameLength) {
      error = std::string(what) + " length " + std::to_string(n) + " out of range 0.." +
              std::to_string(kMaxNameLength);
      return false;
    }
    // One extra byte is needed for the terminator, which is checked before the text is copied.
    if (size_ - pos_ < size_t(n) + 1) {
      error = std::string("file ends inside ") + what;
      return false;
    }
    if (data_[pos_ + size_t(n)] != 0) {
      error = std::string(what) + " is not zero-terminated";
      return false;
    }
    s.assign(reinterpret_cast<const char*>(data_ + pos_), size_t(n));
    pos_ += size_t(n) + 1;
    return true;
  }

  bool readPlacements(std::vector<Placement>& list, int limit, const char* what, std::string& error) {
    int32_t count = 0;
    if (!readInt(count, what, error)) return false;
    if (count < 0 || count > limit) {
      error = std::string(what) + " count " + std::to_string(count) + " out of range 0.." +
              std::to_string(limit);
      return false;
    }
    // Check the whole block fits before allocating anything for it.
    if ((size_ - pos_) / 12 < size_t(count)) {
      error = std::string("file ends inside ") + what;
      return false;
    }
    list.resize(size_t(count));
    for (Placement& p : list) {
      readInt(p.x, what, error);
      readInt(p.y, what, error);
      readInt(p.value, what, error);
    }
    return true;
  }

  // readMapFile uses this to reject trailing bytes.
  size_t remaining() const { return size_ - pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

}  // namespace

std::vector<uint8_t> writeMapFile(const MapFile& map) {
  std::vector<uint8_t> out;
  // This is only a capacity estimate; the vector still grows if the names are long.
  out.reserve(4 * (kColumns * kRows + kAttributeCount + 64) + 1024);
  putInt(out, map.header);
  putString(out, map.chipName);
  putString(out, map.backgroundName);
  putString(out, map.musicName);
  for (int32_t t : map.tiles) putInt(out, t);
  for (int32_t a : map.attributes) putInt(out, a);
  putPlacements(out, map.enemies);
  for (int32_t s : map.spawnSlots) putInt(out, s);
  putInt(out, map.enemySet);
  putPlacements(out, map.boxes);
  // Key switches have no count: exactly kKeySwitchRecords triples are always written.
  for (const KeySwitchRecord& k : map.keySwitches) {
    putInt(out, k.active);
    putInt(out, k.x);
    putInt(out, k.y);
  }
  putPlacements(out, map.lifts);
  for (int32_t f : map.flags) putInt(out, f);
  return out;
}

bool readMapFile(const uint8_t* data, size_t size, MapFile& out, std::string& error) {
  // A null pointer with size 0 is allowed through; the header read then fails with "file ends
  // inside header at byte 0".
  if (data == nullptr && size != 0) {
    error = "no data";
    return false;
  }
  Reader r(data, size);
  MapFile m;
  if (!r.readInt(m.header, "header", error)) return false;
  if (!r.readString(m.chipName, "chip image name", error)) return false;
  if (!r.readString(m.backgroundName, "background image name", error)) return false;
  if (!r.readString(m.musicName, "music name", error)) return false;
  for (int32_t& t : m.tiles)
    if (!r.readInt(t, "tiles", error)) return false;
  for (int32_t& a : m.attributes)
    if (!r.readInt(a, "attribute table", error)) return false;
  if (!r.readPlacements(m.enemies, kMaxEnemies, "enemies", error)) return false;
  for (int32_t& s : m.spawnSlots)
    if (!r.readInt(s, "spawn slots", error)) return false;
  if (!r.readInt(m.enemySet, "enemy set", error)) return false;
  if (!r.readPlacements(m.boxes, kMaxBoxes, "boxes", error)) return false;
  for (KeySwitchRecord& k : m.keySwitches) {
    if (!r.readInt(k.active, "key switches", error)) return false;
    if (!r.readInt(k.x, "key switches", error)) return false;
    if (!r.readInt(k.y, "key switches", error)) return false;
  }
  if (!r.readPlacements(m.lifts, kMaxLifts, "lifts", error)) return false;
  for (int32_t& f : m.flags)
    if (!r.readInt(f, "map flags", error)) return false;
  // Extra bytes fail the parse, so a file that reads successfully matches writeMapFile's output
  // exactly.
  if (r.remaining() != 0) {
    error = std::to_string(r.remaining()) + " bytes left after the map flags";
    return false;
  }
  // out is left untouched on every earlier return.
  out = std::move(m);
  return true;
}

bool loadMapFile(const std::string& path, MapFile& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // Reads the whole file into memory before parsing.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!readMapFile(bytes, out, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool saveMapFile(const std::string& path, const MapFile& map, std::string& error) {
  // The bytes are built before the file is opened, so opening with trunc empties the file only
  // once the data is ready.
  std::vector<uint8_t> bytes = writeMapFile(map);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // The stream is checked again after the write, because a write error appears only at that point.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace mapfile
