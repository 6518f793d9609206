// The compositor's row loops for every x86-64-v2 processor: four pixels at a time with SSE4.1.
// (The game builds the compositor for x86-64-v2 anyway; the attribute lets tools that compile
// the platform sources with their own flags build it too.)
#ifdef __EMSCRIPTEN__
#define HB3_ROWS_TARGET  // WebAssembly: the whole build has -msse4.1
#else
#define HB3_ROWS_TARGET __attribute__((target("sse4.1")))
#endif
#define HB3_ROWS_AVX2 0
#include "platform/compositor_rows.inc"

namespace comp::rows {
constinit const RowSet kSse41Rows = makeRowSet("SSE4.1");
}  // namespace comp::rows
