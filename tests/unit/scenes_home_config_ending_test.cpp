// The home menu's four items, the config screen's edits and its save, the statistics lines and
// the ending's page timing.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/main_loop.h"
#include "enemies/defeat.h"
#include "items_test_fixture.h"
#include "scenes/config_screen.h"
#include "scenes/ending.h"
#include "scenes/home.h"
#include "scenes/title.h"
#include "ui/items.h"

namespace {

namespace fs = std::filesystem;
using itemstest::gScript;
using itemstest::ItemsTest;
using itemstest::kCancel;
using itemstest::kOk;
using itemstest::kUp;

constexpr int kDown = 0x1;

class SceneTest : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    gApp.menuBackground = plat::makeScreenImage(640, 480);
  }
  static void press(int bits, int frames = 1) {
    const int f = gScript.frame + 1;
    gScript.holds.push_back({f, f + frames - 1, bits});
  }
  // One frame of the main loop, with the fade or modal loop it runs, if any.
  static void step() {
    paceFrame();
    readInput();
    runSceneFrame();
  }
  // Steps until a condition holds; false after a limit.
  template <typename Pred>
  static bool stepUntil(Pred done, int limit = 2000) {
    for (int i = 0; i < limit && !done(); ++i) step();
    return done();
  }
  static std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

// ---- Home ------------------------------------------------------------------------------------

class Home : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    writeMap("Home_1-1", itemstest::floorMap());
    writeMap("Practice_1-1", itemstest::floorMap());
    ASSERT_EQ(load("Home_1-1"), 1);
    placeHero(42 * 32, 40 * 32);
    gApp.scene = kSceneField;
    gPlayer.life = 20;
    gPlayer.magic = 3.5;
    gPlayer.fieldEvent = kEventHome;
    enterHome();
  }
  // Moves the cursor down to an item (each move takes nine frames).
  static void moveTo(int index) {
    while (gHome.index != index) {
      press(kDown);
      step();
      while (gHome.moving) step();
    }
  }
  // Decide on the item, then "はい" (up, decide) or "いいえ" (decide) in the question that the
  // decide's frame opens; the question's frames run inside that one step.
  static void choose(bool yes, int afterwards = 0) {
    const int f = gScript.frame + 1;
    const int q = f + 17;  // the question is up after its 16 opening frames
    gScript.holds.push_back({f, f, kOk});
    if (yes) {
      gScript.holds.push_back({q, q, kUp});
      gScript.holds.push_back({q + 10, q + 10, kOk});
      if (afterwards) gScript.holds.push_back({q + 10 + afterwards, q + 10 + afterwards, kOk});
    } else {
      gScript.holds.push_back({q + 2, q + 2, kOk});
    }
    step();
  }
};

TEST_F(Home, EnteringRefillsAndShowsTheMenu) {
  EXPECT_EQ(gApp.scene, kSceneHome);
  EXPECT_EQ(gPlayer.life, 128);
  EXPECT_DOUBLE_EQ(gPlayer.magic, 128.0);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gHome.index, 0);
  EXPECT_EQ(gHome.cursorY, 162);
  // Up from the first item wraps to "家を出る" in nine frames of 15 pixels.
  press(kUp);
  step();
  EXPECT_EQ(gHome.index, kHomeLeave);
  while (gHome.moving) step();
  EXPECT_EQ(gHome.cursorY, 282);
}

TEST_F(Home, SavingKeepsTheMenuOpen) {
  gApp.saveSlot = 2;
  step();
  choose(true, 60);  // the notice after the save is confirmed 60 frames on
  EXPECT_TRUE(fs::exists(root_ / "save" / "SaveData02.sav"));
  EXPECT_EQ(gApp.scene, kSceneHome);

  // After a debug start the save fails, and the menu still stays.
  gApp.saveSlot = -1;
  fs::remove(root_ / "save" / "SaveData02.sav");
  choose(true, 60);
  EXPECT_EQ(gApp.scene, kSceneHome);
  EXPECT_TRUE(fs::is_empty(root_ / "save"));
}

TEST_F(Home, NoKeepsTheMenuAndCancelInTheQuestionLeaves) {
  step();
  choose(false);
  EXPECT_EQ(gApp.scene, kSceneHome) << "いいえ";
  // Cancel while the question is up closes it and leaves the home too.
  const int f = gScript.frame + 1;
  gScript.holds.push_back({f, f, kOk});
  gScript.holds.push_back({f + 20, f + 20, kCancel});
  step();
  EXPECT_EQ(gApp.scene, kSceneField);
}

TEST_F(Home, TheTutorialTripArrivesInTheFirstMap) {
  step();
  moveTo(kHomeTutorial);
  choose(true);
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gMap.mapName, "Practice_1-1");
  EXPECT_EQ(gPlayer.px, 112);
  EXPECT_EQ(gPlayer.py, 352);
  EXPECT_DOUBLE_EQ(gPlayer.x, 112.0);
  EXPECT_EQ(gPlayer.airborne, 0);
}

TEST_F(Home, TitleReturnsWithoutSaving) {
  gApp.saveSlot = 1;
  step();
  moveTo(kHomeTitle);
  choose(true);
  EXPECT_EQ(gApp.scene, kSceneTitle);
  EXPECT_FALSE(fs::exists(root_ / "save" / "SaveData01.sav"));
}

TEST_F(Home, LeavingReturnsToTheSameSpot) {
  step();
  moveTo(kHomeLeave);
  press(kOk);
  step();
  EXPECT_EQ(gApp.scene, kSceneField);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  EXPECT_EQ(gPlayer.px, 42 * 32);
  // Cancel leaves too, even while the cursor moves.
  enterHome();
  step();
  press(kDown);
  step();
  ASSERT_TRUE(gHome.moving);
  press(kCancel);
  step();
  EXPECT_EQ(gApp.scene, kSceneField);
}

// ---- Config screen ---------------------------------------------------------------------------

TEST(ConfigScreen, VolumeStepsAreFineNearTheEnds) {
  struct Case {
    int from;
    bool up;
    int to;
  } cases[] = {{80, true, 85}, {95, true, 96}, {100, true, 100}, {4, true, 5}, {0, true, 1},
               {5, false, 4}, {0, false, 0},   {96, false, 95},  {10, false, 5}, {100, false, 99},
               // The edges of the fine steps: 95 goes down by 5, 94 up by 5, 5 up by 5, 6 down by 5.
               {95, false, 90}, {94, true, 99},  {5, true, 10},    {6, false, 1},  {99, true, 100},
               {1, false, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(configVolumeStep(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

class Config : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    gApp.scene = kSceneTitle;
    gTitle.subState = 4;
    gTitle.dialogPhase = 0;
    gTitle.dialogCount = 0;
    gSettings.volume = 80;
  }
  // Runs the config screen alone (the title menu's other drawing does not matter here).
  static void frame() {
    paceFrame();
    readInput();
    configScreenFrame();
  }
  static void moveDown(int rows) {
    for (int i = 0; i < rows; ++i) {
      press(kDown);
      frame();
      while (gTitle.dialogMoving) frame();
    }
  }
  static void moveUp(int rows) {
    for (int i = 0; i < rows; ++i) {
      press(kUp);
      frame();
      while (gTitle.dialogMoving) frame();
    }
  }
};

TEST_F(Config, EditsAreSavedIntoConfigIniKeepingForeignLines) {
  // A hand-edited UTF-8 file with a comment and a section of its own.
  writeBytes("save/config.ini", "; 自分用のメモ\n[Config]\nBGMボリューム=80\n[Mine]\nx=1\n");
  for (int i = 0; i < 16; ++i) frame();
  ASSERT_EQ(gTitle.dialogPhase, 1);
  EXPECT_EQ(configRowLabel(0).toUtf8(), "ウィンドウモード (再起動後適用)");

  moveDown(1);  // volume: decide raises it by 5
  press(kOk);
  frame();
  EXPECT_EQ(gSettings.volume, 85);
  moveDown(2);  // "決定": the button held is assigned, the highest number of those held
  press((0x10 << 5) | (0x10 << 3));
  frame();
  EXPECT_EQ(gInput.buttons.ok, 5);
  EXPECT_EQ(configRowValue(3).toUtf8(), "6ボタン");
  moveUp(3);   // screen mode: decide toggles it
  press(0x10 << 5);  // decide is button 5 now
  frame();
  EXPECT_EQ(gSettings.windowed, 0);
  EXPECT_EQ(configRowLabel(0).toUtf8(), "フルスクリーンモード (再起動後適用)");
  moveUp(1);   // from the first row up to "設定保存"
  EXPECT_EQ(gTitle.dialogIndex, kConfigSaveRow);
  press(0x10 << 5);
  frame();
  EXPECT_EQ(gTitle.dialogPhase, 2);
  for (int i = 0; i < 16; ++i) frame();
  EXPECT_EQ(gTitle.subState, 0);

  const std::string saved = fileText(root_ / "save" / "config.ini");
  EXPECT_NE(saved.find("; 自分用のメモ"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[Mine]\nx=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("BGMボリューム=85"), std::string::npos) << "written back in UTF-8";
  EXPECT_NE(saved.find("決定=5"), std::string::npos);
  EXPECT_NE(saved.find("スクリーンモード=1"), std::string::npos);
  // Read back, the file gives the edited settings.
  gSettings.reset();
  gInput.buttons = builtInButtons();
  readConfig();
  EXPECT_EQ(gSettings.volume, 85);
  EXPECT_EQ(gInput.buttons.ok, 5);
  EXPECT_EQ(gSettings.windowed, 0);
}

TEST_F(Config, HoldingTheButtonAlreadyAssignedChangesNothing) {
  for (int i = 0; i < 16; ++i) frame();
  moveDown(4);  // "キャンセル", button 1
  ASSERT_EQ(gTitle.dialogIndex, 4);
  press(0x10 << 1, 3);
  frame();
  frame();
  EXPECT_EQ(gInput.buttons.cancel, 1);
  moveDown(1);  // "ジャンプ": cancel's button 1 can be given to it as well
  press(0x10 << 1);
  frame();
  EXPECT_EQ(gInput.buttons.jump, 1);
  EXPECT_FALSE(fs::exists(root_ / "save" / "config.ini")) << "nothing is written before 設定保存";
}

// ---- Statistics and the ending ---------------------------------------------------------------

TEST_F(SceneTest, StatisticsCountWhatWasCollected) {
  gProgress.playTime = 3600000;
  gProgress.sessionStart = plat::tickCount();
  gProgress.openedBoxes[0][0] = 1;
  gProgress.openedBoxes[0][15] = 1;
  gProgress.openedBoxes[199][3] = 1;
  gProgress.openedBoxes[5][5] = 2;  // only flags equal to 1 count
  gProgress.mapPieces[0] = 1;
  gProgress.mapPieces[199] = 1;
  for (int i = 0; i < 24; ++i) gPlayer.items[i] = 1;  // consumables and the two unused flags too
  computeStatistics();
  EXPECT_EQ(gEnding.playTimeLine.toUtf8(), "総プレイ時間 : 1時間0分0秒");
  EXPECT_EQ(gEnding.boxLine.toUtf8(), "宝箱回収率 : 3 / 882");
  EXPECT_EQ(gEnding.mapPieceLine.toUtf8(), "マップピース回収率 : 2 / 182");
  EXPECT_EQ(powerUpLine().toUtf8(), "強化ITEM収集率 : 18 / 18");
  gPlayer.items[itemFlagIndex(kItemDash)] = 0;
  EXPECT_EQ(powerUpLine().toUtf8(), "強化ITEM収集率 : 17 / 18");

  // 1 h 2 min 3.999 s played: seconds are whole.
  gProgress.playTime = 3600000 + 2 * 60000 + 3999;
  gProgress.sessionStart = plat::tickCount();
  computeStatistics();
  EXPECT_EQ(gEnding.playTimeLine.toUtf8(), "総プレイ時間 : 1時間2分3秒");

  // The session is counted once however often the lines are computed.
  plat::waitMs(5000);
  computeStatistics();
  computeStatistics();
  EXPECT_EQ(gProgress.playTime, 3600000u + 2 * 60000 + 3999 + 5000);
}

// Pages 0, 1 and 7 wait for decide (after 40 frames) and never turn by themselves; pages 2..6
// turn after 300 frames and decide does not hurry them.
TEST_F(SceneTest, OnlyPagesZeroOneAndSevenWaitForDecide) {
  for (int page = 0; page <= 7; ++page) {
    SCOPED_TRACE(page);
    const bool waits = page == 0 || page == 1 || page == 7;
    gApp.scene = kSceneEnding;
    gEnding.page = page;
    gEnding.frameCounter = 300;  // the next frame counts 301
    step();
    EXPECT_EQ(gEnding.page, waits ? page : page + 1) << "left alone past 300 frames";
    gApp.scene = kSceneEnding;
    gEnding.page = page;
    gEnding.frameCounter = 41;
    press(kOk);
    step();
    EXPECT_EQ(gEnding.page, waits ? page + 1 : page) << "decide after 41 frames";
  }
}

TEST_F(SceneTest, EndingPagesWaitForDecideOrTheirTime) {
  gApp.scene = kSceneEnding;
  gEnding.page = 0;
  gEnding.frameCounter = 0;
  // Decide within the first 40 frames does nothing.
  press(kOk);
  step();
  step();
  press(kOk);
  step();
  EXPECT_EQ(gEnding.page, 0);
  while (gEnding.frameCounter <= 40) step();
  press(kOk);
  step();
  EXPECT_EQ(gEnding.page, 1);
  // Page 2 moves on after 300 frames without any input.
  gEnding.page = 2;
  gEnding.frameCounter = 0;
  for (int i = 0; i < 300; ++i) step();
  EXPECT_EQ(gEnding.page, 2);
  step();
  EXPECT_EQ(gEnding.page, 3);
  // Leaving page 7 prepares the statistics for the score page.
  gEnding.page = 7;
  gEnding.frameCounter = 41;
  gEnding.playTimeLine.clear();
  press(kOk);
  step();
  EXPECT_EQ(gEnding.page, 8);
  EXPECT_FALSE(gEnding.playTimeLine.empty());
}

TEST_F(SceneTest, TheEndingStartsWithNoBossDefeatSequenceLeft) {
  gBossDefeat.framesLeft = 37;
  gBossDefeat.boss = 13;
  gField.bossSequenceRunning = 1;
  startEnding();
  EXPECT_EQ(gApp.scene, kSceneEnding);
  EXPECT_EQ(gBossDefeat.framesLeft, 0);
  EXPECT_EQ(gBossDefeat.boss, 0);
  EXPECT_EQ(gField.bossSequenceRunning, 0);
}

TEST_F(SceneTest, TheEndingSavesTheClearedGameAndReturnsToTheTitle) {
  writeMap("Home_1-1", itemstest::floorMap());
  gApp.saveSlot = 3;
  gPlayer.life = 10;
  gProgress.progressFlags[kFlagEndingSeen] = 1;  // set when the ending started
  gApp.scene = kSceneEnding;
  gEnding.page = 8;
  gEnding.frameCounter = 41;
  // Decide on the score page saves; the message waits for decide.
  press(kOk);
  const int f = gScript.frame + 1;
  gScript.holds.push_back({f + 30, f + 30, kOk});
  step();
  EXPECT_EQ(gApp.scene, kSceneTitle);
  EXPECT_EQ(gEnding.page, 0);
  resetNewGame();
  ASSERT_EQ(loadGame(3), 1);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  EXPECT_EQ(gPlayer.px, 1616);
  EXPECT_EQ(gPlayer.py, 1280);
  EXPECT_EQ(gPlayer.life, gPlayer.maxLife);
  EXPECT_EQ(gProgress.progressFlags[kFlagEndingSeen], 1);
  EXPECT_EQ(slotLabel(3).toUtf8(), "DATA3 [LIFE:128]☆");
  gProgress.progressFlags[kFlagHardMode] = 1;
  ASSERT_EQ(saveGame(3), 1);
  EXPECT_EQ(slotLabel(3).toUtf8(), "DATA3 [LIFE:128]★");

  // The message tells a save that failed apart from one that worked.
  EXPECT_EQ(clearDataLine(1).toUtf8(), "・クリアデータを保存しました。");
  EXPECT_EQ(clearDataLine(0).toUtf8(), "・クリアデータを保存できませんでした。");
}

}  // namespace
