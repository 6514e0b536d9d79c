#!/usr/bin/env bash
# Kills the program with signal 9 at random moments of bot play, then starts it again on the same
# data directory: each start must resume a valid game or deal a new one, never crash, never lose
# or double a card (the bot checks the table after every frame).
# After every kill the store's records must agree with each other.
# Usage: kill_test.sh SOLITAIRE STORE_CHECK [ROUNDS]
set -uo pipefail
solitaire=$1
store_check=$2
rounds=${3:-100}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
RANDOM=7

for ((i = 0; i < rounds; i++)); do
  "$solitaire" --headless --bot --games 1000 --seed $((i + 1)) --data-dir "$data" >/dev/null 2>"$data/err" &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid"
  rc=$?
  if [ "$rc" -ne 137 ] && [ "$rc" -ne 0 ]; then
    echo "round $i: the program ended with status $rc"
    tail -5 "$data/err"
    exit 1
  fi
  if grep -m3 "bot: violation" "$data/err"; then
    echo "round $i: the table broke"
    exit 1
  fi
  # A kill before the program has made its store leaves nothing to check.
  if [ -e "$data/prefs.db" ] && ! "$store_check" "$data" >/dev/null; then
    echo "round $i: the records disagree after the kill"
    exit 1
  fi
done

out=$("$solitaire" --headless --bot --games 2 --seed 99 --data-dir "$data" 2>"$data/err")
echo "$out"
grep -q '"violations":0' <<<"$out"
