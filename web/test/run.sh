#!/usr/bin/env bash
# make web-test's browser half: playwright-core (from npm, into BUILD/web-test) drives
# Debian's Chromium through the served page (play.test.mjs), under node's test runner.
# Usage: web/test/run.sh [BUILD_DIR [DESKTOP_BUILD_DIR]] [--bench]   (default build-web and build;
# --bench prints the browser build's figures instead, bench.mjs)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath "${1:-$root/build-web}")"
work="$build/web-test"
mkdir -p "$work"
cp "$root/web/test/package.json" "$work/package.json"
if [ ! -f "$work/node_modules/playwright-core/package.json" ] ||
   ! cmp -s "$root/web/test/package.json" "$work/.installed"; then
  (cd "$work" && npm install --no-audit --no-fund --silent)
  cp "$root/web/test/package.json" "$work/.installed"
fi
desktop="$(realpath "${2:-$root/build}")"
export PLUMTIK_WEB_BUILD="$build" PLUMTIK_DESKTOP="$desktop/plumtik-table"
[ "${3:-}" = "--bench" ] && exec node "$root/web/test/bench.mjs"
exec node --test --test-concurrency=1 "$root/web/test/play.test.mjs"
