#!/bin/sh
# Rebuilds the artwork generator out of the tree and regenerates every
# picture in obrazky/. Needs Qt 6 (qt6-base-dev), cmake, a C++17 compiler and
# the fonts it draws with: fonts-dejavu-core and fonts-noto-color-emoji.
# The output is byte-for-byte the same on every run.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${ARTWORK_BUILD_DIR:-/tmp/pexeso-artwork-build}

for font in /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf \
            /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf; do
    if [ ! -f "$font" ]; then
        echo "missing $font: apt-get install fonts-dejavu-core fonts-noto-color-emoji" >&2
        exit 1
    fi
done

cmake -S "$here/tools/artwork" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 >/dev/null
QT_QPA_PLATFORM=offscreen "$build/make-artwork" "$here/obrazky"
