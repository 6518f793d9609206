// Where the game finds its assets and where it writes: the folder rules on scratch folders, the
// first start's save folder and shipped settings, and host paths under the player's folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/game_folders.h"
#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the "\r\n" line ends, so the settings files below compare byte for byte.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scratch root carries the process id and the test's name, so concurrent runs and the
    // tests of one run never share folders. remove_all then clears anything an earlier run left
    // under that name.
    root_ = fs::temp_directory_path() / ("hb3-folders-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    // Four candidate game folders; each with data/ unless a case removes it.
    for (const char* dir : {"option", "cwd", "exe", "installed"}) fs::create_directories(root_ / dir / "data");
    fs::create_directories(root_ / "home");
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string at(const char* rel) const { return (root_ / rel).string(); }

  // Every candidate lies inside the scratch root. The first installed folder is never created, so
  // the search must skip it and go on to "installed". The xdg folder is not made here either.
  folders::FolderSearch search() const {
    folders::FolderSearch s;
    s.workingDir = at("cwd");
    s.executableDir = at("exe");
    s.installedDataDirs = {at("missing-install"), at("installed")};
    s.xdgDataHome = at("xdg");
    s.home = at("home");
    return s;
  }

  fs::path root_;
};

TEST_F(GameFoldersTest, TheGameFolderIsTheFirstCandidateHoldingData) {
  struct Case {
    const char* what;
    const char* option;            // --game-dir, relative to the scratch root ("" none)
    const char* withoutData[3];    // candidates whose data/ is removed
    const char* game;
    bool installed;
    const char* save;              // relative to the scratch root
  };
  // Worked case: "the installed folder" removes data/ from cwd and exe, so "installed" is the
  // first candidate holding data/. Being an installed game, it saves under the xdg folder: saveDir
  // is xdg/hinataboshi3/save and userDir is xdg/hinataboshi3.
  const Case cases[] = {
      {"--game-dir wins", "option", {}, "option", false, "option/save"},
      {"--game-dir needs no data/", "option", {"option"}, "option", false, "option/save"},
      {"the working directory with data/", "", {}, "cwd", false, "cwd/save"},
      {"the executable's folder", "", {"cwd"}, "exe", false, "exe/save"},
      {"the installed folder", "", {"cwd", "exe"}, "installed", true, "xdg/hinataboshi3/save"},
      {"--game-dir naming the installed folder", "installed", {}, "installed", true, "xdg/hinataboshi3/save"},
      {"nothing found: the working directory", "", {"cwd", "exe", "installed"}, "cwd", false, "cwd/save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All four data/ folders are restored first, because the previous case may have removed some
    // of them.
    for (const char* dir : {"option", "cwd", "exe", "installed"}) fs::create_directories(root_ / dir / "data");
    // Cases list fewer than three names, so the remaining entries are null and must be skipped.
    for (const char* dir : c.withoutData)
      if (dir) fs::remove_all(root_ / dir / "data");
    folders::FolderSearch s = search();
    // An empty option means no --game-dir was given, so gameDirOption is left unset.
    if (*c.option) s.gameDirOption = at(c.option);
    folders::GameFolders f;
    std::string error;
    ASSERT_TRUE(folders::findGameFolders(s, f, error)) << error;
    EXPECT_EQ(f.gameDir, at(c.game));
    EXPECT_EQ(f.installed, c.installed);
    EXPECT_EQ(f.saveDir, at(c.save));
    // userDir is filled only for an installed game. A portable folder leaves it empty.
    EXPECT_EQ(f.userDir, c.installed ? at("xdg/hinataboshi3") : "");
  }
}

TEST_F(GameFoldersTest, TheXdgDataFolderFallsBackToTheHomeFolderUnlessAbsolute) {
  // Both an empty and a relative XDG value are ignored, so the save folder falls back to
  // home/.local/share.
  for (const char* xdg : {"", "relative/share"}) {
    SCOPED_TRACE(xdg);
    folders::FolderSearch s = search();
    s.gameDirOption = at("installed");
    s.xdgDataHome = xdg;
    folders::GameFolders f;
    std::string error;
    ASSERT_TRUE(folders::findGameFolders(s, f, error));
    EXPECT_EQ(f.saveDir, at("home") + "/.local/share/hinataboshi3/save");
  }
}

TEST_F(GameFoldersTest, AGameDirThatIsNoFolderIsRefused) {
  // A plain file named by --game-dir is refused like a missing path, and the error has to name the
  // path as given.
  std::ofstream(root_ / "file") << "x";
  for (const char* bad : {"nowhere", "file"}) {
    folders::FolderSearch s = search();
    s.gameDirOption = at(bad);
    folders::GameFolders f;
    std::string error;
    EXPECT_FALSE(folders::findGameFolders(s, f, error));
    EXPECT_NE(error.find(at(bad)), std::string::npos) << error;
  }
}

TEST_F(GameFoldersTest, TheFirstStartCopiesTheShippedSettingsOnlyWhenThePlayerHasNone) {
  // The shipped config.ini sits in the game folder's save/. The first prepare copies it into the
  // player's save folder. The second finds the player's own file and must leave it alone.
  fs::create_directories(root_ / "installed/save");
  std::ofstream(root_ / "installed/save/config.ini", std::ios::binary) << "[Config]\r\nshipped\r\n";
  folders::GameFolders f;
  f.gameDir = at("installed");
  f.userDir = at("xdg/hinataboshi3");
  f.saveDir = f.userDir + "/save";
  f.installed = true;
  ASSERT_TRUE(folders::prepareSaveFolder(f));
  EXPECT_EQ(readAll(f.saveDir + "/config.ini"), "[Config]\r\nshipped\r\n");
  std::ofstream(f.saveDir + "/config.ini", std::ios::binary) << "[Config]\r\nmine\r\n";
  ASSERT_TRUE(folders::prepareSaveFolder(f));
  EXPECT_EQ(readAll(f.saveDir + "/config.ini"), "[Config]\r\nmine\r\n");

  // A portable folder keeps the settings it has (none here): nothing is copied into it.
  folders::GameFolders portable;
  // A portable setup: the save folder lies inside the game folder, userDir stays empty and
  // installed keeps its default.
  portable.gameDir = at("cwd");
  portable.saveDir = at("cwd/save");
  ASSERT_TRUE(folders::prepareSaveFolder(portable));
  EXPECT_TRUE(fs::is_directory(root_ / "cwd/save"));
  EXPECT_FALSE(fs::exists(root_ / "cwd/save/config.ini"));
}

TEST_F(GameFoldersTest, ASaveFolderThatCannotBeMadeIsNamedOnStderr) {
  // A file standing where userDir should be makes creating the save folder fail. The message on
  // stderr must name the save folder and be exactly one line.
  std::ofstream(root_ / "blocked") << "a file where the folder should be";
  folders::GameFolders f;
  f.gameDir = at("installed");
  f.userDir = at("blocked");
  f.saveDir = at("blocked/save");
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(folders::prepareSaveFolder(f));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(at("blocked/save")), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// Save paths under the player's folder stay host text: a home folder with Japanese in its name
// is not taken for Shift-JIS.
TEST_F(GameFoldersTest, PathsUnderThePlayersFolderKeepItsHostName) {
  // The player's folder has Japanese in its UTF-8 name. hostPath only has to turn backslashes into
  // slashes there, and the game folder's path is converted the same way.
  const std::string user = at("ホーム/hinataboshi3");
  fs::create_directories(user + "/save");
  text::setWorkingDirectory(at("installed"));
  text::setUserDirectory(user);
  EXPECT_EQ(text::hostPath(user + "/save\\SaveData01.sav"), user + "/save/SaveData01.sav");
  EXPECT_EQ(text::hostPath(at("installed") + "\\data\\icon.png"), at("installed") + "/data/icon.png");
  // Clearing both directories keeps them from reaching later tests.
  text::setUserDirectory("");
  text::setWorkingDirectory("");
}

}  // namespace
