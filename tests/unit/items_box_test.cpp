// Treasure boxes: the probe ahead of the hero, slot order, keys spent and gained, walled-in
// boxes, the messages of shot items and the gem halves, leaving on quit, and the souls' jingle.
#include "items_test_fixture.h"
#include "ui/items.h"
#include "ui/treasure_box.h"

namespace {

namespace fs = std::filesystem;
using itemstest::gScript;
using itemstest::Hold;
using itemstest::ItemsTest;
using itemstest::kOk;

// The box window opens in 16 frames, the wait starts one frame later.
constexpr int kOpenFrames = 16;

TEST(BoxProbe, ColumnFollowsTheDirectionOfMotion) {
  struct Case {
    int px;
    double vx;
    int column;
  } cases[] = {
    {100, 0.0, 4},   // standing: the sprite's centre (132)
    {100, 2.5, 4},   // moving right: 148
    {100, -2.5, 3},  // moving left: 116
    {90, 0.0, 3},    // 122
    {90, 0.1, 4},    // 138
    {90, -0.1, 3},   // 106
  };
  for (const Case& c : cases) EXPECT_EQ(boxProbe(c.px, 300, c.vx).column, c.column) << c.px << " " << c.vx;
  const BoxProbe p = boxProbe(0, 300, 0.0);
  EXPECT_EQ(p.rows[0], 9);   // 308
  EXPECT_EQ(p.rows[1], 10);  // 332
  EXPECT_EQ(p.rows[2], 11);  // 356
}

TEST_F(ItemsTest, TheFirstClosedBoxInSlotOrderIsTaken) {
  gMap.boxCount = 4;
  gMap.boxes[0] = {4, 10, 1, 0};  // open: never taken again
  gMap.boxes[1] = {4, 11, 2, 1};  // lowest row of the probe
  gMap.boxes[2] = {5, 9, 3, 1};   // another column
  gMap.boxes[3] = {4, 9, 4, 1};   // top row of the probe, a later slot
  const BoxProbe probe = boxProbe(100, 300, 0.0);
  EXPECT_EQ(findProbedBox(probe), 1);
  gMap.boxes[1].closed = 0;
  EXPECT_EQ(findProbedBox(probe), 3);
  gMap.boxes[3].y = 12;  // below the hero's feet
  EXPECT_EQ(findProbedBox(probe), -1);
}

class BoxOpening : public ItemsTest {
 protected:
  // A box at column 10, row 20 with the hero standing right in front of it (probe column 10).
  void SetUp() override {
    ItemsTest::SetUp();
    mapfile::MapFile m = itemstest::floorMap();
    m.boxes.push_back({10, 20, kItemCoin20});
    writeMap("Slime_2-1", m);
    ASSERT_EQ(load("Slime_2-1"), 1);
    ASSERT_EQ(gArea.mapIndex, 7);
    placeHero(10 * 32 - 32, 20 * 32 - 32);
  }
  void setContent(int content) { gMap.boxes[0].content = content; }
  void open() {
    gScript.frame = 0;
    checkTreasureBox();
  }
};

TEST_F(BoxOpening, KeysDecideWhetherAndWhatABoxCosts) {
  struct Case {
    const char* what;
    int content;
    int keysBefore;
    int keysAfter;
    int opened;
  } cases[] = {
    {"no key: nothing opens", kItemCoin20, 0, 0, 0},
    {"the empty box still costs a key", kItemNothing, 2, 1, 1},
    {"three keys found with the last key leave three", kItemKeys3, 1, 3, 1},
    {"keys stop at 99", kItemKeys3, 99, 99, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gMap.boxes[0].closed = 1;
    gProgress.openedBoxes[7][0] = 0;
    setContent(c.content);
    gPlayer.keys = c.keysBefore;
    gScript.holds = {{kOpenFrames + 2, kOpenFrames + 2, kOk}};
    open();
    EXPECT_EQ(gPlayer.keys, c.keysAfter);
    EXPECT_EQ(gMap.boxes[0].closed, c.opened ? 0 : 1);
    EXPECT_EQ(gProgress.openedBoxes[7][0], c.opened);
    if (!c.opened) {
      EXPECT_EQ(gScript.presents, 0) << "nothing is drawn";
    }
  }
}

TEST_F(BoxOpening, OpeningGrantsTheContentAndWaitsForDecide) {
  gPlayer.coins = 9995;
  gScript.holds = {{kOpenFrames + 10, kOpenFrames + 10, kOk}};
  open();
  EXPECT_EQ(gPlayer.pendingCoins, 20) << "coins arrive later, one per frame";
  EXPECT_EQ(gMap.boxes[0].closed, 0);
  EXPECT_EQ(gPlayer.keys, 7);
  // 16 opening frames, one read before the wait, the wait until the press, 16 closing frames.
  EXPECT_EQ(gScript.frame, kOpenFrames + 10 + 16);
  EXPECT_EQ(gPlayer.jumpLatch, 1) << "buttons still held act only after release";

  // A box that is open is passed by; the next frame opens nothing.
  gScript.presents = 0;
  open();
  EXPECT_EQ(gScript.presents, 0);
}

TEST_F(BoxOpening, AWalledInBoxStaysShut) {
  gTiles.attributes[7] = 11;
  tileAt(10, 20) = 7;
  open();
  EXPECT_EQ(gMap.boxes[0].closed, 1);
  EXPECT_EQ(gPlayer.keys, 8);
  EXPECT_EQ(gScript.presents, 0);
  gTiles.attributes[7] = 10;  // a box on a tile of attribute 10 opens
  gScript.holds = {{kOpenFrames + 2, kOpenFrames + 2, kOk}};
  open();
  EXPECT_EQ(gMap.boxes[0].closed, 0);
}

TEST_F(BoxOpening, QuittingDuringTheMessageLeavesTheBoxClosedAndTheKeyUnspent) {
  for (bool closeWindow : {true, false}) {
    SCOPED_TRACE(closeWindow ? "window closed" : "Escape: back to the title");
    gApp.scene = kSceneField;
    gApp.quitRequest = 0;
    gPlayer.pendingCoins = 0;
    gScript = itemstest::Script{};
    if (closeWindow) gScript.closeAt = kOpenFrames + 5;
    else gScript.escapeAt = kOpenFrames + 5;
    open();
    EXPECT_EQ(gMap.boxes[0].closed, 1);
    EXPECT_EQ(gProgress.openedBoxes[7][0], 0);
    EXPECT_EQ(gPlayer.keys, 8);
    EXPECT_EQ(gPlayer.pendingCoins, 20) << "the content was granted when the window opened";
    if (closeWindow) {
      EXPECT_EQ(gScript.frame, kOpenFrames + 5) << "no closing animation";
    } else {
      EXPECT_EQ(gApp.scene, kSceneTitle);
    }
  }
}

TEST_F(ItemsTest, ShotItemsAreLearnedFirstAndRaisedAfter) {
  struct Case {
    int id;
    const char* learned2;
    const char* learned3;
    const char* raised2;
    const char* raised3;
  } cases[] = {
    {kItemStorm, "ストームショットを覚えました！", "扇状に弾を放つ広範囲型ショットです。",
     "ストームショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"},
    {kItemGravity, "グラヴィティショットを覚えました！", "敵を吹き飛ばす高威力のショットです。",
     "グラヴィティショットLVが上がりました！", "ショットの威力と飛距離が強化されます。"},
    {kItemCharge, "チャージショットを覚えました！", "最高威力を誇るショットです。",
     "チャージショットLVが上がりました！", "ショットの性能が強化されます。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    BoxMessageLines first = boxMessage(c.id);
    EXPECT_EQ(first.lines[1], GameString::fromUtf8(c.learned2));
    EXPECT_EQ(first.lines[2], GameString::fromUtf8(c.learned3));
    grantItem(c.id);
    BoxMessageLines second = boxMessage(c.id);
    EXPECT_EQ(second.lines[0], first.lines[0]);
    EXPECT_EQ(second.lines[1], GameString::fromUtf8(c.raised2));
    EXPECT_EQ(second.lines[2], GameString::fromUtf8(c.raised3));
  }
  // The gatling shot is known from the start and always levels up, even from level 0.
  gPlayer.shotLevel[0] = 0;
  EXPECT_EQ(boxMessage(kItemGatling).lines[1], SJ("ガトリングショットLVが上がりました！"));
}

TEST_F(ItemsTest, BoxMessagesOfSpecialContents) {
  BoxMessageLines coins = boxMessage(kItemCoin300);
  EXPECT_EQ(coins.lines[0], SJ("Get : コイン 300枚"));
  EXPECT_EQ(coins.lines[1], SJ("コインが300枚増えました！"));
  EXPECT_TRUE(coins.lines[2].empty());
  // The gem halves have no "Get" line; the right half's description has no full stop.
  BoxMessageLines alpha = boxMessage(kItemStateGuardAlpha);
  EXPECT_TRUE(alpha.lines[0].empty());
  EXPECT_EQ(alpha.lines[1], SJ("高価そうな宝石の左半分の断片。"));
  BoxMessageLines beta = boxMessage(kItemStateGuardBeta);
  EXPECT_TRUE(beta.lines[0].empty());
  EXPECT_EQ(beta.lines[1], SJ("高価そうな宝石の右半分の断片"));
  // The strange key and codes past the catalogue say nothing.
  for (int content : {int(kItemStrangeKey), 44, 47}) {
    BoxMessageLines m = boxMessage(content);
    for (const GameString& line : m.lines) EXPECT_TRUE(line.empty()) << content;
  }
}

TEST_F(BoxOpening, AStrangeKeyInABoxGrantsNothing) {
  setContent(kItemStrangeKey);
  gScript.holds = {{kOpenFrames + 2, kOpenFrames + 2, kOk}};
  open();
  EXPECT_EQ(gProgress.progressFlags[kFlagStrangeKeyBought], 0);
  EXPECT_EQ(gMap.boxes[0].closed, 0);
  EXPECT_EQ(gPlayer.keys, 7);
}

// The soul's jingle plays to its end (the headless clock jumps by its length) only above volume
// 60. Needs the content pack's sound folder (the unit tests depend on the content target).
TEST_F(BoxOpening, SoulJingleNeedsAVolumeAbove60) {
  const fs::path jingle = fs::path(HB3_GAME_DIR) / "sound" / "BGM_StoneGet.mp3";
  ASSERT_TRUE(fs::exists(jingle)) << "the content pack is not built";
  fs::remove(root_ / "sound");
  fs::create_directory_symlink(fs::path(HB3_GAME_DIR) / "sound", root_ / "sound");
  int elapsed[2] = {};
  const int volumes[2] = {60, 61};
  for (int i = 0; i < 2; ++i) {
    gMap.boxes[0].closed = 1;
    setContent(kItemFireSoul);
    gSettings.volume = volumes[i];
    gScript = itemstest::Script{};
    gScript.holds = {{kOpenFrames + 3, kOpenFrames + 3, kOk}};
    const int32_t start = plat::tickCount();
    open();
    elapsed[i] = plat::tickCount() - start;
    EXPECT_EQ(gMap.boxes[0].closed, 0);
  }
  EXPECT_GT(elapsed[1] - elapsed[0], 500)
      << "volume 61 plays the jingle, volume 60 does not: " << elapsed[0] << " / " << elapsed[1];
}

}  // namespace
