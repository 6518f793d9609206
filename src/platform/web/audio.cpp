// Sound effects and music through the browser's WebAudio (page.js): the browser decodes the
// content pack's WAV and MP3 files; the handles, the load mode and the volume rules are the
// desktop's (an effect sounds up to three times over itself, one music at a time, the volume of
// sound_rules.h). Until the player has pressed a key or clicked, the browser keeps the sound
// off: the game goes on regardless, and a blocking play then waits only the sound's length.
#include <emscripten.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/sound_rules.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

constexpr int kMaxSounds = 128;

struct SoundSlot {
  bool used = false;
  bool music = false;
  int volume = detail::kFullVolume;
};

struct AudioState {
  int loadMode = kSoundDecodeToMemory;
  SoundSlot slots[kMaxSounds];

  void reset() { *this = AudioState(); }
};

AudioState g_audio;

EM_JS(void, pageSoundLoad, (int handle, const char* path, int music), { HB3.soundLoad(handle, UTF8ToString(path), !!music); });
EM_JS(void, pageSoundPlay, (int handle, int loop), { HB3.soundPlay(handle, loop); });
EM_JS(void, pageSoundStop, (int handle), { HB3.soundStop(handle); });
EM_JS(void, pageSoundFree, (int handle), { HB3.soundFree(handle); });
EM_JS(int, pageSoundPlaying, (int handle), { return HB3.soundPlaying(handle); });
EM_JS(int, pageSoundLengthMs, (int handle), { return HB3.soundLengthMs(handle); });
EM_JS(void, pageSoundVolume, (int handle, double gain), { HB3.soundVolume(handle, gain); });
EM_JS(int, pageAudioRunning, (), { return HB3.audioRunning() ? 1 : 0; });

SoundSlot* slotOf(int handle) { return detail::usedSoundSlot(g_audio.slots, handle); }

// A blocking play: until the sound ends, or for its length while the browser keeps sound off.
void waitForSound(int handle) {
  if (!pageAudioRunning()) {
    const int32_t start = tickCount();
    int length = 0;
    // The browser may still be decoding: give it a moment to tell the length.
    for (int i = 0; i < 50 && (length = pageSoundLengthMs(handle)) == 0; ++i) emscripten_sleep(10);
    waitElapsed(start, length);
    return;
  }
  while (pageSoundPlaying(handle)) emscripten_sleep(5);
}

}  // namespace

namespace detail {

void audioInit(bool) { g_audio.reset(); }

void audioShutdown() {
  for (int h = 1; h <= kMaxSounds; ++h) freeSound(h);
  g_audio.reset();
}

int currentSoundLoadMode() { return g_audio.loadMode; }

}  // namespace detail

void setSoundLoadMode(int mode) { g_audio.loadMode = detail::soundLoadMode(mode); }

int loadSound(const char* sjisPath) {
  if (!sjisPath) return -1;
  const int handle = detail::freeSoundHandle(g_audio.slots);
  if (handle < 0) return -1;
  const std::string host = text::hostPath(sjisPath);
  const bool music = g_audio.loadMode == kSoundStream;
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    detail::reportMissing(music ? "music" : "sound", host.c_str());
    return -1;
  }
  SoundSlot& s = g_audio.slots[handle - 1];
  s = SoundSlot();
  s.used = true;
  s.music = music;
  pageSoundLoad(handle, host.c_str(), music ? 1 : 0);
  return handle;
}

void playSound(int handle, int playType, bool fromStart) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  if (!fromStart && pageSoundPlaying(handle)) return;
  pageSoundVolume(handle, detail::volumeGain(s->volume));
  pageSoundPlay(handle, playType == kPlayLoop ? 1 : 0);
  if (playType == kPlayBlocking) waitForSound(handle);
}

void stopSound(int handle) {
  if (slotOf(handle)) pageSoundStop(handle);
}

void freeSound(int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  pageSoundFree(handle);
  *s = SoundSlot();
}

int soundPlaying(int handle) { return slotOf(handle) ? pageSoundPlaying(handle) : 0; }

void setSoundVolume(int level, int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  s->volume = detail::volumeLevel(level);
  pageSoundVolume(handle, detail::volumeGain(s->volume));
}

}  // namespace plat
