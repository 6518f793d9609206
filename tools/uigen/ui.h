// Shared palette and drawing helpers of the interface picture generator.
#pragma once

#include <string>
#include <vector>

#include "gfx.h"

namespace ui {

using gfx::Colour;
using gfx::Image;
using gfx::rgb;
using gfx::rgba;
using gfx::kKey;

// Outlines: dark navy for most things, dark brown for wood and gold.
constexpr Colour kNavy = rgb(30, 26, 62);
constexpr Colour kBrown = rgb(64, 38, 26);
// Window blues.
constexpr Colour kWinDeep = rgb(22, 30, 78);
constexpr Colour kWinMid = rgb(40, 58, 132);
constexpr Colour kWinLight = rgb(86, 112, 196);
// Gold trim.
constexpr Colour kGoldDark = rgb(170, 108, 28);
constexpr Colour kGold = rgb(236, 178, 52);
constexpr Colour kGoldLight = rgb(255, 226, 120);
constexpr Colour kGoldShine = rgb(255, 248, 204);
// Cream.
constexpr Colour kCream = rgb(255, 246, 220);

// Four tones of one material: dark, base, light, shine.
struct Tones {
  Colour dark, base, light, shine;
};
Tones tonesOf(Colour base);

// Where the generated files go.
extern std::string gOutDir;
void save(const Image& img, const std::string& name);

// Shapes.
void fillRoundRect(Image& img, int x, int y, int w, int h, int r, Colour c);
// A ball lit from the top-left with four tones.
void shadedBall(Image& img, double cx, double cy, double r, const Tones& t);
// An ellipse lit from the top-left.
void shadedEllipse(Image& img, double cx, double cy, double rx, double ry, const Tones& t);
// Fills a polygon, then a lighter polygon offset to the top-left for a soft bevel.
void poly(Image& img, const std::vector<std::pair<double, double>>& pts, Colour c);
// Thick line made of small discs.
void thickLine(Image& img, double x1, double y1, double x2, double y2, double width, Colour c);
// Five-pointed star.
void star(Image& img, double cx, double cy, double rOut, double rIn, Colour c, double turn = 0.0);

// Text with the Japanese font, key background, blitted at (x, y); returns its width.
int text(Image& img, const std::string& utf8, int x, int y, int size, Colour colour, int edge = 0,
         Colour edgeColour = kNavy, bool bold = false);
// Centred on cx.
int textCentred(Image& img, const std::string& utf8, int cx, int y, int size, Colour colour, int edge = 0,
                Colour edgeColour = kNavy, bool bold = false);
// Text whose body runs from `top` colour to `bottom` colour.
Image gradientText(const std::string& utf8, int size, Colour top, Colour bottom, int edge, Colour edgeColour,
                   bool bold = false);

// A 5 x 7 pixel glyph for '0'..'9', '/', 'L', 'v', '%', 'E', 'X', 'P', 'M', 'A', 'G', 'O', 'R', 'N', 'Y', 'H'.
bool glyphPixel(char ch, int x, int y);
// Draws a glyph scaled by sx, sy.
void glyph(Image& img, char ch, int x, int y, int sx, int sy, Colour c);
// Draws a string of glyphs 6 * sx apart.
void glyphText(Image& img, const std::string& s, int x, int y, int sx, int sy, Colour c);

// Makes the outline around shapes in a cell, then returns the cell.
void outlineAll(Image& img, Colour c = kNavy);

// The badge of shot type 0..4 (gatling, storm, wave, blast, gravity), 32 x 32 at (ox, oy).
void drawShotIcon(Image& img, int type, int ox, int oy);

// Window pictures: the gold frame (open inside), the blue background, and the two stacked as
// the frame and background cells of one picture.
Image frameCell(int w, int h);
Image backCell(int w, int h, uint32_t seed);
Image stacked(const Image& a, const Image& b);

// Story picture pieces (the opening's): the heroine standing, feet at (x, y), about 60 * s
// pixels tall; a house; rolling hills; stars; the old ruins; a caption band with two lines.
void girl(Image& img, double x, double y, double s, int facing, bool gun, bool running = false);
void house(Image& img, double x, double y, double w, double h, Colour roof, Colour wall);
void hills(Image& img, double base, double amp, int k, double phase, Colour top, Colour bottom);
void starsInSky(Image& img, int count, int maxY, uint32_t seed);
void ruins(Image& img, double x, double y, double s, Colour stone);
void caption(Image& img, const std::string& line1, const std::string& line2);

// Picture groups.
void makeHud();
void makeItems();
void makeWindows();
void makeTitle();
void makeOpening();
void makeMenus();
void makeScenes();

}  // namespace ui
