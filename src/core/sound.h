// Sound effects, the one streamed music, the volume rule and the file-exists test.
#pragma once

#include "platform/game_string.h"

enum SoundEffect : int {
  kSeOk = 0, kSeCancel = 1, kSeSelect = 2,
  kSeShot01 = 3,  // shot types 0..4 use kSeShot01 + type
  kSeChargeShot = 8, kSeJump01 = 9, kSeJump02 = 10, kSeCharge = 11, kSeChange = 12,
  kSeHit01 = 13, kSeHit02 = 14, kSeBom01 = 21, kSeEnemyShot01 = 29, kSeNoDamage = 37,
  kSeSword = 38, kSeSwordHit = 39, kSeBoxOpen01 = 40, kSeBoxOpen02 = 41, kSeItemGet01 = 42,
  kSeItemGet02 = 43, kSeBlockBreak = 45, kSeBlast = 46, kSeBlast2 = 47, kSeBlockCreate = 48,
  kSeBlockChange = 49, kSeFieldIcon = 50, kSeWarp = 51, kSeRecovery = 52, kSeKeySwitch = 53,
  kSeShopOpen = 54, kSeShopping = 55, kSeWindowOpen = 56, kSeWindowClose = 57, kSeLevelUp = 58,
  kSoundEffectSlots = 59
};

// Index and file name of each loaded effect, in load order.
struct SoundFile {
  int index;
  const char* file;  // under "\sound\"
};
constexpr int kLoadedSoundEffects = 38;
extern const SoundFile kSoundFiles[kLoadedSoundEffects];

enum MusicMode : int { kMusicPlay = 0, kMusicResume = 1, kMusicStop = 2 };

struct SoundModule {
  int effects[kSoundEffectSlots] = {};  // 0 = never loaded
  int music = -1;
  GameString currentMusicName;  // area music last started by the map loader
  int requested[kSoundEffectSlots] = {};  // times each effect was asked for, loaded or not
  void reset();  // forgets handles (does not free them), counts 0
};

extern SoundModule gSound;

// Loads the 38 effects (decoded to memory), in table order.
void loadSoundEffects();
// Plays an effect in the background from its start.
void playSe(int effect);
// Plays an effect and returns when it has ended.
void playSeBlocking(int effect);

void playMusic(int mode, const GameString& name);
// Stops and releases the music now playing.
void stopMusic();
// Streams "\sound\" + name, sets the configured volume and loops it (the map loader, the
// ending and the jingle use this directly).
void startMusicLoop(const GameString& name);

// volume 0..100; all 0: music and effects 0..2 only, all 1: music and every effect.
void setVolume(int volume, int all);
int volumeLevel(int volume);  // volume x 255 / 100

bool fileExists(const GameString& path);
