/*
 * Builds WAV and MP3 files fully in memory as byte vectors and writes each with one writeBytes
 * call. writeWav lays out a 44-byte RIFF header followed by 16-bit little-endian samples, using
 * the putTag, putU16 and putU32 helpers. writeMp3 feeds both channels to LAME in chunks into a
 * growing buffer and flushes it. It then copies the LAME tag frame over the first bytes of the
 * stream before writing.
 */
#include "audio_files.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "dsp.h"

namespace soundgen {
namespace {

// Little-endian, lowest byte first, as RIFF requires.
void putU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void putU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// The fclose result counts too, since buffered data may only fail to reach the disk when the file
// is closed.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples) {
  // Two bytes per mono sample; the RIFF size field counts the 36 header bytes after it plus the
  // data.
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  putU32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  putU32(out, 16);
  putU16(out, 1);  // PCM
  putU16(out, 1);  // mono
  putU32(out, kSampleRate);
  // Byte rate is the sample rate times 2 bytes, and the block align below is 2 bytes per frame.
  putU32(out, kSampleRate * 2);
  putU16(out, 2);
  putU16(out, 16);
  putTag(out, "data");
  putU32(out, dataBytes);
  for (float s : samples) {
    double v = std::clamp(static_cast<double>(s), -1.0, 1.0);
    // Scales to -32767..32767; for example, 0.5 gives lround(16383.5) = 16384. The int16 to uint16
    // cast keeps the two's complement bits of negative values.
    putU16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767.0))));
  }
  return writeBytes(path, out);
}

bool writeMp3(const std::string& path, const std::vector<float>& left,
              const std::vector<float>& right) {
  lame_global_flags* gf = lame_init();
  if (!gf) return false;
  lame_set_in_samplerate(gf, kSampleRate);
  lame_set_out_samplerate(gf, kSampleRate);
  lame_set_num_channels(gf, 2);
  lame_set_mode(gf, JOINT_STEREO);
  lame_set_brate(gf, 128);
  lame_set_VBR(gf, vbr_off);
  lame_set_quality(gf, 7);  // fast; the synthesized sound needs no finer search
  // Makes LAME reserve the first frame for the tag that is filled in after encoding.
  lame_set_bWriteVbrTag(gf, 1);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return false;
  }

  // Samples past the end of the shorter channel are not encoded.
  const int n = static_cast<int>(std::min(left.size(), right.size()));
  // LAME's worst-case output is 1.25 bytes per sample plus 7200; the extra headroom means most
  // inputs need no resize.
  std::vector<uint8_t> out(static_cast<size_t>(1.25 * n + 7200 + 16384));
  size_t used = 0;
  const int chunk = 8192;
  bool ok = true;
  for (int pos = 0; pos < n && ok; pos += chunk) {
    int count = std::min(chunk, n - pos);
    // Grows the buffer when less than this chunk's worst case is left.
    if (out.size() - used < static_cast<size_t>(1.25 * count + 7200)) out.resize(used + 2 * count + 7200);
    int got = lame_encode_buffer_ieee_float(gf, left.data() + pos, right.data() + pos, count,
                                            out.data() + used, static_cast<int>(out.size() - used));
    if (got < 0) ok = false; else used += static_cast<size_t>(got);
  }
  if (ok) {
    // Flushing can emit up to 7200 more bytes.
    if (out.size() - used < 7200) out.resize(used + 7200);
    int got = lame_encode_flush(gf, out.data() + used, static_cast<int>(out.size() - used));
    if (got < 0) ok = false; else used += static_cast<size_t>(got);
  }
  if (ok) {
    // The first frame was left empty for the tag that tells decoders the encoder delay and
    // padding; fill it in now that the whole stream is known.
    unsigned char tag[2880];
    size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    if (tagSize > 0 && tagSize <= sizeof tag && tagSize <= used) std::copy(tag, tag + tagSize, out.begin());
  }
  lame_close(gf);
  if (!ok) return false;
  out.resize(used);
  return writeBytes(path, out);
}

}  // namespace soundgen
