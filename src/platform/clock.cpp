// Millisecond clock, waits and the game's random numbers.
//
// The clock counts milliseconds from start-up on the system's monotonic clock, and a wait
// sleeps until the very moment the wanted millisecond begins (an absolute deadline on that
// same clock), so frames stay 16 ms apart without spinning: the process wakes once a frame.
// Headless runs use a virtual clock that starts at 0 and moves only when the game waits.
#include <cerrno>
#include <cstdint>
#include <ctime>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace plat {

namespace {

constexpr int64_t kNanosPerMs = 1000000;

int64_t monotonicNanos() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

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
  int64_t start = 0;  // monotonic clock at start-up, in nanoseconds
  Pcg32 rng;

  void reset() {
    headless = false;
    virtualTicks = 0;
    start = monotonicNanos();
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

// Sleeps until the monotonic clock reads `deadline` (nanoseconds); a signal does not cut the
// wait short. In a browser the wait hands the page back to the browser (which draws the canvas
// and delivers keys meanwhile) and the game carries on where it stopped. The browser's timers
// wake a millisecond or two late, which would stretch every 16 ms frame to 17 or 18: the page is
// handed back until kTimerSlack before the deadline (always at least once) and the rest is
// waited out on the clock.
void sleepUntil(int64_t deadline) {
#ifdef __EMSCRIPTEN__
  constexpr int64_t kTimerSlack = 2 * kNanosPerMs;
  const int64_t sleepMs = (deadline - monotonicNanos() - kTimerSlack) / kNanosPerMs;
  emscripten_sleep(sleepMs > 0 ? static_cast<unsigned>(sleepMs) : 0);
  while (monotonicNanos() < deadline) {
  }
#else
  timespec t{};
  t.tv_sec = static_cast<time_t>(deadline / 1000000000);
  t.tv_nsec = static_cast<long>(deadline % 1000000000);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
#endif
}

}  // namespace

namespace detail {

void clockInit(bool headless) {
  const uint32_t seedNow = static_cast<uint32_t>(monotonicNanos());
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
  return static_cast<int32_t>((monotonicNanos() - c.start) / kNanosPerMs);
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
  if (tickCount() - since >= ms) return;
  // The moment tickCount() reaches since + ms; sleeping to it on the same clock lands in that
  // millisecond (or, late, a later one), never before it.
  const int64_t target = static_cast<int64_t>(since) + ms;
  sleepUntil(c.start + (target > 0 ? target : 0) * kNanosPerMs);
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
