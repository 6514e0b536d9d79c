#!/usr/bin/env bash
# Makes the generated assets again: sounds (soundgen), pictures and their data files (artgen),
# fonts (scripts/fonts.sh). The generators are deterministic: on an unchanged tree this rewrites
# the committed files with the same bytes.
# Installs the Debian packages the font step needs when missing.
# Usage: scripts/assets.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

packages=(fonts-noto-core fonts-noto-cjk fonttools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "assets: installing ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DSOLITAIRE_WERROR=ON
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target soundgen artgen

"$build_dir/tools/soundgen/soundgen" assets/StreamingAssets/Sound
"$build_dir/tools/artgen/artgen" assets/Resources
scripts/fonts.sh
