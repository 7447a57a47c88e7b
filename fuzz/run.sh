#!/usr/bin/env bash
# Builds the fuzz targets with the "fuzz" preset and runs each for a while
# (seconds, default 60). Found inputs stay in build-fuzz/, never in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake --preset fuzz > /dev/null
cmake --build build-fuzz --target fuzz_save -j"$(nproc)"
work=build-fuzz/fuzz-save
mkdir -p "$work/corpus" "$work/artifacts"
cp -n fuzz/corpus/* "$work/corpus/"
build-fuzz/fuzz/fuzz_save "$work/corpus" -dict=fuzz/save.dict -max_total_time="$seconds" \
  -max_len=65536 -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$work/artifacts/" \
  -print_final_stats=1
