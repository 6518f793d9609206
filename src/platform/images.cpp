// Image slots and the drawing calls of the platform: loading pictures (BMP and PNG),
// cutting them into cells, screen images and captures, and the draws that hand the
// pixels to the compositor.
#include <SDL.h>
#include <SDL_image.h>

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
};

// Everything this file owns: the back buffer, its canvas and the image slots. The canvas
// draws into backBuffer, or into the window's own pixels while the window lends them (see
// detail::drawScreenInto).
struct ImageState {
  uint32_t backBuffer[kScreenW * kScreenH] = {};
  comp::Canvas canvas;
  ImageSlot slots[kMaxImages];
  int lowestFree = 0;  // no free slot below this one

  void reset() {
    std::fill(std::begin(backBuffer), std::end(backBuffer), 0xFF000000u);
    canvas.attach(backBuffer, kScreenW, kScreenH);
    for (ImageSlot& s : slots) {
      s.used = false;
      s.opaque = false;
      s.w = s.h = 0;
      std::vector<uint32_t>().swap(s.px);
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
  return v;
}

bool recomputeOpaque(const ImageSlot& s) {
  for (uint32_t p : s.px)
    if ((p >> 24) != 255u) return false;
  return true;
}

// Loads a picture into 0xAARRGGBB pixels with green keyed. False when it cannot be read.
bool loadPixels(const char* sjisPath, std::vector<uint32_t>& out, int& w, int& h) {
  const std::string host = text::hostPath(sjisPath ? sjisPath : "");
  SDL_Surface* loaded = IMG_Load(host.c_str());
  if (!loaded) {
    detail::reportMissing("image", host.c_str());
    return false;
  }
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!conv) {
    detail::reportMissing("image", host.c_str());
    return false;
  }
  w = conv->w;
  h = conv->h;
  out.resize(static_cast<size_t>(w) * h);
  SDL_LockSurface(conv);
  for (int y = 0; y < h; ++y) {
    std::memcpy(out.data() + static_cast<size_t>(y) * w, static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                static_cast<size_t>(w) * 4);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  comp::keyGreen(out.data(), static_cast<int>(out.size()));
  return true;
}

}  // namespace

namespace detail {

comp::Canvas& screen() { return st().canvas; }

void drawScreenInto(uint32_t* pixels) {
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
  s.opaque = recomputeOpaque(s);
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
    s.opaque = recomputeOpaque(s);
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
  comp::capture(st().canvas, x1, y1, x2, y2, s->px.data(), s->w, s->h);
  s->opaque = recomputeOpaque(*s);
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
  if (!g_drawingOff) comp::clear(st().canvas, 0xFF000000u);
}

void setDrawing(bool on) { g_drawingOff = !on; }

bool drawing() { return !g_drawingOff; }

void drawImage(int x, int y, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawPart(st().canvas, viewOf(*s), x, y, 0, 0, s->w, s->h, transparent, false);
}

void drawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawStretched(st().canvas, viewOf(*s), x1, y1, x2, y2, transparent);
}

void drawImagePart(int x, int y, int srcX, int srcY, int w, int h, int image, bool transparent, bool mirrored) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawPart(st().canvas, viewOf(*s), x, y, srcX, srcY, w, h, transparent, mirrored);
}

void drawImageMirrored(int x, int y, int image, bool transparent) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawPart(st().canvas, viewOf(*s), x, y, 0, 0, s->w, s->h, transparent, true);
}

void drawImageRotated(int cx, int cy, double scale, double angle, int image, bool transparent, bool mirrored) {
  if (g_drawingOff) return;
  ImageSlot* s = slotOf(image);
  if (!s) return;
  comp::drawRotated(st().canvas, viewOf(*s), cx, cy, scale, angle, transparent, mirrored);
}

uint32_t makeColour(int r, int g, int b) {
  auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

void drawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  if (filled) {
    comp::fillRect(st().canvas, x1, y1, x2, y2, colour);
  } else {
    comp::outlineRect(st().canvas, x1, y1, x2, y2, colour);
  }
}

void drawLine(int x1, int y1, int x2, int y2, uint32_t colour) {
  if (!g_drawingOff) comp::line(st().canvas, x1, y1, x2, y2, colour);
}

void drawCircle(int cx, int cy, int r, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  comp::circle(st().canvas, cx, cy, r, colour, filled);
}

void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, bool filled) {
  if (g_drawingOff) return;
  comp::triangle(st().canvas, x1, y1, x2, y2, x3, y3, colour, filled);
}

const uint32_t* backBuffer() { return st().canvas.px; }

int saveScreenshot(const char* hostPath) {
  if (!hostPath) return -1;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(st().canvas.px, kScreenW, kScreenH, 32, kScreenW * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return -1;
  const int rc = IMG_SavePNG(surf, hostPath);
  SDL_FreeSurface(surf);
  return rc == 0 ? 0 : -1;
}

}  // namespace plat
