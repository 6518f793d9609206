// The start a recording carries with it, so it replays in any game folder with the same content:
// the saves the game could continue from, the debug.ini it read, a fingerprint of the content
// and the game's version. The header lines (see recording.h):
//   #! version V
//   #! content map=H text=H data=H sound=H   (64-bit hashes of each content folder, 16 hex digits)
//   #! debugini BASE64                      (the debug.ini read at the start; absent: none)
//   #! save N BASE64                        (save slot N's file as it was at the start)
// A replay of such a recording makes a scratch save folder holding those saves and that
// debug.ini, so the player's own saves are never read or written by a replay.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

struct GameLaunch;
struct InputScript;

inline constexpr int kContentFolders = 4;
inline constexpr const char* kContentFolderNames[kContentFolders] = {"map", "text", "data", "sound"};
// The most bytes a recording carries for debug.ini.
inline constexpr size_t kMostDebugIniBytes = 64 * 1024;

struct ContentPrint {
  uint64_t folders[kContentFolders] = {};
};

// The fingerprint of the content in the current folder (the game folder): every file's name,
// size and bytes in map/ and text/, the names and sizes of the files in data/ and sound/.
ContentPrint contentFingerprint();

std::string base64Encode(std::string_view bytes);
// False for anything but canonical base64 (padding included) or more than `most` bytes.
bool base64Decode(std::string_view text, std::string& bytes, size_t most);

// Writes the start header lines (version, content, debug.ini, the saves) for a new recording.
void writeStartHeader(std::FILE* out);

// Prepares a replay of a recording that carries its start: checks the content (a difference
// gives one line naming the folder and 4), makes the scratch save folder with the recorded
// saves and debug.ini and points the launch at them (0). 1 when the scratch folder cannot be
// made. A recording without a start (made before recordings carried one) gives 0 and leaves
// the launch as it is: it replays in the game folder it was made in.
int prepareReplayStart(const InputScript& script, GameLaunch& launch, std::string& message);
