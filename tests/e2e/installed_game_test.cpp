// The installed game: `cmake --install` into a scratch prefix made read-only, the installed
// runner started from another folder with a scratch HOME and XDG_DATA_HOME. It finds the
// installed content pack, keeps the player's settings, saves and screenshots in the XDG save
// folder and writes nothing into the installed folders. A portable game folder keeps its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <string>

#include "core/app_state.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "support/game_harness.h"
#include "world/map.h"

namespace {

namespace fs = std::filesystem;
using harness::GameFolder;
using harness::Script;
using harness::settledIn;

constexpr int kHomeX = 42 * 32, kHomeY = 40 * 32;  // before the home's door on Home_1-1

// Every file and folder under root with its size and change time: what "nothing written" means.
std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    struct stat st {};
    lstat(e.path().c_str(), &st);
    files[e.path().string()] = std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
                               std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_mode);
  }
  return files;
}

void makeReadOnly(const fs::path& root) {
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
  fs::permissions(root, fs::perms::owner_write, fs::perm_options::remove);
}

void makeWritable(const fs::path& root) {
  if (!fs::exists(root)) return;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (!e.is_symlink()) fs::permissions(e.path(), fs::perms::owner_write, fs::perm_options::add);
}

// Writes slot 1 into a save folder through the game's own save code: a new game before the
// home's door with `life`.
void writeSaveInto(const fs::path& saveDir, int life) {
  gApp.workingDirectory = GameString(std::string_view(saveDir.parent_path().string()));
  text::setWorkingDirectory(saveDir.parent_path().string());
  gApp.saveDirectory = GameString(std::string_view(saveDir.string()));
  resetNewGame();
  gMap.mapName = GameString("Home_1-1");
  gPlayer.px = kHomeX;
  gPlayer.py = kHomeY;
  gPlayer.life = life;
  ASSERT_EQ(saveGame(1), 1);
}

class InstalledGame : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = scratch_.path("prefix");
    const std::string command = "cmake --install \"" + std::string(HB3_BUILD_DIR) + "\" --prefix \"" +
                                prefix_.string() + "\" >\"" + scratch_.path("install.log").string() + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << harness::readFile(scratch_.path("install.log"));
    runner_ = prefix_ / "lib/hinataboshi3/hinataboshi3-run";
    content_ = prefix_ / "share/games/hinataboshi3";
    ASSERT_TRUE(fs::exists(runner_));
    ASSERT_TRUE(fs::exists(prefix_ / "games/hinataboshi3"));
    ASSERT_TRUE(fs::is_directory(content_ / "data"));
    makeReadOnly(prefix_);
    before_ = snapshot(prefix_);
    fs::create_directories(scratch_.path("elsewhere"));
    fs::create_directories(scratch_.path("home"));
  }
  void TearDown() override { makeWritable(prefix_); }

  // Starts the installed runner from a folder without assets, with the scratch home and XDG
  // data folder.
  harness::RunOptions installedRun() const {
    harness::RunOptions o;
    o.runner = runner_.string();
    o.giveGameDir = false;
    o.workingDir = scratch_.path("elsewhere").string();
    o.env = {{"HOME", scratch_.path("home").string()}, {"XDG_DATA_HOME", scratch_.path("xdg").string()}};
    return o;
  }

  GameFolder scratch_{"installed", false};
  fs::path prefix_, runner_, content_;
  std::map<std::string, std::string> before_;
};

TEST_F(InstalledGame, PlaysFromTheInstalledPackAndKeepsThePlayersFilesInTheXdgDataFolder) {
  const fs::path saveDir = scratch_.path("xdg/hinataboshi3/save");
  // The first start makes the save folder and copies the shipped settings into it.
  {
    harness::RunOptions o = installedRun();
    o.frames = 5;
    o.dumpFrames = {5};
    harness::RunResult r = harness::run(scratch_, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    ASSERT_TRUE(fs::is_regular_file(saveDir / "config.ini"));
    EXPECT_EQ(harness::readFile(saveDir / "config.ini"), harness::readFile(content_ / "save/config.ini"));
  }
  // The player's own settings are never replaced by the shipped ones.
  const std::string players = harness::readFile(saveDir / "config.ini") + "; the player's\r\n";
  harness::writeFile(saveDir / "config.ini", players);

  // Continue slot 1, walk into the home, save, and take an F12 screenshot of the notice.
  writeSaveInto(saveDir, 40);
  Script s(scratch_, installedRun());
  harness::chooseSlot(s, 1, 0);
  const int continued = s.waitFor(settledIn(kSceneField), "the continued field");
  s.press("up");
  const int inHome = s.waitFor(settledIn(kSceneHome), "the home");
  const int save = inHome + 1, notice = save + 70, end = notice + 10;
  for (const auto& [frame, token] :
       std::vector<std::pair<int, const char*>>{{save, "b0"}, {save + 20, "up"}, {save + 35, "b0"}, {notice, "f12"}})
    s.pressAt(frame, token);
  harness::RunResult r = s.run(end - s.frame(), {continued, end});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  // The installed pack's maps and pictures were found from another working directory.
  EXPECT_EQ(r.dump(continued).str("mapName"), "Home_1-1");
  EXPECT_EQ(r.dump(end).integer("scene"), kSceneHome);

  // The save went to the XDG save folder: the home refilled the life before saving.
  gApp.saveDirectory = GameString(std::string_view(saveDir.string()));
  resetNewGame();
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.life, 128);
  EXPECT_EQ(harness::readFile(saveDir / "config.ini"), players);
  int pictures = 0;
  if (fs::exists(saveDir / "screenshots"))
    for (const auto& e : fs::directory_iterator(saveDir / "screenshots"))
      pictures += e.path().extension() == ".png" && fs::file_size(e.path()) > 0;
  EXPECT_EQ(pictures, 1) << "one F12 screenshot in the player's save folder";

  // Nothing was written into the installed folders, nor beside the working directory.
  EXPECT_EQ(snapshot(prefix_), before_);
  EXPECT_TRUE(fs::is_empty(scratch_.path("elsewhere")));
  EXPECT_TRUE(fs::is_empty(scratch_.path("home"))) << "XDG_DATA_HOME is used, not ~/.local/share";
}

TEST_F(InstalledGame, WithoutXdgDataHomeTheSaveFolderIsUnderTheHomeFolder) {
  for (const std::string xdg : {"", "relative/folder"}) {
    SCOPED_TRACE("XDG_DATA_HOME=\"" + xdg + "\"");
    fs::remove_all(scratch_.path("home"));
    fs::create_directories(scratch_.path("home"));
    harness::RunOptions o = installedRun();
    o.env = {{"HOME", scratch_.path("home").string()}, {"XDG_DATA_HOME", xdg}};
    o.frames = 5;
    harness::RunResult r = harness::run(scratch_, o);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(fs::is_regular_file(scratch_.path("home/.local/share/hinataboshi3/save/config.ini")));
    EXPECT_FALSE(fs::exists(scratch_.path("elsewhere/relative")));
  }
  EXPECT_EQ(snapshot(prefix_), before_);
}

TEST_F(InstalledGame, ASaveFolderThatCannotBeMadeIsNamedOnceAndPlayGoesOn) {
  // A file where the player's data folder should be.
  harness::writeFile(scratch_.path("xdg/hinataboshi3"), "not a folder");
  harness::RunOptions o = installedRun();
  o.frames = 60;
  o.dumpFrames = {60};
  harness::RunResult r = harness::run(scratch_, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(r.errors.find("xdg/hinataboshi3/save"), std::string::npos) << r.errors;
  EXPECT_EQ(std::count(r.errors.begin(), r.errors.end(), '\n'), 1) << r.errors;
  EXPECT_EQ(r.dumps.count(60), 1u) << "the game runs on";
  EXPECT_EQ(snapshot(prefix_), before_);
}

// A portable game folder (assets beside the program, writable) keeps today's layout: started in
// that folder without --game-dir, its screenshots and settings stay in its own save/.
TEST(PortableGame, AWritableGameFolderKeepsItsFilesInItsOwnSaveFolder) {
  GameFolder game("portable");
  game.copyContentMap("Home_1-1");
  harness::RunOptions o;
  o.giveGameDir = false;
  o.workingDir = game.root().string();
  o.env = {{"HOME", game.path("home").string()}, {"XDG_DATA_HOME", game.path("xdg").string()}};
  o.frames = 40;
  o.input = "30 f12\n";
  harness::RunResult r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.errors, "");
  int pictures = 0;
  for (const auto& e : fs::directory_iterator(game.path("save/screenshots"))) pictures += e.path().extension() == ".png";
  EXPECT_EQ(pictures, 1);
  EXPECT_FALSE(fs::exists(game.path("xdg"))) << "a portable folder writes nothing into the XDG data folder";
  EXPECT_FALSE(fs::exists(game.path("home")));
  EXPECT_FALSE(fs::exists(game.path("save/config.ini"))) << "a portable folder keeps the settings it has";
}

}  // namespace
