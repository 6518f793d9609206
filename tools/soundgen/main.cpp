// soundgen: writes the game's sound effects (WAV) and music (MP3) into the given sound folder.
// Usage: soundgen <sound folder>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "audio_files.h"
#include "effects.h"
#include "music.h"

namespace {

using namespace soundgen;

bool writeSong(const std::string& dir, const Song& song) {
  const StereoBuffer pcm = renderSong(song);
  if (!writeMp3(dir + "/" + song.file, pcm.left, pcm.right)) {
    std::fprintf(stderr, "soundgen: cannot write %s/%s\n", dir.c_str(), song.file);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen <sound folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  const auto begin = std::chrono::steady_clock::now();
  bool ok = true;

  uint32_t seed = 1;
  for (const SoundEffectRecipe& recipe : soundEffectRecipes()) {
    if (!writeWav(dir + "/" + recipe.file, renderSoundEffect(recipe, seed++))) {
      std::fprintf(stderr, "soundgen: cannot write %s/%s\n", dir.c_str(), recipe.file);
      ok = false;
    }
  }

  // Encoding dominates; the songs are independent, so two workers share them. Each song's
  // bytes depend only on its own row, so the result is the same whatever the order.
  const auto songs = songTable();
  std::vector<char> results(songs.size(), 1);
  auto worker = [&](size_t first) {
    for (size_t i = first; i < songs.size(); i += 2) results[i] = writeSong(dir, songs[i]) ? 1 : 0;
  };
  std::thread second(worker, size_t{1});
  worker(0);
  second.join();
  for (char r : results) ok = ok && r;

  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  std::printf("soundgen: %zu effects and %zu music files in %.1f s\n", soundEffectRecipes().size(), songs.size(), seconds);
  return ok ? 0 : 1;
}
