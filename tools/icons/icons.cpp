// The desktop icons: the game's window icon (data/icon.png, 64 x 64 on the green key colour)
// as RGBA PNGs of the sizes desktops ask for, the key made transparent.
//
//   hb3icons ICON.png OUTDIR SIZE...   writes OUTDIR/SIZE/hinataboshi3.png for each size
//
// Whole multiples keep the pixels sharp (each source pixel becomes a block); smaller sizes
// average the covered source area, weighting colour by coverage so the edge does not go green.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

std::vector<Rgba> readIcon(const char* path, int& w, int& h) {
  SDL_Surface* loaded = IMG_Load(path);
  if (!loaded) return {};
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!s) return {};
  w = s->w;
  h = s->h;
  std::vector<Rgba> px(size_t(w) * h);
  for (int y = 0; y < h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * s->pitch;
    for (int x = 0; x < w; ++x) {
      const Uint8* p = row + 4 * x;
      const bool key = p[0] == 0 && p[1] == 255 && p[2] == 0;
      px[size_t(y) * w + x] = key ? Rgba{} : Rgba{double(p[0]), double(p[1]), double(p[2]), 255.0};
    }
  }
  SDL_FreeSurface(s);
  return px;
}

// Area-weighted resample of the w x h picture to size x size.
std::vector<Uint8> resample(const std::vector<Rgba>& src, int w, int h, int size) {
  std::vector<Uint8> out(size_t(size) * size * 4);
  const double sx = double(w) / size, sy = double(h) / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
      Rgba sum;
      double area = 0;
      for (int v = int(y0); v < h && v < y1; ++v) {
        const double cy = std::min(y1, v + 1.0) - std::max(y0, double(v));
        for (int u = int(x0); u < w && u < x1; ++u) {
          const double c = cy * (std::min(x1, u + 1.0) - std::max(x0, double(u)));
          if (c <= 0) continue;
          const Rgba& p = src[size_t(v) * w + u];
          sum.r += p.r * p.a * c;
          sum.g += p.g * p.a * c;
          sum.b += p.b * p.a * c;
          sum.a += p.a * c;
          area += c;
        }
      }
      Uint8* o = &out[(size_t(y) * size + x) * 4];
      if (sum.a > 0) {
        o[0] = Uint8(sum.r / sum.a + 0.5);
        o[1] = Uint8(sum.g / sum.a + 0.5);
        o[2] = Uint8(sum.b / sum.a + 0.5);
      }
      o[3] = area > 0 ? Uint8(sum.a / area + 0.5) : 0;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: hb3icons ICON.png OUTDIR SIZE...\n");
    return 2;
  }
  int w = 0, h = 0;
  const std::vector<Rgba> icon = readIcon(argv[1], w, h);
  if (icon.empty()) {
    std::fprintf(stderr, "hb3icons: cannot read %s: %s\n", argv[1], SDL_GetError());
    return 1;
  }
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0 || size > 1024) {
      std::fprintf(stderr, "hb3icons: bad size %s\n", argv[i]);
      return 2;
    }
    std::vector<Uint8> px = resample(icon, w, h, size);
    const std::string dir = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), size, size, 32, size * 4, SDL_PIXELFORMAT_RGBA32);
    const std::string path = dir + "/hinataboshi3.png";
    const bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (s) SDL_FreeSurface(s);
    if (!ok) {
      std::fprintf(stderr, "hb3icons: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
