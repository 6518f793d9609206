// Where the game reads its assets and where it writes saves, settings and screenshots.
//
// The game folder (data/, sound/, map/, text/) is the first of: the folder given with
// --game-dir; the working directory when it holds data/ (a portable folder); the executable's
// folder when it holds data/; the installed content folder (<prefix>/share/games/hinataboshi3,
// looked for beside the installed executables first, then at the prefix it was built for).
//
// The save folder (SaveDataNN.sav, config.ini, screenshots/) is the game folder's save/ when
// that can be written; for the installed content folder, or a game folder the player cannot
// write, it is $XDG_DATA_HOME/hinataboshi3/save (~/.local/share/hinataboshi3/save when the
// variable is unset or not absolute). The installed folder is never written, even by root.
#pragma once

#include <string>
#include <vector>

namespace folders {

// What the rules look at, gathered apart so that tests can set each one.
struct FolderSearch {
  std::string gameDirOption;                   // --game-dir, empty when not given
  std::string workingDir;                      // where the program was started
  std::string executableDir;                   // the folder of the running program
  std::vector<std::string> installedDataDirs;  // the installed content folder candidates
  std::string xdgDataHome;                     // $XDG_DATA_HOME as set (may be empty or relative)
  std::string home;                            // the player's home folder
};

struct GameFolders {
  std::string gameDir;   // absolute; the assets
  std::string saveDir;   // absolute; saves, config.ini, screenshots/
  std::string userDir;   // the save folder's parent when it lies outside the game folder, else empty
  bool installed = false;  // the game folder is the installed content folder
};

// The search as this process sees it: its working directory, /proc/self/exe, the environment
// and the compiled-in install folders.
FolderSearch systemFolderSearch(const std::string& gameDirOption);

// Applies the rules. False (with a message) when --game-dir names no folder. When no folder
// holds data/, the working directory is the game folder, as it always was.
bool findGameFolders(const FolderSearch& search, GameFolders& out, std::string& error);

// Makes the save folder when it is missing and, when it lies outside the game folder, copies
// the game folder's shipped save/config.ini into it if it has none. A folder that cannot be
// made or written gives one line on stderr naming it; returns false then, and play goes on.
bool prepareSaveFolder(const GameFolders& folders);

// Finds the folders for a program start, enters the game folder (the working directory from
// then on) and prepares the save folder. False with a message when --game-dir is no folder.
bool enterGameFolders(const std::string& gameDirOption, GameFolders& out, std::string& error);

// The game's version, from the build's project version.
const char* gameVersion();

}  // namespace folders
