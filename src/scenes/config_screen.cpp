// The config screen. It borrows the title's dialog state (phase, counter, cursor) and the
// title's two dialog picture slots for its own window.
#include "scenes/config_screen.h"

#include "core/app_state.h"
#include "core/asset_tables.h"
#include "core/images.h"
#include "core/input.h"
#include "core/settings.h"
#include "core/sound.h"
#include "platform/platform.h"
#include "scenes/title.h"
#include "ui/message_window.h"

namespace {

enum Phase : int { kOpening = 0, kEditing = 1, kClosing = 2 };
// Rows 3 to 11 are the nine button rows, in kButtonLabels order; the save row is kConfigSaveRow.
enum Row : int { kRowScreenMode = 0, kRowVolume = 1, kRowShotChange = 2, kRowFirstButton = 3 };

constexpr int kWindowX = 80, kWindowY = 80;
constexpr int kWindowW = 480, kWindowH = 320;
constexpr int kWindowAlpha = 216;
constexpr int kAnimationFrames = 15;  // the animations end when the counter exceeds this
constexpr int kLabelX = 152, kValueX = 344, kCursorX = 96;
// The label of row n is at y 96 + 22n, and its cursor sits 4 pixels lower, at 100 + 22n.
constexpr int kFirstLabelY = 96, kFirstCursorY = 100, kRowSpacing = 22;
// 364 is 100 + 12 × 22, twelve row spacings below the first cursor.
constexpr int kLastCursorY = 364;  // the glide from the first row to "設定保存" aims here
// A glide adds its step eight times, until the counter reaches 8 > 7, and snaps to the target in
// that eighth frame. For a one-row glide at 3 per frame, the cursor is at +21 by the seventh frame
// and then lands on +22.
constexpr int kGlideFrames = 7;
constexpr int kGlideStep = 3;

constexpr const char* kButtonLabels[9] = {
  "決定", "キャンセル", "ジャンプ", "ショット", "ショットチェンジ", "マジックソード", "ダッシュ", "下方向ホールド",
  "ステータス表示",
};
constexpr const char* kShotChangeMethods[3] = {"選択タイプ", "順送りタイプ", "初代タイプ"};

// Returns the setting that a button row edits, or null for any other row; the order matches
// kButtonLabels.
int* buttonOfRow(int row) {
  ButtonConfig& b = gInput.buttons;
  int* buttons[9] = {&b.ok, &b.cancel, &b.jump, &b.shot, &b.shotChange, &b.sword, &b.dash, &b.downHold, &b.status};
  const int i = row - kRowFirstButton;
  return i >= 0 && i < 9 ? buttons[i] : nullptr;
}

// The slots are shared with the title's dialog, so they are freed and marked -1 both before
// loading and on closing.
void releaseCells() {
  for (int& h : gTitle.dialogCells) {
    plat::freeImage(h);
    h = -1;
  }
}

// Takes corners, not a size. The back cell is stretched at alpha 216 and the frame cell is drawn
// over it opaquely.
void drawWindow(int x1, int y1, int x2, int y2) {
  plat::setBlendMode(plat::kBlendAlpha, kWindowAlpha);
  plat::drawImageStretched(x1, y1, x2, y2, gTitle.dialogCells[1], true);
  plat::setBlendMode(plat::kBlendNone, 0);
  plat::drawImageStretched(x1, y1, x2, y2, gTitle.dialogCells[0], true);
}

// Sets up a glide for editingFrame to run; the caller changes the cursor's row index.
void startGlide(int step, int target) {
  TitleState& t = gTitle;
  t.dialogStep = step;
  t.dialogTargetY = target;
  t.dialogMoveCount = 0;
  t.dialogMoving = 1;
  playSe(kSeSelect);
}

// Decide and cancel on the row under the cursor.
void editRow(int row) {
  GameSettings& s = gSettings;
  const bool decide = gInput.state.ok != 0, cancel = gInput.state.cancel != 0;
  switch (row) {
    case kRowScreenMode:
      if (decide) {
        playSe(kSeOk);
        // Any value other than 1 becomes 1, and 1 becomes 0.
        s.windowed = s.windowed != 1 ? 1 : 0;
      }
      break;
    case kRowVolume:
      if (decide || cancel) {
        // Decide first: both in one frame raise and lower it again.
        if (decide) {
          playSe(kSeOk);
          s.volume = configVolumeStep(s.volume, true);
          setVolume(s.volume, 0);
        }
        if (cancel) {
          playSe(kSeOk);
          s.volume = configVolumeStep(s.volume, false);
          setVolume(s.volume, 0);
        }
      }
      break;
    case kRowShotChange:
      if (decide) {
        playSe(kSeOk);
        // Cycles 0, 1, 2, then back to 0.
        s.shotChangeMethod = s.shotChangeMethod + 1 > 2 ? 0 : s.shotChangeMethod + 1;
      }
      break;
    case kConfigSaveRow:
      if (decide) {
        setVolume(s.volume, 1);
        // Closing starts on the next frame; the settings are written now.
        gTitle.dialogPhase = kClosing;
        playSe(kSeOk);
        writeConfig();
        playSe(kSeWindowClose);
      }
      break;
    default: {
      // A button row takes whichever pad button is down; with several, the highest number.
      int* entry = buttonOfRow(row);
      if (!entry) break;
      const int before = *entry;
      // Bit 0x10 << n is pad button n. With buttons 2 and 5 both down, the loop ends on 5, which
      // is shown as 6.
      for (int n = 0; n <= 9; ++n)
        if (gInput.rawPad & (0x10 << n)) *entry = n;
      // The sound plays only when the assignment changes, so holding the same button stays silent.
      if (*entry != before) playSe(kSeOk);
      break;
    }
  }
}

void editingFrame() {
  TitleState& t = gTitle;
  drawWindow(kWindowX, kWindowY, kWindowX + kWindowW, kWindowY + kWindowH);
  for (int row = 0; row < kConfigRows; ++row) {
    const int y = kFirstLabelY + kRowSpacing * row;
    drawShadowText(kLabelX, y, configRowLabel(row), kTextWhite);
    const GameString value = configRowValue(row);
    if (!value.empty()) drawShadowText(kValueX, y, value, kTextWhite);
  }
  // The cursor is drawn before this frame's step, so it shows the position from the last frame.
  plat::drawImage(kCursorX, t.dialogCursorY, gImages.cells[kImgCursor1][0], true);

  if (t.dialogMoving) {
    t.dialogCursorY += t.dialogStep;
    if (++t.dialogMoveCount > kGlideFrames) {
      t.dialogMoving = 0;
      t.dialogCursorY = t.dialogTargetY;
    }
    // Nothing is edited, and no new move starts, until the glide ends.
    return;
  }
  // The row is edited before any move, so a decide and a direction in the same frame act on the
  // old row.
  editRow(t.dialogIndex);
  // Directions are read as held, not latched: holding one starts a new glide each time the last
  // one ends.
  if (heldUp()) {
    if (t.dialogIndex == 0) {
      t.dialogIndex = kConfigSaveRow;
      // Wrapping from the first row at y 100: the step is (364 - 100) / 7 = 37, which reaches 359
      // after seven frames before the snap to 364.
      startGlide((kLastCursorY - t.dialogCursorY) / kGlideFrames, kLastCursorY);
    } else {
      --t.dialogIndex;
      startGlide(-kGlideStep, t.dialogCursorY - kRowSpacing);
    }
  }
  if (heldDown()) {
    if (t.dialogIndex == kConfigSaveRow) {
      t.dialogIndex = 0;
      startGlide((kFirstCursorY - t.dialogCursorY) / kGlideFrames, kFirstCursorY);
    } else {
      ++t.dialogIndex;
      startGlide(kGlideStep, t.dialogCursorY + kRowSpacing);
    }
  }
}

}  // namespace

// The thresholds are one apart, so a step down undoes a step up: 90 goes up to 95 and back to 90,
// 95 to 96 and back, and 4 to 5 and back. Near either end the volume moves by 1 and in between by
// 5, clamped to 0..100.
int configVolumeStep(int volume, bool up) {
  if (up) {
    volume += (volume >= 95 || volume <= 4) ? 1 : 5;
    return volume > 100 ? 100 : volume;
  }
  volume -= (volume >= 96 || volume <= 5) ? 1 : 5;
  return volume < 0 ? 0 : volume;
}

// The screen-mode label names the current setting, so deciding on that row flips the label.
GameString configRowLabel(int row) {
  switch (row) {
    case kRowScreenMode:
      return gSettings.windowed == 1 ? SJ("ウィンドウモード (再起動後適用)") : SJ("フルスクリーンモード (再起動後適用)");
    case kRowVolume: return SJ("BGMボリューム");
    case kRowShotChange: return SJ("ショット変更方法");
    case kConfigSaveRow: return SJ("設定保存");
    default:
      if (buttonOfRow(row)) return GameString::fromUtf8(kButtonLabels[row - kRowFirstButton]);
      return GameString();
  }
}

// Rows without a value, and a method outside 0..2, give an empty string, which editingFrame skips
// drawing. Button n is shown as n + 1.
GameString configRowValue(int row) {
  switch (row) {
    case kRowVolume: return decimal(gSettings.volume);
    case kRowShotChange: {
      const int m = gSettings.shotChangeMethod;
      return m >= 0 && m <= 2 ? GameString::fromUtf8(kShotChangeMethods[m]) : GameString();
    }
    default:
      if (const int* entry = buttonOfRow(row)) return decimal(*entry + 1) + SJ("ボタン");
      return GameString();
  }
}

void configScreenFrame() {
  TitleState& t = gTitle;
  switch (t.dialogPhase) {
    case kOpening: {
      // The cells are loaded on the first opening frame.
      if (t.dialogCount == 0) {
        releaseCells();
        const ImageAsset& a = kConfigWindowImage;
        plat::loadImageCells(assetPath(a.path).c_str(), a.cells, a.columns, a.rows, a.cellW, a.cellH, t.dialogCells);
        playSe(kSeOk);
        playSe(kSeWindowOpen);
      }
      // Grows from 30 x 20 at the centre to 480 x 320 at (80, 80).
      const int b = 225 - 15 * t.dialogCount;
      drawWindow(b + kWindowX, 230 - 10 * t.dialogCount, 560 - b, 250 + 10 * t.dialogCount);
      if (++t.dialogCount > kAnimationFrames) {
        t.dialogPhase = kEditing;
        t.dialogCount = 0;
        // Editing starts with the cursor resting on the first row and no glide running.
        t.dialogCursorY = t.dialogTargetY = kFirstCursorY;
        t.dialogIndex = 0;
        t.dialogMoving = 0;
        t.decided = 0;
      }
      break;
    }
    case kEditing:
      editingFrame();
      break;
    case kClosing: {
      // This is the opening run backwards: count 0 is the full window and count 15 the 30 × 20 box
      // at the centre.
      const int b = 15 * t.dialogCount;
      drawWindow(b + kWindowX, kWindowY + 10 * t.dialogCount, 560 - b, 400 - 10 * t.dialogCount);
      if (++t.dialogCount > kAnimationFrames) {
        // Going back to kOpening makes the next visit reload the cells and replay the opening.
        t.dialogPhase = kOpening;
        t.dialogCount = 0;
        t.startMode = 0;
        t.subState = 0;
        releaseCells();
      }
      break;
    }
    default:
      break;
  }
}
