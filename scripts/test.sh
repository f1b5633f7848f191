#!/usr/bin/env bash
# The one test command: installs what the suites need, builds everything with
# the default preset and runs every suite through ctest (lint included).
#   scripts/test.sh              all suites
#   scripts/test.sh -L browser   one kind (any ctest arguments pass through)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-test-deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default "$@"
