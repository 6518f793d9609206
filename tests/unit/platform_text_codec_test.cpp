// Shift-JIS <-> UTF-8 and the mapping of game paths onto the host's file system.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

TEST(TextCodec, RoundTripsTheGameCharacters) {
  struct Case {
    const char* utf8;
    const char* sjis;
  };
  const Case cases[] = {
      {"abc\\", "abc\\"},                              // 0x5C stays a backslash
      {"ひなた", "\x82\xD0\x82\xC8\x82\xBD"},
      {"①", "\x87\x40"},                               // circled digit (CP932 only)
      {"～", "\x81\x60"},                               // full-width tilde
      {"ソ", "\x83\x5C"},                               // second byte is a backslash
      {"ＭＳ ゴシック", "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E"},
      {"ｱｲ", "\xB1\xB2"},                              // half-width katakana
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text::utf8ToSjis(c.utf8), c.sjis) << c.utf8;
    EXPECT_EQ(text::sjisToUtf8(c.sjis), c.utf8) << c.utf8;
  }
}

TEST(TextCodec, BadInputIsReplacedNotFatal) {
  EXPECT_EQ(text::sjisToUtf8("a\x82"), "a\xEF\xBF\xBD");  // cut-off two-byte character
  EXPECT_EQ(text::sjisToUtf8("\xA0z"), "\xEF\xBF\xBDz");  // byte without a character
  EXPECT_EQ(text::utf8ToSjis("a\xF0\x9F\x98\x80z"), "a?z");  // no CP932 form
  EXPECT_EQ(text::utf8ToSjis("a\xFFz"), "a?z");              // not UTF-8
}

TEST(TextCodec, ValidUtf8) {
  EXPECT_TRUE(text::isValidUtf8("plain"));
  EXPECT_TRUE(text::isValidUtf8("ひなた①"));
  EXPECT_FALSE(text::isValidUtf8("\x82\xD0"));
  EXPECT_FALSE(text::isValidUtf8("\xC0\xAF"));        // overlong
  EXPECT_FALSE(text::isValidUtf8("\xED\xA0\x80"));    // surrogate
  EXPECT_FALSE(text::isValidUtf8("\xE3\x81"));        // cut off
}

class HostPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/hb3_paths_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    text::setWorkingDirectory(dir_.string());
  }
  void TearDown() override {
    text::setWorkingDirectory("");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(HostPathTest, BackslashesBecomeSlashesOutsideTwoByteCharacters) {
  // "\data\ソード.png": ソ is 83 5C and must survive.
  const std::string game = dir_.string() + text::utf8ToSjis("\\data\\ソード.png");
  EXPECT_EQ(text::hostPath(game), dir_.string() + "/data/ソード.png");
  // Without the working-directory prefix the whole path is converted.
  EXPECT_EQ(text::hostPath(text::utf8ToSjis("map\\表.map")), "map/表.map");
}

TEST_F(HostPathTest, MissingExactPathFallsBackToCaseInsensitiveMatch) {
  fs::create_directories(dir_ / "Data" / "Sub");
  std::ofstream(dir_ / "Data" / "Sub" / "Pat_Player.PNG") << "x";
  const std::string game = dir_.string() + "\\data\\sub\\pat_player.png";
  EXPECT_EQ(text::hostPath(game), (dir_ / "Data" / "Sub" / "Pat_Player.PNG").string());
  // Japanese names are matched exactly, with their ASCII parts folded.
  std::ofstream(dir_ / "Data" / "enemy_スライム.PNG") << "x";
  const std::string jp = dir_.string() + text::utf8ToSjis("\\data\\enemy_スライム.png");
  EXPECT_EQ(text::hostPath(jp), (dir_ / "Data" / "enemy_スライム.PNG").string());
  // Nothing matches: the path as written.
  const std::string none = dir_.string() + "\\data\\none.png";
  EXPECT_EQ(text::hostPath(none), dir_.string() + "/data/none.png");
  // The exact path wins when it exists.
  fs::create_directories(dir_ / "data");
  std::ofstream(dir_ / "data" / "none.png") << "x";
  EXPECT_EQ(text::hostPath(none), dir_.string() + "/data/none.png");
}

}  // namespace
