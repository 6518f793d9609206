// Frame pacing as the main loop does it: wait until 16 ms have passed since the previous
// frame's tick, then take a new tick. Runs 500 frames with the real clock and prints the
// mean, smallest and largest frame period and the processor time the waiting used.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/platform.h"

namespace {

double cpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return ru.ru_utime.tv_sec + ru.ru_stime.tv_sec + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

int main() {
  // The clock needs no window: without init it runs on the real high-resolution counter.
  constexpr int kFrames = 500;
  std::vector<double> periods;
  periods.reserve(kFrames);
  int32_t prev = plat::tickCount();
  auto last = std::chrono::steady_clock::now();
  const double cpu0 = cpuSeconds();
  const auto wall0 = last;
  for (int i = 0; i < kFrames; ++i) {
    plat::waitElapsed(prev, 16);
    prev = plat::tickCount();
    const auto now = std::chrono::steady_clock::now();
    periods.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  const double cpu = cpuSeconds() - cpu0;
  const double wall = std::chrono::duration<double>(last - wall0).count();

  double sum = 0;
  for (double p : periods) sum += p;
  const auto [mn, mx] = std::minmax_element(periods.begin(), periods.end());
  std::printf("frames %d  mean %.3f ms  min %.3f ms  max %.3f ms  cpu %.2f %% of one core\n", kFrames,
              sum / kFrames, *mn, *mx, 100.0 * cpu / wall);
  return 0;
}
