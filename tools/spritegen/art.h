// Drawing helpers shared by the sprite generator's pictures: shaded body parts, thick strokes,
// and additive light for the effect pictures (black backgrounds, drawn with additive blending).
#pragma once

#include <string>
#include <vector>

#include "gfx.h"

namespace art {

using gfx::Colour;
using gfx::Image;

// The dark edge every sprite gets (dark navy rather than black).
constexpr Colour kEdge = gfx::rgb(38, 30, 64);

// A material: four tones, light from the top-left.
struct Tones {
  Colour hi, base, mid, dark;
};
Tones tones(Colour base);

// A layer holds one body part drawn flat in its base colour on the key colour; `shadeLayer`
// turns it into the material's tones (highlight on upper-left edges, shadow on lower-right).
void shadeLayer(Image& layer, const Tones& t, int depth = 2);
// Copies a layer onto the picture, first drawing its own 1-pixel edge when `edged`.
void stamp(Image& dst, const Image& layer, bool edged = true, Colour edge = kEdge);

// A stroke of radius r from (x1, y1) to (x2, y2) with round ends.
void capsule(Image& img, double x1, double y1, double x2, double y2, double r, Colour c);
// A stroke whose radius changes from r1 to r2 along its length.
void taper(Image& img, double x1, double y1, double x2, double y2, double r1, double r2, Colour c);

// Additive light: each adds to the pixel and saturates at white.
void addLight(Image& img, int x, int y, Colour c, double k);
// A soft round light of radius r; `power` sharpens the fall-off.
void glow(Image& img, double cx, double cy, double r, Colour c, double k = 1.0, double power = 1.5);
// A soft ring of radius r and half-width w.
void ring(Image& img, double cx, double cy, double r, double w, Colour c, double k = 1.0);
// A soft streak along a segment with half-width w (fades at both ends when `fade`).
void streak(Image& img, double x1, double y1, double x2, double y2, double w, Colour c, double k = 1.0,
            bool fade = true);
// A four-pointed twinkle.
void twinkle(Image& img, double cx, double cy, double len, Colour c, double k = 1.0);
// An arc of a ring between two angles (radians), half-width w, brightness along the arc from
// k0 to k1.
void arc(Image& img, double cx, double cy, double r, double w, double a0, double a1, Colour c, double k0,
         double k1);

// Rotates a picture by `angle` radians about its centre (nearest pixel, key outside).
Image rotated(const Image& src, double angle, Colour background = gfx::kKey);
// Tints every non-key pixel toward c by t.
void tint(Image& img, Colour c, double t);

// Writes a sheet, reporting a failure on stderr; returns false on failure.
bool savePngSheet(const std::string& dir, const std::string& name, const std::vector<Image>& cells, int columns,
                  int cw, int ch, int rows = 0);
bool saveBmpSheet(const std::string& dir, const std::string& name, const std::vector<Image>& cells, int columns,
                  int cw, int ch, int rows = 0);

constexpr double kPi = 3.14159265358979323846;

}  // namespace art

// The picture groups, each writing its files into the data folder.
bool drawHeroSheets(const std::string& dataDir);
bool drawShotSheets(const std::string& dataDir);
bool drawEffectSheets(const std::string& dataDir);
bool drawPickupSheets(const std::string& dataDir);
