// Millisecond clock, waits and the game's random numbers.
//
// The clock counts milliseconds from start-up on the high-resolution counter, so a wait can
// sleep until just before the exact moment the wanted millisecond begins and spin only for
// the last fraction of a millisecond: frames stay 16 ms apart without burning a core.
// Headless runs use a virtual clock that starts at 0 and moves only when the game waits.
#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace plat {

namespace {

// How long before the target moment a wait stops sleeping and starts spinning. Sleeps on
// Linux overshoot by some 50-100 microseconds.
constexpr double kSpinSeconds = 0.0003;

// PCG32 (O'Neill): small, fast and good enough for a game's dice.
struct Pcg32 {
  uint64_t state = 0;
  uint64_t inc = 0;

  void seed(uint64_t initState, uint64_t seq) {
    state = 0;
    inc = (seq << 1u) | 1u;
    next();
    state += initState;
    next();
  }
  uint32_t next() {
    const uint64_t old = state;
    state = old * 6364136223846793005ULL + inc;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
  }
};

struct ClockState {
  bool headless = false;
  int32_t virtualTicks = 0;
  uint64_t start = 0;  // performance counter at start-up
  uint64_t frequency = 1000;
  Pcg32 rng;

  void reset() {
    headless = false;
    virtualTicks = 0;
    start = SDL_GetPerformanceCounter();
    frequency = SDL_GetPerformanceFrequency();
    if (frequency == 0) frequency = 1000;
    rng.seed(1, 0x48423321u);
  }
};

ClockState g_clock;
bool g_clockReady = false;

ClockState& clk() {
  if (!g_clockReady) {
    g_clock.reset();
    g_clockReady = true;
  }
  return g_clock;
}

// Counter value at which tickCount() reaches `tick`.
uint64_t counterAt(int32_t tick) {
  const ClockState& c = clk();
  if (tick <= 0) return c.start;
  return c.start + (static_cast<uint64_t>(tick) * c.frequency + 999) / 1000;
}

void sleepSeconds(double s) {
  if (s > 0) std::this_thread::sleep_for(std::chrono::duration<double>(s));
}

}  // namespace

namespace detail {

void clockInit(bool headless) {
  const uint32_t seedNow = static_cast<uint32_t>(SDL_GetPerformanceCounter());
  clk().reset();
  g_clock.headless = headless;
  // A real game gets new dice every run; headless runs repeat themselves.
  if (!headless) g_clock.rng.seed(seedNow, 0x48423321u);
}

void advanceVirtualClock(int ms) {
  if (ms > 0) clk().virtualTicks += ms;
}

}  // namespace detail

int32_t tickCount() {
  ClockState& c = clk();
  if (c.headless) return c.virtualTicks;
  const uint64_t now = SDL_GetPerformanceCounter();
  return static_cast<int32_t>(((now - c.start) * 1000u) / c.frequency);
}

void waitMs(int ms) {
  if (ms <= 0) return;
  if (clk().headless) {
    detail::advanceVirtualClock(ms);
    return;
  }
  waitElapsed(tickCount(), ms);
}

void waitElapsed(int32_t since, int ms) {
  ClockState& c = clk();
  if (c.headless) {
    const int32_t target = since + ms;
    if (c.virtualTicks < target) c.virtualTicks = target;
    return;
  }
  const int32_t target = since + ms;
  if (tickCount() - since >= ms) return;
  const uint64_t due = counterAt(target);
  const double freq = static_cast<double>(c.frequency);
  for (;;) {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (now >= due) break;
    const double left = static_cast<double>(due - now) / freq;
    if (left > kSpinSeconds) sleepSeconds(left - kSpinSeconds);
  }
  // The counter has passed the moment; make sure the millisecond tick agrees.
  while (tickCount() - since < ms) {
  }
}

void seedRandom(uint32_t seed) { clk().rng.seed(seed, 0x48423321u); }

uint64_t randomState() { return clk().rng.state; }

int random(int n) {
  if (n <= 0) return 0;
  const uint32_t range = static_cast<uint32_t>(n) + 1u;
  // Rejection keeps every value equally likely.
  const uint32_t limit = UINT32_MAX - UINT32_MAX % range;
  uint32_t v;
  do {
    v = clk().rng.next();
  } while (v >= limit);
  return static_cast<int>(v % range);
}

}  // namespace plat
