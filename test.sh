#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the board, window and file tests, the
# same again under AddressSanitizer and UndefinedBehaviorSanitizer, and the real-window tests.
set -euo pipefail
cd "$(dirname "$0")"
./tools/zavislosti.sh testy

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEXESO_TESTY=ON >/dev/null
cmake --build build -j2
ctest --test-dir build --output-on-failure -j2

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPEXESO_SANITIZE=ON -DPEXESO_TESTY=ON >/dev/null
cmake --build build-asan -j2
ctest --test-dir build-asan --output-on-failure -j2 -LE okno-x11
