// The game's program entry.
//
//   hinataboshi3 [--game-dir DIR] [--seed S] [--record FILE] [--play FILE] [--version] [--help]
//
#include "app/replay_start.h"
#include "platform/game_folders.h"
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_main.h"
#include "app/recording.h"
#include "app/replay_start.h"
#include "platform/game_folders.h"

namespace {

// Reports a bad command line on stderr with exit code 2, kept apart from 1 for a failed game and 3
// for a desync.
int usage(const std::string& message) {
  std::fprintf(stderr, "hinataboshi3: %s (see hinataboshi3 --help)\n", message.c_str());
  return 2;
}

int help() {
  std::printf(
      "usage: hinataboshi3 [OPTION]...\n"
      "Plays ひなたぼし！3, a side-view action and exploration game.\n"
      "\n"
      "  --game-dir DIR   play with the assets in DIR (data/, sound/, map/, text/)\n"
      "  --record FILE    record the game's input into FILE\n"
      "  --play FILE      replay a recording in the window\n"
      "  --seed S         start the random generator at S (a number)\n"
      "  --version        print the version and exit\n"
      "  --help           print this help and exit\n"
      "\n"
      "Saves, config.ini and screenshots/ live in the game folder's save/ when it can be\n"
      "written, else in $XDG_DATA_HOME/hinataboshi3/save (~/.local/share/hinataboshi3/save).\n");
  return 0;
}

// Makes sure a desync is printed only once, whether the frame hook or the end of main finds it
// first.
bool gDesyncReported = false;

void reportDesync() {
  if (gDesyncReported) return;
  gDesyncReported = true;
  std::fprintf(stderr, "hinataboshi3: %s\n", gSession.desync.c_str());
}

// The replay closes the game by itself once a desync was found.
void onGameFrame() {
  // The session itself closes the game after a desync; this hook only prints the message.
  if (sessionInputFrame() == SessionFrame::kDesync) reportDesync();
}

}  // namespace

int main(int argc, char** argv) {
  GameLaunch launch;
  std::string recordFile, playFile, gameDir;
  // Options are read in one pass. --version and --help end at once, even if later options are bad.
  // Each value option takes the next argument, and when an option repeats the last value wins.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--version") {
      std::printf("hinataboshi3 %s\n", folders::gameVersion());
      return 0;
    }
    if (arg == "--help") return help();
    if (arg != "--seed" && arg != "--record" && arg != "--play" && arg != "--game-dir")
      return usage("unknown option " + arg);
    if (i + 1 >= argc) return usage(arg + " needs a value");
    const std::string v = argv[++i];
    if (arg == "--game-dir") {
      gameDir = v;
    } else if (arg == "--seed") {
      char* end = nullptr;
      const unsigned long s = std::strtoul(v.c_str(), &end, 10);
      // Empty text, trailing characters ("12x" stops at 'x') and a leading minus, which strtoul
      // would otherwise accept, are all refused.
      if (end == v.c_str() || *end || v[0] == '-') return usage("--seed needs a number");
      launch.seeded = true;
      launch.seed = static_cast<uint32_t>(s);
    } else if (arg == "--record") {
      recordFile = v;
    } else {
      playFile = v;
    }
  }
  gSession.reset();
  std::string error;
  // Recordings given by relative path are read and written where the game was started.
  if (!playFile.empty()) {
    // A file without a seed line is refused before anything starts.
    if (!readInputScript(playFile, gSession.script, error)) return usage(error);
    if (!gSession.script.isRecording()) return usage(playFile + " is not a recording (no seed line)");
  }
  if (!recordFile.empty() && !startRecording(recordFile, error)) return usage(error);
  if (!enterGameFolders(gameDir, launch, error)) return usage(error);
  // Without --record or --play the game runs with no session hook, and gameMain's -1 becomes exit
  // code 1.
  if (recordFile.empty() && playFile.empty()) return gameMain(launch) == 0 ? 0 : 1;

  if (!playFile.empty()) {
    gSession.feedScript = true;
    gSession.stopWhenDone = true;
    // A --seed on the command line overrides the recorded seed; otherwise the replay uses the seed
    // it was recorded with.
    if (!launch.seeded) {
      launch.seeded = true;
      launch.seed = gSession.script.seed;
    }
    // A recording that carries its start replays from it, in a scratch save folder: the
    // player's own saves are neither read nor written.
    std::string message;
    // Any nonzero code from prepareReplayStart becomes the exit code, after its message is
    // printed.
    if (const int code = prepareReplayStart(gSession.script, launch, message); code != 0) {
      std::fprintf(stderr, "hinataboshi3: %s\n", message.c_str());
      return code;
    }
  }
  setInputFrameHook(onGameFrame);
  // beginSession runs inside gameMain once the dice are seeded, so the seed it records is the one
  // actually used.
  launch.onStart = beginSession;
  const int result = gameMain(launch);
  // finishSession runs even after a failed gameMain, so a recording still gets its end line and is
  // closed; a platform failure still exits 1 before any desync report.
  const bool same = finishSession();
  if (result != 0) return 1;
  if (!same) {
    reportDesync();
    return 3;
  }
  // This is reached only without a desync, so a checked end line here means its hash matched.
  if (gSession.endChecked) std::printf("hinataboshi3: replay matches the recording to frame %d\n", gSession.script.end.frame);
  return 0;
}
