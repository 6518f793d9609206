// The compositor's row loops: one run of canvas pixels blended with one run of source pixels,
// whatever the source is — a picture row read forwards or mirrored, the columns of a stretched
// picture, a turned picture sampled along a line, a single colour, or a glyph's coverage.
//
// The loops are built twice from one template (compositor_rows.inc): for SSE4.1, which every
// x86-64-v2 processor has, and for AVX2, used where the processor has it. Both sets give the
// same pixels; compositor.cpp picks one when the game starts. Not for use outside the compositor.
#pragma once

#include <cstdint>

namespace comp::rows {

// The blend of a run, worked out from the canvas mode and level (see compositor.h):
// "full" levels (255) need no scaling of the pixel alpha, and level 0 draws nothing at all, so
// callers skip those runs.
enum Op : int {
  kCopy,      // plain draw, or alpha blending at level 255
  kAlpha,     // alpha blending at a level 1..254
  kAdd,       // additive at a level 1..254
  kSub,       // subtractive at a level 1..254
  kAddFull,   // additive at level 255
  kSubFull,   // subtractive at level 255
  kOpCount
};

enum Source : int {
  kRow,             // px[0..n): one row of a picture
  kRowMirrored,     // px[0], px[-1], ...: a row read leftwards
  kColumns,         // px[columns[i]]: a row of a stretched picture
  kTurned,          // a turned picture sampled along a line (see u, v)
  kTurnedMirrored,  // the same, mirrored: column u shows the picture's column lastColumn - u
  kColour,          // one colour (its alpha is ignored: the pixel counts as opaque)
  kCoverage,        // colour with alpha coverage[i] (glyph masks)
  kSourceCount
};

struct Run {
  const uint32_t* px = nullptr;
  const int* columns = nullptr;
  const uint8_t* coverage = nullptr;
  uint32_t colour = 0;
  // kTurned: canvas pixel i shows texel (u + i*du, v + i*dv) in 32.32 fixed point (column, row),
  // every one of them inside the picture px; pitch in pixels, lastColumn its width - 1.
  int pitch = 0;
  int lastColumn = 0;
  int64_t u = 0, v = 0, du = 0, dv = 0;
  // Picture sources: false shows kKeyedGreen as opaque green instead of skipping it.
  bool keyed = true;
};

using RunFn = void (*)(uint32_t* dst, int n, const Run& run, uint32_t level);

struct RowSet {
  const char* name;
  RunFn run[kSourceCount][kOpCount];
};

extern const RowSet kSse41Rows;
extern const RowSet kAvx2Rows;

}  // namespace comp::rows
