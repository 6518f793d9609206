// Dialogs at the field's event tiles: the return point's question (or the return crystal's
// return without one) and the save point's save question. The recovery flash itself is
// recoverAtPoint (scenes/field.h).
#pragma once

// flag 0: asks "ここから地上に戻れます。地上に戻りますか？" first (return point); flag 1: returns
// at once (return crystal). Clears the field event.
void askReturnToSurface(int flag);

// "現在のデータをセーブしますか？"; yes writes the current save slot and tells whether it
// worked. Clears the field event.
void askSave();
