#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run; does
# nothing when they are all there. Uses sudo when not root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config            # compiler and build
  libsdl2-dev libsdl2-ttf-dev                 # window, text, sound device
  nlohmann-json3-dev                          # save file and dumps
  libpng-dev                                  # screen captures, the icon, PNG overrides
  libwebp-dev                                 # the generated pictures, stored as WebP
  libvorbis-dev                               # the generated sounds, stored as Ogg Vorbis
  libopus-dev libopusfile-dev                 # the table saved as Ogg Opus; its tests read it back
  libopenal-dev libsdl2-mixer-dev             # the mixer benchmark's peers
  libcairo2-dev libfontconfig-dev libfreetype-dev  # drawing the generated pictures
  fonts-noto-cjk fonts-noto-color-emoji       # Hangul, kana and kanji; figurine motifs
  libgtest-dev libgmock-dev libbenchmark-dev  # tests and benchmarks
  clang-14 libfuzzer-14-dev                   # the fuzzers
  clang-format-14                             # scripts/check-format.sh
  xvfb xauth                                  # the windowed test without a display
  openbox                                     # a window manager with a title bar for the window test
  xclip                                       # the share sheet puts the picture on the X11 clipboard
  xdotool                                     # scripts/idle-cpu.sh hides the window
  time                                        # scripts/memory-play.sh reads the peak memory
  libasound2-dev                              # quieting ALSA's own error lines
  fonts-dejavu-core                           # a font without Hangul for the text test
  sox                                         # measuring rendered sound in tests
  libebur128-dev                              # loudness (EBU R128) of the generated sounds
  libfluidsynth-dev musescore-general-soundfont-small  # the musics' instruments, rendered at build time
  libglib2.0-dev                              # the desktop's media controls (MPRIS over GDBus)
  dbus-daemon playerctl libglib2.0-bin        # their test: a private session bus, a real client, gdbus
  desktop-file-utils appstream                # the install test validates the menu entry and the metainfo
  lintian                                     # the package test reads make deb's package
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
