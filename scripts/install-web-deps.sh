#!/usr/bin/env bash
# The browser build's tools and libraries: emscripten, node and chromium from
# Debian's packages, and the game's libraries built for wasm from Debian's own
# source packages, once, into build-web/libs (skipped when already there).
# Usage: scripts/install-web-deps.sh [BUILD_DIR]   (default build-web)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-web}")"
cache="$build/libs"
prefix="$cache/prefix"
jobs="${JOBS:-$(nproc)}"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# --- tools
packages=(emscripten chromium dpkg-dev python3-fonttools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# A node of another origin may carry its own npm.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_get update -qq
  apt_get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The libraries, as Debian names their source packages; each builds once.
sources=(zlib libpng1.6 libogg libvorbis opus freetype libsdl2 libsdl2-ttf libwebp)
stamp="$cache/built-$(printf '%s-' "${sources[@]}")v1"
[ -f "$stamp" ] && exit 0

# --- sources: deb-src lines beside the system's own suites, then the tarballs
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "Adding Debian's source lines"
  $sudo tee /etc/apt/sources.list.d/plumtik-web-src.sources >/dev/null <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt_get update -qq
fi
mkdir -p "$cache/src" "$prefix"
cd "$cache/src"
for s in "${sources[@]}"; do
  ls "$s"_*.dsc >/dev/null 2>&1 || apt-get source --download-only -qq "$s"
done

# Unpacks a source package with Debian's patches applied into DIR.
unpack() {
  rm -rf "$2"
  dpkg-source --no-check -x "$(ls "$1"_*.dsc | head -1)" "$2" >/dev/null
}

export NODE_PATH=/usr/share/nodejs
flags="-O2"
cmake_lib() {  # SRC_DIR [cmake options...]
  local src=$1; shift
  emcmake cmake -S "$src" -B "$src/_build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" "$@" >/dev/null
  cmake --build "$src/_build" -j"$jobs" >/dev/null
  cmake --install "$src/_build" >/dev/null
}
configure_lib() {  # SRC_DIR [configure options...]
  local src=$1; shift
  (cd "$src" && CFLAGS="$flags" PKG_CONFIG_PATH="$prefix/lib/pkgconfig" \
    emconfigure ./configure --prefix="$prefix" --host=wasm32-unknown-none "$@" >/dev/null &&
    emmake make -j"$jobs" install >/dev/null)
}
build_one() {
  local s=$1 dir="$cache/src/$1"
  echo "Building $s for wasm"
  unpack "$s" "$dir"
  case $s in
    zlib) # Debian's tarball lacks the files that zlib's CMake build names for Windows.
      (cd "$dir" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
        emmake make -j"$jobs" install >/dev/null) ;;
    libpng1.6) cmake_lib "$dir" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
                 -DZLIB_ROOT="$prefix" ;;
    # Their CMake size checks run test programs; their configure scripts do not.
    libogg) configure_lib "$dir" --disable-shared ;;
    libvorbis) configure_lib "$dir" --disable-shared --disable-docs --disable-examples --disable-oggtest \
                 --with-ogg="$prefix" ;;
    opus) configure_lib "$dir" --disable-shared --disable-doc --disable-extra-programs ;;
    freetype) cmake_lib "$dir" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
                -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" ;;
    libsdl2) cmake_lib "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF ;;
    libsdl2-ttf) cmake_lib "$dir" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
                   -DSDL2TTF_HARFBUZZ=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" ;;
    libwebp) cmake_lib "$dir" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF \
               -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
               -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF ;;
  esac
}
for s in "${sources[@]}"; do
  [ -f "$cache/built-$s" ] && continue
  build_one "$s" || { echo "cannot build $s for wasm" >&2; exit 1; }
  touch "$cache/built-$s"
done
touch "$stamp"
