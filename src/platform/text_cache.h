// The game font's glyph cache, shared by the desktop and the browser fonts: each character is
// drawn once by the backend into a coverage mask, grown by one pixel in all eight directions
// into its border mask (the desktop's edged text), and kept in a fixed cache; drawing text then
// only blends masks. plat::drawText and plat::textWidth are built on it (text_cache.cpp).
#pragma once

#include <cstdint>

namespace plat::detail {

// One character as the backend's font draws it: coverage 0..255 written into `body` (rows
// `pitch` bytes apart, at most maxW x maxH, already cleared), the drawn box's size and the pen's
// advance.
struct GlyphBody {
  int advance = 0;
  int w = 0;
  int h = 0;
};
using GlyphRenderer = GlyphBody (*)(uint32_t codepoint, uint8_t* body, int pitch, int maxW, int maxH);

// Starts an empty cache of cells `cellHeight` rows high (the face's height plus its border)
// whose glyphs `render` draws; text is drawn from then on.
void textCacheStart(int cellHeight, GlyphRenderer render);
// Forgets every glyph; text draws nothing until the next start.
void textCacheStop();

}  // namespace plat::detail
