// The items tests' small world on the headless platform: a temporary game folder for maps and
// text scripts, every state the boxes, scripts and dialogs touch reset, and scripted input
// counted per readInput call.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/images.h"
#include "core/input.h"
#include "core/settings.h"
#include "core/sound.h"
#include "enemies/enemy.h"
#include "map_file.h"
#include "platform/platform.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/field.h"
#include "support/headless_game.h"
#include "ui/message_window.h"
#include "world/areas.h"
#include "world/field_state.h"
#include "world/hud.h"
#include "world/map.h"
#include "world/tile_map.h"

namespace itemstest {

namespace fs = std::filesystem;

constexpr int kOk = 0x10 << 0;      // pad button 0: decide
constexpr int kCancel = 0x10 << 1;  // pad button 1: cancel
constexpr int kUp = 0x8;

// Frames count readInput calls from the start of a test, from 1.
struct Hold {
  int from, to, bits;
};

struct Script {
  std::vector<Hold> holds;
  int closeAt = -1;  // the window is closed in this frame
  int escapeAt = -1;
  int frame = 0;
  int presents = 0;
  std::vector<GameString> windowLines;  // the first line of each window shown, in order
};
inline Script gScript;

inline void feedFrame() {
  Script& s = gScript;
  ++s.frame;
  int bits = 0;
  for (const Hold& h : s.holds)
    if (s.frame >= h.from && s.frame <= h.to) bits |= h.bits;
  // A modal loop still waiting after this many frames is closed, so a wrong script fails the
  // test instead of hanging it.
  constexpr int kGiveUpFrame = 5000;
  plat::setScriptedInput(bits, s.frame == s.escapeAt, s.frame == s.closeAt || s.frame > kGiveUpFrame);
}
inline void countPresent() {
  ++gScript.presents;
  const MessageWindowState& w = gMessageWindow;
  if (w.open && !w.firstLine.empty() && (gScript.windowLines.empty() || !(gScript.windowLines.back() == w.firstLine)))
    gScript.windowLines.push_back(w.firstLine);
}

// Decide pressed on every other frame from `from` on: each wait in turn is confirmed (a held
// button would not make a new press).
inline std::vector<Hold> decideEveryOtherFrame(int from = 1, int to = 4000) {
  std::vector<Hold> holds;
  for (int f = from; f <= to; f += 2) holds.push_back({f, f, kOk});
  return holds;
}

using testgame::floorMap;

class ItemsTest : public testgame::HeadlessGameTest {
 protected:
  ItemsTest() : HeadlessGameTest("items") {}

  void SetUp() override {
    HeadlessGameTest::SetUp();
    gApp.scene = kSceneField;
    gScript = Script{};
    setInputFrameHook(feedFrame);
    plat::setPresentHook(countPresent);
  }

  void TearDown() override {
    setInputFrameHook(nullptr);
    plat::setPresentHook(nullptr);
    HeadlessGameTest::TearDown();
  }

  // Writes a file of the game folder; text is taken as UTF-8 and stored in Shift-JIS.
  void writeText(const std::string& rel, const std::string& utf8) {
    writeBytes(rel, text::utf8ToSjis(utf8));
  }
};

}  // namespace itemstest
