#!/usr/bin/env bash
# The bot stops by itself on a table that never deals (a copy of the assets whose main scene is an
# empty object): it reports a violation and ends with a failing status instead of running on.
# Usage: bot_cap_test.sh SOLITAIRE ASSETS
set -uo pipefail
solitaire=$1
assets=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp -r "$assets" "$dir/assets"
printf '{\n "name": "MainScene"\n}\n' >"$dir/assets/Resources/Prefabs/MainScene.json"

out=$(timeout 120 "$solitaire" --headless --bot --games 2 --seed 1 --assets "$dir/assets" --data-dir "$dir/data" \
  2>"$dir/err")
rc=$?
echo "$out"
if [ "$rc" -eq 124 ]; then
  echo "the bot was still running after 120 seconds"
  exit 1
fi
if ! grep -q '"games":0,.*"violations":[1-9]' <<<"$out"; then
  echo "the bot ended with status $rc and no violation reported"
  tail -5 "$dir/err"
  exit 1
fi
if [ "$rc" -eq 0 ]; then
  echo "the bot reported a violation but ended with status 0"
  exit 1
fi
