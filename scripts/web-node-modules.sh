#!/usr/bin/env bash
# Installs the web test's node packages (web/package-lock.json) into web/node_modules, again only
# when the lock file changed. puppeteer-core downloads no browser; Debian's Chromium is used.
set -euo pipefail
cd "$(dirname "$0")/../web"
stamp=node_modules/.solitaire-lock
if [ -f "$stamp" ] && cmp -s package-lock.json "$stamp"; then exit 0; fi
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts
cp package-lock.json "$stamp"
