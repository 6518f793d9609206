// The ending pictures, the score page and the score screen, and the statistics they show.
#include "scenes/ending.h"

#include <cstdint>

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/defeat.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"
#include "ui/items.h"
#include "ui/message_window.h"
#include "world/field_state.h"
#include "world/map.h"

EndingState gEnding;

namespace {

constexpr int kCounterLimit = 9999;
constexpr int kDecideAfter = 40;    // a page that waits for decide ignores it this long
constexpr int kTimedPage = 300;     // pages 3 to 7 move on by themselves after this
constexpr int kScorePage = 8;

// Where the cleared game continues: in front of the home.
constexpr const char* kClearedMap = "Home_1-1";
constexpr int kClearedX = 1616, kClearedY = 1280;

// Whether the page is done this frame.
bool pageDone(int page, int counter) {
  if (page >= 2 && page <= 6) return counter > kTimedPage;
  return gInput.state.ok && counter > kDecideAfter;
}

void replaceSceneImage(const char* relative) {
  plat::freeImage(gApp.sceneImages[0]);
  gApp.sceneImages[0] = plat::loadImage(assetPath(relative).c_str());
}

int countSet(const int32_t* flags, int n) {
  int count = 0;
  for (int i = 0; i < n; ++i) count += flags[i] == 1;
  return count;
}

// The cleared game is saved, told about, and the title screen returns.
void finishEnding() {
  Player& p = gPlayer;
  gMap.mapName = GameString(kClearedMap);
  p.px = kClearedX;
  p.py = kClearedY;
  p.x = kClearedX;
  p.y = kClearedY;
  p.magic = p.maxMagic;
  p.life = p.maxLife;
  const int saved = saveGame(gApp.saveSlot);

  openMessageWindow(kWindowNotice);
  drawShadowText(136, 206, clearDataLine(saved), kTextWhite);
  drawShadowText(136, 230, SJ("・「つながりの迷宮」の入り口に"), kTextWhite);
  drawShadowText(136, 254, SJ("　なにやら新しい扉が出現しました。"), kTextWhite);
  captureWholeScreen(gApp.oldScreen);
  readInput();
  if (!waitForConfirm()) return;
  remakeScreenImage(gApp.oldScreen);
  closeMessageWindow(kWindowNotice);
  plat::freeImage(gApp.sceneImages[0]);
  gApp.sceneImages[0] = -1;
  gEnding.frameCounter = 0;
  gEnding.page = 0;
  gTitle.dialogPhase = 0;
  gTitle.dialogCount = 0;
  gTitle.startMode = 0;
  enterTitleScreen();
}

}  // namespace

const GameString& clearDataLine(int saved) {
  // A save that failed (a full disk, or a debug start, which never saves) says so, so that no
  // one leaves believing the cleared game is kept.
  return saved ? SJ("・クリアデータを保存しました。") : SJ("・クリアデータを保存できませんでした。");
}

void EndingState::reset() {
  frameCounter = 0;
  page = 0;
  playTimeLine.clear();
  boxLine.clear();
  mapPieceLine.clear();
}

void computeStatistics() {
  const int32_t now = plat::tickCount();
  gProgress.playTime += static_cast<uint32_t>(now) - static_cast<uint32_t>(gProgress.sessionStart);
  gProgress.sessionStart = now;
  const uint32_t t = gProgress.playTime;
  gEnding.playTimeLine = SJ("総プレイ時間 : ") + decimal(t / 3600000u) + SJ("時間") + decimal(t / 60000u % 60u) +
                         SJ("分") + decimal(t / 1000u % 60u) + SJ("秒");
  gEnding.boxLine = SJ("宝箱回収率 : ") + decimal(countSet(&gProgress.openedBoxes[0][0], kSavedMaps * 16)) + " / " +
                    decimal(kTotalBoxes);
  gEnding.mapPieceLine =
      SJ("マップピース回収率 : ") + decimal(countSet(gProgress.mapPieces, kSavedMaps)) + " / " + decimal(kTotalMapPieces);
}

GameString powerUpLine() {
  // ItemFlags 4..21: the power-ups, not the consumables before them or the two unused after.
  const int first = itemFlagIndex(kItemDash);
  return SJ("強化ITEM収集率 : ") + decimal(countSet(gPlayer.items + first, kTotalPowerUps)) + " / " +
         decimal(kTotalPowerUps);
}

void drawStatistics() {
  drawShadowText(176, 150, gEnding.playTimeLine, kTextWhite);
  drawShadowText(149, 200, powerUpLine(), kTextWhite);
  drawShadowText(197, 250, gEnding.boxLine, kTextWhite);
  drawShadowText(114, 300, gEnding.mapPieceLine, kTextWhite);
}

void endingFrame() {
  EndingState& e = gEnding;
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.sceneImages[0], false);
  if (++e.frameCounter > kCounterLimit) e.frameCounter = kCounterLimit;
  if (e.page == kScorePage) {
    drawStatistics();
    if (pageDone(e.page, e.frameCounter)) finishEnding();
    return;
  }
  if (e.page < 0 || e.page > kScorePage || !pageDone(e.page, e.frameCounter)) return;
  if (e.page < 7) {
    replaceSceneImage(kEndingImages[e.page + 1]);
  } else {
    replaceSceneImage(kScoreImage);
    computeStatistics();
  }
  e.frameCounter = 0;
  ++e.page;
  fadeToBlack(kTransitionSlow);
  captureWholeScreen(gApp.oldScreen);
  gApp.pendingTransition = kTransitionSlow + 1;
  gApp.transitionHold = 1;
  setActionLatches(1);
}

void scoreScreenFrame() {
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.sceneImages[0], false);
  drawStatistics();
  if (!gInput.state.ok && !gInput.state.cancel) return;
  plat::freeImage(gApp.sceneImages[0]);
  gApp.sceneImages[0] = -1;
  fadeToBlack(kTransitionNormal);
  captureWholeScreen(gApp.oldScreen);
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 1;
  gApp.scene = kSceneField;
  setActionLatches(1);
}

int startEnding() {
  fadeToBlack(kTransitionSlow);
  stopMusic();
  startMusicLoop(GameString("BGM_Ending.mp3"));
  requestTransition(kTransitionSlow, 1);
  replaceSceneImage(kEndingImages[0]);
  // The last boss's defeat sequence is over for good: nothing of it (frames left, boss number)
  // follows the hero into the ending and the cleared save, as after a new game.
  gBossDefeat.reset();
  gField.bossSequenceRunning = 0;
  gProgress.progressFlags[kFlagEndingSeen] = 1;
  gEnding.frameCounter = 0;
  gEnding.page = 0;
  gApp.scene = kSceneEnding;
  return 1;
}

int openScoreScreen() {
  fadeToBlack(kTransitionNormal);
  replaceSceneImage(kScoreImage);
  computeStatistics();
  requestTransition(kTransitionNormal, 1);
  gApp.scene = kSceneScore;
  return 1;
}
