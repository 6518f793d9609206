#include "platform/game_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

// Set by the build: the project version, the install prefix's content folder and the content
// folder relative to where the game and the runner are installed.
#ifndef HB3_VERSION
#define HB3_VERSION "0"
#endif
#ifndef HB3_INSTALL_DATA_DIR
#define HB3_INSTALL_DATA_DIR "/usr/local/share/games/hinataboshi3"
#endif
#ifndef HB3_DATA_FROM_GAME_BIN
#define HB3_DATA_FROM_GAME_BIN "../share/games/hinataboshi3"
#endif
#ifndef HB3_DATA_FROM_RUNNER_BIN
#define HB3_DATA_FROM_RUNNER_BIN "../../share/games/hinataboshi3"
#endif

namespace folders {

namespace fs = std::filesystem;

namespace {

bool isFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool holdsData(const std::string& dir) { return isFolder(dir + "/data"); }

// The absolute, symlink-free form; the path as given when it cannot be resolved.
std::string canonical(const std::string& path) {
  std::error_code ec;
  const fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : p.string();
}

bool writable(const std::string& dir) { return ::access(dir.c_str(), W_OK | X_OK) == 0; }

}  // namespace

FolderSearch systemFolderSearch(const std::string& gameDirOption) {
  FolderSearch s;
  s.gameDirOption = gameDirOption;
  std::error_code ec;
  s.workingDir = fs::current_path(ec).string();
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) s.executableDir = exe.parent_path().string();
  if (!s.executableDir.empty()) {
    for (const char* rel : {HB3_DATA_FROM_GAME_BIN, HB3_DATA_FROM_RUNNER_BIN})
      s.installedDataDirs.push_back(canonical(s.executableDir + "/" + rel));
  }
  s.installedDataDirs.push_back(HB3_INSTALL_DATA_DIR);
  if (const char* x = std::getenv("XDG_DATA_HOME")) s.xdgDataHome = x;
  if (const char* h = std::getenv("HOME"); h && *h) {
    s.home = h;
  } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
    s.home = pw->pw_dir;
  }
  return s;
}

bool findGameFolders(const FolderSearch& s, GameFolders& out, std::string& error) {
  out = GameFolders{};
  std::string game;
  if (!s.gameDirOption.empty()) {
    if (!isFolder(s.gameDirOption)) {
      error = "cannot enter game folder " + s.gameDirOption;
      return false;
    }
    game = s.gameDirOption;
  } else if (holdsData(s.workingDir)) {
    game = s.workingDir;
  } else if (holdsData(s.executableDir)) {
    game = s.executableDir;
  } else {
    for (const std::string& dir : s.installedDataDirs) {
      if (holdsData(dir)) {
        game = dir;
        break;
      }
    }
    if (game.empty()) game = s.workingDir;  // nothing found: run where started, as always
  }
  out.gameDir = canonical(game);
  for (const std::string& dir : s.installedDataDirs)
    if (isFolder(dir) && canonical(dir) == out.gameDir) out.installed = true;

  // A portable folder keeps its saves beside the assets while the player can write there.
  const std::string own = out.gameDir + "/save";
  const bool ownWritable = isFolder(own) ? writable(own) : writable(out.gameDir);
  if (!out.installed && ownWritable) {
    out.saveDir = own;
    return true;
  }
  std::string dataHome = s.xdgDataHome;
  if (dataHome.empty() || dataHome[0] != '/') {
    if (s.home.empty() || s.home[0] != '/') {
      // No home to write to: the game folder's own save/ (saving fails there if read-only).
      out.saveDir = own;
      return true;
    }
    dataHome = s.home + "/.local/share";
  }
  out.userDir = dataHome + "/hinataboshi3";
  out.saveDir = out.userDir + "/save";
  return true;
}

bool prepareSaveFolder(const GameFolders& f) {
  std::error_code ec;
  fs::create_directories(f.saveDir, ec);
  if (ec || !isFolder(f.saveDir)) {
    std::fprintf(stderr, "hinataboshi3: cannot make the save folder %s: %s\n", f.saveDir.c_str(),
                 (ec ? ec : std::make_error_code(std::errc::not_a_directory)).message().c_str());
    return false;
  }
  if (!writable(f.saveDir)) {
    std::fprintf(stderr, "hinataboshi3: cannot write in the save folder %s\n", f.saveDir.c_str());
    return false;
  }
  if (f.userDir.empty()) return true;
  // The player's first start: the shipped settings, never over the player's own.
  const fs::path config = fs::path(f.saveDir) / "config.ini";
  const fs::path shipped = fs::path(f.gameDir) / "save" / "config.ini";
  if (fs::exists(config, ec) || !fs::is_regular_file(shipped, ec)) return true;
  fs::copy_file(shipped, config, fs::copy_options::skip_existing, ec);
  if (ec) {
    std::fprintf(stderr, "hinataboshi3: cannot copy config.ini into %s: %s\n", f.saveDir.c_str(), ec.message().c_str());
    return false;
  }
  // The installed copy is read-only; the player's copy is the player's to change.
  fs::permissions(config, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
  return true;
}

bool enterGameFolders(const std::string& gameDirOption, GameFolders& out, std::string& error) {
  if (!findGameFolders(systemFolderSearch(gameDirOption), out, error)) return false;
  if (::chdir(out.gameDir.c_str()) != 0) {
    error = "cannot enter game folder " + out.gameDir;
    return false;
  }
  prepareSaveFolder(out);
  return true;
}

const char* gameVersion() { return HB3_VERSION; }

}  // namespace folders
