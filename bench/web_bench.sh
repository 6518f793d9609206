#!/usr/bin/env bash
# The browser against the desktop on the heavy field frame, in one run: the native benchmark
# (build/bench/bench_field_frame) and the benchmark page in headless Chromium
# (build-web/bench.html, from `scripts/web --bench`), then the page's load-to-title time and the
# sizes of the page's files as served and compressed.
#   bench/web_bench.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
native="$root/build/bench/bench_field_frame"
[ -x "$native" ] || { echo "web_bench: build $native first (cmake --build build --target bench_field_frame)" >&2; exit 2; }
[ -f "$root/build-web/bench.html" ] || { echo "web_bench: run scripts/web --bench first" >&2; exit 2; }
HB3_BENCH_GAME_DIR="$root/build/game" "$native" --benchmark_filter='BM_FieldFrame(FullPools|With128ShootingEnemies)$' \
  --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_format=json 2>/dev/null \
  > "$root/build-web/.native-bench.json"
node "$root/bench/web_bench.js" "$root/build-web" "$root/build-web/.native-bench.json"
