#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one for a bounded time.
# FUZZ_SECONDS (default 20) sets the time per target; FUZZ_JOBS (default: the core count) the build's
# parallel jobs. A crash or sanitizer report fails the run. A target fuzz_<name> starts from the
# inputs in fuzz/seeds/<name>/ and uses the dictionary fuzz/seeds/<name>.dict when they exist.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -d fuzz ] || exit 0
seconds=${FUZZ_SECONDS:-20}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_JOBS:-$(nproc)}" --target fuzz_all
shopt -s nullglob
for target in build-fuzz/bin/fuzz_*; do
  name=$(basename "$target")
  seeds=fuzz/seeds/${name#fuzz_}
  options=()
  [ -f "$seeds.dict" ] && options+=("-dict=$seeds.dict")
  [ -d "$seeds" ] || seeds=
  corpus=$(mktemp -d)
  echo "Fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=0 "${options[@]}" \
    "$corpus" $seeds 2>&1 | tail -n 3
  rm -rf "$corpus"
done
