// Image slots and the drawing calls of the platform: loading pictures (BMP and PNG),
// cutting them into cells, screen images and captures, and the draws that hand the
// pixels to the compositor.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/compositor.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

constexpr int kMaxImages = 8192;

struct ImageSlot {
  bool used = false;
  bool opaque = false;
  int w = 0;
  int h = 0;
  std::vector<uint32_t> px;
  std::vector<int16_t> rows;  // comp::ImageView::rows, made whenever the pixels change
};

// Everything this file owns: the back buffer, its canvas and the image slots. The canvas
// draws into backBuffer, or into the window's own pixels while the window lends them (see
// detail::drawScreenInto).
//
// Clearing the screen is held back: most frames clear it and then paint a background over all
// of it. While the clear waits, plain draws of opaque pictures over the full height of the
// screen (one picture, or a scrolling one in two parts side by side) only note the columns
// they painted; the first other use of the screen fills the rest with black. The pixels are
// the same as with the clear done at once.
struct ImageState {
  uint32_t backBuffer[kScreenW * kScreenH] = {};
  comp::Canvas canvas;
  ImageSlot slots[kMaxImages];
  int lowestFree = 0;  // no free slot below this one
  bool clearWaiting = false;
  int paintedX1 = 0, paintedX2 = 0;  // columns painted in full since the clear

  void reset() {
    clearWaiting = false;
    paintedX1 = paintedX2 = 0;
    std::fill(std::begin(backBuffer), std::end(backBuffer), 0xFF000000u);
    canvas.attach(backBuffer, kScreenW, kScreenH);
    for (ImageSlot& s : slots) {
      s.used = false;
      s.opaque = false;
      s.w = s.h = 0;
      std::vector<uint32_t>().swap(s.px);
      std::vector<int16_t>().swap(s.rows);
    }
    lowestFree = 0;
  }
};

ImageState* g_images = nullptr;
bool g_drawingOff = false;  // a verifying run: the game's state, no pictures

ImageState& st() {
  if (!g_images) {
    g_images = new ImageState();  // once, at start-up
    g_images->reset();
  }
  return *g_images;
}

// Handles are slot + 1 so that a zero-filled handle table never draws anything.
ImageSlot* slotOf(int handle) {
  if (handle < 1 || handle > kMaxImages) return nullptr;
  ImageSlot& s = st().slots[handle - 1];
  return s.used ? &s : nullptr;
}

int allocSlot(int w, int h) {
  ImageState& S = st();
  for (int i = S.lowestFree; i < kMaxImages; ++i) {
    ImageSlot& s = S.slots[i];
    if (s.used) continue;
    s.used = true;
    s.w = w;
    s.h = h;
    s.opaque = true;
    s.px.assign(static_cast<size_t>(w) * h, 0xFF000000u);
    s.rows.clear();
    S.lowestFree = i + 1;
    return i + 1;
  }
  std::fprintf(stderr, "hinataboshi3: out of image slots\n");
  return -1;
}

comp::ImageView viewOf(const ImageSlot& s) {
  comp::ImageView v;
  v.px = s.px.data();
  v.w = s.w;
  v.h = s.h;
  v.pitch = s.w;
  v.opaque = s.opaque;
  v.rows = s.rows.size() == static_cast<size_t>(s.h) * 2 ? s.rows.data() : nullptr;
  return v;
}

// Works out what the compositor may know of the pixels: opaque, and the rows' spans. Called
// whenever they change. A picture wider than the spans can count is drawn without them.
void examinePixels(ImageSlot& s) {
  s.opaque = true;
  for (uint32_t p : s.px) {
    if ((p >> 24) != 255u) {
      s.opaque = false;
      break;
    }
  }
  if (s.opaque || s.w > 32767) {
    s.rows.clear();
    return;
  }
  s.rows.resize(static_cast<size_t>(s.h) * 2);
  comp::findRowSpans(s.px.data(), s.w, s.h, s.w, s.rows.data());
}

// Loads a picture into 0xAARRGGBB pixels with green keyed. False when it cannot be read.
bool loadPixels(const char* sjisPath, std::vector<uint32_t>& out, int& w, int& h) {
  const std::string host = text::hostPath(sjisPath ? sjisPath : "");
  if (!detail::decodePicture(host.c_str(), out, w, h)) {
    detail::reportMissing("image", host.c_str());
    return false;
  }
  comp::keyGreen(out.data(), static_cast<int>(out.size()));
  return true;
}

// Does the clear that waits, for the columns no background painted.
void finishClear() {
  ImageState& S = st();
  if (!S.clearWaiting) return;
  S.clearWaiting = false;
  comp::Canvas& c = S.canvas;
  if (S.paintedX1 >= S.paintedX2) {
    comp::clear(c, 0xFF000000u);
    return;
  }
  for (int y = 0; y < c.h; ++y) {
    uint32_t* row = c.px + static_cast<size_t>(y) * c.w;
    std::fill(row, row + S.paintedX1, 0xFF000000u);
    std::fill(row + S.paintedX2, row + c.w, 0xFF000000u);
  }
}

// The canvas for a draw that may blend with what lies under it.
comp::Canvas& drawingCanvas() {
  finishClear();
  return st().canvas;
}

// The columns [x1, x2) a plain, unmirrored draw of this part paints in full height, the same
// rectangle comp::drawPart works out; false when it paints anything less, blends, or is clipped.
bool paintsFullColumns(const comp::Canvas& c, const ImageSlot& s, int x, int y, int srcX, int srcY, int w, int h,
                       int& x1, int& x2) {
  if (!s.opaque || c.mode != comp::kNone || c.clipX1 != 0 || c.clipY1 != 0 || c.clipX2 != c.w || c.clipY2 != c.h) {
    return false;
  }
  comp::PartRect r{x, y, srcX, srcY, w, h};
  if (!comp::fitPart(r, s.w, s.h, false) || r.y > 0 || r.y + r.h < c.h) return false;
  x1 = std::max(r.x, 0);
  x2 = std::min(r.x + r.w, c.w);
  return x1 < x2;
}

void drawPartOf(const ImageSlot& s, int x, int y, int srcX, int srcY, int w, int h, bool transparent) {
  ImageState& S = st();
  int x1 = 0, x2 = 0;
  const bool background = S.clearWaiting && paintsFullColumns(S.canvas, s, x, y, srcX, srcY, w, h, x1, x2) &&
                          (S.paintedX1 >= S.paintedX2 || (x1 <= S.paintedX2 && x2 >= S.paintedX1));
  if (!background) finishClear();
  comp::drawPart(S.canvas, viewOf(s), x, y, srcX, srcY, w, h, transparent, false);
  if (!background) return;
  if (S.paintedX1 >= S.paintedX2) {
    S.paintedX1 = x1;
    S.paintedX2 = x2;
  } else {
    S.paintedX1 = std::min(S.paintedX1, x1);
    S.paintedX2 = std::max(S.paintedX2, x2);
  }
}

}  // namespace

namespace detail {

comp::Canvas& screen() { return drawingCanvas(); }

void finishScreen() { finishClear(); }

void drawScreenInto(uint32_t* pixels) {
  finishClear();
  ImageState& S = st();
  uint32_t* target = pixels ? pixels : S.backBuffer;
  if (S.canvas.px == target) return;
  std::memcpy(target, S.canvas.px, sizeof(S.backBuffer));
  // Only the pixels move: the clip rectangle and blend mode stay as the game set them.
  S.canvas.px = target;
}

uint32_t* ownScreenBuffer() { return st().backBuffer; }

void imagesInit() { st().reset(); }

void imagesShutdown() {
  if (g_images) g_images->reset();
}

}  // namespace detail

int loadImage(const char* sjisPath) {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  if (!loadPixels(sjisPath, px, w, h)) return -1;
  const int handle = allocSlot(w, h);
  if (handle < 0) return -1;
  ImageSlot& s = st().slots[handle - 1];
  s.px.swap(px);
  examinePixels(s);
  return handle;
}

int loadImageCells(const char* sjisPath, int count, int columns, int rows, int w, int h, int* out) {
  (void)rows;  // the cells are taken row by row until count is reached
  if (!out || count <= 0) return -1;
  for (int i = 0; i < count; ++i) out[i] = -1;
  if (columns <= 0 || w <= 0 || h <= 0) return -1;
  std::vector<uint32_t> px;
  int pw = 0, ph = 0;
  if (!loadPixels(sjisPath, px, pw, ph)) return -1;
  for (int i = 0; i < count; ++i) {
    const int handle = allocSlot(w, h);
    if (handle < 0) break;
    ImageSlot& s = st().slots[handle - 1];
    const int ox = (i % columns) * w, oy = (i / columns) * h;
    // A cell reaching past the picture keeps transparent black there.
    std::fill(s.px.begin(), s.px.end(), 0u);
    for (int y = 0; y < h; ++y) {
      if (oy + y >= ph) break;
      const int n = std::min(w, pw - ox);
      if (n <= 0) break;
      std::memcpy(s.px.data() + static_cast<size_t>(y) * w, px.data() + static_cast<size_t>(oy + y) * pw + ox,
                  static_cast<size_t>(n) * 4);
    }
    examinePixels(s);
    out[i] = handle;
  }
  return 0;
}

void drawImageFile(const char* sjisPath, int x, int y, bool transparent) {
  if (g_drawingOff) return;
  const int handle = loadImage(sjisPath);
  drawImage(x, y, handle, transparent);
  freeImage(handle);
}

void freeImage(int handle) {
  ImageSlot* s = slotOf(handle);
  if (!s) return;
  s->used = false;
  std::vector<uint32_t>().swap(s->px);
  std::vector<int16_t>().swap(s->rows);
  s->w = s->h = 0;
  ImageState& S = st();
  if (handle - 1 < S.lowestFree) S.lowestFree = handle - 1;
}

void freeAllImages() {
  for (int h = 1; h <= kMaxImages; ++h) freeImage(h);
}

int makeScreenImage(int w, int h) {
  if (w <= 0 || h <= 0) return -1;
  return allocSlot(w, h);
}

void captureScreen(int x1, int y1, int x2, int y2, int image) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::capture(drawingCanvas(), x1, y1, x2, y2, s->px.data(), s->w, s->h);
  examinePixels(*s);
}

int imageSize(int handle, int* w, int* h) {
  ImageSlot* s = slotOf(handle);
  if (!s) return -1;
  if (w) *w = s->w;
  if (h) *h = s->h;
  return 0;
}

void setBlendMode(int mode, int param) { st().canvas.setBlend(mode, param); }

void setClipRect(int x1, int y1, int x2, int y2) { st().canvas.setClip(x1, y1, x2, y2); }

void resetClipRect() { st().canvas.resetClip(); }

void clearScreen() {
  if (g_drawingOff) return;
  ImageState& S = st();
  S.clearWaiting = true;
  S.paintedX1 = S.paintedX2 = 0;
}

void setDrawing(bool on) { g_drawingOff = !on; }

bool drawing() { return !g_drawingOff; }

void drawImage(int x, int y, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  drawPartOf(*s, x, y, 0, 0, s->w, s->h, transparent);
}

void drawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawStretched(drawingCanvas(), viewOf(*s), x1, y1, x2, y2, transparent);
}

void drawImagePart(int x, int y, int srcX, int srcY, int w, int h, int image, bool transparent, bool mirrored) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  if (!mirrored) {
    drawPartOf(*s, x, y, srcX, srcY, w, h, transparent);
    return;
  }
  comp::drawPart(drawingCanvas(), viewOf(*s), x, y, srcX, srcY, w, h, transparent, mirrored);
}

void drawImageMirrored(int x, int y, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawPart(drawingCanvas(), viewOf(*s), x, y, 0, 0, s->w, s->h, transparent, true);
}

void drawImageRotated(int cx, int cy, double scale, double angle, int image, bool transparent, bool mirrored) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawRotated(drawingCanvas(), viewOf(*s), cx, cy, scale, angle, transparent, mirrored);
}

uint32_t makeColour(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

void drawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  if (filled) {
    comp::fillRect(drawingCanvas(), x1, y1, x2, y2, colour);
  } else {
    comp::outlineRect(drawingCanvas(), x1, y1, x2, y2, colour);
  }
}

void drawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
  if (!g_drawingOff) comp::line(drawingCanvas(), x1, y1, x2, y2, colour);
}

void drawCircle(int cx, int cy, int r, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  comp::circle(drawingCanvas(), cx, cy, r, colour, filled);
}

void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  comp::triangle(drawingCanvas(), x1, y1, x2, y2, x3, y3, colour, filled);
}

const uint32_t* backBuffer() { return drawingCanvas().px; }

int saveScreenshot(const char* hostPath) {
  if (!hostPath) return -1;
  return detail::writePicture(drawingCanvas().px, kScreenW, kScreenH, hostPath);
}

}  // namespace plat
