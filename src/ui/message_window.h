// Message windows and dialogs: a framed, half-transparent window that grows out of the screen
// centre over the frozen picture, shadowed text in ten colours, the wait for decide or cancel,
// the yes/no question and the one-line notice. Each runs its own frame loop and returns at once
// when the window is closed or the game goes back to the title.
#pragma once

#include <cstdint>

#include "platform/game_string.h"

enum MessageWindowStyle : int {
  kWindowMessage = 0,   // "st_msg_window01.png" 544 x 160: tile and boss messages
  kWindowNotice = 1,    // "st_msg_window02.png" 480 x 104: one-line notices, box contents
  kWindowQuestion = 2,  // "st_msg_window03.png" 480 x 104: yes/no questions
};

enum TextColour : int {
  kTextWhite = 0,
  kTextBlue = 1,
  kTextRed = 2,
  kTextMagenta = 3,
  kTextBlue2 = 4,  // a blue of 254
  kTextCyan = 5,
  kTextYellow = 6,
  kTextGrey = 7,
  kTextOrange = 8,
  kTextLightBlue = 9,
};

struct WindowGeometry {
  int w, h;  // window size; the corner is ((640 - w) / 2, (480 - h) / 2)
  int x() const { return (640 - w) / 2; }
  int y() const { return (480 - h) / 2; }
};
WindowGeometry windowGeometry(int style);

// The rectangle of an opening (k counts 0..15) or closing animation frame.
struct WindowRect {
  int x1, y1, x2, y2;
};
WindowRect openingRect(int style, int k);
WindowRect closingRect(int style, int k);

// The window that is up: its pictures (frame and background cells), its style and the first
// line of text drawn into it.
struct MessageWindowState {
  int cells[2] = {-1, -1};
  int open = 0;
  int style = -1;
  GameString firstLine;
  // The yes/no question waiting for an answer: 1 while the cursor is on "はい", 0 on "いいえ",
  // -1 without a question; questionMoving while the cursor swings between them.
  int questionYes = -1;
  int questionMoving = 0;
  void reset();  // forgets the handles and the window
};
extern MessageWindowState gMessageWindow;

// The colour of a text colour code; any code outside the table is white.
uint32_t textColour(int code);

// The text in the game font, first in black one pixel down-right, then in the colour; both
// with a black edge.
void drawShadowText(int x, int y, const GameString& text, int colour);

// Opens a window of the style over the current picture (16 presented frames) and leaves the
// finished window on the back buffer, not presented: the caller draws the text next.
void openMessageWindow(int style);
// Shrinks the window away over the backdrop (16 presented frames) and releases its pictures.
void closeMessageWindow(int style);

// Redraws the old-screen image until decide or cancel is pressed: 1 confirmed; 0 aborted
// (the window was closed or the game went back to the title).
// afterFirstFrame, when given, runs once after the first waiting frame has been presented (the
// soul's jingle plays over the finished treasure-box window).
int waitForConfirm(void (*afterFirstFrame)() = nullptr);

// Yes/no question: 1 yes, 0 no. Also 0 when aborted: then no closing animation ran, and the
// caller checks modalAborted() and returns without acting.
// decideSound, when not -1, plays as decide ends the question (the menus' questions do; the
// field dialogs stay silent). cancelled, when given, tells whether cancel ended it.
int askYesNo(const GameString& question, int decideSound = -1, int* cancelled = nullptr);

// True when a modal loop must end at once: quit requested or back on the title screen.
bool modalAborted();

enum MessageKind : int {
  kMessageScript = 0,      // a "[MSG] " text script (text scripts)
  kMessageBossScript = 1,  // a "[BOSS] " text script (text scripts)
  kMessageNotice = 2,      // one line of text, centred (the number is ignored)
};

// Shows a message of a kind and waits for decide or cancel.
void showMessage(int kind, int number, const GameString& text);
