// Glue between the SDL backend's files and the benchmark of its presentation. Not for game code.
#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace plat::detail {

// The picture on a renderer, fitted as a ScreenFit mode says (also measured by
// bench/bench_present): the enlarged picture a sharp fit goes through, kept between frames.
struct RenderedPicture {
  SDL_Texture* enlarged = nullptr;
  int enlargedW = 0, enlargedH = 0;
  bool canEnlarge = true;  // false once render targets failed
  int pictureScaleMode = -1;
};
// Clears the renderer's output to black and draws `picture` (640 x 480) on it; the caller
// presents.
void drawFitted(SDL_Renderer* renderer, SDL_Texture* picture, int fit, RenderedPicture& state);
void releaseRenderedPicture(RenderedPicture& state);

}  // namespace plat::detail
