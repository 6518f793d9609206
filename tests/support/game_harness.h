// Drives the real game through hinataboshi3-run: a temporary game folder (the content pack's
// pictures and sounds linked in, maps and scripts written by the test), a debug.ini start,
// scripted input, and the JSON dumps and screenshots read back.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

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
  std::vector<int> shotFrames;   // screenshots to take
  uint32_t seed = 1;
  bool giveSeed = true;  // false: no --seed, so a recording's own seed stands
  std::vector<std::string> extraArgs;
};

struct RunResult {
  int exitCode = -1;
  std::string errors;  // the runner's stderr
  std::map<int, testjson::Value> dumps;
  std::map<int, std::string> dumpTexts;  // the same dumps as the runner wrote them
  std::map<int, fs::path> shots;
  const testjson::Value& dump(int frame) const { return dumps.at(frame); }
};

// Runs the runner on the folder; dumps and screenshots land in <folder>/out.
inline RunResult run(const GameFolder& game, const RunOptions& o) {
  // A fresh output folder: nothing an earlier run wrote can stand in for this run's files.
  fs::path out = game.root() / "out";
  fs::remove_all(out);
  fs::create_directories(out);
  std::vector<std::string> args = {HB3_RUNNER, "--game-dir", game.root().string()};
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
  for (int f : o.shotFrames) {
    fs::path p = out / ("shot-" + std::to_string(f) + ".png");
    args.insert(args.end(), {"--shot", std::to_string(f) + ":" + p.string()});
  }
  args.insert(args.end(), o.extraArgs.begin(), o.extraArgs.end());
  fs::path errPath = out / "stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    FILE* err = std::freopen(errPath.c_str(), "w", stderr);
    (void)err;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execv(argv[0], argv.data());
    _exit(127);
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
  for (int f : o.shotFrames) {  // only the screenshots the run wrote
    fs::path p = out / ("shot-" + std::to_string(f) + ".png");
    if (fs::exists(p)) r.shots[f] = p;
  }
  return r;
}

}  // namespace harness
