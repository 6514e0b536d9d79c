#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang in BUILD_DIR (configured there on first use)
# and runs each for SECONDS on a copy of its seed corpus, JOBS targets at a time (default: all
# cores). Fails, naming the target and the input kept for reproduction, when any target crashes,
# leaks, runs out of time or memory, or trips a sanitizer.
# Usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
usage="usage: scripts/fuzz.sh BUILD_DIR SECONDS [JOBS]"
build_dir=${1:?$usage}
seconds=${2:?$usage}
jobs=${3:-$(nproc)}

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing; scripts/setup.sh installs it" >&2
  exit 1
fi
if [ ! -f "$build_dir/build.ninja" ]; then
  launcher=()
  if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  CC=clang CXX=clang++ cmake -S . -B "$build_dir" -G Ninja -DSOLITAIRE_FUZZ=ON -DSOLITAIRE_WERROR=ON "${launcher[@]}"
fi
if ! grep -q '^SOLITAIRE_FUZZ:BOOL=ON$' "$build_dir/CMakeCache.txt"; then
  echo "fuzz: $build_dir is not a fuzz build (configured without SOLITAIRE_FUZZ); name another folder" >&2
  exit 1
fi
cmake --build "$build_dir" --target fuzz --parallel "$jobs"

run_dir=$build_dir/fuzz-run
rm -rf "$run_dir"
mkdir -p "$run_dir"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

targets=()
for binary in "$build_dir"/tests/fuzz/fuzz_*; do
  [ -f "$binary" ] && [ -x "$binary" ] || continue
  name=${binary##*/fuzz_}
  if [ ! -d "tests/fuzz/corpus/$name" ]; then
    echo "fuzz: target $name has no seed corpus tests/fuzz/corpus/$name" >&2
    exit 1
  fi
  targets+=("$name")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets in $build_dir/tests/fuzz" >&2
  exit 1
fi

# One target's run in its own folder: corpus (the copy it grows), artifacts (inputs that failed),
# tmp (what the target writes), log and status.
run_target() {
  local name=$1
  local dir=$run_dir/$name
  mkdir -p "$dir/corpus" "$dir/artifacts" "$dir/tmp"
  cp -R "tests/fuzz/corpus/$name/." "$dir/corpus/"
  local options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=5 -print_final_stats=1
                 -artifact_prefix="$dir/artifacts/")
  if [ -f "tests/fuzz/$name.dict" ]; then options+=(-dict="tests/fuzz/$name.dict"); fi
  local status=0
  TMPDIR=$dir/tmp "$build_dir/tests/fuzz/fuzz_$name" "${options[@]}" "$dir/corpus" >"$dir/log" 2>&1 || status=$?
  echo "$status" >"$dir/status"
}

echo "fuzz: ${#targets[@]} targets, ${seconds}s each, $jobs at a time"
for name in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$name" &
done
wait

failed=0
for name in "${targets[@]}"; do
  dir=$run_dir/$name
  runs=$(grep -o 'number_of_executed_units: [0-9]*' "$dir/log" | grep -o '[0-9]*$' || echo "?")
  if [ "$(cat "$dir/status")" = 0 ]; then
    echo "fuzz: $name passed ($runs runs)"
    continue
  fi
  failed=1
  echo "fuzz: $name FAILED (status $(cat "$dir/status")); its log: $dir/log"
  grep -E 'ERROR|SUMMARY|fuzz: expected|runtime error|terminate called|what\(\)' "$dir/log" | head -5 | sed 's/^/  /' || true
  for input in "$dir"/artifacts/*; do
    [ -f "$input" ] && echo "  input kept: $input (replay: $build_dir/tests/fuzz/fuzz_$name $input)"
  done
done
exit "$failed"
