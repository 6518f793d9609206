// The game font: a Japanese Gothic TrueType face at 18 pixels, drawn "edged" (a one-pixel
// border in the edge colour around every glyph).
//
// Rendering a glyph with SDL_ttf costs hundreds of microseconds, so each character is
// rendered once into the shared glyph cache (text_cache.h), which makes its border and draws
// the text.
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
#include "platform/text_cache.h"

namespace plat {

namespace {

constexpr int kFontSize = 18;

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

struct FontState {
  TTF_Font* font = nullptr;
  bool ttfStarted = false;

  void reset() {
    font = nullptr;
    ttfStarted = false;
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

// Draws one character with SDL_ttf into the cache's cell (text_cache.h).
detail::GlyphBody renderGlyph(uint32_t cp, uint8_t* body, int pitch, int maxW, int maxH) {
  detail::GlyphBody g;
  int minx, maxx, miny, maxy, advance = 0;
  if (TTF_GlyphMetrics32(g_font.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
  if (cp == ' ' || cp == 0x3000) return g;  // spaces draw nothing
  const SDL_Color white = {255, 255, 255, 255};
  SDL_Surface* s = TTF_RenderGlyph32_Blended(g_font.font, cp, white);
  if (!s) return g;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!conv) return g;
  g.w = std::min(conv->w, maxW);
  g.h = std::min(conv->h, maxH);
  SDL_LockSurface(conv);
  for (int y = 0; y < g.h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(conv->pixels) + y * conv->pitch);
    for (int x = 0; x < g.w; ++x) body[y * pitch + x] = static_cast<uint8_t>(row[x] >> 24);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return g;
}

}  // namespace

namespace detail {

void fontInit() {
  textCacheStop();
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
  textCacheStart(TTF_FontHeight(g_font.font) + 2, renderGlyph);
}

void fontShutdown() {
  textCacheStop();
  if (g_font.font) TTF_CloseFont(g_font.font);
  if (g_font.ttfStarted) TTF_Quit();
  g_font.reset();
}

}  // namespace detail

const char* fontFamily() {
  const char* name = g_font.font ? TTF_FontFaceFamilyName(g_font.font) : nullptr;
  return name ? name : "";
}

}  // namespace plat
