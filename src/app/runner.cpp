#include "app/runner.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_main.h"
#include "app/state_dump.h"
#include "core/input.h"
#include "platform/platform.h"

namespace {

struct Capture {
  int frame;
  std::string path;
  bool done = false;
};

struct RunnerState {
  int frames = 0;
  int frame = 0;  // readInput calls so far
  std::vector<InputSpan> spans;
  std::vector<Capture> dumps, shots;
};
RunnerState gRun;

bool parseToken(const std::string& token, InputSpan& span) {
  static const struct { const char* name; int bits; } kDirections[] = {
    {"up", plat::kPadUp}, {"down", plat::kPadDown}, {"left", plat::kPadLeft}, {"right", plat::kPadRight}};
  for (const auto& d : kDirections)
    if (token == d.name) {
      span.padBits |= d.bits;
      return true;
    }
  if (token == "esc") return span.escape = true;
  if (token == "close") return span.close = true;
  if (token.size() == 2 && token[0] == 'b' && token[1] >= '0' && token[1] <= '9') {
    span.padBits |= plat::padButton(token[1] - '0');
    return true;
  }
  return false;
}

bool parseFrameRange(const std::string& text, int& first, int& last) {
  char* end = nullptr;
  long a = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || a < 1) return false;
  long b = a;
  if (*end == '-') {
    const char* rest = end + 1;
    b = std::strtol(rest, &end, 10);
    if (end == rest || b < a) return false;
  }
  if (*end != '\0' || b > 100000000) return false;
  first = static_cast<int>(a);
  last = static_cast<int>(b);
  return true;
}

bool parseCapture(const std::string& arg, Capture& c) {
  size_t colon = arg.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= arg.size()) return false;
  int last = 0;
  if (!parseFrameRange(arg.substr(0, colon), c.frame, last) || last != c.frame) return false;
  c.path = arg.substr(colon + 1);
  return true;
}

// Called by readInput before the pad is read: counts the frame and feeds its script.
void onInputFrame() {
  ++gRun.frame;
  InputSpan now;
  for (const InputSpan& s : gRun.spans) {
    if (gRun.frame < s.first || gRun.frame > s.last) continue;
    now.padBits |= s.padBits;
    now.escape = now.escape || s.escape;
    now.close = now.close || s.close;
  }
  plat::setScriptedInput(now.padBits, now.escape, now.close);
}

void takeCaptures() {
  for (Capture& c : gRun.dumps) {
    if (c.done || c.frame > gRun.frame) continue;
    c.done = true;
    std::ofstream out(c.path, std::ios::binary);
    out << dumpStateJson(gRun.frame) << "\n";
    if (!out) std::fprintf(stderr, "hinataboshi3-run: cannot write %s\n", c.path.c_str());
  }
  for (Capture& c : gRun.shots) {
    if (c.done || c.frame > gRun.frame) continue;
    c.done = true;
    if (plat::saveScreenshot(c.path.c_str()) != 0)
      std::fprintf(stderr, "hinataboshi3-run: cannot write %s\n", c.path.c_str());
  }
}

void onPresent() {
  takeCaptures();
  if (gRun.frame >= gRun.frames) {
    std::fflush(stdout);
    plat::shutdown();
    std::exit(0);
  }
}

int usage(const char* message) {
  std::fprintf(stderr, "hinataboshi3-run: %s\n", message);
  return 2;
}

}  // namespace

bool parseInputScript(const std::string& text, std::vector<InputSpan>& spans, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string range, token;
    if (!(words >> range)) continue;
    InputSpan span;
    if (!parseFrameRange(range, span.first, span.last)) {
      error = "input line " + std::to_string(lineNo) + ": bad frame range \"" + range + "\"";
      return false;
    }
    while (words >> token)
      if (!parseToken(token, span)) {
        error = "input line " + std::to_string(lineNo) + ": unknown token \"" + token + "\"";
        return false;
      }
    spans.push_back(span);
  }
  return true;
}

int runnerMain(int argc, char** argv) {
  std::string gameDir, inputFile;
  GameLaunch launch;
  launch.headless = true;
  launch.seeded = true;
  launch.seed = 1;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--game-dir") {
      if (!value(gameDir)) return usage("--game-dir needs a folder");
    } else if (arg == "--frames") {
      int first = 0, last = 0;
      if (!value(v) || !parseFrameRange(v, first, last) || first != last) return usage("--frames needs a positive number");
      gRun.frames = first;
    } else if (arg == "--seed") {
      char* end = nullptr;
      if (!value(v)) return usage("--seed needs a number");
      unsigned long s = std::strtoul(v.c_str(), &end, 10);
      if (end == v.c_str() || *end) return usage("--seed needs a number");
      launch.seed = static_cast<uint32_t>(s);
    } else if (arg == "--input") {
      if (!value(inputFile)) return usage("--input needs a file");
    } else if (arg == "--dump" || arg == "--shot") {
      Capture c;
      if (!value(v) || !parseCapture(v, c)) return usage(("bad " + arg + " argument, expected FRAME:PATH").c_str());
      (arg == "--dump" ? gRun.dumps : gRun.shots).push_back(c);
    } else {
      return usage(("unknown argument " + arg).c_str());
    }
  }
  if (gameDir.empty()) return usage("--game-dir is required");
  if (gRun.frames <= 0) return usage("--frames is required");
  if (!inputFile.empty()) {
    std::ifstream in(inputFile, std::ios::binary);
    if (!in) return usage(("cannot read input file " + inputFile).c_str());
    std::stringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (!parseInputScript(ss.str(), gRun.spans, error)) return usage(error.c_str());
  }
  // Capture paths are relative to where the runner was started, not to the game folder.
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd)) {
    for (auto* list : {&gRun.dumps, &gRun.shots})
      for (Capture& c : *list)
        if (!c.path.empty() && c.path[0] != '/') c.path = std::string(cwd) + "/" + c.path;
  }
  if (chdir(gameDir.c_str()) != 0) return usage(("cannot enter game folder " + gameDir).c_str());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setInputFrameHook(onInputFrame);
  plat::setPresentHook(onPresent);
  int result = gameMain(launch);
  // The game ended by itself (quit) before the last frame: take what is still due.
  takeCaptures();
  return result == 0 ? 0 : 1;
}
