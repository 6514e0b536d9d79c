#!/usr/bin/env bash
# The program's processor time and the frames it presents in a real window (Xvfb, SDL's software
# renderer): untouched at rest after the deal, then while a card is dragged in circles.
# Usage: window_cpu.sh SOLITAIRE WINDOW_PROBE PRESENT_COUNT_LIBRARY [SECONDS]
set -uo pipefail
solitaire=$1
probe=$2
counter=$3
seconds=${4:-20}
xvfb_skip_status=0
source "$(dirname "$0")/../window/xvfb_display.sh"
size=720x1280
fail() {
  echo "$*"
  exit 1
}
start_display
export SDL_AUDIODRIVER=dummy SOLITAIRE_SOFTWARE_RENDER=1 PRESENT_COUNT_FILE="$dir/presents"

LD_PRELOAD="$counter" "$solitaire" --data-dir "$dir/data" --seed 3 --window $size >"$dir/run.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --pid "$game" 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window appeared"
"$probe" wait-still "$window" 30 || fail "the deal does not come to rest"
plan=$("$probe" plan "$dir/data" $size "$dir/expected.txt") || fail "no plan for the window's deal"
read -r _ _ _ card_x card_y _ _ <<<"$plan"

ticks=$(getconf CLK_TCK)
# Processor ticks (user and system) of a process so far.
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
presents() { od -An -t u8 -N8 "$dir/presents" | tr -d ' '; }
# measure NAME COMMAND...: runs the command for the measured stretch and prints the figures.
measure() {
  local name=$1
  shift
  local cpu0 x0 frames0 start
  cpu0=$(cpu "$game")
  x0=$(cpu "$xvfb")
  frames0=$(presents)
  start=$(date +%s%N)
  "$@"
  local elapsed=$((($(date +%s%N) - start) / 1000000))
  awk -v name="$name" -v ms="$elapsed" -v ticks="$ticks" -v cpu=$(($(cpu "$game") - cpu0)) \
    -v x=$(($(cpu "$xvfb") - x0)) -v frames=$(($(presents) - frames0)) 'BEGIN {
      s = ms / 1000
      printf "%s: %.1f s, program %.1f %% of one core, X server %.1f %%, %.1f frames drawn a second\n",
        name, s, 100 * cpu / ticks / s, 100 * x / ticks / s, frames / s }'
}

measure "untouched after the deal" sleep "$seconds"

# A circle of 60 points a second from the card to its right and back, held down all the while.
mapfile -t circle < <(awk -v n=$((seconds * 60)) -v w="$window" -v cx="$card_x" -v cy="$card_y" 'BEGIN {
  for (i = 0; i < n; i++) {
    a = i * 3.14159265 / 30
    x = cx + 100 - 100 * cos(a)
    y = cy + 100 * sin(a)
    printf "mousemove\n--window\n%s\n%d\n%d\nsleep\n0.0166\n", w, x, y < 0 ? 0 : y
  } }')
xdotool mousemove --window "$window" "$card_x" "$card_y" mousedown 1
measure "dragging a card in circles" xdotool "${circle[@]}"
xdotool mouseup 1
