#!/bin/sh
# Rebuilds the sound generator out of the tree and regenerates every sound in zvuky/. Needs
# cmake and a C++17 compiler only. The output is byte-for-byte the same on every run.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=${SOUNDS_BUILD_DIR:-/tmp/pexeso-sounds-build}

cmake -S "$here/tools/sounds" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j1 >/dev/null
mkdir -p "$here/zvuky"
"$build/make-sounds" "$here/zvuky"
