// The glyph cache behind the game's text (text_cache.h): an open-addressing table from code
// point to a fixed cell of body and border masks, filled on first use by the backend's font.
#include "platform/text_cache.h"

#include <algorithm>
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

struct Glyph {
  uint32_t codepoint = 0;
  int advance = 0;
  int w = 0;  // body mask size; the border mask is (w + 2) x (h + 2) at (-1, -1)
  int h = 0;
};

struct TextCache {
  detail::GlyphRenderer render = nullptr;
  int cellH = 0;
  int glyphCount = 0;
  Glyph glyphs[kMaxGlyphs];
  int16_t hash[kHashSize];
  std::vector<uint8_t> bodies;  // kMaxGlyphs cells of kCellW x cellH
  std::vector<uint8_t> edges;

  void reset() {
    render = nullptr;
    cellH = 0;
    glyphCount = 0;
    std::memset(hash, 0xFF, sizeof(hash));
    std::vector<uint8_t>().swap(bodies);
    std::vector<uint8_t>().swap(edges);
  }
};

TextCache g_text;

size_t cellOffset(int index) { return static_cast<size_t>(index) * kCellW * g_text.cellH; }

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

// Draws a character into cell `index` through the backend and makes its border.
const Glyph* renderGlyph(uint32_t cp, int index) {
  TextCache& T = g_text;
  Glyph& g = T.glyphs[index];
  g = Glyph();
  g.codepoint = cp;
  uint8_t* body = T.bodies.data() + cellOffset(index);
  uint8_t* edge = T.edges.data() + cellOffset(index);
  std::memset(body, 0, static_cast<size_t>(kCellW) * T.cellH);
  std::memset(edge, 0, static_cast<size_t>(kCellW) * T.cellH);
  const detail::GlyphBody drawn = T.render(cp, body, kCellW, kCellW - 2, T.cellH - 2);
  g.advance = drawn.advance;
  if (cp == ' ' || cp == 0x3000) return &g;  // spaces draw nothing
  g.w = std::clamp(drawn.w, 0, kCellW - 2);
  g.h = std::clamp(drawn.h, 0, T.cellH - 2);
  // The border: the strongest body coverage within one pixel, in a mask one pixel larger on
  // every side.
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

// The cached glyph of a character, drawn on first use; null when the cache is full.
const Glyph* glyphFor(uint32_t cp, int* indexOut) {
  TextCache& T = g_text;
  if (!T.render) return nullptr;
  uint32_t h = (cp * 2654435761u) & (kHashSize - 1);
  for (int probe = 0; probe < kHashSize; ++probe) {
    const int16_t idx = T.hash[h];
    if (idx < 0) {
      if (T.glyphCount >= kMaxGlyphs) return nullptr;
      const int index = T.glyphCount++;
      T.hash[h] = static_cast<int16_t>(index);
      *indexOut = index;
      return renderGlyph(cp, index);
    }
    if (T.glyphs[idx].codepoint == cp) {
      *indexOut = idx;
      return &T.glyphs[idx];
    }
    h = (h + 1) & (kHashSize - 1);
  }
  return nullptr;
}

// The bytes of `length` that hold whole Shift-JIS characters.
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

void textCacheStart(int cellHeight, GlyphRenderer render) {
  g_text.reset();
  if (!render || cellHeight <= 2) return;
  g_text.render = render;
  g_text.cellH = cellHeight;
  g_text.bodies.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * cellHeight, 0);
  g_text.edges.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * cellHeight, 0);
}

void textCacheStop() { g_text.reset(); }

}  // namespace detail

void drawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
  if (!sjisText || !g_text.render || !drawing()) return;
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
      if (g->w > 0) {
        if (pass == 0) {
          comp::drawMask(canvas, g_text.edges.data() + cellOffset(index), g->w + 2, g->h + 2, kCellW, pen - 1, y - 1,
                         edgeColour);
        } else {
          comp::drawMask(canvas, g_text.bodies.data() + cellOffset(index), g->w, g->h, kCellW, pen, y, colour);
        }
      }
      pen += g->advance;
    }
  }
}

int textWidth(const char* sjisText, int length) {
  if (!sjisText || !g_text.render) return 0;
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
