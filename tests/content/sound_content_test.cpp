// The generated sound pack: every effect and music file the game names is present, loads in
// SDL_mixer (MP3 through its decoder) and has a length that fits its use.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/sound.h"

namespace {

const std::string kSoundDir = std::string(HB3_GAME_DIR) + "/sound/";

struct MusicCase {
  const char* file;
  double minSeconds, maxSeconds;
};

// Loops run long enough not to grate; the soul jingle is a few seconds, played once.
constexpr MusicCase kMusic[] = {
    {"BGM_Main.mp3", 30, 60},      {"BGM_Title.mp3", 30, 60},     {"BGM_Home.mp3", 30, 60},
    {"BGM_Shop.mp3", 30, 60},      {"BGM_GameOver.mp3", 15, 60},  {"BGM_StoneGet.mp3", 3, 7},
    {"BGM_Ending.mp3", 30, 60},    {"BGM_Practice.mp3", 30, 60},  {"BGM_Slime.mp3", 30, 60},
    {"BGM_Castle.mp3", 30, 60},    {"BGM_Trap.mp3", 30, 60},      {"BGM_Inertia.mp3", 30, 60},
    {"BGM_Relic.mp3", 30, 60},     {"BGM_Labyrinth.mp3", 30, 60}, {"BGM_Hidden.mp3", 30, 60},
    {"BGM_Demo.mp3", 30, 60},
};

class SoundPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // no sound card needed: nothing is heard
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, MIX_INIT_MP3) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    int channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate_, &format, &channels), 1);
    frameBytes_ = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  static double seconds(const Mix_Chunk* chunk) {
    return static_cast<double>(chunk->alen) / frameBytes_ / rate_;
  }
  static inline int rate_ = 0;
  static inline int frameBytes_ = 4;
};

// Effects are 16-bit mono PCM, not louder than -3 dBFS at their peak, and short; the box
// opening plays while the game waits, so it stays under half a second.
TEST_F(SoundPack, EveryEffectLoadsAndIsShortAndNotTooLoud) {
  for (const SoundFile& f : kSoundFiles) {  // the game's own table of effect files
    SCOPED_TRACE(f.file);
    const std::string path = kSoundDir + f.file;
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 1);
    EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100) << spec.freq;
    const Sint16* samples = reinterpret_cast<const Sint16*>(buffer);
    int peak = 0;
    for (Uint32 i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    EXPECT_LE(peak, 23300) << "louder than -3 dBFS";
    EXPECT_GE(peak, 5000) << "nearly silent";
    // Effects fade in and out: no click at either end.
    EXPECT_LE(std::abs(static_cast<int>(samples[0])), 800);
    EXPECT_LE(std::abs(static_cast<int>(samples[length / 2 - 1])), 800);
    SDL_FreeWAV(buffer);

    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    const double s = seconds(chunk);
    EXPECT_GT(s, 0.02);
    EXPECT_LT(s, std::string(f.file) == "se_boxopen01.wav" ? 0.5 : 0.8);
    Mix_FreeChunk(chunk);
  }
}

TEST_F(SoundPack, EveryMusicFileLoadsWithASensibleLength) {
  for (const MusicCase& music : kMusic) {
    SCOPED_TRACE(music.file);
    const std::string path = kSoundDir + music.file;
    Mix_Music* handle = Mix_LoadMUS(path.c_str());
    ASSERT_NE(handle, nullptr) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(handle), MUS_MP3);
    const double length = Mix_MusicDuration(handle);
    EXPECT_GE(length, music.minSeconds);
    EXPECT_LE(length, music.maxSeconds);
    Mix_FreeMusic(handle);
  }
}

// The music switch streams the file and loops it: starting playback must succeed.
TEST_F(SoundPack, AreaMusicStartsLooping) {
  Mix_Music* handle = Mix_LoadMUS((kSoundDir + "BGM_Main.mp3").c_str());
  ASSERT_NE(handle, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_PlayMusic(handle, -1), 0) << Mix_GetError();
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  Mix_HaltMusic();
  Mix_FreeMusic(handle);
}

}  // namespace
