#!/usr/bin/env bash
# The browser test: builds the web page, serves it on 127.0.0.1 and plays it in Debian's headless
# Chromium through puppeteer-core, against the desktop build's pictures of the same games.
# Skipped, with a message, only where emscripten is not installed (scripts/setup.sh installs it).
# Usage: scripts/web-test.sh [desktop-build-dir] [web-build-dir]   (default build, build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=${1:-build}
web_build=${2:-build-web}

if ! command -v emcc >/dev/null; then
  echo "web test skipped: emscripten is not installed (scripts/setup.sh installs it)"
  exit 0
fi
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "web test: $tool is missing (scripts/setup.sh installs it)"; exit 1; }
done

scripts/web-build.sh "$web_build"
scripts/web-node-modules.sh
cmake --build "$desktop" --target solitaire window_probe >/dev/null

pictures=$web_build/test-pictures
rm -rf "$pictures"
SOLITAIRE_WEB_DIR=$web_build SOLITAIRE_DESKTOP=$desktop/src/app/solitaire \
  SOLITAIRE_PROBE=$desktop/tests/window/window_probe SOLITAIRE_WEB_PICTURES=$pictures \
  node --test --test-reporter=spec --test-concurrency=1 web/test/page.test.mjs
