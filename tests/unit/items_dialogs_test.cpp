// Field dialogs: the return point's question, the return crystal, the save point's recovery and
// save question with its two results.
#include "items_test_fixture.h"
#include "ui/field_dialogs.h"
#include "ui/message_window.h"
#include "ui/text_scripts.h"

namespace {

namespace fs = std::filesystem;
using itemstest::gScript;
using itemstest::Hold;
using itemstest::ItemsTest;
using itemstest::kOk;
using itemstest::kUp;

// The window opens over 16 frames, and a question first reads input on the frame after, which is
// why each question frame is kOpenFrames + 1.
constexpr int kOpenFrames = 16;
constexpr int kQuickFade = 9;    // transition kind 3: 8 blended frames and the last
constexpr int kNormalFade = 17;  // transition kind 1

// Loads Slime_2-2 as the current map and writes Home_1-1 as the surface map that a return leads
// to.
class FieldDialogs : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    writeMap("Slime_2-2", itemstest::floorMap());
    writeMap("Home_1-1", itemstest::floorMap());
    ASSERT_EQ(load("Slime_2-2"), 1);
    placeHero(600, 1344);
  }
  // Up, then decide after the cursor's glide: "はい". Decide at once: "いいえ".
  static std::vector<Hold> answerYes(int questionFrame) {
    // Up on the question frame moves the cursor onto "はい", and the decide 10 frames later waits
    // for the cursor's glide. Deciding at once keeps the default "いいえ".
    return {{questionFrame, questionFrame, kUp}, {questionFrame + 10, questionFrame + 10, kOk}};
  }
  static std::vector<Hold> answerNo(int questionFrame) { return {{questionFrame, questionFrame, kOk}}; }
  // Slot 2 is looked for as save/SaveData02.sav under the test root.
  bool slotFileExists(int slot) { return fs::exists(root_ / "save" / ("SaveData0" + std::to_string(slot) + ".sav")); }
};

// q is 17: the 16 opening frames, then the first frame that reads input.
TEST_F(FieldDialogs, ReturnPointAsksFirst) {
  const int q = kOpenFrames + 1;
  gPlayer.fieldEvent = kEventReturnPoint;
  gScript.holds = answerNo(q);
  askReturnToSurface(0);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gMap.mapName, "Slime_2-2") << "いいえ: the hero stays";

  gScript = itemstest::Script{};
  gScript.holds = answerYes(q);
  askReturnToSurface(0);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  // The surface landing is column 51 less half a tile, giving x = 1616, on row 40, giving y =
  // 1280.
  EXPECT_EQ(gPlayer.px, 51 * 32 - 16);
  EXPECT_EQ(gPlayer.py, 40 * 32);
}

TEST_F(FieldDialogs, ReturnCrystalReturnsWithoutAQuestion) {
  gPlayer.fieldEvent = kEventReturnCrystal;
  askReturnToSurface(1);
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  // The crystal skips the question entirely, so the frame count is just the 17 frames of a kind-1
  // fade.
  EXPECT_EQ(gScript.frame, kNormalFade) << "only the fade to white, no window";
}

// The window closes at frame 19, while the question is open. The quit request is raised and the
// hero stays on the map.
TEST_F(FieldDialogs, QuittingDuringTheQuestionDoesNothing) {
  gScript.closeAt = kOpenFrames + 3;
  askReturnToSurface(0);
  EXPECT_EQ(gMap.mapName, "Slime_2-2");
  EXPECT_EQ(gApp.quitRequest, 1);
}

// The save point's event runs through the field frame: the recovery flash, then the question.
TEST_F(FieldDialogs, SavePointRefillsWhateverTheAnswer) {
  struct Case {
    const char* what;
    int slot;
    bool yes;
    bool written;
  } cases[] = {
    {"いいえ still refills", 1, false, false},
    {"はい writes the slot", 2, true, true},
    {"after a debug start the save fails", -1, true, false},
  };
  // Slot -1 stands for a start with no save slot, so there is no file to look for, and only the
  // failure message shows that the save did not happen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gApp.saveSlot = c.slot;
    gPlayer.life = 5;
    gPlayer.magic = 1.5;
    gPlayer.fieldEvent = kEventSavePoint;
    gScript = itemstest::Script{};
    // The field frame reads no input itself: two quick fades, then the question opens.
    const int q = 2 * kQuickFade + kOpenFrames + 1;
    gScript.holds = c.yes ? answerYes(q) : answerNo(q);
    // On "はい" a result notice follows, and this decide closes it 60 frames after the question.
    if (c.yes) gScript.holds.push_back({q + 60, q + 60, kOk});  // closes the result notice
    fieldFrame();
    EXPECT_EQ(gPlayer.life, gPlayer.maxLife);
    EXPECT_DOUBLE_EQ(gPlayer.magic, gPlayer.maxMagic);
    EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
    if (c.slot > 0) {
      EXPECT_EQ(slotFileExists(c.slot), c.written);
    }
    std::vector<GameString> shown = {SJ("現在のデータをセーブしますか？")};
    if (c.yes) shown.push_back(c.written ? SJ("セーブ完了しました。") : SJ("セーブに失敗しました。"));
    EXPECT_EQ(gScript.windowLines, shown);
    if (c.yes) {
      // The last decide, plus 16 closing frames, ends the event.
      EXPECT_EQ(gScript.frame, q + 60 + 16) << "the result notice was shown and closed";
    } else {
      EXPECT_EQ(gScript.frame, q + 16);
    }
  }
  // Slot 1 belonged to the "いいえ" case, so no file may exist for it.
  EXPECT_FALSE(slotFileExists(1));
}

// Saves through the question, wipes the state with resetNewGame, then loads slot 3. The map, the
// position and the key count must come back as they were saved.
TEST_F(FieldDialogs, ASavedGameLoadsBackAtTheSavePoint) {
  gApp.saveSlot = 3;
  placeHero(59 * 32, 15 * 32);
  gPlayer.keys = 5;
  const int q = kOpenFrames + 1;
  gScript.holds = answerYes(q);
  gScript.holds.push_back({q + 60, q + 60, kOk});
  askSave();
  EXPECT_EQ(gApp.quitRequest, 0);
  ASSERT_TRUE(slotFileExists(3));
  resetNewGame();
  ASSERT_EQ(loadGame(3), 1);
  EXPECT_EQ(gMap.mapName, "Slime_2-2");
  EXPECT_EQ(gPlayer.px, 59 * 32);
  EXPECT_EQ(gPlayer.py, 15 * 32);
  EXPECT_EQ(gPlayer.keys, 5);
}

}  // namespace
