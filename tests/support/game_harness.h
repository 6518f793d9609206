// Drives the real game through hinataboshi3-run: a temporary game folder (the content pack's
// pictures and sounds linked in, maps and scripts written by the test), a debug.ini start,
// scripted input, and the JSON dumps and screenshots read back.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "support/json.h"

namespace harness {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

// A fresh game folder under the build tree, removed at the end of the test.
class GameFolder {
 public:
  explicit GameFolder(const std::string& name, bool withContent = true) {
    root_ = fs::path(HB3_GAME_DIR).parent_path() / "test-games" / (name + "-" + std::to_string(getpid()));
    fs::remove_all(root_);
    for (const char* dir : {"map", "text", "save"}) fs::create_directories(root_ / dir);
    if (withContent) {
      // Pictures and sounds come from the content pack; maps and texts from the test.
      for (const char* dir : {"data", "sound"}) fs::create_directory_symlink(fs::path(HB3_GAME_DIR) / dir, root_ / dir);
    } else {
      for (const char* dir : {"data", "sound"}) fs::create_directories(root_ / dir);
    }
  }
  // HB3_KEEP_TEST_GAMES=1 keeps every folder, screenshots included, for a person to look at.
  ~GameFolder() {
    if (!keep_ && !std::getenv("HB3_KEEP_TEST_GAMES")) fs::remove_all(root_);
  }
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const fs::path& root() const { return root_; }
  fs::path path(const std::string& rel) const { return root_ / rel; }
  void keep() { keep_ = true; }  // leave the folder for a person to look at

  void write(const std::string& rel, const std::string& bytes) const { writeFile(root_ / rel, bytes); }

  // Copies a map compiled into the content pack.
  void copyContentMap(const std::string& mapName) const {
    fs::copy_file(fs::path(HB3_GAME_DIR) / "map" / (mapName + ".map"), root_ / "map" / (mapName + ".map"),
                  fs::copy_options::overwrite_existing);
  }
  void copyContentTexts() const {
    for (const auto& e : fs::directory_iterator(fs::path(HB3_GAME_DIR) / "text"))
      fs::copy_file(e.path(), root_ / "text" / e.path().filename(), fs::copy_options::overwrite_existing);
  }

  // A debug.ini start in a map at a tile (UTF-8 text; the game accepts UTF-8 settings files).
  // playerData adds or overrides "key=value" lines of [PlayerData].
  void writeDebugStart(const std::string& mapName, int column, int row,
                       const std::vector<std::string>& playerData = {}, bool demo = false) const {
    std::map<std::string, std::string> values = {
      {"レベル", "1"}, {"ライフポイント", "128"}, {"マジックポイント", "128"}, {"ディフェンスLV", "1"},
      {"チャージショットLV", "0"}, {"マジック自然回復LV", "1"}, {"ガトリングショットLV", "1"},
      {"所持鍵数", "8"},
    };
    for (const std::string& line : playerData) {
      size_t eq = line.find('=');
      values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    std::string ini = "[DebugUse]\ndebug.iniを使用するか=1\nDEMOプレイするか=" + std::string(demo ? "1" : "0") +
                      "\n[MapData]\nマップファイル=" + mapName + "\nX座標=" + std::to_string(column) +
                      "\nY座標=" + std::to_string(row) + "\n[PlayerData]\n";
    for (const auto& [k, v] : values) ini += k + "=" + v + "\n";
    write("debug.ini", ini);
  }

 private:
  fs::path root_;
  bool keep_ = false;
};

struct RunOptions {
  int frames = 1;                // 0: no --frames (a recording's own length)
  std::string input;             // input script text
  std::vector<int> dumpFrames;   // state dumps to take
  std::vector<int> shotFrames;   // screenshots the test reads
  std::vector<int> lookFrames;   // screenshots for a person, taken only with HB3_KEEP_TEST_GAMES=1
  uint32_t seed = 1;
  bool giveSeed = true;  // false: no --seed, so a recording's own seed stands
  std::vector<std::string> extraArgs;
  // An installed game: another runner, started without --game-dir in another working directory
  // with its own environment (HOME, XDG_DATA_HOME).
  std::string runner;                                       // empty: the build's runner
  bool giveGameDir = true;                                  // false: the runner finds its folders
  std::string workingDir;                                   // empty: the test's own
  std::vector<std::pair<std::string, std::string>> env;     // set in the runner's environment
};

struct RunResult {
  int exitCode = -1;
  std::string errors;  // the runner's stderr
  std::map<int, testjson::Value> dumps;
  std::map<int, std::string> dumpTexts;  // the same dumps as the runner wrote them
  std::map<int, fs::path> shots;
  const testjson::Value& dump(int frame) const { return dumps.at(frame); }
};

// The runner to start and its game folder: the build's runner on the test's folder, or another
// (an installed game) that finds its own folders.
inline std::vector<std::string> runnerCommand(const GameFolder& game, const RunOptions& o) {
  std::vector<std::string> args = {o.runner.empty() ? std::string(HB3_RUNNER) : o.runner};
  if (o.giveGameDir) args.insert(args.end(), {"--game-dir", game.root().string()});
  return args;
}

// In the forked child: stderr into errPath, the run's environment and working directory, then
// the runner itself. Plain and steered runs start it the same way.
[[noreturn]] inline void execRunner(std::vector<std::string>& args, const fs::path& errPath, const RunOptions& o) {
  FILE* err = std::freopen(errPath.c_str(), "w", stderr);
  (void)err;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const auto& [name, value] : o.env) setenv(name.c_str(), value.c_str(), 1);
  if (!o.workingDir.empty() && chdir(o.workingDir.c_str()) != 0) _exit(126);
  execv(argv[0], argv.data());
  _exit(127);
}

// Runs the runner on the folder; dumps and screenshots land in <folder>/out.
inline RunResult run(const GameFolder& game, const RunOptions& o) {
  // A fresh output folder: nothing an earlier run wrote can stand in for this run's files.
  fs::path out = game.root() / "out";
  fs::remove_all(out);
  fs::create_directories(out);
  std::vector<std::string> args = runnerCommand(game, o);
  if (o.frames > 0) args.insert(args.end(), {"--frames", std::to_string(o.frames)});
  if (o.giveSeed) args.insert(args.end(), {"--seed", std::to_string(o.seed)});
  if (!o.input.empty()) {
    writeFile(out / "input.txt", o.input);
    args.insert(args.end(), {"--input", (out / "input.txt").string()});
  }
  RunResult r;
  for (int f : o.dumpFrames) {
    fs::path p = out / ("dump-" + std::to_string(f) + ".json");
    args.insert(args.end(), {"--dump", std::to_string(f) + ":" + p.string()});
  }
  std::vector<int> shotFrames = o.shotFrames;
  if (std::getenv("HB3_KEEP_TEST_GAMES")) shotFrames.insert(shotFrames.end(), o.lookFrames.begin(), o.lookFrames.end());
  for (int f : shotFrames) {
    fs::path p = out / ("shot-" + std::to_string(f) + ".png");
    args.insert(args.end(), {"--shot", std::to_string(f) + ":" + p.string()});
  }
  args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
  fs::path errPath = out / "stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    execRunner(args, errPath, o);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.errors = readFile(errPath);
  for (int f : o.dumpFrames) {
    fs::path p = out / ("dump-" + std::to_string(f) + ".json");
    if (!fs::exists(p)) continue;
    r.dumpTexts[f] = readFile(p);
    r.dumps[f] = testjson::parse(r.dumpTexts[f]);
  }
  for (int f : shotFrames) {  // only the screenshots the run wrote
    fs::path p = out / ("shot-" + std::to_string(f) + ".png");
    if (fs::exists(p)) r.shots[f] = p;
  }
  return r;
}

// ---- A steered runner ------------------------------------------------------------------------
// hinataboshi3-run --steer over two pipes: the test sends a command and reads its one answer
// line, so a whole test drives one running game (see src/app/steer.h for the commands).

class SteeredGame {
 public:
  SteeredGame(const GameFolder& game, const RunOptions& o) {
    fs::path out = game.root() / "out";
    fs::create_directories(out);
    errPath_ = out / ("steer-stderr-" + std::to_string(++count()) + ".txt");
    std::vector<std::string> args = runnerCommand(game, o);
    args.push_back("--steer");
    if (o.giveSeed) args.insert(args.end(), {"--seed", std::to_string(o.seed)});
    if (!o.input.empty()) {
      fs::path input = out / ("steer-input-" + std::to_string(count()) + ".txt");
      writeFile(input, o.input);
      args.insert(args.end(), {"--input", input.string()});
    }
    args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
    std::signal(SIGPIPE, SIG_IGN);  // a runner that died is seen as an empty answer
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
      execRunner(args, errPath_, o);
    }
    close(toChild[0]);
    close(fromChild[1]);
    to_ = fdopen(toChild[1], "w");
    from_ = fdopen(fromChild[0], "r");
  }
  ~SteeredGame() { finish(); }
  SteeredGame(const SteeredGame&) = delete;
  SteeredGame& operator=(const SteeredGame&) = delete;

  // Sends one command and returns its answer line ("" once the runner is gone).
  std::string send(const std::string& command) {
    if (!to_ || !from_) return "";
    std::fputs((command + "\n").c_str(), to_);
    std::fflush(to_);
    std::string line;
    int c;
    while ((c = std::fgetc(from_)) != EOF && c != '\n') line += static_cast<char>(c);
    if (c == EOF) return "";
    const size_t at = line.find(" frame ");
    if (at != std::string::npos) frame_ = std::atoi(line.c_str() + at + 7);
    return line;
  }
  static bool ok(const std::string& answer) { return answer.rfind("ok ", 0) == 0; }
  int frame() const { return frame_; }
  // The state dump of the frame reached ("" when the runner cannot give one).
  std::string dump() {
    const std::string a = send("dump");
    const size_t brace = a.find('{');
    return ok(a) && brace != std::string::npos ? a.substr(brace) : std::string();
  }
  // Quits and returns the exit code (the first call; later calls return it again).
  int finish() {
    if (pid_ <= 0) return exitCode_;
    if (to_) {
      std::fputs("quit\n", to_);
      std::fclose(to_);
      to_ = nullptr;
    }
    if (from_) {
      std::fclose(from_);
      from_ = nullptr;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = 0;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_;
  }
  bool running() const { return pid_ > 0; }
  std::string errors() const { return readFile(errPath_); }

 private:
  static int& count() {
    static int n = 0;
    return n;
  }
  pid_t pid_ = 0;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  fs::path errPath_;
  int frame_ = 0;
  int exitCode_ = -1;
};

// ---- Waiting for the game ------------------------------------------------------------------------
// A test presses a button once the game takes it, as a player would: it waits for a state in the
// dump, not for a guessed frame. The steered runner stops after every frame of a wait and the
// test reads its dump, so the frame where the state is reached is found in one run, and the real
// input goes in the frame after it.

using Condition = std::function<bool(const testjson::Value&)>;

// The dump field equals the value.
inline Condition is(const std::string& field, int value) {
  return [field, value](const testjson::Value& d) { return d.has(field) && d.integer(field) == value; };
}
inline Condition is(const std::string& field, const std::string& value) {
  return [field, value](const testjson::Value& d) { return d.has(field) && d.str(field) == value; };
}
inline Condition allOf(std::vector<Condition> all) {
  return [all](const testjson::Value& d) {
    for (const Condition& c : all)
      if (!c(d)) return false;
    return true;
  };
}
// A scene shown with no fade running: its next frame reads the pad.
inline Condition settledIn(int scene) { return allOf({is("scene", scene), is("fading", 0)}); }
// The title's main menu takes a press: faded in, no dialog, the cursor at rest.
inline Condition titleMenuReady() { return allOf({settledIn(kSceneTitle), is("titleSubState", 0), is("title.moving", 0)}); }
// A slot dialog has opened and its cursor is at rest.
inline Condition slotDialogReady() {
  return [](const testjson::Value& d) {
    return d.integer("scene") == kSceneTitle && d.integer("titleSubState") > 0 && d.integer("fading") == 0 &&
           d.integer("title.dialogPhase") == 1 && d.integer("title.dialogMoving") == 0;
  };
}

// Steps the runner one frame at a time holding `tokens(frame)` and returns the first frame
// whose dump meets the condition, or 0 when none does within `within` frames (or the game
// ended). Every dump read on the way goes to `seen` when given.
inline int stepUntil(SteeredGame& game, const std::function<std::string(int)>& tokens, const Condition& c,
                     int within, std::map<int, std::string>* seen = nullptr) {
  for (int k = 0; k < within; ++k) {
    const std::string t = tokens(game.frame() + 1);
    if (!SteeredGame::ok(game.send("step 1" + (t.empty() ? "" : " " + t)))) return 0;
    const std::string text = game.dump();
    if (text.empty()) return 0;
    if (seen) (*seen)[game.frame()] = text + "\n";
    if (c(testjson::parse(text))) return game.frame();
  }
  return 0;
}

// Runs the game as `o` says (its seed, input and arguments) and returns the first frame after
// `after` whose dump meets the condition, or 0 when none does within `within` frames.
inline int firstFrameWhere(const GameFolder& game, const RunOptions& o, int after, const Condition& c, int within = 1200) {
  SteeredGame steered(game, o);
  if (after > 0 && !SteeredGame::ok(steered.send("step " + std::to_string(after)))) return 0;
  return stepUntil(steered, [](int) { return std::string(); }, c, within);
}

// Input written one wait at a time: wait for a state, then press in the next frame. One steered
// runner plays the script as it is written; it starts at the first wait.
class Script {
 public:
  explicit Script(const GameFolder& game, RunOptions base = {}) : game_(game), base_(std::move(base)) {}
  ~Script() {
    if (steered_) {
      const int code = steered_->finish();
      if (code != 0) ADD_FAILURE() << "the steered runner ended with exit code " << code << "\n" << steered_->errors();
    }
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  // Waits until the condition holds (0 and a test failure when it never does); returns the frame.
  int waitFor(const Condition& c, const char* what, int within = 1200) {
    const int f = catchUp() ? stepUntil(*steered_, tokensFn(""), c, within, &seen_) : 0;
    if (f == 0) {
      ADD_FAILURE() << "waited " << within << " frames after frame " << frame_ << " for " << what << "\n"
                    << (steered_ ? steered_->errors() : "");
      return 0;
    }
    frame_ = f;
    return f;
  }
  // Presses in the frame after the last wait or press, for one frame; returns that frame.
  int press(const std::string& tokens) { return hold(tokens, 1); }
  // Holds for `frames` frames from the next frame; returns the first of them.
  int hold(const std::string& tokens, int frames) {
    const int first = frame_ + 1;
    frame_ += frames;
    add(first, frame_, tokens);
    return first;
  }
  // Holds from the next frame until the condition holds (the probe keeps holding); returns the
  // frame the condition is met.
  int holdUntil(const std::string& tokens, const Condition& c, const char* what, int within = 1200) {
    const int first = frame_ + 1;
    const int f = catchUp() ? stepUntil(*steered_, tokensFn(tokens), c, within, &seen_) : 0;
    if (f == 0) {
      ADD_FAILURE() << "held " << tokens << " " << within << " frames after frame " << frame_ << " for " << what;
      return 0;
    }
    add(first, f, tokens);
    frame_ = f;
    return f;
  }
  // Presses at a frame counted from a wait (a modal window's own timing); returns that frame.
  int pressAt(int frame, const std::string& tokens) {
    add(frame, frame, tokens);
    frame_ = std::max(frame_, frame);
    return frame;
  }
  // Lets frames pass without input.
  void idle(int frames) { frame_ += frames; }

  int frame() const { return frame_; }
  // The input so far, for the run that checks the outcome.
  std::string input() const { return base_.input + input_; }
  // The run so far with `extra` more frames and the given dumps and screenshots. The steered
  // runner goes on to those frames; dumps of frames it has passed come from its waits. A dump
  // it never took, or screenshots kept for a person, need a fresh run of the whole input.
  RunResult run(int extra, std::vector<int> dumps = {}, std::vector<int> looks = {}) {
    bool fresh = !steered_ || (std::getenv("HB3_KEEP_TEST_GAMES") && !looks.empty());
    for (int f : dumps)
      if (steered_ && f <= steered_->frame() && !seen_.count(f)) fresh = true;
    if (fresh) {
      RunOptions o = base_;
      o.input = input();
      o.frames = frame_ + extra;
      o.dumpFrames = std::move(dumps);
      o.lookFrames = std::move(looks);
      return harness::run(game_, o);
    }
    RunResult r;
    std::sort(dumps.begin(), dumps.end());
    bool alive = true;
    for (int f : dumps) {
      if (f <= steered_->frame()) {
        r.dumpTexts[f] = seen_.at(f);
      } else {
        if (!alive || !advanceTo(f)) {
          alive = false;
          continue;
        }
        const std::string text = steered_->dump();
        if (text.empty()) continue;
        r.dumpTexts[f] = seen_[f] = text + "\n";
      }
      r.dumps[f] = testjson::parse(r.dumpTexts[f]);
    }
    if (alive) advanceTo(frame_ + extra);
    // A runner that went away (a crash, a sanitizer report) gives its exit code; a game that
    // ended by itself leaves the runner answering, as a run whose game quits early exits 0.
    if (steered_->send("dump").empty()) r.exitCode = steered_->finish();
    else r.exitCode = 0;
    r.errors = steered_->errors();
    return r;
  }

 private:
  struct Held {
    int first, last;
    std::string tokens;
  };
  void add(int first, int last, const std::string& tokens) {
    input_ += std::to_string(first) + "-" + std::to_string(last) + " " + tokens + "\n";
    held_.push_back({first, last, tokens});
  }
  // The tokens the script holds in a frame, with `extra`, each once.
  std::string tokensAt(int frame, const std::string& extra = "") const {
    std::vector<std::string> words;
    auto take = [&words](const std::string& text) {
      std::istringstream in(text);
      std::string w;
      while (in >> w)
        if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    };
    for (const Held& h : held_)
      if (h.first <= frame && frame <= h.last) take(h.tokens);
    take(extra);
    std::string out;
    for (const std::string& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
  }
  std::function<std::string(int)> tokensFn(std::string extra) const {
    return [this, extra](int frame) { return tokensAt(frame, extra); };
  }
  // Runs the steered game on to the frame, frames with the same input in one step.
  bool advanceTo(int target) {
    while (steered_->frame() < target) {
      const int from = steered_->frame() + 1;
      const std::string t = tokensAt(from);
      int to = from;
      while (to < target && tokensAt(to + 1) == t) ++to;
      if (!SteeredGame::ok(steered_->send("step " + std::to_string(to - from + 1) + (t.empty() ? "" : " " + t))))
        return false;
    }
    return true;
  }
  // Starts the steered runner if needed and brings it to the script's frame.
  bool catchUp() {
    if (!steered_) steered_ = std::make_unique<SteeredGame>(game_, base_);
    return advanceTo(frame_);
  }

  const GameFolder& game_;
  RunOptions base_;
  std::string input_;
  std::vector<Held> held_;
  int frame_ = 0;
  std::unique_ptr<SteeredGame> steered_;
  std::map<int, std::string> seen_;  // dumps read during waits, by frame
};

// From start-up: chooses a slot on the title (cursor moves first) and picks a dialog choice
// (0 continue, 1 new game); returns with the frame of the decide.
inline void chooseSlot(Script& s, int slot, int choice) {
  s.waitFor(titleMenuReady(), "the title menu");
  for (int i = 1; i < slot; ++i) {
    s.press("down");
    s.waitFor(titleMenuReady(), "the title cursor");
  }
  s.press("b0");
  s.waitFor(slotDialogReady(), "the slot dialog");
  for (int i = 0; i < choice; ++i) {
    s.press("down");
    s.waitFor(slotDialogReady(), "the dialog cursor");
  }
  s.press("b0");
}

}  // namespace harness
