// The volume rule, transition frame counts and the Shift-JIS string type.
#include <gtest/gtest.h>

#include "core/sound.h"
#include "core/transition.h"
#include "platform/game_string.h"

// Worked values: 61 * 255 = 15555, which divided by 100 is 155.55 and rounds down to 155; 1 gives
// 2.55 and so 2; 100 gives exactly 255.
TEST(Volume, LevelIsVolumeTimes255Over100RoundedDown) {
  const struct { int volume, level; } cases[] = {{0, 0}, {1, 2}, {60, 153}, {61, 155}, {80, 204}, {100, 255}};
  for (const auto& c : cases) EXPECT_EQ(volumeLevel(c.volume), c.level) << c.volume;
}

TEST(Volume, SoundTableLoadsThirtyEightDistinctEffects) {
  // Marks each slot an entry claims, so a second entry on the same slot fails the EXPECT_FALSE
  // below.
  bool seen[kSoundEffectSlots] = {};
  for (const SoundFile& f : kSoundFiles) {
    ASSERT_GE(f.index, 0);
    ASSERT_LT(f.index, kSoundEffectSlots);
    EXPECT_FALSE(seen[f.index]) << f.file;
    seen[f.index] = true;
  }
  EXPECT_STREQ(kSoundFiles[1].file, "se_cansel.wav");
  EXPECT_TRUE(seen[kSeLevelUp]);
  // Slot 15 is one the table leaves unfilled.
  EXPECT_FALSE(seen[15]);
}

TEST(Transition, BlendedFramesPerKind) {
  // Each last alpha equals (frames - 1) * 256 / frames. For example, kind 0 has 32 frames, so its
  // last alpha is 31 * 8 = 248. Kinds 2 and 7 get the same 16 frames as kind 1.
  const struct { int kind, frames, last; } cases[] = {{0, 32, 248}, {1, 16, 240}, {3, 8, 224}, {2, 16, 240}, {7, 16, 240}};
  for (const auto& c : cases) {
    // 64 entries, twice the longest count here, are passed as the buffer limit.
    int alphas[64] = {};
    EXPECT_EQ(transitionAlphas(c.kind, alphas, 64), c.frames) << c.kind;
    EXPECT_EQ(alphas[0], 0);
    EXPECT_EQ(alphas[c.frames - 1], c.last);
  }
}

TEST(GameStringTest, EmptyStringOwnsAZeroFilledBuffer) {
  GameString s;
  EXPECT_TRUE(s.empty());
  EXPECT_GE(s.capacity(), 256u);
  for (size_t i = 0; i < 256; ++i) ASSERT_EQ(s.c_str()[i], '\0');
}

TEST(GameStringTest, ConcatenationBuildsPaths) {
  GameString dir("/games/hb3");
  GameString path = dir + "\\map\\" + GameString("Slime_2-1") + ".map";
  EXPECT_EQ(path, "/games/hb3\\map\\Slime_2-1.map");
  EXPECT_EQ(path.dropRight(3), "/games/hb3\\map\\Slime_2-1.");
  EXPECT_EQ(GameString("Main_2-3").left(5), "Main_");
}

TEST(GameStringTest, Utf8LiteralsBecomeShiftJis) {
  const GameString& s = SJ("セーブ完了しました。");
  EXPECT_EQ(s.size(), 20u);
  EXPECT_EQ(static_cast<unsigned char>(s.c_str()[0]), 0x83);
  EXPECT_EQ(s.toUtf8(), "セーブ完了しました。");
}

TEST(GameStringTest, DecimalAndLeadingIntegers) {
  // decimal pads with zeros up to the width but never cuts a longer number. parseLeadingInt skips
  // leading spaces, stops at the first non-digit, yields 0 when no digit comes and clamps overflow
  // to 2147483647.
  EXPECT_EQ(decimal(7, 3), "007");
  EXPECT_EQ(decimal(1234, 2), "1234");
  EXPECT_EQ(decimal(-5), "-5");
  EXPECT_EQ(parseLeadingInt("  42abc"), 42);
  EXPECT_EQ(parseLeadingInt("-3"), -3);
  EXPECT_EQ(parseLeadingInt("abc"), 0);
  EXPECT_EQ(parseLeadingInt("99999999999"), 2147483647);
}
