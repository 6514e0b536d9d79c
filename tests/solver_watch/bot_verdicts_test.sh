#!/usr/bin/env bash
# The bot's summary reports the solver watcher's verdicts and the lost-game notices: over games in
# each draw mode the watcher judged positions both winnable and lost, and told of a lost game.
# Usage: bot_verdicts_test.sh SOLITAIRE
set -uo pipefail
solitaire=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for draw in 1 3; do
  out=$(timeout 240 "$solitaire" --headless --bot --games 5 --draw "$draw" --seed 1 --data-dir "$dir/data$draw" \
    2>"$dir/err")
  echo "$out"
  if ! grep -Eq '"violations":0,"verdicts":\{"won":[1-9][0-9]*,"lost":[1-9][0-9]*,"undecided":[0-9]+\},"notices":[1-9]' <<<"$out"; then
    echo "draw $draw: no winnable and lost verdicts or no notice in the summary"
    tail -5 "$dir/err"
    exit 1
  fi
done
