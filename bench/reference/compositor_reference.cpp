// The software compositor as it stood before its blend, sprite and rotation loops were made
// fast, kept unchanged (namespace comp_ref) only to measure the game's compositor against it
// and to check that both draw the same pixels. Benchmarks only; never linked into the game.
// Built a second time with comp_ref defined as comp, it replaces the game's compositor in
// bench_field_frame_reference.

#include "reference/compositor_reference.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__SSSE3__)
#include <immintrin.h>
#endif

namespace comp_ref {

namespace {

// The widest row any draw works on; canvases are 640 pixels wide, screen images may be
// made larger but are never drawn into.
constexpr int kMaxRow = 4096;

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// One destination pixel blended with one source colour at effective alpha a (0..255).
template <int M>
inline uint32_t blendOne(uint32_t d, uint32_t s, uint32_t a) {
  const uint32_t sr = (s >> 16) & 255u, sg = (s >> 8) & 255u, sb = s & 255u;
  const uint32_t dr = (d >> 16) & 255u, dg = (d >> 8) & 255u, db = d & 255u;
  uint32_t r, g, b;
  if constexpr (M == kNone || M == kAlpha) {
    const uint32_t na = 255u - a;
    r = div255(sr * a + dr * na);
    g = div255(sg * a + dg * na);
    b = div255(sb * a + db * na);
  } else if constexpr (M == kAdd) {
    r = std::min(255u, dr + div255(sr * a));
    g = std::min(255u, dg + div255(sg * a));
    b = std::min(255u, db + div255(sb * a));
  } else {
    r = dr - std::min(dr, div255(sr * a));
    g = dg - std::min(dg, div255(sg * a));
    b = db - std::min(db, div255(sb * a));
  }
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

#if defined(__SSSE3__)
// Four pixels at once: channels widened to 16 bits, where every product and the rounded
// division by 255 fit (255 * 255 + 255 < 65536).
inline __m128i div255x16(__m128i x) {
  const __m128i t = _mm_add_epi16(x, _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

template <int M>
inline __m128i blendHalf(__m128i s, __m128i d, __m128i a) {
  if constexpr (M == kNone || M == kAlpha) {
    const __m128i na = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return div255x16(_mm_add_epi16(_mm_mullo_epi16(s, a), _mm_mullo_epi16(d, na)));
  } else if constexpr (M == kAdd) {
    return _mm_add_epi16(d, div255x16(_mm_mullo_epi16(s, a)));  // saturated by the pack
  } else {
    return _mm_subs_epu16(d, div255x16(_mm_mullo_epi16(s, a)));
  }
}

template <int M, bool Transparent>
inline __m128i blend4(__m128i s, __m128i d, __m128i p) {
  __m128i a = _mm_srli_epi32(s, 24);
  if constexpr (!Transparent) {
    const __m128i keyed = _mm_cmpeq_epi32(s, _mm_set1_epi32(static_cast<int>(kKeyedGreen)));
    a = _mm_or_si128(a, _mm_and_si128(keyed, _mm_set1_epi32(255)));
  }
  if constexpr (M != kNone) a = div255x16(_mm_mullo_epi16(a, p));
  const __m128i z = _mm_setzero_si128();
  const __m128i aLo = _mm_shuffle_epi8(a, _mm_setr_epi8(0, -1, 0, -1, 0, -1, 0, -1, 4, -1, 4, -1, 4, -1, 4, -1));
  const __m128i aHi = _mm_shuffle_epi8(a, _mm_setr_epi8(8, -1, 8, -1, 8, -1, 8, -1, 12, -1, 12, -1, 12, -1, 12, -1));
  const __m128i lo = blendHalf<M>(_mm_unpacklo_epi8(s, z), _mm_unpacklo_epi8(d, z), aLo);
  const __m128i hi = blendHalf<M>(_mm_unpackhi_epi8(s, z), _mm_unpackhi_epi8(d, z), aHi);
  return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(static_cast<int>(0xFF000000u)));
}
#endif

// Blends a row of image pixels onto the canvas.
template <int M, bool Transparent>
void blendRowT(uint32_t* __restrict dst, const uint32_t* __restrict src, int n, uint32_t p) {
  int i = 0;
#if defined(__SSSE3__)
  const __m128i pv = _mm_set1_epi32(static_cast<int>(p));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    // Runs of fully transparent pixels (sprite borders) cost only the test.
    if constexpr (Transparent) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_setzero_si128())) == 0xFFFF) continue;
    }
    // Plain draws of fully opaque pixels are a copy.
    if constexpr (M == kNone) {
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), _mm_set1_epi32(255))) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
        continue;
      }
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), blend4<M, Transparent>(s, d, pv));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t s = src[i];
    uint32_t a = s >> 24;
    if constexpr (!Transparent) a = (s == kKeyedGreen) ? 255u : a;
    if constexpr (M != kNone) a = div255(a * p);
    dst[i] = blendOne<M>(dst[i], s, a);
  }
}

template <bool Transparent>
void blendRowMode(int mode, uint32_t* dst, const uint32_t* src, int n, uint32_t p) {
  switch (mode) {
    case kAlpha: blendRowT<kAlpha, Transparent>(dst, src, n, p); break;
    case kAdd: blendRowT<kAdd, Transparent>(dst, src, n, p); break;
    case kSub: blendRowT<kSub, Transparent>(dst, src, n, p); break;
    default: blendRowT<kNone, Transparent>(dst, src, n, p); break;
  }
}

// A row of pixels from an image. `opaque` lets the plain mode copy it as it is.
inline void blendRow(const Canvas& c, uint32_t* dst, const uint32_t* src, int n, bool transparent, bool opaque) {
  if (n <= 0) return;
  if (c.mode == kNone && opaque) {
    std::memcpy(dst, src, static_cast<size_t>(n) * sizeof(uint32_t));
    return;
  }
  if (transparent) {
    blendRowMode<true>(c.mode, dst, src, n, static_cast<uint32_t>(c.param));
  } else {
    blendRowMode<false>(c.mode, dst, src, n, static_cast<uint32_t>(c.param));
  }
}

template <int M>
void spanT(uint32_t* dst, int n, uint32_t colour, uint32_t a) {
  for (int i = 0; i < n; ++i) dst[i] = blendOne<M>(dst[i], colour, a);
}

// A horizontal run [x1, x2) of one colour on row y, clipped.
void span(Canvas& c, int y, int x1, int x2, uint32_t colour) {
  if (y < c.clipY1 || y >= c.clipY2) return;
  x1 = std::max(x1, c.clipX1);
  x2 = std::min(x2, c.clipX2);
  if (x1 >= x2) return;
  uint32_t* dst = c.px + static_cast<size_t>(y) * c.w + x1;
  const int n = x2 - x1;
  const uint32_t p = static_cast<uint32_t>(c.param);
  switch (c.mode) {
    case kAlpha: spanT<kAlpha>(dst, n, colour, p); break;
    case kAdd: spanT<kAdd>(dst, n, colour, p); break;
    case kSub: spanT<kSub>(dst, n, colour, p); break;
    default: std::fill(dst, dst + n, colour | 0xFF000000u); break;
  }
}

inline void plot(Canvas& c, int x, int y, uint32_t colour) { span(c, y, x, x + 1, colour); }

}  // namespace

void Canvas::attach(uint32_t* pixels, int width, int height) {
  px = pixels;
  w = std::min(width, kMaxRow);
  h = height;
  resetClip();
  mode = kNone;
  param = 255;
}

void Canvas::setClip(int x1, int y1, int x2, int y2) {
  clipX1 = clampInt(std::min(x1, x2), 0, w);
  clipX2 = clampInt(std::max(x1, x2), 0, w);
  clipY1 = clampInt(std::min(y1, y2), 0, h);
  clipY2 = clampInt(std::max(y1, y2), 0, h);
}

void Canvas::resetClip() {
  clipX1 = 0;
  clipY1 = 0;
  clipX2 = w;
  clipY2 = h;
}

void Canvas::setBlend(int blendMode, int blendParam) {
  mode = (blendMode >= kNone && blendMode <= kSub) ? blendMode : kNone;
  param = clampInt(blendParam, 0, 255);
}

bool keyGreen(uint32_t* px, int count) {
  bool opaque = true;
  for (int i = 0; i < count; ++i) {
    if (px[i] == kOpaqueGreen) px[i] = kKeyedGreen;
    opaque &= (px[i] >> 24) == 255u;
  }
  return opaque;
}

void clear(Canvas& c, uint32_t colour) {
  std::fill(c.px, c.px + static_cast<size_t>(c.w) * c.h, colour | 0xFF000000u);
}

void drawPart(Canvas& c, const ImageView& src, int x, int y, int srcX, int srcY, int w, int h,
              bool transparent, bool mirrored) {
  if (!src.px) return;
  // Keep the source rectangle inside the picture; a cut on the left of a mirrored part
  // moves the picture's right end on screen.
  if (srcX < 0) {
    if (!mirrored) x -= srcX;
    w += srcX;
    srcX = 0;
  }
  if (srcY < 0) {
    y -= srcY;
    h += srcY;
    srcY = 0;
  }
  if (srcX + w > src.w) {
    if (mirrored) x += srcX + w - src.w;
    w = src.w - srcX;
  }
  if (srcY + h > src.h) h = src.h - srcY;
  if (w <= 0 || h <= 0) return;

  const int x1 = std::max(x, c.clipX1), x2 = std::min(x + w, c.clipX2);
  const int y1 = std::max(y, c.clipY1), y2 = std::min(y + h, c.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  const int n = x2 - x1;
  uint32_t temp[kMaxRow];
  for (int row = y1; row < y2; ++row) {
    const uint32_t* s = src.px + static_cast<size_t>(srcY + row - y) * src.pitch + srcX;
    uint32_t* d = c.px + static_cast<size_t>(row) * c.w + x1;
    if (!mirrored) {
      blendRow(c, d, s + (x1 - x), n, transparent, src.opaque);
    } else {
      // Screen column x + i shows source column w - 1 - i.
      const uint32_t* last = s + (w - 1 - (x1 - x));
      for (int i = 0; i < n; ++i) temp[i] = last[-i];
      blendRow(c, d, temp, n, transparent, src.opaque);
    }
  }
}

void drawStretched(Canvas& c, const ImageView& src, int x1, int y1, int x2, int y2, bool transparent) {
  if (!src.px || src.w <= 0 || src.h <= 0) return;
  const bool flipX = x2 < x1, flipY = y2 < y1;
  if (flipX) std::swap(x1, x2);
  if (flipY) std::swap(y1, y2);
  const int dw = x2 - x1, dh = y2 - y1;
  if (dw <= 0 || dh <= 0) return;
  const int cx1 = std::max(x1, c.clipX1), cx2 = std::min(x2, c.clipX2);
  const int cy1 = std::max(y1, c.clipY1), cy2 = std::min(y2, c.clipY2);
  if (cx1 >= cx2 || cy1 >= cy2) return;
  const int n = cx2 - cx1;
  // Each canvas pixel centre maps to source column floor((i + 0.5) * srcW / dstW).
  int columns[kMaxRow];
  for (int i = 0; i < n; ++i) {
    const int64_t k = cx1 - x1 + i;
    int sx = static_cast<int>(((2 * k + 1) * src.w) / (2 * static_cast<int64_t>(dw)));
    columns[i] = flipX ? src.w - 1 - sx : sx;
  }
  uint32_t temp[kMaxRow];
  for (int row = cy1; row < cy2; ++row) {
    const int64_t k = row - y1;
    int sy = static_cast<int>(((2 * k + 1) * src.h) / (2 * static_cast<int64_t>(dh)));
    if (flipY) sy = src.h - 1 - sy;
    const uint32_t* s = src.px + static_cast<size_t>(sy) * src.pitch;
    for (int i = 0; i < n; ++i) temp[i] = s[columns[i]];
    blendRow(c, c.px + static_cast<size_t>(row) * c.w + cx1, temp, n, transparent, src.opaque);
  }
}

void drawRotated(Canvas& c, const ImageView& src, double cx, double cy, double scale, double angle,
                 bool transparent, bool mirrored) {
  if (!src.px || src.w <= 0 || src.h <= 0 || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angle))
    return;
  const double cs = std::cos(angle), sn = std::sin(angle);
  const double inv = 1.0 / scale;
  const double hw = src.w * 0.5, hh = src.h * 0.5;
  // Rows the turned picture can touch.
  const double ey = (std::fabs(hw * sn) + std::fabs(hh * cs)) * scale;
  const double ex = (std::fabs(hw * cs) + std::fabs(hh * sn)) * scale;
  const int y1 = std::max(c.clipY1, static_cast<int>(std::floor(cy - ey)) - 1);
  const int y2 = std::min(c.clipY2, static_cast<int>(std::ceil(cy + ey)) + 1);
  const int bx1 = std::max(c.clipX1, static_cast<int>(std::floor(cx - ex)) - 1);
  const int bx2 = std::min(c.clipX2, static_cast<int>(std::ceil(cx + ex)) + 1);
  if (y1 >= y2 || bx1 >= bx2) return;

  // Source position of canvas pixel centre (x + 0.5, y + 0.5):
  //   u = ( dx*cos + dy*sin) / scale + w/2,  v = (-dx*sin + dy*cos) / scale + h/2
  // with dx, dy the offsets from (cx, cy). Along a row both move linearly.
  const double du = cs * inv, dv = -sn * inv;
  constexpr double kOne = 4294967296.0;  // 32.32 fixed point
  const int64_t fdu = std::llround(du * kOne), fdv = std::llround(dv * kOne);
  const uint64_t limU = static_cast<uint64_t>(src.w) << 32, limV = static_cast<uint64_t>(src.h) << 32;
  uint32_t temp[kMaxRow];

  auto solve = [](double f0, double df, double len, double& lo, double& hi) {
    // x range where 0 <= f0 + x*df < len (widened a little; pixels are checked exactly).
    if (std::fabs(df) < 1e-12) {
      if (f0 >= 0.0 && f0 < len) return true;
      return false;
    }
    double a = (0.0 - f0) / df, b = (len - f0) / df;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
    return true;
  };

  for (int y = y1; y < y2; ++y) {
    const double dy = y + 0.5 - cy;
    const double dx0 = bx1 + 0.5 - cx;
    const double u0 = (dx0 * cs + dy * sn) * inv + hw;
    const double v0 = (-dx0 * sn + dy * cs) * inv + hh;
    double lo = 0.0, hi = static_cast<double>(bx2 - bx1);
    if (!solve(u0, du, src.w, lo, hi) || !solve(v0, dv, src.h, lo, hi)) continue;
    if (lo > hi) continue;
    const int i1 = std::max(0, static_cast<int>(std::floor(lo)) - 1);
    const int i2 = std::min(bx2 - bx1, static_cast<int>(std::ceil(hi)) + 1);
    if (i1 >= i2) continue;
    const double us = u0 + i1 * du, vs = v0 + i1 * dv;
    int64_t fu = std::llround(us * kOne), fv = std::llround(vs * kOne);
    // Trim pixels whose centre falls outside the picture at either end of the span.
    int a = i1, b = i2;
    while (a < b && (static_cast<uint64_t>(fu) >= limU || static_cast<uint64_t>(fv) >= limV)) {
      ++a;
      fu += fdu;
      fv += fdv;
    }
    if (a >= b) continue;
    {
      int64_t eu = fu + (b - 1 - a) * fdu, ev = fv + (b - 1 - a) * fdv;
      while (b > a && (static_cast<uint64_t>(eu) >= limU || static_cast<uint64_t>(ev) >= limV)) {
        --b;
        eu -= fdu;
        ev -= fdv;
      }
    }
    const int n = b - a;
    if (n <= 0) continue;
    // A linear run that starts and ends inside a rectangle stays inside it.
    if (!mirrored) {
      for (int i = 0; i < n; ++i) {
        temp[i] = src.px[static_cast<ptrdiff_t>(fv >> 32) * src.pitch + static_cast<ptrdiff_t>(fu >> 32)];
        fu += fdu;
        fv += fdv;
      }
    } else {
      const uint32_t* right = src.px + (src.w - 1);
      for (int i = 0; i < n; ++i) {
        temp[i] = right[static_cast<ptrdiff_t>(fv >> 32) * src.pitch - static_cast<ptrdiff_t>(fu >> 32)];
        fu += fdu;
        fv += fdv;
      }
    }
    blendRow(c, c.px + static_cast<size_t>(y) * c.w + bx1 + a, temp, n, transparent, src.opaque);
  }
}

void fillRect(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int ya = std::max(y1, c.clipY1), yb = std::min(y2, c.clipY2);
  for (int y = ya; y < yb; ++y) span(c, y, x1, x2, colour);
}

void outlineRect(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 >= x2 || y1 >= y2) return;
  span(c, y1, x1, x2, colour);
  if (y2 - 1 > y1) span(c, y2 - 1, x1, x2, colour);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    plot(c, x1, y, colour);
    if (x2 - 1 > x1) plot(c, x2 - 1, y, colour);
  }
}

void line(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour) {
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  // Long lines far off the canvas are bounded by their own length; fine for game sizes.
  while (x != x2 || y != y2) {
    plot(c, x, y, colour);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void circle(Canvas& c, int cx, int cy, int r, uint32_t colour, bool filled) {
  if (r < 0) return;
  auto half = [](int radius, int dy) -> int {
    const int64_t q = static_cast<int64_t>(radius) * radius - static_cast<int64_t>(dy) * dy;
    if (q < 0) return -1;
    return static_cast<int>(std::sqrt(static_cast<double>(q)));
  };
  const int ya = std::max(-r, c.clipY1 - cy), yb = std::min(r, c.clipY2 - 1 - cy);
  for (int dy = ya; dy <= yb; ++dy) {
    const int ho = half(r, dy);
    if (filled) {
      span(c, cy + dy, cx - ho, cx + ho + 1, colour);
      continue;
    }
    // The ring: this row of the circle minus the row of the circle one pixel smaller.
    const int hi = r > 0 ? half(r - 1, dy) : -1;
    if (hi < 0) {
      span(c, cy + dy, cx - ho, cx + ho + 1, colour);
    } else {
      span(c, cy + dy, cx - ho, cx - hi, colour);
      span(c, cy + dy, cx + hi + 1, cx + ho + 1, colour);
    }
  }
}

void triangle(Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, bool filled) {
  if (!filled) {
    line(c, x1, y1, x2, y2, colour);
    line(c, x2, y2, x3, y3, colour);
    line(c, x3, y3, x1, y1, colour);
    return;
  }
  const int px[3] = {x1, x2, x3}, py[3] = {y1, y2, y3};
  const int ymin = std::max(c.clipY1, std::min({y1, y2, y3}));
  const int ymax = std::min(c.clipY2, std::max({y1, y2, y3}));
  for (int y = ymin; y < ymax; ++y) {
    const double yc = y + 0.5;
    double xl = 1e30, xr = -1e30;
    for (int e = 0; e < 3; ++e) {
      const int ax = px[e], ay = py[e], bx = px[(e + 1) % 3], by = py[(e + 1) % 3];
      if (ay == by) continue;
      const double lo = std::min(ay, by), hi = std::max(ay, by);
      if (yc < lo || yc >= hi) continue;
      const double x = ax + (yc - ay) * (bx - ax) / static_cast<double>(by - ay);
      xl = std::min(xl, x);
      xr = std::max(xr, x);
    }
    if (xl > xr) continue;
    // Pixels whose centre lies in [xl, xr).
    const int a = static_cast<int>(std::ceil(xl - 0.5));
    const int b = static_cast<int>(std::ceil(xr - 0.5));
    span(c, y, a, b, colour);
  }
}

void drawMask(Canvas& c, const uint8_t* mask, int w, int h, int pitch, int x, int y, uint32_t colour) {
  const int x1 = std::max(x, c.clipX1), x2 = std::min(x + w, c.clipX2);
  const int y1 = std::max(y, c.clipY1), y2 = std::min(y + h, c.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  const uint32_t p = c.mode == kNone ? 255u : static_cast<uint32_t>(c.param);
  for (int row = y1; row < y2; ++row) {
    const uint8_t* m = mask + static_cast<size_t>(row - y) * pitch + (x1 - x);
    uint32_t* d = c.px + static_cast<size_t>(row) * c.w + x1;
    for (int i = 0; i < x2 - x1; ++i) {
      if (!m[i]) continue;
      const uint32_t a = div255(m[i] * p);
      switch (c.mode) {
        case kAdd: d[i] = blendOne<kAdd>(d[i], colour, a); break;
        case kSub: d[i] = blendOne<kSub>(d[i], colour, a); break;
        default: d[i] = blendOne<kAlpha>(d[i], colour, a); break;
      }
    }
  }
}

void capture(const Canvas& c, int x1, int y1, int x2, int y2, uint32_t* dst, int dstW, int dstH) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  // Region pixels outside the canvas stay as they were in the image.
  const int sx1 = std::max(x1, 0), sx2 = std::min({x2, c.w, x1 + dstW});
  const int sy1 = std::max(y1, 0), sy2 = std::min({y2, c.h, y1 + dstH});
  if (sx1 >= sx2 || sy1 >= sy2) return;
  for (int y = sy1; y < sy2; ++y) {
    const uint32_t* s = c.px + static_cast<size_t>(y) * c.w + sx1;
    uint32_t* d = dst + static_cast<size_t>(y - y1) * dstW + (sx1 - x1);
    for (int i = 0; i < sx2 - sx1; ++i) {
      const uint32_t v = s[i] | 0xFF000000u;
      d[i] = v == kOpaqueGreen ? kKeyedGreen : v;
    }
  }
}

}  // namespace comp_ref
