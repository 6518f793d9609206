// The picture in a window (SDL's dummy video driver: a window with pixels in memory and no
// graphics card). The software setting draws straight into the window's pixels while the
// window is 640 x 480; switching to full screen and back moves the picture between the
// window's pixels and the platform's own buffer without losing any of it, and tells the game
// the mode it switched to. A resized window shows the fitted picture, sharp.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/platform.h"

namespace {

constexpr uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

SDL_Window* gameWindow() {
  for (Uint32 id = 1; id < 64; ++id) {
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  }
  return nullptr;
}

// The window's pixel at (x, y), as 0xRRGGBB.
uint32_t shown(int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(gameWindow());
  const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
  return row[x] & 0xFFFFFFu;
}

uint32_t back(int x, int y) { return plat::backBuffer()[y * plat::kScreenW + x]; }

void pressAltEnter() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.scancode = SDL_SCANCODE_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&e);
  plat::processMessages();
}

TEST(PlatformWindow, SoftwarePictureMovesBetweenWindowAndBufferAcrossFullScreen) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  plat::Config config;
  config.windowed = 1;
  config.noHardware3D = 1;
  config.screenFit = plat::kFitWhole;
  ASSERT_EQ(plat::init(config), 0);
  ASSERT_NE(gameWindow(), nullptr);
  EXPECT_EQ(plat::takeScreenModeSwitch(), -1);

  const uint32_t red = rgb(200, 10, 20), blue = rgb(10, 20, 200);
  plat::clearScreen();
  plat::drawRect(10, 10, 20, 20, red, true);
  plat::present();
  // Windowed at 640 x 480: the screen is the window's own pixels.
  SDL_Surface* window = SDL_GetWindowSurface(gameWindow());
  ASSERT_EQ(window->w, plat::kScreenW);
  EXPECT_EQ(static_cast<const void*>(plat::backBuffer()), window->pixels);
  EXPECT_EQ(shown(15, 15), red & 0xFFFFFFu);
  EXPECT_EQ(shown(25, 25), 0u);

  // Full screen: the picture goes back to the platform's buffer, intact, and is shown scaled
  // and centred.
  pressAltEnter();
  EXPECT_EQ(plat::takeScreenModeSwitch(), 0) << "full screen, for config.ini";
  EXPECT_EQ(plat::takeScreenModeSwitch(), -1) << "reported once";
  EXPECT_EQ(back(15, 15), red);
  plat::drawRect(30, 30, 40, 40, blue, true);
  plat::present();
  window = SDL_GetWindowSurface(gameWindow());
  ASSERT_GT(window->w, plat::kScreenW) << "the dummy display is larger than the picture";
  EXPECT_NE(static_cast<const void*>(plat::backBuffer()), window->pixels);
  const int scale = std::max(1, std::min(window->w / plat::kScreenW, window->h / plat::kScreenH));
  const int left = (window->w - plat::kScreenW * scale) / 2, top = (window->h - plat::kScreenH * scale) / 2;
  EXPECT_EQ(shown(left + 15 * scale, top + 15 * scale), red & 0xFFFFFFu);
  EXPECT_EQ(shown(left + 35 * scale, top + 35 * scale), blue & 0xFFFFFFu);
  EXPECT_EQ(shown(left / 2, top / 2), 0u) << "black border";

  // And back (the dummy driver leaves the size to the window manager, so the test sets it):
  // drawn into the window's pixels again, everything still there.
  pressAltEnter();
  EXPECT_EQ(plat::takeScreenModeSwitch(), 1);
  SDL_SetWindowSize(gameWindow(), plat::kScreenW, plat::kScreenH);
  plat::present();
  window = SDL_GetWindowSurface(gameWindow());
  ASSERT_EQ(window->w, plat::kScreenW);
  EXPECT_EQ(static_cast<const void*>(plat::backBuffer()), window->pixels);
  EXPECT_EQ(back(15, 15), red);
  EXPECT_EQ(back(35, 35), blue);
  EXPECT_EQ(shown(35, 35), blue & 0xFFFFFFu);
  plat::shutdown();
}

// A window resized to 1024 x 600 with the default fit: the picture fills the height (800 x
// 600, centred), each picture pixel 1.25 window pixels with one mixed pixel where two meet;
// the size is what the next start opens at.
TEST(PlatformWindow, ResizedWindowShowsTheFittedPictureAndIsRemembered) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  plat::Config config;
  config.noHardware3D = 1;
  ASSERT_EQ(plat::init(config), 0);
  int w = 0, h = 0;
  EXPECT_EQ(plat::windowedSize(&w, &h), 0) << "not resized yet";
  EXPECT_EQ(w, plat::kScreenW) << "the dummy desktop fits 1x only";

  SDL_SetWindowSize(gameWindow(), 1024, 600);
  plat::processMessages();
  // Stripes four columns wide, white and black, a red row at the bottom.
  plat::clearScreen();
  for (int x = 0; x < plat::kScreenW; x += 8) plat::drawRect(x, 0, x + 4, plat::kScreenH, rgb(255, 255, 255), true);
  plat::drawRect(0, plat::kScreenH - 1, plat::kScreenW, plat::kScreenH, rgb(255, 0, 0), true);
  plat::present();
  SDL_Surface* window = SDL_GetWindowSurface(gameWindow());
  ASSERT_EQ(window->w, 1024);
  EXPECT_EQ(shown(111, 300), 0u) << "left border";
  EXPECT_EQ(shown(912, 300), 0u) << "right border";
  EXPECT_EQ(shown(500, 599), 0xFF0000u) << "the picture reaches the bottom";
  // Along a row: every stripe five pixels, pure but for at most one grey pixel where two
  // stripes meet.
  int stripes = 0, run = 0;
  uint32_t colour = 1;
  for (int x = 112; x < 912; ++x) {
    const uint32_t c = shown(x, 300);
    if (c != 0xFFFFFFu && c != 0u) {
      EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF) << "grey at " << x;
      EXPECT_TRUE(shown(x - 1, 300) == 0u || shown(x - 1, 300) == 0xFFFFFFu) << "one mixed pixel at " << x;
      continue;
    }
    if (c != colour) {
      if (stripes > 0) {
        EXPECT_TRUE(run == 4 || run == 5) << "stripe ending at " << x << ": " << run;
      }
      ++stripes;
      colour = c;
      run = 0;
    }
    ++run;
  }
  EXPECT_EQ(stripes, plat::kScreenW / 4);

  EXPECT_EQ(plat::windowedSize(&w, &h), 1);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 600);
  plat::shutdown();
}

}  // namespace
