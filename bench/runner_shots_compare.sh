#!/usr/bin/env bash
# Two builds of the headless runner play the same scenes with the same input and seed, taking a
# screenshot every 5 frames; the PNG files must be byte for byte the same. For checking that
# an engine change (compositor, clock, presenting) leaves every picture as it was.
#
#   bench/runner_shots_compare.sh OLD_RUNNER NEW_RUNNER [GAME_DIR]
#
# GAME_DIR (default build/game) provides the asset folders. The scenes: the title screen with
# a menu move, and six debug.ini starts (tutorial, home, field) walking, jumping, dashing, firing
# every shot kind, changing shots and swinging the sword, two of them in a field among its
# creatures (walking, shooting, hit and defeated).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: $0 OLD_RUNNER NEW_RUNNER [GAME_DIR]" >&2; exit 2; }
old_runner="$(realpath "$1")"
new_runner="$(realpath "$2")"
game_dir="$(cd "${3:-$root/build/game}" && pwd)"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/game"
for d in data sound map text; do ln -s "$game_dir/$d" "$scratch/game/$d"; done

debug_start() {
  printf '[DebugUse]\ndebug.iniを使用するか=1\nDEMOプレイするか=0\n[MapData]\nマップファイル=%s\nX座標=%s\nY座標=%s\n' "$1" "$2" "$3"
  printf '[PlayerData]\nレベル=9\nライフポイント=128\nマジックポイント=128\nチャージショットLV=3\n'
  printf 'ガトリングショットLV=3\nストームショットLV=3\nウェイブショットLV=3\nブラストショットLV=3\nグラヴィティショットLV=3\n'
  printf 'ダブルジャンプON=1\nエアダッシュON=1\n'
}
moves="1-60 right\n20-24 b0\n40-200 b1\n70 b2\n100 b2\n130 b2\n160 b2\n190 b2\n210-330 b1\n330-340 b3\n"
moves+="350-420 left\n360-364 b0\n368-372 b0\n380-384 b4\n400-402 b2\n430-520 b1\n440-460 up\n470-490 down\n"

# run RUNNER OUT NAME FRAMES INPUT [DEBUG_INI]
run() {
  local runner=$1 out=$2 name=$3 frames=$4 input=$5 debug=${6:-}
  rm -rf "$scratch/game/save" "$scratch/game/debug.ini"
  mkdir -p "$scratch/game/save" "$out"
  [ -n "$debug" ] && printf '%s' "$debug" >"$scratch/game/debug.ini"
  printf '%b' "$input" >"$scratch/input.txt"
  local shots=()
  for f in $(seq 5 5 "$frames"); do shots+=(--shot "$f:$out/$name-$f.png"); done
  "$runner" --game-dir "$scratch/game" --frames "$frames" --seed 7 --input "$scratch/input.txt" "${shots[@]}" \
    >/dev/null 2>"$scratch/errors.txt" || { echo "$name: $runner failed" >&2; cat "$scratch/errors.txt" >&2; exit 1; }
}

for side in old new; do
  runner=$old_runner
  [ $side = new ] && runner=$new_runner
  out="$scratch/$side"
  run "$runner" "$out" title 700 "300-303 down\n400-402 b0\n"
  run "$runner" "$out" tutorial1 540 "$moves" "$(debug_start Practice_1-1 4 10)"
  run "$runner" "$out" tutorial2 540 "$moves" "$(debug_start Practice_2-1 8 10)"
  run "$runner" "$out" tutorial3 540 "$moves" "$(debug_start Practice_2-2 10 15)"
  run "$runner" "$out" home 540 "$moves" "$(debug_start Home_1-1 35 40)"
  run "$runner" "$out" field1 540 "$moves" "$(debug_start Main_1-1 26 36)"
  run "$runner" "$out" field2 540 "$moves" "$(debug_start Main_1-1 40 36)"
done

total=$(find "$scratch/old" -name '*.png' | wc -l)
differing=0
for f in "$scratch"/old/*.png; do
  cmp -s "$f" "$scratch/new/$(basename "$f")" || { differing=$((differing + 1)); echo "differs: $(basename "$f")"; }
done
distinct=$(md5sum "$scratch"/old/*.png | awk '{print $1}' | sort -u | wc -l)
echo "$total screenshots ($distinct distinct pictures): $differing differ"
[ "$differing" -eq 0 ]
