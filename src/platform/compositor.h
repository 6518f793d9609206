// The software compositor: every picture of the game is put together here, pixel by pixel,
// in a 32-bit 0xAARRGGBB canvas. No SDL: the same code draws with or without a window, so
// headless pictures are exactly what the player would see.
//
// Blending (per colour channel, s source, d destination, a the source pixel's alpha, p the
// blend parameter, x/255 rounded to nearest):
//   none      d' = (s*a + d*(255-a)) / 255             (an opaque pixel simply replaces d)
//   alpha     e = a*p/255;  d' = (s*e + d*(255-e)) / 255
//   additive  d' = min(255, d + s*(a*p/255)/255)
//   subtract  d' = max(0,   d - s*(a*p/255)/255)
// The canvas keeps alpha 255 in every pixel (draws rely on it: a pixel they leave alone is
// not rewritten).
//
// Images carry their own alpha. Pure green (0, 255, 0) pixels are stored as kKeyedGreen
// (alpha 0, colour still green): a transparent draw skips them like any alpha-0 pixel, a
// non-transparent draw shows them as opaque green.
#pragma once

#include <cstdint>

namespace comp {

constexpr uint32_t kKeyedGreen = 0x0000FF00u;
constexpr uint32_t kOpaqueGreen = 0xFF00FF00u;

enum Mode : int { kNone = 0, kAlpha = 1, kAdd = 2, kSub = 3 };

// A picture to read from. `pitch` is in pixels. `opaque` promises that every pixel has
// alpha 255 (no keyed green either), which lets plain draws copy whole rows. `rows`, when
// given, holds for each row the columns [first, end) outside which every pixel has alpha 0
// (first == end for an empty row): a transparent draw leaves the canvas alone there, so it
// skips them (see findRowSpans).
struct ImageView {
  const uint32_t* px = nullptr;
  int w = 0;
  int h = 0;
  int pitch = 0;
  bool opaque = false;
  const int16_t* rows = nullptr;
};

// Fills rows (2 * h entries) with each row's [first, end) of pixels whose alpha is not 0.
void findRowSpans(const uint32_t* px, int w, int h, int pitch, int16_t* rows);

struct Canvas {
  uint32_t* px = nullptr;
  int w = 0;
  int h = 0;
  // Clip rectangle [clipX1, clipX2) x [clipY1, clipY2), always inside the canvas.
  int clipX1 = 0, clipY1 = 0, clipX2 = 0, clipY2 = 0;
  int mode = kNone;
  int param = 255;

  void attach(uint32_t* pixels, int width, int height);
  void setClip(int x1, int y1, int x2, int y2);  // clamped to the canvas
  void resetClip();
  void setBlend(int blendMode, int blendParam);  // param clamped to 0..255
};

// Rounded x / 255 for 0 <= x <= 65535.
constexpr uint32_t div255(uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }

// Prepares a freshly loaded picture in place: opaque pure green becomes kKeyedGreen.
// Returns true when every pixel ends up opaque.
bool keyGreen(uint32_t* px, int count);

void clear(Canvas& c, uint32_t colour);

// A part of a picture and where it lands: the w x h part at (srcX, srcY), its top-left at
// (x, y).
struct PartRect {
  int x, y, srcX, srcY, w, h;
};
// Keeps the part inside its picture, moving where it lands to match (a cut on the left of a
// mirrored part moves the picture's right end on screen). False when nothing is left.
inline bool fitPart(PartRect& r, int picW, int picH, bool mirrored) {
  if (r.srcX < 0) {
    if (!mirrored) r.x -= r.srcX;
    r.w += r.srcX;
    r.srcX = 0;
  }
  if (r.srcY < 0) {
    r.y -= r.srcY;
    r.h += r.srcY;
    r.srcY = 0;
  }
  if (r.srcX + r.w > picW) {
    if (mirrored) r.x += r.srcX + r.w - picW;
    r.w = picW - r.srcX;
  }
  if (r.srcY + r.h > picH) r.h = picH - r.srcY;
  return r.w > 0 && r.h > 0;
}

// Draws the w x h part of `src` at (srcX, srcY) with its top-left at (x, y).
void drawPart(Canvas& c, const ImageView& src, int x, int y, int srcX, int srcY, int w, int h,
              bool transparent, bool mirrored);
// Scales the whole image into [x1, x2) x [y1, y2) (nearest neighbour). A rectangle given
// right-to-left or bottom-to-top flips the picture on that axis.
void drawStretched(Canvas& c, const ImageView& src, int x1, int y1, int x2, int y2, bool transparent);
// Rotates by `angle` radians (clockwise on screen) and scales about the image centre, which
// lands on (cx, cy). Every canvas pixel centre is mapped back exactly into the source.
void drawRotated(Canvas& c, const ImageView& src, double cx, double cy, double scale, double angle,
                 bool transparent, bool mirrored);

// Primitives, blended like an opaque image pixel of that colour.
void fillRect(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour);
void outlineRect(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour);
void line(Canvas& c, int x1, int y1, int x2, int y2, uint32_t colour);  // end point excluded
void circle(Canvas& c, int cx, int cy, int r, uint32_t colour, bool filled);
void triangle(Canvas& c, int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, bool filled);

// An 8-bit coverage mask (text glyphs) tinted with colour, blended by the canvas mode.
void drawMask(Canvas& c, const uint8_t* mask, int w, int h, int pitch, int x, int y, uint32_t colour);

// Copies [x1, x2) x [y1, y2) of the canvas (clipped to it) into dst at (0, 0), keying green.
void capture(const Canvas& c, int x1, int y1, int x2, int y2, uint32_t* dst, int dstW, int dstH);

// The row loops run eight pixels at a time with AVX2 where the processor has it, four at a
// time with SSE4.1 elsewhere, or when HB3_SIMD=sse4.1 is set in the environment. Both draw the
// same pixels. useSimd switches (false when the processor lacks the set); simdName names the
// set in use.
enum class Simd { kSse41, kAvx2 };
bool useSimd(Simd set);
const char* simdName();

}  // namespace comp
