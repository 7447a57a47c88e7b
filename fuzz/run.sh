#!/usr/bin/env bash
# Builds the fuzz targets with the "fuzz" preset and runs each for a while
# (seconds each, default 60). Found inputs stay in build-fuzz/, never in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(save sound picture)
cmake --preset fuzz > /dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}" -j"$(nproc)"
for name in "${targets[@]}"; do
  work="build-fuzz/fuzz-$name"
  mkdir -p "$work/corpus" "$work/artifacts"
  if [ -d "fuzz/seeds/$name" ]; then cp -n "fuzz/seeds/$name"/* "$work/corpus/"; fi
  # The fuzzer's running commentary goes to a log; a crash shows its end.
  log="$work/fuzz.log"
  echo "fuzzing fuzz_$name for ${seconds} s (log: $log)"
  if ! "build-fuzz/fuzz/fuzz_$name" "$work/corpus" -dict="fuzz/$name.dict" -max_total_time="$seconds" \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" \
    -print_final_stats=1 > "$log" 2>&1; then
    tail -n 60 "$log"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added)' "$log" || true
  echo "no crash found in fuzz_$name"
done
