/*
 * Loads the sound effects and the background music through the platform layer and keeps their
 * handles in gSound. Effects are decoded into memory once and addressed by effect number. Music is
 * a single streamed handle, and startMusicLoop and playMusic free the previous track before the
 * next loads. Volumes from the settings run 0..100 and are scaled to a 0..255 platform level.
 */
#include "core/sound.h"

#include "core/app_state.h"
#include "core/settings.h"
#include "platform/platform.h"

SoundModule gSound;

// clang-format off
const SoundFile kSoundFiles[kLoadedSoundEffects] = {
  {kSeOk, "se_ok.wav"},                {kSeCancel, "se_cansel.wav"},
  {kSeSelect, "se_select.wav"},        {3, "se_shot01.wav"},
  {4, "se_shot02.wav"},                {5, "se_shot03.wav"},
  {6, "se_shot04.wav"},                {7, "se_shot05.wav"},
  {kSeChargeShot, "se_chargeshot.wav"}, {kSeJump01, "se_jump01.wav"},
  {kSeJump02, "se_jump02.wav"},        {kSeCharge, "se_charge.wav"},
  {kSeChange, "se_change.wav"},        {kSeHit01, "se_hit01.wav"},
  {kSeHit02, "se_hit02.wav"},          {kSeBom01, "se_bom01.wav"},
  {kSeEnemyShot01, "se_enemy_shot01.wav"}, {kSeNoDamage, "se_nodamage.wav"},
  {kSeSword, "se_sword.wav"},          {kSeSwordHit, "se_sword_hit.wav"},
  {kSeBoxOpen01, "se_boxopen01.wav"},  {kSeBoxOpen02, "se_boxopen02.wav"},
  {kSeItemGet01, "se_itemget01.wav"},  {kSeItemGet02, "se_itemget02.wav"},
  {kSeBlockBreak, "se_blockbreak.wav"}, {kSeBlast, "se_blast.wav"},
  {kSeBlast2, "se_blast2.wav"},        {kSeBlockCreate, "se_blockcreate.wav"},
  {kSeBlockChange, "se_blockchange.wav"}, {kSeFieldIcon, "se_fieldicon.wav"},
  {kSeWarp, "se_warp.wav"},            {kSeRecovery, "se_recovery.wav"},
  {kSeKeySwitch, "se_keyswitch.wav"},  {kSeShopOpen, "se_shopopen.wav"},
  {kSeShopping, "se_shoping.wav"},     {kSeWindowOpen, "se_windowopen.wav"},
  {kSeWindowClose, "se_windowclose.wav"}, {kSeLevelUp, "se_levelup.wav"},
};
// clang-format on

void SoundModule::reset() {
  // Effect handle 0 means not loaded, and playSe skips it; music -1 means no track, which
  // stopMusic checks.
  for (int& h : effects) h = 0;
  for (int& n : requested) n = 0;
  music = -1;
  currentMusicName.clear();
}

void loadSoundEffects() {
  plat::setSoundLoadMode(plat::kSoundDecodeToMemory);
  for (const SoundFile& f : kSoundFiles) {
    GameString path = assetPath("\\sound\\") + f.file;
    // Handles are stored by f.index, not by table position, so the table can list effects in any
    // order.
    gSound.effects[f.index] = plat::loadSound(path.c_str());
  }
}

void playSe(int effect) {
  if (effect < 0 || effect >= kSoundEffectSlots) return;
  // The request is counted even when the effect is not loaded; effect numbers out of range are
  // ignored entirely.
  gSound.requested[effect] += 1;
  if (gSound.effects[effect] == 0) return;
  plat::playSound(gSound.effects[effect], plat::kPlayBackground, true);
}

void playSeBlocking(int effect) {
  if (effect < 0 || effect >= kSoundEffectSlots) return;
  gSound.requested[effect] += 1;
  if (gSound.effects[effect] == 0) return;
  plat::playSound(gSound.effects[effect], plat::kPlayBlocking, true);
}

// Integer scaling: volume 80 gives 80*255/100 = 204, and 100 gives 255.
int volumeLevel(int volume) { return volume * 255 / 100; }

void stopMusic() {
  if (gSound.music != -1) {
    if (plat::soundPlaying(gSound.music)) plat::stopSound(gSound.music);
    plat::freeSound(gSound.music);
    gSound.music = -1;
  }
}

void startMusicLoop(const GameString& name) {
  stopMusic();
  // Music is streamed, then the load mode goes back to decode-to-memory so that later effect loads
  // are decoded again.
  plat::setSoundLoadMode(plat::kSoundStream);
  GameString path = assetPath("\\sound\\") + name;
  gSound.music = plat::loadSound(path.c_str());
  plat::setSoundLoadMode(plat::kSoundDecodeToMemory);
  plat::setSoundVolume(volumeLevel(gSettings.volume), gSound.music);
  plat::playSound(gSound.music, plat::kPlayLoop, true);
}

void playMusic(int mode, const GameString& name) {
  stopMusic();
  if (mode == kMusicStop) {
    gSound.currentMusicName.clear();
    return;
  }
  GameString chosen = name;
  // kMusicResume ignores name and replays currentMusicName.
  if (mode == kMusicResume) {
    chosen = gSound.currentMusicName;
    // Right after a new game there is no area music to resume: stay silent.
    if (chosen.empty()) return;
  } else if (mode == kMusicPlay) {
    // Only kMusicPlay checks that the file exists; a missing track falls back to BGM_Main.mp3,
    // while other modes play the name as given.
    if (!fileExists(assetPath("\\sound\\") + chosen)) chosen = GameString("BGM_Main.mp3");
  }
  // Title, home, shop and game-over music leave the remembered area music untouched.
  startMusicLoop(chosen);
}

void setVolume(int volume, int all) {
  int level = volumeLevel(volume);
  // The music always takes the new level; only the effects are limited by all.
  plat::setSoundVolume(level, gSound.music);
  if (all == 0) {
    // Only the sounds heard on the config screen.
    for (int i = 0; i <= 2; ++i)
      if (gSound.effects[i] != 0) plat::setSoundVolume(level, gSound.effects[i]);
    return;
  }
  for (const SoundFile& f : kSoundFiles)
    if (gSound.effects[f.index] != 0) plat::setSoundVolume(level, gSound.effects[f.index]);
}

// Existence is tested by opening the file: handle 0 means it could not be opened, and any other
// handle is closed at once.
bool fileExists(const GameString& path) {
  int h = plat::fileOpen(path.c_str());
  if (h == 0) return false;
  plat::fileClose(h);
  return true;
}
