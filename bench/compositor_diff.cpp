// The game's compositor against the old one (bench/reference): thousands of random draws of
// every kind, on random canvases and pictures, blend modes, levels and clip rectangles, each
// applied to both and compared pixel for pixel. Prints the first draw that differs and exits 1.
//   compositor_diff [draws] [seed]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/compositor.h"
#include "reference/compositor_reference.h"

namespace {

// A 64-bit xorshift generator; a zero state would stay zero, and main's seeding never gives zero.
struct Rng {
  uint64_t s;
  uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    // Only bits 16 to 47 of the state are returned.
    return static_cast<uint32_t>(s >> 16);
  }
  // Inclusive bounds: range(-50, 400) takes next() modulo 451.
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
  // Dividing by 2^32 gives a fraction in [0, 1), so the result lies in [lo, hi).
  double real(double lo, double hi) { return lo + (hi - lo) * (next() / 4294967296.0); }
  // True for percent of the 100 outcomes of range(0, 99).
  bool chance(int percent) { return range(0, 99) < percent; }
};

struct Picture {
  std::vector<uint32_t> px;
  int w = 0, h = 0, pitch = 0;
  bool opaque = false;
  std::vector<int16_t> rows;  // the spans the game's compositor skips to (the reference has none)
};

// Pictures of the kinds the game draws: opaque, keyed sprites, soft alpha, and noise.
Picture makePicture(Rng& r) {
  Picture p;
  // One picture in ten is only 1 to 3 pixels wide, to reach the edge cases of tiny sources.
  p.w = r.chance(10) ? r.range(1, 3) : r.range(1, 90);
  p.h = r.chance(10) ? r.range(1, 3) : r.range(1, 90);
  p.pitch = p.w + (r.chance(30) ? r.range(1, 9) : 0);  // cells cut from a wider sheet
  // Padding past w in each row keeps a fixed filler, so any draw that reads it shows up as a
  // difference.
  p.px.assign(static_cast<size_t>(p.pitch) * p.h, 0xDEADBEEFu);
  const int kind = r.range(0, 3);
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      uint32_t c = r.next() | 0xFF000000u;
      const int dx = 2 * x - p.w + 1, dy = 2 * y - p.h + 1;
      switch (kind) {
        case 0: break;  // opaque
        case 1:
          // Keeps a disc and keys the rest: with w = h = 4, pixel (0, 0) gives 9 + 9 = 18 > 16 and
          // turns green, while (1, 0) gives 1 + 9 = 10 and stays.
          if (dx * dx + dy * dy > p.w * p.h) c = comp::kOpaqueGreen;
          break;
        // Keeps the colour but gives it a random alpha.
        case 2: c = (c & 0x00FFFFFFu) | (r.next() & 0xFF000000u); break;
        default:
          if (r.chance(20)) c = comp::kOpaqueGreen;
          else if (r.chance(20)) c &= 0x00FFFFFFu;
          else if (r.chance(30)) c = (c & 0x00FFFFFFu) | (r.next() & 0xFF000000u);
          break;
      }
      p.px[static_cast<size_t>(y) * p.pitch + x] = c;
    }
  }
  // Keying runs over whole rows of the sheet the cell lies in.
  bool opaque = true;
  // Calling keyGreen on each row with p.w keeps the pitch padding out of it; the picture counts as
  // opaque only if every row's result is true.
  for (int y = 0; y < p.h; ++y) opaque &= comp::keyGreen(p.px.data() + static_cast<size_t>(y) * p.pitch, p.w);
  p.opaque = opaque;
  p.rows.resize(static_cast<size_t>(p.h) * 2);
  // Two int16 entries per row are filled for the game's compositor.
  comp::findRowSpans(p.px.data(), p.w, p.h, p.pitch, p.rows.data());
  return p;
}

template <class View>
View viewOf(const Picture& p) {
  View v;
  v.px = p.px.data();
  v.w = p.w;
  v.h = p.h;
  v.pitch = p.pitch;
  v.opaque = p.opaque;
  // The C++20 requires test sets rows only on view types that have that member.
  if constexpr (requires { v.rows; }) v.rows = p.rows.data();
  return v;
}

struct Draw {
  int kind = 0;
  int mode = 0, param = 255;
  bool clip = false;
  int clipRect[4] = {};
  // Up to four (x, y) points. Their meaning depends on kind, and makeDraw overwrites some of them
  // for part, circle and mask draws.
  int i[8] = {};
  // Rotated draws only: centre x, centre y, scale, angle.
  double d[4] = {};
  bool transparent = false, mirrored = false;
  uint32_t colour = 0;
  int picture = 0;
};

const char* const kKindNames[] = {"drawPart", "drawStretched", "drawRotated", "fillRect", "outlineRect",
                                  "line",     "circle",        "triangle",    "drawMask", "capture+draw"};
constexpr int kKinds = 10;

Draw makeDraw(Rng& r, int cw, int ch, const Picture& pic) {
  Draw d;
  // Picture draws dominate. Kind 0 comes up about 0.55 / 3 + 0.45 / 10, or roughly 23 % of draws.
  d.kind = r.range(0, 99) < 55 ? r.range(0, 2) : r.range(0, kKinds - 1);
  d.mode = r.range(0, 3);
  const int levels[] = {0, 1, 2, 127, 128, 254, 255};
  d.param = r.chance(50) ? levels[r.range(0, 6)] : r.range(0, 255);
  if (r.chance(5)) d.param = r.range(-50, 400);  // clamped by setBlend
  d.clip = r.chance(25);
  // Clip corners may lie up to 20 pixels outside the canvas on either side.
  for (int k = 0; k < 4; ++k) d.clipRect[k] = r.range(-20, std::max(cw, ch) + 20);
  d.transparent = r.chance(70);
  d.mirrored = r.chance(40);
  d.colour = r.next();
  const int spanX = cw + 2 * pic.w, spanY = ch + 2 * pic.h;
  for (int k = 0; k < 8; k += 2) {
    // With cw = 100 and a 30-wide picture, spanX is 160, so x runs from -80 to 160: draws start
    // off the left edge and reach past the right.
    d.i[k] = r.range(-spanX / 2, spanX);
    d.i[k + 1] = r.range(-spanY / 2, spanY);
  }
  switch (d.kind) {
    case 0:  // part: source rectangles inside, reaching past, and cut on every side
      d.i[2] = r.chance(70) ? r.range(0, pic.w - 1) : r.range(-pic.w, 2 * pic.w);
      d.i[3] = r.chance(70) ? r.range(0, pic.h - 1) : r.range(-pic.h, 2 * pic.h);
      // Width and height run from -2 upward, so empty and negative sizes are exercised too.
      d.i[4] = r.range(-2, pic.w + 4);
      d.i[5] = r.range(-2, pic.h + 4);
      break;
    case 2: {
      // Quarter turns, tiny angles and plain odd ones; scales below and above one.
      const double quarters[] = {0.0, M_PI / 2, M_PI, 3 * M_PI / 2, 2 * M_PI, -M_PI / 2};
      const int a = r.range(0, 9);
      // About 30 % quarter turns, 10 % angles within a millionth of zero, and 60 % anything within
      // ±20 radians.
      d.d[3] = a < 3 ? quarters[r.range(0, 5)] : (a < 4 ? r.real(-1e-6, 1e-6) : r.real(-20.0, 20.0));
      const double scales[] = {1.0, 0.5, 2.0, 3.0, 0.25};
      d.d[2] = r.chance(40) ? scales[r.range(0, 4)] : r.real(0.05, 5.0);
      // One draw in fifty gets a scale of zero or minus one.
      if (r.chance(2)) d.d[2] = r.chance(50) ? 0.0 : -1.0;
      // The centre sits on the pixel, on its half, or at a random fraction past it.
      d.d[0] = d.i[0] + (r.chance(50) ? 0.0 : (r.chance(50) ? 0.5 : r.real(0, 1)));
      d.d[1] = d.i[1] + (r.chance(50) ? 0.0 : (r.chance(50) ? 0.5 : r.real(0, 1)));
      break;
    }
    // Radii are mostly 0 to 60; one in ten is from -2 to 1.
    case 6: d.i[2] = r.chance(10) ? r.range(-2, 1) : r.range(0, 60); break;
    case 8:
      // Mask sizes stay within the 40 x 30 mask that main builds.
      d.i[2] = r.range(1, 40);
      d.i[3] = r.range(1, 30);
      break;
    default: break;
  }
  return d;
}

template <class Canvas, class View, class Ops>
void apply(Canvas& c, const Draw& d, const Picture& pic, const std::vector<uint8_t>& mask) {
  // Every draw sets its own blend, so no mode carries over from the previous draw.
  c.setBlend(d.mode, d.param);
  if (d.clip) c.setClip(d.clipRect[0], d.clipRect[1], d.clipRect[2], d.clipRect[3]);
  const View v = viewOf<View>(pic);
  const int* i = d.i;
  switch (d.kind) {
    case 0: Ops::drawPart(c, v, i[0], i[1], i[2], i[3], i[4], i[5], d.transparent, d.mirrored); break;
    case 1: Ops::drawStretched(c, v, i[0], i[1], i[2], i[3], d.transparent); break;
    case 2: Ops::drawRotated(c, v, d.d[0], d.d[1], d.d[2], d.d[3], d.transparent, d.mirrored); break;
    case 3: Ops::fillRect(c, i[0], i[1], i[2], i[3], d.colour); break;
    case 4: Ops::outlineRect(c, i[0], i[1], i[2], i[3], d.colour); break;
    case 5: Ops::line(c, i[0], i[1], i[2], i[3], d.colour); break;
    case 6: Ops::circle(c, i[0], i[1], i[2], d.colour, d.mirrored); break;
    case 7: Ops::triangle(c, i[0], i[1], i[2], i[3], i[4], i[5], d.colour, d.mirrored); break;
    // The mask's row pitch is its full width of 40, whatever part of it is drawn.
    case 8: Ops::drawMask(c, mask.data(), i[2], i[3], 40, i[0], i[1], d.colour); break;
    default: {
      // A capture of the canvas drawn back, as the game does with its screen images.
      std::vector<uint32_t> grab(32 * 24, 0x12345678u);
      Ops::capture(c, i[0], i[1], i[2], i[3], grab.data(), 32, 24);
      View g;
      g.px = grab.data();
      g.w = 32;
      g.h = 24;
      g.pitch = 32;
      g.opaque = false;
      Ops::drawPart(c, g, i[4], i[5], 0, 0, 32, 24, d.transparent, d.mirrored);
      break;
    }
  }
  // Clearing the clip after every draw means the next draw starts unclipped unless it sets its own
  // clip.
  c.resetClip();
}

// NewOps and RefOps have the same member names, so apply compiles once for each compositor.
struct NewOps {
  static constexpr auto drawPart = comp::drawPart;
  static constexpr auto drawStretched = comp::drawStretched;
  static constexpr auto drawRotated = comp::drawRotated;
  static constexpr auto fillRect = comp::fillRect;
  static constexpr auto outlineRect = comp::outlineRect;
  static constexpr auto line = comp::line;
  static constexpr auto circle = comp::circle;
  static constexpr auto triangle = comp::triangle;
  static constexpr auto drawMask = comp::drawMask;
  static constexpr auto capture = comp::capture;
};
struct RefOps {
  static constexpr auto drawPart = comp_ref::drawPart;
  static constexpr auto drawStretched = comp_ref::drawStretched;
  static constexpr auto drawRotated = comp_ref::drawRotated;
  static constexpr auto fillRect = comp_ref::fillRect;
  static constexpr auto outlineRect = comp_ref::outlineRect;
  static constexpr auto line = comp_ref::line;
  static constexpr auto circle = comp_ref::circle;
  static constexpr auto triangle = comp_ref::triangle;
  static constexpr auto drawMask = comp_ref::drawMask;
  static constexpr auto capture = comp_ref::capture;
};

}  // namespace

int main(int argc, char** argv) {
  // A missing count gives 20000; atoi turns a non-number into 0, and the loop then runs no draws.
  const int draws = argc > 1 ? std::atoi(argv[1]) : 20000;
  // An explicit seed is mixed and 1 is added, so seed 0 still gives a nonzero state.
  Rng r{argc > 2 ? std::strtoull(argv[2], nullptr, 10) * 2654435761u + 1 : 0x9E3779B97F4A7C15ull};
  std::vector<uint8_t> mask(40 * 30);
  // Mask bytes: 30 % zero, then 30 % of the rest 255, the others random.
  for (uint8_t& m : mask) m = r.chance(30) ? 0 : (r.chance(30) ? 255 : static_cast<uint8_t>(r.next()));

  int done = 0;
  while (done < draws) {
    // A fresh canvas and a few pictures, then a run of draws on them.
    const int cw = r.chance(20) ? r.range(1, 8) : r.range(8, 330), ch = r.chance(20) ? r.range(1, 8) : r.range(8, 200);
    std::vector<uint32_t> a(static_cast<size_t>(cw) * ch), b;
    for (uint32_t& p : a) p = r.next() | 0xFF000000u;
    // b is a copy of a, so both compositors start from identical pixels.
    b = a;
    comp::Canvas ca;
    comp_ref::Canvas cb;
    ca.attach(a.data(), cw, ch);
    cb.attach(b.data(), cw, ch);
    Picture pics[4] = {makePicture(r), makePicture(r), makePicture(r), makePicture(r)};
    // At most 50 draws pile up on each canvas, and done keeps counting across canvases until it
    // reaches draws.
    for (int k = 0; k < 50 && done < draws; ++k, ++done) {
      const Picture& pic = pics[r.range(0, 3)];
      const Draw d = makeDraw(r, cw, ch, pic);
      apply<comp::Canvas, comp::ImageView, NewOps>(ca, d, pic, mask);
      apply<comp_ref::Canvas, comp_ref::ImageView, RefOps>(cb, d, pic, mask);
      // The whole canvas is compared after every draw, so the first draw that makes a pixel differ
      // is the one reported.
      for (size_t n = 0; n < a.size(); ++n) {
        if (a[n] == b[n]) continue;
        std::printf(
            "draw %d (%s, mode %d, param %d, %s%s%s) on a %d x %d canvas with a %d x %d picture%s: pixel (%d, %d) is "
            "0x%08X, the old compositor drew 0x%08X\n"
            "  ints %d %d %d %d %d %d  reals %.17g %.17g %.17g %.17g\n",
            done, kKindNames[d.kind], d.mode, d.param, d.transparent ? "transparent" : "opaque",
            d.mirrored ? ", mirrored" : "", d.clip ? ", clipped" : "", cw, ch, pic.w, pic.h,
            pic.opaque ? " (opaque)" : "", static_cast<int>(n % cw), static_cast<int>(n / cw), a[n], b[n], d.i[0],
            d.i[1], d.i[2], d.i[3], d.i[4], d.i[5], d.d[0], d.d[1], d.d[2], d.d[3]);
        // The run stops at the first differing pixel.
        return 1;
      }
    }
  }
  // Reached only when every draw left both canvases identical.
  std::printf("%d random draws: the compositor drew every pixel as the old one did\n", done);
  return 0;
}
