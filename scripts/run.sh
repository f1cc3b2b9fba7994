#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game.
# Any arguments are passed on to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zet
exec build/bin/zet "$@"
