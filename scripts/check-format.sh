#!/usr/bin/env bash
# Checks that every tracked C++ file is as clang-format (.clang-format) would
# write it; prints what differs and fails if anything does. Data tables laid out
# by hand stand between `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
