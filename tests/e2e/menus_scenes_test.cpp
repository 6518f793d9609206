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
#include "support/test_saves.h"
#include "world/map.h"

namespace {

using harness::GameFolder;

using harness::Script;
using harness::settledIn;
using harness::useFolder;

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

// A save in slot `slot` standing at (x, y) in `map` with `life`; `more` changes the rest.
void writeSave(const GameFolder& game, int slot, const char* map, int x, int y, int life,
               const std::function<void()>& more = nullptr) {
  harness::writeSave(game, slot, map, x, y, [&] {
    gPlayer.life = life;
    if (more) more();
  });
}

// Continues slot 1 from the title; returns the frame the field has faded in.
int continueSlot1(Script& s) {
  harness::chooseSlot(s, 1, 0);
  return s.waitFor(settledIn(kSceneField), "the continued field");
}

// ---- Status menu and world map -----------------------------------------------------------------

TEST(MenusScenes, TheStatusButtonOpensTheStatusMenuAndTheWorldMap) {
  GameFolder game("menus-status");
  game.copyContentMap("Home_1-1");
  game.writeDebugStart("Home_1-1", 31, 40, {"ストームショットLV=2", "ジャンプアップON=1", "所持コイン数=120"});
  // Each press switches at once and fades for 17 frames; the next press waits for the fade.
  Script s(game);
  s.waitFor(settledIn(kSceneField), "the field");
  struct Step {
    const char* button;
    int scene;  // the scene that settles after it
  };
  const Step steps[] = {
    {"b6", kSceneStatusMenu}, {"b2", kSceneWorldMap}, {"b2", kSceneStatusMenu}, {"b1", kSceneField},
    {"b6", kSceneStatusMenu},  // the status page was left last
    {"b2", kSceneWorldMap}, {"b1", kSceneField},
    {"b6", kSceneWorldMap},  // the world map was left last
  };
  std::vector<int> settled;
  for (const Step& step : steps) {
    s.press(step.button);
    settled.push_back(s.waitFor(settledIn(step.scene), step.button));
  }
  ASSERT_GT(settled.back(), 0);
  harness::RunResult r = s.run(2, settled, {settled[0], settled[1]});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& page = r.dump(settled[0]);
  EXPECT_EQ(page.integer("statusMenu.open"), 1);
  EXPECT_EQ(page.integer("statusMenu.cursor"), 4) << "the cursor starts on life points";
  const auto& map = r.dump(settled[1]);
  EXPECT_EQ(map.integer("worldMap.zoom"), 2);
  // The surface is 1 x 2 maps of 152 x 188 at zoom 2, centred in the 594 x 346 view.
  EXPECT_EQ(map.integer("worldMap.scrollX"), 221);
  EXPECT_EQ(map.integer("worldMap.scrollY"), 79);
  EXPECT_EQ(r.dump(settled[3]).integer("statusMenu.worldMapLast"), 0);
  EXPECT_EQ(r.dump(settled[6]).integer("statusMenu.worldMapLast"), 1);
  EXPECT_EQ(r.dump(settled[7]).integer("player.px"), 31 * 32) << "the field stood still meanwhile";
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
  Script s(game);
  s.waitFor(settledIn(kSceneField), "the field");
  s.press("up");
  const int open = s.waitFor(settledIn(kSceneShop), "the shop");
  const int buyKeys = open + 1, keysMsg = buyKeys + 70, down = keysMsg + 40;
  const int buyLifeUp = down + 50, lifeUpMsg = buyLifeUp + 70, leave = lifeUpMsg + 50, end = leave + 50;
  for (const auto& [frame, token] : std::vector<std::pair<int, const char*>>{
           {buyKeys, "b0"}, {buyKeys + 20, "up"}, {buyKeys + 35, "b0"}, {keysMsg, "b0"}, {down, "down"},
           {down + 12, "down"}, {down + 24, "down"}, {buyLifeUp, "b0"}, {buyLifeUp + 20, "up"},
           {buyLifeUp + 35, "b0"}, {lifeUpMsg, "b0"}, {leave, "b1"}})
    s.pressAt(frame, token);
  harness::RunResult r =
      s.run(end - s.frame(), {buyKeys - 1, keysMsg - 1, buyLifeUp - 1, lifeUpMsg - 1, leave - 1, end},
            {buyKeys - 1, keysMsg - 1, leave - 1});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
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

// The hub shop's map piece (800 coins, slot 4) sells out with its flag: a second purchase is
// refused and costs nothing.
TEST(MenusScenes, TheHubShopSellsItsMapPieceOnce) {
  GameFolder game("menus-hub-shop");
  game.copyContentMap("Main_2-2");
  game.copyContentTexts();
  game.writeDebugStart("Main_2-2", 49, 30, {"所持コイン数=2000"});
  Script s(game);
  s.waitFor(settledIn(kSceneField), "the field");
  s.press("up");
  const int open = s.waitFor(settledIn(kSceneShop), "the shop");
  // Down three times to the map piece; then decide, "はい", decide and close the message, twice.
  const int down = open + 1, first = down + 50, second = first + 120, leave = second + 120, end = leave + 50;
  for (const auto& [frame, token] : std::vector<std::pair<int, const char*>>{
           {down, "down"}, {down + 12, "down"}, {down + 24, "down"},
           {first, "b0"}, {first + 20, "up"}, {first + 35, "b0"}, {first + 70, "b0"},
           {second, "b0"}, {second + 20, "up"}, {second + 35, "b0"}, {second + 70, "b0"}, {leave, "b1"}})
    s.pressAt(frame, token);
  harness::RunResult r = s.run(end - s.frame(), {first - 1, second - 1, second + 60, leave - 1, end},
                               {first - 1, second + 60});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& before = r.dump(first - 1);
  ASSERT_EQ(before.integer("scene"), kSceneShop);
  EXPECT_EQ(before.integer("shop.cursor"), 3);
  EXPECT_EQ(before.integer("shop.prices.3"), 800);
  const int pieces = before.integer("mapPieces");
  const auto& bought = r.dump(second - 1);
  EXPECT_EQ(bought.integer("player.coins"), 1200);
  EXPECT_EQ(bought.integer("mapPieces"), pieces + 1);
  EXPECT_EQ(bought.integer("shop.soldOut.5"), 1);
  EXPECT_EQ(bought.integer("shop.prices.3"), -1);
  const auto& refused = r.dump(leave - 1);
  EXPECT_EQ(refused.integer("player.coins"), 1200) << "the second purchase took nothing";
  EXPECT_EQ(refused.integer("mapPieces"), pieces + 1);
  EXPECT_EQ(r.dump(end).integer("scene"), kSceneField);
}

// ---- Shot-change window ---------------------------------------------------------------------

// With every shot owned, shot change opens the cross; Right then Up glides the cursor from the
// right arm to the top icon, and decide takes the top icon's shot, the blast.
TEST(MenusScenes, TheShotChangeWindowGivesTheShotUnderTheCursor) {
  GameFolder game("menus-shot-change");
  game.copyContentMap("Home_1-1");
  game.writeDebugStart("Home_1-1", 31, 40,
                       {"ストームショットLV=1", "ウェイブショットLV=1", "ブラストショットLV=1", "グラヴィティショットLV=1"});
  Script s(game);
  s.waitFor(settledIn(kSceneField), "the field");
  s.press("b2");
  const int open = s.waitFor(harness::is("scene", kSceneShotChange), "the shot-change window");
  const int right = open + 5, up = right + 15, decide = up + 15;
  s.pressAt(right, "right");
  s.pressAt(up, "up");
  s.pressAt(decide, "b0");
  harness::RunResult r = s.run(30, {open, decide - 1, decide + 20}, {decide - 1});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(open).integer("player.shotType"), 0);
  ASSERT_EQ(r.dump(decide - 1).integer("scene"), kSceneShotChange);
  const auto& after = r.dump(decide + 20);
  EXPECT_EQ(after.integer("scene"), kSceneField);
  EXPECT_EQ(after.integer("player.shotType"), kShotBlast);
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
  Script s(game);
  const int continued = continueSlot1(s);
  s.press("up");
  const int inHome = s.waitFor(settledIn(kSceneHome), "the home");
  // Decide on "セーブ" opens the question (16 frames), up moves to "はい" (8), decide; the
  // question closes (16) and the notice opens (16) and waits.
  const int save = inHome + 1, notice = save + 70, down = notice + 40, trip = down + 30, end = trip + 110;
  for (const auto& [frame, token] : std::vector<std::pair<int, const char*>>{
           {save, "b0"}, {save + 20, "up"}, {save + 35, "b0"}, {notice, "b0"}, {down, "down"}, {trip, "b0"},
           {trip + 20, "up"}, {trip + 35, "b0"}})
    s.pressAt(frame, token);
  harness::RunResult r = s.run(end - s.frame(), {continued, save - 1, notice - 1, trip - 1, end}, {save - 1, notice - 1, end});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.dump(continued).integer("player.life"), 40);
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
  Script s(game);
  continueSlot1(s);
  s.press("up");
  const int up = s.waitFor(settledIn(kSceneHome), "the home") + 1;
  // Two rows up (8 frames a move), decide; the question opens (16), up to "はい", decide.
  const int choose = up + 30;
  for (const auto& [frame, token] : std::vector<std::pair<int, const char*>>{
           {up, "up"}, {up + 12, "up"}, {choose, "b0"}, {choose + 20, "up"}, {choose + 35, "b0"}})
    s.pressAt(frame, token);
  s.waitFor(harness::titleMenuReady(), "the title");
  harness::RunResult r = s.run(1, {choose - 1});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dump(choose - 1).integer("homeCursor"), 2);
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
  Script s(game);
  s.waitFor(harness::titleMenuReady(), "the title menu");
  for (int i = 0; i < 2; ++i) {
    s.press("up");
    s.waitFor(harness::titleMenuReady(), "the title cursor");
  }
  const int open = s.press("b0");
  const int volume = open + 40, button = volume + 50, toSave = button + 30, save = toSave + 80, end = save + 40;
  for (const auto& [frame, token] : std::vector<std::pair<int, const char*>>{
           {volume - 12, "down"}, {volume, "b0"}, {volume + 12, "down"}, {volume + 24, "down"}, {button, "b4"},
           {toSave, "up"}, {toSave + 12, "up"}, {toSave + 24, "up"}, {toSave + 36, "up"}, {save, "b4"}})
    s.pressAt(frame, token);
  harness::RunResult r = s.run(end - s.frame(), {open + 30, volume + 5, button + 5, save - 1, end}, {button + 5});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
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
  Script s(game);
  s.waitFor(settledIn(kSceneField), "the field");
  s.press("up");
  const int score = s.waitFor(settledIn(kSceneScore), "the score");
  s.press("b0");
  const int back = s.waitFor(settledIn(kSceneField), "the field again");
  harness::RunResult r = s.run(1, {back}, {score});
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const auto& field = r.dump(back);
  EXPECT_EQ(field.str("mapName"), "Labyrinth_3-3");
  EXPECT_EQ(field.integer("player.px"), 1664) << "back where the hero stood (column 52)";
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
  Script s(game);
  continueSlot1(s);
  const int door = s.press("up");
  const int end = door + 2900;
  // Decide every 50 frames: each page turns once its fade has ended.
  for (int f = door + 100; f < end; f += 50) s.pressAt(f, "b0");
  harness::RunResult r = s.run(end - s.frame(), everyFrames(door + 20, end, 20),
                               everyFrames(door + 60, end, 100));  // every page, the score, the title after
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const int started = firstDump(r, door, [](const auto& d) { return d.integer("scene") == kSceneEnding; });
  ASSERT_GE(started, 0) << "the door started the ending";
  EXPECT_EQ(r.dump(started).integer("progressFlags.5"), 1) << "seen from its start";
  const int score = firstDump(r, started, [](const auto& d) { return d.integer("endingStep") == 8; });
  ASSERT_GE(score, 0) << "the score page was reached";
  const int title = firstDump(r, score, [](const auto& d) { return d.integer("scene") == kSceneTitle; });
  ASSERT_GE(title, 0) << "the title returned";
  // Every page is shown in its turn: each one is on screen in some dump, after the one before.
  int previous = started;
  for (int step = 1; step <= 8; ++step) {
    const int reached = firstDump(r, started, [step](const auto& d) {
      return d.integer("scene") == kSceneEnding && d.integer("endingStep") == step;
    });
    EXPECT_GT(reached, previous) << "page " << step;
    if (reached > previous) previous = reached;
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
