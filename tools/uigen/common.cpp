/*
 * Shared drawing helpers for the UI generator: tone sets, rounded rectangles, lit ellipses, thick
 * lines, stars, text and a built-in 5 x 7 pixel font. main stores the output folder in gOutDir and
 * creates it before any drawing, because save writes every picture under that folder. It then runs
 * each make step in turn. A failed save ends the whole program at once.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ui.h"

namespace ui {

std::string gOutDir = ".";

Tones tonesOf(Colour base) {
  // The four tones are the base darkened by 0.42, the base itself, and the base lightened by 0.35
  // and by 0.75. shadedEllipse reads them as dark, base, light and shine.
  return {gfx::shade(base, -0.42), base, gfx::shade(base, 0.35), gfx::shade(base, 0.75)};
}

void save(const Image& img, const std::string& name) {
  // The first failed write exits with status 1, so the remaining pictures are not generated.
  if (!img.savePng(gOutDir + "/" + name)) std::exit(1);
}

void fillRoundRect(Image& img, int x, int y, int w, int h, int r, Colour c) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int dx = 0, dy = 0;
      // dx and dy measure how far a pixel lies into a corner band. Pixels are cut only when they
      // are in both bands and their centre falls outside radius r. For r 5, pixel (0, 0) gives
      // 4.5² + 4.5² = 40.5 > 25 and is skipped, while (2, 2) gives 12.5 and is drawn. An r of 0
      // fills a plain rectangle.
      if (i < r) dx = r - i;
      if (i >= w - r) dx = i - (w - r - 1);
      if (j < r) dy = r - j;
      if (j >= h - r) dy = j - (h - r - 1);
      if (dx > 0 && dy > 0 && (dx - 0.5) * (dx - 0.5) + (dy - 0.5) * (dy - 0.5) > r * r) continue;
      img.blend(x + i, y + j, c);
    }
}

void shadedEllipse(Image& img, double cx, double cy, double rx, double ry, const Tones& t) {
  for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); ++j)
    for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); ++i) {
      // Pixel centres are normalised to the radii, so d ≤ 1 means the pixel is inside.
      double nx = (i + 0.5 - cx) / rx, ny = (j + 0.5 - cy) / ry;
      double d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      // Light from the top-left: distance to a point up and left of the centre.
      double lx = nx + 0.38, ly = ny + 0.42;
      // l is the distance to a light point up and left of the centre. The centre pixel gives l ≈
      // 0.57 (light), a pixel at normalised (-0.4, -0.4) gives about 0.03 (shine), and one at
      // (0.7, 0.7) gives about 1.56 (dark). Pixels are overwritten with set, not blended.
      double l = std::sqrt(lx * lx + ly * ly);
      Colour c = t.base;
      if (l < 0.32) c = t.shine;
      else if (l < 0.85) c = t.light;
      else if (l < 1.25) c = t.base;
      else c = t.dark;
      img.set(i, j, c);
    }
}

void shadedBall(Image& img, double cx, double cy, double r, const Tones& t) { shadedEllipse(img, cx, cy, r, r, t); }

void poly(Image& img, const std::vector<std::pair<double, double>>& pts, Colour c) { img.fillPolygon(pts, c); }

void thickLine(Image& img, double x1, double y1, double x2, double y2, double width, Colour c) {
  double len = std::hypot(x2 - x1, y2 - y1);
  // Circles are stamped twice per pixel of length. At least one step is taken, so a zero-length
  // line still leaves a dot.
  int steps = std::max(1, int(len * 2));
  for (int k = 0; k <= steps; ++k) {
    double t = double(k) / steps;
    img.fillCircle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, width / 2, c);
  }
}

void star(Image& img, double cx, double cy, double rOut, double rIn, Colour c, double turn) {
  std::vector<std::pair<double, double>> pts;
  for (int k = 0; k < 10; ++k) {
    double a = -M_PI / 2 + turn + k * M_PI / 5;
    double r = (k % 2) ? rIn : rOut;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  img.fillPolygon(pts, c);
}

int text(Image& img, const std::string& utf8, int x, int y, int size, Colour colour, int edge, Colour edgeColour,
         bool bold) {
  Image t = gfx::renderText(utf8, size, colour, edge, edgeColour, bold);
  img.blit(t, x, y);
  // The width is returned so callers can place the next piece of text.
  return t.w;
}

int textCentred(Image& img, const std::string& utf8, int cx, int y, int size, Colour colour, int edge,
                Colour edgeColour, bool bold) {
  Image t = gfx::renderText(utf8, size, colour, edge, edgeColour, bold);
  img.blit(t, cx - t.w / 2, y);
  return t.w;
}

Image gradientText(const std::string& utf8, int size, Colour top, Colour bottom, int edge, Colour edgeColour,
                   bool bold) {
  // Render the body in a marker colour, then paint it by height.
  const Colour marker = rgb(255, 0, 255);
  Image t = gfx::renderText(utf8, size, marker, edge, edgeColour, bold);
  // y0 and y1 span the marker rows only, so the edge colour is excluded from the gradient.
  int y0 = t.h, y1 = 0;
  for (int j = 0; j < t.h; ++j)
    for (int i = 0; i < t.w; ++i)
      if (t.get(i, j) == marker) {
        y0 = std::min(y0, j);
        y1 = std::max(y1, j);
      }
  for (int j = 0; j < t.h; ++j)
    for (int i = 0; i < t.w; ++i)
      if (t.get(i, j) == marker) t.set(i, j, gfx::mix(top, bottom, y1 > y0 ? double(j - y0) / (y1 - y0) : 0.0));
  return t;
}

namespace {
struct Glyph {
  char ch;
  // There are seven rows of five characters, and '#' marks a lit pixel.
  const char* rows[7];
};
// clang-format off
const Glyph kGlyphs[] = {
  {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
  {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
  {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
  {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
  {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
  {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
  {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
  {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
  {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
  {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
  {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
  {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
  {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
  {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
  {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
  {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
  {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
  {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
  {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
  {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
  {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
  {'N', {"#...#", "##..#", "#.#.#", "#.#.#", "#..##", "#...#", "#...#"}},
  {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
  {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
  {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
  {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
  {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
  {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
};
// clang-format on
}  // namespace

bool glyphPixel(char ch, int x, int y) {
  // Coordinates outside 5 x 7 and characters missing from the table both read as unlit.
  if (x < 0 || y < 0 || x >= 5 || y >= 7) return false;
  for (const Glyph& g : kGlyphs)
    if (g.ch == ch) return g.rows[y][x] == '#';
  return false;
}

void glyph(Image& img, char ch, int x, int y, int sx, int sy, Colour c) {
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 5; ++i)
      if (glyphPixel(ch, i, j)) img.fillRect(x + i * sx, y + j * sy, sx, sy, c);
}

void glyphText(Image& img, const std::string& s, int x, int y, int sx, int sy, Colour c) {
  // Characters advance by 6 sx: five columns plus one blank. With sx 1, "LP" puts P six pixels
  // after L.
  for (size_t k = 0; k < s.size(); ++k) glyph(img, s[k], x + int(k) * 6 * sx, y, sx, sy, c);
}

void outlineAll(Image& img, Colour c) { img.outline(c); }

}  // namespace ui

int main(int argc, char** argv) {
  // Without an argument the pictures go to the current folder.
  ui::gOutDir = argc > 1 ? argv[1] : ".";
  gfx::ensureDir(ui::gOutDir);
  ui::makeHud();
  ui::makeItems();
  ui::makeWindows();
  ui::makeTitle();
  ui::makeOpening();
  ui::makeMenus();
  ui::makeScenes();
  return 0;
}
