// Start-up and shutdown of the platform, the window and the picture on it.
//
// The 640 x 480 back buffer goes to one streaming texture per present, scaled into the
// window by whole multiples with black borders (the window can be resized). Alt+Enter
// switches between the window and desktop full screen. Headless runs have no window and
// no renderer: present only calls the present hook.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <set>
#include <string>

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
  FrameHook presentHook = nullptr;

  void reset() { *this = WindowState(); }
};

WindowState g_window;

void destroyWindow() {
  if (g_window.texture) SDL_DestroyTexture(g_window.texture);
  if (g_window.renderer) SDL_DestroyRenderer(g_window.renderer);
  if (g_window.window) SDL_DestroyWindow(g_window.window);
  g_window.texture = nullptr;
  g_window.renderer = nullptr;
  g_window.window = nullptr;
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

bool openWindow(const Config& config) {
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
  // Nearest-neighbour scaling keeps the pixels sharp.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  const Uint32 rflags = config.noHardware3D ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  g_window.renderer = SDL_CreateRenderer(g_window.window, -1, rflags);
  if (!g_window.renderer && !config.noHardware3D) {
    g_window.renderer = SDL_CreateRenderer(g_window.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!g_window.renderer) {
    std::fprintf(stderr, "hinataboshi3: cannot create the renderer: %s\n", SDL_GetError());
    return false;
  }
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
  FrameHook hook = g_window.presentHook;
  g_window.reset();
  g_window.presentHook = hook;
}

bool isHeadless() { return g_window.headless; }

void setPresentHook(FrameHook hook) { g_window.presentHook = hook; }

void present() {
  if (g_window.renderer && g_window.texture) {
    SDL_UpdateTexture(g_window.texture, nullptr, backBuffer(), kScreenW * 4);
    SDL_SetRenderDrawColor(g_window.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_window.renderer);
    SDL_RenderCopy(g_window.renderer, g_window.texture, nullptr, nullptr);
    SDL_RenderPresent(g_window.renderer);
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
