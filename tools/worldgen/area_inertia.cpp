// "イナーティアケイブ": a frozen cave whose glassy ice floors keep the hero sliding: snow caps,
// blue ice blocks, icicles and a faint aurora glow in the depths.
#include <cmath>

#include "world_art.h"

namespace world {

using gfx::Colour;
using gfx::Image;
using gfx::mix;
using gfx::rgb;
using gfx::shade;

namespace {

const Theme kInertiaTheme = {
    "inertia",
    rgb(20, 40, 70),      // outline: deep ice blue
    rgb(240, 250, 255),   // snow
    rgb(120, 180, 220),   // ice
    rgb(180, 210, 230),   // frosted stone
    rgb(40, 70, 110),     // back wall
    rgb(140, 110, 90),    // wood
    rgb(200, 220, 240),   // metal
    rgb(160, 240, 255),   // aurora
    0x1CEu,
};

// Four lighter streaks each fall 12 px leftward from a random top x, then a fixed glint and
// speckle; the shared rng makes every call differ.
void ice(Image& c, const Theme& t, gfx::Rng& rng) {
  c.fill(t.earth);
  for (int i = 0; i < 4; ++i) {
    int x = rng.range(0, 31);
    c.line(x, 0, x - 12, 31, shade(t.earth, 0.25));
  }
  c.line(2, 4, 9, 4, shade(t.earth, 0.6));
  c.line(2, 5, 5, 5, shade(t.earth, 0.6));
  art::speckle(c, 0, 0, 32, 32, t.earth, rng, 6);
}

void decorate(Image& sheet, const Theme& t) {
  // One rng feeds every tile in a fixed order, so adding or reordering a tile changes all later
  // tiles.
  gfx::Rng rng(t.seed ^ 0x5Eu);
  for (int n = 8; n <= 10; ++n) {
    Image c(32, 32);
    ice(c, t, rng);
    for (int x = 0; x < 32; ++x) {
      // int() truncates, so the wave adds -1 to 1 and depth runs 4 to 6, plus 3 at x = 3, 12, 21,
      // 30 for drips up to 9 rows; the top two rows are pure white.
      int depth = 5 + int(1.5 * std::sin(x * 0.7)) + (x % 9 == 3 ? 3 : 0);
      for (int y = 0; y < depth; ++y) c.set(x, y, y < 2 ? gfx::kWhite : t.top);
      c.set(x, depth, shade(t.top, -0.25));
    }
    c.line(0, 0, 31, 0, t.outline);
    // Cells 8 and 10 close the left and right ends of a ledge.
    if (n == 8) c.line(0, 0, 0, 31, t.outline);
    if (n == 10) c.line(31, 0, 31, 31, t.outline);
    art::putCell(sheet, n, c);
  }
  Image fill(32, 32);
  ice(fill, t, rng);
  art::putCell(sheet, 11, fill);
  Image frozen(32, 32);
  ice(frozen, t, rng);
  frozen.fillEllipse(16, 16, 8, 6, shade(t.earth, -0.3));
  frozen.fillEllipse(14, 14, 4, 3, shade(t.earth, 0.2));
  art::putCell(sheet, 12, frozen);
  Image under(32, 32);
  ice(under, t, rng);
  for (int x : {4, 13, 24}) under.fillPolygon({{x - 3.0, 20}, {double(x), 31}, {x + 3.0, 20}}, shade(t.top, -0.1));
  art::putCell(sheet, 13, under);
  // Vines become icicles.
  Image icicles(32, 32);
  for (int k = 0; k < 4; ++k) {
    // Icicles at x = 4, 12, 20, 28 are 10, 17, 24 and 13 px long.
    int x = 4 + k * 8, len = 10 + (k * 7) % 18;
    icicles.fillPolygon({{x - 3.0, 0}, {double(x), double(len)}, {x + 3.0, 0}}, mix(t.earth, gfx::kWhite, 0.5));
    icicles.line(x - 1, 0, x - 1, len / 2, gfx::kWhite);
  }
  icicles.outline(t.outline);
  art::putCell(sheet, 26, icicles);
}

Image drawInertiaBackground() {
  Image im = drawCaveBackground(rgb(34, 60, 100), rgb(46, 78, 120), rgb(180, 240, 255), 0x1CE5);
  // Soft aurora bands drifting across, wrapping both ways.
  for (int band = 0; band < 3; ++band)
    for (int x = 0; x < 640; ++x) {
      // Bands centre on y = 80, 240, 400; band b makes b + 1 whole sine waves across 640 px, so
      // each joins itself at the left and right edges.
      double y = 80 + band * 160 + 30 * std::sin(2 * M_PI * x / 640 * (band + 1));
      for (int d = -10; d <= 10; ++d) {
        // The read wraps y the same way wrapSet wraps the write; glow is 0.22 at the band centre,
        // fading linearly to none at 10 px away, violet for the middle band and green for the
        // others.
        Colour base = im.get(x, ((int(y) + d) % 480 + 480) % 480);
        Colour glow = band == 1 ? rgb(150, 120, 255) : rgb(120, 255, 200);
        art::wrapSet(im, x, int(y) + d, mix(base, glow, 0.22 * (1.0 - std::abs(d) / 10.0)));
      }
    }
  return im;
}

}  // namespace

const AreaArt kInertiaArt = {"Inertia", "イナーティアケイブ", 5, 5, &kInertiaTheme, "chip_inertia.png",
                             "bg_inertia.png", drawInertiaBackground, decorate, rgb(100, 180, 240), rgb(20, 50, 90)};

}  // namespace world
