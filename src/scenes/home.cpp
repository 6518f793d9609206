// The home: a picture of the hero's room with a menu of four items over the frozen HUD.
#include "scenes/home.h"

#include <array>

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/map_change.h"
#include "scenes/title.h"
#include "ui/message_window.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"

// Lives across frames: enterHome resets it on every entry, and homeMenuFrame moves it.
HomeState gHome;

namespace {

// The menu: names beside the cursor, 40 pixels apart.
constexpr int kCursorX = 124;
// 162 + 3 × 40 = 282, the last of the four rows.
constexpr int kFirstCursorY = 162;
constexpr int kLastCursorY = 282;
constexpr int kSpacing = 40;
// Over 8 frames a step of 5 covers 40 pixels (one row) and a step of 15 covers 120 (a wrap from
// the first row to the last); then the ninth frame snaps to the target.
constexpr int kGlideSteps = 8;  // steps on 8 frames, the exact target on the ninth
constexpr int kNameX = 180, kFirstNameY = 160;

// Where the tutorial trip arrives.
constexpr const char* kTutorialMap = "Practice_1-1";
constexpr int kTutorialX = 112, kTutorialY = 352;

struct HomeText {
  const char* name;
  const char* description;
  // Leaving asks nothing, so its question column stays an empty GameString.
  const char* question;  // nullptr: no question
};
constexpr HomeText kHomeTexts[kHomeItems] = {
  {"セーブする", "現在の状況を保存します。", "現在の状況をセーブしますか？"},
  {"操作説明ダンジョンに入る", "簡単な操作説明を行うマップに移動します。", "操作説明ダンジョンに入りますか？"},
  {"タイトル画面に戻る", "ゲームをやめてタイトル画面に戻ります。", "タイトル画面に戻りますか？"},
  {"家を出る", "自宅を出ます。", nullptr},
};

// The texts are converted from UTF-8 once, on the first call. Column 0 gives the name, 1 the
// description, and any other value the question; index is used as given.
const GameString& homeText(int index, int column) {
  static const auto texts = [] {
    struct Converted {
      GameString name, description, question;
    };
    std::array<Converted, kHomeItems> out;
    for (int i = 0; i < kHomeItems; ++i) {
      out[i].name = GameString::fromUtf8(kHomeTexts[i].name);
      out[i].description = GameString::fromUtf8(kHomeTexts[i].description);
      if (kHomeTexts[i].question) out[i].question = GameString::fromUtf8(kHomeTexts[i].question);
    }
    return out;
  }();
  const auto& t = texts[index];
  return column == 0 ? t.name : column == 1 ? t.description : t.question;
}

// The field's picture fades out to black with only the HUD on it (or to white for the trip).
void fadeOutWithHud(bool white) {
  // Captures the field as the old picture and builds black (or white) with the HUD as the new one.
  // After the fade, the result becomes the old picture for the next transition.
  plat::setBlendMode(plat::kBlendNone, 0);
  captureWholeScreen(gApp.oldScreen);
  plat::clearScreen();
  if (white) fillScreenWhite();
  drawHud();
  captureWholeScreen(gApp.newScreen);
  runTransition(kTransitionNormal);
  captureWholeScreen(gApp.oldScreen);
}

// Back to the field: the next frame fades in from the faded picture.
void returnToField() {
  // Setting pendingTransition and transitionHold here makes the field's next frame run the fade
  // in.
  remakeScreenImage(gApp.menuBackground);
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 1;
  gApp.scene = kSceneField;
  setActionLatches(1);
}

void leaveHome() {
  fadeOutWithHud(false);
  returnToField();
  playMusic(kMusicResume, GameString());
}

// The tutorial map is loaded only if its file exists. The hero is then placed standing still at
// the arrival point, whichever map is loaded.
void goToTutorial() {
  playSe(kSeWarp);
  fadeOutWithHud(true);
  gMap.mapName = GameString(kTutorialMap);
  warpToCurrentMap();
  Player& p = gPlayer;
  p.px = kTutorialX;
  p.py = kTutorialY;
  p.x = kTutorialX;
  p.y = kTutorialY;
  p.airborne = 0;
  p.vx = 0.0;
  returnToField();
}

void startGlide(int dx, int step, int targetX, int targetY) {
  HomeState& h = gHome;
  h.dx = dx;
  h.step = step;
  h.targetX = targetX;
  h.targetY = targetY;
  h.moving = 1;
}

// A new move starts only when no glide is running. Down wins when both Down and Up are held.
void moveCursor() {
  HomeState& h = gHome;
  const int direction = heldDown() ? 1 : heldUp() ? -1 : 0;
  if (!h.moving && direction < 0) {
    // Up from the top row wraps to the bottom row: 15 × 8 = 120 pixels down.
    if (h.index == 0) {
      h.index = kHomeItems - 1;
      startGlide(0, 15, kCursorX, kLastCursorY);
    } else {
      --h.index;
      startGlide(0, -5, kCursorX, h.cursorY - kSpacing);
    }
  } else if (!h.moving && direction > 0) {
    if (h.index == kHomeItems - 1) {
      h.index = 0;
      startGlide(0, -15, kCursorX, kFirstCursorY);
    } else {
      ++h.index;
      startGlide(0, 5, kCursorX, h.cursorY + kSpacing);
    }
  }
  if (!h.moving) return;
  // The select sound plays once, on the first frame of a glide, while moveCount is still 0.
  if (h.moveCount == 0) playSe(kSeSelect);
  if (++h.moveCount > kGlideSteps) {
    h.cursorX = h.targetX;
    h.cursorY = h.targetY;
    h.moving = 0;
    h.moveCount = 0;
  } else {
    h.cursorX += h.dx;
    h.cursorY += h.step;
  }
}

}  // namespace

void HomeState::reset() {
  cursorX = targetX = kCursorX;
  cursorY = targetY = kFirstCursorY;
  index = 0;
  moving = dx = step = moveCount = 0;
}

// Refills life and magic and clears the field event first, so the event does not fire again on
// return.
void enterHome() {
  Player& p = gPlayer;
  p.magic = p.maxMagic;
  p.life = p.maxLife;
  p.fieldEvent = kEventNone;
  gHud.enemyBarFrames = 0;
  playSe(kSeShopOpen);
  fadeOutWithHud(false);

  // The room picture, a window at alpha 216 and its frame, the four names and the greeting are
  // composed once and kept in menuBackground, which every menu frame redraws.
  plat::drawImageFile(assetPath(kHomeImages[0]).c_str(), 0, 0, true);
  plat::setBlendMode(plat::kBlendAlpha, 216);
  plat::drawImageFile(assetPath(kHomeImages[2]).c_str(), 16, 48, true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageFile(assetPath(kHomeImages[1]).c_str(), 16, 48, true);
  for (int i = 0; i < kHomeItems; ++i) drawShadowText(kNameX, kFirstNameY + kSpacing * i, homeText(i, 0), kTextWhite);
  drawShadowText(32, 61, SJ("自宅に帰ってきました。"), kTextWhite);
  captureWholeScreen(gApp.menuBackground);
  // The screen is left black with the HUD only, for the pending fade into the home.
  plat::clearScreen();
  drawHud();

  gHome.reset();
  gHud.layout = 1;
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 1;
  gApp.scene = kSceneHome;
  playMusic(kMusicPlay, GameString("BGM_Home.mp3"));
}

void homeMenuFrame() {
  HomeState& h = gHome;
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(0, 0, gApp.menuBackground, false);
  drawHud();
  moveCursor();
  plat::drawImage(h.cursorX, h.cursorY, gImages.cells[kImgCursor1][0], true);
  // The leave item shows no description.
  if (h.index != kHomeLeave) {
    drawShadowText(32, 381, homeText(h.index, 0), kTextLightBlue);
    drawShadowText(32, 405, homeText(h.index, 1), kTextWhite);
    drawShadowText(32, 429, GameString(), kTextWhite);
  }

  bool leave = false;
  // Decide counts only once the cursor has stopped.
  if (!h.moving && gInput.state.ok) {
    // Decide pressed together with cancel makes no ok sound. Cancel still leaves through the last
    // line.
    if (!gInput.state.cancel) playSe(kSeOk);
    if (h.index == kHomeLeave) {
      leave = true;
    } else {
      int cancelled = 0;
      const int yes = askYesNo(homeText(h.index, 2), kSeOk, &cancelled);
      // After an aborted modal the frame ends and the scene is left as it is.
      if (modalAborted()) return;
      // A cancel that ended the question also leaves the home.
      if (cancelled) leave = true;
      if (yes) {
        switch (h.index) {
          case kHomeSave:
            showMessage(kMessageNotice, 0,
                        saveGame(gApp.saveSlot) ? SJ("セーブ完了しました。") : SJ("セーブに失敗しました。"));
            if (modalAborted()) return;
            break;
          case kHomeTutorial:
            goToTutorial();
            return;
          case kHomeTitle:
            enterTitleScreen();
            return;
          default:
            break;
        }
      }
    }
  }
  // Cancel leaves the home at any time, even mid-glide.
  if (leave || gInput.state.cancel) leaveHome();
}
