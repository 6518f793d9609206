// Shops: the price rule with and without the gold card, every purchase check and its message,
// the sold flags (kept in the save, shared by every shop, never written outside the 32), and
// the shop file read line by line.
#include <cstring>

#include "items_test_fixture.h"
#include "ui/items.h"
#include "ui/shop.h"

namespace {

using itemstest::gScript;
using itemstest::ItemsTest;
using itemstest::kOk;
using itemstest::kUp;

class Shop : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    gShop.reset();
  }
  // Slot 0 sells an item at a rate with a sold flag.
  static ShopSlot& offer(int itemId, int rate, int soldFlag) {
    setUpShopSlot(gShop.slots[0], itemId, rate, soldFlag);
    return gShop.slots[0];
  }
  static std::string buy() { return purchase(0).message.toUtf8(); }
};

TEST_F(Shop, PriceIsRateTimesBaseOverAHundredAndTheGoldCardTakesAFifthOff) {
  struct Case {
    int itemId, rate;
    bool goldCard;
    int price;
  } cases[] = {
    {kItemMagicUp, 150, false, 450},   // 150 x 300 / 100
    {kItemMagicUp, 150, true, 360},
    {kItemKeys3, 33, false, 21},       // 2112 / 100
    {kItemKeys3, 33, true, 16},        // 16.8 truncated
    {kItemLifePotion, 100, false, 72},
    {kItemLifePotion, 100, true, 57},  // 57.6 truncated
    {kItemGoldCard, 100, false, 400},
    {kItemMapPiece, 100, false, 800},
    {kItemStrangeKey, 100, false, 1200},
    {kItemLifePotion, 0, false, 0},    // a rate of 0 gives it away
    {kItemAirDash, 100, false, 0},     // not sold in shops: base price 0
    {kItemNothing, 100, false, 0},
    {-5, 100, false, 0},
    {kItemLifePotion, 2000000000, false, 1440000000},  // far too large a rate still prices
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.itemId) + " at " + std::to_string(c.rate) + (c.goldCard ? " with the card" : ""));
    EXPECT_EQ(shopPrice(c.itemId, c.rate, c.goldCard), c.price);
  }
  EXPECT_EQ(shopPriceText(57), "  57");
  EXPECT_EQ(shopPriceText(1200), "1200");
  EXPECT_EQ(shopPriceText(0), "   0");

  // A slot prices with the card the hero holds.
  gPlayer.items[itemFlagIndex(kItemGoldCard)] = 1;
  EXPECT_EQ(offer(kItemLifePotion, 100, -1).price, 57);
  EXPECT_EQ(gShop.slots[0].priceText, "  57");
  EXPECT_EQ(gShop.slots[0].name.toUtf8(), "ライフポーション");
  // Anything the shops do not sell has no name and no description.
  offer(kItemAirDash, 100, -1);
  EXPECT_TRUE(gShop.slots[0].name.empty());
  EXPECT_TRUE(gShop.slots[0].line1.empty());
}

TEST_F(Shop, PurchaseChecksRefuseAndExplain) {
  struct Case {
    const char* what;
    int itemId, rate, soldFlag;
    int coins, keys;
    bool potionHeld;  // the item itself is held already
    bool bought;
    const char* message;
    int coinsAfter, keysAfter;
  } cases[] = {
    {"enough coins", kItemMagicUp, 100, -1, 500, 8, false, true, "マジックアップを購入しました。", 200, 8},
    {"exactly the price", kItemMagicUp, 100, -1, 300, 8, false, true, "マジックアップを購入しました。", 0, 8},
    {"one coin short", kItemMagicUp, 100, -1, 299, 8, false, false, "所持コインが足りません。", 299, 8},
    {"a potion already held", kItemLifePotion, 100, -1, 500, 8, true, false,
     "ライフポーションはすでに所持しています。", 500, 8},
    {"held and too dear: the later check speaks", kItemLifePotion, 100, -1, 10, 8, true, false,
     "所持コインが足りません。", 10, 8},
    {"a magic potion already held", kItemMagicPotion, 100, -1, 500, 8, true, false,
     "マジックポーションはすでに所持しています。", 500, 8},
    {"a return crystal already held", kItemReturnCrystal, 100, -1, 500, 8, true, false,
     "リターンクリスタルはすでに所持しています。", 500, 8},
    {"a second save crystal while one is held", kItemSaveCrystal, 100, -1, 500, 8, true, false,
     "セーブクリスタルはすでに所持しています。", 500, 8},
    {"a save crystal when none is held", kItemSaveCrystal, 100, -1, 500, 8, false, true,
     "セーブクリスタルを購入しました。", 300, 8},
    {"keys with 98 held end at 99", kItemKeys3, 100, -1, 500, 98, false, true, "鍵 × 3を購入しました。", 436, 99},
    {"keys with 99 held", kItemKeys3, 100, -1, 500, 99, false, false, "鍵はこれ以上所持できません。", 500, 99},
    {"an item nobody sells is free and grants nothing", kItemAirDash, 100, -1, 5, 8, false, true, "を購入しました。",
     5, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gPlayer.reset();
    gPlayer.coins = c.coins;
    gPlayer.keys = c.keys;
    if (c.potionHeld) gPlayer.items[itemFlagIndex(c.itemId)] = 1;
    offer(c.itemId, c.rate, c.soldFlag);
    const PurchaseResult r = purchase(0);
    EXPECT_EQ(r.bought, c.bought);
    EXPECT_EQ(r.message.toUtf8(), c.message);
    EXPECT_EQ(gPlayer.coins, c.coinsAfter);
    EXPECT_EQ(gPlayer.keys, c.keysAfter);
  }
  EXPECT_FALSE(hasItem(kItemAirDash));
}

TEST_F(Shop, ABoughtItemIsGranted) {
  gPlayer.coins = 5000;
  offer(kItemMagicUp, 100, -1);
  purchase(0);
  EXPECT_EQ(gPlayer.maxMagic, 133);
  offer(kItemLifePotion, 100, -1);
  purchase(0);
  EXPECT_TRUE(hasItem(kItemLifePotion));
  offer(kItemGoldCard, 100, 3);
  purchase(0);
  EXPECT_TRUE(hasItem(kItemGoldCard));
  EXPECT_EQ(gPlayer.coins, 5000 - 300 - 72 - 400);
}

TEST_F(Shop, ASoldFlagSellsOutForGoodAndOnlyTheThirtyTwoFlagsExist) {
  gPlayer.coins = 5000;
  // Index 5: sold out at once, and a second try is refused without taking coins.
  offer(kItemLifeUp, 100, 5);
  EXPECT_EQ(buy(), "ライフアップを購入しました。");
  EXPECT_EQ(gShop.slots[0].price, -1);
  EXPECT_EQ(gProgress.shopSold[5], 1);
  EXPECT_TRUE(shopSoldOut(5));
  EXPECT_EQ(buy(), "ライフアップは売り切れです。");
  EXPECT_EQ(gPlayer.coins, 4700);
  EXPECT_EQ(gPlayer.maxLife, 133);

  // Index -1 never sells out: potions can be bought again once used.
  offer(kItemMagicPotion, 100, -1);
  purchase(0);
  gPlayer.items[1] = 0;
  EXPECT_EQ(buy(), "マジックポーションを購入しました。");

  // An index outside 0..31 touches no saved flag; the slot sells out for this visit only.
  for (int bad : {32, 40, 1000, -2, -100000}) {
    SCOPED_TRACE(bad);
    Progress before = gProgress;
    offer(kItemMagicUp, 100, bad);
    EXPECT_EQ(buy(), "マジックアップを購入しました。");
    EXPECT_EQ(std::memcmp(&before.progressFlags, &gProgress.progressFlags,
                          offsetof(Progress, playTime) - offsetof(Progress, progressFlags)),
              0);
    EXPECT_FALSE(shopSoldOut(bad));
  }
}

TEST_F(Shop, TheSoldFlagSurvivesASaveAndShowsInEveryShop) {
  writeMap("Slime_2-2", itemstest::floorMap());
  ASSERT_EQ(load("Slime_2-2"), 1);
  gApp.saveSlot = 1;
  gPlayer.coins = 900;
  offer(kItemMagicUp, 100, 5);
  purchase(0);
  ASSERT_EQ(saveGame(1), 1);
  resetNewGame();
  EXPECT_EQ(gProgress.shopSold[5], 0);
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gProgress.shopSold[5], 1);

  // Another shop whose second slot uses index 5: the frame shows it sold out and prices it -1.
  gApp.menuBackground = plat::makeScreenImage(640, 480);
  gShop.reset();
  setUpShopSlot(gShop.slots[0], kItemLifePotion, 100, -1);
  setUpShopSlot(gShop.slots[1], kItemMagicRecovery, 100, 5);
  EXPECT_EQ(gShop.slots[1].price, 1000);
  readInput();
  shopFrame();
  EXPECT_EQ(gShop.slots[1].price, -1);
  EXPECT_EQ(gShop.slots[0].price, 72);
}

TEST_F(Shop, AShopFileIsReadLineByLine) {
  const std::string full =
      "よろず屋\nbg_shop02.png\nchara_shop01.png\n--\n8\n33\n-1\n--\n9\n100\n-1\n--\n14\n150\n2\n--\n34\n 80abc\n31\n";
  writeText("text/[SHOP] Slime_2-2_05-07.txt", full);
  const GameString path = shopFilePath(GameString("Slime_2-2"), 5, 7);
  EXPECT_EQ(path.toUtf8(), root_.string() + "\\text\\[SHOP] Slime_2-2_05-07.txt");
  ShopFile f;
  ASSERT_EQ(readShopFile(path, f), 1);
  EXPECT_EQ(f.lines, 19);
  EXPECT_EQ(f.title.toUtf8(), "よろず屋");
  EXPECT_EQ(f.picture, "bg_shop02.png");
  EXPECT_EQ(f.keeper, "chara_shop01.png");
  const int ids[4] = {8, 9, 14, 34}, rates[4] = {33, 100, 150, 80}, flags[4] = {-1, -1, 2, 31};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.itemId[i], ids[i]);
    EXPECT_EQ(f.rate[i], rates[i]);
    EXPECT_EQ(f.soldFlag[i], flags[i]);
  }

  // A short file: what is there is used, the rest is empty and 0.
  writeText("text/short.txt", "店\r\nbg.png\r\n-\r\n--\r\n13\r\n");
  ASSERT_EQ(readShopFile(assetPath("\\text\\short.txt"), f), 1);
  EXPECT_EQ(f.lines, 5);
  EXPECT_EQ(f.keeper, "-");
  EXPECT_EQ(f.itemId[0], 13);
  EXPECT_EQ(f.rate[0], 0);
  EXPECT_EQ(f.soldFlag[0], 0);
  EXPECT_EQ(f.itemId[3], 0);

  // A line longer than 255 bytes keeps whole characters only: 127 two-byte characters.
  std::string longTitle;
  for (int i = 0; i < 200; ++i) longTitle += "あ";
  writeText("text/long.txt", longTitle + "\n");
  ASSERT_EQ(readShopFile(assetPath("\\text\\long.txt"), f), 1);
  EXPECT_EQ(f.title.size(), 254u);

  EXPECT_EQ(readShopFile(assetPath("\\text\\missing.txt"), f), 0);
}

TEST_F(Shop, PictureNamesStayInsideTheDataFolder) {
  for (const char* ok : {"bg_shop01.png", "chara_shop02.png", "-"}) EXPECT_TRUE(shopPictureNameSafe(GameString(ok))) << ok;
  for (const char* bad : {"..\\save\\SaveData01.sav", "../x.png", "a/b.png", "a\\b.png", "c:x.png", ""})
    EXPECT_FALSE(shopPictureNameSafe(GameString(bad))) << bad;
  // A two-byte character whose second byte is a backslash is no folder separator.
  EXPECT_TRUE(shopPictureNameSafe(SJ("ソ.png")));
}

// Through the field: the shop tile opens the shop; without a shop file it does nothing.
TEST_F(Shop, TheShopTileOpensItsShopOrNothing) {
  writeMap("Slime_2-2", itemstest::floorMap());
  ASSERT_EQ(load("Slime_2-2"), 1);
  gApp.menuBackground = plat::makeScreenImage(640, 480);
  placeHero(4 * 32, 7 * 32);  // reference tile (5, 7)
  gPlayer.fieldEvent = kEventShop;
  openShop();
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gScript.frame, 0) << "no fade without a shop";

  writeText("text/[SHOP] Slime_2-2_05-07.txt",
            "店\n..\\..\\secret.png\n-\n--\n9\n100\n-1\n--\n10\n100\n-1\n--\n8\n50\n-1\n--\n99\n100\n-1\n");
  openShop();
  EXPECT_EQ(gApp.scene, kSceneShop);
  EXPECT_EQ(gShop.slots[2].price, 32);
  EXPECT_EQ(gShop.slots[3].price, 0);
  EXPECT_EQ(gShop.selection, 0);
}

// A purchase through the shop frame: decide, "はい", the message, and the coins gone.
TEST_F(Shop, BuyingThroughTheFrameAsksThenTells) {
  gApp.menuBackground = plat::makeScreenImage(640, 480);
  gPlayer.coins = 100;
  offer(kItemLifePotion, 100, -1);
  // Frame 1 decides; the question is up from frame 18; up, decide; the message opens after the
  // question's closing and waits for decide.
  const int q = 18;
  gScript.holds = {{1, 1, kOk}, {q, q, kUp}, {q + 10, q + 10, kOk}, {q + 60, q + 60, kOk}};
  readInput();
  shopFrame();
  EXPECT_EQ(gPlayer.coins, 28);
  EXPECT_TRUE(hasItem(kItemLifePotion));
  EXPECT_EQ(gApp.scene, kSceneField) << "the scene is untouched by a purchase";
  EXPECT_EQ(gScript.frame, q + 60 + 16) << "the message was confirmed and closed";
}

}  // namespace
