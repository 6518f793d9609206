#include "core/debug_settings.h"

#include "core/app_state.h"
#include "core/sound.h"
#include "platform/text_codec.h"

DebugSettings gDebug;

GameString debugIniPath() {
  const GameString inGame = assetPath("\\debug.ini");
  if (fileExists(inGame)) return inGame;
  // The save folder always ends in its own name, "save".
  const GameString saveFolder = savePath("");
  if (saveFolder.size() > 5) {
    const GameString inUser = saveFolder.dropRight(5) + "\\debug.ini";
    if (fileExists(inUser)) return inUser;
  }
  return GameString();
}

bool isSafeMapName(const GameString& name) {
  std::string_view v = name.view();
  if (v.empty() || v.find("..") != std::string_view::npos) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(v[i]);
    if (text::isSjisLeadByte(c)) {  // the second byte of a two-byte character may be 0x5C
      ++i;
      continue;
    }
    if (c == '/' || c == '\\' || c == ':') return false;
  }
  return true;
}
