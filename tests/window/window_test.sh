#!/usr/bin/env bash
# The real program in a real window (Xvfb, software rendering), driven by xdotool: it deals, the
# stock is clicked, a card is dragged to a column it fits, Ctrl+Z undoes the drag, and the window
# is closed as a window manager closes it. The store must then hold what the headless game holds
# after the same moves; started again on the same data directory, the window must show the first
# run's last frame and keep the same piles, score and moves.
# Usage: window_test.sh SOLITAIRE WINDOW_PROBE
set -uo pipefail
solitaire=$1
probe=$2
xvfb_skip_status=77
source "$(dirname "$0")/xvfb_display.sh"
data="$dir/data"
size=720x1280
# Keeps the pictures and logs beside the test for a look.
fail() {
  echo "$*"
  mkdir -p window_test_failure && cp "$dir"/*.png "$dir"/*.log "$dir"/*.txt window_test_failure/ 2>/dev/null
  tail -n 5 "$dir"/run*.log 2>/dev/null
  exit 1
}

start_display
export SDL_AUDIODRIVER=dummy SOLITAIRE_SOFTWARE_RENDER=1
# Under the sanitizers: the system's libraries behind an SDL window (D-Bus, the X libraries SDL
# loads and unloads) leak a few allocations at exit; the headless runs check the game's own leaks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start RUN: the program on the data directory, its window in $window.
start() {
  "$solitaire" --data-dir "$data" --seed 3 --window $size --screenshot "$dir/shot$1.png" >"$dir/run$1.log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --pid "$game" 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "run $1: no window appeared"
}
# stop RUN: closes the window as a window manager does; the program must end by itself, cleanly.
stop() {
  "$probe" close "$window" || fail "run $1: cannot close the window"
  for _ in $(seq 600); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game" 2>/dev/null && fail "run $1: the program still runs 60 s after its window was closed"
  wait "$game"
  rc=$?
  game=
  [ "$rc" -eq 0 ] || fail "run $1: the program ended with status $rc"
}
press() {  # press X Y: a press and release a moment apart
  xdotool mousemove --window "$window" "$1" "$2" mousedown 1
  sleep 0.1
  xdotool mouseup 1
}

start 1
plan=$("$probe" plan "$data" $size "$dir/expected.txt") || fail "no plan for the window's deal"
read -r stock_x stock_y taps from_x from_y to_x to_y <<<"$plan"
"$probe" wait-still "$window" 30 || fail "the deal does not come to rest"
for ((i = 0; i < taps; i++)); do
  press "$stock_x" "$stock_y"
  sleep 1
done
xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  sleep 0.05
  xdotool mousemove --window "$window" $((from_x + (to_x - from_x) * step / 8)) $((from_y + (to_y - from_y) * step / 8))
done
sleep 0.1
xdotool mouseup 1
sleep 1.5
# Ctrl+Z as a hand types it: the control key held around the Z.
xdotool windowfocus --sync "$window" keydown ctrl
sleep 0.2
xdotool keydown z
sleep 0.2
xdotool keyup z
sleep 0.2
xdotool keyup ctrl
sleep 1
stop 1
"$probe" saved "$data" >"$dir/saved1.txt" || fail "cannot read the first run's saved game"
diff "$dir/expected.txt" "$dir/saved1.txt" || fail "the window saved another game than the moves make"

start 2
"$probe" wait-picture "$window" "$dir/shot1.png" 60 "$dir/shown2.png" || fail "the second run does not show the game"
stop 2
"$probe" same-picture "$dir/shot1.png" "$dir/shot2.png" || fail "the second run ended on another picture"
"$probe" saved "$data" >"$dir/saved2.txt" || fail "cannot read the second run's saved game"
diff "$dir/saved1.txt" "$dir/saved2.txt" || fail "the second run changed the saved game"
echo "the game came back as it was: $(head -n 2 "$dir/saved2.txt" | tr '\n' ' ')"
