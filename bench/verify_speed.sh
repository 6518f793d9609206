#!/usr/bin/env bash
# Checking a recording with and without drawing, on the same recording in one run: the demo
# loop (the hero walking and fighting through the nine demo maps by himself) is recorded once,
# then replayed with --input (every frame drawn, as a replay in the runner) and checked with
# --verify (nothing drawn), taking turns. Prints the frames per second of each (the best and the
# median of the rounds, wall time), the speed-up, and the load average before and after (the
# machine may be shared: the best figure is the steadiest).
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

seconds() {  # command... -> wall seconds, the command's stdout checked for a match
  local start end out
  start=$(date +%s%N)
  out="$("$@")"
  end=$(date +%s%N)
  grep -q "replay matches the recording to frame $frames" <<<"$out" || { echo "verify_speed: no match: $out" >&2; exit 1; }
  awk -v ns="$((end - start))" 'BEGIN { printf "%.4f", ns / 1e9 }'
}

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
drawn=() undrawn=()
for _ in $(seq "$rounds"); do
  drawn+=("$(seconds "$runner" --game-dir "$game" --input "$game/demo.rec")")
  undrawn+=("$(seconds "$runner" --game-dir "$game" --verify "$game/demo.rec")")
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

stats() {  # seconds... -> "best median" in frames per second
  printf '%s\n' "$@" | sort -g | awk -v f="$frames" '
    { v[++n] = $1 } END { m = (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2; printf "%.0f %.0f", f / v[1], f / m }'
}
read -r dbest dmed <<<"$(stats "${drawn[@]}")"
read -r ubest umed <<<"$(stats "${undrawn[@]}")"
printf '%-22s %12s %14s\n' "demo loop, $frames frames" "best frames/s" "median frames/s"
printf '%-22s %12s %14s\n' "--input (drawn)" "$dbest" "$dmed"
printf '%-22s %12s %14s\n' "--verify (not drawn)" "$ubest" "$umed"
awk -v u="$umed" -v d="$dmed" 'BEGIN { printf "speed-up (median): %.2fx\n", u / d }'
