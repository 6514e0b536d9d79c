#!/usr/bin/env bash
# Builds the project under AddressSanitizer and UndefinedBehaviorSanitizer in a folder of its own,
# runs every test there, then a soak of bot games in both draw modes; any sanitizer report, leak
# or table violation fails it.
# Usage: scripts/sanitize.sh [build-dir] [games per draw mode]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-asan}
games=${2:-30}

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DSOLITAIRE_SANITIZE=ON
fi
cmake --build "$build_dir" --parallel "$(nproc)"

export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1
(cd "$build_dir" && ctest --output-on-failure --parallel "$(nproc)")

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
pids=()
for draw in 1 3; do
  "$build_dir/src/app/solitaire" --headless --bot --games "$games" --seed 1 --draw $draw --data-dir "$data/draw$draw" \
    >"$data/report$draw" 2>"$data/err$draw" &
  pids+=($!)
done
failed=0
for draw in 1 3; do
  status=0
  wait "${pids[0]}" || status=$?
  pids=("${pids[@]:1}")
  report=$(cat "$data/report$draw")
  echo "bot soak under the sanitizers, draw $draw: $report"
  if [ "$status" -ne 0 ] || ! grep -q '"violations":0' <<<"$report"; then
    echo "the soak of draw $draw ended with status $status"
    tail -n 30 "$data/err$draw"
    failed=1
  fi
done
exit $failed
