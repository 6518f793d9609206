// The game font in a browser: the shipped IPA Gothic file (in the content pack) becomes a
// FontFace, and the page draws each character once at 18 pixels on a small canvas into the
// glyph cache the desktop shares (text_cache.h), which makes the border and draws the text.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/text_cache.h"

namespace plat {

namespace {

constexpr int kCellH = 24;        // an 18-pixel face's height plus the border
constexpr int kFontWaitMs = 5000; // the font file is already in memory; this only bounds a broken one

struct FontState {
  bool ready = false;
  std::vector<uint8_t> drawn;  // the page's drawing of one character, rows maxW apart

  void reset() {
    ready = false;
    std::vector<uint8_t>().swap(drawn);
  }
};

FontState g_font;

// 1 loaded, 0 still loading, -1 failed.
EM_JS(int, pageFontState, (), {
  if (HB3.fontReady) return 1;
  if (HB3.fontFailed) return -1;
  if (!HB3.fontLoading) {
    HB3.fontLoading = true;
    HB3.loadFont();
  }
  return HB3.fontReady ? 1 : (HB3.fontFailed ? -1 : 0);
});
EM_JS(int, pageGlyph, (uint32_t cp, uint8_t* cell, int cellW, int cellH, int* box),
      { return HB3.glyph(cp, cell, cellW, cellH, box); });

// The page draws one character into a maxW x maxH canvas; its coverage goes into the cache's
// cell (text_cache.h), which keeps its own row pitch.
detail::GlyphBody renderGlyph(uint32_t cp, uint8_t* body, int pitch, int maxW, int maxH) {
  std::vector<uint8_t>& drawn = g_font.drawn;
  drawn.assign(static_cast<size_t>(maxW) * maxH, 0);
  int box[2] = {0, 0};
  detail::GlyphBody g;
  g.advance = pageGlyph(cp, drawn.data(), maxW, maxH, box);
  g.w = std::min(box[0], maxW);
  g.h = std::min(box[1], maxH);
  for (int y = 0; y < g.h; ++y)
    std::memcpy(body + y * pitch, drawn.data() + static_cast<size_t>(y) * maxW, static_cast<size_t>(g.w));
  return g;
}

}  // namespace

namespace detail {

void fontInit() {
  textCacheStop();
  g_font.reset();
  int state = 0;
  for (int waited = 0; (state = pageFontState()) == 0 && waited < kFontWaitMs; waited += 5) emscripten_sleep(5);
  if (state != 1) {
    std::fprintf(stderr, "hinataboshi3: no font found; text will not be drawn\n");
    return;
  }
  g_font.ready = true;
  textCacheStart(kCellH, renderGlyph);
}

void fontShutdown() {
  textCacheStop();
  g_font.reset();
}

}  // namespace detail

const char* fontFamily() { return g_font.ready ? "IPAGothic" : ""; }

}  // namespace plat
