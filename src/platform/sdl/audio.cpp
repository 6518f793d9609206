// Sound effects and music through SDL_mixer.
//
// The load mode decides what loadSound makes: a decoded effect (Mix_Chunk) or a streamed
// music (Mix_Music). Each effect owns three mixer channels used in turn, so one effect can
// sound up to three times over itself; a fourth play cuts the oldest. Only one music plays
// at a time. Without a sound card the dummy driver takes over, so everything still loads
// and "plays" silently. Headless runs never wait for a sound: a blocking play moves the
// virtual clock by the sound's length instead.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/sound_rules.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

constexpr int kMaxSounds = 128;
constexpr int kBuffersPerEffect = 3;

struct SoundSlot {
  bool used = false;
  bool music = false;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* stream = nullptr;
  int volume = detail::kFullVolume;
  int nextBuffer = 0;    // the channel of the three to use next
  int lengthMs = 0;
};

struct AudioState {
  bool open = false;
  bool headless = false;
  bool mixInitDone = false;
  int loadMode = kSoundDecodeToMemory;
  int currentMusic = 0;  // handle of the music last started, 0 for none
  SoundSlot slots[kMaxSounds];

  void reset() { *this = AudioState(); }
};

AudioState g_audio;

SoundSlot* slotOf(int handle) { return detail::usedSoundSlot(g_audio.slots, handle); }

int firstChannel(int handle) { return (handle - 1) * kBuffersPerEffect; }

int mixVolume(int level) { return detail::scaledVolume(level, MIX_MAX_VOLUME); }

bool tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Effects: the length of the decoded samples.
int chunkLengthMs(const Mix_Chunk* chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
  if (bytesPerFrame <= 0) return 0;
  return static_cast<int>(static_cast<int64_t>(chunk->alen) / bytesPerFrame * 1000 / freq);
}

bool effectSounding(int handle, const SoundSlot& s) {
  for (int k = 0; k < kBuffersPerEffect; ++k) {
    const int ch = firstChannel(handle) + k;
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) return true;
  }
  return false;
}

void waitWhile(bool (*sounding)(int), int handle) {
  while (sounding(handle)) SDL_Delay(2);
}

bool anyEffectSounding(int handle) {
  const SoundSlot* s = slotOf(handle);
  return s && effectSounding(handle, *s);
}

bool musicSounding(int) { return Mix_PlayingMusic() != 0; }

}  // namespace

namespace detail {

void audioInit(bool headless) {
  g_audio.reset();
  g_audio.headless = headless;
  if (!tryOpen()) {
    // No sound card (or none that opens): carry on silently with the dummy driver.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!tryOpen()) {
      std::fprintf(stderr, "hinataboshi3: no audio: %s\n", Mix_GetError());
      return;
    }
  }
  g_audio.mixInitDone = true;
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(kMaxSounds * kBuffersPerEffect);
  g_audio.open = true;
}

void audioShutdown() {
  if (g_audio.open) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (int h = 1; h <= kMaxSounds; ++h) freeSound(h);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  g_audio.reset();
}

int currentSoundLoadMode() { return g_audio.loadMode; }

}  // namespace detail

void setSoundLoadMode(int mode) { g_audio.loadMode = detail::soundLoadMode(mode); }

int loadSound(const char* sjisPath) {
  if (!g_audio.open || !sjisPath) return -1;
  const int handle = detail::freeSoundHandle(g_audio.slots);
  if (handle < 0) return -1;
  const std::string host = text::hostPath(sjisPath);
  SoundSlot s;
  if (g_audio.loadMode == kSoundStream) {
    s.stream = Mix_LoadMUS(host.c_str());
    if (!s.stream) {
      detail::reportMissing("music", host.c_str());
      return -1;
    }
    s.music = true;
    const double seconds = Mix_MusicDuration(s.stream);
    s.lengthMs = seconds > 0 ? static_cast<int>(seconds * 1000.0 + 0.5) : 0;
  } else {
    s.chunk = Mix_LoadWAV(host.c_str());
    if (!s.chunk) {
      detail::reportMissing("sound", host.c_str());
      return -1;
    }
    s.lengthMs = chunkLengthMs(s.chunk);
  }
  s.used = true;
  g_audio.slots[handle - 1] = s;
  return handle;
}

void playSound(int handle, int playType, bool fromStart) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  const bool blocking = playType == kPlayBlocking;
  const int loops = playType == kPlayLoop ? -1 : 0;
  if (s->music) {
    if (!fromStart && g_audio.currentMusic == handle && Mix_PlayingMusic()) return;
    if (blocking && g_audio.headless) {
      detail::advanceVirtualClock(s->lengthMs);
      return;
    }
    Mix_VolumeMusic(mixVolume(s->volume));
    if (Mix_PlayMusic(s->stream, loops) != 0) return;
    g_audio.currentMusic = handle;
    if (blocking) waitWhile(musicSounding, handle);
    return;
  }
  if (!fromStart && effectSounding(handle, *s)) return;
  if (blocking && g_audio.headless) {
    detail::advanceVirtualClock(s->lengthMs);
    return;
  }
  const int ch = firstChannel(handle) + s->nextBuffer;
  s->nextBuffer = (s->nextBuffer + 1) % kBuffersPerEffect;
  Mix_VolumeChunk(s->chunk, mixVolume(s->volume));
  if (Mix_PlayChannel(ch, s->chunk, loops) < 0) return;
  if (blocking) waitWhile(anyEffectSounding, handle);
}

void stopSound(int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  if (s->music) {
    if (g_audio.currentMusic == handle) {
      Mix_HaltMusic();
      g_audio.currentMusic = 0;
    }
    return;
  }
  for (int k = 0; k < kBuffersPerEffect; ++k) {
    const int ch = firstChannel(handle) + k;
    if (Mix_GetChunk(ch) == s->chunk) Mix_HaltChannel(ch);
  }
}

void freeSound(int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  stopSound(handle);
  if (s->music) {
    Mix_FreeMusic(s->stream);
  } else {
    // Mix_FreeChunk halts the channels still playing it.
    Mix_FreeChunk(s->chunk);
  }
  *s = SoundSlot();
}

int soundPlaying(int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return 0;
  if (s->music) return (g_audio.currentMusic == handle && Mix_PlayingMusic()) ? 1 : 0;
  return effectSounding(handle, *s) ? 1 : 0;
}

void setSoundVolume(int level, int handle) {
  SoundSlot* s = slotOf(handle);
  if (!s) return;
  s->volume = detail::volumeLevel(level);
  if (s->music) {
    if (g_audio.currentMusic == handle) Mix_VolumeMusic(mixVolume(s->volume));
  } else {
    Mix_VolumeChunk(s->chunk, mixVolume(s->volume));
  }
}

}  // namespace plat
