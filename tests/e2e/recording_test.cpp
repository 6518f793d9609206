// Recorded play through the runner: a recorded run replays to the same state, a changed frame
// or another seed is reported at the first state hash after it, a recording carries its start
// (saves, debug.ini, content) and replays in any folder with the same content, and F12 saves the
// picture on screen without touching the game's input.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "app/recording.h"
#include "platform/text_codec.h"
#include "support/game_harness.h"
#include "support/test_saves.h"

namespace {

using harness::GameFolder;
using harness::RunOptions;
namespace fs = std::filesystem;

// The hero walks right, jumps, shoots, dashes left and swings the sword.
const char* const kScript = "60-90 right\n100 b0\n130-140 b1\n150-170 left b4\n270 b3\n";

void setUpField(const GameFolder& game) {
  game.copyContentMap("Practice_1-1");
  game.writeDebugStart("Practice_1-1", 10, 10);
}

// Every frame's pad bits, Escape and close of a script, frames 1..frames.
std::vector<int> perFrame(const std::vector<InputSpan>& spans, int frames) {
  std::vector<int> v(frames + 1, 0);
  for (const InputSpan& s : spans)
    for (int f = s.first; f <= s.last && f <= frames; ++f) v[f] |= s.padBits | (s.escape << 16) | (s.close << 17);
  return v;
}

std::string replaceLine(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find("\n" + from + "\n");
  EXPECT_NE(at, std::string::npos) << "no line " << from << " in\n" << text;
  if (at != std::string::npos) text.replace(at + 1, from.size(), to);
  return text;
}

// Lines of the text that contain the word.
int lines(const std::string& text, const std::string& word) {
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) n += line.find(word) != std::string::npos;
  return n;
}

class Recording : public ::testing::Test {
 protected:
  // Records kScript for 300 frames under seed 7 once per test.
  void SetUp() override {
    setUpField(game_);
    RunOptions o;
    o.frames = 300;
    o.seed = 7;
    o.input = kScript;
    o.dumpFrames = {300};
    o.extraArgs = {"--record", game_.path("rec.txt").string()};
    recorded_ = harness::run(game_, o);
    ASSERT_EQ(recorded_.exitCode, 0) << recorded_.errors;
    recording_ = harness::readFile(game_.path("rec.txt"));
  }

  harness::RunResult replay(const std::string& text, std::vector<std::string> extra = {}) {
    RunOptions o;
    o.frames = 0;  // the recording's own length
    o.giveSeed = false;
    o.input = text;
    o.dumpFrames = {300};
    o.extraArgs = std::move(extra);
    return harness::run(game_, o);
  }

  GameFolder game_{"recording"};
  harness::RunResult recorded_;
  std::string recording_;
};

TEST_F(Recording, HoldsTheSeedEveryFramesInputAndAHashEverySixtyFourFrames) {
  InputScript rec;
  std::string error;
  ASSERT_TRUE(parseInputScript(recording_, rec, error)) << error;
  EXPECT_TRUE(rec.hasSeed);
  EXPECT_EQ(rec.seed, 7u);
  EXPECT_TRUE(rec.hasSettings);
  std::vector<int> frames;
  for (const HashCheck& h : rec.hashes) frames.push_back(h.frame);
  EXPECT_EQ(frames, (std::vector<int>{64, 128, 192, 256}));
  EXPECT_EQ(rec.end.frame, 300);

  std::vector<InputSpan> script;
  ASSERT_TRUE(parseInputScript(kScript, script, error)) << error;
  EXPECT_EQ(perFrame(rec.spans, 300), perFrame(script, 300)) << recording_;
  // A reader that knows nothing of recordings takes the same frames from it.
  std::vector<InputSpan> plain;
  ASSERT_TRUE(parseInputScript(recording_, plain, error)) << error;
  EXPECT_EQ(perFrame(plain, 300), perFrame(script, 300));
}

TEST_F(Recording, ReplaysToTheSameFinalStateWithItsOwnSeed) {
  auto r = replay(recording_);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_TRUE(r.dumpTexts.count(300)) << "the replay did not run the recording's 300 frames";
  EXPECT_EQ(r.dumpTexts[300], recorded_.dumpTexts[300]);

  // Another seed gives other dice from the first frame: the first hash already differs.
  auto other = replay(recording_, {"--seed", "8"});
  EXPECT_EQ(other.exitCode, 3);
  EXPECT_NE(other.errors.find("replay desync at frame 64:"), std::string::npos) << other.errors;
}

// A changed frame shows at the first checkpoint after it, never at one before it.
TEST_F(Recording, AChangedFrameIsReportedAtTheFirstCheckpointAfterIt) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
    {"65-90 right", "65-90 left", "replay desync at frame 128:"},  // walks the other way
    {"270 b3", "270-290 right", "replay desync at frame 300:"},     // walks instead of a swing
  };
  for (const auto& c : cases) {
    auto r = replay(replaceLine(recording_, c.from, c.to));
    EXPECT_EQ(r.exitCode, 3) << c.from;
    EXPECT_NE(r.errors.find(c.message), std::string::npos) << c.from << ": " << r.errors;
    EXPECT_EQ(lines(r.errors, "desync"), 1) << r.errors;
  }
}

// A config.ini with the given button numbers (decide, cancel, jump, shot, shot change, sword,
// dash, down-hold, status).
std::string configIni(const std::vector<int>& b) {
  const char* const keys[] = {"決定", "キャンセル", "ジャンプ", "ショット", "ショットチェンジ", "マジックソード",
                              "ダッシュ", "下方向ホールド", "ステータス表示"};
  std::string text = "[Config]\r\nスクリーンモード=0\r\nBGMボリューム=0\r\nショットチェンジ方法=0\r\n";
  for (size_t i = 0; i < b.size(); ++i) text += std::string(keys[i]) + "=" + std::to_string(b[i]) + "\r\n";
  return text::utf8ToSjis(text);
}

// A recording keeps the buttons it was played with: under another player's config.ini it still
// replays to the same state.
TEST(RecordingButtons, AReplayPutsBackTheRecordedButtons) {
  GameFolder game("recording-buttons");
  setUpField(game);
  // Jump on 3, shot on 0, sword on 1, dash on 2: the script's presses do other things here.
  game.write("save/config.ini", configIni({0, 1, 3, 0, 5, 1, 2, 4, 6}));
  RunOptions o;
  o.frames = 300;
  o.seed = 7;
  o.input = kScript;
  o.dumpFrames = {300};
  o.extraArgs = {"--record", game.path("rec.txt").string()};
  auto recorded = harness::run(game, o);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;

  game.write("save/config.ini", configIni({0, 1, 0, 1, 2, 3, 4, 5, 6}));
  RunOptions plain = o;
  plain.extraArgs = {};
  auto builtIn = harness::run(game, plain);
  ASSERT_EQ(builtIn.exitCode, 0) << builtIn.errors;
  ASSERT_NE(builtIn.dumpTexts[300], recorded.dumpTexts[300]) << "the two configs must play differently";

  RunOptions replay;
  replay.frames = 0;
  replay.giveSeed = false;
  replay.input = harness::readFile(game.path("rec.txt"));
  replay.dumpFrames = {300};
  auto r = harness::run(game, replay);
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dumpTexts[300], recorded.dumpTexts[300]);
}

// The recording without the lines that carry its start, as recordings were made before.
std::string withoutStart(const std::string& text) {
  std::istringstream in(text);
  std::string out;
  for (std::string line; std::getline(in, line);) {
    bool start = false;
    for (const char* word : {"#! version", "#! content", "#! debugini", "#! save"}) start |= line.rfind(word, 0) == 0;
    if (!start) out += line + "\n";
  }
  return out;
}

// The number of the first line that starts with the prefix (1-based), 0 when none does.
int lineNumberOf(const std::string& text, const std::string& prefix) {
  std::istringstream in(text);
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    ++n;
    if (line.rfind(prefix, 0) == 0) return n;
  }
  return 0;
}

TEST_F(Recording, ReplaysInAnotherFolderWithTheSameContentAndRefusesOtherContent) {
  EXPECT_EQ(lines(recording_, "#! content map="), 1) << recording_;
  EXPECT_EQ(lines(recording_, "#! debugini "), 1) << recording_;

  // Only the content: no debug.ini, no saves. The recorded debug.ini starts it in the field.
  GameFolder elsewhere("recording-elsewhere");
  setUpField(elsewhere);
  fs::remove(elsewhere.path("debug.ini"));
  RunOptions o;
  o.frames = 0;
  o.giveSeed = false;
  o.input = recording_;
  o.dumpFrames = {300};
  auto r = harness::run(elsewhere, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.dumpTexts[300], recorded_.dumpTexts[300]);
  EXPECT_TRUE(fs::is_empty(elsewhere.path("save"))) << "a replay wrote into the player's save folder";
  EXPECT_FALSE(fs::exists(elsewhere.path("debug.ini")));
  // F12 while watching: the picture joins the folder's own screenshots, nothing else is written.
  o.input = recording_ + "150 f12\n";
  ASSERT_EQ(harness::run(elsewhere, o).exitCode, 0);
  std::vector<fs::path> written;
  for (const auto& e : fs::recursive_directory_iterator(elsewhere.path("save")))
    if (e.is_regular_file()) written.push_back(e.path());
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].parent_path(), elsewhere.path("save/screenshots"));
  fs::remove_all(elsewhere.path("save/screenshots"));

  // An older recording, without its start, needs the folder's own debug.ini: it still replays
  // where it was made and goes another way elsewhere.
  EXPECT_EQ(replay(withoutStart(recording_)).exitCode, 0);
  o.input = withoutStart(recording_);
  EXPECT_EQ(harness::run(elsewhere, o).exitCode, 3);

  // Other content: refused before the first frame, one line naming the folder, exit code 4.
  const struct {
    const char* folder;
    std::function<void(const GameFolder&)> change;
  } changes[] = {
    {"map/", [](const GameFolder& g) { g.write("map/Practice_1-1.map", harness::readFile(g.path("map/Practice_1-1.map")) + "x"); }},
    {"text/", [](const GameFolder& g) { g.write("text/extra.txt", "a text the recording never saw\n"); }},
  };
  for (const auto& c : changes) {
    GameFolder other("recording-other-content");
    setUpField(other);
    c.change(other);
    o.input = recording_;
    auto refused = harness::run(other, o);
    EXPECT_EQ(refused.exitCode, 4) << c.folder << ": " << refused.errors;
    EXPECT_EQ(lines(refused.errors, ""), 1) << refused.errors;
    EXPECT_NE(refused.errors.find(std::string("game folder's ") + c.folder + " differs"), std::string::npos) << refused.errors;
    EXPECT_TRUE(refused.dumps.empty());
  }
}

// A recording is another player's file: a line of its start that does not read refuses the whole
// recording with the line's number, before the game starts.
TEST_F(Recording, ABadStartLineIsRefusedWithItsNumber) {
  const int debugLine = lineNumberOf(recording_, "#! debugini ");
  const int contentLine = lineNumberOf(recording_, "#! content ");
  ASSERT_GT(debugLine, 0);
  const struct {
    const char* prefix;
    std::string line;
    int number;
  } cases[] = {
    {"#! debugini ", "#! debugini W0RlYnVnVXNl!", debugLine},        // not base64
    {"#! debugini ", "#! debugini W0RlYnVnVXNlXQ=x", debugLine},     // data after the padding
    {"#! content ", "#! content map=12 text=0 data=0 sound=0", contentLine},
    {"#! content ", "#! content map=0123456789abcdef", contentLine},  // folders missing
    {"#! debugini ", "#! save 4 AAAA", debugLine},                   // no such slot
    {"#! debugini ", "#! save 1 AAA", debugLine},
    {"#! debugini ", "#! version \x1b[2J", debugLine},
  };
  for (const auto& c : cases) {
    std::istringstream in(recording_);
    std::string text;
    for (std::string line; std::getline(in, line);) text += (line.rfind(c.prefix, 0) == 0 ? c.line : line) + "\n";
    auto r = replay(text);
    EXPECT_EQ(r.exitCode, 2) << c.line;
    EXPECT_NE(r.errors.find("input line " + std::to_string(c.number) + ":"), std::string::npos) << c.line << ": " << r.errors;
    EXPECT_TRUE(r.dumps.empty());
  }
}

// A game continued from a save on the title, recorded, replays from a folder that has no saves at
// all, and the player's saves where it was made are not what it reads.
TEST(PortableRecording, AContinuedGameReplaysFromAFolderWithoutSaves) {
  GameFolder game("recording-continued");
  game.copyContentMap("Practice_1-1");
  game.copyContentTexts();
  harness::writeSave(game, 2, "Practice_1-1", 320, 352, [] { gPlayer.keys = 6; });
  harness::Script s(game);
  harness::chooseSlot(s, 2, 0);
  const int inField = s.waitFor(harness::settledIn(kSceneField), "the field");
  ASSERT_GT(inField, 0);
  s.hold("right", 40);
  s.press("b0");
  RunOptions o;
  o.input = s.input();
  o.frames = s.frame() + 100;
  o.dumpFrames = {o.frames};
  o.extraArgs = {"--record", game.path("continued.rec").string()};
  auto recorded = harness::run(game, o);
  ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
  ASSERT_EQ(recorded.dump(o.frames).integer("player.keys"), 6);
  const std::string rec = harness::readFile(game.path("continued.rec"));
  EXPECT_EQ(lines(rec, "#! save 2 "), 1);

  // The save where it was made is gone: the replay reads the recorded one.
  fs::remove(game.path("save/SaveData02.sav"));
  GameFolder empty("recording-continued-empty");
  empty.copyContentMap("Practice_1-1");
  empty.copyContentTexts();
  for (const GameFolder* folder : {&game, &empty}) {
    RunOptions p;
    p.frames = 0;
    p.giveSeed = false;
    p.input = rec;
    p.dumpFrames = {o.frames};
    auto r = harness::run(*folder, p);
    ASSERT_EQ(r.exitCode, 0) << folder->root() << ": " << r.errors;
    EXPECT_EQ(r.dumpTexts[o.frames], recorded.dumpTexts[o.frames]) << folder->root();
    EXPECT_FALSE(fs::exists(folder->path("save/SaveData02.sav"))) << "the replay wrote the player's save";
  }
}

TEST(Screenshots, FTwelveSavesThePictureOnScreenAndLeavesTheInputAlone) {
  GameFolder game("screenshot-f12");
  setUpField(game);
  RunOptions o;
  o.frames = 120;
  o.input = std::string(kScript) + "100 f12\n";
  o.shotFrames = {99};
  o.dumpFrames = {120};
  auto r = harness::run(game, o);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  std::vector<fs::path> files;
  if (fs::exists(game.path("save/screenshots")))
    for (const auto& e : fs::directory_iterator(game.path("save/screenshots"))) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  // The date, the time and the frame whose picture it is (the one frame 99 presented).
  EXPECT_TRUE(std::regex_match(files[0].filename().string(), std::regex(R"(\d{8}-\d{6}-f99\.png)")))
      << files[0];
  EXPECT_EQ(harness::readFile(files[0]), harness::readFile(r.shots.at(99)));

  o.input = kScript;
  o.shotFrames = {};
  auto without = harness::run(game, o);
  EXPECT_EQ(without.dumpTexts[120], r.dumpTexts[120]) << "F12 changed what the game did";

  // A folder that cannot be made: one line on stderr and the game goes on.
  fs::remove_all(game.path("save/screenshots"));
  game.write("save/screenshots", "not a folder");
  o.input = std::string(kScript) + "100 f12\n";
  auto failed = harness::run(game, o);
  EXPECT_EQ(failed.exitCode, 0);
  EXPECT_EQ(failed.dumpTexts[120], r.dumpTexts[120]);
  EXPECT_EQ(lines(failed.errors, ""), lines(r.errors, "") + 1) << failed.errors;
  EXPECT_EQ(lines(failed.errors, "save/screenshots"), 1) << failed.errors;
}

}  // namespace
