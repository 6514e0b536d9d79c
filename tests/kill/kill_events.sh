#!/usr/bin/env bash
# Kills the program just before each write of the store from a chosen one on (the shim picks it
# by key and text), then checks the store's records agree and that the game resumes.
# Usage: kill_events.sh SOLITAIRE STORE_CHECK SHIM ARM WRITES
set -uo pipefail
solitaire=$1
store_check=$2
shim=$3
arm=$4
writes=$5
# Under AddressSanitizer the shim is preloaded ahead of its runtime.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((k = 0; k < writes; k++)); do
  data="$work/$k"
  LD_PRELOAD="$shim" SOLITAIRE_KILL_ARM="$arm" SOLITAIRE_KILL_AFTER=$k \
    "$solitaire" --headless --bot --games 50 --seed 3 --data-dir "$data" >/dev/null 2>"$work/err"
  rc=$?
  if [ "$rc" -ne 137 ]; then
    echo "write $k after '$arm': the program was not killed (status $rc)"
    tail -5 "$work/err"
    exit 1
  fi
  if ! "$store_check" "$data"; then
    echo "write $k after '$arm': the records disagree"
    exit 1
  fi
  out=$("$solitaire" --headless --bot --games 1 --seed 5 --data-dir "$data" 2>"$work/err")
  if ! grep -q '"violations":0' <<<"$out"; then
    echo "write $k after '$arm': the game did not resume cleanly: $out"
    grep -m3 "bot: violation" "$work/err"
    exit 1
  fi
  "$store_check" "$data" >/dev/null || { echo "write $k after '$arm': the records disagree after resuming"; exit 1; }
done
echo "killed at $writes writes from '$arm' on; every store agreed and resumed"
