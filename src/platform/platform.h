// The platform layer: window, drawing, sound, input, time, random numbers and files.
//
// Everything is addressed through int32 handles. A load that fails returns a handle that
// draws or plays nothing (-1), so callers store whatever they get and never check.
// Paths are Shift-JIS game paths built from workingDirectory + "\folder\name" (see
// asset_path.h); the layer converts them to host paths itself.
//
// Drawing goes into a 640 x 480 32-bit back buffer through our own software compositor,
// which is identical with or without a window, so headless screenshots are exact.
#pragma once

#include <cstdint>

namespace plat {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// ---- Set-up and lifetime ------------------------------------------------------------

// How the picture fills a window or a screen of another size (screen_fit.h draws it).
enum ScreenFit : int {
  kFitWhole = 0,    // the largest whole multiple, centred on black (fitted when even 1x is too big)
  kFitSharp = 1,    // the largest 4:3 picture that fits, with sharp pixels
  kFitStretch = 2,  // the whole window or screen, with sharp pixels
};

struct Config {
  const char* windowTitle = "";  // UTF-8
  int windowed = 1;              // 1 windowed, 0 full screen
  int noHardware3D = 0;          // 1 asks for software presentation
  bool headless = false;         // no window, no audio device, virtual clock
  const char* iconPath = nullptr;  // Shift-JIS game path of the window icon (a PNG), or none
  int screenFit = kFitSharp;     // a ScreenFit
  // The window's size. 0 (or a size that no longer fits the desktop) opens it at the largest
  // whole multiple of the picture, at most 3x, that fits the desktop's usable area.
  int windowW = 0;
  int windowH = 0;
  // A host (UTF-8) folder with a further "gamecontrollerdb.txt" (an installed game's player
  // folder), read after the one in the working directory; none when null.
  const char* controllerMappingsFolder = nullptr;
};

// Opens the window (unless headless), the audio device (falling back to the dummy driver),
// loads the font. Returns 0 on success, -1 on failure.
int init(const Config& config);
void shutdown();
bool isHeadless();

// Handles window events, Alt+Enter and controller hot-plug. Non-zero when the window was
// closed (or the headless script asked to close).
int processMessages();

// The screen mode Alt+Enter switched to since the last call: 1 windowed, 0 full screen; -1 when
// the mode did not change. Always -1 without a window.
int takeScreenModeSwitch();
// The window's size when it was last a plain window (neither full screen nor maximised), so
// the next start can open it the same way. Returns 1 when that differs from the size it opened
// at, 0 when it does not, -1 (leaving w and h) without a window.
int windowedSize(int* w, int* h);

// ---- Time and random numbers ---------------------------------------------------------

// Milliseconds since start. Headless: a virtual clock that only moves through waitMs and
// waitElapsed.
int32_t tickCount();
void waitMs(int ms);
// Waits until tickCount() - since >= ms, asleep until the moment that millisecond begins
// (no spinning). Headless: jumps the virtual clock.
void waitElapsed(int32_t since, int ms);

void seedRandom(uint32_t seed);
// An integer from 0 to n inclusive (0 when n <= 0). Our own generator, never rand().
int random(int n);
// The generator's internal state: a recorded game checks that a replay draws the same dice.
uint64_t randomState();

// ---- Input ---------------------------------------------------------------------------

enum Key : int { kKeyEscape = 1 };
int keyDown(int key);  // 1 while held

// Keyboard and pad 1 merged: 1 down, 2 left, 4 right, 8 up, 0x10 << n button n (n 0..9).
constexpr int kPadDown = 0x1;
constexpr int kPadLeft = 0x2;
constexpr int kPadRight = 0x4;
constexpr int kPadUp = 0x8;
constexpr int padButton(int n) { return 0x10 << n; }
int padState();

// Headless input source: the runner feeds the bits, Escape, the close request and a
// screenshot request (F12) for the current frame.
void setScriptedInput(int padBits, bool escape, bool close, bool screenshot = false);
// With a window: while on, the game reads the fed input (as headless runs do) instead of the
// keyboard and controller, so a recorded or replayed frame sees one fixed input throughout.
// Window events (Alt+Enter, hot-plug, F12) are still handled.
void useScriptedInput(bool on);

// What the player is doing right now, for a recording: the merged pad bits, Escape and whether
// the window was closed (handles pending window events first). Headless: the fed input.
struct DeviceInput {
  int padBits = 0;
  bool escape = false;
  bool close = false;
};
DeviceInput readDevices();

// Non-zero once per F12 press (or a fed screenshot request): the game then saves the picture
// on screen. F12 is no pad button.
int takeScreenshotRequest();

// ---- Images --------------------------------------------------------------------------

int loadImage(const char* sjisPath);
// Cuts the picture into count cells of w x h, read in rows of `columns`; handles go to
// out[0..count-1]. Returns 0 on success, -1 when the picture could not be loaded (then every
// out handle is -1).
int loadImageCells(const char* sjisPath, int count, int columns, int rows, int w, int h, int* out);
// Loads a picture, draws it at (x, y) and releases it again (a missing file draws nothing).
void drawImageFile(const char* sjisPath, int x, int y, bool transparent = true);
void freeImage(int handle);
void freeAllImages();
int makeScreenImage(int w, int h);  // an off-screen image, initially black
// Copies the back-buffer region [x1, x2) x [y1, y2) into the image (which must be at least
// that big).
void captureScreen(int x1, int y1, int x2, int y2, int image);
// Width and height; returns -1 for an invalid handle.
int imageSize(int handle, int* w, int* h);

// ---- Drawing into the back buffer ----------------------------------------------------

enum BlendMode : int { kBlendNone = 0, kBlendAlpha = 1, kBlendAdd = 2, kBlendSub = 3 };
void setBlendMode(int mode, int param);  // param 0..255
// Pixels of pure green (0, 255, 0) are transparent when `transparent` is set.
void setClipRect(int x1, int y1, int x2, int y2);  // [x1, x2) x [y1, y2)
void resetClipRect();

void clearScreen();
void present();
// Drawing off (a run that only checks the game's state): every drawing call above and below,
// clearScreen, captureScreen and drawText return at once and the back buffer keeps its last
// picture. Loading pictures, their sizes and textWidth are unaffected, so nothing the game
// decides can change. On by default.
void setDrawing(bool on);
bool drawing();

void drawImage(int x, int y, int image, bool transparent);
void drawImageStretched(int x1, int y1, int x2, int y2, int image, bool transparent);
void drawImagePart(int x, int y, int srcX, int srcY, int w, int h, int image, bool transparent,
                   bool mirrored = false);
void drawImageMirrored(int x, int y, int image, bool transparent);
// Rotated by angle (radians, clockwise on screen since y grows downward) and scaled about
// the image centre, placed with that centre at (cx, cy).
void drawImageRotated(int cx, int cy, double scale, double angle, int image, bool transparent,
                      bool mirrored = false);

uint32_t makeColour(int r, int g, int b);
// Rectangles span [x1, x2) x [y1, y2).
void drawRect(int x1, int y1, int x2, int y2, uint32_t colour, bool filled);
void drawLine(int x1, int y1, int x2, int y2, uint32_t colour);
void drawCircle(int cx, int cy, int r, uint32_t colour, bool filled);
void drawTriangle(int x1, int y1, int x2, int y2, int x3, int y3, uint32_t colour, bool filled);

// Text in the game font (Japanese TrueType face, 18 px, edged). Text is Shift-JIS.
void drawText(int x, int y, const char* sjisText, uint32_t colour, uint32_t edgeColour);
int textWidth(const char* sjisText, int length);  // length in bytes; 0 means the whole text
const char* fontFamily();  // the family name of the face in use, "" when none was found

// Reads the current back buffer (0xAARRGGBB per pixel, 640 x 480, row by row).
const uint32_t* backBuffer();
// Writes the back buffer as a PNG at a host (UTF-8) path. Returns 0 on success.
int saveScreenshot(const char* hostPath);

// ---- Sound ---------------------------------------------------------------------------

enum SoundLoadMode : int { kSoundDecodeToMemory = 0, kSoundStream = 3 };
enum PlayType : int { kPlayBlocking = 0, kPlayBackground = 1, kPlayLoop = 3 };
void setSoundLoadMode(int mode);
int loadSound(const char* sjisPath);  // effect (decoded) or music (streamed) by the load mode
void playSound(int handle, int playType, bool fromStart = true);
void stopSound(int handle);
void freeSound(int handle);
int soundPlaying(int handle);  // 1 while playing
void setSoundVolume(int level, int handle);  // level 0..255
// Plays a music file to its end, blocking (headless: the virtual clock jumps by its length).
void playMusicFileBlocking(const char* sjisPath);

// ---- Files ---------------------------------------------------------------------------

int fileOpen(const char* sjisPath);  // 0 on failure
int fileRead(void* buffer, int size, int handle);  // bytes read
// Reads one line (without its line end) of at most maxBytes - 1 bytes, zero-terminated.
// Returns the number of bytes stored, or -1 at the end of the file.
int fileReadLine(char* buffer, int maxBytes, int handle);
int fileEof(int handle);
void fileClose(int handle);
int64_t fileSize(int handle);

// Frame hooks for the headless runner: called from the game's readInput and from present.
using FrameHook = void (*)();
void setPresentHook(FrameHook hook);

}  // namespace plat
