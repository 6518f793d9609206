// config.ini and debug.ini: the two default columns, the writer that keeps foreign lines, the
// encodings, and damaged files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/debug_start.h"
#include "core/app_state.h"
#include "core/debug_settings.h"
#include "core/input.h"
#include "core/settings.h"
#include "platform/ini.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/items.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in its own temporary folder with a save subfolder. The folder is set as the
// working directory both for the game and for the text codec, and is removed afterward.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel test processes from sharing a folder.
    dir_ = fs::temp_directory_path() / ("hb3-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
    gApp.workingDirectory = GameString(std::string_view(dir_.string()));
    text::setWorkingDirectory(dir_.string());
    gSettings.reset();
    gInput.reset();
    gInput.buttons = builtInButtons();
  }
  void TearDown() override { fs::remove_all(dir_); }
  void writeConfigFile(const std::string& bytes) {
    std::ofstream(dir_ / "save" / "config.ini", std::ios::binary) << bytes;
  }
  std::string readConfigFile() {
    std::ifstream in(dir_ / "save" / "config.ini", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

// With no config.ini, the start-up path overwrites leftover values with the built-in column:
// windowed, volume 0, buttons 0,1,0,1,2,3,4,5,6.
TEST_F(SettingsTest, BuiltInValuesWhenTheFileIsAbsent) {
  // Values a previous run could have left behind, then the start-up path with no config.ini.
  gSettings.windowed = 0;
  gSettings.volume = 55;
  gInput.buttons = ButtonConfig{7, 7, 7, 7, 7, 7, 7, 7, 7};
  loadStartSettings();
  EXPECT_EQ(gSettings.windowed, 1);
  EXPECT_EQ(gSettings.volume, 0);
  const ButtonConfig& b = gInput.buttons;
  EXPECT_EQ((std::vector<int>{b.ok, b.cancel, b.jump, b.shot, b.shotChange, b.sword, b.dash, b.downHold, b.status}),
            (std::vector<int>{0, 1, 0, 1, 2, 3, 4, 5, 6}));
}

// A file with the section but no keys gives the per-key defaults instead: volume 80 and buttons
// 1,2,2,3,0,1,4,6,8.
TEST_F(SettingsTest, KeyDefaultsWhenTheSectionHasNoKeys) {
  writeConfigFile("[Config]\r\n");
  readConfig();
  EXPECT_EQ(gSettings.windowed, 1);
  EXPECT_EQ(gSettings.volume, 80);
  const ButtonConfig& b = gInput.buttons;
  EXPECT_EQ((std::vector<int>{b.ok, b.cancel, b.jump, b.shot, b.shotChange, b.sword, b.dash, b.downHold, b.status}),
            (std::vector<int>{1, 2, 2, 3, 0, 1, 4, 6, 8}));
}

// Only the value "1" selects full screen; "0", "2" and text all leave the game windowed.
TEST_F(SettingsTest, ScreenModeOnlyOneMeansFullScreen) {
  const struct { const char* value; int windowed; } cases[] = {{"1", 0}, {"0", 1}, {"2", 1}, {"abc", 1}};
  for (const auto& c : cases) {
    // The file receives the converted bytes from GameString::fromUtf8, the same form the writer's
    // output is searched for below.
    writeConfigFile(GameString::fromUtf8(std::string("[Config]\nスクリーンモード=") + c.value + "\n").c_str());
    readConfig();
    EXPECT_EQ(gSettings.windowed, c.windowed) << c.value;
  }
}

// Junk lines, a section header missing its bracket, stray high bytes and a 5000-character line are
// all skipped. The volume value is still read with its surrounding spaces trimmed, and ok keeps
// its key default of 1.
TEST_F(SettingsTest, JunkLinesAndStrayBytesKeepTheDefaults) {
  std::string junk = "garbage\r\n=\r\n[Config\r\n\xFF\xFE\x81\r\n[Config]\r\n";
  junk += std::string(5000, 'x') + "\r\n";
  junk += GameString::fromUtf8("BGMボリューム=  55 \r\n").c_str();
  writeConfigFile(junk);
  readConfig();
  EXPECT_EQ(gSettings.volume, 55);
  EXPECT_EQ(gInput.buttons.ok, 1);
}

// The writer replaces the old volume line and keeps comment lines and other sections, and its
// output reads back the same.
TEST_F(SettingsTest, WriterReplacesKeysAndKeepsOtherLines) {
  writeConfigFile(GameString::fromUtf8("; my notes\r\n[Other]\r\nfoo=bar\r\n[Config]\r\nBGMボリューム=10\r\n").c_str());
  gSettings.volume = 70;
  gSettings.windowed = 0;
  ASSERT_EQ(writeConfig(), 1);
  std::string out = readConfigFile();
  EXPECT_NE(out.find("; my notes"), std::string::npos);
  EXPECT_NE(out.find("foo=bar"), std::string::npos);
  std::string sj = GameString::fromUtf8("BGMボリューム=70").c_str();
  EXPECT_NE(out.find(sj), std::string::npos);
  EXPECT_EQ(out.find(GameString::fromUtf8("BGMボリューム=10").c_str()), std::string::npos);
  gSettings.reset();
  readConfig();
  EXPECT_EQ(gSettings.volume, 70);
  EXPECT_EQ(gSettings.windowed, 0);
}

// The fit key takes 0 or 2; a missing key or an unknown value gives 1. A window size needs both
// width and height in range, otherwise both stay 0.
TEST_F(SettingsTest, ScreenFitAndWindowSizeKeys) {
  const struct {
    const char* lines;
    int fit, w, h;
  } cases[] = {
      {"", 1, 0, 0},  // an older file: fitted, the size chosen at start
      {"画面の拡大方法=0\nウィンドウの幅=1600\nウィンドウの高さ=1000\n", 0, 1600, 1000},
      {"画面の拡大方法=2\n", 2, 0, 0},
      {"画面の拡大方法=9\nウィンドウの幅=800\n", 1, 0, 0},  // unknown fit; a width alone is no size
      {"ウィンドウの幅=-5\nウィンドウの高さ=600\n", 1, 0, 0},
      {"ウィンドウの幅=99999\nウィンドウの高さ=600\n", 1, 0, 0},
  };
  for (const auto& c : cases) {
    writeConfigFile(GameString::fromUtf8(std::string("[Config]\n") + c.lines).c_str());
    readConfig();
    EXPECT_EQ((std::vector<int>{gSettings.screenFit, gSettings.windowW, gSettings.windowH}),
              (std::vector<int>{c.fit, c.w, c.h}))
        << c.lines;
  }
}

// Alt+Enter and a resized window write their own keys only: a replay's volume and buttons in
// memory never reach the player's file, and the next start reads the mode and size back.
TEST_F(SettingsTest, ScreenModeAndWindowSizeWritersTouchOnlyTheirKeys) {
  // The file holds volume 10 while memory holds 70. Reading the file back after both writers ran
  // must still show 10.
  writeConfigFile(GameString::fromUtf8("; notes\r\n[Config]\r\nスクリーンモード=0\r\nBGMボリューム=10\r\n").c_str());
  readConfig();
  gSettings.volume = 70;
  gSettings.windowed = 0;
  ASSERT_EQ(writeScreenMode(), 1);
  gSettings.windowW = 1600;
  gSettings.windowH = 1000;
  ASSERT_EQ(writeWindowSize(), 1);
  const std::string out = readConfigFile();
  EXPECT_NE(out.find("; notes"), std::string::npos);
  EXPECT_NE(out.find(GameString::fromUtf8("BGMボリューム=10").c_str()), std::string::npos);
  gSettings.reset();
  loadStartSettings();
  EXPECT_EQ(gSettings.windowed, 0);
  EXPECT_EQ(gSettings.volume, 10);
  EXPECT_EQ(gSettings.windowW, 1600);
  EXPECT_EQ(gSettings.windowH, 1000);
}

// A raw UTF-8 file is read, and the writer keeps it UTF-8 rather than converting it.
TEST_F(SettingsTest, HandEditedUtf8FileIsReadAndKeptAsUtf8) {
  writeConfigFile("[Config]\nBGMボリューム=33\nジャンプ=5\n");
  readConfig();
  EXPECT_EQ(gSettings.volume, 33);
  EXPECT_EQ(gInput.buttons.jump, 5);
  ASSERT_EQ(writeConfig(), 1);
  std::string out = readConfigFile();
  EXPECT_TRUE(text::isValidUtf8(out));
  EXPECT_NE(out.find("ジャンプ=5"), std::string::npos);
}

// With the save folder gone, the writer reports 0.
TEST_F(SettingsTest, UnwritableConfigIsReportedAsFailure) {
  fs::remove_all(dir_ / "save");
  EXPECT_EQ(writeConfig(), 0);
}

// With the use flag on, the map, start cell, level and magic are read, and an omitted maximum life
// reads as 0. The all-items flag turns the potion on, but items with their own omitted keys end up
// off. Dash and magic sword are always on. The first boss flag is set, the save slot becomes -1,
// and the scene moves to the field.
TEST_F(SettingsTest, DebugStartReadsTheHeroAndForcesTheDebugRules) {
  resetNewGame();
  std::ofstream(dir_ / "debug.ini", std::ios::binary)
      << GameString::fromUtf8(
             "[DebugUse]\ndebug.iniを使用するか=1\n[MapData]\nマップファイル=Practice_2-1\nX座標=4\nY座標=9\n"
             "[PlayerData]\nレベル=7\nマジックポイント=90\n全アイテムON=1\n")
             .c_str();
  ASSERT_EQ(readDebugSettings(), 1);
  EXPECT_EQ(gMap.mapName, "Practice_2-1");
  EXPECT_EQ(gDebug.startColumn, 4);
  EXPECT_EQ(gDebug.startRow, 9);
  EXPECT_EQ(gPlayer.level, 7);
  EXPECT_EQ(gPlayer.maxLife, 0) << "an omitted key reads as 0";
  EXPECT_EQ(gPlayer.maxMagic, 90);
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemMagicPotion)], 1) << "全アイテムON";
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemJumpUp)], 0) << "ジャンプアップON omitted: off again";
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemDoubleJump)], 0);
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemAirDash)], 0);
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemDash)], 1) << "dash always";
  EXPECT_EQ(gPlayer.items[itemFlagIndex(kItemMagicSword)], 1) << "magic sword always";
  EXPECT_EQ(gProgress.bossFlags[0], 1);
  EXPECT_EQ(gApp.saveSlot, -1);
  EXPECT_EQ(gApp.scene, kSceneField);
}

// With the flag at 0, nothing is read: the level stays 1 and the scene stays on the title.
TEST_F(SettingsTest, DebugFileSwitchedOffChangesNothing) {
  resetNewGame();
  gApp.scene = kSceneTitle;
  std::ofstream(dir_ / "debug.ini", std::ios::binary)
      << GameString::fromUtf8("[DebugUse]\ndebug.iniを使用するか=0\n[PlayerData]\nレベル=9\n").c_str();
  EXPECT_EQ(readDebugSettings(), 0);
  EXPECT_EQ(gPlayer.level, 1);
  EXPECT_EQ(gApp.scene, kSceneTitle);
}

// An installed game: config.ini lives in the player's save folder, and debug.ini is read from
// the game folder first, else from the save folder's parent (the player's own folder).
TEST_F(SettingsTest, ThePlayersFolderHoldsTheSettingsAndTheDebugStartOfAnInstalledGame) {
  // config.ini is read from the player's save folder. debugIniPath is empty until a debug.ini
  // exists, and it joins the folder and file name with a backslash.
  const fs::path user = dir_ / "player" / "hinataboshi3";
  fs::create_directories(user / "save");
  text::setUserDirectory(user.string());
  gApp.saveDirectory = GameString(std::string_view((user / "save").string()));
  std::ofstream(user / "save" / "config.ini", std::ios::binary) << "[Config]\r\n" << GameString::fromUtf8("BGMボリューム=33").c_str() << "\r\n";
  readConfig();
  EXPECT_EQ(gSettings.volume, 33);
  EXPECT_TRUE(debugIniPath().empty());

  std::ofstream(user / "debug.ini", std::ios::binary) << "[DebugUse]\n";
  EXPECT_EQ(debugIniPath().view(), (user.string() + "\\debug.ini"));
  std::ofstream(dir_ / "debug.ini", std::ios::binary) << "[DebugUse]\n";
  EXPECT_EQ(debugIniPath().view(), dir_.string() + "\\debug.ini") << "the game folder's own wins";
  // Clear the player folder so later tests see none.
  text::setUserDirectory("");
}

// Case folding is for ASCII letters only: the second byte of a two-byte character is compared
// as it is ("ヘ" is 83 77, "ジ" 83 57, "w" and "W" apart).
TEST(IniKeys, TwoByteCharactersNeverFoldIntoEachOther) {
  // The section is looked up as "config", so section names fold case too.
  IniFile ini;
  ini.parse(text::utf8ToSjis("[Config]\r\nヘ=1\r\nKey=2\r\n"));
  const GameString section("config");
  EXPECT_EQ(ini.getInt(section, SJ("ヘ"), GameString("9")), 1);
  EXPECT_EQ(ini.getInt(section, SJ("ジ"), GameString("9")), 9);
  EXPECT_EQ(ini.getInt(section, GameString("KEY"), GameString("9")), 2) << "ASCII keys still fold";
  // Setting ジ adds its own key beside ヘ.
  ini.set(section, SJ("ジ"), GameString("3"));
  EXPECT_EQ(ini.getInt(section, SJ("ヘ"), GameString("9")), 1) << "setting ジ left ヘ alone";
  EXPECT_EQ(ini.getInt(section, SJ("ジ"), GameString("9")), 3);
}

// A map name holding a path separator, a parent reference or an absolute path is refused, while a
// two-byte character whose second byte is 0x5C is accepted.
TEST(MapNames, PathsAreNotMapNames) {
  EXPECT_TRUE(isSafeMapName(GameString("Practice_1-1")));
  EXPECT_TRUE(isSafeMapName(GameString("\x83\x5C" "_1-1")));  // ソ: 0x5C as a second byte
  EXPECT_FALSE(isSafeMapName(GameString("../save/x")));
  EXPECT_FALSE(isSafeMapName(GameString("a\\b_1-1")));
  EXPECT_FALSE(isSafeMapName(GameString("/etc/passwd")));
  EXPECT_FALSE(isSafeMapName(GameString("")));
}

}  // namespace
