// Save slot loading on arbitrary bytes: the parser and loadGame must never read past their
// buffers whatever a file claims, and any record the game writes must read back unchanged.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "save/save_data.h"

namespace {

std::string gFolder;
uint8_t gEncoded[kSaveFileMaxSize];
uint8_t gReencoded[kSaveFileMaxSize];

bool writeSlot(const uint8_t* data, size_t size) {
  const std::string path = gFolder + "/save/SaveData01.sav";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/hb3_fuzz_save_XXXXXX";
  if (!mkdtemp(pattern)) return 0;
  gFolder = pattern;
  gApp.workingDirectory = GameString(std::string_view(gFolder));
  text::setWorkingDirectory(gFolder);
  std::string save = gFolder + "/save";
  mkdir(save.c_str(), 0755);
  resetNewGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // 1. The raw bytes as a file image, exactly sized so that overruns are caught.
  {
    uint8_t* exact = static_cast<uint8_t*>(malloc(size ? size : 1));
    if (size) memcpy(exact, data, size);
    static SaveData record;
    decodeSaveData(exact, size, record);
    free(exact);
  }

  // 2. The same bytes as a slot file, through the whole load.
  if (writeSlot(data, size)) loadGame(1);

  // 3. The bytes as a record: whatever it holds, writing it and reading it back gives the
  // same file.
  {
    static SaveData record, back;
    memset(&record, 0, sizeof record);
    memcpy(&record, data, size < sizeof record ? size : sizeof record);
    record.mapNameLength = static_cast<int32_t>(static_cast<uint32_t>(record.mapNameLength) % (kMaxSavedMapName + 1));
    const size_t n = encodeSaveData(record, gEncoded);
    if (n != kSaveFileBaseSize + static_cast<size_t>(record.mapNameLength)) __builtin_trap();
    if (decodeSaveData(gEncoded, n, back) != 1) __builtin_trap();
    if (encodeSaveData(back, gReencoded) != n || memcmp(gEncoded, gReencoded, n) != 0) __builtin_trap();
    // And the game loads that file.
    if (writeSlot(gEncoded, n) && loadGame(1) != 1) __builtin_trap();
  }
  return 0;
}
