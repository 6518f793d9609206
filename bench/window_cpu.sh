#!/usr/bin/env bash
# The game in a real window under Xvfb: the processor time the whole game process uses (every
# thread) and its frame period, at the title screen and standing in a field started from
# debug.ini, with the accelerated and with the software renderer.
#
#   bench/window_cpu.sh [GAME_DIR] [SECONDS]
#
# GAME_DIR is a built game folder (default build/game); each case runs WARMUP seconds (default
# 3, HB3_WARMUP) before SECONDS (default 10) of measuring. The game runs in a scratch folder
# that links the asset folders of GAME_DIR and holds its own save/config.ini and debug.ini, so
# GAME_DIR is never written. Sound goes to SDL's dummy driver unless SDL_AUDIODRIVER is set.
# The frame period comes from the game itself: HB3_FRAME_LOG names a file where it writes the
# time of every present when it closes.
# Installs Xvfb (package xvfb) when it is missing; nothing else needs it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
game_dir="$(cd "${1:-$root/build/game}" && pwd)"
seconds="${2:-10}"
warmup="${HB3_WARMUP:-3}"
[ -x "$game_dir/hinataboshi3" ] || { echo "window_cpu: no game in $game_dir (build it first)" >&2; exit 2; }

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Installing xvfb"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq xvfb >/dev/null
fi

scratch="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# A free display number.
display=99
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X$display" ] || { echo "window_cpu: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }

folder="$scratch/game"
mkdir -p "$folder/save"
for d in data sound map text; do ln -s "$game_dir/$d" "$folder/$d"; done

clock_ticks="$(getconf CLK_TCK)"
# utime + stime of the whole process, in clock ticks.
process_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The same for each thread: "name ticks" lines.
thread_ticks() {
  for t in /proc/"$1"/task/*; do
    awk '{n = $2; gsub(/[()]/, "", n); print n, $14 + $15}' "$t/stat" 2>/dev/null || true
  done
}

printf '%-12s %-8s %9s %13s %13s %9s\n' renderer scene "cpu %" "mean period" "max period" frames
for renderer in accelerated software; do
  for scene in title field; do
    software=0
    [ "$renderer" = software ] && software=1
    printf '[Config]\nスクリーンモード=0\n3Dアクセラレータを使用しない=%s\n' "$software" >"$folder/save/config.ini"
    rm -f "$folder/debug.ini"
    if [ "$scene" = field ]; then
      # The first tutorial room, the hero standing on its floor.
      printf '[DebugUse]\ndebug.iniを使用するか=1\nDEMOプレイするか=0\n[MapData]\nマップファイル=Practice_1-1\nX座標=%s\nY座標=%s\n[PlayerData]\nレベル=1\nライフポイント=128\nマジックポイント=128\n' \
        "${HB3_FIELD_X:-4}" "${HB3_FIELD_Y:-10}" >"$folder/debug.ini"
    fi
    log="$scratch/frames-$renderer-$scene.txt"
    (cd "$folder" && DISPLAY=":$display" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" HB3_FRAME_LOG="$log" \
      exec "$game_dir/hinataboshi3" >"$scratch/game.log" 2>&1) &
    game_pid=$!
    sleep "$warmup"
    if ! kill -0 "$game_pid" 2>/dev/null; then
      echo "window_cpu: the game stopped early ($renderer, $scene):" >&2
      cat "$scratch/game.log" >&2
      exit 1
    fi
    t0=$(date +%s%N)
    c0=$(process_ticks "$game_pid")
    thread_ticks "$game_pid" >"$scratch/threads0"
    sleep "$seconds"
    c1=$(process_ticks "$game_pid")
    t1=$(date +%s%N)
    thread_ticks "$game_pid" >"$scratch/threads1"
    # Per thread over the measured seconds, for a look at where the time goes.
    threads=$(awk 'NR == FNR { before[$1] += $2; next } { after[$1] += $2 }
      END { for (n in after) if (after[n] - before[n] > 0) print n ":" after[n] - before[n] }' \
      "$scratch/threads0" "$scratch/threads1" | sort -t: -k2 -nr | head -4 | tr '\n' ' ')
    kill -TERM "$game_pid"
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    cpu=$(awk -v c="$((c1 - c0))" -v hz="$clock_ticks" -v ns="$((t1 - t0))" 'BEGIN { printf "%.1f", 100 * (c / hz) / (ns / 1e9) }')
    period="n/a"
    longest="n/a"
    frames=0
    if [ -s "$log" ]; then
      # Presents after the warm-up, to the end of the run.
      read -r period longest frames < <(awk -v skip="$warmup" '
        NR == 1 { start = $1 }
        $1 - start >= skip * 1000 { t[n++] = $1 }
        END {
          if (n < 2) { print "n/a n/a", n; exit }
          for (i = 1; i < n; i++) if (t[i] - t[i - 1] > mx) mx = t[i] - t[i - 1]
          printf "%.3f %.3f %d\n", (t[n - 1] - t[0]) / (n - 1), mx, n
        }' "$log")
    fi
    printf '%-12s %-8s %9s %10s ms %10s ms %9s   threads (ticks): %s\n' "$renderer" "$scene" "$cpu" "$period" "$longest" "$frames" "$threads"
  done
done
