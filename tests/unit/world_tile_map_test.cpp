// Tile queries, pools, vanishing blocks and hidden tiles.
#include "ui/items.h"
#include "world_test_fixture.h"

namespace {

using worldtest::WorldTest;

// The playfield is 76 x 47 cells of 32 px, so x 0..2431 and y 0..1503 are read. Pixel (2432, 330)
// falls in cell (76, 10), which holds tile 5, and (330, 1504) in cell (10, 47), yet both must give
// 0. Plain division sends -31 to cell 0, where tile 6 has attribute 16; 0 is expected.
TEST_F(WorldTest, TileAttributeAtCoversThePlayfieldOnly) {
  gTiles.attributes[5] = 21;
  gTiles.attributes[6] = 16;
  tileAt(75, 46) = 5;
  tileAt(0, 0) = 6;
  tileAt(76, 10) = 5;  // stored, outside the playfield
  tileAt(10, 47) = 5;
  struct Case {
    int x, y, attribute;
  };
  const Case cases[] = {
    {2431, 1503, 21}, {2400, 1472, 21}, {0, 0, 16}, {31, 31, 16}, {32, 0, 0},
    {2432, 0, 0},     {-1, 0, 0},       {0, -1, 0}, {2432, 330, 0}, {330, 1504, 0},
    {-31, 5, 0},      {5, -31, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(tileAttributeAt(c.x, c.y), c.attribute) << c.x << "," << c.y;
  // Reading by cell skips the playfield check and reaches column 76, but column 78 and row 48 lie
  // outside the stored grid.
  EXPECT_EQ(tileCellAttribute(76, 10), 21) << "the stored grid is still readable by cell";
  EXPECT_EQ(tileCellAttribute(78, 10), 0);
  EXPECT_EQ(tileCellAttribute(0, 48), 0);
}

// Tile 255 is the last index with an attribute. Tiles 256 and -7 must read 0, not an entry outside
// the table.
TEST_F(WorldTest, TileNumbersOutsideTheAttributeTableHaveNone) {
  gTiles.attributes[255] = 30;
  tileAt(3, 3) = 255;
  tileAt(4, 3) = 256;
  tileAt(5, 3) = -7;
  EXPECT_EQ(tileAttributeAt(3 * 32, 3 * 32), 30);
  EXPECT_EQ(tileAttributeAt(4 * 32, 3 * 32), 0);
  EXPECT_EQ(tileAttributeAt(5 * 32, 3 * 32), 0);
}

// Arguments go left, right, top, bottom, and both edges count as inside.
TEST(WorldPointInRect, BoundsAreInclusive) {
  struct Case {
    int px, py, left, right, top, bottom, inside;
  };
  const Case cases[] = {
    {10, 10, 10, 20, 10, 20, 1}, {20, 20, 10, 20, 10, 20, 1}, {9, 15, 10, 20, 10, 20, 0},
    {21, 15, 10, 20, 10, 20, 0}, {15, 9, 10, 20, 10, 20, 0},  {15, 21, 10, 20, 10, 20, 0},
    {5, 5, 10, 0, 0, 10, 0},  // an empty span holds nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pointInRect(c.px, c.py, c.left, c.right, c.top, c.bottom), c.inside) << c.px << "," << c.py;
  }
}

// Each pool gives its lowest unused index, even below a used one (effects 0 and 2 taken give 1).
// An enemy counts as used only while its life is above 0. Pool kinds outside the known ones, and
// full pools, give -1.
TEST_F(WorldTest, FindFreeSlotTakesTheLowestFreeRecordOfEachPool) {
  gPools.playerShots[0].inUse = 1;
  gPools.playerShots[1].inUse = 1;
  gPools.enemyShots[0].inUse = 1;
  gPools.effects[0].inUse = 1;
  gPools.effects[2].inUse = 1;
  gPools.drops[0].inUse = 1;
  gPools.vanishing[0].inUse = 1;
  gPools.vanishing[1].inUse = 1;
  gPools.vanishing[2].inUse = 1;
  gEnemies.enemies[0].life = 5;
  gEnemies.enemies[1].life = 0;
  gEnemies.enemies[1].maxLife = 99;  // leftovers of a dead enemy do not keep the slot
  EXPECT_EQ(findFreeSlot(kPoolPlayerShots), 2);
  EXPECT_EQ(findFreeSlot(kPoolEnemyShots), 1);
  EXPECT_EQ(findFreeSlot(kPoolEffects), 1);
  EXPECT_EQ(findFreeSlot(kPoolEnemies), 1);
  EXPECT_EQ(findFreeSlot(kPoolDrops), 1);
  EXPECT_EQ(findFreeSlot(kPoolVanishingBlocks), 3);
  EXPECT_EQ(findFreeSlot(6), -1);
  EXPECT_EQ(findFreeSlot(-1), -1);
  for (Drop& d : gPools.drops) d.inUse = 1;
  EXPECT_EQ(findFreeSlot(kPoolDrops), -1);
  for (Enemy& e : gEnemies.enemies) e.life = 1;
  EXPECT_EQ(findFreeSlot(kPoolEnemies), -1);
}

// Starting a vanishing block on tile 7 marks the cell broken and adds one break effect at the
// cell's centre, 10 * 32 + 16 = 336.
TEST_F(WorldTest, CrumblingFloorVanishesFiftyFramesLater) {
  tileAt(10, 20) = 7;
  ASSERT_EQ(startVanishingBlock(10, 20), 1);
  EXPECT_EQ(tileAt(10, 20), kTileBroken);
  EXPECT_EQ(gPools.vanishingCount, 1);
  EXPECT_EQ(gPools.effectCount, 1) << "the block-break effect";
  EXPECT_EQ(gPools.effects[0].kind, kEffBlockBreak);
  EXPECT_EQ(gPools.effects[0].x, 10 * 32 + 16);
  EXPECT_EQ(gPools.effects[0].y, 20 * 32 + 16);
  // Updates 1 through 49 keep the cell broken; the 50th clears it and frees the slot.
  for (int frame = 1; frame < 50; ++frame) {
    updateVanishingBlocks();
    ASSERT_EQ(tileAt(10, 20), kTileBroken) << "frame " << frame;
  }
  updateVanishingBlocks();
  EXPECT_EQ(tileAt(10, 20), 0);
  EXPECT_EQ(gPools.vanishingCount, 0);
  EXPECT_EQ(gPools.vanishing[0].inUse, 0);
}

// Each added block takes the next slot, so index i comes back for call i.
TEST_F(WorldTest, WithAllVanishingSlotsTakenTheFloorStaysIntact) {
  for (int i = 0; i < kMaxVanishingBlocks; ++i) ASSERT_EQ(addVanishingBlock(i, 1, 500), i);
  EXPECT_EQ(addVanishingBlock(40, 1, 500), -1);
  tileAt(5, 30) = 7;
  // A zero effect count shows that a full pool is checked before the effect is added or the tile
  // changed.
  EXPECT_EQ(startVanishingBlock(5, 30), 0);
  EXPECT_EQ(tileAt(5, 30), 7);
  EXPECT_EQ(gPools.vanishingCount, kMaxVanishingBlocks);
  EXPECT_EQ(gPools.effectCount, 0);
}

// Only tiles whose attribute is kAttrHidden change, the grid's corners included, and only while
// the True Eye flag (index 9) is set.
TEST_F(WorldTest, TheTrueEyeRevealsEveryHiddenBlock) {
  gTiles.attributes[40] = kAttrHidden;
  gTiles.attributes[41] = 21;
  tileAt(0, 0) = 40;
  tileAt(77, 47) = 40;
  tileAt(30, 30) = 41;
  revealHiddenTiles();
  EXPECT_EQ(tileAt(0, 0), 40) << "nothing without the True Eye";
  gPlayer.items[itemFlagIndex(kItemTrueEye)] = 1;
  ASSERT_EQ(itemFlagIndex(kItemTrueEye), 9);
  revealHiddenTiles();
  EXPECT_EQ(tileAt(0, 0), kTileRevealed);
  EXPECT_EQ(tileAt(77, 47), kTileRevealed);
  EXPECT_EQ(tileAt(30, 30), 41);
}

}  // namespace
