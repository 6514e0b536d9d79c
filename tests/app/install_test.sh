#!/usr/bin/env bash
# Installs the built tree into a scratch prefix as `cmake --install` does for a player: the
# program, its assets, the desktop entry, the icons and the AppStream metadata land where a Linux
# desktop looks for them, and the installed program runs from another folder on the installed
# assets (with one of them removed it refuses to start, so it does not read the source tree's).
# The desktop entry and the metadata pass the standard validators.
# Usage: install_test.sh CMAKE BUILD_DIR
set -uo pipefail
cmake=$1
build=$2
id=com.vantorgame.solitaire
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
prefix="$dir/prefix"
fail() {
  echo "$1"
  [ -f "$dir/out" ] && tail -n 20 "$dir/out"
  exit 1
}

env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$dir/out" 2>&1 || fail "the install failed"
for file in bin/solitaire share/solitaire/Resources/Prefabs/MainScene.json share/solitaire/Fonts/NotoSans-Regular.ttf \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/{48x48,128x128,256x256}/apps/$id.png; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
entry="$prefix/share/applications/$id.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$prefix/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not in bin/"
[ "$icon_name" = "$id" ] || fail "the desktop entry names the icon '$icon_name', installed as $id"

mkdir "$dir/elsewhere"
cd "$dir/elsewhere" || fail "no scratch folder"
"$prefix/bin/solitaire" --headless --frames 600 --seed 1 --data-dir "$dir/data" >"$dir/out" 2>&1 ||
  fail "the installed program failed"
rm "$prefix/share/solitaire/Resources/Prefabs/MainScene.json"
"$prefix/bin/solitaire" --headless --frames 60 --data-dir "$dir/data" >"$dir/out" 2>&1
status=$?
[ "$status" -eq 4 ] || fail "without an installed template the program ended with $status, not 4: it reads other assets"
grep -q "$prefix/share/solitaire" "$dir/out" || fail "the refusal does not name the installed assets"

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped the validators: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done
desktop-file-validate "$entry" >"$dir/out" 2>&1 || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >"$dir/out" 2>&1 ||
  fail "the AppStream metadata is not valid"
