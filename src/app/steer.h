// Steering the headless runner (hinataboshi3-run --steer): commands on standard input, one
// answer line each on standard output, so a test, a bot or a tool drives one running game.
//
//   step N [TOKEN...]          run N frames holding the tokens          -> ok frame F
//   until MAX COND... [TOKEN...]
//                              run frames holding the tokens until every condition holds on
//                              the state dump after a frame, at most MAX frames
//                                                     -> ok frame F | error frame F: ...
//   dump [PATH]                the state dump as one JSON line -> ok frame F {...}
//                              (or written to PATH             -> ok frame F wrote PATH)
//   shot PATH                  the picture on screen as a PNG  -> ok frame F wrote PATH
//   record PATH                PATH receives the recording of this game from frame 1 on
//                              stop or quit                    -> ok frame F recording PATH
//   stop                       writes the recording            -> ok frame F wrote PATH
//   quit                       ends the run (exit code 0)      -> ok frame F bye
//
// A condition is FIELD OP VALUE with OP one of = != < > <= >= and FIELD a dotted path into the
// dump ("scene", "title.moving", "player.x", "enemies.0.kind"). = and != compare numbers as
// numbers and anything else as text; < > <= >= need numbers. A missing field holds no condition.
// Tokens are the input script's (up down left right b0..b9 esc close f12). Blank lines and
// lines starting with '#' are skipped without an answer; anything else is answered by exactly
// one line starting with "ok" or "error" (a bad line: "error frame F: line N: ...").
// The end of standard input quits like "quit".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/recording.h"

struct SteerCondition {
  enum Op { kEq, kNe, kLt, kGt, kLe, kGe };
  std::string field;
  Op op = kEq;
  std::string value;
};

struct SteerCommand {
  enum Kind { kNone, kStep, kUntil, kDump, kShot, kRecord, kStop, kQuit };
  Kind kind = kNone;  // kNone: a blank or comment line, nothing to answer
  int frames = 0;     // step: frames to run; until: the most frames to run
  InputSpan hold;
  std::vector<SteerCondition> conditions;
  std::string path;
};

// Parses one line; false with a reason for a bad line.
bool parseSteerCommand(const std::string& line, SteerCommand& command, std::string& error);

// The value at a dotted path in a JSON text: numbers, true/false/null as written, strings
// unescaped (\uXXXX above 0x7f as UTF-8), objects and arrays as their text. False when the
// path is not there or the text is not JSON.
bool findJsonValue(std::string_view json, std::string_view path, std::string& value);

// Whether the condition holds on a state dump.
bool steerConditionHolds(const std::string& dumpJson, const SteerCondition& condition);

// The runner's side. Paths in commands are taken from startFolder when relative.
void steerBegin(const std::string& startFolder);
// Called before the game reads the input of a new frame and after each present: answers a
// finished step and reads the next commands.
void steerCheckpoint();
// The game has ended by itself: answers the running command and serves commands until quit.
[[noreturn]] void steerGameOver();
