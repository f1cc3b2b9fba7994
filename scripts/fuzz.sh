#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time.
# FUZZ_SECONDS (default 20) sets the time per target; a crash or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d fuzz ] || exit 0
seconds=${FUZZ_SECONDS:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_all
shopt -s nullglob
for target in build-fuzz/bin/fuzz_*; do
  corpus=$(mktemp -d)
  echo "Fuzzing $(basename "$target") for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "$corpus" 2>&1 | tail -n 3
  rm -rf "$corpus"
done
