// The config screen: a window over the title menu that edits the screen mode, the volume, the
// shot-change method and the nine button numbers in place, and writes config.ini on
// "設定保存", its only way out.
#pragma once

#include "platform/game_string.h"

constexpr int kConfigRows = 13;
constexpr int kConfigSaveRow = 12;

// One frame of the window; the title menu calls it while its sub-state is 4.
void configScreenFrame();

// The volume after decide (up) or cancel (down) on the volume row: steps of 5 between 5 and
// 95, of 1 near the ends, kept inside 0..100.
int configVolumeStep(int volume, bool up);
// The label and the value text of a row as the settings stand now.
GameString configRowLabel(int row);
GameString configRowValue(int row);
