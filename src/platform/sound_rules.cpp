// What the sound backends share beyond their slots (sound_rules.h): a music file played once
// to its end, as the opening and the ending do.
#include "platform/sound_rules.h"

namespace plat {

void playMusicFileBlocking(const char* sjisPath) {
  const int saved = detail::currentSoundLoadMode();
  setSoundLoadMode(kSoundStream);
  const int handle = loadSound(sjisPath);
  setSoundLoadMode(saved);
  if (handle < 0) return;
  playSound(handle, kPlayBlocking, true);
  freeSound(handle);
}

}  // namespace plat
