// hinataboshi3-run: runs the real game with no window and no audio device, a virtual clock, a
// seeded random generator and scripted input, writing JSON state dumps and PNG screenshots.
//
//   hinataboshi3-run --game-dir DIR --frames N [--seed S] [--input FILE] [--record FILE]
//                    [--dump F:PATH.json]... [--shot F:PATH.png]...
//   hinataboshi3-run --game-dir DIR --verify RECORDING [--frames N] [--seed S] [--dump F:PATH]...
//   hinataboshi3-run --game-dir DIR --steer [--seed S] [--input FILE]   (commands: app/steer.h)
//
// A frame is one readInput call, counted from 1 (modal loops included). A dump or screenshot
// for frame F is taken at the first present after that call; the run ends after frame N's
// present with exit code 0. The input file is an input script (see recording.h). A recorded game
// as input brings its seed and settings (an explicit --seed wins) and its length (when --frames
// is not given); its state hashes are compared as the run goes, and the first frame whose hash
// differs ends the run with one line on stderr and exit code 3. --record writes the run as a
// recording. --verify replays a recording like --input but draws nothing (the state it checks
// does not depend on drawing), which makes it several times faster.
// Bad arguments, an unreadable input file or a missing game folder: one line on stderr, exit 2.
#pragma once

#include "app/recording.h"

int runnerMain(int argc, char** argv);
