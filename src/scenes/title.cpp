/*
 * Runs the title scene. enterTitleScreen has to run first: it loads the five scene pictures,
 * builds the three slot labels and sets the scene. After that, titleMenuFrame runs once per frame.
 * It draws the scrolling layers, logo, menu window and labels, then calls the handler in
 * kSubStates for gTitle.subState. Choosing a menu item sets subState to the item's index plus one.
 * For a slot, runSlotDialog then opens, chooses and closes, and sets startMode. titleMenuFrame
 * sees startMode and calls startGame, which either continues the slot's save or starts the
 * opening. Both cursors glide: startGlide sets a step and target, and advanceGlide moves the
 * cursor each frame, ignoring input until it snaps.
 */
#include "scenes/title.h"

#include <cstdio>

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/debug_settings.h"
#include "core/images.h"
#include "core/input.h"
#include "core/sound.h"
#include "core/transition.h"
#include "enemies/enemy.h"
#include "platform/platform.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/config_screen.h"
#include "scenes/map_change.h"
#include "scenes/opening.h"
#include "ui/message_window.h"
#include "ui/text_scripts.h"
#include "world/map.h"

TitleState gTitle;

void TitleState::reset() {
  subState = 0;
  // The starting cursor positions equal kMenuFirstY and kDialogFirstY, so both cursors begin on
  // their first item.
  cursorY = 308;
  index = moving = step = moveCount = 0;
  targetY = 308;
  dialogPhase = dialogCount = 0;
  dialogCursorY = 210;
  dialogIndex = dialogMoving = dialogStep = dialogMoveCount = 0;
  dialogTargetY = 210;
  decided = 0;
  dialogCells[0] = dialogCells[1] = -1;
  startMode = 0;
  nearScroll = farScroll = 0;
  for (GameString& label : slotLabels) label.clear();
}

namespace {

// These index gApp.sceneImages in the order enterTitleScreen loads kTitleImages[0..4].
enum TitleImage : int { kFarLayer = 0, kNearLayer = 1, kLogo = 2, kMenuFrame = 3, kMenuBack = 4 };
// Continue and new game are dialog choices 0 and 1 plus one, which lets runSlotDialog turn a
// choice into a mode by adding one.
enum StartMode : int { kStartNone = 0, kStartContinue = 1, kStartNewGame = 2 };
enum DialogPhase : int { kDialogOpening = 0, kDialogChoosing = 1, kDialogClosing = 2 };

constexpr int kMenuItems = 5;
constexpr int kMenuTextX = 224;
constexpr int kMenuCursorX = 168;
constexpr int kMenuFirstY = 308;   // cursor y of the first item
// The last item is four spacings below the first: 308 + 4 * 28 = 420.
constexpr int kMenuLastY = 420;    // cursor y of "ゲーム終了"
constexpr int kMenuSpacing = 28;
constexpr int kMenuStep = 4;
// The counter reaches 8 on the eighth call, so every glide lasts eight frames and then snaps to
// its target. A neighbour move of 8 * 4 = 32 pixels is cut back to the 28-pixel spacing.
constexpr int kGlideFrames = 7;    // a move ends when its counter exceeds this
constexpr int kWindowAlpha = 216;

constexpr int kDialogX = 80, kDialogY = 188;
constexpr int kDialogTextX = 152;
constexpr int kDialogCursorX = 96;
constexpr int kDialogFirstY = 210;
// The last choice is two spacings below the first: 210 + 2 * 24 = 258.
constexpr int kDialogLastY = 258;
constexpr int kDialogSpacing = 24;
constexpr int kDialogStep = 3;
// The counter runs from 0 to 15, so each window animation lasts 16 frames.
constexpr int kDialogFrames = 15;  // the window animations end when the counter exceeds this

// The menu, top to bottom: the three slot labels, then the config screen and quitting.
struct MenuText {
  int y;
  int slot;           // 1..3 for a slot label, 0 for a fixed text
  const char* utf8;   // the fixed text
};
// Each text's y is 4 above its cursor y, for example 304 against 308 for slot 1.
constexpr MenuText kMenuTexts[kMenuItems] = {
  {304, 1, nullptr}, {332, 2, nullptr}, {360, 3, nullptr},
  {388, 0, "設定"},
  {416, 0, "ゲーム終了"},
};

// The slot dialog's choices, in cursor order.
struct DialogText {
  int y;
  const char* utf8;
};
constexpr DialogText kDialogTexts[3] = {
  {206, "続きから始める"},
  {230, "最初から始める"},
  {254, "キャンセル"},
};

using SubStateHandler = void (*)();
void mainMenuInput();

// What runs in each title sub-state.
constexpr SubStateHandler kSubStates[] = {
  mainMenuInput,      // 0 main menu
  runSlotDialog,      // 1 slot 1 dialog
  runSlotDialog,      // 2 slot 2 dialog
  runSlotDialog,      // 3 slot 3 dialog
  configScreenFrame,  // 4 config screen
};
// Here this is 5. titleMenuFrame uses it to skip sub-states with no handler, such as the 5 that
// choosing "ゲーム終了" sets.
constexpr int kSubStateCount = sizeof(kSubStates) / sizeof(kSubStates[0]);

int image(int n) { return gApp.sceneImages[n]; }

// Fixed texts in Shift-JIS, converted once.
const GameString& menuText(int i) {
  // The three slot entries stay empty because titleMenuFrame draws gTitle.slotLabels for those
  // items. The fixed texts are converted on the first call only.
  static const GameString texts[kMenuItems] = {
    "", "", "",
    GameString::fromUtf8(kMenuTexts[3].utf8), GameString::fromUtf8(kMenuTexts[4].utf8),
  };
  return texts[i];
}
const GameString& dialogText(int i) {
  static const GameString texts[3] = {
    GameString::fromUtf8(kDialogTexts[0].utf8), GameString::fromUtf8(kDialogTexts[1].utf8),
    GameString::fromUtf8(kDialogTexts[2].utf8),
  };
  return texts[i];
}

// Each scene picture is freed and marked -1, the value the rest of the code uses for "no picture".
void releaseSceneImages() {
  for (int& h : gApp.sceneImages) {
    plat::freeImage(h);
    h = -1;
  }
}

void releaseDialogCells() {
  for (int& h : gTitle.dialogCells) {
    plat::freeImage(h);
    h = -1;
  }
}

// The question window's sheet is cut into gTitle.dialogCells. drawDialogWindow blends cell 1 and
// then draws cell 0 over it.
void loadDialogCells() {
  const ImageAsset& a = kMessageWindowImages[kWindowQuestion];
  plat::loadImageCells(assetPath(a.path).c_str(), a.cells, a.columns, a.rows, a.cellW, a.cellH,
                       gTitle.dialogCells);
}

// A layer that scrolls left and wraps: the picture from offset u to its right edge, then its
// first u columns after it.
void drawScrollingLayer(int handle, int u, bool transparent) {
  // An offset of 0 shows the whole picture in one draw.
  if (u == 0) {
    plat::drawImage(0, 0, handle, transparent);
    return;
  }
  int w = 0, h = 0;
  // If the size cannot be read, nothing is drawn this frame.
  if (plat::imageSize(handle, &w, &h) < 0) return;
  // For u = 100, columns 100 onward go at x 0 and columns 0..99 at x kScreenW - 100. The two parts
  // meet exactly when the picture is as wide as the screen.
  plat::drawImagePart(0, 0, u, 0, w - u, h, handle, transparent);
  plat::drawImagePart(plat::kScreenW - u, 0, 0, 0, u, h, handle, transparent);
}

void drawDialogWindow(int x1, int y1, int x2, int y2) {
  plat::setBlendMode(plat::kBlendAlpha, kWindowAlpha);
  plat::drawImageStretched(x1, y1, x2, y2, gTitle.dialogCells[1], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageStretched(x1, y1, x2, y2, gTitle.dialogCells[0], true);
}

void startGlide(int& moving, int& moveCount, int& step, int& target, int newStep, int newTarget) {
  step = newStep;
  target = newTarget;
  moveCount = 0;
  moving = 1;
  playSe(kSeSelect);
}

// Advances a cursor glide; returns true while the cursor is moving (input is ignored then).
bool advanceGlide(int& y, int& moving, int& moveCount, int step, int target) {
  if (!moving) return false;
  y += step;
  if (++moveCount > kGlideFrames) {
    moving = 0;
    y = target;
  }
  return true;
}

void mainMenuInput() {
  TitleState& t = gTitle;
  plat::drawImage(kMenuCursorX, t.cursorY, gImages.cells[kImgCursor1][0], true);
  // The cursor is drawn before it advances. While it glides, the decide and direction keys are
  // ignored.
  if (advanceGlide(t.cursorY, t.moving, t.moveCount, t.step, t.targetY)) return;
  if (gInput.state.ok) {
    // Clearing the dialog state makes the slot dialog, or the config screen that shares it, start
    // from its opening animation.
    t.startMode = kStartNone;
    t.dialogPhase = kDialogOpening;
    t.dialogCount = 0;
    // Items 0..2 become slot dialogs 1..3 and item 3 becomes the config screen 4. Item 4 becomes
    // 5, which has no handler, and also requests quitting.
    t.subState = t.index + 1;
    if (t.index == kMenuItems - 1) gApp.quitRequest = 1;
    return;
  }
  if (heldUp()) {
    if (t.index == 0) {
      t.index = kMenuItems - 1;
      // Wrapping from the first item to the last uses a step of (420 - 308) / 7 = 16. That
      // overshoots over eight frames, and the snap puts the cursor at 420.
      startGlide(t.moving, t.moveCount, t.step, t.targetY, (kMenuLastY - t.cursorY) / kGlideFrames, kMenuLastY);
    } else {
      --t.index;
      startGlide(t.moving, t.moveCount, t.step, t.targetY, -kMenuStep, t.cursorY - kMenuSpacing);
    }
  }
  if (heldDown()) {
    if (t.index == kMenuItems - 1) {
      t.index = 0;
      startGlide(t.moving, t.moveCount, t.step, t.targetY, (kMenuFirstY - t.cursorY) / kGlideFrames, kMenuFirstY);
    } else {
      ++t.index;
      startGlide(t.moving, t.moveCount, t.step, t.targetY, kMenuStep, t.cursorY + kMenuSpacing);
    }
  }
}

// Enters the map a continued save names. The name lies outside the save's checksum, so a
// damaged name, one that would leave the map folder, or a map no longer in the folder brings
// the hero to the surface return spot instead, with all the save's progress kept.
void enterSavedMap(int slot) {
  const GameString& name = gMap.mapName;
  // The checks short-circuit in order, so fileExists and loadMap never see a name that failed
  // isSafeMapName. loadMap returns 1 only when the map was loaded.
  if (isSafeMapName(name) && fileExists(mapFilePath(name)) && loadMap()) return;
  std::fprintf(stderr, "save %d: map \"%s\" cannot be entered; continuing at %s\n", slot,
               name.toUtf8().c_str(), kSurfaceMap);
  gMap.mapName = GameString(kSurfaceMap);
  Player& p = gPlayer;
  // The hero is placed at the surface spot's tile, 16 pixels to the left, and the position is
  // copied into both coordinate pairs.
  p.px = kSurfaceColumn * kTileSize - 16;
  p.py = kSurfaceRow * kTileSize;
  p.x = p.px;
  p.y = p.py;
  loadMap();
}

// Leaves the title for the chosen slot: a continue of a valid save goes straight to its map,
// anything else starts a new game with the opening.
void startGame() {
  TitleState& t = gTitle;
  // The dialog is only reached from menu items 0..2, so the slot is 1..3.
  const int slot = t.index + 1;
  const int mode = t.startMode;
  releaseDialogCells();
  releaseSceneImages();
  fadeToBlack(kTransitionNormal);
  captureWholeScreen(gApp.oldScreen);
  gApp.pendingTransition = kTransitionNormal + 1;
  gApp.transitionHold = 1;
  gApp.scene = kSceneField;

  // The game state is reset before loading, so a slot that fails to load starts from new-game
  // values.
  resetNewGame();
  clearEnemies();
  for (int32_t& s : gMap.spawnSlots) s = 0;
  gApp.saveSlot = slot;

  // A continue counts only when the save loads with result 1. Otherwise the code falls through to
  // a new game.
  const bool continued = mode == kStartContinue && loadGame(slot) == 1;
  if (continued) {
    enterSavedMap(slot);
  } else {
    // A new game, or a continue of a slot without a valid save. Right held makes it hard.
    if (heldRight()) gProgress.progressFlags[kFlagHardMode] = 1;
    // This prepares page 0 the way the opening prepares each page. First comes a fade into the
    // page's fade-in picture, then the page picture is kept for the main loop's second fade.
    plat::freeImage(gApp.newScreen);
    gApp.newScreen = plat::loadImage(assetPath(kOpeningImages[0][0]).c_str());
    captureWholeScreen(gApp.oldScreen);
    runTransition(kTransitionNormal);
    captureWholeScreen(gApp.oldScreen);
    gApp.sceneImages[0] = plat::loadImage(assetPath(kOpeningImages[0][1]).c_str());
    gApp.pendingTransition = kTransitionNormal + 1;
    gApp.transitionHold = 1;
    gApp.scene = kSceneOpening;
    gOpening.step = 0;
  }

  // Clearing startMode stops titleMenuFrame from calling startGame again on the next title frame.
  t.dialogPhase = kDialogOpening;
  t.dialogCount = 0;
  t.startMode = kStartNone;
  refreshWeaponImages();
  setActionLatches(1);
}

}  // namespace

// loadGame replaces the current game state with that slot, and the label then reads the maximum
// life and flags from it. For this reason startGame resets the state before it plays.
GameString slotLabel(int slot) {
  GameString label = "DATA" + decimal(slot) + " [";
  if (loadGame(slot) != 1) return label + "NO DATA]";
  label += "LIFE:" + decimal(gPlayer.maxLife) + "]";
  const bool hard = gProgress.progressFlags[kFlagHardMode] != 0;
  const bool endingSeen = gProgress.progressFlags[kFlagEndingSeen] != 0;
  // Hard mode with the ending seen shows ★. Hard mode alone shows HD, and the ending alone shows
  // ☆.
  if (hard && endingSeen) label += SJ("★");
  else if (hard) label += "HD";
  else if (endingSeen) label += SJ("☆");
  return label;
}

void enterTitleScreen() {
  remakeScreenImage(gApp.oldScreen);
  remakeScreenImage(gApp.newScreen);
  remakeScreenImage(gApp.messageBackdrop);
  releaseDialogCells();
  remakeScreenImage(gApp.menuBackground);
  releaseSceneImages();

  for (int i = 0; i < 5; ++i) gApp.sceneImages[i] = plat::loadImage(assetPath(kTitleImages[i]).c_str());
  // Building the labels loads slots 1 to 3 in turn into the game state.
  for (int slot = 1; slot <= 3; ++slot) gTitle.slotLabels[slot - 1] = slotLabel(slot);

  TitleState& t = gTitle;
  t.cursorY = kMenuFirstY;
  t.targetY = kMenuFirstY;
  t.index = 0;
  t.moving = 0;
  t.moveCount = 0;
  t.decided = 0;

  // Whatever was on screen fades to black; the main loop then fades into the title.
  fadeToBlack(kTransitionSlow);
  captureWholeScreen(gApp.oldScreen);

  t.nearScroll = 0;
  t.farScroll = 0;
  t.dialogPhase = kDialogOpening;
  t.dialogCount = 0;
  gApp.pendingTransition = kTransitionSlow + 1;
  // This scene sets transitionHold to 0, while startGame and the opening set it to 1.
  gApp.transitionHold = 0;
  gApp.scene = kSceneTitle;
  t.subState = 0;
  t.startMode = kStartNone;
  playMusic(kMusicPlay, "BGM_Title.mp3");
}

void titleMenuFrame() {
  TitleState& t = gTitle;
  plat::setBlendMode(plat::kBlendNone, 0);
  // The far counter wraps at 1280 and is halved, so the far layer moves at half speed over the
  // same 0..640 offsets as the near layer.
  drawScrollingLayer(image(kFarLayer), t.farScroll / 2, false);
  drawScrollingLayer(image(kNearLayer), t.nearScroll, true);
  plat::drawImage(44, 0, image(kLogo), true);
  plat::setBlendMode(plat::kBlendAlpha, kWindowAlpha);
  plat::drawImage(176, 280, image(kMenuBack), true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(176, 280, image(kMenuFrame), true);

  for (int i = 0; i < kMenuItems; ++i) {
    const MenuText& m = kMenuTexts[i];
    drawShadowText(kMenuTextX, m.y, m.slot ? t.slotLabels[m.slot - 1] : menuText(i), kTextWhite);
  }

  if (++t.nearScroll > 640) t.nearScroll = 0;
  if (++t.farScroll > 1280) t.farScroll = 0;

  if (t.subState >= 0 && t.subState < kSubStateCount) kSubStates[t.subState]();

  // This runs in the same frame that the dialog's closing sets startMode.
  if (t.startMode > kStartNone) startGame();
}

void runSlotDialog() {
  TitleState& t = gTitle;
  switch (t.dialogPhase) {
    case kDialogOpening: {
      // The window cells are loaded only on the first frame of the opening animation.
      if (t.dialogCount == 0) {
        releaseDialogCells();
        loadDialogCells();
        playSe(kSeOk);
        playSe(kSeWindowOpen);
      }
      // Grows from 30 x 14 at the centre to 480 x 104 at (80, 188).
      const int b = 45 - 3 * t.dialogCount, a = 5 * b;
      drawDialogWindow(a + kDialogX, b + kDialogY, 560 - a, 292 - b);
      // The choosing phase starts with the cursor on "続きから始める" and no decision made.
      if (++t.dialogCount > kDialogFrames) {
        t.dialogPhase = kDialogChoosing;
        t.dialogCount = 0;
        t.dialogCursorY = kDialogFirstY;
        t.dialogIndex = 0;
        t.dialogMoving = 0;
        t.decided = 0;
      }
      break;
    }
    case kDialogChoosing: {
      drawDialogWindow(kDialogX, kDialogY, kDialogX + 480, kDialogY + 104);
      for (int i = 0; i < 3; ++i) drawShadowText(kDialogTextX, kDialogTexts[i].y, dialogText(i), kTextWhite);
      plat::drawImage(kDialogCursorX, t.dialogCursorY, gImages.cells[kImgCursor1][0], true);
      if (!advanceGlide(t.dialogCursorY, t.dialogMoving, t.dialogMoveCount, t.dialogStep, t.dialogTargetY)) {
        if (gInput.state.ok) t.decided = 1;
        // Cancel decides and forces the "キャンセル" choice.
        if (gInput.state.cancel) {
          t.decided = 1;
          t.dialogIndex = 2;
        }
        if (heldUp()) {
          if (t.dialogIndex == 0) {
            t.dialogIndex = 2;
            startGlide(t.dialogMoving, t.dialogMoveCount, t.dialogStep, t.dialogTargetY,
                       (kDialogLastY - t.dialogCursorY) / kGlideFrames, kDialogLastY);
          } else {
            --t.dialogIndex;
            startGlide(t.dialogMoving, t.dialogMoveCount, t.dialogStep, t.dialogTargetY, -kDialogStep,
                       t.dialogCursorY - kDialogSpacing);
          }
        }
        if (heldDown()) {
          if (t.dialogIndex == 2) {
            t.dialogIndex = 0;
            startGlide(t.dialogMoving, t.dialogMoveCount, t.dialogStep, t.dialogTargetY,
                       (kDialogFirstY - t.dialogCursorY) / kGlideFrames, kDialogFirstY);
          } else {
            ++t.dialogIndex;
            startGlide(t.dialogMoving, t.dialogMoveCount, t.dialogStep, t.dialogTargetY, kDialogStep,
                       t.dialogCursorY + kDialogSpacing);
          }
        }
      }
      // The closing animation starts on the next frame, and the choice is kept in dialogIndex
      // until then.
      if (t.decided) {
        t.dialogPhase = kDialogClosing;
        playSe(kSeOk);
        playSe(kSeWindowClose);
      }
      break;
    }
    case kDialogClosing: {
      // This is the opening animation reversed: k = 0 is the full window, and k = 15 gives the 30
      // x 14 rectangle at (305, 233).
      const int a = 15 * t.dialogCount, b = 3 * t.dialogCount;
      drawDialogWindow(a + kDialogX, b + kDialogY, 560 - a, 292 - b);
      if (++t.dialogCount > kDialogFrames) {
        t.dialogPhase = kDialogOpening;
        t.dialogCount = 0;
        // Choice 2 sets no mode. Choices 0 and 1 become continue (1) and new game (2), and
        // titleMenuFrame acts on them in this same frame.
        t.startMode = t.dialogIndex == 2 ? kStartNone : t.dialogIndex + 1;
        t.subState = 0;
        releaseDialogCells();
      }
      break;
    }
    default:
      break;
  }
}
