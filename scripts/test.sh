#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test with CTest,
# then runs each fuzz target for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake --preset test >/dev/null
cmake --build --preset test -j "$jobs"
ctest --preset test -j "$jobs"
scripts/fuzz.sh
