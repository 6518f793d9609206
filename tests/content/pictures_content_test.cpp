// The generated pictures where the game puts them: the surface's well and the tunnel under its
// mountain hide the sky behind them, and the title picture leaves the slot dialog's place clear.
#include <gtest/gtest.h>

#include <string>

#include "map_file.h"
#include "platform/platform.h"

namespace {

const std::string kGame = HB3_GAME_DIR;

class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Config config;
    config.headless = true;
    ASSERT_EQ(plat::init(config), 0);
  }
  void TearDown() override { plat::shutdown(); }

  // A colour no picture uses, drawn first: what still shows it afterwards is see-through.
  static uint32_t probe() { return plat::makeColour(255, 0, 255); }
  static int probeShowing(int x1, int y1, int x2, int y2) {
    const uint32_t* px = plat::backBuffer();
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += px[y * plat::kScreenW + x] == probe();
    return n;
  }
};

TEST_F(Pictures, TheSurfacesWellAndTunnelHideTheSky) {
  // The surface's background picture is the sky: under the ground every cell must cover it.
  mapfile::MapFile map;
  std::string error;
  ASSERT_TRUE(mapfile::loadMapFile(kGame + "/map/Home_1-1.map", map, error)) << error;
  int cells[224];
  ASSERT_EQ(plat::loadImageCells((kGame + "/data/" + map.chipName).c_str(), 224, 8, 28, 32, 32, cells), 0);
  struct Region {
    const char* what;
    int x1, x2, y1, y2;  // columns and rows, both ends included
  };
  const Region regions[] = {{"the well", 56, 61, 42, 46}, {"the tunnel under the mountain", 65, 73, 38, 41}};
  for (int x = 56; x <= 61; ++x) EXPECT_EQ(map.tile(x, 41), 0) << "nothing floats over the well at column " << x;
  for (const Region& r : regions)
    for (int y = r.y1; y <= r.y2; ++y)
      for (int x = r.x1; x <= r.x2; ++x) {
        plat::drawRect(0, 0, 32, 32, probe(), true);
        plat::drawImage(0, 0, cells[map.tile(x, y)], true);
        EXPECT_EQ(probeShowing(0, 0, 32, 32), 0) << r.what << ": tile " << map.tile(x, y) << " at " << x << ", " << y;
      }
}

TEST_F(Pictures, TheSkyHoldsOnlySkyAndClouds) {
  // The surface's sky is exactly one screen and scrolls round it: the whole picture is always
  // on the screen, whatever straddles its seam shows as two halves at the screen's edges.
  // Clouds bear that; a sun would show as two half suns. Sky and clouds are blue to white, so
  // a warm pixel (red well above blue) is something else.
  const int sky = plat::loadImage((kGame + "/data/bg_home.png").c_str());
  ASSERT_GT(sky, 0);
  int w = 0, h = 0;
  plat::imageSize(sky, &w, &h);
  EXPECT_EQ(w, plat::kScreenW);
  plat::drawImage(0, 0, sky, false);
  const uint32_t* px = plat::backBuffer();
  int warm = 0;
  for (int i = 0; i < plat::kScreenW * plat::kScreenH; ++i) {
    const int r = (px[i] >> 16) & 0xFF, b = px[i] & 0xFF;
    warm += r > b + 24;
  }
  EXPECT_EQ(warm, 0) << "pixels of something other than sky and clouds";
}

TEST_F(Pictures, TheTitleLeavesTheSlotDialogClear) {
  // The title screen draws its picture at (44, 0); the slot dialog opens over it at (80, 188),
  // 480 x 104, and lets it show through.
  const int logo = plat::loadImage((kGame + "/data/bg_title02.png").c_str());
  ASSERT_GT(logo, 0);
  plat::drawRect(0, 0, plat::kScreenW, plat::kScreenH, probe(), true);
  plat::drawImage(44, 0, logo, true);
  EXPECT_EQ(probeShowing(80, 188, 80 + 480, 188 + 104), 480 * 104);
  EXPECT_LT(probeShowing(44, 0, 44 + 552, 188), 552 * 188) << "the picture itself is there";
}

}  // namespace
