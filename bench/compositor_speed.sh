#!/usr/bin/env bash
# The compositor against the old one (bench/reference), side by side in one run: the field
# frames and the enemy pass (bench_field_frame and bench_field_frame_reference, taking turns)
# and every case of bench_compositor (both compositors in one program, interleaved at random).
# Prints the smallest and the median processor time per frame of each, the speed-up, and the
# load average before and after (the machine may be shared: the smallest figure is the steadiest).
#
#   bench/compositor_speed.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR is a build with HB3_BENCH=ON (default build); ROUNDS (default 15) runs of each.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
rounds="${2:-15}"
for b in bench_field_frame bench_field_frame_reference bench_compositor; do
  [ -x "$build/bench/$b" ] || { echo "compositor_speed: no $build/bench/$b (build with HB3_BENCH=ON)" >&2; exit 2; }
done
export HB3_BENCH_GAME_DIR="${HB3_BENCH_GAME_DIR:-$build/game}"
results="$(mktemp)"
trap 'rm -f "$results"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
# One line per measurement: name cpu-time-in-ms.
cpu_ms() {  # benchmark JSON-less console line -> name, CPU time in ms
  awk '$1 ~ /^BM_/ && ($5 == "us" || $5 == "ms") { t = $4; if ($5 == "us") t /= 1000; print $1, t }'
}
for _ in $(seq "$rounds"); do
  "$build/bench/bench_field_frame" --benchmark_filter='FieldFrame|EnemyUpdate' --benchmark_min_time=0.3 2>/dev/null \
    | cpu_ms >>"$results"
  "$build/bench/bench_field_frame_reference" --benchmark_filter='FieldFrame|EnemyUpdate' --benchmark_min_time=0.3 2>/dev/null \
    | cpu_ms | sed 's/^\(BM_[A-Za-z0-9]*\)/\1Old/' >>"$results"
  "$build/bench/bench_compositor" --benchmark_min_time=0.1 --benchmark_enable_random_interleaving=true 2>/dev/null \
    | cpu_ms >>"$results"
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%-28s %10s %10s %10s %10s %9s\n' case "min ms" "median ms" "old min" "old median" speed-up
sort -k1,1 -k2,2n "$results" | awk '
  function median(name, m) { m = n[name]; return (m % 2) ? v[name, (m + 1) / 2] : (v[name, m / 2] + v[name, m / 2 + 1]) / 2 }
  { v[$1, ++n[$1]] = $2 }
  END {
    for (name in n) {
      old = name "Old"
      if (name ~ /Old$/ || !(old in n)) continue
      printf "%-28s %10.3f %10.3f %10.3f %10.3f %8.2fx\n", substr(name, 4), v[name, 1], median(name), v[old, 1], median(old),
             median(old) / median(name)
    }
  }' | sort
