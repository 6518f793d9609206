// Save slots: the exact file layout, the checksum, damaged files and interrupted saves.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

class SaveDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/hb3_save_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    gApp.workingDirectory = GameString(std::string_view(dir_));
    text::setWorkingDirectory(dir_);
    gSaveFault = kSaveFaultNone;
    resetNewGame();
  }
  void TearDown() override {
    gSaveFault = kSaveFaultNone;
    chmod((dir_ + "/save").c_str(), 0755);
    fs::remove_all(dir_);
  }

  std::string slotFile(int slot) const { return dir_ + "/save/SaveData0" + std::to_string(slot) + ".sav"; }
  Bytes readSlot(int slot) const {
    std::ifstream in(slotFile(slot), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  void writeSlot(int slot, const Bytes& bytes) const {
    fs::create_directories(dir_ + "/save");
    std::ofstream out(slotFile(slot), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A started game standing somewhere: what a save point writes.
  static void placeHero(const char* map, int x, int y) {
    gMap.mapName = GameString(map);
    gPlayer.px = x;
    gPlayer.py = y;
  }

  // Marks the running game so a later check can tell whether a load replaced it.
  static void scribble() {
    gPlayer.keys = 77;
    gPlayer.maxLife = 5;
    gProgress.progressFlags[3] = 9;
    gMap.mapName = GameString("Scribble_9-9");
  }
  static void expectNewGameState() {
    EXPECT_EQ(gPlayer.keys, 8);
    EXPECT_EQ(gPlayer.maxLife, 128);
    EXPECT_EQ(gPlayer.life, 128);
    EXPECT_EQ(gPlayer.level, 1);
    EXPECT_EQ(gProgress.progressFlags[3], 0);
    EXPECT_TRUE(gMap.mapName.empty());
  }

  std::string dir_;
};

// Fills every persistent value with a distinct pattern; flag groups get 0, 1 and 2 so that the
// counted groups differ from plain sums.
void fillDistinctState() {
  for (int i = 0; i < 32; ++i) gProgress.progressFlags[i] = i * 3 + 1;
  for (int m = 0; m < kSavedMaps; ++m) {
    for (int b = 0; b < 16; ++b) gProgress.openedBoxes[m][b] = (m + b) % 3;
    for (int s = 0; s < 4; ++s) gProgress.pressedSwitches[m][s] = (m * 4 + s) % 3 == 1;
    gProgress.mapPieces[m] = m % 5 == 0 ? 1 : (m % 7 == 0 ? 2 : 0);
  }
  for (int i = 0; i < 32; ++i) gProgress.shopSold[i] = i % 2;
  for (int i = 0; i < 16; ++i) gProgress.bossFlags[i] = i < 5 ? 1 : 0;
  Player& p = gPlayer;
  p.maxLife = 256;
  p.maxMagic = 224;
  p.level = 17;
  p.exp = 63;
  p.magicRegenLevel = 3;
  p.defenceLevel = 4;
  for (int i = 0; i < 5; ++i) p.shotLevel[i] = i + 2;
  p.chargeLevel = 9;
  p.coins = 123456;
  p.keys = 13;
  for (int i = 0; i < 24; ++i) p.items[i] = i % 3 == 0;
  p.life = 200;
  p.magic = 101.25;
  gMap.mapName = GameString::fromUtf8("Slime_2-1");
  p.px = 1234;
  p.py = -40;
}

// The layout, field by field, as a table: where each value comes from and how it counts.
enum class Sum { Value, CountOnes, None };

void pushI32(Bytes& out, int32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

Bytes goldenFile() {
  struct Row {
    std::vector<int32_t> values;
    Sum sum;
  };
  auto group = [](const int32_t* p, int n) { return std::vector<int32_t>(p, p + n); };
  std::vector<int32_t> switchesAndPieces;
  for (int m = 0; m < kSavedMaps; ++m) {
    for (int s = 0; s < 4; ++s) switchesAndPieces.push_back(gProgress.pressedSwitches[m][s]);
    switchesAndPieces.push_back(gProgress.mapPieces[m]);
  }
  const Player& p = gPlayer;
  const Row before[] = {
      {group(gProgress.progressFlags, 32), Sum::Value},
      {group(&gProgress.openedBoxes[0][0], 3200), Sum::CountOnes},
      {switchesAndPieces, Sum::CountOnes},
      {group(gProgress.shopSold, 32), Sum::CountOnes},
      {group(gProgress.bossFlags, 16), Sum::CountOnes},
      {{p.maxLife}, Sum::Value},
      {{p.maxMagic}, Sum::Value},
      {{p.level}, Sum::Value},
      {{p.exp}, Sum::Value},
      {{p.magicRegenLevel}, Sum::Value},
      {{p.defenceLevel}, Sum::Value},
      {{p.shotLevel[0], p.shotLevel[1], p.shotLevel[2], p.shotLevel[3], p.shotLevel[4], p.chargeLevel},
       Sum::Value},
      {{p.coins}, Sum::Value},
      {{p.keys}, Sum::Value},
      {group(p.items, 24), Sum::CountOnes},
      {{static_cast<int32_t>(gMap.mapName.size())}, Sum::Value},
  };
  Bytes out;
  int64_t sum = 0;
  auto emit = [&](const Row& row) {
    int32_t ones = 0;
    for (int32_t v : row.values) {
      pushI32(out, v);
      if (row.sum == Sum::Value) sum += v;
      ones += v == 1;
    }
    if (row.sum == Sum::CountOnes) sum += ones;
  };
  for (const Row& row : before) emit(row);
  for (size_t i = 0; i < gMap.mapName.size(); ++i) out.push_back(static_cast<uint8_t>(gMap.mapName.c_str()[i]));
  out.push_back(0);
  emit({{p.px}, Sum::Value});
  emit({{p.py}, Sum::Value});
  emit({{p.life}, Sum::Value});
  uint64_t bits;
  std::memcpy(&bits, &p.magic, 8);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  sum += static_cast<int32_t>(p.magic);
  emit({{static_cast<int32_t>(gProgress.playTime)}, Sum::None});
  pushI32(out, static_cast<int32_t>(static_cast<uint32_t>(sum)));
  return out;
}

TEST_F(SaveDataTest, FreshGameSavedAndLoadedComesBack) {
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  EXPECT_EQ(readSlot(1).size(), kSaveFileBaseSize + 12);
  scribble();
  gPlayer.shownLife = 3;
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.maxLife, 128);
  EXPECT_EQ(gPlayer.life, 128);
  EXPECT_EQ(gPlayer.shownLife, 128);
  EXPECT_EQ(gPlayer.maxMagic, 128);
  EXPECT_EQ(gPlayer.magic, 128.0);
  EXPECT_EQ(gPlayer.level, 1);
  EXPECT_EQ(gPlayer.keys, 8);
  EXPECT_EQ(gPlayer.shotLevel[0], 1);
  EXPECT_EQ(gMap.mapName, "Practice_1-1");
  EXPECT_EQ(gPlayer.px, 128);
  EXPECT_EQ(gPlayer.py, 352);
  EXPECT_EQ(gPlayer.x, 128.0);
  EXPECT_EQ(gPlayer.y, 352.0);
}

TEST_F(SaveDataTest, EveryPersistentFieldSurvivesARoundTrip) {
  fillDistinctState();
  ASSERT_EQ(saveGame(3), 1);
  static SaveData saved, loaded;
  captureSaveData(saved);
  resetNewGame();
  ASSERT_EQ(loadGame(3), 1);
  captureSaveData(loaded);
  EXPECT_EQ(std::memcmp(&saved, &loaded, sizeof saved), 0);
  EXPECT_EQ(gPlayer.magic, 101.25);
  EXPECT_EQ(gMap.mapName, GameString::fromUtf8("Slime_2-1"));
  // Non-persistent state is not carried: a loaded game has the new-game shot type.
  EXPECT_EQ(gPlayer.shotType, 0);
}

TEST_F(SaveDataTest, FileMatchesTheLayoutByteForByte) {
  fillDistinctState();
  ASSERT_EQ(saveGame(2), 1);  // the save itself advances the play time; the golden reads it after
  EXPECT_EQ(readSlot(2), goldenFile());

  resetNewGame();
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(2), 1);
  EXPECT_EQ(readSlot(2), goldenFile());
}

TEST_F(SaveDataTest, JapaneseMapNameKeepsItsShiftJisBytes) {
  placeHero("", 0, 0);
  gMap.mapName = GameString::fromUtf8("洞窟_1-1");
  ASSERT_EQ(saveGame(1), 1);
  EXPECT_EQ(readSlot(1), goldenFile());
  gMap.mapName.clear();
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gMap.mapName, GameString::fromUtf8("洞窟_1-1"));
}

TEST_F(SaveDataTest, AnyFlagSetFromZeroToOneBreaksTheChecksum) {
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  const Bytes good = readSlot(1);
  static SaveData record;
  ASSERT_EQ(decodeSaveData(good.data(), good.size(), record), 1);

  // Every flag of the file: progress, boxes, switches and pieces, shop, boss and item flags.
  std::vector<size_t> flagOffsets;
  for (size_t i = 0; i < 32 + 3200 + 1000 + 32 + 16; ++i) flagOffsets.push_back(i * 4);
  const size_t itemsAt = (32 + 3200 + 1000 + 32 + 16 + 6 + 6 + 2) * 4;
  for (size_t i = 0; i < 24; ++i) flagOffsets.push_back(itemsAt + i * 4);
  int accepted = 0;
  for (size_t offset : flagOffsets) {
    Bytes bad = good;
    ASSERT_EQ(bad[offset], 0u) << offset;
    bad[offset] = 1;
    accepted += decodeSaveData(bad.data(), bad.size(), record);
  }
  EXPECT_EQ(accepted, 0);

  // And through the slot file: the running game becomes a new game.
  Bytes bad = good;
  bad[itemsAt + 4 * 5] = 1;
  writeSlot(1, bad);
  scribble();
  EXPECT_EQ(loadGame(1), 0);
  expectNewGameState();
}

TEST_F(SaveDataTest, DamagedFilesLeaveTheNewGameState) {
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  const Bytes good = readSlot(1);
  const size_t lengthAt = kSaveFileBaseSize - 28 - 1 - 4;  // the name length field
  auto setLength = [&](Bytes& b, int32_t n) {
    Bytes v;
    pushI32(v, n);
    std::copy(v.begin(), v.end(), b.begin() + static_cast<long>(lengthAt));
  };
  ASSERT_EQ(good[lengthAt], 12u);

  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty file", {}});
  cases.push_back({"last byte missing", Bytes(good.begin(), good.end() - 1)});
  cases.push_back({"cut in the flags", Bytes(good.begin(), good.begin() + 5000)});
  cases.push_back({"cut in the name", Bytes(good.begin(), good.begin() + static_cast<long>(lengthAt) + 7)});
  Bytes longer = good;
  longer.push_back(0);
  cases.push_back({"one byte too many", longer});
  Bytes nameLonger = good;
  setLength(nameLonger, 13);
  cases.push_back({"name length one more than its bytes", nameLonger});
  Bytes huge = good;
  setLength(huge, 251);
  huge.insert(huge.begin() + static_cast<long>(lengthAt) + 4, 251 - 12, 'A');
  cases.push_back({"name of 251 bytes", huge});
  Bytes negative = good;
  setLength(negative, -1);
  cases.push_back({"negative name length", negative});
  Bytes enormous = good;
  setLength(enormous, 0x7fffffff);
  cases.push_back({"enormous name length", enormous});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeSlot(2, c.bytes);
    scribble();
    EXPECT_EQ(loadGame(2), 0);
    expectNewGameState();
  }

  // A 250-byte name is the longest allowed.
  gMap.mapName = GameString(std::string(250, 'M'));
  ASSERT_EQ(saveGame(3), 1);
  EXPECT_EQ(readSlot(3).size(), kSaveFileMaxSize);
  EXPECT_EQ(loadGame(3), 1);
  EXPECT_EQ(gMap.mapName.size(), 250u);
  gMap.mapName = GameString(std::string(251, 'M'));
  EXPECT_EQ(saveGame(3), 0);
}

TEST_F(SaveDataTest, PlayTimeIsNotInTheChecksum) {
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  Bytes bytes = readSlot(1);
  const size_t playTimeAt = bytes.size() - 8;
  bytes[playTimeAt] = 0x10;
  bytes[playTimeAt + 1] = 0x27;  // 10000 ms
  bytes[playTimeAt + 2] = 0;
  bytes[playTimeAt + 3] = 0;
  writeSlot(1, bytes);
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gProgress.playTime, 10000u);
}

TEST_F(SaveDataTest, MagicCountsTruncatedButIsRestoredExactly) {
  static SaveData record;
  captureSaveData(record);
  record.magic = 0.0;
  const int32_t base = saveChecksum(record);
  const struct {
    double magic;
    int32_t contribution;
  } cases[] = {{127.9, 127}, {0.99, 0}, {-0.5, 0}, {-3.7, -3}, {128.0, 128}};
  for (const auto& c : cases) {
    record.magic = c.magic;
    EXPECT_EQ(saveChecksum(record) - base, c.contribution) << c.magic;
  }

  placeHero("Practice_1-1", 128, 352);
  gPlayer.magic = 127.9;
  ASSERT_EQ(saveGame(1), 1);
  gPlayer.magic = 0;
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.magic, 127.9);
}

TEST_F(SaveDataTest, SlotsAndRefusals) {
  placeHero("Practice_1-1", 128, 352);
  for (int slot = 1; slot <= 3; ++slot) {
    gPlayer.keys = 10 + slot;
    EXPECT_EQ(saveGame(slot), 1);
  }
  for (int slot = 1; slot <= 3; ++slot) {
    ASSERT_EQ(loadGame(slot), 1);
    EXPECT_EQ(gPlayer.keys, 10 + slot) << slot;
  }
  // A debug start (slot -1) never saves.
  EXPECT_EQ(saveGame(-1), 0);
  EXPECT_EQ(saveGame(0), 0);
  EXPECT_FALSE(fs::exists(dir_ + "/save/SaveData0-1.sav"));

  // A missing file changes nothing.
  fs::remove(slotFile(2));
  scribble();
  EXPECT_EQ(loadGame(2), 0);
  EXPECT_EQ(gPlayer.keys, 77);
}

TEST_F(SaveDataTest, MissingSaveFolderIsCreated) {
  ASSERT_FALSE(fs::exists(dir_ + "/save"));
  placeHero("Practice_1-1", 128, 352);
  EXPECT_EQ(saveGame(1), 1);
  EXPECT_EQ(loadGame(1), 1);
}

TEST_F(SaveDataTest, InterruptedSaveLeavesTheOldSlotLoadable) {
  placeHero("Practice_1-1", 128, 352);
  gPlayer.keys = 11;
  ASSERT_EQ(saveGame(1), 1);
  const Bytes old = readSlot(1);

  for (int fault : {kSaveFaultDiskFull, kSaveFaultDieBeforeRename}) {
    SCOPED_TRACE(fault);
    gSaveFault = fault;
    placeHero("Slime_2-1", 64, 64);
    gPlayer.keys = 22;
    EXPECT_EQ(saveGame(1), 0);
    gSaveFault = kSaveFaultNone;
    EXPECT_EQ(readSlot(1), old);
    scribble();
    ASSERT_EQ(loadGame(1), 1);
    EXPECT_EQ(gPlayer.keys, 11);
    EXPECT_EQ(gMap.mapName, "Practice_1-1");
  }
  // The next good save replaces both the slot and any left-over temporary file.
  gPlayer.keys = 33;
  ASSERT_EQ(saveGame(1), 1);
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.keys, 33);
}

// A game killed at any moment while it saves leaves the slot holding the old save or the new
// one, never a damaged file: a child process saves over and over (each save a new coin count
// with a matching key count) until it is killed, and the slot is loaded after every kill.
TEST_F(SaveDataTest, KilledWhileSavingLeavesOldOrNewSave) {
  constexpr int kKills = 1000;
  placeHero("Practice_1-1", 128, 352);
  gPlayer.coins = 0;
  gPlayer.keys = 0;
  ASSERT_EQ(saveGame(1), 1);

  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) ASSERT_EQ(saveGame(1), 1);
  const auto saveMicros =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin).count() / 5;
  std::mt19937 dice(20261213);
  std::uniform_int_distribution<long> delayMicros(0, 3 * saveMicros + 500);
  int32_t lastCoins = 0;
  int replaced = 0, torn = 0;
  for (int k = 1; k <= kKills; ++k) {
    const int32_t base = k * 100000;
    // The child tells through a pipe when it starts and when each save is done, so the kill's
    // moment is counted from the child's own start, not from a fork a busy machine may delay.
    int tell[2];
    ASSERT_EQ(pipe(tell), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(tell[0]);
      const char beat = 1;
      if (write(tell[1], &beat, 1) != 1) _exit(1);
      for (int32_t n = base;; ++n) {
        gPlayer.coins = n;
        gPlayer.keys = n % 97;
        saveGame(1);
        if (write(tell[1], &beat, 1) != 1) _exit(1);
      }
    }
    close(tell[1]);
    char beat = 0;
    ASSERT_EQ(read(tell[0], &beat, 1), 1) << "the child never started";
    // Odd kills fall within the child's first three saves (before, during or after them); even
    // ones wait for its first save to be done and fall within the next, so both outcomes come.
    if (k % 2 == 0) {
      ASSERT_EQ(read(tell[0], &beat, 1), 1) << "the child never saved";
    }
    usleep(static_cast<useconds_t>(delayMicros(dice)));
    kill(child, SIGKILL);
    close(tell[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (fs::exists(slotFile(1) + ".tmp")) ++torn;

    scribble();
    ASSERT_EQ(loadGame(1), 1) << "kill " << k;
    const int32_t coins = gPlayer.coins;
    ASSERT_TRUE(coins == lastCoins || (coins >= base && coins < base + 100000)) << "kill " << k << ": " << coins;
    ASSERT_EQ(gPlayer.keys, coins % 97) << "kill " << k;
    EXPECT_EQ(gMap.mapName, "Practice_1-1");
    if (k % 2 == 0) {
      EXPECT_NE(coins, lastCoins) << "kill " << k << " came after a finished save";
    }
    if (coins != lastCoins) ++replaced;
    lastCoins = coins;
  }
  // The kills landed both before a save finished and after: the test saw both outcomes.
  EXPECT_GT(replaced, 0);
  EXPECT_LT(replaced, kKills);
  RecordProperty("kills", kKills);
  RecordProperty("replaced", replaced);
  RecordProperty("tornTemporaryFiles", torn);
}

// A save folder that cannot be written or created reports failure and keeps the old save.
// A game folder under a regular file cannot be created even by root; a read-only folder only
// stops other users, so that half runs only for them.
TEST_F(SaveDataTest, UnwritableFolderReportsFailure) {
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  const GameString home = gApp.workingDirectory;
  std::ofstream(dir_ + "/plain-file") << "not a folder";
  gApp.workingDirectory = GameString(std::string_view(dir_ + "/plain-file/game"));
  gPlayer.keys = 44;
  EXPECT_EQ(saveGame(1), 0);
  gApp.workingDirectory = home;
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.keys, 8);

  if (geteuid() == 0) return;  // root writes into read-only folders
  chmod((dir_ + "/save").c_str(), 0555);
  gPlayer.keys = 44;
  EXPECT_EQ(saveGame(1), 0);
  chmod((dir_ + "/save").c_str(), 0755);
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.keys, 8);
}

TEST_F(SaveDataTest, UnusableFoldersReportFailure) {
  placeHero("Practice_1-1", 128, 352);
  // A file where the save folder should be.
  std::ofstream(dir_ + "/save") << "not a folder";
  EXPECT_EQ(saveGame(1), 0);
  // A game folder that does not exist.
  gApp.workingDirectory = GameString(std::string_view(dir_ + "/gone/deeper"));
  EXPECT_EQ(saveGame(1), 0);
}

// The title menu's slot labels read the slots back.
TEST_F(SaveDataTest, SlotLabelsShowLifeAndMarks) {
  EXPECT_EQ(slotLabel(1), "DATA1 [NO DATA]");
  placeHero("Practice_1-1", 128, 352);
  ASSERT_EQ(saveGame(1), 1);
  EXPECT_EQ(slotLabel(1), "DATA1 [LIFE:128]");

  struct Case {
    int hard, endingSeen;
    const char* mark;
  } cases[] = {{1, 0, "HD"}, {0, 1, "☆"}, {1, 1, "★"}};
  for (const Case& c : cases) {
    resetNewGame();
    placeHero("Practice_1-1", 128, 352);
    gPlayer.maxLife = 160;
    gProgress.progressFlags[kFlagHardMode] = c.hard;
    gProgress.progressFlags[kFlagEndingSeen] = c.endingSeen;
    ASSERT_EQ(saveGame(3), 1);
    EXPECT_EQ(slotLabel(3), "DATA3 [LIFE:160]" + GameString::fromUtf8(c.mark));
  }

  // A damaged slot shows as empty.
  Bytes bytes = readSlot(3);
  bytes[0] ^= 1;
  writeSlot(3, bytes);
  EXPECT_EQ(slotLabel(3), "DATA3 [NO DATA]");
}

}  // namespace
