/*
 * Drives the game from line commands on standard input and answers each one on standard output as
 * "ok frame N ..." or "error frame N: ...". parseSteerCommand turns a line into a SteerCommand.
 * until conditions are checked by looking fields up in the dumpStateJson text with findJsonValue
 * and steerConditionHolds. steerBegin resets the state and starts recording in memory.
 * steerCheckpoint reads gSession.frame, answers a step or until when it is due, and then blocks in
 * serve until the next command that runs frames. steerGameOver marks the run ended; end of input
 * or quit writes any pending recording and exits the process.
 */
#include "app/steer.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/state_dump.h"
#include "platform/platform.h"

// ---- Reading commands -------------------------------------------------------------------

namespace {

// Frame counts above this are refused; its nine digits match the length limit in parseCount.
constexpr long long kMostFrames = 100000000;

// Accepts only plain decimal digits, at most nine so the sum cannot overflow, with a value in
// 1..kMostFrames. "007" gives 7, while "0", "+5" and "1e3" are refused.
bool parseCount(const std::string& text, int& out) {
  if (text.empty() || text.size() > 9) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > kMostFrames) return false;
  out = static_cast<int>(v);
  return true;
}

// Letters, digits, underscore and dot; the dot separates path steps for findJsonValue.
bool isFieldChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

// "FIELD OP VALUE" in one word; false when the word has no operator (then it is a token).
bool splitCondition(const std::string& word, SteerCondition& c, std::string& error) {
  // Scans the field name. For "scene=3" the index stops at 5, on the "="; any character other than
  // = ! < > there makes the word an input token.
  size_t at = 0;
  while (at < word.size() && isFieldChar(word[at])) ++at;
  if (at == word.size() || (word[at] != '=' && word[at] != '!' && word[at] != '<' && word[at] != '>')) return false;
  // Two-character operators come first so that "x<=3" is not read as "<" with the value "=3".
  static const struct { const char* text; SteerCondition::Op op; } kOps[] = {
    {"!=", SteerCondition::kNe}, {"<=", SteerCondition::kLe}, {">=", SteerCondition::kGe},
    {"=", SteerCondition::kEq},  {"<", SteerCondition::kLt},  {">", SteerCondition::kGt}};
  for (const auto& o : kOps) {
    const std::string op = o.text;
    if (word.compare(at, op.size(), op) != 0) continue;
    c.field = word.substr(0, at);
    c.op = o.op;
    c.value = word.substr(at + op.size());
    // An empty side, or a dot at either end or doubled (as in player..x=1), would give
    // findJsonValue an empty step. Returning true with error set tells the caller the word was a
    // bad condition.
    if (c.field.empty() || c.value.empty() || c.field.front() == '.' || c.field.back() == '.' ||
        c.field.find("..") != std::string::npos) {
      error = "bad condition \"" + word + "\", expected FIELD=VALUE";
      return true;
    }
    return true;
  }
  // Reached when "!" is not followed by "=", as in a!3.
  error = "bad condition \"" + word + "\"";
  return true;
}

// The rest of the line after the command word, spaces inside kept (a path).
std::string restOf(const std::string& line, const std::string& word) {
  // The command word is the first word on the line, so its first occurrence is the command itself;
  // spaces and tabs are trimmed at both ends only.
  size_t at = line.find(word) + word.size();
  while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
  size_t end = line.size();
  while (end > at && (line[end - 1] == ' ' || line[end - 1] == '\t')) --end;
  return line.substr(at, end - at);
}

}  // namespace

bool parseSteerCommand(const std::string& rawLine, SteerCommand& command, std::string& error) {
  // Resets the command first, so a blank or comment line returns true with kind kNone, which serve
  // ignores.
  command = SteerCommand();
  std::string line = rawLine;
  // Drops a trailing carriage return so that lines ending in CR LF parse the same way.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.find('\0') != std::string::npos) {
    error = "a NUL byte in the line";
    return false;
  }
  std::istringstream words(line);
  std::string word;
  if (!(words >> word) || word[0] == '#') return true;
  if (word == "step" || word == "until") {
    command.kind = word == "step" ? SteerCommand::kStep : SteerCommand::kUntil;
    std::string count;
    // The frame count must be the first word after step or until.
    if (!(words >> count) || !parseCount(count, command.frames)) {
      error = word + " needs a number of frames (1.." + std::to_string(kMostFrames) + ")";
      return false;
    }
    std::string item;
    while (words >> item) {
      SteerCondition c;
      // Each later word is either a condition or, when it has no operator, an input token added to
      // hold; they may come in any order.
      if (splitCondition(item, c, error)) {
        if (!error.empty()) return false;
        if (command.kind == SteerCommand::kStep) {
          error = "step takes no condition (\"" + item + "\"); until does";
          return false;
        }
        command.conditions.push_back(c);
      } else if (!parseInputToken(item, command.hold)) {
        error = "unknown token \"" + item + "\"";
        return false;
      }
    }
    if (command.kind == SteerCommand::kUntil && command.conditions.empty()) {
      error = "until needs a condition such as scene=3";
      return false;
    }
    return true;
  }
  // dump without a path answers on standard output, shot and record need a path, and stop and quit
  // refuse any text after them.
  static const struct { const char* name; SteerCommand::Kind kind; int path; } kPlain[] = {
    // path: 0 none, 1 optional, 2 required
    {"dump", SteerCommand::kDump, 1}, {"shot", SteerCommand::kShot, 2}, {"record", SteerCommand::kRecord, 2},
    {"stop", SteerCommand::kStop, 0}, {"quit", SteerCommand::kQuit, 0}};
  for (const auto& p : kPlain) {
    if (word != p.name) continue;
    command.kind = p.kind;
    command.path = restOf(line, word);
    if (p.path == 0 && !command.path.empty()) {
      error = word + " takes nothing more";
      return false;
    }
    if (p.path == 2 && command.path.empty()) {
      error = word + " needs a file";
      return false;
    }
    return true;
  }
  error = "unknown command \"" + word + "\"";
  return false;
}

// ---- Reading the dump -------------------------------------------------------------------

namespace {

// A read position in a JSON text. peek gives '\0' at the end, which matches no character the
// readers look for, and eat skips blanks before testing.
struct Cursor {
  std::string_view s;
  size_t i = 0;
  bool more() const { return i < s.size(); }
  char peek() const { return i < s.size() ? s[i] : '\0'; }
  void blanks() {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  }
  bool eat(char c) {
    blanks();
    if (peek() != c) return false;
    ++i;
    return true;
  }
};

// Encodes a code point in one to four bytes; U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads exactly four hex digits in either case; fails when fewer than four characters remain or
// one of them is not hex.
bool readHex4(Cursor& c, unsigned& out) {
  if (c.i + 4 > c.s.size()) return false;
  out = 0;
  for (int k = 0; k < 4; ++k) {
    const char h = c.s[c.i++];
    out <<= 4;
    if (h >= '0' && h <= '9') out |= h - '0';
    else if (h >= 'a' && h <= 'f') out |= h - 'a' + 10;
    else if (h >= 'A' && h <= 'F') out |= h - 'A' + 10;
    else return false;
  }
  return true;
}

// A string at the cursor (which is at its opening quote); out may be null to skip it.
bool readString(Cursor& c, std::string* out) {
  if (!c.eat('"')) return false;
  while (c.more()) {
    const char ch = c.s[c.i++];
    if (ch == '"') return true;
    if (ch != '\\') {
      if (out) *out += ch;
      continue;
    }
    if (!c.more()) return false;
    const char e = c.s[c.i++];
    char plain = 0;
    switch (e) {
      case '"': plain = '"'; break;
      case '\\': plain = '\\'; break;
      case '/': plain = '/'; break;
      case 'b': plain = '\b'; break;
      case 'f': plain = '\f'; break;
      case 'n': plain = '\n'; break;
      case 'r': plain = '\r'; break;
      case 't': plain = '\t'; break;
      case 'u': {
        unsigned cp = 0;
        if (!readHex4(c, cp)) return false;
        if (cp >= 0xD800 && cp < 0xDC00 && c.s.substr(c.i, 2) == "\\u") {
          c.i += 2;
          unsigned low = 0;
          if (!readHex4(c, low) || low < 0xDC00 || low > 0xDFFF) return false;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        if (out) appendUtf8(*out, cp);
        continue;
      }
      default: return false;
    }
    if (out) *out += plain;
  }
  // Running out of text before the closing quote fails.
  return false;
}

// Nesting deeper than 64 levels makes skipValue fail instead of recursing further.
constexpr int kDeepest = 64;

// Skips one value: strings through readString, and objects and arrays member by member with
// recursion. Anything else is read as a run of digits, lowercase letters, signs, dots and E, which
// covers numbers, true, false and null without checking their form.
bool skipValue(Cursor& c, int depth) {
  if (depth > kDeepest) return false;
  c.blanks();
  const char ch = c.peek();
  if (ch == '"') return readString(c, nullptr);
  if (ch == '{' || ch == '[') {
    const char close = ch == '{' ? '}' : ']';
    ++c.i;
    if (c.eat(close)) return true;
    for (;;) {
      if (close == '}') {
        c.blanks();
        if (!readString(c, nullptr) || !c.eat(':')) return false;
      }
      if (!skipValue(c, depth + 1)) return false;
      if (c.eat(close)) return true;
      if (!c.eat(',')) return false;
    }
  }
  const size_t start = c.i;
  while (c.more()) {
    const char k = c.peek();
    if (!((k >= '0' && k <= '9') || (k >= 'a' && k <= 'z') || k == '-' || k == '+' || k == '.' || k == 'E')) break;
    ++c.i;
  }
  // At least one character must have been consumed, so an unexpected character such as ':' fails.
  return c.i > start;
}

// Moves the cursor onto the member or element named by one path step.
bool enter(Cursor& c, std::string_view step) {
  c.blanks();
  if (c.peek() == '{') {
    ++c.i;
    if (c.eat('}')) return false;
    for (;;) {
      std::string key;
      c.blanks();
      if (!readString(c, &key) || !c.eat(':')) return false;
      // The first member whose key equals the step is taken, so duplicate keys resolve to the
      // first. A missing key reaches the closing brace, where eat(',') fails.
      if (key == step) return true;
      if (!skipValue(c, 1)) return false;
      if (!c.eat(',')) return false;
    }
  }
  if (c.peek() == '[') {
    // An array step is one to six digits. "enemies.2.x" skips two elements, and an index past the
    // end fails when eat(',') meets the closing bracket.
    if (step.empty() || step.size() > 6) return false;
    long index = 0;
    for (char d : step) {
      if (d < '0' || d > '9') return false;
      index = index * 10 + (d - '0');
    }
    ++c.i;
    if (c.eat(']')) return false;
    for (long k = 0; k < index; ++k) {
      if (!skipValue(c, 1)) return false;
      if (!c.eat(',')) return false;
    }
    return true;
  }
  return false;
}

// strtod must use the whole text, and the text must start with '-' or a digit. So "3.0" and "3"
// both count, but "inf", "+3" and " 3" do not.
bool asNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return *end == '\0' && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
}

}  // namespace

// Walks the dotted path one step at a time from the root. A string result is decoded without its
// quotes; any other value is returned as its raw text, so an object comes back as JSON.
bool findJsonValue(std::string_view json, std::string_view path, std::string& value) {
  Cursor c{json, 0};
  size_t start = 0;
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string_view step = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    if (!enter(c, step)) return false;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  c.blanks();
  value.clear();
  if (c.peek() == '"') return readString(c, &value);
  const size_t at = c.i;
  if (!skipValue(c, 0)) return false;
  value = std::string(json.substr(at, c.i - at));
  return true;
}

bool steerConditionHolds(const std::string& dumpJson, const SteerCondition& cond) {
  std::string have;
  // A missing field makes every operator false, != included.
  if (!findJsonValue(dumpJson, cond.field, have)) return false;
  double a = 0, b = 0;
  // = and != compare numerically when both sides parse as numbers and as text otherwise; ordering
  // operators need two numbers. scene=3 matches "3.0", but mapName<x is false unless both sides
  // parse.
  const bool numbers = asNumber(have, a) && asNumber(cond.value, b);
  switch (cond.op) {
    case SteerCondition::kEq: return numbers ? a == b : have == cond.value;
    case SteerCondition::kNe: return numbers ? a != b : have != cond.value;
    case SteerCondition::kLt: return numbers && a < b;
    case SteerCondition::kGt: return numbers && a > b;
    case SteerCondition::kLe: return numbers && a <= b;
    case SteerCondition::kGe: return numbers && a >= b;
  }
  return false;
}

// ---- The running game ---------------------------------------------------------------------

namespace {

// Per-run steering state, reset by steerBegin; lineNo counts every input line, blank and bad ones
// included, for error messages.
struct SteerState {
  std::string startFolder;
  int lineNo = 0;
  int servedAt = -1;   // the frame whose commands were last read
  int checkedAt = -1;  // the frame an until last looked at
  SteerCommand running;  // the step or until under way (kNone before the first)
  int from = 0;          // the frame it started at
  bool over = false;     // the game has ended
  // Where stop or quit writes the recording; empty when none has been asked for.
  std::string recordPath;
};
SteerState gSteer;

// Each answer is one line, flushed at once so that a process reading the output sees it without
// waiting.
void answer(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

std::string frameWord() { return "frame " + std::to_string(gSession.frame); }

void fail(const std::string& why) { answer("error " + frameWord() + ": " + why); }

// Paths starting with '/' are kept as given; others are taken relative to the start folder, and an
// empty path passes through.
std::string hostPath(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return gSteer.startFolder + "/" + path;
}

bool writeText(const std::string& path, const std::string& text) {
  std::ofstream out(hostPath(path), std::ios::binary);
  out << text;
  out.close();
  // The stream state after close reports a failure either to open or to write.
  return static_cast<bool>(out);
}

// Writes the recording asked for; false (with an answer) when it cannot be written.
bool writeRecording() {
  if (gSteer.recordPath.empty()) return true;
  const std::string path = gSteer.recordPath;
  // The path is cleared before writing, so a failed write is reported once and quitRun does not
  // try it again.
  gSteer.recordPath.clear();
  if (writeText(path, recordingSoFar())) return true;
  fail("cannot write " + path);
  return false;
}

// Writes any pending recording, finishes the session, flushes, shuts the platform down and exits
// with status 0, also when input simply ran out.
[[noreturn]] void quitRun() {
  writeRecording();
  finishSession();
  std::fflush(stdout);
  plat::shutdown();
  std::exit(0);
}

// Reads and answers commands until one runs frames (or the run quits).
void serve() {
  // Marks this frame as served so that steerCheckpoint ignores it, and clears the held input; a
  // step or until sets its own hold when it returns.
  gSteer.servedAt = gSession.frame;
  gSession.held = InputSpan();
  std::string line;
  for (;;) {
    // End of input ends the run like quit, but without an answer.
    if (!std::getline(std::cin, line)) quitRun();
    ++gSteer.lineNo;
    SteerCommand c;
    std::string error;
    if (!parseSteerCommand(line, c, error)) {
      // A bad line is answered with its input line number, and reading goes on.
      fail("line " + std::to_string(gSteer.lineNo) + ": " + error);
      continue;
    }
    switch (c.kind) {
      case SteerCommand::kNone:
        break;
      case SteerCommand::kStep:
      case SteerCommand::kUntil:
        // Once the game has ended, frames can no longer run, but dump, record and stop still work.
        if (gSteer.over) {
          fail("the game has ended");
          break;
        }
        // step 3 issued at frame 10 stores from = 10 and is answered at the first checkpoint on
        // frame 13 or later.
        gSteer.running = c;
        gSteer.from = gSession.frame;
        gSession.held = c.hold;
        return;
      case SteerCommand::kDump: {
        const std::string json = dumpStateJson(gSession.frame);
        if (c.path.empty()) answer("ok " + frameWord() + " " + json);
        else if (writeText(c.path, json + "\n")) answer("ok " + frameWord() + " wrote " + c.path);
        else fail("cannot write " + c.path);
        break;
      }
      case SteerCommand::kShot:
        if (gSteer.over) fail("the game has ended");
        else if (plat::saveScreenshot(hostPath(c.path).c_str()) == 0) answer("ok " + frameWord() + " wrote " + c.path);
        else fail("cannot write " + c.path);
        break;
      case SteerCommand::kRecord:
        // Only remembers the path; a later record replaces it, and the file gets recordingSoFar()
        // when stop or quit writes it.
        gSteer.recordPath = c.path;
        answer("ok " + frameWord() + " recording " + c.path);
        break;
      case SteerCommand::kStop: {
        if (gSteer.recordPath.empty()) {
          fail("not recording");
          break;
        }
        const std::string path = gSteer.recordPath;
        if (writeRecording()) answer("ok " + frameWord() + " wrote " + path);
        break;
      }
      case SteerCommand::kQuit:
        answer("ok " + frameWord() + " bye");
        quitRun();
    }
  }
}

std::string conditionsText(const std::vector<SteerCondition>& conditions) {
  // Indexed by c.op, so this order has to follow the enumerator order of SteerCondition::Op.
  static const char* const kOps[] = {"=", "!=", "<", ">", "<=", ">="};
  std::string text;
  for (const SteerCondition& c : conditions) text += (text.empty() ? "" : " ") + c.field + kOps[c.op] + c.value;
  return text;
}

}  // namespace

// Resets all steering state and starts keeping the recording in memory, so that record and stop
// have something to write.
void steerBegin(const std::string& startFolder) {
  gSteer = SteerState();
  gSteer.startFolder = startFolder;
  startRecordingInMemory();
}

void steerCheckpoint() {
  const int frame = gSession.frame;
  // Nothing finishes on the frame serve last ran, so a command is never answered on the frame it
  // started.
  if (gSteer.servedAt == frame) return;
  SteerCommand& r = gSteer.running;
  if (r.kind == SteerCommand::kStep) {
    if (frame < gSteer.from + r.frames) return;
    answer("ok " + frameWord());
  } else if (r.kind == SteerCommand::kUntil) {
    // until 100 issued at frame 10 first checks frame 11 and fails at frame 110 if its conditions
    // do not all hold by then; checkedAt keeps one frame from being checked twice.
    if (frame <= gSteer.from || gSteer.checkedAt == frame) return;
    gSteer.checkedAt = frame;
    const std::string dump = dumpStateJson(frame);
    bool all = true;
    for (const SteerCondition& c : r.conditions) all = all && steerConditionHolds(dump, c);
    if (all) {
      answer("ok " + frameWord());
    } else if (frame >= gSteer.from + r.frames) {
      // A failure is answered, and then commands are read as after a success, with the game held
      // at this frame.
      fail(conditionsText(r.conditions) + " not reached in " + std::to_string(r.frames) + " frames");
    } else {
      return;
    }
  }
  // The first call arrives with kind kNone and comes straight here; a finished or failed command
  // is cleared before serve reads the next one.
  r = SteerCommand();
  serve();
}

// Marks the run over, fails any step or until in flight, then keeps serving commands. Since serve
// refuses further frames, the run ends through end of input or quit.
void steerGameOver() {
  gSteer.over = true;
  if (gSteer.running.kind != SteerCommand::kNone) fail("the game has ended");
  gSteer.running = SteerCommand();
  serve();
  quitRun();
}
