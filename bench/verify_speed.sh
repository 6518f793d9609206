#!/usr/bin/env bash
# Checking a recording with and without drawing, on the same recording in one run: the demo
# loop (the hero walking and fighting through the nine demo maps by himself) is recorded once,
# then replayed with --input (every frame drawn, as a replay in the runner) and checked with
# --verify (nothing drawn), taking turns. Prints the frames per second of each (the best and the
# median of the rounds), by wall time and by processor time (user + system: on a shared machine
# the wall time mostly measures the others), the speed-ups, and the load average before and after.
#
#   bench/verify_speed.sh [BUILD_DIR] [FRAMES] [ROUNDS]
#
# BUILD_DIR is a Release build (default build); FRAMES (default 21000, three rounds of the loop)
# the recording's length; ROUNDS (default 5) runs of each. HB3_BENCH_GAME_DIR takes the content
# (pictures, sounds, maps, texts) from another game folder.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
frames="${2:-21000}"
rounds="${3:-5}"
runner="$build/game/hinataboshi3-run"
[ -x "$runner" ] || { echo "verify_speed: no $runner" >&2; exit 2; }
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
content="${HB3_BENCH_GAME_DIR:-$build/game}"

game="$(mktemp -d)"
trap 'rm -rf "$game"' EXIT
mkdir -p "$game/map" "$game/text" "$game/save"
ln -s "$content/data" "$game/data"
ln -s "$content/sound" "$game/sound"
cp "$content"/map/Demo_*.map "$game/map/"
cp "$content"/text/* "$game/text/"
cat >"$game/debug.ini" <<'INI'
[DebugUse]
debug.iniを使用するか=1
DEMOプレイするか=1
[MapData]
マップファイル=Demo_1-1
X座標=2
Y座標=44
[PlayerData]
レベル=30
ライフポイント=200
マジックポイント=200
ディフェンスLV=2
チャージショットLV=1
マジック自然回復LV=3
ガトリングショットLV=3
ストームショットLV=2
ウェイブショットLV=2
ブラストショットLV=2
グラヴィティショットLV=2
所持鍵数=8
INI
"$runner" --game-dir "$game" --frames "$frames" --seed 1 --record "$game/demo.rec" >/dev/null

seconds() {  # command... -> "wall cpu" seconds, the command's stdout checked for a match
  local out timing
  timing="$(mktemp)"
  TIMEFORMAT='%R %U %S'
  { time "$@" >"$timing.out"; } 2>"$timing"
  out="$(cat "$timing.out")"
  grep -q "replay matches the recording to frame $frames" <<<"$out" || { echo "verify_speed: no match: $out" >&2; exit 1; }
  awk '{ printf "%s %.3f", $1, $2 + $3 }' "$timing"
  rm -f "$timing" "$timing.out"
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
drawn=() undrawn=()
for _ in $(seq "$rounds"); do
  drawn+=("$(seconds "$runner" --game-dir "$game" --input "$game/demo.rec")")
  undrawn+=("$(seconds "$runner" --game-dir "$game" --verify "$game/demo.rec")")
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

stats() {  # column "wall cpu"... -> "best median" in frames per second
  local column="$1"
  shift
  printf '%s\n' "$@" | awk -v c="$column" '{ print $c }' | sort -g | awk -v f="$frames" '
    { v[++n] = $1 } END { m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2; printf "%.0f %.0f", f / v[1], f / m }'
}
printf '%-24s %14s %16s %14s %16s\n' "demo loop, $frames frames" "wall best f/s" "wall median f/s" "cpu best f/s" "cpu median f/s"
for kind in drawn undrawn; do
  if [ "$kind" = drawn ]; then set -- "${drawn[@]}"; label="--input (drawn)"; else set -- "${undrawn[@]}"; label="--verify (not drawn)"; fi
  read -r wb wm <<<"$(stats 1 "$@")"
  read -r cb cm <<<"$(stats 2 "$@")"
  printf '%-24s %14s %16s %14s %16s\n' "$label" "$wb" "$wm" "$cb" "$cm"
  eval "${kind}_wall=$wm ${kind}_cpu=$cm"
done
awk -v dw="$drawn_wall" -v uw="$undrawn_wall" -v dc="$drawn_cpu" -v uc="$undrawn_cpu" \
  'BEGIN { printf "speed-up (medians): %.2fx wall, %.2fx processor time\n", uw / dw, uc / dc }'
