#!/usr/bin/env bash
# The layers' one rule, checked: platform/ never includes the game's headers, and
# game/ never includes SDL or the desktop backend (docs/architecture.md). Prints
# each include that breaks it; fails when there is one. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

# In platform/ every quoted include is a platform header.
platform=$(grep -rnE '^\s*#\s*include\s+"' platform --include='*.h' --include='*.cpp' |
  grep -vE '#\s*include\s+"platform/' || true)
# In game/ nothing of SDL, whether by its own headers or by the backend's.
game=$(grep -rnE '^\s*#\s*include\s+[<"](SDL|platform/sdl/)' game --include='*.h' --include='*.cpp' || true)

status=0
if [ -n "$platform" ]; then
  echo "platform/ includes what is not the platform's:"; echo "$platform"; status=1
fi
if [ -n "$game" ]; then
  echo "game/ includes SDL:"; echo "$game"; status=1
fi
exit $status
