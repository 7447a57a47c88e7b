#!/usr/bin/env bash
# The software centres' screenshots (the <screenshot>s of
# app/com.wexmoor.PlumtikTable.metainfo.xml): the game's own headless shots, which
# the look tests take into BUILD/shots/, copied under the names the metainfo gives
# them into BUILD/screenshots/, to be published beside the homepage.
#
#   scripts/screenshots.sh [BUILD]    (default build; run make build first)
set -euo pipefail
build=${1:-build}
ctest --test-dir "$build" -R '^(TableLook|ShopLook|CollectLook|ToyLook)\.' >/dev/null
mkdir -p "$build/screenshots"
while read -r shot name; do
  cp "$build/shots/$shot" "$build/screenshots/$name"
done <<'LIST'
table-full-B03.png table.png
shop-result-Jpn.png shop.png
collect-book-Kor.png collection.png
toy-practice.png toy.png
LIST
echo "screenshots in $build/screenshots/"
