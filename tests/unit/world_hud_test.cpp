// The HUD: where its numbers go, which bar cells are drawn where, and the timers it counts.
#include <string>

#include "world_test_fixture.h"

namespace {

using worldtest::WorldTest;

// "cell@x,y" for each glyph, to compare with a readable expectation.
std::string glyphs(int code) {
  // Collects the glyphs for the chosen number and writes each as cell@x,y, separated by single
  // spaces. Cells from the kImgFont3 sheet get an L in front.
  HudGlyph g[kMaxHudGlyphs];
  int n = hudNumberGlyphs(code, g);
  std::string out;
  for (int i = 0; i < n; ++i) {
    if (!out.empty()) out += " ";
    if (g[i].sheet == kImgFont3) out += 'L';
    out += std::to_string(g[i].cell);
    out += '@';
    out += std::to_string(g[i].x);
    out += ',';
    out += std::to_string(g[i].y);
  }
  return out;
}

TEST_F(WorldTest, HudNumbersArePaddedAndPlaced) {
  struct Case {
    const char* what;
    void (*set)();
    // code picks the number: 0 life, 1 maximum life, 2 enemy life, 3 keys, 4 coins, 5 level and
    // experience.
    int code;
    const char* expected;
  };
  // Digits step 7 pixels, and cell 10 comes 9 pixels after the last digit. Life is padded to three
  // digits. When life is under a quarter of its maximum (7 of 128, but not 32), life and maximum
  // move 40 pixels right. Enemy life is padded to its maximum's digit count, and maxima 40 and 51
  // show no numbers. Keys are padded to two digits and coins to four. Layout 1 moves keys, coins
  // and level to the top right.
  const Case cases[] = {
    {"life 7 of 128 (low)", [] { gPlayer.life = 7; gPlayer.maxLife = 128; }, 0,
     "0@122,13 0@129,13 7@136,13 10@145,13"},
    {"maximum 128 while low", [] { gPlayer.life = 7; gPlayer.maxLife = 128; }, 1, "1@154,13 2@161,13 8@168,13"},
    {"life 100 of 128", [] { gPlayer.life = 100; gPlayer.maxLife = 128; }, 0,
     "1@82,13 0@89,13 0@96,13 10@105,13"},
    {"maximum 128", [] { gPlayer.life = 100; gPlayer.maxLife = 128; }, 1, "1@114,13 2@121,13 8@128,13"},
    {"life 32 of 128 is not low", [] { gPlayer.life = 32; gPlayer.maxLife = 128; }, 0,
     "0@82,13 3@89,13 2@96,13 10@105,13"},
    {"life over 999", [] { gPlayer.life = 1234; gPlayer.maxLife = 1234; }, 0,
     "1@82,13 2@89,13 3@96,13 4@103,13 10@105,13"},
    {"keys 8", [] { gPlayer.keys = 8; }, 3, "L0@51,442 L8@63,442"},
    {"coins 35", [] { gPlayer.coins = 35; }, 4, "L0@95,442 L0@107,442 L3@119,442 L5@131,442"},
    {"level 5, experience 3", [] { gPlayer.level = 5; gPlayer.exp = 3; }, 5,
     "12@58,460 13@65,460 0@74,460 5@81,460 0@95,460 3@102,460 11@111,460"},
    {"enemy 75 of 1200", [] { gHud.enemyLife = 75; gHud.enemyMaxLife = 1200; }, 2,
     "0@193,460 0@200,460 7@207,460 5@214,460 10@223,460 1@232,460 2@239,460 0@246,460 0@253,460"},
    {"enemy 9 of 60", [] { gHud.enemyLife = 9; gHud.enemyMaxLife = 60; }, 2,
     "0@193,460 9@200,460 10@209,460 6@218,460 0@225,460"},
    {"enemy of 40 shows no numbers", [] { gHud.enemyLife = 30; gHud.enemyMaxLife = 40; }, 2, ""},
    {"enemy of 51 shows no numbers", [] { gHud.enemyLife = 30; gHud.enemyMaxLife = 51; }, 2, ""},
    {"alternate keys", [] { gHud.layout = 1; gPlayer.keys = 12; }, 3, "L1@538,10 L2@550,10"},
    {"alternate coins", [] { gHud.layout = 1; gPlayer.coins = 9999; }, 4, "L9@582,10 L9@594,10 L9@606,10 L9@618,10"},
    {"alternate level", [] { gHud.layout = 1; gPlayer.level = 12; gPlayer.exp = 45; }, 5,
     "12@545,28 13@552,28 1@561,28 2@568,28 4@582,28 5@589,28 11@598,28"},
  };
  // Both resets run before each case, so a case sets only what its name gives.
  for (const Case& c : cases) {
    gPlayer.reset();
    gHud.reset();
    c.set();
    EXPECT_EQ(glyphs(c.code), c.expected) << c.what;
  }
}

// Bar cells in colours that tell them apart (green would be the transparent colour).
class HudBarTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Cell i gets colour i: 0 grey, 1 blue, 2 red, 3 yellow, 4 magenta, 5 cyan, 6 white. Each of
    // the four bar sheets gets the same seven cells.
    const uint32_t colours[7] = {
      plat::makeColour(90, 90, 90),   plat::makeColour(0, 0, 250),   plat::makeColour(250, 0, 0),
      plat::makeColour(250, 250, 0),  plat::makeColour(250, 0, 250), plat::makeColour(0, 250, 250),
      plat::makeColour(250, 250, 250),
    };
    for (int i = 0; i < 7; ++i) cells_[i] = solidImage(8, 20, colours[i]);
    for (int sheet : {kImgLifeBar, kImgMagicBar, kImgExpBar, kImgEnemyBar}) {
      for (int i = 0; i < 7; ++i) gImages.cells[sheet][i] = cells_[i];
    }
    // Full life with shownLife equal to it keeps a damage trail out of the tests that set none.
    gPlayer.life = gPlayer.shownLife = 128;
    gPlayer.maxLife = 128;
  }
  void TearDown() override {
    gImages.reset();
    for (int h : cells_) plat::freeImage(h);
    WorldTest::TearDown();
  }
  // Which cell was drawn last at a point: the top layer's channels stand out of what is left of
  // the layers below it (at alpha 216 a channel of 250 gives 211, a covered one at most 32).
  int cellAt(int x, int y) {
    uint32_t p = pixel(x, y);
    int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    // Black means nothing was drawn (-1), and a dim, even grey is cell 0. Otherwise the channels
    // over 100 form bits (red 4, green 2, blue 1), which map back to the cell of that colour; -2
    // marks a mix that no cell gives.
    if (r == 0 && g == 0 && b == 0) return -1;
    if (r > 0 && r == g && g == b && r < 100) return 0;
    int pattern = (r > 100 ? 4 : 0) | (g > 100 ? 2 : 0) | (b > 100 ? 1 : 0);
    switch (pattern) {
      case 1: return 1;
      case 4: return 2;
      case 6: return 3;
      case 5: return 4;
      case 3: return 5;
      case 7: return 6;
      default: return -2;
    }
  }
  void draw() {
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    drawHud();
  }
  int cells_[7];
};

// The life bar starts at x 76 with one pixel per point. 10 of 48 is under a quarter and uses cell
// 4, the rest of the bar is empty cell 1, and the end cap, cell 5, follows at 76 + 48. 12 of 48 is
// exactly a quarter and uses cell 2.
TEST_F(HudBarTest, LifeBarUsesTheLowCellUnderAQuarter) {
  gPlayer.life = gPlayer.shownLife = 10;
  gPlayer.maxLife = 48;
  draw();
  EXPECT_EQ(cellAt(76 + 5, 15), 4) << "10 < 48 / 4: low";
  EXPECT_EQ(cellAt(76 + 20, 15), 1) << "empty part";
  EXPECT_EQ(cellAt(76 + 48 + 2, 10), 5) << "end cap";
  gPlayer.life = gPlayer.shownLife = 12;
  draw();
  EXPECT_EQ(cellAt(76 + 5, 15), 2);
}

TEST_F(HudBarTest, MagicBarCellsFollowWeakenedMagic) {
  struct Case {
    double magic;
    int weak;
    int cell;
  };
  // With maximum 128, magic under 32 is low. The normal cell is 2 and the low cell is 3; with the
  // map's weak-magic flag they become 5 and 6. 32.0 is not low.
  const Case cases[] = {{100.0, 0, 2}, {100.0, 1, 5}, {31.9, 0, 3}, {31.9, 1, 6}, {32.0, 0, 2}};
  for (const Case& c : cases) {
    gPlayer.magic = c.magic;
    gPlayer.maxMagic = 128;
    gMap.flags[kFlagWeakMagic] = c.weak;
    draw();
    EXPECT_EQ(cellAt(76 + 10, 33), c.cell) << c.magic << " weak " << c.weak;
  }
}

TEST_F(HudBarTest, TheDamageTrailHoldsThenShrinks) {
  // lifeFlash holds shownLife at 128 for 40 draws, with the lost part drawn as cell 3. From the
  // 41st draw it drops one per draw: 127, then 113 after 14 more, then 112, and it stops at life.
  gPlayer.life = 112;  // a hit of 16
  gPlayer.lifeFlash = 40;
  for (int frame = 1; frame <= 40; ++frame) {
    draw();
    ASSERT_EQ(gPlayer.shownLife, 128) << frame;
  }
  EXPECT_EQ(cellAt(76 + 120, 15), 3) << "the trail";
  draw();
  EXPECT_EQ(gPlayer.shownLife, 127);
  for (int frame = 0; frame < 14; ++frame) draw();
  EXPECT_EQ(gPlayer.shownLife, 113);
  draw();
  EXPECT_EQ(gPlayer.shownLife, 112);
  draw();
  EXPECT_EQ(gPlayer.shownLife, 112);
  // A heal shows at once.
  gPlayer.life = 128;
  draw();
  EXPECT_EQ(gPlayer.shownLife, 128);
  EXPECT_EQ(cellAt(76 + 120, 15), 2);
}

TEST_F(HudBarTest, ExperienceBarFillsByPixels) {
  struct Case {
    int exp;
    int x;
    int cell;
  };
  // The bar starts at x 38 and fills one pixel per point. Exp 40 fills x 38..77, so x 78 is empty.
  // 99 reaches x 136, while 98 stops short of it.
  const Case cases[] = {{0, 38, 1}, {0, 136, 1}, {40, 38 + 39, 2}, {40, 38 + 40, 1}, {99, 136, 2}, {98, 136, 1}};
  for (const Case& c : cases) {
    gPlayer.exp = c.exp;
    draw();
    EXPECT_EQ(cellAt(c.x, 465), c.cell) << "exp " << c.exp << " at " << c.x;
  }
}

TEST_F(HudBarTest, EnemyBarScalesLongLives) {
  struct Case {
    int life, maximum;
    int x, cell;
  };
  // The bar starts at x 185. 300 of 600 fills through 185 + 218 with cell 3 and caps at 625. 40 of
  // 200 fills 40 pixels with cell 2 and caps at 185 + 201. Cell 4 shows for 20 of 200 and 90 of
  // 600, but not for 100 of 600.
  const Case cases[] = {
    {300, 600, 185 + 218, 3}, {300, 600, 185 + 219, 1}, {300, 600, 625, 5},
    {40, 200, 185 + 39, 2},   {40, 200, 185 + 40, 1},   {40, 200, 185 + 200 + 1, 5},
    {20, 200, 185 + 10, 4},   {90, 600, 185 + 10, 4},   {100, 600, 185 + 10, 3},
  };
  for (const Case& c : cases) {
    gHud.enemyLife = c.life;
    gHud.enemyMaxLife = c.maximum;
    gHud.enemyBarFrames = 250;
    draw();
    EXPECT_EQ(cellAt(c.x, 465), c.cell) << c.life << "/" << c.maximum << " at " << c.x;
    // Each draw counts enemyBarFrames down by one; once it reaches zero the bar is not drawn.
    EXPECT_EQ(gHud.enemyBarFrames, 249);
  }
  gHud.enemyBarFrames = 0;
  draw();
  EXPECT_EQ(cellAt(185 + 10, 465), -1) << "hidden when its frames have run out";
}

TEST_F(HudBarTest, TheMinimapNeedsThisMapsPiece) {
  int piece = solidImage(76, 47, plat::makeColour(250, 250, 250));
  // With grid values 3, 2, 2 and mapIndex 10, minimap slot 4 is the only one with a picture.
  // Pieces 9 and 11 are collected, but nothing shows until piece 10 is collected too.
  gArea.gridWidth = 3;
  gArea.gridX = 2;
  gArea.gridY = 2;
  gArea.mapIndex = 10;
  gArea.minimapCount = 9;
  for (int i = 0; i < 9; ++i) gArea.minimap[i] = i == 4 ? piece : -1;
  gProgress.mapPieces[9] = 1;
  gProgress.mapPieces[11] = 1;
  draw();
  EXPECT_EQ(cellAt(470 + 100, 90), -1) << "other pieces do not count";
  gProgress.mapPieces[10] = 1;
  draw();
  EXPECT_NE(pixel(600, 90), 0u) << "piece 4, faint";
  // The piece is drawn blended, so its blue channel stays under the picture's 250.
  EXPECT_LT(pixel(600, 90) & 255, 250u);
  gHud.layout = 1;
  draw();
  EXPECT_EQ(pixel(600, 90), 0u) << "the menus' layout has no minimap";
  // The minimap slots are cleared before the picture is freed.
  for (int& h : gArea.minimap) h = -1;
  gArea.minimapCount = 0;
  plat::freeImage(piece);
}

TEST_F(HudBarTest, AilmentsRunOutThroughTheHud) {
  // ailmentFrames 1 keeps darkness through one draw and clears it on the next. With layout 1,
  // slowness stays even at zero frames.
  gPlayer.ailment = kAilmentDarkness;
  gPlayer.ailmentFrames = 1;
  draw();
  EXPECT_EQ(gPlayer.ailment, kAilmentDarkness);
  draw();
  EXPECT_EQ(gPlayer.ailment, kAilmentNone);
  gPlayer.ailment = kAilmentSlowness;
  gPlayer.ailmentFrames = 0;
  gHud.layout = 1;
  draw();
  EXPECT_EQ(gPlayer.ailment, kAilmentSlowness) << "menus do not count it down";
}

}  // namespace
