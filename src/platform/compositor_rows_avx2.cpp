// The compositor's row loops for processors with AVX2: eight pixels at a time. Only this file's
// functions use AVX2, and the game calls them only after asking the processor (compositor.cpp).
// No FMA: the turned-picture set-up must round exactly as the SSE4.1 build does.
#ifdef __EMSCRIPTEN__
// WebAssembly has no AVX2: the set exists (as the 4-pixel loops) but is never chosen.
#define HB3_ROWS_TARGET
#define HB3_ROWS_AVX2 0
#else
#define HB3_ROWS_TARGET __attribute__((target("avx2")))
#define HB3_ROWS_AVX2 1
#endif
#include "platform/compositor_rows.inc"

namespace comp::rows {
constinit const RowSet kAvx2Rows = makeRowSet("AVX2");
}  // namespace comp::rows
