#!/bin/sh
# Puts playwright-core (the npm package that drives Debian's Chromium for the
# browser scoreboard's test) into the folder given, once.
# Usage: tests/tools/browser-tools.sh FOLDER
set -eu
folder="$1"
version=1.66.0
if [ -f "$folder/node_modules/playwright-core/package.json" ] \
   && grep -q "\"version\": \"$version\"" "$folder/node_modules/playwright-core/package.json"; then
  exit 0
fi
mkdir -p "$folder"
cd "$folder"
npm install --no-save --no-audit --no-fund --no-package-lock "playwright-core@$version"
