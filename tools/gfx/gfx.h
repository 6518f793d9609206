// A tiny software canvas for the content tools: pictures are drawn by code (shapes, outlines,
// shading, palettes) and written as PNG or BMP. Not game code; used only at build time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

using Colour = uint32_t;  // 0xAARRGGBB

constexpr Colour rgb(int r, int g, int b) {
  return 0xFF000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
constexpr Colour rgba(int r, int g, int b, int a) {
  return (uint32_t(a & 255) << 24) | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}
// The game's transparent colour: pure green.
constexpr Colour kKey = rgb(0, 255, 0);
constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kWhite = rgb(255, 255, 255);

int red(Colour c);
int green(Colour c);
int blue(Colour c);
// Mixes a toward b by t (0..1).
Colour mix(Colour a, Colour b, double t);
// Lightens (amount > 0) or darkens (amount < 0), -1..1.
Colour shade(Colour c, double amount);

struct Image {
  int w = 0, h = 0;
  std::vector<Colour> px;

  Image() = default;
  Image(int width, int height, Colour fill = kKey);

  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Colour get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : kKey; }
  void set(int x, int y, Colour c) {
    if (inside(x, y)) px[size_t(y) * w + x] = c;
  }
  // Alpha-blends c over the pixel (c's alpha; opaque colours simply replace).
  void blend(int x, int y, Colour c);

  void fill(Colour c);
  void fillRect(int x, int y, int w, int h, Colour c);
  void rect(int x, int y, int w, int h, Colour c);
  void line(int x1, int y1, int x2, int y2, Colour c);
  void fillCircle(double cx, double cy, double r, Colour c);
  void circle(double cx, double cy, double r, Colour c);
  void fillEllipse(double cx, double cy, double rx, double ry, Colour c);
  void fillPolygon(const std::vector<std::pair<double, double>>& points, Colour c);
  // Vertical gradient from top colour to bottom colour inside the rectangle.
  void gradientRect(int x, int y, int w, int h, Colour top, Colour bottom);
  // Draws a dark outline around every non-key pixel region of the rectangle (1 pixel, outside).
  void outline(Colour c, int x = 0, int y = 0, int w = -1, int h = -1);
  // Copies src at (x, y); key-coloured source pixels are skipped when `keyed`.
  void blit(const Image& src, int x, int y, bool keyed = true);
  Image crop(int x, int y, int w, int h) const;
  Image mirrored() const;
  // Replaces every key pixel with c (e.g. black backgrounds for additive effects).
  void replaceKey(Colour c);

  bool savePng(const std::string& path) const;
  bool saveBmp(const std::string& path) const;
};

// Renders UTF-8 text with the Japanese TrueType font (IPAGothic) at a pixel size; returns an
// image with key background. Outline > 0 draws an edge of that width in edgeColour.
Image renderText(const std::string& utf8, int size, Colour colour, int outline = 0,
                 Colour edgeColour = kBlack, bool bold = false);

// Deterministic random numbers for content generation.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  uint32_t next();
  int range(int lo, int hi);  // lo..hi inclusive
  double unit();              // 0..1
 private:
  uint32_t s_;
};

// Lays out cells into one sheet: cells of cw x ch, `columns` across.
Image makeSheet(const std::vector<Image>& cells, int columns, int cw, int ch, Colour background = kKey);

// Makes the folder (and its parents) if missing.
void ensureDir(const std::string& path);

}  // namespace gfx
