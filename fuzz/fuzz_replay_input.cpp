// Feeds arbitrary bytes to the readers of outside input around replays: the recording reader (a
// file from another player: its header with the saves, debug.ini and content fingerprint, its
// input lines and checkpoints) and the steering protocol's command reader, each line of the
// bytes taken as a command; an "until" command's conditions are looked up in the same bytes read
// as a state dump. A bad recording is refused with the number of its line, never half-read.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/recording.h"
#include "app/steer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  InputScript script;
  std::string error;
  if (parseInputScript(text, script, error)) {
    if (!error.empty()) std::abort();
    for (const InputSpan& s : script.spans)
      if (s.first < 1 || s.last < s.first || s.last > 100000000) std::abort();
    for (size_t i = 1; i < script.hashes.size(); ++i)
      if (script.hashes[i].frame <= script.hashes[i - 1].frame) std::abort();
    if (script.lastFrame() < 0) std::abort();
  } else if (error.rfind("input line ", 0) != 0) {
    std::abort();  // a refusal always names the line
  }

  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    SteerCommand command;
    std::string reason;
    if (!parseSteerCommand(line, command, reason)) {
      if (reason.empty()) std::abort();
      continue;
    }
    if ((command.kind == SteerCommand::kStep || command.kind == SteerCommand::kUntil) &&
        (command.frames < 1 || command.frames > 100000000))
      std::abort();
    if (command.kind == SteerCommand::kUntil && command.conditions.empty()) std::abort();
    for (const SteerCondition& c : command.conditions) steerConditionHolds(text, c);
  }
  std::string value;
  findJsonValue(text, "player.x", value);
  findJsonValue(text, "enemies.0.kind", value);
  return 0;
}
