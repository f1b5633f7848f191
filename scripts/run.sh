#!/usr/bin/env bash
# Builds the filter maker and opens it: the native launcher writes the three
# pages to the temp folder and hands one to the browser.
#   scripts/run.sh        Simplified Chinese page
#   scripts/run.sh en     English page;  scripts/run.sh tw  Traditional Chinese
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default -DQUORBEL_TESTS=OFF >/dev/null
cmake --build --preset default
if [[ -x build/launcher/quorbel-filter ]]; then
  exec build/launcher/quorbel-filter "$@"
fi
echo "the launcher is not built yet; the pages are in build/pages/" >&2
