#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game beside its pictures.
set -euo pipefail
cd "$(dirname "$0")"
./tools/zavislosti.sh hra
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEXESO_TESTY=OFF >/dev/null
cmake --build build -j2 --target project1
cd build
exec ./project1
