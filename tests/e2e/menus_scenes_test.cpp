// The menus and the remaining scenes through the headless runner: the status menu and the world
// map from the field, the surface shop, the home, the config screen from the title, the score
// door and the ending to a cleared save. Screenshots of each scene are taken on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/app_state.h"
#include "map_file.h"
#include "platform/text_codec.h"
#include "player/player.h"
#include "save/save_data.h"
#include "scenes/title.h"
#include "support/game_harness.h"
#include "world/map.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;

constexpr int kInField = 100;  // a debug start has faded into the field well before this

std::string press(int frame, const char* token) { return std::to_string(frame) + " " + token + "\n"; }

harness::RunResult runGame(GameFolder& game, const RunOptions& o) {
  harness::RunResult r = harness::run(game, o);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  return r;
}

// Dumps every `step` frames from `from` to `to`.
std::vector<int> everyFrames(int from, int to, int step) {
  std::vector<int> frames;
  for (int f = from; f <= to; f += step) frames.push_back(f);
  return frames;
}

// The first dumped frame at or after `from` whose dump satisfies the condition, or -1.
int firstDump(const harness::RunResult& r, int from, const std::function<bool(const testjson::Value&)>& ok) {
  for (const auto& [frame, dump] : r.dumps)
    if (frame >= from && ok(dump)) return frame;
  return -1;
}

// The game state the test process writes into a slot of the game folder.
void useFolder(const GameFolder& game) {
  gApp.workingDirectory = GameString(std::string_view(game.root().string()));
  text::setWorkingDirectory(game.root().string());
}

void writeSave(const GameFolder& game, int slot, const char* map, int x, int y, int life,
               const std::function<void()>& more = nullptr) {
  useFolder(game);
  resetNewGame();
  gMap.mapName = GameString(map);
  gPlayer.px = x;
  gPlayer.py = y;
  gPlayer.life = life;
  if (more) more();
  ASSERT_EQ(saveGame(slot), 1);
}

// The title is ready for a press about 170 frames after start-up; continuing slot 1 reaches the
// field about 80 frames after the dialog's choice.
constexpr int kTitleReady = 170;
constexpr int kDialogChoice = kTitleReady + 45;
constexpr int kContinued = kDialogChoice + 80;
std::string continueSlot1() { return press(kTitleReady, "b0") + press(kDialogChoice, "b0"); }

// ---- Status menu and world map -----------------------------------------------------------------

TEST(MenusScenes, TheStatusButtonOpensTheStatusMenuAndTheWorldMap) {
  GameFolder game("menus-status");
  game.copyContentMap("Home_1-1");
  game.writeDebugStart("Home_1-1", 31, 40, {"ストームショットLV=2", "ジャンプアップON=1", "所持コイン数=120"});
  // Each switch is one frame and a 17-frame fade; presses 40 frames apart.
  const int open = kInField, toMap = open + 40, toPage = toMap + 40, close = toPage + 40, reopen = close + 40,
            toMap2 = reopen + 40, close2 = toMap2 + 40, straight = close2 + 40, end = straight + 40;
  RunOptions o;
  o.frames = end;
  o.input = press(open, "b6") + press(toMap, "b2") + press(toPage, "b2") + press(close, "b1") +
            press(reopen, "b6") + press(toMap2, "b2") + press(close2, "b1") + press(straight, "b6");
  o.dumpFrames = {open - 1, toMap - 1, toPage - 1, close - 1, reopen - 1, toMap2 - 1, close2 - 1, straight - 1, end};
  o.shotFrames = {toMap - 1, toPage - 1};
  harness::RunResult r = runGame(game, o);
  EXPECT_EQ(r.dump(open - 1).integer("scene"), kSceneField);
  const auto& page = r.dump(toMap - 1);
  EXPECT_EQ(page.integer("scene"), kSceneStatusMenu);
  EXPECT_EQ(page.integer("statusMenu.open"), 1);
  EXPECT_EQ(page.integer("statusMenu.cursor"), 4) << "the cursor starts on life points";
  const auto& map = r.dump(toPage - 1);
  EXPECT_EQ(map.integer("scene"), kSceneWorldMap);
  EXPECT_EQ(map.integer("worldMap.zoom"), 2);
  // The surface is 1 x 2 maps: at zoom 2 the grid is centred.
  EXPECT_EQ(map.integer("worldMap.scrollX"), (594 - 152) / 2);
  EXPECT_EQ(map.integer("worldMap.scrollY"), (346 - 188) / 2);
  EXPECT_EQ(r.dump(close - 1).integer("scene"), kSceneStatusMenu);
  EXPECT_EQ(r.dump(reopen - 1).integer("scene"), kSceneField);
  EXPECT_EQ(r.dump(reopen - 1).integer("statusMenu.worldMapLast"), 0);
  EXPECT_EQ(r.dump(toMap2 - 1).integer("scene"), kSceneStatusMenu) << "the page was left last";
  EXPECT_EQ(r.dump(close2 - 1).integer("scene"), kSceneWorldMap);
  EXPECT_EQ(r.dump(straight - 1).integer("scene"), kSceneField);
  EXPECT_EQ(r.dump(straight - 1).integer("statusMenu.worldMapLast"), 1);
  EXPECT_EQ(r.dump(end).integer("scene"), kSceneWorldMap) << "the world map was left last";
  EXPECT_EQ(r.dump(end).integer("player.px"), 31 * 32) << "the field stood still meanwhile";
}

// ---- Shop ------------------------------------------------------------------------------------

// The surface shop sells keys (64), the life potion (72), the magic potion (64) and a life up
// (300, sold flag 0).
TEST(MenusScenes, TheSurfaceShopSellsAndSellsOut) {
  GameFolder game("menus-shop");
  game.copyContentMap("Home_1-1");
  game.copyContentTexts();
  game.writeDebugStart("Home_1-1", 31, 40, {"所持コイン数=500"});
  // Up opens the shop; decide on a slot opens the question (16 frames), up moves to "はい",
  // decide; the question closes (16) and the message opens (16) and waits.
  const int open = kInField, buyKeys = open + 60, keysMsg = buyKeys + 70, down = keysMsg + 40;
  const int buyLifeUp = down + 50, lifeUpMsg = buyLifeUp + 70, leave = lifeUpMsg + 50, end = leave + 50;
  RunOptions o;
  o.frames = end;
  o.input = press(open, "up") + press(buyKeys, "b0") + press(buyKeys + 20, "up") + press(buyKeys + 35, "b0") +
            press(keysMsg, "b0") + press(down, "down") + press(down + 12, "down") + press(down + 24, "down") +
            press(buyLifeUp, "b0") + press(buyLifeUp + 20, "up") + press(buyLifeUp + 35, "b0") +
            press(lifeUpMsg, "b0") + press(leave, "b1");
  o.dumpFrames = {buyKeys - 1, keysMsg - 1, buyLifeUp - 1, lifeUpMsg - 1, leave - 1, end};
  o.shotFrames = {buyKeys - 1, keysMsg - 1, leave - 1};
  harness::RunResult r = runGame(game, o);
  const auto& shop = r.dump(buyKeys - 1);
  ASSERT_EQ(shop.integer("scene"), kSceneShop);
  EXPECT_EQ(shop.integer("shop.prices.0"), 64);
  EXPECT_EQ(shop.integer("shop.prices.1"), 72);
  EXPECT_EQ(shop.integer("shop.prices.2"), 64);
  EXPECT_EQ(shop.integer("shop.prices.3"), 300);
  const auto& keys = r.dump(keysMsg - 1);
  EXPECT_EQ(keys.integer("player.coins"), 436);
  EXPECT_EQ(keys.integer("player.keys"), 11);
  EXPECT_EQ(r.dump(buyLifeUp - 1).integer("shop.cursor"), 3);
  const auto& lifeUp = r.dump(lifeUpMsg - 1);
  EXPECT_EQ(lifeUp.integer("player.coins"), 136);
  EXPECT_EQ(lifeUp.integer("player.maxLife"), 133);
  EXPECT_EQ(lifeUp.integer("shop.soldOut.0"), 1);
  EXPECT_EQ(r.dump(leave - 1).integer("shop.prices.3"), -1);
  const auto& after = r.dump(end);
  EXPECT_EQ(after.integer("scene"), kSceneField);
  EXPECT_EQ(after.integer("player.px"), 31 * 32);
}

// ---- Home ------------------------------------------------------------------------------------

// The home door of the surface is at column 43, row 40.
constexpr int kHomeX = 42 * 32, kHomeY = 40 * 32;

TEST(MenusScenes, TheHomeSavesAndSendsToTheTutorial) {
  GameFolder game("menus-home");
  game.copyContentMap("Home_1-1");
  game.copyContentMap("Practice_1-1");
  game.copyContentTexts();
  writeSave(game, 1, "Home_1-1", kHomeX, kHomeY, 40);
  const int enter = kContinued + 10, save = enter + 60, notice = save + 70, down = notice + 40,
            trip = down + 30, end = trip + 110;
  RunOptions o;
  o.frames = end;
  o.input = continueSlot1() + press(enter, "up") + press(save, "b0") + press(save + 20, "up") +
            press(save + 35, "b0") + press(notice, "b0") + press(down, "down") + press(trip, "b0") +
            press(trip + 20, "up") + press(trip + 35, "b0");
  o.dumpFrames = {kContinued, save - 1, notice - 1, trip - 1, end};
  o.shotFrames = {save - 1, notice - 1, end};
  harness::RunResult r = runGame(game, o);
  ASSERT_EQ(r.dump(kContinued).integer("player.life"), 40);
  const auto& home = r.dump(save - 1);
  ASSERT_EQ(home.integer("scene"), kSceneHome);
  EXPECT_EQ(home.integer("player.life"), 128) << "entering the home refills";
  EXPECT_EQ(home.integer("homeCursor"), 0);
  EXPECT_EQ(r.dump(notice - 1).integer("scene"), kSceneHome) << "saving keeps the menu open";
  EXPECT_EQ(r.dump(trip - 1).integer("homeCursor"), 1);
  const auto& tutorial = r.dump(end);
  EXPECT_EQ(tutorial.integer("scene"), kSceneField);
  EXPECT_EQ(tutorial.str("mapName"), "Practice_1-1");
  EXPECT_EQ(tutorial.integer("player.px"), 112);
  EXPECT_EQ(tutorial.integer("player.py"), 352);

  // The save holds the refilled life.
  useFolder(game);
  resetNewGame();
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gPlayer.life, 128);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
}

TEST(MenusScenes, TheHomeReturnsToTheTitle) {
  GameFolder game("menus-home-title");
  game.copyContentMap("Home_1-1");
  game.copyContentTexts();
  writeSave(game, 1, "Home_1-1", kHomeX, kHomeY, 40);
  const std::string saved = harness::readFile(game.path("save/SaveData01.sav"));
  const int enter = kContinued + 10, up = enter + 60, choose = up + 30, end = choose + 120;
  RunOptions o;
  o.frames = end;
  o.input = continueSlot1() + press(enter, "up") + press(up, "up") + press(up + 12, "up") + press(choose, "b0") +
            press(choose + 20, "up") + press(choose + 35, "b0");
  o.dumpFrames = {choose - 1, end};
  harness::RunResult r = runGame(game, o);
  EXPECT_EQ(r.dump(choose - 1).integer("homeCursor"), 2);
  EXPECT_EQ(r.dump(end).integer("scene"), kSceneTitle);
  EXPECT_EQ(harness::readFile(game.path("save/SaveData01.sav")), saved) << "left without saving";
}

// ---- Config screen -----------------------------------------------------------------------------

TEST(MenusScenes, TheTitlesSettingsAreEditedAndSaved) {
  GameFolder game("menus-config");
  // A complete settings file with the built-in buttons, a note and a section of someone else's.
  const std::string config =
      "; my note\r\n[Config]\r\nスクリーンモード=0\r\nBGMボリューム=80\r\nショットチェンジ方法=0\r\n決定=0\r\n"
      "キャンセル=1\r\nジャンプ=0\r\nショット=1\r\nショットチェンジ=2\r\nマジックソード=3\r\nダッシュ=4\r\n"
      "下方向ホールド=5\r\nステータス表示=6\r\n3Dアクセラレータを使用しない=0\r\n[Other]\r\nfoo=bar\r\n";
  game.write("save/config.ini", text::utf8ToSjis(config));
  // Up twice reaches "設定"; the window opens in 16 frames; each row move takes 8 frames.
  const int open = kTitleReady + 30, volume = open + 40, button = volume + 50, toSave = button + 30,
            save = toSave + 80, end = save + 40;
  RunOptions o;
  o.frames = end;
  o.input = press(kTitleReady, "up") + press(kTitleReady + 12, "up") + press(open, "b0") +
            press(volume - 12, "down") + press(volume, "b0") + press(volume + 12, "down") +
            press(volume + 24, "down") + press(button, "b4") + press(toSave, "up") + press(toSave + 12, "up") +
            press(toSave + 24, "up") + press(toSave + 36, "up") + press(save, "b4");
  o.dumpFrames = {open + 30, volume + 5, button + 5, save - 1, end};
  o.shotFrames = {button + 5};
  harness::RunResult r = runGame(game, o);
  EXPECT_EQ(r.dump(open + 30).integer("titleSubState"), 4);
  EXPECT_EQ(r.dump(open + 30).integer("settings.volume"), 80);
  EXPECT_EQ(r.dump(volume + 5).integer("settings.volume"), 85);
  EXPECT_EQ(r.dump(button + 5).integer("settings.buttons.0"), 4) << "decide is now button 4 (shown as 5)";
  EXPECT_EQ(r.dump(save - 1).integer("configCursor"), 12);
  EXPECT_EQ(r.dump(end).integer("titleSubState"), 0) << "設定保存 closed the window";

  const std::string written = text::sjisToUtf8(harness::readFile(game.path("save/config.ini")));
  EXPECT_NE(written.find("BGMボリューム=85\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("決定=4\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("; my note\r\n"), std::string::npos);
  EXPECT_NE(written.find("[Other]\r\nfoo=bar"), std::string::npos);
}

// ---- Score door and ending -------------------------------------------------------------------

TEST(MenusScenes, TheScoreDoorShowsTheScoreAndReturns) {
  GameFolder game("menus-score");
  // The last labyrinth map with a floor on row 45 and the score door at column 53, row 43.
  mapfile::MapFile m;
  m.attributes[2] = 21;
  m.attributes[3] = 6;
  for (int x = 0; x < mapfile::kColumns; ++x) m.setTile(x, 45, 2);
  m.setTile(53, 43, 3);
  const std::vector<uint8_t> bytes = mapfile::writeMapFile(m);
  game.write("map/Labyrinth_3-3.map", std::string(bytes.begin(), bytes.end()));
  game.writeDebugStart("Labyrinth_3-3", 52, 43);
  const int leave = kInField + 80, end = leave + 60;
  RunOptions o;
  o.frames = end;
  o.input = press(kInField, "up") + press(leave, "b0");
  o.dumpFrames = {leave - 1, end};
  o.shotFrames = {leave - 1};
  harness::RunResult r = runGame(game, o);
  EXPECT_EQ(r.dump(leave - 1).integer("scene"), kSceneScore);
  const auto& back = r.dump(end);
  EXPECT_EQ(back.integer("scene"), kSceneField);
  EXPECT_EQ(back.str("mapName"), "Labyrinth_3-3");
  EXPECT_EQ(back.integer("player.px"), 52 * 32) << "back where the hero stood";
}

// With the four bosses beaten, the next door starts the ending; decide turns its pages, the
// score page saves the cleared game and the title returns with the slot marked.
TEST(MenusScenes, TheEndingPlaysToAClearedSave) {
  GameFolder game("menus-ending");
  game.copyContentMap("Home_1-1");
  game.copyContentTexts();
  writeSave(game, 1, "Home_1-1", 11 * 32, 40 * 32, 128, [] {
    for (int k = 1; k <= 4; ++k) gProgress.bossFlags[k] = 1;
  });
  const int door = kContinued + 10, end = 3200;
  RunOptions o;
  o.frames = end;
  o.input = continueSlot1() + press(door, "up");
  for (int f = door + 100; f < end; f += 50) o.input += press(f, "b0");
  o.dumpFrames = everyFrames(door + 20, end, 20);
  o.shotFrames = everyFrames(door + 60, end, 100);  // every page, the score, the title after
  harness::RunResult r = runGame(game, o);
  const int started = firstDump(r, door, [](const auto& d) { return d.integer("scene") == kSceneEnding; });
  ASSERT_GE(started, 0) << "the door started the ending";
  EXPECT_EQ(r.dump(started).integer("progressFlags.5"), 1) << "seen from its start";
  const int score = firstDump(r, started, [](const auto& d) { return d.integer("endingStep") == 8; });
  ASSERT_GE(score, 0) << "the score page was reached";
  const int title = firstDump(r, score, [](const auto& d) { return d.integer("scene") == kSceneTitle; });
  ASSERT_GE(title, 0) << "the title returned";
  for (int step = 1; step <= 8; ++step) {
    const int reached = firstDump(r, started, [step](const auto& d) { return d.integer("endingStep") >= step; });
    EXPECT_GE(reached, 0) << "page " << step;
  }

  useFolder(game);
  resetNewGame();
  ASSERT_EQ(loadGame(1), 1);
  EXPECT_EQ(gProgress.progressFlags[kFlagEndingSeen], 1);
  EXPECT_EQ(gMap.mapName, "Home_1-1");
  EXPECT_EQ(gPlayer.px, 1616);
  EXPECT_EQ(gPlayer.py, 1280);
  EXPECT_EQ(slotLabel(1).toUtf8(), "DATA1 [LIFE:128]☆");
}

}  // namespace
