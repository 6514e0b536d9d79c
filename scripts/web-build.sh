#!/usr/bin/env bash
# Builds the web page into a build folder (index.html, solitaire.js, solitaire.wasm, and the packed
# assets in solitaire.data), with the libraries scripts/web-deps.sh builds once.
# Usage: scripts/web-build.sh [build-dir]   (default build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-web}
jobs=$(($(nproc) < 8 ? $(nproc) : 8))

prefix=$(scripts/web-deps.sh | tail -n 1)
# Debian's emcc runs its JavaScript tools with node, which must find Debian's node modules.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$build_dir/build.ninja" ]; then
  emcmake cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOLITAIRE_WERROR=ON \
    -DSOLITAIRE_WEB_PREFIX="$prefix" ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
fi
cmake --build "$build_dir" --parallel "$jobs"
