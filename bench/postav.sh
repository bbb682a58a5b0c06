#!/usr/bin/env bash
# Builds what both benchmark scripts measure: the game without its tests (build-meranie/) and
# the minimal program of the same window (build-bench/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-meranie -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPEXESO_TESTY=OFF >/dev/null
cmake --build build-meranie -j2 --target project1 >/dev/null
cmake -S bench -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-bench -j2 >/dev/null
