// Text scripts: file names from the map and the hero's tile, message rows, missing scripts,
// move scripts to this and other maps, refused map names and the return to the surface.
#include "items_test_fixture.h"
#include "platform/text_codec.h"
#include "ui/message_window.h"
#include "ui/text_scripts.h"

namespace {

namespace fs = std::filesystem;
using itemstest::gScript;
using itemstest::ItemsTest;
using itemstest::kOk;

// The path after the working directory.
std::string relative(const GameString& path) {
  // Checks that the path starts with the working directory, then converts the rest from Shift-JIS
  // to UTF-8 so that expectations can be plain literals. A path that fails the check still returns
  // its tail, so the comparison that follows also reports it.
  EXPECT_EQ(path.view().substr(0, gApp.workingDirectory.size()), gApp.workingDirectory.view());
  return text::sjisToUtf8(path.view().substr(gApp.workingDirectory.size()));
}

TEST_F(ItemsTest, ScriptNamesComeFromTheMapAndTheReferenceTile) {
  // (5 * 32 - 32, 12 * 32 - 16) is (128, 368). The second placement at (159, 399) stays on the
  // same tile, so each tile covers 32 pixels per axis, from x 128 and y 368 here.
  placeHero(5 * 32 - 32, 12 * 32 - 16);  // reference tile (5, 12)
  const ReferenceTile t = referenceTile();
  EXPECT_EQ(t.column, 5);
  EXPECT_EQ(t.row, 12);
  placeHero(5 * 32 - 1, 12 * 32 + 15);  // still the same tile at the other corner
  EXPECT_EQ(referenceTile().column, 5);
  EXPECT_EQ(referenceTile().row, 12);

  const GameString map("Main_2-3");
  // Column and row are padded to two digits. A larger number such as 100 keeps all its digits, as
  // the third expectation shows.
  EXPECT_EQ(relative(messageScriptPath(map, 5, 12)), "\\text\\[MSG] Main_2-3_05-12.txt");
  EXPECT_EQ(relative(moveScriptPath(map, 10, 9)), "\\text\\[MOVE] Main_2-3_10-09.txt");
  EXPECT_EQ(relative(moveScriptPath(map, 0, 100)), "\\text\\[MOVE] Main_2-3_00-100.txt");
  EXPECT_EQ(relative(bossScriptPath(7)), "\\text\\[BOSS] 07.txt");
  EXPECT_EQ(relative(bossScriptPath(12)), "\\text\\[BOSS] 12.txt");
}

TEST(MessageRows, LinesAreCentredAroundTheWindowMiddle) {
  // The expected rows fit 230 + 28 × (i − (n − 1) / 2). For example, two lines start at 230 − 14 =
  // 216, and six start at 230 − 70 = 160.
  const int five[] = {174, 202, 230, 258, 286};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(messageRowY(5, i), five[i]);
  EXPECT_EQ(messageRowY(1, 0), 230);
  EXPECT_EQ(messageRowY(2, 0), 216);
  EXPECT_EQ(messageRowY(3, 0), 202);
  EXPECT_EQ(messageRowY(6, 0), 160) << "a sixth line read moves the rows up";
}

TEST_F(ItemsTest, MessageScriptsAreReadLineByLine) {
  // Seven lines with mixed CRLF and LF endings and an empty second line. The CR is stripped, the
  // empty line is kept as an empty entry, and reading stops after six lines.
  writeText("text/[MSG] Main_1-1_03-04.txt", "一行目\r\n\r\n三行目\n四\n五\n六\n七\n");
  MessageScript s;
  ASSERT_EQ(readMessageScript(messageScriptPath(GameString("Main_1-1"), 3, 4), s), 1);
  EXPECT_EQ(s.count, 6) << "at most six lines are read";
  EXPECT_EQ(s.lines[0], SJ("一行目"));
  EXPECT_TRUE(s.lines[1].empty());
  EXPECT_EQ(s.lines[2], SJ("三行目"));
  // No script exists for tile (3, 5). The read returns 0 and resets count, so nothing from the
  // earlier read is left in it.
  EXPECT_EQ(readMessageScript(messageScriptPath(GameString("Main_1-1"), 3, 5), s), 0);
  EXPECT_EQ(s.count, 0);
}

TEST_F(ItemsTest, ATextIsCentredWithItsOddPixelOnTheRight) {
  // Whatever the font, the margins either side are equal, or the left one is a pixel wider
  // when the width is odd (the odd pixel of the text lies right of the centre).
  for (const char* t : {"A", "AB", "ABC", "ABCD", "Hello, world"}) {
    const GameString text(t);
    const int width = plat::textWidth(text.c_str(), 0);
    // A zero width would make the centring check below pass for no reason, so the test stops
    // instead.
    ASSERT_GT(width, 0) << "no font";
    const int left = centredX(text);
    const int right = 640 - (left + width);
    // For example, a 7-pixel text gives left 317 and right 316, so the difference is 1.
    EXPECT_EQ(left - right, width % 2) << t << " is " << width << " pixels wide";
  }
}

TEST_F(ItemsTest, AMissingMessageScriptShowsNothingAndClearsTheEvent) {
  gMap.mapName = GameString("Main_1-1");
  placeHero(100, 100);
  gPlayer.fieldEvent = kEventMessage;
  // Tile (4, 4) from placeHero(100, 100) has no message script. The event is cleared without
  // reading a frame or presenting one.
  showMessage(kMessageScript, 0, GameString());
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gScript.frame, 0);
  EXPECT_EQ(gScript.presents, 0);
  showMessage(kMessageBossScript, 3, GameString());
  EXPECT_EQ(gScript.presents, 0);
}

TEST_F(ItemsTest, AMessageScriptWaitsForDecide) {
  gMap.mapName = GameString("Main_1-1");
  placeHero(3 * 32 - 32, 4 * 32 - 16);
  writeText("text/[MSG] Main_1-1_03-04.txt", "看板の文字\n");
  writeText("text/[BOSS] 07.txt", "ボスの言葉\n二行目\n");
  gPlayer.fieldEvent = kEventMessage;
  // Decide at frame 20 closes the sign's window and decide at frame 60 closes the boss's window.
  // Each window ends 16 frames after its decide.
  gScript.holds = {{20, 20, kOk}, {60, 60, kOk}};
  showMessage(kMessageScript, 0, GameString());
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gScript.frame, 20 + 16) << "16 opening frames, one read, the wait, 16 closing frames";
  EXPECT_EQ(gPlayer.jumpLatch, 1);
  showMessage(kMessageBossScript, 7, GameString());
  EXPECT_EQ(gScript.frame, 60 + 16);
}

TEST_F(ItemsTest, MoveScriptsAreReadAsNameColumnAndRow) {
  // "12xyz" reads as 12 because the leading digits count and the rest is ignored. "07" reads as 7.
  writeText("text/[MOVE] Main_1-1_03-04.txt", "Slime_2-1\r\n12xyz\r\n07\r\n");
  MoveDestination d;
  ASSERT_EQ(readMoveScript(moveScriptPath(GameString("Main_1-1"), 3, 4), d), 1);
  EXPECT_EQ(d.mapName, "Slime_2-1");
  EXPECT_EQ(d.column, 12);
  EXPECT_EQ(d.row, 7);
  writeText("text/[MOVE] Main_1-1_03-05.txt", "Slime_2-1\n");  // short: the rest reads as 0
  ASSERT_EQ(readMoveScript(moveScriptPath(GameString("Main_1-1"), 3, 5), d), 1);
  EXPECT_EQ(d.column, 0);
  EXPECT_EQ(d.row, 0);
}

class Doors : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    // The box at (30, 30) and tile (5, 5) = 2 on the other map let the tests tell which map is
    // loaded and whether it was reloaded from its file.
    mapfile::MapFile here = itemstest::floorMap();
    here.boxes.push_back({30, 30, 1});
    writeMap("Slime_1-1", here);
    mapfile::MapFile there = itemstest::floorMap();
    there.setTile(5, 5, 2);
    writeMap("Slime_3-2", there);
    ASSERT_EQ(load("Slime_1-1"), 1);
    standAtDoor();
  }
  // The hero in front of the door at tile (20, 40).
  void standAtDoor() {
    placeHero(20 * 32 - 32, 40 * 32 - 16);
    // These nonzero values give expectArrivedAt something to see reset.
    gPlayer.airborne = 1;
    gPlayer.vx = 3.0;
    gPlayer.liftIndex = 2;
  }
  void writeDoor(const std::string& body) { writeText("text/[MOVE] Slime_1-1_20-40.txt", body); }
  // A script's column c and row r place the hero at pixels 32c - 16, 32r, worked out by hand
  // at each call.
  void expectArrivedAt(int column, int row, int px, int py) {
    EXPECT_EQ(gPlayer.px, px);
    EXPECT_EQ(gPlayer.py, py);
    EXPECT_DOUBLE_EQ(gPlayer.x, px);
    EXPECT_DOUBLE_EQ(gPlayer.y, py);
    EXPECT_EQ(gPlayer.airborne, 0);
    EXPECT_DOUBLE_EQ(gPlayer.vx, 0.0);
    EXPECT_EQ(gPlayer.liftIndex, -1);
    EXPECT_EQ(referenceTile().column, column);
    EXPECT_EQ(referenceTile().row, row);
    EXPECT_EQ(gApp.pendingTransition, kTransitionNormalPlusOne);
    EXPECT_EQ(gApp.transitionHold, 1);
  }
  static constexpr int kTransitionNormalPlusOne = 2;
};

TEST_F(Doors, ADoorLeadsToAnotherMap) {
  writeDoor("Slime_3-2\n8\n11\n");
  gPlayer.fieldEvent = kEventMove;
  // The arrival must clear this HUD counter.
  gHud.enemyBarFrames = 50;
  runMoveScript(0);
  EXPECT_EQ(gMap.mapName, "Slime_3-2");
  EXPECT_EQ(tileAt(5, 5), 2);
  EXPECT_EQ(gArea.mapIndex, 11) << "the Slime area starts at 6 and is 3 maps wide: row 2, column 3";
  EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
  EXPECT_EQ(gHud.enemyBarFrames, 0);
  expectArrivedAt(8, 11, 240, 352);
}

TEST_F(Doors, ADoorToTheSameMapReloadsIt) {
  writeDoor("Slime_1-1\n40\n9\n");
  gMap.boxes[0].closed = 0;  // opened in this visit only: the reload closes it again
  // This change exists in memory only, so reloading from the file restores the 0.
  tileAt(3, 3) = 99;
  runMoveScript(0);
  EXPECT_EQ(gMap.mapName, "Slime_1-1");
  EXPECT_EQ(gMap.boxes[0].closed, 1);
  EXPECT_EQ(tileAt(3, 3), 0);
  // 40 × 32 − 16 = 1264 and 9 × 32 = 288.
  expectArrivedAt(40, 9, 1264, 288);
}

TEST_F(Doors, ADoorWithoutScriptOrWithABadMapNameLeadsNowhere) {
  const std::string cases[] = {
    "",  // no script at all
    "../Slime_3-2\n8\n11\n", "map/Slime_3-2\n8\n11\n", "..\\Slime_3-2\n8\n11\n",
    "C:\\Slime_3-2\n8\n11\n", "\n8\n11\n",
  };
  for (const std::string& body : cases) {
    SCOPED_TRACE(body);
    // Each pass removes the previous door file, so the empty case really has no script.
    fs::remove(root_ / "text" / "[MOVE] Slime_1-1_20-40.txt");
    if (!body.empty()) writeDoor(body);
    // The hero and the transition are reset on each pass, so every case starts from the same
    // state.
    standAtDoor();
    gApp.pendingTransition = 0;
    gPlayer.fieldEvent = kEventMove;
    runMoveScript(0);
    EXPECT_EQ(gMap.mapName, "Slime_1-1");
    EXPECT_EQ(gPlayer.px, 20 * 32 - 32) << "the hero stays";
    EXPECT_EQ(gPlayer.fieldEvent, kEventNone);
    EXPECT_EQ(gApp.pendingTransition, 0);
  }
}

TEST_F(Doors, ADoorToAMissingMapKeepsTheMapLoadedAndItsName) {
  writeDoor("Slime_9-9\n8\n11\n");
  runMoveScript(0);
  EXPECT_EQ(gMap.mapName, "Slime_1-1");
  // 6 is the Slime area's first index, which is Slime_1-1's own, so the failed load left the area
  // unchanged.
  EXPECT_EQ(gArea.mapIndex, 6);
}

TEST_F(Doors, TheReturnToTheSurfaceArrivesBesideTheHome) {
  writeMap("Home_1-1", itemstest::floorMap());
  // The frame counter is reset so that the count below measures the fade alone.
  gScript.frame = 0;
  runMoveScript(1);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  EXPECT_EQ(gArea.mapIndex, 0);
  EXPECT_EQ(gScript.frame, 17) << "one fade to white (kind 1: 16 blended frames and the last)";
  // 51 × 32 − 16 = 1616 and 40 × 32 = 1280.
  expectArrivedAt(51, 40, 1616, 1280);  // the surface return spot
}

}  // namespace
