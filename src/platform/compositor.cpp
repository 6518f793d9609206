#include "platform/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include <immintrin.h>

#include "platform/compositor_rows.h"

namespace comp {

namespace {

// The widest row any draw works on; canvases are 640 pixels wide, screen images may be
// made larger but are never drawn into.
constexpr int kMaxRow = 4096;

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Functions using SSE4.1 say so, for tools that compile the platform sources with their own
// flags (the game builds the compositor for x86-64-v2, which has SSE4.1).
// WebAssembly builds take SSE4.1 as a whole (-msse4.1 over SIMD128) and know no such attribute.
#ifdef __EMSCRIPTEN__
#define HB3_SSE41
#else
#define HB3_SSE41 __attribute__((target("sse4.1")))
#endif

// ---- The row loops in use ------------------------------------------------------------------

bool processorHasAvx2() {
#ifdef __EMSCRIPTEN__
  return false;  // WebAssembly vectors are 128 bits wide
#else
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2");
#endif
}

const rows::RowSet* pickRows() {
  const char* wanted = std::getenv("HB3_SIMD");
  if (wanted && std::strcmp(wanted, "sse4.1") == 0) return &rows::kSse41Rows;
  return processorHasAvx2() ? &rows::kAvx2Rows : &rows::kSse41Rows;
}

// The compositor's only state: the set of row loops, chosen at the first draw.
struct CompositorState {
  const rows::RowSet* rows = nullptr;

  void reset() { rows = nullptr; }
};

CompositorState g_compositor;

inline const rows::RowSet& rowSet() {
  if (!g_compositor.rows) g_compositor.rows = pickRows();
  return *g_compositor.rows;
}

// The row blend for the canvas mode and level, or -1 when the draw would change nothing
// (every blend at level 0 leaves the canvas as it is).
inline int rowOp(const Canvas& c) {
  switch (c.mode) {
    case kAlpha: return c.param == 0 ? -1 : (c.param == 255 ? rows::kCopy : rows::kAlpha);
    case kAdd: return c.param == 0 ? -1 : (c.param == 255 ? rows::kAddFull : rows::kAdd);
    case kSub: return c.param == 0 ? -1 : (c.param == 255 ? rows::kSubFull : rows::kSub);
    default: return rows::kCopy;
  }
}

inline rows::RunFn runFor(rows::Source source, int op) { return rowSet().run[source][op]; }

// llround: halves away from zero; what cannot be represented (NaN, out of range) gives the
// processor's "integer indefinite", INT64_MIN, as the library does. Without branches: the
// fraction is as likely below a half as above it.
HB3_SSE41 inline int64_t roundToInt64(double x) {
  const __m128d v = _mm_set_sd(x);
  const __m128d whole = _mm_round_sd(v, v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
  // Exact: below 2^52 whole keeps x's integer part, above it x is whole.
  const __m128d fraction = _mm_sub_sd(v, whole);
  const __m128d one = _mm_set_sd(1.0);
  const __m128d up = _mm_and_pd(_mm_cmpge_sd(fraction, _mm_set_sd(0.5)), one);
  const __m128d down = _mm_and_pd(_mm_cmple_sd(fraction, _mm_set_sd(-0.5)), one);
  return _mm_cvttsd_si64(_mm_sub_sd(_mm_add_sd(whole, up), down));
}

// Narrows [lo, hi] to the x where 0 <= f0 + x*df < len (widened a little by rounding; the
// pixels are then checked exactly). False when no x qualifies.
inline bool solveInside(double f0, double df, double len, double& lo, double& hi) {
  if (std::fabs(df) < 1e-12) return f0 >= 0.0 && f0 < len;
  double a = (0.0 - f0) / df, b = (len - f0) / df;
  if (a > b) std::swap(a, b);
  lo = std::max(lo, a);
  hi = std::min(hi, b);
  return true;
}

// Where a canvas row's run of a turned picture starts: pixels [i1, i2) of the row (from the
// left of the picture's bounding box) may show the picture; (fu, fv) is the 32.32 source
// position of pixel i1. Trimmed to the exact pixels afterwards.
struct RowStart {
  int y, i1, i2;
  int64_t fu, fv;
};

// The floating-point part of a turned draw's rows. Each row is worked out exactly as one
// formula (the order of every operation fixed, so that each pixel samples the same texel
// however the rows are computed); starts() does two rows at a time with packed doubles.
struct TurnRows {
  static constexpr double kOne = 4294967296.0;  // 32.32 fixed point
  double dx0 = 0, cy = 0, cs = 0, sn = 0, inv = 0, hw = 0, hh = 0, du = 0, dv = 0;
  int w = 0, h = 0, span = 0;

  // One row; false when nothing of the picture falls on it.
  HB3_SSE41 bool single(int y, RowStart& out) const {
    const double dy = y + 0.5 - cy;
    const double u0 = (dx0 * cs + dy * sn) * inv + hw;
    const double v0 = (-dx0 * sn + dy * cs) * inv + hh;
    double lo = 0.0, hi = static_cast<double>(span);
    if (!solveInside(u0, du, w, lo, hi) || !solveInside(v0, dv, h, lo, hi)) return false;
    if (lo > hi) return false;
    const int i1 = std::max(0, static_cast<int>(std::floor(lo)) - 1);
    const int i2 = std::min(span, static_cast<int>(std::ceil(hi)) + 1);
    if (i1 >= i2) return false;
    const double us = u0 + i1 * du, vs = v0 + i1 * dv;
    out = {y, i1, i2, roundToInt64(us * kOne), roundToInt64(vs * kOne)};
    return true;
  }

  // solveInside for two rows: narrows lo and hi, and clears `inside` where no x qualifies.
  static void solveTwo(__m128d f0, double df, double len, __m128d& lo, __m128d& hi, __m128d& inside) {
    const __m128d zero = _mm_setzero_pd(), limit = _mm_set1_pd(len);
    if (std::fabs(df) < 1e-12) {
      inside = _mm_and_pd(inside, _mm_and_pd(_mm_cmpge_pd(f0, zero), _mm_cmplt_pd(f0, limit)));
      return;
    }
    const __m128d step = _mm_set1_pd(df);
    __m128d a = _mm_div_pd(_mm_sub_pd(zero, f0), step), b = _mm_div_pd(_mm_sub_pd(limit, f0), step);
    // a > b exactly when the step is negative (the rounded subtractions and divisions keep the
    // order); where they are equal, or not numbers, swapping changes nothing.
    if (df < 0) std::swap(a, b);
    // std::max(lo, a) and std::min(hi, b): lo and hi stay when a or b is not a number.
    lo = _mm_max_pd(a, lo);
    hi = _mm_min_pd(b, hi);
  }

  // roundToInt64 of both halves.
  HB3_SSE41 static void roundTwo(__m128d x, int64_t& first, int64_t& second) {
    const __m128d whole = _mm_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m128d fraction = _mm_sub_pd(x, whole);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d up = _mm_and_pd(_mm_cmpge_pd(fraction, _mm_set1_pd(0.5)), one);
    const __m128d down = _mm_and_pd(_mm_cmple_pd(fraction, _mm_set1_pd(-0.5)), one);
    const __m128d r = _mm_sub_pd(_mm_add_pd(whole, up), down);
    first = _mm_cvttsd_si64(r);
    second = _mm_cvttsd_si64(_mm_unpackhi_pd(r, r));
  }

  // Rows [from, to) into out; returns how many have pixels.
  HB3_SSE41 int starts(int from, int to, RowStart* out) const {
    int count = 0;
    int y = from;
    const __m128d half = _mm_set1_pd(0.5), fixedOne = _mm_set1_pd(kOne);
    const __m128d dx0cs = _mm_set1_pd(dx0 * cs), dx0sn = _mm_set1_pd(-dx0 * sn);
    for (; y + 1 < to; y += 2) {
      const __m128d dy = _mm_sub_pd(_mm_add_pd(_mm_cvtepi32_pd(_mm_setr_epi32(y, y + 1, 0, 0)), half), _mm_set1_pd(cy));
      const __m128d u0 = _mm_add_pd(_mm_mul_pd(_mm_add_pd(dx0cs, _mm_mul_pd(dy, _mm_set1_pd(sn))), _mm_set1_pd(inv)),
                                    _mm_set1_pd(hw));
      const __m128d v0 = _mm_add_pd(_mm_mul_pd(_mm_add_pd(dx0sn, _mm_mul_pd(dy, _mm_set1_pd(cs))), _mm_set1_pd(inv)),
                                    _mm_set1_pd(hh));
      __m128d lo = _mm_setzero_pd(), hi = _mm_set1_pd(static_cast<double>(span));
      __m128d inside = _mm_castsi128_pd(_mm_set1_epi32(-1));
      solveTwo(u0, du, w, lo, hi, inside);
      solveTwo(v0, dv, h, lo, hi, inside);
      inside = _mm_and_pd(inside, _mm_cmple_pd(lo, hi));
      const int rowsIn = _mm_movemask_pd(inside);
      if (rowsIn == 0) continue;
      const __m128i i1 = _mm_max_epi32(_mm_sub_epi32(_mm_cvttpd_epi32(_mm_floor_pd(lo)), _mm_set1_epi32(1)), _mm_setzero_si128());
      const __m128i i2 = _mm_min_epi32(_mm_add_epi32(_mm_cvttpd_epi32(_mm_ceil_pd(hi)), _mm_set1_epi32(1)), _mm_set1_epi32(span));
      const __m128d start = _mm_cvtepi32_pd(i1);
      int64_t fu[2], fv[2];
      roundTwo(_mm_mul_pd(_mm_add_pd(u0, _mm_mul_pd(start, _mm_set1_pd(du))), fixedOne), fu[0], fu[1]);
      roundTwo(_mm_mul_pd(_mm_add_pd(v0, _mm_mul_pd(start, _mm_set1_pd(dv))), fixedOne), fv[0], fv[1]);
      const int a[2] = {_mm_cvtsi128_si32(i1), _mm_extract_epi32(i1, 1)};
      const int b[2] = {_mm_cvtsi128_si32(i2), _mm_extract_epi32(i2, 1)};
      for (int k = 0; k < 2; ++k) {
        if ((rowsIn >> k & 1) && a[k] < b[k]) out[count++] = {y + k, a[k], b[k], fu[k], fv[k]};
      }
    }
    if (y < to && single(y, out[count])) ++count;
    return count;
  }
};

// A horizontal run [x1, x2) of one colour on row y, clipped.
void span(Canvas& c, int y, int x1, int x2, uint32_t colour) {
  if (y < c.clipY1 || y >= c.clipY2) return;
  x1 = std::max(x1, c.clipX1);
  x2 = std::min(x2, c.clipX2);
  if (x1 >= x2) return;
  const int op = rowOp(c);
  if (op < 0) return;
  uint32_t* dst = c.px + static_cast<size_t>(y) * c.w + x1;
  if (op == rows::kCopy) {
    std::fill(dst, dst + (x2 - x1), colour | 0xFF000000u);
    return;
  }
  rows::Run run;
  run.colour = colour;
  runFor(rows::kColour, op)(dst, x2 - x1, run, static_cast<uint32_t>(c.param));
}

inline void plot(Canvas& c, int x, int y, uint32_t colour) { span(c, y, x, x + 1, colour); }

}  // namespace

bool useSimd(Simd set) {
  if (set == Simd::kAvx2) {
    if (!processorHasAvx2()) return false;
    g_compositor.rows = &rows::kAvx2Rows;
  } else {
    g_compositor.rows = &rows::kSse41Rows;
  }
  return true;
}

const char* simdName() { return rowSet().name; }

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
  PartRect r{x, y, srcX, srcY, w, h};
  if (!fitPart(r, src.w, src.h, mirrored)) return;
  x = r.x;
  y = r.y;
  srcX = r.srcX;
  srcY = r.srcY;
  w = r.w;
  h = r.h;

  const int x1 = std::max(x, c.clipX1), x2 = std::min(x + w, c.clipX2);
  const int y1 = std::max(y, c.clipY1), y2 = std::min(y + h, c.clipY2);
  if (x1 >= x2 || y1 >= y2) return;
  const int op = rowOp(c);
  if (op < 0) return;
  const int n = x2 - x1;
  const uint32_t level = static_cast<uint32_t>(c.param);
  rows::Run run;
  run.keyed = transparent;
  const rows::RunFn blend = runFor(mirrored ? rows::kRowMirrored : rows::kRow, op);
  // An opaque picture in a plain draw is copied row by row.
  const bool copy = !mirrored && op == rows::kCopy && src.opaque;
  // A transparent draw changes nothing where the picture's alpha is 0: each row only blends
  // the span that holds something.
  const int16_t* spans = transparent && !mirrored ? src.rows : nullptr;
  for (int row = y1; row < y2; ++row) {
    const uint32_t* s = src.px + static_cast<size_t>(srcY + row - y) * src.pitch + srcX;
    uint32_t* d = c.px + static_cast<size_t>(row) * c.w + x1;
    if (copy) {
      std::memcpy(d, s + (x1 - x), static_cast<size_t>(n) * sizeof(uint32_t));
      continue;
    }
    if (spans) {
      const int16_t* span = spans + 2 * (srcY + row - y);
      const int from = std::max(x1, x + span[0] - srcX), to = std::min(x2, x + span[1] - srcX);
      if (from >= to) continue;
      run.px = s + (from - x);
      blend(d + (from - x1), to - from, run, level);
      continue;
    }
    // Mirrored, screen column x + i shows source column w - 1 - i.
    run.px = mirrored ? s + (w - 1 - (x1 - x)) : s + (x1 - x);
    blend(d, n, run, level);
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
  const int op = rowOp(c);
  if (op < 0) return;
  const int n = cx2 - cx1;
  // Each canvas pixel centre maps to source column floor((i + 0.5) * srcW / dstW).
  int columns[kMaxRow];
  for (int i = 0; i < n; ++i) {
    const int64_t k = cx1 - x1 + i;
    int sx = static_cast<int>(((2 * k + 1) * src.w) / (2 * static_cast<int64_t>(dw)));
    columns[i] = flipX ? src.w - 1 - sx : sx;
  }
  rows::Run run;
  run.keyed = transparent;
  run.columns = columns;
  const rows::RunFn blend = runFor(rows::kColumns, op);
  for (int row = cy1; row < cy2; ++row) {
    const int64_t k = row - y1;
    int sy = static_cast<int>(((2 * k + 1) * src.h) / (2 * static_cast<int64_t>(dh)));
    if (flipY) sy = src.h - 1 - sy;
    run.px = src.px + static_cast<size_t>(sy) * src.pitch;
    blend(c.px + static_cast<size_t>(row) * c.w + cx1, n, run, static_cast<uint32_t>(c.param));
  }
}

HB3_SSE41 void drawRotated(Canvas& c, const ImageView& src, double cx, double cy, double scale, double angle,
                           bool transparent, bool mirrored) {
  if (!src.px || src.w <= 0 || src.h <= 0 || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(angle))
    return;
  const double cs = std::cos(angle), sn = std::sin(angle);
  // Unturned at scale 1 about a centre on a whole or half pixel (every centre the game gives):
  // canvas pixel x samples column x + 0.5 - cx + w/2 exactly, so the picture lands whole at a
  // whole-pixel offset, as a plain draw puts it.
  auto onHalfPixel = [](double v) { return std::fabs(v) < 1e9 && v * 2 == std::floor(v * 2); };
  if (scale == 1.0 && cs == 1.0 && sn == 0.0 && onHalfPixel(cx) && onHalfPixel(cy)) {
    auto floorHalf = [](int64_t twice) { return twice >= 0 ? twice / 2 : -((1 - twice) / 2); };
    const int64_t left = -floorHalf(1 - static_cast<int64_t>(cx * 2) + src.w);
    const int64_t top = -floorHalf(1 - static_cast<int64_t>(cy * 2) + src.h);
    drawPart(c, src, static_cast<int>(left), static_cast<int>(top), 0, 0, src.w, src.h, transparent, mirrored);
    return;
  }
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
  const int64_t fdu = roundToInt64(du * TurnRows::kOne), fdv = roundToInt64(dv * TurnRows::kOne);
  const uint64_t limU = static_cast<uint64_t>(src.w) << 32, limV = static_cast<uint64_t>(src.h) << 32;
  const int op = rowOp(c);
  if (op < 0) return;
  // The row loops address texels with 32-bit offsets; a picture too big for them (none the
  // game has) is sampled here one pixel at a time.
  const bool hugePicture = static_cast<int64_t>(src.pitch) * src.h + src.w > INT32_MAX;
  rows::Run run;
  run.keyed = transparent;
  run.pitch = src.pitch;
  run.px = src.px;
  run.lastColumn = src.w - 1;
  run.du = fdu;
  run.dv = fdv;
  const rows::RunFn blend = runFor(mirrored ? rows::kTurnedMirrored : rows::kTurned, op);
  const rows::RunFn blendRow = runFor(rows::kRow, op);
  // Turned by a whole or half turn at scale 1 (steps of exactly one texel along a picture row),
  // a run reads a picture row forwards or backwards.
  constexpr int64_t kTexel = int64_t{1} << 32;
  const bool alongRows = fdv == 0 && (fdu == kTexel || fdu == -kTexel);
  const rows::RunFn blendAlongRow = runFor((fdu > 0) != mirrored ? rows::kRow : rows::kRowMirrored, op);
  rows::Run rowRun;
  rowRun.keyed = transparent;

  // Rows are worked out in batches: first where each row's run of pixels starts and its
  // source position there (floating point, two rows at a time), then each run is trimmed
  // exactly in fixed point and drawn.
  TurnRows turn;
  turn.dx0 = bx1 + 0.5 - cx;
  turn.cy = cy;
  turn.cs = cs;
  turn.sn = sn;
  turn.inv = inv;
  turn.hw = hw;
  turn.hh = hh;
  turn.du = du;
  turn.dv = dv;
  turn.w = src.w;
  turn.h = src.h;
  turn.span = bx2 - bx1;
  constexpr int kBatch = 32;
  RowStart starts[kBatch];
  const uint32_t level = static_cast<uint32_t>(c.param);
  for (int batchY = y1; batchY < y2; batchY += kBatch) {
    const int count = turn.starts(batchY, std::min(y2, batchY + kBatch), starts);
    for (int k = 0; k < count; ++k) {
      const RowStart& r = starts[k];
      uint64_t fu = static_cast<uint64_t>(r.fu), fv = static_cast<uint64_t>(r.fv);
      // Trim pixels whose centre falls outside the picture at either end of the span.
      int a = r.i1, b = r.i2;
      while (a < b && (fu >= limU || fv >= limV)) {
        ++a;
        fu += static_cast<uint64_t>(fdu);
        fv += static_cast<uint64_t>(fdv);
      }
      if (a >= b) continue;
      const uint64_t steps = static_cast<uint64_t>(b - 1 - a);
      uint64_t eu = fu + steps * static_cast<uint64_t>(fdu), ev = fv + steps * static_cast<uint64_t>(fdv);
      while (b > a && (eu >= limU || ev >= limV)) {
        --b;
        eu -= static_cast<uint64_t>(fdu);
        ev -= static_cast<uint64_t>(fdv);
      }
      const int n = b - a;
      if (n <= 0) continue;
      // A linear run that starts and ends inside a rectangle stays inside it.
      uint32_t* d = c.px + static_cast<size_t>(r.y) * c.w + bx1 + a;
      if (alongRows) {
        // Unturned (or half-turned) at scale 1: consecutive texels of one picture row.
        const uint32_t col = static_cast<uint32_t>(fu >> 32);
        rowRun.px = src.px + static_cast<size_t>(fv >> 32) * src.pitch + (mirrored ? src.w - 1 - col : col);
        blendAlongRow(d, n, rowRun, level);
        continue;
      }
      if (!hugePicture) {
        run.u = static_cast<int64_t>(fu);
        run.v = static_cast<int64_t>(fv);
        blend(d, n, run, level);
        continue;
      }
      uint32_t temp[kMaxRow];
      for (int i = 0; i < n; ++i) {
        const ptrdiff_t col = static_cast<ptrdiff_t>(fu >> 32), row = static_cast<ptrdiff_t>(fv >> 32);
        temp[i] = src.px[row * src.pitch + (mirrored ? src.w - 1 - col : col)];
        fu += static_cast<uint64_t>(fdu);
        fv += static_cast<uint64_t>(fdv);
      }
      rowRun.px = temp;
      blendRow(d, n, rowRun, level);
    }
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
  // Coverage is the pixel's alpha: a plain draw blends by it alone, the others scale it.
  const int op = rowOp(c);
  if (op < 0) return;
  rows::Run run;
  run.colour = colour;
  const rows::RunFn blend = runFor(rows::kCoverage, op);
  for (int row = y1; row < y2; ++row) {
    run.coverage = mask + static_cast<size_t>(row - y) * pitch + (x1 - x);
    blend(c.px + static_cast<size_t>(row) * c.w + x1, x2 - x1, run, static_cast<uint32_t>(c.param));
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

}  // namespace comp
