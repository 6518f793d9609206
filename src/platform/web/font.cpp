// The game font in a browser: the shipped IPA Gothic file (in the content pack) becomes a
// FontFace, and the page draws each character once at 18 pixels on a small canvas; its
// coverage and a border mask (the coverage grown by one pixel in all eight directions, the
// desktop's edge) go into a fixed glyph cache, and drawing text only blends masks, as on the
// desktop.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

constexpr int kMaxGlyphs = 2048;  // distinct characters kept; the game uses far fewer
constexpr int kHashSize = 4096;   // open-addressing table, twice the glyph count
constexpr int kCellW = 40;        // widest glyph mask including its border
constexpr int kCellH = 24;        // an 18-pixel face's height plus the border
constexpr int kFontWaitMs = 5000; // the font file is already in memory; this only bounds a broken one

struct Glyph {
  uint32_t codepoint = 0;
  int advance = 0;
  int w = 0;  // body mask size; the border mask is (w + 2) x (h + 2) at (-1, -1)
  int h = 0;
};

struct FontState {
  bool ready = false;
  int glyphCount = 0;
  Glyph glyphs[kMaxGlyphs];
  int16_t hash[kHashSize];
  std::vector<uint8_t> bodies;  // kMaxGlyphs cells of kCellW x kCellH
  std::vector<uint8_t> edges;

  void reset() {
    ready = false;
    glyphCount = 0;
    std::memset(hash, 0xFF, sizeof(hash));
    std::vector<uint8_t>().swap(bodies);
    std::vector<uint8_t>().swap(edges);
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

// Decodes one UTF-8 character; advances i. Bad bytes give U+FFFD.
uint32_t nextCodepoint(const std::string& s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || i + n > s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = n == 1 ? c : n == 2 ? (c & 0x1Fu) : n == 3 ? (c & 0x0Fu) : (c & 0x07u);
  for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3Fu);
  i += n;
  return cp;
}

const Glyph* renderGlyph(uint32_t cp, int index) {
  FontState& F = g_font;
  Glyph& g = F.glyphs[index];
  g = Glyph();
  g.codepoint = cp;
  uint8_t* body = F.bodies.data() + static_cast<size_t>(index) * kCellW * kCellH;
  uint8_t* edge = F.edges.data() + static_cast<size_t>(index) * kCellW * kCellH;
  std::memset(body, 0, static_cast<size_t>(kCellW) * kCellH);
  std::memset(edge, 0, static_cast<size_t>(kCellW) * kCellH);
  // The page draws into the cell less its border; the masks keep the cell's row pitch.
  std::vector<uint8_t> drawn(static_cast<size_t>(kCellW - 2) * (kCellH - 2), 0);
  int box[2] = {0, 0};
  g.advance = pageGlyph(cp, drawn.data(), kCellW - 2, kCellH - 2, box);
  if (cp == ' ' || cp == 0x3000) return &g;  // spaces draw nothing
  g.w = std::min(box[0], kCellW - 2);
  g.h = std::min(box[1], kCellH - 2);
  for (int y = 0; y < g.h; ++y)
    std::memcpy(body + y * kCellW, drawn.data() + static_cast<size_t>(y) * (kCellW - 2), static_cast<size_t>(g.w));
  for (int y = 0; y < g.h + 2; ++y) {
    for (int x = 0; x < g.w + 2; ++x) {
      uint8_t m = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int by = y - 1 + dy, bx = x - 1 + dx;
          if (by < 0 || by >= g.h || bx < 0 || bx >= g.w) continue;
          m = std::max(m, body[by * kCellW + bx]);
        }
      }
      edge[y * kCellW + x] = m;
    }
  }
  return &g;
}

const Glyph* glyphFor(uint32_t cp, int* indexOut) {
  FontState& F = g_font;
  if (!F.ready) return nullptr;
  uint32_t h = (cp * 2654435761u) & (kHashSize - 1);
  for (int probe = 0; probe < kHashSize; ++probe) {
    const int16_t idx = F.hash[h];
    if (idx < 0) {
      if (F.glyphCount >= kMaxGlyphs) return nullptr;
      const int index = F.glyphCount++;
      F.hash[h] = static_cast<int16_t>(index);
      *indexOut = index;
      return renderGlyph(cp, index);
    }
    if (F.glyphs[idx].codepoint == cp) {
      *indexOut = idx;
      return &F.glyphs[idx];
    }
    h = (h + 1) & (kHashSize - 1);
  }
  return nullptr;
}

size_t wholeCharacters(const char* sjis, size_t length) {
  size_t i = 0;
  while (i < length) {
    const size_t step = text::isSjisLeadByte(static_cast<unsigned char>(sjis[i])) ? 2 : 1;
    if (i + step > length) break;
    i += step;
  }
  return i;
}

}  // namespace

namespace detail {

void fontInit() {
  g_font.reset();
  int state = 0;
  for (int waited = 0; (state = pageFontState()) == 0 && waited < kFontWaitMs; waited += 5) emscripten_sleep(5);
  if (state != 1) {
    std::fprintf(stderr, "hinataboshi3: no font found; text will not be drawn\n");
    return;
  }
  g_font.ready = true;
  g_font.bodies.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * kCellH, 0);
  g_font.edges.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * kCellH, 0);
}

void fontShutdown() { g_font.reset(); }

}  // namespace detail

const char* fontFamily() { return g_font.ready ? "IPAGothic" : ""; }

void drawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
  if (!sjisText || !g_font.ready) return;
  const std::string utf8 = text::sjisToUtf8(sjisText);
  comp::Canvas& canvas = detail::screen();
  // Borders first, then the glyphs, so a border never covers the neighbouring glyph.
  for (int pass = 0; pass < 2; ++pass) {
    int pen = x;
    size_t i = 0;
    while (i < utf8.size()) {
      const uint32_t cp = nextCodepoint(utf8, i);
      int index = 0;
      const Glyph* g = glyphFor(cp, &index);
      if (!g) continue;
      const size_t cell = static_cast<size_t>(index) * kCellW * kCellH;
      if (g->w > 0) {
        if (pass == 0) {
          comp::drawMask(canvas, g_font.edges.data() + cell, g->w + 2, g->h + 2, kCellW, pen - 1, y - 1, edgeColour);
        } else {
          comp::drawMask(canvas, g_font.bodies.data() + cell, g->w, g->h, kCellW, pen, y, colour);
        }
      }
      pen += g->advance;
    }
  }
}

int textWidth(const char* sjisText, int length) {
  if (!sjisText || !g_font.ready) return 0;
  size_t n = std::strlen(sjisText);
  if (length > 0 && static_cast<size_t>(length) < n) n = static_cast<size_t>(length);
  n = wholeCharacters(sjisText, n);
  const std::string utf8 = text::sjisToUtf8(std::string_view(sjisText, n));
  int width = 0;
  size_t i = 0;
  while (i < utf8.size()) {
    const uint32_t cp = nextCodepoint(utf8, i);
    int index = 0;
    const Glyph* g = glyphFor(cp, &index);
    if (g) width += g->advance;
  }
  return width;
}

}  // namespace plat
