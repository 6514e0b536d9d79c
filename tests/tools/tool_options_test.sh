#!/usr/bin/env bash
# Every tool answers --help with its usage on standard output and refuses an unknown option or
# command with exit status 2, and neither writes a file (artgen and soundgen once took "--help"
# for the folder to fill).
# Usage: tool_options_test.sh ARTGEN SOUNDGEN DEALGEN
set -uo pipefail
artgen=$1
soundgen=$2
dealgen=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/cwd"
cd "$dir/cwd" || exit 1
failed=0

# expected status | stream that must name the usage or the fault | tool and arguments
cases=(
  "0|out|usage|$artgen --help"
  "2|err|'--bogus'|$artgen --bogus"
  "2|err|--icons|$artgen --icons"
  "0|out|usage|$soundgen --help"
  "2|err|'--bogus'|$soundgen --bogus"
  "0|out|usage|$dealgen --help"
  "0|out|usage|$dealgen solve --help"
  "2|err|--bogus|$dealgen solve --bogus 1"
  "2|err|--seed|$dealgen solve --seed many"
  "2|err|'frob'|$dealgen frob"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r expected stream text command <<<"$entry"
  # shellcheck disable=SC2086 # the command is split into its words on purpose
  $command >"$dir/out" 2>"$dir/err"
  status=$?
  name="${command##*/}"
  if [ "$status" -ne "$expected" ]; then
    echo "$name: status $status, not $expected"
    failed=1
  fi
  if ! grep -qF -- "$text" "$dir/$stream"; then
    echo "$name: standard $stream does not say $text"
    failed=1
  fi
  if [ -n "$(ls -A)" ]; then
    echo "$name: wrote $(ls -A | head -3 | tr '\n' ' ')"
    rm -rf ./* ./.[!.]*
    failed=1
  fi
done
exit $failed
