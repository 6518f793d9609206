// Picture files through SDL_image: BMP and PNG in, PNG out.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/platform_internal.h"

namespace plat::detail {

// Reads any picture IMG_Load accepts into packed ARGB8888 pixels, w per row. On failure it returns
// false and leaves out, w and h unchanged.
bool decodePicture(const char* hostPath, std::vector<uint32_t>& out, int& w, int& h) {
  SDL_Surface* loaded = IMG_Load(hostPath);
  if (!loaded) return false;
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!conv) return false;
  w = conv->w;
  h = conv->h;
  out.resize(static_cast<size_t>(w) * h);
  SDL_LockSurface(conv);
  for (int y = 0; y < h; ++y) {
    // Rows are copied one at a time because the surface's pitch can exceed w*4. For example, with
    // w = 3 and a pitch of 16, 12 bytes are copied and 4 padding bytes are skipped.
    std::memcpy(out.data() + static_cast<size_t>(y) * w, static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch,
                static_cast<size_t>(w) * 4);
  }
  SDL_UnlockSurface(conv);
  SDL_FreeSurface(conv);
  return true;
}

int writePicture(const uint32_t* px, int w, int h, const char* hostPath) {
  // The surface wraps the caller's packed rows (pitch w*4) without copying them.
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(px), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return -1;
  const int rc = IMG_SavePNG(surf, hostPath);
  SDL_FreeSurface(surf);
  // Any nonzero result from IMG_SavePNG becomes -1.
  return rc == 0 ? 0 : -1;
}

}  // namespace plat::detail
