#!/usr/bin/env bash
# Builds the filter maker and opens it: the native launcher writes the three
# pages and the voice packs to the temp folder and hands one page to the
# browser.
#   scripts/run.sh        Simplified Chinese page
#   scripts/run.sh en     English page;  scripts/run.sh tw  Traditional Chinese
# The build needs cmake, make and g++, Node.js with npm (esbuild bundles the
# page scripts), and espeak-ng, sox, lame and zip for the voice packs the
# launcher carries; as root they are installed when missing (Windows program
# too when MinGW-w64 is there).
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for need in "cmake cmake" "make make" "g++ g++" "node nodejs" "npm npm" "espeak-ng espeak-ng" "sox sox" \
  "lame lame" "zip zip"; do
  command -v "${need% *}" >/dev/null 2>&1 || missing+=("${need##* }")
done
if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "missing Debian packages: ${missing[*]} (install them: apt-get install ${missing[*]})" >&2
    exit 1
  fi
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The build's npm tools (the lockfile's versions).
[[ -f node_modules/esbuild/package.json ]] || npm ci --ignore-scripts --no-audit --no-fund

# Its own tree (preset `run`), so the test tree build/ keeps its settings and
# its test programs stay those of its last build.
cmake --preset run >/dev/null
cmake --build --preset run
exec build-run/launcher/quorbel-filter "$@"
