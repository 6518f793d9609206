// Writers for the two sound file kinds the game reads: WAV effects and MP3 music.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

// 16-bit PCM mono WAV at kSampleRate. Samples are -1..1 and are clipped. Returns false when
// the file cannot be written.
bool writeWav(const std::string& path, const std::vector<float>& samples);

// Stereo MP3 at kSampleRate, constant 128 kbit/s, with the encoder-delay tag at the front so
// decoders that honour it loop without a gap. Returns false when encoding or writing fails.
bool writeMp3(const std::string& path, const std::vector<float>& left,
              const std::vector<float>& right);

}  // namespace soundgen
