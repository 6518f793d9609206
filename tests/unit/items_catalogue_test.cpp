// The item catalogue: what receiving each of the 44 items changes, potions received twice, the
// True Eye's hidden blocks and the display names.
#include <cstring>

#include "items_test_fixture.h"
#include "ui/items.h"

namespace {

using itemstest::ItemsTest;

// The values items change, read from the game state, and the whole saved progress.
struct Snapshot {
  // strangeKey copies the progress flag kFlagStrangeKeyBought, and mapPiece holds the piece of the
  // current map index, or -1 when that index lies outside the saved maps.
  int pendingCoins, keys, life, maxLife, maxMagic, regen, defence, chargeLevel, strangeKey, mapPiece;
  double magic;
  int shotLevel[5];
  int items[24];
  Progress progress;

  // Reads gPlayer and gProgress as they are now. The range check on the map index keeps an index
  // such as 200 or -1 from being used on mapPieces, so it reads as -1 instead.
  static Snapshot take() {
    const Player& p = gPlayer;
    const int index = gArea.mapIndex;
    const int piece = index >= 0 && index < kSavedMaps ? gProgress.mapPieces[index] : -1;
    Snapshot s{p.pendingCoins, p.keys, p.life, p.maxLife, p.maxMagic, p.magicRegenLevel,
               p.defenceLevel, p.chargeLevel, gProgress.progressFlags[kFlagStrangeKeyBought],
               piece, p.magic, {}, {}, gProgress};
    // The two empty braces in the initializer zero the arrays, and these copies then fill them
    // from the player.
    std::memcpy(s.shotLevel, p.shotLevel, sizeof s.shotLevel);
    std::memcpy(s.items, p.items, sizeof s.items);
    return s;
  }
  // Every value the same, the progress byte for byte.
  bool operator==(const Snapshot& o) const {
    // Unlike the field-by-field checks in the grant test, magic is compared with plain == here.
    // The whole Progress record is compared with memcmp, so any byte written anywhere in the saved
    // progress makes two snapshots unequal.
    return pendingCoins == o.pendingCoins && keys == o.keys && life == o.life && maxLife == o.maxLife &&
           maxMagic == o.maxMagic && regen == o.regen && defence == o.defence && chargeLevel == o.chargeLevel &&
           strangeKey == o.strangeKey && mapPiece == o.mapPiece && magic == o.magic &&
           std::memcmp(shotLevel, o.shotLevel, sizeof shotLevel) == 0 &&
           std::memcmp(items, o.items, sizeof items) == 0 &&
           std::memcmp(&progress, &o.progress, sizeof progress) == 0;
  }
};

// The change each item makes: to the counters, to one shot level and to one held flag.
enum Field { kNone, kPending, kKeys, kLifeAndMax, kMagicAndMax, kRegen, kDefence, kShot, kCharge,
             kStrangeKey, kMapPiece };
// One row of kExpected: the item id, which counter it moves, by how much, and which held flag it
// sets.
struct Expect {
  int id;
  Field field;
  int amount;    // counter change; the shot index for kShot
  int heldFlag;  // ItemFlags index newly set, -1 none
};

// Rows run in id order from 0 to 43. For example, row 13 (kLifeAndMax, 5) expects life 100 to
// become 105 and maxLife to rise by 5. Ids 9 to 12 and 23 to 40 only set held flags 0 to 3 and 4
// to 21, and id 42 changes nothing at all.
constexpr Expect kExpected[] = {
  {0, kPending, 1, -1},    {1, kPending, 5, -1},    {2, kPending, 20, -1},   {3, kPending, 30, -1},
  {4, kPending, 50, -1},   {5, kPending, 100, -1},  {6, kPending, 200, -1},  {7, kPending, 300, -1},
  {8, kKeys, 3, -1},
  {9, kNone, 0, 0},        {10, kNone, 0, 1},       {11, kNone, 0, 2},       {12, kNone, 0, 3},
  {13, kLifeAndMax, 5, -1}, {14, kMagicAndMax, 5, -1},
  {15, kRegen, 1, -1},     {16, kDefence, 1, -1},
  {17, kShot, 0, -1},      {18, kShot, 1, -1},      {19, kShot, 2, -1},      {20, kShot, 3, -1},
  {21, kShot, 4, -1},      {22, kCharge, 1, -1},
  {23, kNone, 0, 4},  {24, kNone, 0, 5},  {25, kNone, 0, 6},  {26, kNone, 0, 7},  {27, kNone, 0, 8},
  {28, kNone, 0, 9},  {29, kNone, 0, 10}, {30, kNone, 0, 11}, {31, kNone, 0, 12}, {32, kNone, 0, 13},
  {33, kNone, 0, 14}, {34, kNone, 0, 15}, {35, kNone, 0, 16}, {36, kNone, 0, 17}, {37, kNone, 0, 18},
  {38, kNone, 0, 19}, {39, kNone, 0, 20}, {40, kNone, 0, 21},
  {41, kStrangeKey, 1, -1}, {42, kNone, 0, -1}, {43, kMapPiece, 1, -1},
};
// Ties the table to kItemCount, so a new item fails to compile until it has a row.
static_assert(sizeof(kExpected) / sizeof(kExpected[0]) == kItemCount);

TEST_F(ItemsTest, GrantItemChangesExactlyWhatEachItemGives) {
  // The map index must lie inside the saved maps, or the map piece row (id 43) would expect a
  // change that take() cannot see.
  gArea.mapIndex = 42;
  for (const Expect& e : kExpected) {
    SCOPED_TRACE("ItemId " + std::to_string(e.id));
    // Every row starts from a fresh player and progress, so no item's effect carries into the next
    // row.
    gPlayer.reset();
    gProgress.reset();
    gPlayer.life = 100;  // below the maximum, so a refill would show
    gPlayer.magic = 60.5;
    // want begins as the state before the grant, and the switch adds only the single change the
    // row names.
    Snapshot want = Snapshot::take();
    switch (e.field) {
      case kPending: want.pendingCoins += e.amount; break;
      case kKeys: want.keys += e.amount; break;
      case kLifeAndMax: want.life += e.amount; want.maxLife += e.amount; break;
      case kMagicAndMax: want.magic += e.amount; want.maxMagic += e.amount; break;
      case kRegen: want.regen += e.amount; break;
      case kDefence: want.defence += e.amount; break;
      // For kShot the amount is the shot index: item 17 raises shotLevel[0] by one, and item 21
      // raises shotLevel[4].
      case kShot: want.shotLevel[e.amount] += 1; break;
      case kCharge: want.chargeLevel += e.amount; break;
      case kStrangeKey: want.strangeKey = 1; break;
      case kMapPiece: want.mapPiece = 1; break;
      case kNone: break;
    }
    if (e.heldFlag >= 0) want.items[e.heldFlag] = 1;
    // Stops the row at once if the held-flag mapping disagrees with the table, because the items
    // comparison below depends on it.
    ASSERT_EQ(itemFlagIndex(e.id), e.heldFlag);

    grantItem(e.id);

    const Snapshot got = Snapshot::take();
    EXPECT_EQ(got.pendingCoins, want.pendingCoins);
    EXPECT_EQ(got.keys, want.keys);
    EXPECT_EQ(got.life, want.life);
    EXPECT_EQ(got.maxLife, want.maxLife);
    EXPECT_DOUBLE_EQ(got.magic, want.magic);
    EXPECT_EQ(got.maxMagic, want.maxMagic);
    EXPECT_EQ(got.regen, want.regen);
    EXPECT_EQ(got.defence, want.defence);
    EXPECT_EQ(got.chargeLevel, want.chargeLevel);
    EXPECT_EQ(got.strangeKey, want.strangeKey);
    EXPECT_EQ(got.mapPiece, want.mapPiece);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got.shotLevel[i], want.shotLevel[i]) << "shot " << i;
    for (int i = 0; i < 24; ++i) EXPECT_EQ(got.items[i], want.items[i]) << "flag " << i;
  }
}

// -1 lies below the catalogue, 44 equals kItemCount, and 47 and 1000 lie further past it. The
// whole snapshot, including every progress byte, must stay equal.
TEST_F(ItemsTest, UnknownItemCodesChangeNothing) {
  for (int id : {-1, 44, 47, 1000}) {
    SCOPED_TRACE(id);
    gPlayer.reset();
    const Snapshot before = Snapshot::take();
    grantItem(id);
    EXPECT_TRUE(Snapshot::take() == before);
    EXPECT_TRUE(itemName(id).empty());
  }
}

// Only the second potion of a kind, received while one is already held, refills its gauge to the
// maximum. The held flag stays set afterwards.
TEST_F(ItemsTest, ASecondPotionRefillsAndOneStaysHeld) {
  Player& p = gPlayer;
  p.life = 3;
  p.magic = 7.25;
  grantItem(kItemLifePotion);
  grantItem(kItemMagicPotion);
  EXPECT_EQ(p.life, 3) << "the first potion only goes into the bag";
  EXPECT_DOUBLE_EQ(p.magic, 7.25);
  grantItem(kItemLifePotion);
  EXPECT_EQ(p.life, p.maxLife);
  EXPECT_DOUBLE_EQ(p.magic, 7.25) << "a life potion leaves magic alone";
  grantItem(kItemMagicPotion);
  EXPECT_DOUBLE_EQ(p.magic, p.maxMagic);
  EXPECT_EQ(p.items[itemFlagIndex(kItemLifePotion)], 1);
  EXPECT_EQ(p.items[itemFlagIndex(kItemMagicPotion)], 1);
}

// Gives tile 16 the hidden attribute and places it in two cells. The grant must replace both with
// kTileRevealed immediately, with no frame in between.
TEST_F(ItemsTest, TrueEyeRevealsHiddenBlocksAtOnce) {
  gTiles.attributes[16] = kAttrHidden;
  tileAt(10, 20) = 16;
  tileAt(11, 20) = 16;
  grantItem(kItemTrueEye);
  EXPECT_EQ(tileAt(10, 20), kTileRevealed);
  EXPECT_EQ(tileAt(11, 20), kTileRevealed);
}

// For both indexes take() reports mapPiece as -1, so the equality check rests on the rest of the
// progress bytes staying untouched.
TEST_F(ItemsTest, MapPieceOutsideTheSavedMapsIsIgnored) {
  for (int index : {200, -1}) {
    gArea.mapIndex = index;
    const Snapshot before = Snapshot::take();
    grantItem(kItemMapPiece);  // must not write past the flags
    EXPECT_TRUE(Snapshot::take() == before) << "map index " << index;
  }
  // An index inside the saved maps does record its piece.
  gArea.mapIndex = 7;
  grantItem(kItemMapPiece);
  EXPECT_EQ(gProgress.mapPieces[7], 1);
}

TEST_F(ItemsTest, DisplayNamesAndCoinValues) {
  EXPECT_EQ(itemName(kItemCoin300), SJ("コイン"));
  EXPECT_EQ(itemName(kItemKeys3), SJ("鍵 × 3"));
  EXPECT_EQ(itemName(kItemStateGuardBeta), SJ("ステイトガードβ"));
  EXPECT_EQ(itemName(kItemNothing), SJ("無し"));
  EXPECT_EQ(itemName(kItemMapPiece), SJ("マップピース"));
  // Coin values for ids 0 to 7, the same amounts that kExpected adds to pendingCoins. A non-coin
  // item such as kItemKeys3 is worth 0.
  const int coins[] = {1, 5, 20, 30, 50, 100, 200, 300};
  for (int id = 0; id < 8; ++id) EXPECT_EQ(coinValue(id), coins[id]);
  EXPECT_EQ(coinValue(kItemKeys3), 0);
}

}  // namespace
