// How the 640 x 480 picture fills a window or a screen of any size: where it goes, how much it
// is enlarged, and a software scaler for windows drawn without a graphics card.
//
// Sharp enlargement: the picture is first enlarged by a whole multiple with nearest-neighbour
// (every picture pixel becomes a k x k block), then scaled smoothly to the final size. Only the
// one output pixel where two blocks meet mixes their colours, so the pixels stay sharp and none
// is wider than its neighbours, at any size.
//
// No SDL here: any backend places and scales the picture the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace plat::fit {

// Where the picture goes in an output of outW x outH pixels, and the whole multiples it is
// enlarged by before the smooth step (prescaleX/Y). When the rectangle is exactly that
// multiple of the picture there is no smooth step (`exact`).
struct Placement {
  int x = 0, y = 0, w = kScreenW, h = kScreenH;
  int prescaleX = 1, prescaleY = 1;
  bool exact = true;
};

// The placement for a ScreenFit mode (a mode out of range counts as kFitSharp). Whole multiples
// that do not fit at all (an output smaller than the picture) fall back to the fitted picture.
Placement place(int mode, int outW, int outH);

// Scales the picture into an output of 32-bit pixels (the picture's own layout; alpha is
// mixed like the colours), `pitch` pixels from row to row. Blocks outside the placement are
// painted black when `borders` is set, else left as they are. The tables for one output size
// are kept, so scaling the next frame to the same size costs only the pixels.
class SharpScaler {
 public:
  void draw(const uint32_t* picture, uint32_t* out, int outW, int outH, int pitch, const Placement& at,
            bool borders);

 private:
  // For each output column (row) of the placement: the picture column (row) it starts from
  // and the weight, 0..255, of the next one.
  struct Tap {
    int16_t from;
    uint16_t weight;
  };
  static void makeTaps(std::vector<Tap>& taps, int outSize, int pictureSize, int prescale);

  Placement made_{};
  bool haveTables_ = false;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
  std::vector<uint32_t> mixedRow_;  // one picture row mixed from two
};

}  // namespace plat::fit
