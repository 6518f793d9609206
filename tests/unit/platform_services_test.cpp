// The platform layer as the game sees it, run headless: images and captures, text, sound
// handles, the virtual clock, random numbers and data files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/game_string.h"
#include "platform/platform.h"
#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

// Builds an opaque 0xAARRGGBB value, e.g. rgb(255, 0, 0) = 0xFFFF0000, the form backBuffer pixels
// are compared in.
constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// Little-endian, low byte first. put32 writes the low half and then the high half, so 54 becomes
// 36 00 00 00.
void put16(std::string& s, uint32_t v) {
  s.push_back(static_cast<char>(v & 255));
  s.push_back(static_cast<char>((v >> 8) & 255));
}
void put32(std::string& s, uint32_t v) {
  put16(s, v & 0xFFFF);
  put16(s, v >> 16);
}

// A 24-bit BMP, rows given top to bottom.
void writeBmp(const fs::path& path, int w, int h, const std::vector<uint32_t>& px) {
  // Each BMP row is padded to a multiple of 4 bytes: 4 pixels take 12 bytes, while 2 pixels take
  // 6, rounded up to 8.
  const int rowBytes = (w * 3 + 3) & ~3;
  std::string s = "BM";
  // The file size is the 54-byte header (14 file bytes plus the 40-byte info header) plus the
  // padded pixel rows.
  put32(s, 54 + rowBytes * h);
  put32(s, 0);
  put32(s, 54);
  put32(s, 40);
  put32(s, static_cast<uint32_t>(w));
  // A positive height means the rows are stored bottom-up, which is why the loop below starts at
  // row h - 1.
  put32(s, static_cast<uint32_t>(h));
  put16(s, 1);
  put16(s, 24);
  // No compression, then the image size and 2835 pixels per metre for both resolutions.
  put32(s, 0);
  put32(s, static_cast<uint32_t>(rowBytes * h));
  put32(s, 2835);
  put32(s, 2835);
  // Zero palette entries, as a 24-bit image has none.
  put32(s, 0);
  put32(s, 0);
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const uint32_t p = px[static_cast<size_t>(y) * w + x];
      // Each pixel is written in blue, green, red byte order.
      row.push_back(static_cast<char>(p & 255));
      row.push_back(static_cast<char>((p >> 8) & 255));
      row.push_back(static_cast<char>((p >> 16) & 255));
    }
    row.resize(static_cast<size_t>(rowBytes), '\0');
    s += row;
  }
  std::ofstream(path, std::ios::binary) << s;
}

// A silent 16-bit mono WAV of the given length.
void writeWav(const fs::path& path, int ms) {
  // At 22050 Hz, 500 ms gives 11025 samples, which is 22050 bytes of 16-bit mono data.
  const int rate = 22050;
  const int samples = rate * ms / 1000;
  std::string s = "RIFF";
  // The RIFF size counts everything after its own 8 bytes: the 36 header bytes that follow plus
  // the data.
  put32(s, 36 + samples * 2);
  s += "WAVEfmt ";
  put32(s, 16);
  // Format 1 (PCM) with one channel, a byte rate of two bytes per sample and a block align of 2.
  put16(s, 1);
  put16(s, 1);
  put32(s, rate);
  put32(s, rate * 2);
  put16(s, 2);
  put16(s, 16);
  s += "data";
  put32(s, samples * 2);
  s.append(static_cast<size_t>(samples) * 2, '\0');
  std::ofstream(path, std::ios::binary) << s;
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the XXXXXX in place and creates a fresh folder. The data/ and sound/
    // folders are where the game paths below point.
    char tmpl[] = "/tmp/hb3_platform_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ / "data");
    fs::create_directories(dir_ / "sound");
    // gamePath builds paths starting with this folder, which is registered as the working
    // directory before init.
    text::setWorkingDirectory(dir_.string());
    plat::Config config;
    // Headless means no window, so the tests read the result from backBuffer. clearScreen starts
    // every test on black, which the tests expect for untouched pixels.
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
    plat::clearScreen();
  }
  void TearDown() override {
    plat::shutdown();
    text::setWorkingDirectory("");
    fs::remove_all(dir_);
  }
  // A game path: the working directory, then backslash-separated Shift-JIS.
  std::string gamePath(const char* rest) const { return dir_.string() + rest; }
  // The back buffer is row-major and kScreenW pixels wide.
  uint32_t pixel(int x, int y) const { return plat::backBuffer()[y * plat::kScreenW + x]; }

  fs::path dir_;
};

TEST_F(PlatformTest, LoadsBmpWithGreenKeyAndCutsCells) {
  const uint32_t red = rgb(255, 0, 0), blue = rgb(0, 0, 255), green = rgb(0, 255, 0), grey = rgb(90, 90, 90);
  // 4 x 2 picture, cells of 2 x 1 in rows of 2 columns.
  writeBmp(dir_ / "data" / "cells.bmp", 4, 2, {red, green, blue, grey, grey, blue, green, red});
  int cells[4];
  // Four cells, two across and two down, each 2 x 1. Cell 0 is red and green, cell 2 is grey and
  // blue, and cell 3 is green and red.
  ASSERT_EQ(plat::loadImageCells(gamePath("\\data\\cells.bmp").c_str(), 4, 2, 2, 2, 1, cells), 0);
  int w = 0, h = 0;
  ASSERT_EQ(plat::imageSize(cells[3], &w, &h), 0);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 1);

  plat::drawImage(10, 10, cells[0], true);   // red, (green keyed)
  plat::drawImage(10, 11, cells[0], false);  // red, green
  plat::drawImage(10, 12, cells[3], true);   // (green keyed), red
  plat::drawImage(10, 13, cells[2], false);  // grey, blue
  // Drawing the whole file keyed leaves its green at (21, 10) black. The missing file after it
  // draws nothing and leaves that picture intact.
  plat::drawImageFile(gamePath("\\data\\cells.bmp").c_str(), 20, 10, true);
  plat::drawImageFile(gamePath("\\data\\none.bmp").c_str(), 20, 10, true);
  EXPECT_EQ(pixel(20, 10), red);
  EXPECT_EQ(pixel(21, 10), rgb(0, 0, 0));
  EXPECT_EQ(pixel(23, 11), red);
  EXPECT_EQ(pixel(10, 10), red);
  EXPECT_EQ(pixel(11, 10), rgb(0, 0, 0));
  EXPECT_EQ(pixel(11, 11), green);
  EXPECT_EQ(pixel(10, 12), rgb(0, 0, 0));
  EXPECT_EQ(pixel(11, 12), red);
  EXPECT_EQ(pixel(10, 13), grey);
  EXPECT_EQ(pixel(11, 13), blue);
}

TEST_F(PlatformTest, FailedAndFreedHandlesAreHarmless) {
  // On failure, loadImageCells sets every slot to -1, so the 7s never pass for handles.
  const int missing = plat::loadImage(gamePath("\\data\\nothing.png").c_str());
  EXPECT_EQ(missing, -1);
  int cells[3] = {7, 7, 7};
  EXPECT_EQ(plat::loadImageCells(gamePath("\\data\\nothing.png").c_str(), 3, 3, 1, 8, 8, cells), -1);
  EXPECT_EQ(cells[0], -1);
  EXPECT_EQ(cells[2], -1);

  const int img = plat::makeScreenImage(8, 8);
  ASSERT_GT(img, 0);
  plat::freeImage(img);
  // Each of these handles is invalid: none, zero, freed, or never issued. Every call must do
  // nothing, including a second free, and the screen stays black.
  for (int handle : {-1, 0, img, 999999}) {
    plat::drawImage(0, 0, handle, false);
    plat::drawImageStretched(0, 0, 640, 480, handle, false);
    plat::drawImageRotated(320, 240, 2.0, 1.0, handle, false);
    plat::drawImagePart(0, 0, 0, 0, 8, 8, handle, true, true);
    plat::captureScreen(0, 0, 8, 8, handle);
    plat::freeImage(handle);
    EXPECT_EQ(plat::imageSize(handle, nullptr, nullptr), -1);
  }
  for (int i = 0; i < plat::kScreenW * plat::kScreenH; ++i) ASSERT_EQ(plat::backBuffer()[i], rgb(0, 0, 0));
  // The freed slot is used again.
  EXPECT_EQ(plat::makeScreenImage(4, 4), img);
}

TEST_F(PlatformTest, ScreenImagesCaptureAndRedraw) {
  const int full = plat::makeScreenImage(plat::kScreenW, plat::kScreenH);
  const int small = plat::makeScreenImage(30, 20);
  ASSERT_GT(full, 0);
  // Made black: drawing it over a white screen blacks it out.
  plat::drawRect(0, 0, 640, 480, rgb(255, 255, 255), true);
  plat::drawImage(0, 0, full, false);
  EXPECT_EQ(pixel(639, 479), rgb(0, 0, 0));

  // The rectangle's right and bottom edges are exclusive: (109, 104) is coloured and (110, 104) is
  // not.
  plat::drawRect(100, 100, 110, 105, rgb(200, 50, 25), true);
  plat::captureScreen(0, 0, 640, 480, full);
  // The 30 x 20 capture starts at (100, 100), so only its first 10 columns hold the colour, and
  // (310, 300) stays black.
  plat::captureScreen(100, 100, 130, 120, small);
  plat::clearScreen();
  plat::drawImage(0, 0, full, false);
  EXPECT_EQ(pixel(100, 100), rgb(200, 50, 25));
  EXPECT_EQ(pixel(109, 104), rgb(200, 50, 25));
  EXPECT_EQ(pixel(110, 104), rgb(0, 0, 0));
  plat::clearScreen();
  plat::drawImage(300, 300, small, false);
  EXPECT_EQ(pixel(300, 300), rgb(200, 50, 25));
  EXPECT_EQ(pixel(310, 300), rgb(0, 0, 0));

  // A half-transparent redraw of the captured screen over white.
  plat::drawRect(0, 0, 640, 480, rgb(255, 255, 255), true);
  // Black at 128 of 255 over white leaves 127 in each channel.
  plat::setBlendMode(plat::kBlendAlpha, 128);
  plat::drawImage(0, 0, full, false);
  // Resetting the blend mode keeps later draws opaque.
  plat::setBlendMode(plat::kBlendNone, 0);
  EXPECT_EQ(pixel(0, 0), rgb(127, 127, 127));
}

// Pure green comes back as the transparent key, while the near-green stays. Untouched pixels come
// back black, not magenta, because the saved picture covers the whole screen.
TEST_F(PlatformTest, ScreenshotRoundTripsThroughPng) {
  plat::drawRect(5, 5, 15, 15, rgb(10, 200, 30), true);
  plat::drawRect(20, 5, 30, 15, rgb(0, 255, 0), true);
  const fs::path shot = dir_ / "data" / "shot.png";
  ASSERT_EQ(plat::saveScreenshot(shot.string().c_str()), 0);
  const int img = plat::loadImage(gamePath("\\data\\shot.png").c_str());
  ASSERT_GT(img, 0);
  plat::drawRect(0, 0, 640, 480, rgb(255, 0, 255), true);
  plat::drawImage(0, 0, img, true);
  EXPECT_EQ(pixel(5, 5), rgb(10, 200, 30));
  EXPECT_EQ(pixel(20, 5), rgb(255, 0, 255)) << "green of the picture is transparent";
  EXPECT_EQ(pixel(100, 100), rgb(0, 0, 0));
}

TEST_F(PlatformTest, TextIsDrawnEdgedAndMeasured) {
  // The game's face is the IPA Gothic its install script puts on the system (scripts/deps),
  // found by name; the widths below are that face's.
  ASSERT_STREQ(plat::fontFamily(), "IPAGothic");
  const GameString text = SJ("Aあ①");
  // A limit of 0 measures the whole string, and a limit counts bytes: 3 bytes cover A and あ, while
  // 2 bytes end inside あ.
  EXPECT_EQ(plat::textWidth("A", 0), 9);
  EXPECT_EQ(plat::textWidth(text.c_str(), 0), 9 + 18 + 18);
  EXPECT_EQ(plat::textWidth(text.c_str(), 3), 9 + 18);
  EXPECT_EQ(plat::textWidth(text.c_str(), 2), 9) << "a cut character does not count";
  EXPECT_EQ(plat::textWidth("", 0), 0);

  const uint32_t white = rgb(255, 255, 255);
  plat::drawText(100, 100, text.c_str(), white, rgb(0, 0, 255));
  int body = 0, edge = 0, outside = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const uint32_t p = pixel(x, y);
      if (p == rgb(0, 0, 0)) continue;
      // Every lit pixel must lie within one pixel above and left of the origin and within the
      // measured width 45 plus two to the right. This margin allows for the drawn edge.
      if (x < 99 || x > 100 + 45 + 2 || y < 99 || y > 100 + 26) ++outside;
      body += p == white;
      // Edge pixels are any shade of pure blue, with red and green at zero.
      edge += (p & 0xFFFF00u) == 0 && p != rgb(0, 0, 0);  // blue, possibly faded over black
    }
  }
  EXPECT_GT(body, 30);
  EXPECT_GT(edge, 30);
  EXPECT_EQ(outside, 0);
}

TEST_F(PlatformTest, SoundHandlesAndBlockingPlayMoveTheVirtualClock) {
  // Calls on the invalid handle -1 must be harmless. Its blocking play must not move the clock,
  // which stays at 0.
  EXPECT_EQ(plat::loadSound(gamePath("\\sound\\none.wav").c_str()), -1);
  plat::playSound(-1, plat::kPlayBlocking);
  plat::setSoundVolume(100, -1);
  EXPECT_EQ(plat::soundPlaying(-1), 0);
  EXPECT_EQ(plat::tickCount(), 0);

  writeWav(dir_ / "sound" / "se_test.wav", 500);
  plat::setSoundLoadMode(plat::kSoundDecodeToMemory);
  const int effect = plat::loadSound(gamePath("\\sound\\se_test.wav").c_str());
  ASSERT_GT(effect, 0);
  plat::setSoundVolume(128, effect);
  // A blocking play advances the virtual clock by the sound's length, 500 ms within 2.
  plat::playSound(effect, plat::kPlayBlocking);
  EXPECT_NEAR(plat::tickCount(), 500, 2);
  plat::playSound(effect, plat::kPlayBackground);
  plat::stopSound(effect);
  EXPECT_EQ(plat::soundPlaying(effect), 0);

  plat::setSoundLoadMode(plat::kSoundStream);
  // Loading the same file in stream mode gives a second, distinct handle.
  const int music = plat::loadSound(gamePath("\\sound\\se_test.wav").c_str());
  ASSERT_GT(music, 0);
  EXPECT_NE(music, effect);
  plat::playSound(music, plat::kPlayLoop);
  EXPECT_EQ(plat::soundPlaying(music), 1);
  plat::stopSound(music);
  EXPECT_EQ(plat::soundPlaying(music), 0);
  plat::freeSound(music);
  plat::freeSound(effect);
  // Freeing a handle twice is harmless.
  plat::freeSound(effect);

  const int before = plat::tickCount();
  plat::playMusicFileBlocking(gamePath("\\sound\\se_test.wav").c_str());
  EXPECT_NEAR(plat::tickCount() - before, 500, 2);
}

TEST_F(PlatformTest, VirtualClockMovesOnlyByWaits) {
  // waitElapsed(start, ms) waits until start + ms. (10, 16) from 16 moves the clock to 26, and (0,
  // 16) targets 16, already past, so nothing changes.
  EXPECT_EQ(plat::tickCount(), 0);
  plat::waitMs(16);
  EXPECT_EQ(plat::tickCount(), 16);
  plat::waitElapsed(10, 16);
  EXPECT_EQ(plat::tickCount(), 26);
  plat::waitElapsed(0, 16);  // already past: no change
  EXPECT_EQ(plat::tickCount(), 26);
}

TEST_F(PlatformTest, ScriptedInputIsWhatTheGameReads) {
  // The second flag holds Escape down and the third makes processMessages return nonzero. The last
  // call resets both flags so nothing carries over.
  plat::setScriptedInput(plat::kPadLeft | plat::padButton(9), true, false);
  EXPECT_EQ(plat::padState(), plat::kPadLeft | plat::padButton(9));
  EXPECT_EQ(plat::keyDown(plat::kKeyEscape), 1);
  EXPECT_EQ(plat::processMessages(), 0);
  plat::setScriptedInput(0, false, true);
  EXPECT_EQ(plat::keyDown(plat::kKeyEscape), 0);
  EXPECT_NE(plat::processMessages(), 0);
  plat::setScriptedInput(0, false, false);
}

// A fed F12 is one screenshot request, taken once, and no pad button or key.
TEST_F(PlatformTest, ScreenshotRequestIsTakenOnceAndIsNoButton) {
  EXPECT_EQ(plat::takeScreenshotRequest(), 0);
  plat::setScriptedInput(plat::kPadUp, false, false, true);
  EXPECT_EQ(plat::padState(), plat::kPadUp);
  EXPECT_EQ(plat::keyDown(plat::kKeyEscape), 0);
  EXPECT_EQ(plat::takeScreenshotRequest(), 1);
  EXPECT_EQ(plat::takeScreenshotRequest(), 0);
  plat::setScriptedInput(0, false, false);
}

TEST_F(PlatformTest, PresentCallsTheHook) {
  // A static counter lets the lambda count without capturing anything. It is reset because the
  // test body may run more than once in a process.
  static int calls = 0;
  calls = 0;
  plat::setPresentHook([] { ++calls; });
  plat::present();
  plat::present();
  plat::setPresentHook(nullptr);
  plat::present();
  EXPECT_EQ(calls, 2);
}

// A seed fixes the whole sequence (the runner's replays rely on it); another seed gives another.
TEST(PlatformRandom, ASeedFixesTheSequence) {
  auto sequence = [](uint32_t seed) {
    plat::seedRandom(seed);
    std::vector<int> values;
    // random(99) is inclusive, giving values from 0 to 99. Reseeding at the start of each call
    // makes each sequence independent of earlier calls.
    for (int i = 0; i < 32; ++i) values.push_back(plat::random(99));
    return values;
  };
  const std::vector<int> first = sequence(1);
  for (int v : first) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 99);
  }
  EXPECT_EQ(sequence(1), first);
  EXPECT_NE(sequence(2), first);
  EXPECT_NE(sequence(0xFFFFFFFFu), first);
}

TEST(PlatformRandom, RangeIsInclusive) {
  plat::seedRandom(12345);
  EXPECT_EQ(plat::random(0), 0);
  // Zero and negative bounds both give 0.
  EXPECT_EQ(plat::random(-3), 0);
  int seen[4] = {};
  for (int i = 0; i < 4000; ++i) {
    const int v = plat::random(3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    ++seen[v];
  }
  // 4000 draws over four values average 1000 each, and 800 is the lowest count allowed.
  for (int n : seen) EXPECT_GT(n, 800);
}

TEST_F(PlatformTest, DataFilesReadByLine) {
  {
    std::ofstream f(dir_ / "data" / "lines.txt", std::ios::binary);
    // The bytes are "first\r\n" (7), 300 x plus "yz\n" (303), "\r\n" (2) and "last" (4), which is
    // 316.
    f << "first\r\n" << std::string(300, 'x') << "yz\n\r\nlast";
  }
  const std::string path = gamePath("\\data\\lines.txt");
  EXPECT_EQ(plat::fileOpen(gamePath("\\data\\none.txt").c_str()), 0);
  const int h = plat::fileOpen(path.c_str());
  ASSERT_NE(h, 0);
  EXPECT_EQ(plat::fileSize(h), 7 + 303 + 2 + 4);
  char buf[256];
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), 5);
  EXPECT_STREQ(buf, "first");
  // The 302-character line fills the 256-byte buffer with 255 characters and its terminating NUL.
  // The next read returns the empty line, so the rest of the long line is skipped.
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), 255);
  EXPECT_EQ(std::string(buf), std::string(255, 'x'));
  EXPECT_EQ(plat::fileEof(h), 0);
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), 0);  // the empty "\r\n" line
  EXPECT_STREQ(buf, "");
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), 4);
  EXPECT_STREQ(buf, "last");
  // End of file is reported after the last line, even though it has no line end. Reads past the
  // end, or on a closed handle, return -1.
  EXPECT_EQ(plat::fileEof(h), 1);
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), -1);
  plat::fileClose(h);
  EXPECT_EQ(plat::fileReadLine(buf, 256, h), -1);

  const int r = plat::fileOpen(path.c_str());
  char raw[8] = {};
  // fileRead returns raw bytes, with the CR LF kept.
  EXPECT_EQ(plat::fileRead(raw, 7, r), 7);
  EXPECT_EQ(std::string(raw, 7), "first\r\n");
  plat::fileClose(r);
}

}  // namespace
