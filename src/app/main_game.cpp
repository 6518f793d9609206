// The game's program entry; runs in the game folder.
//
//   hinataboshi3 [--seed S] [--record FILE] [--play FILE]
//
// --record writes the game as a recording (every frame's input, the seed and settings, a state
// hash every 64 frames); --play replays one in the window at real speed and closes the game at
// its end, or with one line on stderr (exit code 3) at the first frame whose state hash differs;
// a recording made with other content is refused with one line naming the folder (exit code 4).
// Bad arguments: one line on stderr, exit code 2.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_main.h"
#include "app/recording.h"
#include "app/replay_start.h"

namespace {

int usage(const std::string& message) {
  std::fprintf(stderr, "hinataboshi3: %s\n", message.c_str());
  std::fprintf(stderr, "usage: hinataboshi3 [--seed S] [--record FILE] [--play FILE]\n");
  return 2;
}

bool gDesyncReported = false;

void reportDesync() {
  if (gDesyncReported) return;
  gDesyncReported = true;
  std::fprintf(stderr, "hinataboshi3: %s\n", gSession.desync.c_str());
}

// The replay closes the game by itself once a desync was found.
void onGameFrame() {
  if (sessionInputFrame() == SessionFrame::kDesync) reportDesync();
}

}  // namespace

int main(int argc, char** argv) {
  GameLaunch launch;
  std::string recordFile, playFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return usage(arg + " needs a value");
    const std::string v = argv[++i];
    if (arg == "--seed") {
      char* end = nullptr;
      const unsigned long s = std::strtoul(v.c_str(), &end, 10);
      if (end == v.c_str() || *end || v[0] == '-') return usage("--seed needs a number");
      launch.seeded = true;
      launch.seed = static_cast<uint32_t>(s);
    } else if (arg == "--record") {
      recordFile = v;
    } else if (arg == "--play") {
      playFile = v;
    } else {
      return usage("unknown argument " + arg);
    }
  }
  if (recordFile.empty() && playFile.empty()) return gameMain(launch) == 0 ? 0 : 1;

  gSession.reset();
  std::string error;
  if (!playFile.empty()) {
    if (!readInputScript(playFile, gSession.script, error)) return usage(error);
    if (!gSession.script.isRecording()) return usage(playFile + " is not a recording (no seed line)");
    gSession.feedScript = true;
    gSession.stopWhenDone = true;
    if (!launch.seeded) {
      launch.seeded = true;
      launch.seed = gSession.script.seed;
    }
    // A recording that carries its start replays from it, in a scratch save folder: the
    // player's own saves are neither read nor written.
    std::string message;
    if (const int code = prepareReplayStart(gSession.script, launch, message); code != 0) {
      std::fprintf(stderr, "hinataboshi3: %s\n", message.c_str());
      return code;
    }
  }
  if (!recordFile.empty() && !startRecording(recordFile, error)) return usage(error);
  setInputFrameHook(onGameFrame);
  launch.onStart = beginSession;
  const int result = gameMain(launch);
  const bool same = finishSession();
  if (result != 0) return 1;
  if (!same) {
    reportDesync();
    return 3;
  }
  if (gSession.endChecked) std::printf("hinataboshi3: replay matches the recording to frame %d\n", gSession.script.end.frame);
  return 0;
}
