#!/usr/bin/env bash
# The one test command: installs what the suites need, builds everything and
# runs every suite through ctest (lint included).
#   scripts/test.sh              all suites, in build/ (preset default)
#   scripts/test.sh -L browser   one kind (any ctest arguments pass through)
# With CI=true it builds in build-ci/ with every warning an error (preset ci),
# and then runs the unit and native suites once more in a sanitizer build
# (preset ci-sanitize, build-sanitize/) and once more built with clang (preset
# ci-clang, build-clang/: the native programs, every warning an error).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-test-deps.sh
preset=default
[[ ${CI:-} == true ]] && preset=ci
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" "$@"

if [[ ${CI:-} == true ]]; then
  cmake --preset ci-sanitize
  cmake --build --preset ci-sanitize
  ctest --preset ci-sanitize
  cmake --preset ci-clang
  cmake --build --preset ci-clang
  ctest --preset ci-clang
fi
