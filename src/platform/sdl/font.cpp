// The game font: a Japanese Gothic TrueType face at 18 pixels, drawn "edged" (a one-pixel
// border in the edge colour around every glyph).
//
// Rendering a glyph with SDL_ttf costs hundreds of microseconds, so each character is
// rendered once into a coverage mask plus a border mask (the mask grown by one pixel in all
// eight directions) and kept in a fixed glyph cache; drawing text only blends masks.
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

constexpr int kFontSize = 18;
constexpr int kMaxGlyphs = 2048;       // distinct characters kept; the game uses far fewer
constexpr int kHashSize = 4096;        // open-addressing table, twice the glyph count
constexpr int kCellW = 40;             // widest glyph mask including its border

// The game's face: IPA Gothic, which the game's install script puts on the system. fontconfig
// finds it by name wherever the distribution keeps it; the files below are the fallbacks.
constexpr const char* kFontFamily = "IPAGothic";

const char* const kFontFiles[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
};

struct Glyph {
  uint32_t codepoint = 0;
  int advance = 0;
  int w = 0;  // body mask size; the border mask is (w + 2) x (h + 2) at (-1, -1)
  int h = 0;
};

struct FontState {
  TTF_Font* font = nullptr;
  bool ttfStarted = false;
  int cellH = 0;
  int glyphCount = 0;
  Glyph glyphs[kMaxGlyphs];
  int16_t hash[kHashSize];
  std::vector<uint8_t> bodies;  // kMaxGlyphs cells of kCellW x cellH
  std::vector<uint8_t> edges;

  void reset() {
    font = nullptr;
    ttfStarted = false;
    cellH = 0;
    glyphCount = 0;
    std::memset(hash, 0xFF, sizeof(hash));
    std::vector<uint8_t>().swap(bodies);
    std::vector<uint8_t>().swap(edges);
  }
};

FontState g_font;

// The file of an installed face of exactly this family, or "" when there is none (fontconfig
// answers every question with its nearest face, so the family it gives back is checked).
std::string fileOfFamily(const char* family) {
  std::string file;
  if (!FcInit()) return file;
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!want) return file;
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* got = FcFontMatch(nullptr, want, &result);
  if (got) {
    FcChar8* name = nullptr;
    bool same = false;
    for (int i = 0; FcPatternGetString(got, FC_FAMILY, i, &name) == FcResultMatch; ++i)
      same = same || std::strcmp(reinterpret_cast<const char*>(name), family) == 0;
    FcChar8* path = nullptr;
    if (same && FcPatternGetString(got, FC_FILE, 0, &path) == FcResultMatch) file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(got);
  }
  FcPatternDestroy(want);
  FcFini();  // the answer is all the game needs from fontconfig
  return file;
}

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

// Renders a character into the next free cell. Null when the cache is full or the font
// has nothing for it.
const Glyph* renderGlyph(uint32_t cp, int index) {
  FontState& F = g_font;
  Glyph& g = F.glyphs[index];
  g = Glyph();
  g.codepoint = cp;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(F.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  uint8_t* body = F.bodies.data() + static_cast<size_t>(index) * kCellW * F.cellH;
  uint8_t* edge = F.edges.data() + static_cast<size_t>(index) * kCellW * F.cellH;
  std::memset(body, 0, static_cast<size_t>(kCellW) * F.cellH);
  std::memset(edge, 0, static_cast<size_t>(kCellW) * F.cellH);
  if (cp == ' ' || cp == 0x3000) return &g;  // spaces draw nothing
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderGlyph32_Blended(F.font, cp, white);
  if (!s) return &g;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!conv) return &g;
  g.w = std::min(conv->w, kCellW - 2);
  g.h = std::min(conv->h, F.cellH - 2);
  SDL_LockSurface(conv);
  for (int y = 0; y < g.h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < g.w; ++x) body[y * kCellW + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  // The border: the strongest body coverage within one pixel, in a mask one pixel larger
  // on every side.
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

// The cached glyph of a character, rendered on first use.
const Glyph* glyphFor(uint32_t cp, int* indexOut) {
  FontState& F = g_font;
  if (!F.font) return nullptr;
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

void fontInit() {
  g_font.reset();
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "hinataboshi3: SDL_ttf cannot start: %s\n", TTF_GetError());
    return;
  }
  g_font.ttfStarted = true;
  // Asked once per run: the installed fonts do not change while the game runs.
  static const std::string installed = fileOfFamily(kFontFamily);
  if (!installed.empty()) g_font.font = TTF_OpenFont(installed.c_str(), kFontSize);
  for (const char* path : kFontFiles) {
    if (g_font.font) break;
    g_font.font = TTF_OpenFont(path, kFontSize);
  }
  if (!g_font.font) {
    std::fprintf(stderr, "hinataboshi3: no font found; text will not be drawn\n");
    return;
  }
  TTF_SetFontHinting(g_font.font, TTF_HINTING_NORMAL);
  g_font.cellH = TTF_FontHeight(g_font.font) + 2;
  g_font.bodies.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * g_font.cellH, 0);
  g_font.edges.assign(static_cast<size_t>(kMaxGlyphs) * kCellW * g_font.cellH, 0);
}

void fontShutdown() {
  if (g_font.font) TTF_CloseFont(g_font.font);
  if (g_font.ttfStarted) TTF_Quit();
  g_font.reset();
}

}  // namespace detail

const char* fontFamily() {
  const char* name = g_font.font ? TTF_FontFaceFamilyName(g_font.font) : nullptr;
  return name ? name : "";
}

void drawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour) {
  if (!sjisText || !g_font.font || !drawing()) return;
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
      const size_t cell = static_cast<size_t>(index) * kCellW * g_font.cellH;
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
  if (!sjisText || !g_font.font) return 0;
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
