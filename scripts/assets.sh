#!/usr/bin/env bash
# Makes the generated assets again: sounds (soundgen), pictures and their data files and the
# application icon (artgen), fonts (scripts/fonts.sh). The generators are deterministic: on an
# unchanged tree this rewrites the committed files with the same bytes.
# Installs the Debian packages the font step needs when missing, and builds the generators.
# Usage: scripts/assets.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

scripts/install-packages.sh fonts-noto-core fonts-noto-cjk fonttools
scripts/setup.sh "$build_dir"

"$build_dir/tools/soundgen/soundgen" assets/StreamingAssets/Sound
"$build_dir/tools/artgen/artgen" assets/Resources
"$build_dir/tools/artgen/artgen" --icons desktop/icons
scripts/fonts.sh
