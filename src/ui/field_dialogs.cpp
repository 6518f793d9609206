// The return point's and the save point's questions.
#include "ui/field_dialogs.h"

#include "core/app_state.h"
#include "player/player.h"
#include "save/save_data.h"
#include "ui/message_window.h"
#include "ui/text_scripts.h"
#include "world/field_state.h"
#include "world/hud.h"

// Any flag other than 0 skips the question. An aborted question or a no answer returns without
// running the move script.
void askReturnToSurface(int flag) {
  gPlayer.fieldEvent = kEventNone;
  setActionLatches(1);
  if (flag == 0) {
    const int yes = askYesNo(SJ("ここから地上に戻れます。地上に戻りますか？"));
    if (modalAborted() || !yes) return;
  }
  runMoveScript(1);
}

void askSave() {
  gPlayer.fieldEvent = kEventNone;
  setActionLatches(1);
  // This has to happen before askYesNo, because openMessageWindow captures the screen as the
  // window's backdrop.
  drawHud();  // the refilled bars show under the question
  const int yes = askYesNo(SJ("現在のデータをセーブしますか？"));
  if (modalAborted() || !yes) return;
  if (saveGame(gApp.saveSlot)) showMessage(kMessageNotice, 0, SJ("セーブ完了しました。"));
  else showMessage(kMessageNotice, 0, SJ("セーブに失敗しました。"));
}
