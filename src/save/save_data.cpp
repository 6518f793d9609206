// Save slots: the file image of the persistent state, its checksum, and writing and reading
// the three slot files.
#include "save/save_data.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "world/map.h"

Progress gProgress;
int gSaveFault = kSaveFaultNone;

void Progress::reset() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

namespace {

// A file image in memory: the save is built here whole before it touches the disk, and a load
// reads the whole file here before anything is parsed.
uint8_t gFileImage[kSaveFileMaxSize + 1];

// Counted-flag groups add the number of values equal to 1; plain values add themselves.
int32_t countOnes(const int32_t* values, int n) {
  int32_t count = 0;
  for (int i = 0; i < n; ++i) count += values[i] == 1 ? 1 : 0;
  return count;
}

// The magic's contribution: truncated toward zero as the x86 conversion does, which gives
// INT32_MIN for values out of range (and NaN) instead of undefined behaviour.
int32_t truncatedMagic(double magic) {
  if (magic > -2147483649.0 && magic < 2147483648.0) return static_cast<int32_t>(magic);
  return INT32_MIN;
}

class Writer {
 public:
  explicit Writer(uint8_t* out) : out_(out) {}
  void u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<uint8_t>(v >> (8 * i));
  }
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void i32s(const int32_t* v, int n) {
    if constexpr (std::endian::native == std::endian::little) {
      // The flag groups are most of the file: copied whole where the layout matches memory.
      std::memcpy(out_ + pos_, v, static_cast<size_t>(n) * 4);
      pos_ += static_cast<size_t>(n) * 4;
    } else {
      for (int i = 0; i < n; ++i) i32(v[i]);
    }
  }
  void f64(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 8; ++i) out_[pos_++] = static_cast<uint8_t>(bits >> (8 * i));
  }
  void bytes(const char* p, size_t n) {
    std::memcpy(out_ + pos_, p, n);
    pos_ += n;
  }
  size_t size() const { return pos_; }

 private:
  uint8_t* out_;
  size_t pos_ = 0;
};

// Reads little-endian values from a bounded buffer; any read past the end sets failed and
// yields zeros.
class Reader {
 public:
  Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool take(size_t n) {
    if (failed_ || n > n_ - pos_) {
      failed_ = true;
      return false;
    }
    return true;
  }
  uint32_t u32() {
    if (!take(4)) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(p_[pos_++]) << (8 * i);
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  void i32s(int32_t* v, int n) {
    if constexpr (std::endian::native == std::endian::little) {
      const size_t bytes = static_cast<size_t>(n) * 4;
      if (!take(bytes)) {
        std::memset(v, 0, bytes);
        return;
      }
      std::memcpy(v, p_ + pos_, bytes);
      pos_ += bytes;
    } else {
      for (int i = 0; i < n; ++i) v[i] = i32();
    }
  }
  double f64() {
    if (!take(8)) return 0.0;
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits |= static_cast<uint64_t>(p_[pos_++]) << (8 * i);
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  bool bytes(char* out, size_t n) {
    if (!take(n)) return false;
    std::memcpy(out, p_ + pos_, n);
    pos_ += n;
    return true;
  }
  bool failed() const { return failed_; }
  bool atEnd() const { return pos_ == n_; }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
  bool failed_ = false;
};

std::string hostSavePath(int slot) { return text::hostPath(saveFilePath(slot).view()); }

// Writes the whole buffer to a temporary file beside the slot, forces it to the disk and only
// then renames it over the slot file: a save either completes or leaves the old file intact.
int writeSlotFile(int slot, const uint8_t* data, size_t size) {
  const std::string folder = text::hostPath(savePath("").view());
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return 0;

  const std::string target = hostSavePath(slot);
  const std::string temp = target + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return 0;

  size_t toWrite = size;
  if (gSaveFault == kSaveFaultDiskFull) toWrite = size / 2;
  bool ok = std::fwrite(data, 1, toWrite, f) == toWrite && toWrite == size;
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(::fileno(f)) == 0 && ok;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    std::remove(temp.c_str());
    return 0;
  }
  if (gSaveFault == kSaveFaultDieBeforeRename) return 0;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    return 0;
  }
  // Make the rename itself durable.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return 1;
}

bool validSlot(int slot) { return slot >= 1 && slot <= 3; }

}  // namespace

GameString saveFilePath(int slot) {
  return savePath("\\SaveData0") + decimal(slot) + ".sav";
}

int32_t saveChecksum(const SaveData& d) {
  // Summed as unsigned so that overflow wraps as the file's int32 sum does.
  uint32_t sum = 0;
  auto add = [&sum](int32_t v) { sum += static_cast<uint32_t>(v); };
  for (int32_t v : d.progressFlags) add(v);
  add(countOnes(&d.openedBoxes[0][0], kSavedMaps * 16));
  add(countOnes(&d.pressedSwitches[0][0], kSavedMaps * 4));
  add(countOnes(d.mapPieces, kSavedMaps));
  add(countOnes(d.shopSold, 32));
  add(countOnes(d.bossFlags, 16));
  add(d.maxLife);
  add(d.maxMagic);
  add(d.level);
  add(d.exp);
  add(d.magicRegenLevel);
  add(d.defenceLevel);
  for (int32_t v : d.shotLevels) add(v);
  add(d.coins);
  add(d.keys);
  add(countOnes(d.items, 24));
  add(d.mapNameLength);
  add(d.x);
  add(d.y);
  add(d.life);
  add(truncatedMagic(d.magic));
  return static_cast<int32_t>(sum);
}

size_t encodeSaveData(const SaveData& d, uint8_t* out) {
  if (d.mapNameLength < 0 || d.mapNameLength > kMaxSavedMapName) return 0;
  Writer w(out);
  w.i32s(d.progressFlags, 32);
  w.i32s(&d.openedBoxes[0][0], kSavedMaps * 16);
  for (int m = 0; m < kSavedMaps; ++m) {
    w.i32s(d.pressedSwitches[m], 4);
    w.i32(d.mapPieces[m]);
  }
  w.i32s(d.shopSold, 32);
  w.i32s(d.bossFlags, 16);
  w.i32(d.maxLife);
  w.i32(d.maxMagic);
  w.i32(d.level);
  w.i32(d.exp);
  w.i32(d.magicRegenLevel);
  w.i32(d.defenceLevel);
  w.i32s(d.shotLevels, 6);
  w.i32(d.coins);
  w.i32(d.keys);
  w.i32s(d.items, 24);
  w.i32(d.mapNameLength);
  w.bytes(d.mapName, static_cast<size_t>(d.mapNameLength));
  w.bytes("", 1);
  w.i32(d.x);
  w.i32(d.y);
  w.i32(d.life);
  w.f64(d.magic);
  w.u32(d.playTime);
  w.i32(saveChecksum(d));
  return w.size();
}

int decodeSaveData(const uint8_t* bytes, size_t size, SaveData& d) {
  if (!bytes || size < kSaveFileBaseSize || size > kSaveFileMaxSize) return 0;
  Reader r(bytes, size);
  r.i32s(d.progressFlags, 32);
  r.i32s(&d.openedBoxes[0][0], kSavedMaps * 16);
  for (int m = 0; m < kSavedMaps; ++m) {
    r.i32s(d.pressedSwitches[m], 4);
    d.mapPieces[m] = r.i32();
  }
  r.i32s(d.shopSold, 32);
  r.i32s(d.bossFlags, 16);
  d.maxLife = r.i32();
  d.maxMagic = r.i32();
  d.level = r.i32();
  d.exp = r.i32();
  d.magicRegenLevel = r.i32();
  d.defenceLevel = r.i32();
  r.i32s(d.shotLevels, 6);
  d.coins = r.i32();
  d.keys = r.i32();
  r.i32s(d.items, 24);
  d.mapNameLength = r.i32();
  // The length decides the rest of the layout: it must be in range and the file exactly as
  // long as that length makes it.
  if (r.failed() || d.mapNameLength < 0 || d.mapNameLength > kMaxSavedMapName) return 0;
  if (size != kSaveFileBaseSize + static_cast<size_t>(d.mapNameLength)) return 0;
  std::memset(d.mapName, 0, sizeof d.mapName);
  if (!r.bytes(d.mapName, static_cast<size_t>(d.mapNameLength) + 1)) return 0;
  d.mapName[d.mapNameLength] = '\0';  // the terminator byte is not trusted either
  d.x = r.i32();
  d.y = r.i32();
  d.life = r.i32();
  d.magic = r.f64();
  d.playTime = r.u32();
  const int32_t stored = r.i32();
  if (r.failed() || !r.atEnd()) return 0;
  return stored == saveChecksum(d) ? 1 : 0;
}

void captureSaveData(SaveData& d) {
  std::memcpy(d.progressFlags, gProgress.progressFlags, sizeof d.progressFlags);
  std::memcpy(d.openedBoxes, gProgress.openedBoxes, sizeof d.openedBoxes);
  std::memcpy(d.pressedSwitches, gProgress.pressedSwitches, sizeof d.pressedSwitches);
  std::memcpy(d.mapPieces, gProgress.mapPieces, sizeof d.mapPieces);
  std::memcpy(d.shopSold, gProgress.shopSold, sizeof d.shopSold);
  std::memcpy(d.bossFlags, gProgress.bossFlags, sizeof d.bossFlags);
  const Player& p = gPlayer;
  d.maxLife = p.maxLife;
  d.maxMagic = p.maxMagic;
  d.level = p.level;
  d.exp = p.exp;
  d.magicRegenLevel = p.magicRegenLevel;
  d.defenceLevel = p.defenceLevel;
  for (int i = 0; i < 5; ++i) d.shotLevels[i] = p.shotLevel[i];
  d.shotLevels[5] = p.chargeLevel;
  d.coins = p.coins;
  d.keys = p.keys;
  std::memcpy(d.items, p.items, sizeof d.items);
  // A name is a C string: it ends at its first zero byte.
  const size_t n = strnlen(gMap.mapName.c_str(), gMap.mapName.size());
  d.mapNameLength = static_cast<int32_t>(n);
  std::memset(d.mapName, 0, sizeof d.mapName);
  std::memcpy(d.mapName, gMap.mapName.c_str(), n < sizeof d.mapName - 1 ? n : sizeof d.mapName - 1);
  d.x = p.px;
  d.y = p.py;
  d.life = p.life;
  d.magic = p.magic;
  d.playTime = gProgress.playTime;
}

void applySaveData(const SaveData& d) {
  std::memcpy(gProgress.progressFlags, d.progressFlags, sizeof d.progressFlags);
  std::memcpy(gProgress.openedBoxes, d.openedBoxes, sizeof d.openedBoxes);
  std::memcpy(gProgress.pressedSwitches, d.pressedSwitches, sizeof d.pressedSwitches);
  std::memcpy(gProgress.mapPieces, d.mapPieces, sizeof d.mapPieces);
  std::memcpy(gProgress.shopSold, d.shopSold, sizeof d.shopSold);
  std::memcpy(gProgress.bossFlags, d.bossFlags, sizeof d.bossFlags);
  Player& p = gPlayer;
  p.maxLife = d.maxLife;
  p.maxMagic = d.maxMagic;
  p.level = d.level;
  p.exp = d.exp;
  p.magicRegenLevel = d.magicRegenLevel;
  p.defenceLevel = d.defenceLevel;
  for (int i = 0; i < 5; ++i) p.shotLevel[i] = d.shotLevels[i];
  p.chargeLevel = d.shotLevels[5];
  p.coins = d.coins;
  p.keys = d.keys;
  std::memcpy(p.items, d.items, sizeof d.items);
  gMap.mapName.assign(d.mapName, strnlen(d.mapName, sizeof d.mapName));
  if (d.mapName[0] == '\0') gMap.mapName.clear();
  p.px = d.x;
  p.py = d.y;
  p.life = d.life;
  p.magic = d.magic;
  gProgress.playTime = d.playTime;
}

int saveGame(int slot) {
  if (!validSlot(slot)) return 0;
  // The play-time clock counts up to this moment and restarts from it.
  const int32_t now = plat::tickCount();
  gProgress.playTime += static_cast<uint32_t>(now) - static_cast<uint32_t>(gProgress.sessionStart);
  gProgress.sessionStart = now;

  static SaveData record;
  captureSaveData(record);
  const size_t size = encodeSaveData(record, gFileImage);
  if (size == 0) return 0;
  return writeSlotFile(slot, gFileImage, size);
}

int loadGame(int slot) {
  if (!validSlot(slot)) return 0;
  const GameString path = saveFilePath(slot);
  if (!fileExists(path)) return 0;

  // The whole file goes into memory first; one byte more than the largest valid file shows
  // an over-long one.
  size_t size = 0;
  const int handle = plat::fileOpen(path.c_str());
  if (handle != 0) {
    int got;
    while (size < sizeof gFileImage &&
           (got = plat::fileRead(gFileImage + size, static_cast<int>(sizeof gFileImage - size), handle)) > 0) {
      size += static_cast<size_t>(got);
    }
    plat::fileClose(handle);
  }

  static SaveData record;
  if (handle == 0 || !decodeSaveData(gFileImage, size, record)) {
    resetNewGame();
    return 0;
  }
  applySaveData(record);
  gProgress.sessionStart = plat::tickCount();
  gPlayer.shownLife = gPlayer.life;
  gPlayer.x = gPlayer.px;
  gPlayer.y = gPlayer.py;
  return 1;
}
