#!/usr/bin/env bash
# The bot plays as Android against a kit server on 127.0.0.1 serving the sample folder: it answers
# the consent form, sits out the interstitials before new games and closes them, and the table
# keeps every rule.
# Usage: bot_android_test.sh SOLITAIRE KITSERVER SAMPLE_DIR
set -uo pipefail
solitaire=$1
kitserver=$2
sample=$3
dir=$(mktemp -d)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
"$kitserver" --root "$sample" --quit-after 300 >"$dir/address" 2>"$dir/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$dir/address" ] && break
  sleep 0.1
done
address=$(head -1 "$dir/address")
case "$address" in
  http://127.0.0.1:*) ;;
  *) echo "the kit server did not start"; cat "$dir/server.log"; exit 1 ;;
esac
out=$(timeout 300 "$solitaire" --headless --bot --games 10 --seed 3 --device android --kit-server "$address" \
  --data-dir "$dir/data" 2>"$dir/err")
echo "$out"
if ! grep -Eq '"violations":0,.*"consents":1,"ads":[1-9]' <<<"$out"; then
  echo "violations, or no consent answered, or no full-screen ad closed"
  grep "violation" "$dir/err" | head -5
  exit 1
fi
