#include "platform/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

namespace plat::fit {

namespace {

int wholeMultipleCovering(int size, int pictureSize) { return std::max(1, (size + pictureSize - 1) / pictureSize); }

Placement centred(int outW, int outH, int w, int h) {
  Placement p;
  p.w = w;
  p.h = h;
  p.x = (outW - w) / 2;
  p.y = (outH - h) / 2;
  p.prescaleX = wholeMultipleCovering(w, kScreenW);
  p.prescaleY = wholeMultipleCovering(h, kScreenH);
  p.exact = w == kScreenW * p.prescaleX && h == kScreenH * p.prescaleY;
  return p;
}

// Mixes two pixels channel by channel; weight 0..256 is the share of b.
inline uint32_t mix(uint32_t a, uint32_t b, uint32_t weight) {
  const uint32_t keep = 256 - weight;
  const uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return rb | ag;
}

void fillBlack(uint32_t* out, int pitch, int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  for (int j = 0; j < h; ++j) std::fill_n(out + static_cast<ptrdiff_t>(y + j) * pitch + x, w, 0xFF000000u);
}

}  // namespace

Placement place(int mode, int outW, int outH) {
  if (outW <= 0 || outH <= 0) {
    Placement none;
    none.w = none.h = 0;
    return none;
  }
  if (mode == kFitStretch) return centred(outW, outH, outW, outH);
  if (mode == kFitWhole) {
    const int k = std::min(outW / kScreenW, outH / kScreenH);
    if (k >= 1) return centred(outW, outH, kScreenW * k, kScreenH * k);
  }
  // The largest 4:3 rectangle: the full height where the output is wider than 4:3, else the
  // full width.
  if (static_cast<int64_t>(outW) * 3 >= static_cast<int64_t>(outH) * 4) {
    return centred(outW, outH, std::min(outW, (outH * 4 + 1) / 3), outH);
  }
  return centred(outW, outH, outW, std::min(outH, (outW * 3 + 2) / 4));
}

// Output pixel i samples the picture enlarged k times at (i + 0.5) * (enlarged / out) - 0.5,
// mixing the two enlarged pixels around it as a graphics card's smooth scaling does; both lie
// in one block except where two blocks meet.
void SharpScaler::makeTaps(std::vector<Tap>& taps, int outSize, int pictureSize, int prescale) {
  taps.resize(static_cast<size_t>(outSize));
  const int enlarged = pictureSize * prescale;
  const double step = static_cast<double>(enlarged) / outSize;
  for (int i = 0; i < outSize; ++i) {
    double pos = (i + 0.5) * step - 0.5;
    pos = std::clamp(pos, 0.0, static_cast<double>(enlarged - 1));
    const int left = static_cast<int>(pos);
    const int from = left / prescale;
    int weight = 0;
    if (left + 1 < enlarged && (left + 1) / prescale != from) {
      weight = static_cast<int>(std::lround((pos - left) * 256.0));
    }
    Tap& t = taps[static_cast<size_t>(i)];
    if (weight >= 256) {
      t.from = static_cast<int16_t>(from + 1);
      t.weight = 0;
    } else {
      t.from = static_cast<int16_t>(from);
      t.weight = static_cast<uint16_t>(weight);
    }
  }
}

void SharpScaler::draw(const uint32_t* picture, uint32_t* out, int outW, int outH, int pitch, const Placement& at,
                       bool borders) {
  if (at.w <= 0 || at.h <= 0 || outW <= 0 || outH <= 0) return;
  if (!haveTables_ || at.w != made_.w || at.h != made_.h || at.prescaleX != made_.prescaleX ||
      at.prescaleY != made_.prescaleY) {
    makeTaps(columns_, at.w, kScreenW, at.prescaleX);
    makeTaps(rows_, at.h, kScreenH, at.prescaleY);
    mixedRow_.resize(kScreenW);
    made_ = at;
    haveTables_ = true;
  }
  // The part of the placement inside the output (a placement never exceeds it, but a caller's
  // rectangle might).
  const int x0 = std::max(0, at.x), y0 = std::max(0, at.y);
  const int x1 = std::min(outW, at.x + at.w), y1 = std::min(outH, at.y + at.h);
  if (borders) {
    fillBlack(out, pitch, 0, 0, outW, y0);
    fillBlack(out, pitch, 0, y1, outW, outH - y1);
    fillBlack(out, pitch, 0, y0, x0, y1 - y0);
    fillBlack(out, pitch, x1, y0, outW - x1, y1 - y0);
  }
  if (x0 >= x1 || y0 >= y1) return;

  const Tap* columns = columns_.data() + (x0 - at.x);
  const int width = x1 - x0;
  int mixedFrom = -1, mixedWeight = -1;
  const uint32_t* previousOut = nullptr;
  Tap previous{-1, 0};
  for (int y = y0; y < y1; ++y) {
    const Tap row = rows_[static_cast<size_t>(y - at.y)];
    uint32_t* dst = out + static_cast<ptrdiff_t>(y) * pitch + x0;
    if (previousOut && row.from == previous.from && row.weight == previous.weight) {
      // The same picture row mixed the same way: the row above again.
      std::memcpy(dst, previousOut, static_cast<size_t>(width) * 4);
      previousOut = dst;
      continue;
    }
    const uint32_t* src = picture + static_cast<ptrdiff_t>(row.from) * kScreenW;
    if (row.weight != 0) {
      if (row.from != mixedFrom || row.weight != mixedWeight) {
        const uint32_t* below = src + kScreenW;
        for (int i = 0; i < kScreenW; ++i) mixedRow_[static_cast<size_t>(i)] = mix(src[i], below[i], row.weight);
        mixedFrom = row.from;
        mixedWeight = row.weight;
      }
      src = mixedRow_.data();
    }
    for (int i = 0; i < width; ++i) {
      const Tap c = columns[i];
      dst[i] = c.weight ? mix(src[c.from], src[c.from + 1], c.weight) : src[c.from];
    }
    previousOut = dst;
    previous = row;
  }
}

}  // namespace plat::fit
