// The status menu and the world map window: the cursor table, the descriptions, using the
// consumables, switching between the two screens and back to the field, the view's clamping
// and zoom, and the grid showing only the found map pieces.
#include <filesystem>

#include "app/main_loop.h"
#include "items_test_fixture.h"
#include "ui/items.h"
#include "ui/status_menu.h"
#include "ui/world_map.h"

namespace {

namespace fs = std::filesystem;
using itemstest::gScript;
using itemstest::Hold;
using itemstest::ItemsTest;
using itemstest::kCancel;
using itemstest::kOk;
using itemstest::kUp;

constexpr int kShotChange = 0x10 << 2;  // pad button 2
constexpr int kStatus = 0x10 << 6;      // pad button 6

TEST(StatusMenuCursor, MovesFollowTheTable) {
  struct Case {
    const char* what;
    int x, y, direction;
    bool possible;
    int tx, ty, dx, dy;
  } cases[] = {
    {"up from Jump Up reaches Storm", 256, 248, kStatusUp, true, 284, 168, 3, -10},
    {"up from Dash reaches defence", 208, 248, kStatusUp, true, 184, 168, -3, -10},
    {"up from the Magic Potion", 96, 248, kStatusUp, true, 48, 168, -6, -10},
    {"up from Drain Ring", 544, 248, kStatusUp, true, 484, 168, -7, -10},
    {"up from row A", 184, 120, kStatusUp, false, 184, 120, 0, 0},
    {"up from row D keeps x", 400, 296, kStatusUp, true, 400, 248, 0, -6},
    {"down from defence to Dash", 184, 168, kStatusDown, true, 208, 248, 3, 10},
    {"down from Charge", 484, 168, kStatusDown, true, 496, 248, 1, 10},
    {"down from row D", 48, 296, kStatusDown, false, 48, 296, 0, 0},
    {"right from the Magic Potion to Dash", 96, 248, kStatusRight, true, 208, 248, 14, 0},
    {"left from Dash to the Magic Potion", 208, 248, kStatusLeft, true, 96, 248, -14, 0},
    {"right from Drain Ring", 544, 248, kStatusRight, false, 544, 248, 0, 0},
    {"right from life", 48, 120, kStatusRight, true, 184, 120, 17, 0},
    {"right from a stat", 184, 120, kStatusRight, true, 284, 120, 12, 0},
    {"right from Charge", 484, 168, kStatusRight, false, 484, 168, 0, 0},
    {"left from life", 48, 120, kStatusLeft, false, 48, 120, 0, 0},
    {"left from the recovery level", 184, 120, kStatusLeft, true, 48, 120, -17, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const StatusMove m = statusMove(c.x, c.y, c.direction);
    EXPECT_EQ(m.possible, c.possible);
    if (!c.possible) continue;
    EXPECT_EQ(m.targetX, c.tx);
    EXPECT_EQ(m.targetY, c.ty);
    EXPECT_EQ(m.dx, c.dx);
    EXPECT_EQ(m.dy, c.dy);
  }
  EXPECT_EQ(statusEntryAt(48, 120), kEntryLife);
  EXPECT_EQ(statusEntryAt(284, 168), kEntryStorm);
  EXPECT_EQ(statusEntryAt(484, 120), kEntryGravity);
  EXPECT_EQ(statusEntryAt(96, 296), kEntrySaveCrystal);
  EXPECT_EQ(statusEntryAt(208, 248), 14);
  EXPECT_EQ(statusEntryAt(544, 296), 29);
  EXPECT_EQ(statusEntryAt(100, 100), -1);
}

class StatusMenu : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    gApp.menuBackground = plat::makeScreenImage(640, 480);
    writeMap("Slime_2-2", itemstest::floorMap());
    writeMap("Home_1-1", itemstest::floorMap());
    ASSERT_EQ(load("Slime_2-2"), 1);
  }
  static std::string describe(int entry, int line = 0) {
    GameString lines[3];
    describeStatusEntry(entry, lines);
    return lines[line].toUtf8();
  }
  // Opens the menu and puts the cursor on an entry of the item rows.
  static void openOn(int x, int y) {
    openStatusMenu();
    gStatusMenu.cursorX = gStatusMenu.targetX = x;
    gStatusMenu.cursorY = gStatusMenu.targetY = y;
    gStatusMenu.entry = statusEntryAt(x, y);
  }
  // Holds buttons from the next input frame on.
  static void press(int bits, int frames = 1) {
    const int f = gScript.frame + 1;
    gScript.holds.push_back({f, f + frames - 1, bits});
  }
  // One frame of the main loop, with the fade it performs, if any.
  static void step() {
    paceFrame();
    readInput();
    runSceneFrame();
  }
  static constexpr int kQuestion = 18;  // decide in frame 1, the question is up from frame 18
  static std::vector<Hold> useWithYes() { return {{1, 1, kOk}, {kQuestion, kQuestion, kUp}, {kQuestion + 10, kQuestion + 10, kOk}}; }
};

TEST_F(StatusMenu, DescriptionsFollowWhatIsHeldAndLearned) {
  gPlayer.shotLevel[kShotStorm] = 0;
  gPlayer.shotLevel[kShotGatling] = 0;
  gPlayer.defenceLevel = 3;
  EXPECT_EQ(describe(kEntryStorm), "") << "an unlearned shot says nothing";
  EXPECT_EQ(describe(kEntryGatling), "ガトリングショット (LV0)");
  EXPECT_EQ(describe(kEntryDefence), "ディフェンスレベル (LV3)");
  EXPECT_EQ(describe(kEntryDefence, 2), "");
  EXPECT_EQ(describe(kEntryLife), "ライフポイント");
  EXPECT_EQ(describe(kEntryLifePotion), "") << "a potion not held";
  gPlayer.items[0] = 1;
  EXPECT_EQ(describe(kEntryLifePotion), "ライフポーション [消費アイテム]");
  gPlayer.chargeLevel = 2;
  EXPECT_EQ(describe(kEntryCharge), "チャージショット (LV2)");

  EXPECT_EQ(describe(14), "");
  gPlayer.items[itemFlagIndex(kItemDash)] = 1;
  EXPECT_EQ(describe(14), "ダッシュ [強化アイテム]");
  gPlayer.items[itemFlagIndex(kItemAirDash)] = 1;
  EXPECT_EQ(describe(14), "エアダッシュ [強化アイテム]");
  EXPECT_EQ(describe(14, 2), "さらに空中でも１度だけダッシュできます。");
  gPlayer.items[itemFlagIndex(kItemMagicSword)] = 1;
  gPlayer.items[itemFlagIndex(kItemDrainBlade)] = 1;
  EXPECT_EQ(describe(17), "ドレインブレイド [強化アイテム]");
  gPlayer.items[itemFlagIndex(kItemEarthSoul)] = 1;
  EXPECT_EQ(describe(29), "アースソウル [強化アイテム]");
}

TEST_F(StatusMenu, OpeningPutsTheCursorOnLifePoints) {
  openStatusMenu();
  EXPECT_EQ(gApp.scene, kSceneStatusMenu);
  EXPECT_EQ(gStatusMenu.entry, kEntryLife);
  EXPECT_EQ(gStatusMenu.cursorX, 48);
  EXPECT_EQ(gStatusMenu.cursorY, 120);
  EXPECT_EQ(gHud.layout, 1);
  EXPECT_EQ(gApp.pendingTransition, 2);
  EXPECT_EQ(gApp.transitionHold, 1);
}

TEST_F(StatusMenu, ALifePotionRefillsLifeAndIsUsedUp) {
  gPlayer.life = 40;
  gPlayer.items[0] = 1;
  openOn(48, 248);
  gScript.holds = useWithYes();
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.life, gPlayer.maxLife);
  EXPECT_EQ(gPlayer.items[0], 0);
  EXPECT_EQ(gApp.scene, kSceneStatusMenu);
}

TEST_F(StatusMenu, RefusedUsesKeepTheItemAndSayWhy) {
  // Full life: a notice, the potion stays. Answering no: nothing at all.
  gPlayer.items[0] = 1;
  openOn(48, 248);
  gScript.holds = useWithYes();
  gScript.holds.push_back({kQuestion + 60, kQuestion + 60, kOk});
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.items[0], 1);
  EXPECT_EQ(gScript.frame, kQuestion + 60 + 16) << "the notice was shown";

  gScript = itemstest::Script{};
  gPlayer.life = 40;
  gScript.holds = {{1, 1, kOk}, {kQuestion + 2, kQuestion + 2, kOk}};
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.life, 40) << "いいえ";
  EXPECT_EQ(gPlayer.items[0], 1);

  // Decide on a consumable that is not held asks nothing.
  gScript = itemstest::Script{};
  gPlayer.items[1] = 0;
  openOn(96, 248);
  gScript.holds = {{1, 1, kOk}};
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gScript.frame, 1);
}

TEST_F(StatusMenu, AMagicPotionCountsHalfAPointAsMissing) {
  gPlayer.magic = 127.5;
  gPlayer.items[1] = 1;
  openOn(96, 248);
  gScript.holds = useWithYes();
  readInput();
  statusMenuFrame();
  EXPECT_DOUBLE_EQ(gPlayer.magic, 128.0);
  EXPECT_EQ(gPlayer.items[1], 0);
}

TEST_F(StatusMenu, TheReturnCrystalWorksAwayFromTheSurfaceOnly) {
  // In a dungeon: spent, the menu closes and the field returns the hero without a question.
  gPlayer.items[2] = 1;
  openOn(48, 296);
  gScript.holds = useWithYes();
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.items[2], 0);
  EXPECT_EQ(gPlayer.fieldEvent, kEventReturnCrystal);
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gStatusMenu.worldMapLast, 0);

  // On the surface: "すでに地上にいます。" and the crystal stays.
  gScript = itemstest::Script{};
  gPlayer.fieldEvent = 0;
  ASSERT_EQ(load("Home_1-1"), 1);
  ASSERT_EQ(gArea.displayName.toUtf8(), "地上");
  gPlayer.items[2] = 1;
  openOn(48, 296);
  gScript.holds = useWithYes();
  gScript.holds.push_back({kQuestion + 60, kQuestion + 60, kOk});
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.items[2], 1);
  EXPECT_EQ(gPlayer.fieldEvent, 0);
  EXPECT_EQ(gApp.scene, kSceneStatusMenu);
}

TEST_F(StatusMenu, TheSaveCrystalHealsAndSavesWhereSavingIsAllowed) {
  gApp.saveSlot = 2;
  gPlayer.life = 100;
  gPlayer.items[3] = 1;
  openOn(96, 296);
  gScript.holds = useWithYes();
  gScript.holds.push_back({kQuestion + 60, kQuestion + 60, kOk});
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.items[3], 0);
  EXPECT_EQ(gPlayer.life, 128) << "96 more, capped at the maximum";
  EXPECT_TRUE(fs::exists(root_ / "save" / "SaveData02.sav"));

  // Map flag 0 forbids it.
  mapfile::MapFile m = itemstest::floorMap();
  m.flags[0] = 1;
  writeMap("Slime_3-3", m);
  ASSERT_EQ(load("Slime_3-3"), 1);
  gScript = itemstest::Script{};
  gPlayer.items[3] = 1;
  openOn(96, 296);
  gScript.holds = useWithYes();
  gScript.holds.push_back({kQuestion + 60, kQuestion + 60, kOk});
  readInput();
  statusMenuFrame();
  EXPECT_EQ(gPlayer.items[3], 1);
}

// The shot-change button switches between the page and the world map; cancel returns to the
// field, and the status button then opens whichever screen was left last. Each step is one
// main-loop frame (with the fade it starts, if any).
TEST_F(StatusMenu, ShotChangeSwitchesToTheWorldMapAndCancelRemembersIt) {
  gApp.scene = kSceneField;
  press(kStatus);
  step();
  ASSERT_EQ(gApp.scene, kSceneStatusMenu);
  step();
  press(kShotChange, 2);
  step();
  EXPECT_EQ(gApp.scene, kSceneWorldMap);
  step();
  EXPECT_EQ(gApp.scene, kSceneWorldMap) << "the same press does not switch back";
  press(kCancel);
  step();
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gStatusMenu.worldMapLast, 1);
  step();

  // The status button now opens the world map straight away.
  press(kStatus);
  step();
  EXPECT_EQ(gApp.scene, kSceneWorldMap);
  EXPECT_EQ(gWorldMap.zoom, 2);
  step();
  press(kShotChange);
  step();
  EXPECT_EQ(gApp.scene, kSceneStatusMenu);
  step();
  press(kCancel);
  step();
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gStatusMenu.worldMapLast, 0);
  step();
  press(kStatus);
  step();
  EXPECT_EQ(gApp.scene, kSceneStatusMenu);

  // A new game opens the status page first again.
  gStatusMenu.worldMapLast = 1;
  resetNewGame();
  EXPECT_EQ(gStatusMenu.worldMapLast, 0);
}

TEST(WorldMapView, SmallGridsAreCentredAndLargeOnesScrollWithinTheirEdges) {
  WorldMapView v;
  for (int sx : {-1000, 0, 1000}) {
    v.zoom = 2;
    v.scrollX = sx;
    v.scrollY = sx;
    clampWorldMap(v, 2, 2);
    EXPECT_EQ(v.scrollX, 145);
    EXPECT_EQ(v.scrollY, 79);
  }
  v.zoom = 3;
  v.scrollX = 50;
  v.scrollY = 50;
  clampWorldMap(v, 6, 6);
  EXPECT_EQ(v.scrollX, 0);
  EXPECT_EQ(v.scrollY, 0);
  v.scrollX = -5000;
  v.scrollY = -5000;
  clampWorldMap(v, 6, 6);
  EXPECT_EQ(v.scrollX, -774);
  EXPECT_EQ(v.scrollY, -500);

  // Decide: 2, 3, 1, 2.
  v = WorldMapView{};
  int zooms[3];
  for (int& z : zooms) {
    zoomWorldMap(v, 5, 5);
    z = v.zoom;
  }
  EXPECT_EQ(zooms[0], 3);
  EXPECT_EQ(zooms[1], 1);
  EXPECT_EQ(zooms[2], 2);
  // Back at zoom 2 the view is where it was; the vertical halving truncates toward zero.
  EXPECT_EQ(v.scrollX, -38 * 5 + 76 * 5 - 38 * 5);
  EXPECT_EQ(v.scrollY, -117 + 235 - 117);
}

// The world map shows the miniatures of the found maps only; the hero's own map is dark grey
// when its piece is missing.
class WorldMapPicture : public StatusMenu {
 protected:
  void SetUp() override {
    StatusMenu::SetUp();
    // The content pack's pictures, for the surface's miniatures and the frame.
    // The unit tests build after the content target: a missing pack is a failure, not a skip.
    ASSERT_TRUE(fs::exists(fs::path(HB3_GAME_DIR) / "data" / "MapData_Home.png")) << "content pack not built";
    fs::remove(root_ / "data");
    fs::create_directory_symlink(fs::path(HB3_GAME_DIR) / "data", root_ / "data");
    loadStartupImages();
  }
  static uint32_t pixel(int x, int y) { return plat::backBuffer()[y * 640 + x] & 0xFFFFFFu; }
};

TEST_F(WorldMapPicture, OnlyFoundPiecesAreDrawn) {
  ASSERT_EQ(load("Home_1-1"), 1);
  ASSERT_EQ(gArea.gridWidth, 1);
  ASSERT_EQ(gArea.gridHeight, 2);
  ASSERT_EQ(gArea.minimapCount, 2);
  placeHero(0, 0);
  gProgress.mapPieces[gArea.baseIndex + 1] = 1;  // the lower map only
  openWorldMap();
  ASSERT_EQ(gApp.scene, kSceneWorldMap);
  readInput();
  plat::clearScreen();
  worldMapFrame();
  // 1 x 2 maps at zoom 2: 152 x 188, centred at (22 + 221, 110 + 79).
  EXPECT_EQ(gWorldMap.scrollX, 221);
  EXPECT_EQ(gWorldMap.scrollY, 79);
  const int x = 22 + 221 + 140, upperY = 110 + 79 + 60, lowerY = upperY + 94;
  EXPECT_EQ(pixel(x, upperY), 0x404040u) << "Home_1-1's piece is missing: dark grey";
  EXPECT_NE(pixel(x, lowerY), 0x404040u) << "Home_1-2's miniature";
  EXPECT_NE(pixel(x, lowerY), pixel(22 + 10, 110 + 10)) << "not the empty chart either";
}

// Opening in a wide area, the view centres on the hero's place in the whole grid: the maps to
// the left and above the hero's own count in.
TEST_F(WorldMapPicture, TheOpeningViewCentresOnTheHeroInTheWholeGrid) {
  writeMap("Labyrinth_3-3", itemstest::floorMap());
  ASSERT_EQ(load("Labyrinth_3-3"), 1);
  ASSERT_EQ(gArea.gridWidth, 5);
  ASSERT_EQ(gArea.gridX, 3);
  ASSERT_EQ(gArea.gridY, 3);
  placeHero(1000, 600);
  openWorldMap();
  // At zoom 2 a map is 152 x 94: the hero at (1032 / 16 + 2 * 152, 632 / 16 + 2 * 94) of the grid,
  // put at the middle of the 594 x 346 view.
  EXPECT_EQ(gWorldMap.zoom, 2);
  EXPECT_EQ(gWorldMap.scrollX, 297 - (64 + 304));
  EXPECT_EQ(gWorldMap.scrollY, 173 - (39 + 188));
  readInput();
  worldMapFrame();
  EXPECT_EQ(gWorldMap.scrollX, -71) << "inside the 760-pixel grid's edges: kept";
  EXPECT_EQ(gWorldMap.scrollY, -54);
}

}  // namespace
