// hinataboshi3-run: runs the real game with no window and no audio device, a virtual clock, a
// seeded random generator and scripted input, writing JSON state dumps and PNG screenshots.
//
//   hinataboshi3-run --game-dir DIR --frames N [--seed S] [--input FILE]
//                    [--dump F:PATH.json]... [--shot F:PATH.png]...
//
// A frame is one readInput call, counted from 1 (modal loops included). A dump or screenshot
// for frame F is taken at the first present after that call; the run ends after frame N's
// present with exit code 0. Input lines: "FRAME[-FRAME] TOKEN..." with tokens up down left
// right b0..b9 esc close, held during those frames; '#' starts a comment.
// Bad arguments, an unreadable input file or a missing game folder: one line on stderr, exit 2.
#pragma once

#include <string>
#include <vector>

struct InputSpan {
  int first = 0, last = 0;
  int padBits = 0;
  bool escape = false;
  bool close = false;
};

// Parses an input script; on a bad line returns false with a message naming the line.
bool parseInputScript(const std::string& text, std::vector<InputSpan>& spans, std::string& error);

int runnerMain(int argc, char** argv);
