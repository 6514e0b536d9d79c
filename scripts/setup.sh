#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing), then configures and builds.
# Usage: scripts/setup.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcairo2-dev libpng-dev libjpeg-dev
  libpcre2-dev libcpp-httplib-dev
  xvfb xauth xdotool libx11-dev
  desktop-file-utils appstream
  clang libclang-rt-14-dev
  libglib2.0-dev dbus-daemon
)
scripts/install-packages.sh "${packages[@]}"

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DSOLITAIRE_WERROR=ON
fi
cmake --build "$build_dir" --parallel "$(nproc)"
