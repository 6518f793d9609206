/*
 * Fingerprints the game's content folders, carries the start of a recording (saves and debug.ini)
 * as base64 header lines, and rebuilds that start for a replay. writeStartHeader records the
 * version, the content fingerprint and the files the game would read. prepareReplayStart later
 * compares a fresh fingerprint with the recorded one, writes the recorded files into a fresh
 * temporary folder and points the launch there. The temporary folder lives in gScratch until
 * removeScratch runs at exit; it first copies F12 screenshots out to the player's save folder.
 */
#include "app/replay_start.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/debug_start.h"
#include "app/game_main.h"
#include "app/recording.h"
#include "core/app_state.h"
#include "platform/game_folders.h"
#include "platform/text_codec.h"
#include "save/save_data.h"

namespace fs = std::filesystem;

namespace {

// Index = sextet value; sextet() below is its inverse, giving -1 for any other character.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// FNV-1a, 64 bits.
struct Fnv {
  uint64_t h = 14695981039346656037ull;
  void add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  }
  // Hashing the trailing NUL keeps "ab" followed by "c" apart from "a" followed by "bc".
  void add(const std::string& s) { add(s.data(), s.size() + 1); }  // with its end, so names stay apart
  void add(uint64_t v) { add(&v, sizeof v); }
};

// One content folder: the files under it by name (sorted, so the order on disk does not count),
// with their sizes, and with their bytes when `bytes` is set.
uint64_t folderPrint(const fs::path& folder, bool bytes) {
  std::vector<std::pair<std::string, fs::path>> files;
  std::error_code ec;
  // A failing directory walk stops quietly and the print covers only the files seen so far;
  // symlinked folders are walked into.
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code fileError;
    // Names are relative to the folder with '/' separators, so the same tree gives the same name
    // anywhere.
    if (it->is_regular_file(fileError)) files.emplace_back(it->path().lexically_relative(folder).generic_string(), it->path());
  }
  std::sort(files.begin(), files.end());
  Fnv f;
  std::vector<char> buffer(1 << 16);
  for (const auto& [name, path] : files) {
    f.add(name);
    std::error_code sizeError;
    const uintmax_t size = fs::file_size(path, sizeError);
    // A size that cannot be read counts as 0.
    f.add(static_cast<uint64_t>(sizeError ? 0 : size));
    if (!bytes) continue;
    std::ifstream in(path, std::ios::binary);
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      f.add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
  }
  return f.h;
}

// False when the file cannot be opened or is longer than `most`; callers then leave that header
// line out.
bool readWhole(const std::string& hostPath, std::string& bytes, size_t most) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  bytes = ss.str();
  return bytes.size() <= most;
}

bool writeWhole(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  return static_cast<bool>(out);
}

// The scratch save folder of this replay, removed when the program ends.
struct ScratchFolder {
  std::string path;
  std::string playerSaves;  // the player's own save folder (empty: the game folder's "save")
};
ScratchFolder gScratch;

// Safe to run more than once: the path is cleared at the end and an empty path returns at once.
void removeScratch() {
  if (gScratch.path.empty()) return;
  std::error_code ec;
  // Pictures the player took with F12 while watching are his: they join the game folder's own.
  const fs::path shots = fs::path(gScratch.path) / "screenshots";
  if (fs::is_directory(shots, ec)) {
    const fs::path keep =
        (gScratch.playerSaves.empty() ? fs::path("save") : fs::path(gScratch.playerSaves)) / "screenshots";
    fs::create_directories(keep, ec);
    for (fs::directory_iterator it(shots, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code copyError;
      fs::copy_file(it->path(), keep / it->path().filename(), fs::copy_options::skip_existing, copyError);
      if (copyError)
        std::fprintf(stderr, "hinataboshi3: cannot keep the screenshot %s: %s\n", it->path().filename().c_str(),
                     copyError.message().c_str());
    }
  }
  fs::remove_all(gScratch.path, ec);
  gScratch.path.clear();
}

}  // namespace

ContentPrint contentFingerprint() {
  ContentPrint p;
  // Relative names, so this reads the folders under the current working directory; only map and
  // text (i < 2) have their bytes hashed.
  for (int i = 0; i < kContentFolders; ++i) p.folders[i] = folderPrint(kContentFolderNames[i], i < 2);
  return p;
}

std::string base64Encode(std::string_view bytes) {
  std::string out;
  // Four characters per started group of three bytes, e.g. 5 bytes reserve (5+2)/3*4 = 8.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[v & 63] : '=';
  }
  return out;
}

bool base64Decode(std::string_view text, std::string& bytes, size_t most) {
  bytes.clear();
  // Rejects early when even full groups could not fit: each four characters give at most three
  // bytes, minus up to two for padding.
  if (text.size() % 4 != 0 || text.size() / 4 * 3 > most + 2) return false;
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int s[4];
    int pad = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // '=' is accepted only in the third or fourth place of the last group; "AB=C" fails at the
      // 'C'.
      if (c == '=' && last && k >= 2) {
        s[k] = 0;
        ++pad;
        continue;
      }
      if (pad > 0) return false;  // data after padding
      s[k] = sextet(c);
      if (s[k] < 0) return false;
    }
    // Example "TWE=": 19, 22, 4 and 0 give the bytes 0x4D 0x61 0x00; with one pad only "Ma" is
    // kept, and the dropped low byte must be 0.
    const uint32_t v = (s[0] << 18) | (s[1] << 12) | (s[2] << 6) | s[3];
    bytes += static_cast<char>(v >> 16);
    if (pad < 2) bytes += static_cast<char>((v >> 8) & 0xFF);
    if (pad < 1) bytes += static_cast<char>(v & 0xFF);
    // Canonical only: the bits the padding leaves out are zero.
    if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) return false;
  }
  return bytes.size() <= most;
}

void writeStartHeader(std::FILE* out) {
  std::fprintf(out, "#! version %s\n", folders::gameVersion());
  const ContentPrint p = contentFingerprint();
  std::fprintf(out, "#! content");
  for (int i = 0; i < kContentFolders; ++i)
    std::fprintf(out, " %s=%016llx", kContentFolderNames[i], static_cast<unsigned long long>(p.folders[i]));
  std::fprintf(out, "\n");
  std::string bytes;
  // The debugini and save lines are written only for files that exist, can be read and fit their
  // limit.
  if (debugIniPresent() && readWhole(text::hostPath(debugIniInUse().view()), bytes, kMostDebugIniBytes))
    std::fprintf(out, "#! debugini %s\n", base64Encode(bytes).c_str());
  for (int slot = 1; slot <= 3; ++slot)
    if (readWhole(text::hostPath(saveFilePath(slot).view()), bytes, kSaveFileMaxSize))
      std::fprintf(out, "#! save %d %s\n", slot, base64Encode(bytes).c_str());
}

int prepareReplayStart(const InputScript& script, GameLaunch& launch, std::string& message) {
  const RecordedStart& start = script.start;
  // A recording without a content line replays in place with the launch untouched.
  if (!start.hasContent) return 0;
  const ContentPrint here = contentFingerprint();
  for (int i = 0; i < kContentFolders; ++i) {
    if (here.folders[i] == start.content[i]) continue;
    message = std::string("the recording was made with other content: the game folder's ") + kContentFolderNames[i] +
              "/ differs from the one it was recorded with (recorded with version " +
              (start.version.empty() ? "?" : start.version) + ", this is " + folders::gameVersion() + ")";
    // Stops at the first differing folder, so the message names only that one.
    return 4;
  }
  // An ASCII folder name: game paths are Shift-JIS and only ASCII reads the same either way.
  std::error_code ec;
  std::string base = fs::temp_directory_path(ec).string();
  // A base with spaces, control or non-ASCII characters is replaced by /tmp.
  if (ec || base.empty() || !std::all_of(base.begin(), base.end(), [](char c) { return c > 0x20 && c < 0x7f; }))
    base = "/tmp";
  std::string pattern = base + "/hinataboshi3-replay-XXXXXX";
  // mkdtemp fills in the XXXXXX of pattern in place, so pattern then holds the real folder name.
  if (!mkdtemp(pattern.data())) {
    message = "cannot make a scratch save folder in " + base;
    return 1;
  }
  // A scratch folder left by an earlier call is removed before the new one is kept; the path is
  // kept before writing so a failed write still leaves the folder to be removed at exit.
  removeScratch();
  gScratch.path = pattern;
  // Registered on every call; the repeated calls at exit find the path empty.
  std::atexit(removeScratch);
  const fs::path folder = gScratch.path;
  for (int slot = 1; slot <= 3; ++slot) {
    if (!start.hasSave[slot - 1]) continue;
    if (!writeWhole(folder / ("SaveData0" + std::to_string(slot) + ".sav"), start.saves[slot - 1])) {
      message = "cannot write the recorded saves into " + gScratch.path;
      return 1;
    }
  }
  // The recorded debug.ini, or a name that is never there when the recording was made without.
  const fs::path ini = folder / (start.hasDebugIni ? "debug.ini" : "no-debug.ini");
  if (start.hasDebugIni && !writeWhole(ini, start.debugIni)) {
    message = "cannot write the recorded debug.ini into " + gScratch.path;
    return 1;
  }
  // Kept so removeScratch can move screenshots into the player's own folder.
  gScratch.playerSaves = launch.saveDirectory;
  launch.saveDirectory = gScratch.path;
  launch.debugIni = ini.string();
  return 0;
}
