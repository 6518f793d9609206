// A 24-bit BMP picture made in memory, for tests and benchmarks that need pictures the game's
// loader reads without shipping files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace testpics {

// The bytes of a w x h BMP whose pixels come from colour(x, y) as 0xRRGGBB (y from the top).
template <typename Colour>
std::vector<uint8_t> bmp24(int w, int h, Colour colour) {
  const int rowBytes = (w * 3 + 3) / 4 * 4;
  const uint32_t dataSize = uint32_t(rowBytes) * uint32_t(h);
  std::vector<uint8_t> f(54 + size_t(dataSize), 0);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = uint8_t(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, uint32_t(f.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(h));
  f[26] = 1;
  f[28] = 24;
  put32(34, dataSize);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = colour(x, h - 1 - y);  // rows are stored bottom up
      uint8_t* p = f.data() + 54 + size_t(y) * rowBytes + size_t(x) * 3;
      p[0] = uint8_t(c);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c >> 16);
    }
  }
  return f;
}

}  // namespace testpics
