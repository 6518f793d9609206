/*
 * A small software canvas for content tools. An Image holds w*h colours packed as 0xAARRGGBB and
 * starts filled with the key colour. Every shape routine goes through blend, which clips to the
 * image, so shapes may extend past the edges. blend, mix and outline treat the key colour as empty
 * background. Finished images are copied row by row into SDL surfaces and written as PNG or BMP
 * without alpha. renderText draws through SDL_ttf with hard edges, Rng gives repeatable numbers,
 * and makeSheet packs cells into a grid.
 */
#include "gfx.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace gfx {

// The channel helpers shift out one byte each from the 0xAARRGGBB layout; alpha is ignored.
int red(Colour c) { return (c >> 16) & 255; }
int green(Colour c) { return (c >> 8) & 255; }
int blue(Colour c) { return c & 255; }

// The result is always opaque because rgb sets alpha to 255, so the alpha of a and b is dropped.
Colour mix(Colour a, Colour b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  // Each channel is interpolated and rounded half away from zero; for example, mix(black, white,
  // 0.5) gives 127.5 per channel, which becomes 128.
  auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)));
}

Colour shade(Colour c, double amount) {
  // Because mix clamps t, amounts beyond ±1 act like ±1.
  return amount >= 0 ? mix(c, kWhite, amount) : mix(c, kBlack, -amount);
}

Image::Image(int width, int height, Colour fillColour) : w(width), h(height), px(size_t(width) * height, fillColour) {}

// Pixels outside the image are ignored. Alpha 255 replaces the pixel and alpha 0 does nothing. A
// key pixel is treated as empty, so any partly transparent colour lands on it at full strength
// instead of being tinted green.
void Image::blend(int x, int y, Colour c) {
  if (!inside(x, y)) return;
  int a = (c >> 24) & 255;
  if (a == 255) {
    set(x, y, c);
    return;
  }
  if (a == 0) return;
  Colour d = get(x, y);
  if (d == kKey) {
    set(x, y, c | 0xFF000000u);
    return;
  }
  set(x, y, mix(d, c | 0xFF000000u, a / 255.0));
}

void Image::fill(Colour c) { std::fill(px.begin(), px.end(), c); }

// Each pixel goes through blend, so the fill is clipped and respects c's alpha.
void Image::fillRect(int x, int y, int rw, int rh, Colour c) {
  for (int j = y; j < y + rh; ++j)
    for (int i = x; i < x + rw; ++i) blend(i, j, c);
}

// The top and bottom rows include the corners, and the side loops skip them so each corner is
// drawn once. For rh of 1 or rw of 1, the opposite edges fall on the same pixels.
void Image::rect(int x, int y, int rw, int rh, Colour c) {
  for (int i = x; i < x + rw; ++i) {
    blend(i, y, c);
    blend(i, y + rh - 1, c);
  }
  for (int j = y + 1; j < y + rh - 1; ++j) {
    blend(x, j, c);
    blend(x + rw - 1, j, c);
  }
}

// This is the integer all-octant Bresenham line; dy is kept negative so one err term steps both
// axes. For example, (0,0) to (3,1) plots (0,0), (1,0), (2,1) and (3,1), and both end points are
// included.
void Image::line(int x1, int y1, int x2, int y2, Colour c) {
  int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    blend(x1, y1, c);
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void Image::fillCircle(double cx, double cy, double r, Colour c) { fillEllipse(cx, cy, r, r, c); }

// Draws a one-pixel ring: a pixel is plotted when its centre lies within half a pixel of radius r.
// The scan box is one pixel wider than r on every side.
void Image::circle(double cx, double cy, double r, Colour c) {
  for (int j = int(cy - r - 1); j <= int(cy + r + 1); ++j)
    for (int i = int(cx - r - 1); i <= int(cx + r + 1); ++i) {
      double d = std::hypot(i + 0.5 - cx, j + 0.5 - cy);
      if (std::fabs(d - r) < 0.5) blend(i, j, c);
    }
}

// A pixel is filled when its centre (i+0.5, j+0.5) lies inside the normalised ellipse. A zero or
// negative radius draws nothing, and fillCircle inherits this.
void Image::fillEllipse(double cx, double cy, double rx, double ry, Colour c) {
  if (rx <= 0 || ry <= 0) return;
  for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); ++j)
    for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); ++i) {
      double nx = (i + 0.5 - cx) / rx, ny = (j + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) blend(i, j, c);
    }
}

// This is an even-odd scanline fill sampled at pixel-centre rows. Fewer than three points draws
// nothing.
void Image::fillPolygon(const std::vector<std::pair<double, double>>& pts, Colour c) {
  if (pts.size() < 3) return;
  double minY = pts[0].second, maxY = pts[0].second;
  for (auto& p : pts) {
    minY = std::min(minY, p.second);
    maxY = std::max(maxY, p.second);
  }
  for (int j = int(std::floor(minY)); j <= int(std::ceil(maxY)); ++j) {
    double y = j + 0.5;
    std::vector<double> xs;
    for (size_t k = 0; k < pts.size(); ++k) {
      auto a = pts[k], b = pts[(k + 1) % pts.size()];
      // The half-open test (one end <= y, the other > y) counts a vertex on the scanline only once
      // and never picks horizontal edges, so the division cannot be by zero.
      if ((a.second <= y && b.second > y) || (b.second <= y && a.second > y))
        xs.push_back(a.first + (y - a.second) / (b.second - a.second) * (b.first - a.first));
    }
    std::sort(xs.begin(), xs.end());
    for (size_t k = 0; k + 1 < xs.size(); k += 2)
      for (int i = int(std::ceil(xs[k] - 0.5)); i <= int(std::floor(xs[k + 1] - 0.5)); ++i) blend(i, j, c);
  }
}

// Uses set, not blend, so the opaque result of mix overwrites the pixels. For rh=3 the rows get t
// = 0, 0.5 and 1; a single row gets the top colour.
void Image::gradientRect(int x, int y, int rw, int rh, Colour top, Colour bottom) {
  for (int j = 0; j < rh; ++j) {
    Colour c = mix(top, bottom, rh > 1 ? double(j) / (rh - 1) : 0.0);
    for (int i = 0; i < rw; ++i) set(x + i, y + j, c);
  }
}

// A negative width or height means the rest of the image from x or y. The marks are gathered first
// and painted afterwards, so newly drawn outline pixels are not seen as neighbours within the same
// pass.
void Image::outline(Colour c, int x, int y, int rw, int rh) {
  if (rw < 0) rw = w - x;
  if (rh < 0) rh = h - y;
  std::vector<char> mark(size_t(rw) * rh, 0);
  for (int j = 0; j < rh; ++j)
    for (int i = 0; i < rw; ++i) {
      // Only key pixels can become outline. A key pixel qualifies when one of its four neighbours
      // inside the rectangle is neither key nor c, so existing outlines do not grow again.
      if (get(x + i, y + j) != kKey) continue;
      bool near = false;
      for (int d = 0; d < 4 && !near; ++d) {
        int ni = i + (d == 0) - (d == 1), nj = j + (d == 2) - (d == 3);
        if (ni < 0 || nj < 0 || ni >= rw || nj >= rh) continue;
        Colour n = get(x + ni, y + nj);
        near = n != kKey && n != c;
      }
      mark[size_t(j) * rw + i] = near;
    }
  for (int j = 0; j < rh; ++j)
    for (int i = 0; i < rw; ++i)
      if (mark[size_t(j) * rw + i]) set(x + i, y + j, c);
}

// With keyed=false, key pixels are copied too: they are opaque, so blend writes them over the
// destination.
void Image::blit(const Image& src, int x, int y, bool keyed) {
  for (int j = 0; j < src.h; ++j)
    for (int i = 0; i < src.w; ++i) {
      Colour c = src.px[size_t(j) * src.w + i];
      if (keyed && c == kKey) continue;
      blend(x + i, y + j, c);
    }
}

// Source pixels outside this image read as key through get, so the crop is padded with key.
Image Image::crop(int x, int y, int cw, int ch) const {
  Image out(cw, ch);
  for (int j = 0; j < ch; ++j)
    for (int i = 0; i < cw; ++i) out.set(i, j, get(x + i, y + j));
  return out;
}

// Flips left to right only.
Image Image::mirrored() const {
  Image out(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.set(w - 1 - i, j, get(i, j));
  return out;
}

void Image::replaceKey(Colour c) {
  for (auto& p : px)
    if (p == kKey) p = c;
}

// Rows are copied one at a time because the surface pitch may be wider than w*4. The packed
// 0xAARRGGBB words are copied as they are into the 32-bit surface format.
static SDL_Surface* toSurface(const Image& img, bool alpha) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, img.w, img.h, 32, alpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
  if (!s) return nullptr;
  for (int j = 0; j < img.h; ++j)
    std::memcpy(static_cast<uint8_t*>(s->pixels) + size_t(j) * s->pitch, &img.px[size_t(j) * img.w], size_t(img.w) * 4);
  return s;
}

bool Image::savePng(const std::string& path) const {
  // Opaque pictures: the key colour stays pure green and the game treats it as transparent.
  SDL_Surface* s = toSurface(*this, false);
  if (!s) return false;
  // Converting to 24-bit drops alpha, so the key colour is stored as ordinary green.
  SDL_Surface* s24 = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  bool ok = s24 && IMG_SavePNG(s24, path.c_str()) == 0;
  if (s24) SDL_FreeSurface(s24);
  SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "gfx: cannot write %s\n", path.c_str());
  return ok;
}

bool Image::saveBmp(const std::string& path) const {
  SDL_Surface* s = toSurface(*this, false);
  if (!s) return false;
  // BMP is written as 24-bit BGR, again without alpha.
  SDL_Surface* s24 = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_BGR24, 0);
  bool ok = s24 && SDL_SaveBMP(s24, path.c_str()) == 0;
  if (s24) SDL_FreeSurface(s24);
  SDL_FreeSurface(s);
  if (!ok) std::fprintf(stderr, "gfx: cannot write %s\n", path.c_str());
  return ok;
}

static const char* kFontPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
};

Image renderText(const std::string& utf8, int size, Colour colour, int outlineWidth, Colour edgeColour, bool bold) {
  // The font is opened and closed on every call, trying the paths in order until one opens. When
  // none opens, a 1x1 key image is returned.
  if (!TTF_WasInit()) TTF_Init();
  TTF_Font* font = nullptr;
  for (const char* p : kFontPaths)
    if ((font = TTF_OpenFont(p, size))) break;
  if (!font) {
    std::fprintf(stderr, "gfx: no Japanese font found (install fonts-ipafont-gothic)\n");
    return Image(1, 1);
  }
  if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  SDL_Color fg{Uint8(red(colour)), Uint8(green(colour)), Uint8(blue(colour)), 255};
  SDL_Surface* body = TTF_RenderUTF8_Blended(font, utf8.c_str(), fg);
  SDL_Surface* edge = nullptr;
  if (outlineWidth > 0) {
    // The outline render is done after the body render, so the body is drawn without the outline
    // setting.
    TTF_SetFontOutline(font, outlineWidth);
    SDL_Color ec{Uint8(red(edgeColour)), Uint8(green(edgeColour)), Uint8(blue(edgeColour)), 255};
    edge = TTF_RenderUTF8_Blended(font, utf8.c_str(), ec);
  }
  TTF_CloseFont(font);
  if (!body) return Image(1, 1);
  // The output takes the edge surface's size when there is one. The body is placed at offset
  // outlineWidth so that it sits inside the wider outline render.
  int ow = edge ? edge->w : body->w, oh = edge ? edge->h : body->h;
  Image out(ow, oh);
  auto put = [&out](SDL_Surface* s, int ox, int oy) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    for (int j = 0; j < c->h; ++j)
      for (int i = 0; i < c->w; ++i) {
        uint32_t p = static_cast<uint32_t*>(c->pixels)[size_t(j) * (c->pitch / 4) + i];
        int a = (p >> 24) & 255;
        // Hard pixel edges: the game draws pictures with a colour key, not alpha.
        if (a >= 128) out.set(ox + i, oy + j, p | 0xFF000000u);
      }
    SDL_FreeSurface(c);
  };
  // The edge is drawn first so that the body covers its inner part. Pixels with alpha below 128
  // are skipped, so the background stays key.
  if (edge) put(edge, 0, 0);
  put(body, outlineWidth, outlineWidth);
  SDL_FreeSurface(body);
  if (edge) SDL_FreeSurface(edge);
  return out;
}

// This is a xorshift32 step with shifts 13, 17 and 5. A zero state would stay zero forever, which
// is why the constructor replaces seed 0.
uint32_t Rng::next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}

// Uses the remainder of next() divided by the range size. For example, range(1, 6) returns 1 +
// next() % 6. When hi <= lo, lo is returned without consuming a number.
int Rng::range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % uint32_t(hi - lo + 1)); }

// Takes the low 24 bits and divides by 2^24, giving values from 0 up to but not including 1, in
// steps of 1/16777216.
double Rng::unit() { return (next() & 0xFFFFFF) / double(0x1000000); }

Image makeSheet(const std::vector<Image>& cells, int columns, int cw, int ch, Colour background) {
  // The row count is rounded up: 5 cells in 3 columns give 2 rows, so the sheet is 3*cw by 2*ch.
  // With no cells it is still one row high.
  int rows = (int(cells.size()) + columns - 1) / columns;
  Image sheet(columns * cw, std::max(rows, 1) * ch, background);
  // Cells are copied unkeyed, so their key pixels overwrite the background colour.
  for (size_t k = 0; k < cells.size(); ++k) sheet.blit(cells[k], int(k % columns) * cw, int(k / columns) * ch, false);
  return sheet;
}

void ensureDir(const std::string& path) {
  std::error_code ec;
  // Uses the error_code overload, so a failure is silent and nothing is thrown.
  std::filesystem::create_directories(path, ec);
}

}  // namespace gfx
