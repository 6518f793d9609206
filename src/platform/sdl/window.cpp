// Start-up and shutdown of the platform, the window and the picture on it.
//
// The 640 x 480 back buffer is shown scaled into the window by whole multiples with black
// borders (the window can be resized), one of two ways:
//  - through a graphics card: the back buffer goes to one streaming texture per present,
//    which the card scales and shows;
//  - through the window's own pixels (the software setting, or when the "accelerated"
//    renderer turns out to draw in software itself, as with a virtual display): while the
//    window is exactly 640 x 480 the compositor draws straight into the window's pixel
//    buffer, which the window system shows with no copy on our side; a window of another size
//    gets the back buffer scaled into it.
// Alt+Enter switches between the window and desktop full screen. Headless runs have no
// window and no renderer: present only calls the present hook.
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
#include "platform/text_codec.h"

namespace plat {

namespace {

struct WindowState {
  bool initialised = false;
  bool headless = false;
  bool fullScreen = false;
  bool closed = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The window's pixels are drawn directly (no renderer). frame wraps the back buffer for
  // scaled copies, made the first time the window is not the picture's size.
  bool drawsPixels = false;
  SDL_Surface* frame = nullptr;
  FrameHook presentHook = nullptr;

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

void destroyWindow() {
  if (g_window.drawsPixels) {
    detail::drawScreenInto(nullptr);
    SDL_DelEventWatch(watchWindowSize, nullptr);
  }
  if (g_window.texture) SDL_DestroyTexture(g_window.texture);
  if (g_window.renderer) SDL_DestroyRenderer(g_window.renderer);
  if (g_window.window) SDL_DestroyWindow(g_window.window);
  if (g_window.frame) SDL_FreeSurface(g_window.frame);
  g_window.texture = nullptr;
  g_window.renderer = nullptr;
  g_window.window = nullptr;
  g_window.frame = nullptr;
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
  g_window.window = SDL_CreateWindow(config.windowTitle ? config.windowTitle : "", SDL_WINDOWPOS_CENTERED,
                                     SDL_WINDOWPOS_CENTERED, kScreenW, kScreenH, flags);
  if (!g_window.window) {
    std::fprintf(stderr, "hinataboshi3: cannot open the window: %s\n", SDL_GetError());
    return false;
  }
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
  if (!createWindow(config)) return false;
  // Nearest-neighbour scaling keeps the pixels sharp.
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
    SDL_RenderSetLogicalSize(g_window.renderer, kScreenW, kScreenH);
    SDL_RenderSetIntegerScale(g_window.renderer, SDL_TRUE);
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
// any other gets the back buffer scaled by the largest whole multiple that fits (at least 1),
// centred on black.
void presentPixels() {
  SDL_Surface* out = SDL_GetWindowSurface(g_window.window);
  if (!out) return;
  const uint32_t format = out->format->format;
  const bool sameLayout = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
  if (sameLayout && out->w == kScreenW && out->h == kScreenH && out->pitch == kScreenW * 4) {
    detail::drawScreenInto(static_cast<uint32_t*>(out->pixels));
  } else {
    detail::drawScreenInto(nullptr);
    // The back buffer as a picture in the window's layout where they agree (its alpha is
    // then ignored and SDL scales without converting), else as plain 32-bit RGB.
    const uint32_t want = sameLayout ? format : static_cast<uint32_t>(SDL_PIXELFORMAT_RGB888);
    if (!g_window.frame || g_window.frame->format->format != want) {
      if (g_window.frame) SDL_FreeSurface(g_window.frame);
      g_window.frame = SDL_CreateRGBSurfaceWithFormatFrom(detail::ownScreenBuffer(), kScreenW, kScreenH, 32,
                                                          kScreenW * 4, want);
      if (!g_window.frame) return;
      SDL_SetSurfaceBlendMode(g_window.frame, SDL_BLENDMODE_NONE);
    }
    const int scale = SDL_max(1, SDL_min(out->w / kScreenW, out->h / kScreenH));
    SDL_Rect to{(out->w - kScreenW * scale) / 2, (out->h - kScreenH * scale) / 2, kScreenW * scale, kScreenH * scale};
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
    SDL_BlitScaled(g_window.frame, nullptr, out, &to);
  }
  SDL_UpdateWindowSurface(g_window.window);
}

void toggleFullScreen() {
  if (!g_window.window) return;
  g_window.fullScreen = !g_window.fullScreen;
  SDL_SetWindowFullscreen(g_window.window, g_window.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace

namespace detail {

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
  detail::inputInit(config.headless);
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
  if (g_window.drawsPixels) {
    presentPixels();
    frameLogPresent();
  } else if (g_window.renderer && g_window.texture) {
    SDL_UpdateTexture(g_window.texture, nullptr, backBuffer(), kScreenW * 4);
    SDL_SetRenderDrawColor(g_window.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_window.renderer);
    SDL_RenderCopy(g_window.renderer, g_window.texture, nullptr, nullptr);
    SDL_RenderPresent(g_window.renderer);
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
      default:
        break;
    }
    inputEvent(ev);
  }
  return g_window.closed;
}

}  // namespace detail

int processMessages() {
  if (g_window.headless || !g_window.initialised) return (g_window.closed || detail::scriptedClose()) ? 1 : 0;
  const bool closed = detail::pollWindowEvents();
  // A recorded or replayed frame closes only when its fed input says so; a real close is read
  // (and recorded) with the next frame's input.
  if (detail::scriptedMode()) return detail::scriptedClose() ? 1 : 0;
  return closed ? 1 : 0;
}

}  // namespace plat
