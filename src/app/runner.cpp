#include "app/runner.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/game_main.h"
#include "app/replay_start.h"
#include "app/state_dump.h"
#include "app/steer.h"
#include "core/input.h"
#include "platform/platform.h"

#if defined(__SANITIZE_ADDRESS__)
#define HB3_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HB3_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef HB3_ADDRESS_SANITIZER
// The sanitizer runtime's public count of live heap bytes (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct Capture {
  int frame;
  std::string path;
  bool done = false;
};

struct RunnerState {
  int frames = 0;
  bool reportMemory = false;
  bool steered = false;  // --steer: commands on standard input say how far to run
  bool verifying = false;  // --verify: a recording replayed without drawing
  std::vector<Capture> dumps, shots;
};
RunnerState gRun;

bool parseCapture(const std::string& arg, Capture& c) {
  size_t colon = arg.find(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= arg.size()) return false;
  int last = 0;
  if (!parseFrameRange(arg.substr(0, colon), c.frame, last) || last != c.frame) return false;
  c.path = arg.substr(colon + 1);
  return true;
}

// Ends the run when a replayed recording went another way.
void stopOnDesync() {
  std::fprintf(stderr, "hinataboshi3-run: %s\n", gSession.desync.c_str());
  finishSession();
  std::fflush(stdout);
  plat::shutdown();
  std::exit(3);
}

// Called by readInput before the pad is read: counts the frame and feeds its script.
void onInputFrame() {
  if (gRun.steered) steerCheckpoint();
  if (sessionInputFrame() == SessionFrame::kDesync) stopOnDesync();
}

// The run is over: close a recording, compare a replay's final hash.
void endRun() {
  if (!finishSession()) stopOnDesync();
  if (gSession.endChecked) std::printf("hinataboshi3-run: replay matches the recording to frame %d\n", gSession.frame);
}

// Bytes the process holds in live heap blocks. Under AddressSanitizer this is the sanitizer's
// own count, which leaves out its quarantine of freed blocks (that quarantine makes the
// resident size wander by megabytes while nothing leaks).
size_t heapInUse() {
#ifdef HB3_ADDRESS_SANITIZER
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

// The process's resident size in KiB, -1 when /proc cannot tell.
long residentKiB() {
  long pages = -1, resident = -1;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = -1;
    std::fclose(f);
  }
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void takeCaptures() {
  for (Capture& c : gRun.dumps) {
    if (c.done || c.frame > gSession.frame) continue;
    c.done = true;
    // Measured before the dump's own strings are made.
    if (gRun.reportMemory) {
      std::printf("memory %d %zu %ld\n", gSession.frame, heapInUse(), residentKiB());
      std::fflush(stdout);
    }
    std::ofstream out(c.path, std::ios::binary);
    out << dumpStateJson(gSession.frame) << "\n";
    if (!out) std::fprintf(stderr, "hinataboshi3-run: cannot write %s\n", c.path.c_str());
  }
  for (Capture& c : gRun.shots) {
    if (c.done || c.frame > gSession.frame) continue;
    c.done = true;
    if (plat::saveScreenshot(c.path.c_str()) != 0)
      std::fprintf(stderr, "hinataboshi3-run: cannot write %s\n", c.path.c_str());
  }
}

void onPresent() {
  takeCaptures();
  if (gRun.steered) {
    steerCheckpoint();
    return;
  }
  if (gSession.frame >= gRun.frames) {
    endRun();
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

int runnerMain(int argc, char** argv) {
  std::string gameDir, inputFile, recordFile;
  bool seedGiven = false;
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
      seedGiven = true;
    } else if (arg == "--input") {
      if (!value(inputFile)) return usage("--input needs a file");
    } else if (arg == "--verify") {
      if (!value(inputFile)) return usage("--verify needs a recording");
      gRun.verifying = true;
    } else if (arg == "--record") {
      if (!value(recordFile)) return usage("--record needs a file");
    } else if (arg == "--steer") {
      gRun.steered = true;
    } else if (arg == "--memory") {
      gRun.reportMemory = true;
    } else if (arg == "--dump" || arg == "--shot") {
      Capture c;
      if (!value(v) || !parseCapture(v, c)) return usage(("bad " + arg + " argument, expected FRAME:PATH").c_str());
      (arg == "--dump" ? gRun.dumps : gRun.shots).push_back(c);
    } else {
      return usage(("unknown argument " + arg).c_str());
    }
  }
  gSession.reset();
  gSession.feedScript = true;
  if (!inputFile.empty()) {
    std::string error;
    if (!readInputScript(inputFile, gSession.script, error)) return usage(error.c_str());
    if (gRun.verifying && !gSession.script.isRecording())
      return usage((inputFile + " is no recording (it has no seed line)").c_str());
    if (gSession.script.isRecording()) {
      if (!seedGiven) launch.seed = gSession.script.seed;
      if (gRun.frames <= 0) gRun.frames = gSession.script.lastFrame();
    }
  }
  if (gRun.steered && gRun.frames > 0) return usage("--steer runs as far as its commands say; leave out --frames");
  if (gRun.frames <= 0 && !gRun.steered) return usage("--frames is required");
  if (gRun.steered && !recordFile.empty()) return usage("--steer records with its record command; leave out --record");
  // The recording's path, like the capture paths, is taken from where the runner was started.
  if (!recordFile.empty()) {
    std::string error;
    if (!startRecording(recordFile, error)) return usage(error.c_str());
  }
  // Capture paths are relative to where the runner was started, not to the game folder.
  char cwd[4096];
  const std::string startFolder = getcwd(cwd, sizeof cwd) ? cwd : ".";
  for (auto* list : {&gRun.dumps, &gRun.shots})
    for (Capture& c : *list)
      if (!c.path.empty() && c.path[0] != '/') c.path = startFolder + "/" + c.path;
  // The same folder rules as the game; --game-dir names the game folder outright.
  if (std::string error; !enterGameFolders(gameDir, launch, error)) return usage(error.c_str());
  if (gRun.steered) steerBegin(startFolder);
  // A recording that carries its start replays from it, in a scratch save folder.
  if (gSession.script.isRecording()) {
    std::string message;
    if (const int code = prepareReplayStart(gSession.script, launch, message); code != 0) {
      std::fprintf(stderr, "hinataboshi3-run: %s\n", message.c_str());
      return code;
    }
  }

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The state a recording checks never depends on pictures, so a verification draws nothing.
  if (gRun.verifying) plat::setDrawing(false);
  setInputFrameHook(onInputFrame);
  plat::setPresentHook(onPresent);
  launch.onStart = beginSession;
  int result = gameMain(launch);
  // The game ended by itself (quit) before the last frame: take what is still due.
  takeCaptures();
  if (gRun.steered) steerGameOver();
  endRun();
  return result == 0 ? 0 : 1;
}
