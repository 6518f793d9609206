/*
 * Shows modal message windows. openMessageWindow loads the style's frame and background cells and
 * captures the screen as a backdrop. It then plays a 16-frame growing animation and leaves the
 * finished window for the caller to write into with drawShadowText. The caller captures the result
 * into gApp.oldScreen, and waitForConfirm or askYesNo redraws that picture every frame while
 * reading input. closeMessageWindow then shrinks the window over the backdrop and frees the cells.
 * gMessageWindow holds what other code can read meanwhile: whether a window is open, its style,
 * the first text drawn into it, and the question cursor's answer. modalAborted ends every wait
 * once quitting is requested or the scene has become the title.
 */
#include "ui/message_window.h"

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/images.h"
#include "core/input.h"
#include "core/modal_frame.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "player/player.h"
#include "ui/text_scripts.h"

MessageWindowState gMessageWindow;

// Cell handles of -1 and a style of -1 mark a closed window. A questionYes of -1 means no question
// is being asked.
void MessageWindowState::reset() {
  cells[0] = cells[1] = -1;
  open = 0;
  style = -1;
  firstLine.clear();
  questionYes = -1;
  questionMoving = 0;
}

namespace {

struct Rgb {
  int r, g, b;
};

// Text colours by code.
constexpr Rgb kTextColours[] = {
  {255, 255, 255},  // 0 white: ordinary text
  {0, 0, 255},      // 1 blue
  {255, 0, 0},      // 2 red: "売り切れ" in the shop
  {255, 0, 255},    // 3 magenta
  {0, 0, 254},      // 4 blue
  {0, 255, 255},    // 5 cyan
  {255, 255, 0},    // 6 yellow: screen titles and questions
  {128, 128, 128},  // 7 grey
  {255, 160, 64},   // 8 orange: first line of a treasure box message
  {80, 224, 255},   // 9 light blue: first line of an item description
};
// Here this is 10. textColour uses it to send any other code to white.
constexpr int kTextColourCount = sizeof(kTextColours) / sizeof(kTextColours[0]);

constexpr int kWindowAlpha = 216;
constexpr int kAnimationFrames = 16;

// Question layout: the cursor rests beside "いいえ" (258) or "はい" (234) and glides between
// them in 8 steps of 3 pixels; no is the default.
constexpr int kCursorX = 96;
constexpr int kCursorNo = 258;
// The cursor counts as being on yes once it has moved 10 pixels up from 258, so a decide in the
// middle of a glide can already answer yes.
constexpr int kCursorYesLimit = 248;  // a decide with the cursor at or above this answers yes
constexpr int kCursorSteps = 8;
constexpr int kCursorStep = 3;

// Styles from kWindowMessage to kWindowQuestion pass through unchanged, and any other value uses
// the notice window's pictures.
int styleIndex(int style) { return style >= kWindowMessage && style <= kWindowQuestion ? style : kWindowNotice; }

void loadWindowCells(int style) {
  const ImageAsset& a = kMessageWindowImages[styleIndex(style)];
  plat::loadImageCells(assetPath(a.path).c_str(), a.cells, a.columns, a.rows, a.cellW, a.cellH,
                       gMessageWindow.cells);
}

void releaseWindowCells() {
  for (int& cell : gMessageWindow.cells) {
    plat::freeImage(cell);
    cell = -1;
  }
}

// One animation picture: the backdrop, the background cell half-transparent and the frame
// cell, both stretched into the rectangle.
void drawWindowFrame(const WindowRect& r) {
  // The screen is cleared and the backdrop redrawn every frame, so the larger rectangles of a
  // closing animation do not stay behind.
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawImage(0, 0, gApp.messageBackdrop, false);
  plat::setBlendMode(plat::kBlendAlpha, kWindowAlpha);
  plat::drawImageStretched(r.x1, r.y1, r.x2, r.y2, gMessageWindow.cells[1], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageStretched(r.x1, r.y1, r.x2, r.y2, gMessageWindow.cells[0], true);
}

// Each animation frame is shown and paced, and input is read during the animation as well.
void animationFrameDone() {
  plat::present();
  paceFrame();
  readInput();
}

// The one-line notice: centred text in the notice window.
void showNotice(int, const GameString& text) {
  openMessageWindow(kWindowNotice);
  // The text is centred on x 320. For example, a width of 200 puts it at 220.
  const int width = plat::textWidth(text.c_str(), 0);
  drawShadowText(320 - width / 2, 230, text, kTextWhite);
  // This captured picture is what waitForConfirm redraws every frame.
  captureWholeScreen(gApp.oldScreen);
  // When the wait is aborted, the function returns at once without the closing animation.
  if (!waitForConfirm()) return;
  remakeScreenImage(gApp.oldScreen);
  closeMessageWindow(kWindowNotice);
  setActionLatches(1);
}

using MessageHandler = void (*)(int number, const GameString& text);

// Message kinds. The text-script kinds are served by the script reader (ui/text_scripts).
constexpr MessageHandler kMessageHandlers[] = {
  showTileMessage,  // 0 "[MSG] " script
  showBossMessage,  // 1 "[BOSS] " script
  showNotice,       // 2 one-line notice
};

}  // namespace

WindowGeometry windowGeometry(int style) {
  const ImageAsset& a = kMessageWindowImages[styleIndex(style)];
  return WindowGeometry{a.cellW, a.cellH};
}

WindowRect openingRect(int style, int k) {
  const WindowGeometry g = windowGeometry(style);
  // With m = 16 - k, frame 0 pulls each side in by 16 steps of 1/32 of the size, which leaves
  // almost no width. For w = 480, bw is 15, so the inset is 240 at k = 0 and 15 at k = 15. The
  // exact full size is drawn after the loop.
  const int bw = g.w / 32, bh = g.h / 32, m = kAnimationFrames - k;
  return {g.x() + m * bw, g.y() + m * bh, g.x() + g.w - m * bw, g.y() + g.h - m * bh};
}

WindowRect closingRect(int style, int k) {
  const WindowGeometry g = windowGeometry(style);
  // k = 0 is the full window, and k = 15 is inset by 15 steps of 1/32 of the size on each side.
  const int bw = g.w / 32, bh = g.h / 32;
  return {g.x() + k * bw, g.y() + k * bh, g.x() + g.w - k * bw, g.y() + g.h - k * bh};
}

uint32_t textColour(int code) {
  const Rgb c = code >= 0 && code < kTextColourCount ? kTextColours[code] : kTextColours[0];
  return plat::makeColour(c.r, c.g, c.b);
}

void drawShadowText(int x, int y, const GameString& text, int colour) {
  MessageWindowState& w = gMessageWindow;
  // Only the first text drawn after a window opens is recorded. Text drawn while no window is open
  // is not recorded.
  if (w.open && w.firstLine.empty()) w.firstLine = text;
  const uint32_t black = plat::makeColour(0, 0, 0);
  // The black copy one pixel down and to the right forms the shadow under the coloured text.
  plat::drawText(x + 1, y + 1, text.c_str(), black, black);
  plat::drawText(x, y, text.c_str(), textColour(colour), black);
}

void openMessageWindow(int style) {
  // Any previous cells are freed first, and the backdrop is captured before the window draws
  // anything over it.
  releaseWindowCells();
  loadWindowCells(style);
  captureWholeScreen(gApp.messageBackdrop);
  gMessageWindow.open = 1;
  gMessageWindow.style = style;
  gMessageWindow.firstLine.clear();
  playSe(kSeWindowOpen);
  for (int k = 0; k < kAnimationFrames; ++k) {
    drawWindowFrame(openingRect(style, k));
    animationFrameDone();
  }
  // The finished window, left for the caller's text.
  const WindowGeometry g = windowGeometry(style);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::clearScreen();
  plat::drawImage(0, 0, gApp.messageBackdrop, false);
  plat::setBlendMode(plat::kBlendAlpha, kWindowAlpha);
  plat::drawImage(g.x(), g.y(), gMessageWindow.cells[1], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImage(g.x(), g.y(), gMessageWindow.cells[0], true);
}

void closeMessageWindow(int style) {
  playSe(kSeWindowClose);
  for (int k = 0; k < kAnimationFrames; ++k) {
    drawWindowFrame(closingRect(style, k));
    animationFrameDone();
  }
  // The backdrop picture is recreated after the close so it no longer holds this window's screen.
  remakeScreenImage(gApp.messageBackdrop);
  releaseWindowCells();
  gMessageWindow.open = 0;
  gMessageWindow.style = -1;
  gMessageWindow.firstLine.clear();
}

bool modalAborted() { return gApp.quitRequest != 0 || gApp.scene == kSceneTitle; }

int waitForConfirm(void (*afterFirstFrame)()) {
  for (;;) {
    // The decide and cancel state tested here is the one read before the call, or at the end of
    // the previous pass. A nonzero result from checkQuit blocks confirming in that pass.
    const int closed = checkQuit();
    if (!closed && (gInput.state.ok || gInput.state.cancel)) return 1;
    if (modalAborted()) return 0;
    paceFrame();
    readInput();
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    plat::drawImage(0, 0, gApp.oldScreen, false);
    plat::present();
    // The callback runs once, after the first frame has been presented.
    if (afterFirstFrame) {
      afterFirstFrame();
      afterFirstFrame = nullptr;
    }
  }
}

int askYesNo(const GameString& question, int decideSound, int* cancelled) {
  if (cancelled) *cancelled = 0;
  openMessageWindow(kWindowQuestion);
  drawShadowText(96, 206, question, kTextYellow);
  drawShadowText(152, 230, SJ("はい"), kTextWhite);
  drawShadowText(152, 254, SJ("いいえ"), kTextWhite);
  captureWholeScreen(gApp.oldScreen);

  // The cursor starts on "いいえ", so an immediate decide answers no.
  int y = kCursorNo;
  int moving = 0, step = 0, moveCount = 0;
  int yes = 0;
  for (;;) {
    checkQuit();
    if (modalAborted()) return 0;  // the caller returns without acting
    paceFrame();
    readInput();
    plat::setBlendMode(plat::kBlendNone, 0);
    plat::clearScreen();
    plat::drawImage(0, 0, gApp.oldScreen, false);
    plat::drawImage(kCursorX, y, gImages.cells[kImgCursor1][0], true);
    // A new swing starts only when the cursor is at rest. Its direction comes from where the
    // cursor is, not from the key pressed.
    if (!moving && (heldUp() || heldDown())) {
      // Either direction swings the cursor to the other answer.
      playSe(kSeSelect);
      moving = 1;
      moveCount = 0;
      step = y == kCursorNo ? -kCursorStep : kCursorStep;
    }
    if (moving) {
      y += step;
      // Eight steps of 3 cover exactly the 24 pixels between 258 and 234, so no snap is needed.
      if (++moveCount >= kCursorSteps) moving = 0;
    }
    // The answer and whether the cursor is moving are published every frame for code that reads
    // gMessageWindow.
    gMessageWindow.questionYes = y <= kCursorYesLimit ? 1 : 0;
    gMessageWindow.questionMoving = moving;
    const bool decide = gInput.state.ok != 0;
    const bool cancel = gInput.state.cancel != 0;
    plat::present();
    if (decide) {
      if (decideSound >= 0) playSe(decideSound);
      yes = y <= kCursorYesLimit ? 1 : 0;
      break;
    }
    if (cancel) {
      // A cancel returns 0 and sets *cancelled, which lets callers tell cancel apart from choosing
      // no.
      if (cancelled) *cancelled = 1;
      break;
    }
  }
  gMessageWindow.questionYes = -1;
  gMessageWindow.questionMoving = 0;
  closeMessageWindow(kWindowQuestion);
  remakeScreenImage(gApp.oldScreen);
  return yes;
}

void showMessage(int kind, int number, const GameString& text) {
  constexpr int kKinds = sizeof(kMessageHandlers) / sizeof(kMessageHandlers[0]);
  // A kind outside the table does nothing. The handler receives the number and text unchanged.
  if (kind < 0 || kind >= kKinds || !kMessageHandlers[kind]) return;
  kMessageHandlers[kind](number, text);
}
