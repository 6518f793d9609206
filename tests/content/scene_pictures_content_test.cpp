// The menus' and scenes' pictures in the content pack have the sizes the game draws them at, and
// the shipped config.ini starts the game with sound and the built-in buttons.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/app_state.h"
#include "core/input.h"
#include "core/settings.h"
#include "platform/text_codec.h"

namespace {

namespace fs = std::filesystem;

struct PictureCase {
  const char* file;
  int w, h;
};

constexpr PictureCase kPictures[] = {
  {"st_menu_window.png", 640, 480},   {"st_map_window.png", 640, 480},
  {"st_shop_window01.png", 608, 420}, {"st_shop_window02.png", 608, 420},
  {"st_home_window01.png", 608, 420}, {"st_home_window02.png", 608, 420},
  {"bg_home01.png", 640, 480},        {"st_config_window.png", 480, 640},  // two cells of 480 x 320
  {"bg_ending_01.png", 640, 480},     {"bg_ending_02.png", 640, 480},
  {"bg_ending_03.png", 640, 480},     {"bg_ending_04.png", 640, 480},
  {"bg_ending_05.png", 640, 480},     {"bg_ending_06.png", 640, 480},
  {"bg_ending_07.png", 640, 480},     {"bg_ending_08.png", 640, 480},
  {"bg_score.png", 640, 480},         {"bg_shop02.png", 640, 480},
  {"bg_shop03.png", 640, 480},        {"icon.png", 64, 64},
};

TEST(ScenePictures, EveryPictureHasItsSize) {
  for (const PictureCase& c : kPictures) {
    SCOPED_TRACE(c.file);
    SDL_Surface* s = IMG_Load((std::string(HB3_GAME_DIR) + "/data/" + c.file).c_str());
    ASSERT_NE(s, nullptr) << IMG_GetError();
    EXPECT_EQ(s->w, c.w);
    EXPECT_EQ(s->h, c.h);
    SDL_FreeSurface(s);
  }
}

// The config window opens over the title menu: its frame cell, drawn opaque over the blended
// background, is solid everywhere, so nothing of the menu behind it reads through.
TEST(ScenePictures, TheConfigWindowHidesTheTitleMenuBehindIt) {
  SDL_Surface* s = IMG_Load((std::string(HB3_GAME_DIR) + "/data/st_config_window.png").c_str());
  ASSERT_NE(s, nullptr) << IMG_GetError();
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  ASSERT_NE(c, nullptr);
  int see = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) {
      const uint32_t p = static_cast<const uint32_t*>(c->pixels)[y * (c->pitch / 4) + x];
      see += (p & 0xFFFFFFu) == 0x00FF00u || (p >> 24) != 0xFFu;
    }
  EXPECT_EQ(see, 0) << "pixels of the frame cell that let the title menu through";
  SDL_FreeSurface(c);
  SDL_FreeSurface(s);
}

// The keepers are added onto the shop picture centred on x 200 and standing on the bottom edge:
// they must fit left of the item list and have a black (adds nothing) background.
TEST(ScenePictures, KeepersFitBesideTheListOnBlack) {
  for (const char* file : {"chara_shop01.png", "chara_shop02.png"}) {
    SCOPED_TRACE(file);
    SDL_Surface* s = IMG_Load((std::string(HB3_GAME_DIR) + "/data/" + file).c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_LE(200 + s->w / 2, 352) << "right edge under the list panel";
    EXPECT_LE(s->h, 480);
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(static_cast<uint32_t*>(c->pixels)[0] & 0xFFFFFFu, 0u);
    SDL_FreeSurface(c);
    SDL_FreeSurface(s);
  }
}

TEST(ShippedConfig, PlaysWithSoundAndTheBuiltInButtons) {
  const fs::path dir = fs::path(HB3_GAME_DIR);
  ASSERT_TRUE(fs::exists(dir / "save" / "config.ini"));
  gApp.workingDirectory = GameString(std::string_view(dir.string()));
  text::setWorkingDirectory(dir.string());
  gSettings.reset();
  gInput.buttons = ButtonConfig{9, 9, 9, 9, 9, 9, 9, 9, 9};
  readConfig();
  EXPECT_EQ(gSettings.volume, 80);
  EXPECT_EQ(gSettings.windowed, 1);
  EXPECT_EQ(gSettings.shotChangeMethod, 0);
  const ButtonConfig& b = gInput.buttons;
  const ButtonConfig d = builtInButtons();
  EXPECT_EQ((std::vector<int>{b.ok, b.cancel, b.jump, b.shot, b.shotChange, b.sword, b.dash, b.downHold, b.status}),
            (std::vector<int>{d.ok, d.cancel, d.jump, d.shot, d.shotChange, d.sword, d.dash, d.downHold, d.status}));
}

}  // namespace
