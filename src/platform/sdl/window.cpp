// Start-up and shutdown of the platform, the window and the picture on it.
//
// The 640 x 480 back buffer fills the window or the screen as the ScreenFit setting says
// (screen_fit.h: whole multiples on black, or a fitted or stretched picture enlarged sharply),
// one of two ways:
//  - through a graphics card: the back buffer goes to one streaming texture per present; a
//    sharp enlargement draws it into a texture a whole multiple of its size (nearest-neighbour)
//    which the card then scales smoothly to the final size;
//  - through the window's own pixels (the software setting, or when the "accelerated"
//    renderer turns out to draw in software itself, as with a virtual display): while the
//    window is exactly 640 x 480 the compositor draws straight into the window's pixel
//    buffer, which the window system shows with no copy on our side; a window of another size
//    gets the back buffer scaled into it by fit::SharpScaler.
// The window can be resized and maximised. Alt+Enter switches between the window and desktop
// full screen and is reported to the game (takeScreenModeSwitch) so it can be remembered.
// Headless runs have no window and no renderer: present only calls the present hook.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/screen_fit.h"
#include "platform/text_codec.h"

namespace plat {

namespace {

// A window never gets smaller than half the picture.
constexpr int kMinWindowW = kScreenW / 2;
constexpr int kMinWindowH = kScreenH / 2;

struct WindowState {
  bool initialised = false;
  bool headless = false;
  bool fullScreen = false;
  bool closed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The window's pixels are drawn directly (no renderer).
  bool drawsPixels = false;
  FrameHook presentHook = nullptr;
  int fit = kFitSharp;
  int switchedTo = -1;  // the mode Alt+Enter chose, until the game takes it
  int windowedW = 0, windowedH = 0;
  int openedW = 0, openedH = 0;
  detail::RenderedPicture rendered;  // through a graphics card
  // Through the window's pixels: the scaler, the surface its borders were painted on, and
  // whether the next present shows the whole window (borders included) or only the picture.
  fit::SharpScaler scaler;
  const void* paintedPixels = nullptr;
  int paintedW = 0, paintedH = 0;
  bool wholeWindowDue = true;
  std::vector<uint32_t> converted;  // the scaled picture for a window of another pixel layout

  void reset() { *this = WindowState(); }
};

WindowState g_window;

// HB3_FRAME_LOG=path (for bench/window_cpu.sh): the time of every present, in milliseconds on
// the monotonic clock, written to path one per line when the platform shuts down. Room for
// the first half hour of presents is set aside at start-up.
struct FrameLog {
  std::string path;
  std::vector<double> times;

  void reset() { *this = FrameLog(); }
};

FrameLog g_frameLog;

void frameLogStart() {
  g_frameLog.reset();
  const char* path = std::getenv("HB3_FRAME_LOG");
  if (!path || !*path) return;
  g_frameLog.path = path;
  g_frameLog.times.reserve(120000);
}

void frameLogPresent() {
  if (g_frameLog.path.empty() || g_frameLog.times.size() == g_frameLog.times.capacity()) return;
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  g_frameLog.times.push_back(static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6);
}

void frameLogWrite() {
  if (g_frameLog.path.empty()) return;
  if (FILE* f = std::fopen(g_frameLog.path.c_str(), "w")) {
    for (double ms : g_frameLog.times) std::fprintf(f, "%.3f\n", ms);
    std::fclose(f);
  }
  g_frameLog.reset();
}

// A window whose size changes drops its pixel buffer at the next SDL_GetWindowSurface: the
// screen moves back to the platform's own buffer the moment the change is announced.
int watchWindowSize(void*, SDL_Event* event) {
  if (event->type == SDL_WINDOWEVENT &&
      (event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event->window.event == SDL_WINDOWEVENT_RESIZED)) {
    detail::drawScreenInto(nullptr);
  }
  return 1;
}

// The largest whole multiple of the picture, at most 3x, that fits the desktop's usable area
// (the screen less panels and docks), or a size the player chose that still fits it.
void openingSize(const Config& config, int* w, int* h) {
  SDL_Rect usable{0, 0, kScreenW, kScreenH};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
  if (config.windowW >= kMinWindowW && config.windowH >= kMinWindowH && config.windowW <= usable.w &&
      config.windowH <= usable.h) {
    *w = config.windowW;
    *h = config.windowH;
    return;
  }
  const int k = SDL_clamp(SDL_min(usable.w / kScreenW, usable.h / kScreenH), 1, 3);
  *w = kScreenW * k;
  *h = kScreenH * k;
}

// Remembers the window's size while it is a plain window, for the next start.
void noteWindowedSize() {
  if (!g_window.window) return;
  const Uint32 flags = SDL_GetWindowFlags(g_window.window);
  if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) {
    return;
  }
  int w = 0, h = 0;
  SDL_GetWindowSize(g_window.window, &w, &h);
  if (w > 0 && h > 0) {
    g_window.windowedW = w;
    g_window.windowedH = h;
  }
}

void destroyWindow() {
  if (g_window.drawsPixels) {
    detail::drawScreenInto(nullptr);
    SDL_DelEventWatch(watchWindowSize, nullptr);
  }
  detail::releaseRenderedPicture(g_window.rendered);
  if (g_window.texture) SDL_DestroyTexture(g_window.texture);
  if (g_window.renderer) SDL_DestroyRenderer(g_window.renderer);
  if (g_window.window) SDL_DestroyWindow(g_window.window);
  g_window.paintedPixels = nullptr;
  g_window.texture = nullptr;
  g_window.renderer = nullptr;
  g_window.window = nullptr;
  g_window.drawsPixels = false;
}

// The icon picture's pure green is transparent, as in every game picture. A missing icon
// leaves the system's.
void setWindowIcon(const char* sjisPath) {
  if (!sjisPath) return;
  SDL_Surface* icon = IMG_Load(text::hostPath(sjisPath).c_str());
  if (!icon) return;
  SDL_SetColorKey(icon, SDL_TRUE, SDL_MapRGB(icon->format, 0, 255, 0));
  SDL_SetWindowIcon(g_window.window, icon);
  SDL_FreeSurface(icon);
}

bool createWindow(const Config& config) {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (config.windowed == 0) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  g_window.fullScreen = config.windowed == 0;
  int w = kScreenW, h = kScreenH;
  openingSize(config, &w, &h);
  g_window.window = SDL_CreateWindow(config.windowTitle ? config.windowTitle : "", SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!g_window.window) {
    std::fprintf(stderr, "hinataboshi3: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(g_window.window, kMinWindowW, kMinWindowH);
  g_window.windowedW = g_window.openedW = w;
  g_window.windowedH = g_window.openedH = h;
  setWindowIcon(config.iconPath);
  return true;
}

// True when an OpenGL renderer is a software rasterizer (as on a virtual display without a
// graphics card): there the texture upload, the drawing and the copy to the window all cost
// processor time that drawing the window's pixels directly does not.
bool rasterizesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (!info.name || SDL_strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
    if (SDL_strstr(name, soft)) return true;
  }
  return false;
}

bool openWindow(const Config& config) {
  g_window.fit = config.screenFit >= kFitWhole && config.screenFit <= kFitStretch ? config.screenFit : kFitSharp;
  if (!createWindow(config)) return false;
  // Textures start with nearest-neighbour scaling; the enlarged picture is scaled smoothly.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  if (!config.noHardware3D) {
    g_window.renderer = SDL_CreateRenderer(g_window.window, -1, SDL_RENDERER_ACCELERATED);
    if (g_window.renderer && rasterizesInSoftware(g_window.renderer)) {
      // A fresh window without the renderer's graphics context shows its pixels directly.
      destroyWindow();
      if (!createWindow(config)) return false;
    }
  }
  if (g_window.renderer) {
    g_window.texture = SDL_CreateTexture(g_window.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         kScreenW, kScreenH);
    if (!g_window.texture) {
      std::fprintf(stderr, "hinataboshi3: cannot create the screen texture: %s\n", SDL_GetError());
      return false;
    }
    return true;
  }
  g_window.drawsPixels = true;
  SDL_AddEventWatch(watchWindowSize, nullptr);
  if (!SDL_GetWindowSurface(g_window.window)) {
    std::fprintf(stderr, "hinataboshi3: cannot draw into the window: %s\n", SDL_GetError());
    return false;
  }
  return true;
}

// Shows the screen through the window's pixels. A window exactly the picture's size in the
// same pixel layout (the usual case) is drawn into directly, so presenting copies nothing;
// any other gets the back buffer scaled in as the ScreenFit setting says. Only the picture is
// sent to the window system, unless the borders were just painted or the window uncovered.
void presentPixels() {
  SDL_Surface* out = SDL_GetWindowSurface(g_window.window);
  if (!out) return;
  const uint32_t format = out->format->format;
  const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  if (sameLayout && out->w == kScreenW && out->h == kScreenH && out->pitch == kScreenW * 4) {
    detail::drawScreenInto(static_cast<uint32_t*>(out->pixels));
    SDL_UpdateWindowSurface(g_window.window);
    return;
  }
  detail::drawScreenInto(nullptr);
  const fit::Placement at = fit::place(g_window.fit, out->w, out->h);
  const bool borders = g_window.wholeWindowDue || g_window.paintedPixels != out->pixels ||
                       g_window.paintedW != out->w || g_window.paintedH != out->h;
  if (sameLayout && out->pitch % 4 == 0) {
    g_window.scaler.draw(backBuffer(), static_cast<uint32_t*>(out->pixels), out->w, out->h, out->pitch / 4, at,
                         borders);
  } else {
    // Another pixel layout: scaled in ours, then converted.
    g_window.converted.resize(static_cast<size_t>(out->w) * static_cast<size_t>(out->h));
    g_window.scaler.draw(backBuffer(), g_window.converted.data(), out->w, out->h, out->w, at, true);
    SDL_ConvertPixels(out->w, out->h, SDL_PIXELFORMAT_ARGB8888, g_window.converted.data(), out->w * 4, format,
                      out->pixels, out->pitch);
  }
  if (borders) {
    g_window.paintedPixels = out->pixels;
    g_window.paintedW = out->w;
    g_window.paintedH = out->h;
    g_window.wholeWindowDue = false;
    SDL_UpdateWindowSurface(g_window.window);
  } else {
    const SDL_Rect picture{at.x, at.y, at.w, at.h};
    SDL_UpdateWindowSurfaceRects(g_window.window, &picture, 1);
  }
}

void presentRendered() {
  SDL_UpdateTexture(g_window.texture, nullptr, backBuffer(), kScreenW * 4);
  detail::drawFitted(g_window.renderer, g_window.texture, g_window.fit, g_window.rendered);
  SDL_RenderPresent(g_window.renderer);
}

void toggleFullScreen() {
  if (!g_window.window) return;
  noteWindowedSize();
  const bool fullScreen = !g_window.fullScreen;
  if (SDL_SetWindowFullscreen(g_window.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  g_window.fullScreen = fullScreen;
  g_window.switchedTo = fullScreen ? 0 : 1;
}

}  // namespace

namespace detail {

// A picture the size of a whole multiple is scaled by the card with nearest-neighbour; any
// other is first drawn into a texture a whole multiple of its size, which is then scaled
// smoothly (without render targets, or when that texture is too big for the card: smoothly
// in one step).
void drawFitted(SDL_Renderer* r, SDL_Texture* picture, int fit, RenderedPicture& state) {
  int outW = 0, outH = 0;
  if (SDL_GetRendererOutputSize(r, &outW, &outH) != 0) return;
  const fit::Placement at = fit::place(fit, outW, outH);
  SDL_Texture* shown = picture;
  if (!at.exact && state.canEnlarge) {
    const int w = kScreenW * at.prescaleX, h = kScreenH * at.prescaleY;
    if (!state.enlarged || state.enlargedW != w || state.enlargedH != h) {
      releaseRenderedPicture(state);
      if (SDL_RenderTargetSupported(r)) {
        state.enlarged = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      }
      state.enlargedW = w;
      state.enlargedH = h;
      if (state.enlarged) SDL_SetTextureScaleMode(state.enlarged, SDL_ScaleModeLinear);
    }
    if (state.enlarged && SDL_SetRenderTarget(r, state.enlarged) == 0) {
      SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
      state.pictureScaleMode = SDL_ScaleModeNearest;
      SDL_RenderCopy(r, picture, nullptr, nullptr);
      SDL_SetRenderTarget(r, nullptr);
      shown = state.enlarged;
    } else {
      releaseRenderedPicture(state);
      state.canEnlarge = false;
    }
  }
  if (shown == picture) {
    const int mode = at.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    if (mode != state.pictureScaleMode) {
      SDL_SetTextureScaleMode(picture, static_cast<SDL_ScaleMode>(mode));
      state.pictureScaleMode = mode;
    }
  }
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const SDL_Rect to{at.x, at.y, at.w, at.h};
  SDL_RenderCopy(r, shown, nullptr, &to);
}

void releaseRenderedPicture(RenderedPicture& state) {
  if (state.enlarged) SDL_DestroyTexture(state.enlarged);
  state.enlarged = nullptr;
  state.enlargedW = state.enlargedH = 0;
  state.pictureScaleMode = -1;
}

bool headless() { return g_window.headless; }

void reportMissing(const char* what, const char* hostPath) {
  static std::set<std::string> reported;  // grows only with distinct missing assets
  if (reported.insert(hostPath).second) std::fprintf(stderr, "hinataboshi3: missing %s %s\n", what, hostPath);
}

}  // namespace detail

int init(const Config& config) {
  if (g_window.initialised) shutdown();
  // The runner installs its present hook before the game starts the platform: keep it.
  FrameHook hook = g_window.presentHook;
  g_window.reset();
  g_window.presentHook = hook;
  g_window.headless = config.headless;
  if (config.headless) {
    // No window and no sound card: the dummy audio driver still loads and "plays".
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // The window's own pixels go straight to the window system (shared memory on X11), never
  // through an emulating renderer (SDL decides that when video starts).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 systems = config.headless ? SDL_INIT_TIMER : (SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS);
  if (SDL_Init(systems) != 0) {
    std::fprintf(stderr, "hinataboshi3: SDL_Init failed: %s\n", SDL_GetError());
    return -1;
  }
  IMG_Init(IMG_INIT_PNG);
  if (!config.headless && !openWindow(config)) {
    destroyWindow();
    IMG_Quit();
    SDL_Quit();
    return -1;
  }
  g_window.initialised = true;
  if (!config.headless) frameLogStart();
  detail::clockInit(config.headless);
  detail::imagesInit();
  detail::inputInit(config.headless, config.controllerMappingsFolder);
  detail::audioInit(config.headless);
  detail::fontInit();
  return 0;
}

void shutdown() {
  if (!g_window.initialised) return;
  detail::filesShutdown();
  detail::fontShutdown();
  detail::audioShutdown();
  detail::inputShutdown();
  detail::imagesShutdown();
  destroyWindow();
  IMG_Quit();
  SDL_Quit();
  frameLogWrite();
  FrameHook hook = g_window.presentHook;
  g_window.reset();
  g_window.presentHook = hook;
}

bool isHeadless() { return g_window.headless; }

void setPresentHook(FrameHook hook) { g_window.presentHook = hook; }

void present() {
  detail::finishScreen();
  if (g_window.drawsPixels) {
    presentPixels();
    frameLogPresent();
  } else if (g_window.renderer && g_window.texture) {
    presentRendered();
    frameLogPresent();
  }
  if (g_window.presentHook) g_window.presentHook();
}

namespace detail {

bool pollWindowEvents() {
  if (g_window.headless || !g_window.initialised) return g_window.closed;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        g_window.closed = true;
        break;
      case SDL_KEYDOWN:
        if ((ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) && (ev.key.keysym.mod & KMOD_ALT) &&
            !ev.key.repeat) {
          toggleFullScreen();
        }
        if (ev.key.keysym.sym == SDLK_F12 && !ev.key.repeat) screenshotKeyPressed();
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) noteWindowedSize();
        // Uncovered or resized: the borders go to the window system again with the next picture.
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          g_window.wholeWindowDue = true;
        }
        break;
      default:
        break;
    }
    inputEvent(ev);
  }
  return g_window.closed;
}

}  // namespace detail

int takeScreenModeSwitch() {
  const int mode = g_window.switchedTo;
  g_window.switchedTo = -1;
  return mode;
}

int windowedSize(int* w, int* h) {
  if (!g_window.window) return -1;
  noteWindowedSize();
  *w = g_window.windowedW;
  *h = g_window.windowedH;
  return g_window.windowedW != g_window.openedW || g_window.windowedH != g_window.openedH ? 1 : 0;
}

int processMessages() {
  if (g_window.headless || !g_window.initialised) return (g_window.closed || detail::fedInput().close) ? 1 : 0;
  const bool closed = detail::pollWindowEvents();
  // A recorded or replayed frame closes only when its fed input says so; a real close is read
  // (and recorded) with the next frame's input.
  if (detail::scriptedMode()) return detail::fedInput().close ? 1 : 0;
  return closed ? 1 : 0;
}

}  // namespace plat
