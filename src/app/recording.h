// Input scripts and recorded games.
//
// An input script holds lines "FRAME[-FRAME] TOKEN..." with tokens up down left right b0..b9
// esc close f12, held during those frames; '#' starts a comment. A recorded game is such a
// script with a header and checkpoints in comment lines that begin with "#!", so every reader
// of scripts can still play it:
//   #! seed S                  the random seed the game started with
//   #! settings K=V...         the settings (volume, shot change, buttons) it was played with
//   #! hash F HHHHHHHH         the state hash (stateHash) once frame F was over
//   #! end F HHHHHHHH          the last frame and the state hash when the game ended
//   #! version, content, debugini, save   the start it replays from anywhere (replay_start.h)
// Other "#!" lines are plain comments.
//
// A session is the per-frame work behind readInput when a script is played or a game recorded:
// count the frame, feed the script's input, compare or write the state hash every 64 frames and
// write the frame's input to the recording.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/input.h"

struct InputSpan {
  int first = 0, last = 0;
  int padBits = 0;
  bool escape = false;
  bool close = false;
  bool screenshot = false;  // f12: not game input, never recorded
};

struct HashCheck {
  int frame = 0;
  uint32_t hash = 0;
};

// The settings a replay puts back; the screen mode is the player's own business and stays.
struct RecordedSettings {
  int windowed = 1;
  int volume = 0;
  int shotChangeMethod = 0;
  int noHardware3D = 0;
  ButtonConfig buttons;
};

// The start a recording carries (see replay_start.h); empty for recordings made before.
struct RecordedStart {
  bool hasContent = false;  // a content line: the recording replays in any folder with that content
  uint64_t content[4] = {};  // map, text, data, sound
  std::string version;
  bool hasDebugIni = false;
  std::string debugIni;
  bool hasSave[3] = {};
  std::string saves[3];
};

struct InputScript {
  std::vector<InputSpan> spans;
  bool hasSeed = false;
  uint32_t seed = 0;
  bool hasSettings = false;
  RecordedSettings settings;
  RecordedStart start;
  std::vector<HashCheck> hashes;  // in frame order
  HashCheck end;                  // frame 0 when the recording has no end line (it broke off)
  // A recorded game: the script carries a seed line.
  bool isRecording() const { return hasSeed; }
  // The end frame, or else the last frame any line names.
  int lastFrame() const;
};

// "F" or "F-L" with 1 <= F <= L <= 100000000.
bool parseFrameRange(const std::string& text, int& first, int& last);
// Parses a script; on a bad line returns false with a message naming the line.
bool parseInputScript(const std::string& text, InputScript& script, std::string& error);
bool parseInputScript(const std::string& text, std::vector<InputSpan>& spans, std::string& error);
// Reads and parses a script file (a plain file at the path the player gave).
bool readInputScript(const std::string& path, InputScript& script, std::string& error);

constexpr int kHashInterval = 64;

struct SessionState {
  int frame = 0;              // readInput calls so far
  bool feedScript = false;    // the script's input is what the game reads
  bool stopWhenDone = false;  // a replay in a window closes the game at its end or a desync
  InputScript script;
  bool checking = false;      // the script is a recording: compare its hashes
  size_t nextHash = 0;
  bool endChecked = false;
  std::string desync;         // the message once the replay went another way
  std::FILE* out = nullptr;   // the recording being written
  std::string outPath;
  InputSpan run;              // the recording's open run of equal frames
  std::string runTokens;
  bool finished = false;
  // Walking the script: its spans by first frame, the next one to start and those running.
  bool walking = false;
  std::vector<int> spanOrder, runningSpans;
  size_t nextSpan = 0;
  int scriptEnd = 0;
  // Input a steering program holds on top of the script (the runner's --steer).
  InputSpan held;
  // A recording kept in memory (the runner's --steer writes it out on request).
  char* memoryBytes = nullptr;
  size_t memorySize = 0;

  void reset();  // closes a recording left open
};

extern SessionState gSession;

// One input token ("up", "b3", "esc", ...) added to the span; false for an unknown token.
bool parseInputToken(const std::string& token, InputSpan& span);

// Opens the recording file for writing (no shell, a plain file). False with a message on failure.
bool startRecording(const std::string& path, std::string& error);
// Records into memory instead, from the game's first frame; recordingSoFar() reads it back.
bool startRecordingInMemory();
// The recording in memory as a complete file that ends now (an end line with the current frame
// and hash); recording goes on.
std::string recordingSoFar();
// Called once the game has seeded its dice and read its settings: a replay puts back the
// recorded settings, a recording writes its header.
void beginSession(uint32_t seed);
enum class SessionFrame { kRunning, kDesync };
// The per-frame work, called from readInput before the pad is read.
SessionFrame sessionInputFrame();
// At the end of the game: writes the recording's end line and closes it; a replay that reached
// the recording's last frame compares the final hash. False when the replay went another way.
bool finishSession();
