// The sound rules every sound backend shares (sdl/audio.cpp, web/audio.cpp): the handles of a
// fixed slot table, the load mode, and the volume, 0..255 linear (anything outside is clamped),
// 255 at full loudness. sound_rules.cpp builds playMusicFileBlocking on them.
#pragma once

#include <cstdio>

#include "platform/platform.h"

namespace plat::detail {

constexpr int kFullVolume = 255;

constexpr int volumeLevel(int level) { return level < 0 ? 0 : (level > kFullVolume ? kFullVolume : level); }
// The level on a mixer's scale of 0..full.
constexpr int scaledVolume(int level, int full) { return volumeLevel(level) * full / kFullVolume; }
// The level as a gain of 0..1.
constexpr double volumeGain(int level) { return volumeLevel(level) / static_cast<double>(kFullVolume); }

// setSoundLoadMode's rule: streaming, or anything else decoded whole.
constexpr int soundLoadMode(int mode) { return mode == kSoundStream ? kSoundStream : kSoundDecodeToMemory; }
// The backend's load mode now (its audio.cpp).
int currentSoundLoadMode();

// The handle (1..N) of the first slot not in use; -1, with one line on stderr, when all are.
template <class Slot, int N>
int freeSoundHandle(const Slot (&slots)[N]) {
  for (int i = 0; i < N; ++i)
    if (!slots[i].used) return i + 1;
  std::fprintf(stderr, "hinataboshi3: out of sound slots\n");
  return -1;
}

// The slot of a handle in use, or null.
template <class Slot, int N>
Slot* usedSoundSlot(Slot (&slots)[N], int handle) {
  if (handle < 1 || handle > N) return nullptr;
  Slot& s = slots[handle - 1];
  return s.used ? &s : nullptr;
}

}  // namespace plat::detail
