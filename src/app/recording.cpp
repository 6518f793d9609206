/*
 * Records, parses and replays input sessions. A recording is text: each line is a frame range with
 * input tokens, and "#!" lines carry the seed, settings, start content, debug.ini, saves, periodic
 * state hashes and the end hash. parseInputScript fills an InputScript that gSession uses from
 * beginSession on. Each frame, sessionInputFrame advances the counter, checks the hashes of the
 * frame just finished, takes input from the script or the devices, passes it to the platform and
 * appends it to the recording. finishSession checks the end hash, writes the end line and closes
 * the file.
 */
#include "app/recording.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/replay_start.h"
#include "app/state_hash.h"
#include "core/settings.h"
#include "save/save_data.h"
#include "platform/platform.h"

SessionState gSession;

// Closes the recording and frees the memory stream's buffer before the whole state is replaced;
// freeing a null buffer does nothing.
void SessionState::reset() {
  if (out) std::fclose(out);
  std::free(memoryBytes);  // open_memstream's buffer, valid once the stream is closed
  *this = SessionState();
}

// Directions and b0 to b9 are OR'd into padBits, so repeating a token changes nothing; esc, close
// and f12 set flags, and returning the assignment gives true. Anything else, such as "b10" or
// "Up", is false.
bool parseInputToken(const std::string& token, InputSpan& span) {
  static const struct { const char* name; int bits; } kDirections[] = {
    {"up", plat::kPadUp}, {"down", plat::kPadDown}, {"left", plat::kPadLeft}, {"right", plat::kPadRight}};
  for (const auto& d : kDirections)
    if (token == d.name) {
      span.padBits |= d.bits;
      return true;
    }
  if (token == "esc") return span.escape = true;
  if (token == "close") return span.close = true;
  if (token == "f12") return span.screenshot = true;
  if (token.size() == 2 && token[0] == 'b' && token[1] >= '0' && token[1] <= '9') {
    span.padBits |= plat::padButton(token[1] - '0');
    return true;
  }
  return false;
}

namespace {

// The tokens of one frame's input, as the recording writes them.
std::string tokensOf(int padBits, bool escape, bool close) {
  static const struct { const char* name; int bits; } kDirections[] = {
    {"up", plat::kPadUp}, {"down", plat::kPadDown}, {"left", plat::kPadLeft}, {"right", plat::kPadRight}};
  // Tokens come in a fixed order, each with a leading space, so the same input always gives the
  // same text and recordFrame can compare strings. f12 has no parameter and is not written.
  std::string t;
  for (const auto& d : kDirections)
    if (padBits & d.bits) t += std::string(" ") + d.name;
  for (int n = 0; n <= 9; ++n)
    if (padBits & plat::padButton(n)) t += " b" + std::to_string(n);
  if (escape) t += " esc";
  if (close) t += " close";
  return t;
}

// The value must be a decimal in [lo, hi] whose first character is a digit, which refuses a sign
// or leading space that strtoll would take. "07" gives 7; "+7" and "7x" fail.
bool parseNumber(const std::string& text, long long lo, long long hi, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi || !(text[0] >= '0' && text[0] <= '9')) return false;
  out = v;
  return true;
}

// Exactly eight characters, read in base 16; a leading sign is refused.
bool parseHex32(const std::string& text, uint32_t& out) {
  if (text.size() != 8) return false;
  char* end = nullptr;
  const unsigned long v = std::strtoul(text.c_str(), &end, 16);
  if (*end != '\0' || text[0] == '-' || text[0] == '+') return false;
  out = static_cast<uint32_t>(v);
  return true;
}

// Every key=value word must be known and in range, or the whole line fails; when a key repeats,
// the last value wins. buttons needs exactly nine numbers from 0 to 9: "buttons=1,2,3" fails at n
// != 9, and a tenth item fails at n >= 9.
bool parseSettings(std::istringstream& words, RecordedSettings& s) {
  std::string pair;
  while (words >> pair) {
    const size_t eq = pair.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = pair.substr(0, eq), value = pair.substr(eq + 1);
    long long v = 0;
    if (key == "buttons") {
      int* const slots[] = {&s.buttons.ok,   &s.buttons.cancel, &s.buttons.jump,     &s.buttons.shot,  &s.buttons.shotChange,
                            &s.buttons.sword, &s.buttons.dash,  &s.buttons.downHold, &s.buttons.status};
      std::istringstream list(value);
      std::string item;
      int n = 0;
      while (std::getline(list, item, ',')) {
        if (n >= 9 || !parseNumber(item, 0, 9, v)) return false;
        *slots[n++] = static_cast<int>(v);
      }
      if (n != 9) return false;
    } else if (key == "windowed" && parseNumber(value, 0, 1, v)) {
      s.windowed = static_cast<int>(v);
    } else if (key == "volume" && parseNumber(value, 0, 100, v)) {
      s.volume = static_cast<int>(v);
    } else if (key == "shotChange" && parseNumber(value, 0, 2, v)) {
      s.shotChangeMethod = static_cast<int>(v);
    } else if (key == "software" && parseNumber(value, 0, 1, v)) {
      s.noHardware3D = static_cast<int>(v);
    } else {
      return false;
    }
  }
  return true;
}

// A "#!" line: true when handled or not a directive we know (then a plain comment); false with
// a reason for a known directive whose values are wrong.
bool parseDirective(const std::string& line, InputScript& script, std::string& reason) {
  // An empty directive or an unknown first word returns true, so the line is then read as a
  // comment.
  std::istringstream words(line.substr(2));
  std::string word;
  if (!(words >> word)) return true;
  long long v = 0;
  std::string a, b, extra;
  if (word == "seed") {
    // One number from 0 to UINT32_MAX, with nothing after it.
    if (!(words >> a) || !parseNumber(a, 0, UINT32_MAX, v) || (words >> extra)) {
      reason = "bad seed line";
      return false;
    }
    script.hasSeed = true;
    script.seed = static_cast<uint32_t>(v);
  } else if (word == "settings") {
    if (!parseSettings(words, script.settings)) {
      reason = "bad settings line";
      return false;
    }
    script.hasSettings = true;
  } else if (word == "version") {
    // The rest of the line after the spaces must be 1 to 40 visible ASCII characters with no
    // spaces.
    std::getline(words >> std::ws, script.start.version);
    const std::string& version = script.start.version;
    if (version.empty() || version.size() > 40 ||
        !std::all_of(version.begin(), version.end(), [](char c) { return c > 0x20 && c < 0x7f; })) {
      reason = "bad version line";
      return false;
    }
  } else if (word == "content") {
    RecordedStart& start = script.start;
    bool seen[kContentFolders] = {};
    std::string pair;
    // Each word must match one folder name exactly (the key length is compared too, so a longer
    // key fails) and carry sixteen hex digits. A repeated or unknown folder fails, and every
    // folder must appear.
    while (words >> pair) {
      const size_t eq = pair.find('=');
      int folder = -1;
      for (int i = 0; i < kContentFolders; ++i)
        if (eq != std::string::npos && pair.compare(0, eq, kContentFolderNames[i]) == 0 && eq == std::strlen(kContentFolderNames[i]))
          folder = i;
      const std::string hex = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
      char* end = nullptr;
      const unsigned long long v = std::strtoull(hex.c_str(), &end, 16);
      if (folder < 0 || seen[folder] || hex.size() != 16 || *end != '\0' || !std::isxdigit(static_cast<unsigned char>(hex[0]))) {
        reason = "bad content line";
        return false;
      }
      seen[folder] = true;
      start.content[folder] = v;
    }
    for (bool s : seen)
      if (!s) {
        reason = "bad content line, expected map= text= data= sound=";
        return false;
      }
    start.hasContent = true;
  } else if (word == "debugini") {
    // A missing value is passed on as empty text rather than failing here; base64Decode decides,
    // within kMostDebugIniBytes.
    if (!(words >> a)) a.clear();
    if ((words >> extra) || !base64Decode(a, script.start.debugIni, kMostDebugIniBytes)) {
      reason = "bad debugini line";
      return false;
    }
    script.start.hasDebugIni = true;
  } else if (word == "save") {
    // Slots 1 to 3 are stored at index slot - 1, with the data capped at kSaveFileMaxSize.
    if (!(words >> a) || !parseNumber(a, 1, 3, v) || !(words >> b) || (words >> extra) ||
        !base64Decode(b, script.start.saves[v - 1], kSaveFileMaxSize)) {
      reason = "bad save line, expected SLOT BASE64";
      return false;
    }
    script.start.hasSave[v - 1] = true;
  } else if (word == "hash" || word == "end") {
    HashCheck check;
    // Frame 0 to 100000000 and an eight-digit hash. A later end line replaces an earlier one,
    // while hash lines must rise strictly so frameDone can walk them once.
    if (!(words >> a >> b) || !parseNumber(a, 0, 100000000, v) || !parseHex32(b, check.hash) || (words >> extra)) {
      reason = "bad " + word + " line, expected FRAME HASH";
      return false;
    }
    check.frame = static_cast<int>(v);
    if (word == "end") {
      script.end = check;
    } else {
      if (!script.hashes.empty() && check.frame <= script.hashes.back().frame) {
        reason = "hash lines out of frame order";
        return false;
      }
      script.hashes.push_back(check);
    }
  }
  return true;
}

}  // namespace

// Accepts "N" or "N-M" with 1 <= N <= M <= 100000000: "5" gives 5..5 and "3-7" gives 3..7, while
// "7-3", "0" and "5-" fail.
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

// Returns the end line's frame when there is one, otherwise the latest of the last hash frame and
// every span's last frame; 0 for an empty script.
int InputScript::lastFrame() const {
  if (end.frame > 0) return end.frame;
  int last = hashes.empty() ? 0 : hashes.back().frame;
  for (const InputSpan& s : spans) last = std::max(last, s.last);
  return last;
}

// A "#!" line is handled as a directive first; then everything from '#' on is cut, so directives
// and comments leave no words and are skipped. The first word is the frame range and the rest are
// tokens. The first bad line stops parsing, reported with its 1-based number, and spans are
// appended to whatever the script already holds.
bool parseInputScript(const std::string& text, InputScript& script, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::string reason;
    if (line.rfind("#!", 0) == 0 && !parseDirective(line, script, reason)) {
      error = "input line " + std::to_string(lineNo) + ": " + reason;
      return false;
    }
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
      if (!parseInputToken(token, span)) {
        error = "input line " + std::to_string(lineNo) + ": unknown token \"" + token + "\"";
        return false;
      }
    script.spans.push_back(span);
  }
  return true;
}

// Only the spans are appended to the caller's list; directives are dropped.
bool parseInputScript(const std::string& text, std::vector<InputSpan>& spans, std::string& error) {
  InputScript script;
  if (!parseInputScript(text, script, error)) return false;
  spans.insert(spans.end(), script.spans.begin(), script.spans.end());
  return true;
}

bool readInputScript(const std::string& path, InputScript& script, std::string& error) {
  // The whole file is read in binary, so the text is parsed exactly as stored.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read input file " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (!parseInputScript(ss.str(), script, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

// ---- The session -----------------------------------------------------------------------

namespace {

// run.first 0 means no run is pending, which works because frames start at 1.
void writeRun() {
  SessionState& s = gSession;
  if (!s.out || s.run.first == 0) return;
  if (s.run.first == s.run.last) std::fprintf(s.out, "%d%s\n", s.run.first, s.runTokens.c_str());
  else std::fprintf(s.out, "%d-%d%s\n", s.run.first, s.run.last, s.runTokens.c_str());
  s.run = InputSpan();
}

// Frames with the same input are written as one span; frames with no input are left out.
void recordFrame(int frame, int padBits, bool escape, bool close) {
  SessionState& s = gSession;
  const std::string tokens = tokensOf(padBits, escape, close);
  // A run grows only when this frame directly follows it with the same tokens: "right" on frames
  // 4, 5 and 6 becomes one "4-6 right" line. A frame with no input ends the run and starts none.
  if (s.run.first != 0 && s.run.last + 1 == frame && tokens == s.runTokens) {
    s.run.last = frame;
    return;
  }
  writeRun();
  if (tokens.empty()) return;
  s.run.first = s.run.last = frame;
  s.runTokens = tokens;
}

// On a mismatch only the message is stored; later checks run only while desync is empty, so the
// first desync is the one reported.
void compare(const HashCheck& expected, const char* what) {
  const uint32_t now = stateHash();
  if (now == expected.hash) return;
  char message[160];
  std::snprintf(message, sizeof message,
                "replay desync at frame %d: state hash %08x, the recording has %08x (%s line)", expected.frame,
                static_cast<unsigned>(now), static_cast<unsigned>(expected.hash), what);
  gSession.desync = message;
}

// The checks and hash lines for a frame that is over.
void frameDone(int done) {
  SessionState& s = gSession;
  if (done <= 0) return;
  // Hash lines for frames already past are skipped, then a line for this exact frame is compared.
  // With hashes at 600 and 1200 and done 600, the first is compared and nextHash moves to the
  // second.
  if (s.checking && s.desync.empty()) {
    while (s.nextHash < s.script.hashes.size() && s.script.hashes[s.nextHash].frame < done) ++s.nextHash;
    if (s.nextHash < s.script.hashes.size() && s.script.hashes[s.nextHash].frame == done)
      compare(s.script.hashes[s.nextHash++], "hash");
    if (s.desync.empty() && !s.endChecked && s.script.end.frame == done) {
      s.endChecked = true;
      compare(s.script.end, "end");
    }
  }
  // The pending run is written first, so each hash line follows the input of the frames before it.
  if (s.out && done % kHashInterval == 0) {
    writeRun();
    std::fprintf(s.out, "#! hash %d %08x\n", done, static_cast<unsigned>(stateHash()));
    std::fflush(s.out);  // a game that crashes later still leaves most of its recording
  }
}

}  // namespace

bool startRecording(const std::string& path, std::string& error) {
  gSession.out = std::fopen(path.c_str(), "w");
  if (!gSession.out) {
    error = "cannot write recording " + path;
    return false;
  }
  gSession.outPath = path;
  return true;
}

bool startRecordingInMemory() {
  // POSIX memory stream: memoryBytes and memorySize are updated on each flush and freed in reset.
  gSession.out = open_memstream(&gSession.memoryBytes, &gSession.memorySize);
  gSession.outPath = "(memory)";
  return gSession.out != nullptr;
}

// The end line is added to the returned copy only; the stream gets no end line here. The result is
// empty when nothing is recorded to memory or nothing has been flushed yet.
std::string recordingSoFar() {
  SessionState& s = gSession;
  if (!s.out || !s.memoryBytes) return std::string();
  writeRun();
  std::fflush(s.out);
  std::string text(s.memoryBytes, s.memorySize);
  char end[48];
  // 48 bytes hold "#! end ", a frame of up to 11 characters, eight hex digits and the newline.
  std::snprintf(end, sizeof end, "#! end %d %08x\n", s.frame, static_cast<unsigned>(stateHash()));
  return text + end;
}

void beginSession(uint32_t seed) {
  SessionState& s = gSession;
  // Hash checks run only for a script that counts as a recording.
  s.checking = s.script.isRecording();
  // Recorded volume, shot-change method and buttons replace the loaded ones before the first
  // frame; windowed and software are not applied here.
  if (s.script.hasSettings) {
    const RecordedSettings& r = s.script.settings;
    gSettings.volume = r.volume;
    gSettings.shotChangeMethod = r.shotChangeMethod;
    gInput.buttons = r.buttons;
  }
  // A window that records or replays reads one fixed input per frame, as headless runs do.
  if (s.feedScript || s.out) plat::useScriptedInput(true);
  // The header is written before any input line, in the order parseDirective reads it back.
  if (!s.out) return;
  const ButtonConfig& b = gInput.buttons;
  std::fprintf(s.out, "# hinataboshi3 recording: the input of every frame, a state hash every %d frames\n",
               kHashInterval);
  std::fprintf(s.out, "#! seed %u\n", static_cast<unsigned>(seed));
  writeStartHeader(s.out);
  std::fprintf(s.out, "#! settings windowed=%d volume=%d shotChange=%d software=%d buttons=%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
               gSettings.windowed, gSettings.volume, gSettings.shotChangeMethod, gSettings.noHardware3D, b.ok,
               b.cancel, b.jump, b.shot, b.shotChange, b.sword, b.dash, b.downHold, b.status);
}

namespace {

// The script's input at the session's frame. Frames only move forward, so the spans are taken
// once each in order of their first frame and only the few still running are looked at: an
// hour-long recording costs no more per frame than a short script.
InputSpan scriptInput(SessionState& s) {
  const std::vector<InputSpan>& spans = s.script.spans;
  // On the first call only, span indices are sorted by first frame (stably, so equal starts keep
  // file order) and scriptEnd is fixed.
  if (!s.walking) {
    s.spanOrder.resize(spans.size());
    for (size_t i = 0; i < spans.size(); ++i) s.spanOrder[i] = static_cast<int>(i);
    std::stable_sort(s.spanOrder.begin(), s.spanOrder.end(),
                     [&spans](int a, int b) { return spans[a].first < spans[b].first; });
    s.runningSpans.clear();
    s.runningSpans.reserve(spans.size());
    s.nextSpan = 0;
    s.scriptEnd = s.script.lastFrame();
    s.walking = true;
  }
  // nextSpan only grows, so each span joins the running list once, on the frame it starts.
  while (s.nextSpan < s.spanOrder.size() && spans[s.spanOrder[s.nextSpan]].first <= s.frame)
    s.runningSpans.push_back(s.spanOrder[s.nextSpan++]);
  InputSpan now;
  size_t kept = 0;
  // Running spans are compacted in place while their inputs are OR'd: "1-10 right" and "5-8 b0"
  // give right plus b0 at frame 6.
  for (int i : s.runningSpans) {
    const InputSpan& span = spans[i];
    if (span.last < s.frame) continue;  // over for good
    s.runningSpans[kept++] = i;
    now.padBits |= span.padBits;
    now.escape = now.escape || span.escape;
    now.close = now.close || span.close;
    now.screenshot = now.screenshot || span.screenshot;
  }
  s.runningSpans.resize(kept);
  now.padBits |= s.held.padBits;
  now.escape = now.escape || s.held.escape;
  now.close = now.close || s.held.close;
  now.screenshot = now.screenshot || s.held.screenshot;
  return now;
}

}  // namespace

SessionFrame sessionInputFrame() {
  SessionState& s = gSession;
  // The frame count rises first, so the first call is frame 1, and frameDone checks the frame that
  // just ended (frame 0 is ignored there).
  ++s.frame;
  frameDone(s.frame - 1);

  InputSpan now;
  if (s.feedScript) {
    now = scriptInput(s);
    // With scriptEnd 1200 the game is closed on frame 1201, one frame past the last scripted
    // input.
    if (s.stopWhenDone) {
      // The player may still close the window; past the recording's end or after a desync the
      // replay closes the game itself.
      if (plat::readDevices().close || !s.desync.empty() || s.frame > s.scriptEnd) now.close = true;
    }
  } else if (s.out) {
    // Only pad, escape and close are taken from live play; the screenshot flag stays off.
    const plat::DeviceInput live = plat::readDevices();
    now.padBits = live.padBits;
    now.escape = live.escape;
    now.close = live.close;
  }
  // During a replay or a recording the chosen input goes to the platform as scripted input, so the
  // game reads exactly what is recorded.
  if (s.feedScript || s.out) plat::setScriptedInput(now.padBits, now.escape, now.close, now.screenshot);
  if (s.out) recordFrame(s.frame, now.padBits, now.escape, now.close);
  return s.desync.empty() ? SessionFrame::kRunning : SessionFrame::kDesync;
}

bool finishSession() {
  SessionState& s = gSession;
  // A second call returns the first result without writing another end line.
  if (s.finished) return s.desync.empty();
  s.finished = true;
  // The end hash is also checked here when the game stops on the end frame itself, because
  // frameDone only sees a frame once the next one begins.
  if (s.checking && s.desync.empty() && !s.endChecked && s.script.end.frame == s.frame) {
    s.endChecked = true;
    compare(s.script.end, "end");
  }
  if (s.out) {
    writeRun();
    std::fprintf(s.out, "#! end %d %08x\n", s.frame, static_cast<unsigned>(stateHash()));
    // Write errors are looked for both in the stream and at close. The result still depends only
    // on the desync.
    const bool failed = std::ferror(s.out) != 0;
    if (std::fclose(s.out) != 0 || failed)
      std::fprintf(stderr, "hinataboshi3: the recording %s could not be written in full\n", s.outPath.c_str());
    s.out = nullptr;
  }
  return s.desync.empty();
}
