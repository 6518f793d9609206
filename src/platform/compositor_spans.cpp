// The row spans of a picture, kept apart from the drawing code so a program that links another
// compositor (the benchmark of the old one) can still take this alone.
#include "platform/compositor.h"

#include <cstddef>

namespace comp {

void findRowSpans(const uint32_t* px, int w, int h, int pitch, int16_t* rows) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px + static_cast<size_t>(y) * pitch;
    int first = 0, end = w;
    while (first < w && (row[first] >> 24) == 0) ++first;
    while (end > first && (row[end - 1] >> 24) == 0) --end;
    rows[2 * y] = static_cast<int16_t>(first);
    rows[2 * y + 1] = static_cast<int16_t>(end);
  }
}

}  // namespace comp
