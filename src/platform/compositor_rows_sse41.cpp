// The compositor's row loops for every x86-64-v2 processor: four pixels at a time with SSE4.1.
#if !defined(__SSE4_1__)
#error "the compositor needs SSE4.1 (x86-64-v2); its sources are built with -march=x86-64-v2"
#endif

#define HB3_ROWS_TARGET
#define HB3_ROWS_AVX2 0
#include "platform/compositor_rows.inc"

namespace comp::rows {
constinit const RowSet kSse41Rows = makeRowSet("SSE4.1");
}  // namespace comp::rows
