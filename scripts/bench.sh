#!/usr/bin/env bash
# Runs the benchmarks the issues name and prints their results.
# Usage: scripts/bench.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

echo "== headless frame: 60 sprites, 20 labels, 10 buttons"
"$build/tests/bench/frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== preference write + flush (full synchronous)"
"$build/tests/engine_services/prefs_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== a dealt game: headless frame and SaveGameState"
"$build/tests/bench/play_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== options: a new card back to the frame showing it; the backdrop picker with 20 pictures of 1600 x 1600"
"$build/tests/bench/options_bench"
echo "== the kit's start-up and configuration fetch, frames with and without it"
"$build/tests/kit/kit_bench"
echo "== the daily calendar: opening it (42 day cells) and a headless frame while it is open"
"$build/tests/bench/daily_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "== solver watcher: positions every 10 moves of 200 played games per draw mode"
"$build/tests/bench/watcher_bench"
echo "== bot, 200 games headless (draw one, then draw three)"
for draw in 1 3; do
  start=$(date +%s%N)
  "$build/src/app/solitaire" --headless --bot --games 200 --seed 1 --draw $draw --data-dir "$data/bot$draw" 2>/dev/null
  echo "milliseconds: $((($(date +%s%N) - start) / 1000000))"
done
echo "== program, 600 headless frames"
"$build/tests/bench/peak_rss" "$build/src/app/solitaire" --headless --frames 600 --data-dir "$data" 2>/dev/null
