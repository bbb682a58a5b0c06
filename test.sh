#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the board, window and file tests, the
# same again under AddressSanitizer and UndefinedBehaviorSanitizer, and the real-window tests.
set -euo pipefail
cd "$(dirname "$0")"
./tools/zavislosti.sh testy

# The files of the source tree that git does not know of or sees changed, as it lists them.
stav_stromu() { git status --porcelain --untracked-files=all 2>/dev/null || true; }

# Runs the tests of build folder $1 (further arguments go to ctest). A test that leaves a file
# in the source tree, or in the folder ctest starts it in ($1/tests), fails the run: tests
# write only into temporary folders of their own.
testuj() {
    local priecinok=$1 sucasne=$2
    shift 2
    local znacka pred stopy
    znacka=$(mktemp)
    pred=$(stav_stromu)
    ctest --test-dir "$priecinok" --output-on-failure -j"$sucasne" "$@"
    stopy=$( (diff <(echo "$pred") <(stav_stromu) | sed -n 's/^> //p'
              find "$priecinok/tests" -maxdepth 1 -type f -newer "$znacka") || true)
    rm -f "$znacka"
    if [ -n "$stopy" ]; then
        printf 'Tests left these files behind:\n%s\n' "$stopy" >&2
        exit 1
    fi
}

# Line tables only (-g1): a failure's backtrace still names files and lines, and the compiler
# spends a fifth less time than on full debugging information.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
    -DPEXESO_TESTY=ON >/dev/null
cmake --build build -j2

# The sanitizer build takes minutes and needs no window: it is made at the lowest priority while
# the normal build's tests run, which spend most of their time waiting for windows, timers and
# other processes. Its output is shown only when it fails.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DPEXESO_SANITIZE=ON \
    -DPEXESO_TESTY=ON >/dev/null
# A session of its own, so that a failed run stops the compilers with it.
setsid nice -n 19 cmake --build build-asan -j2 >build-asan/stavba.log 2>&1 &
stavba_asan=$!
trap 'kill -- "-$stavba_asan" 2>/dev/null || true' EXIT

# Most of the normal build's tests wait for windows, timers and other programs rather than compute:
# three at a time keep both processors busy. The few that time how soon the player hears
# something run alone (RUN_SERIAL).
testuj build 3

if ! wait "$stavba_asan"; then
    cat build-asan/stavba.log >&2
    exit 1
fi
# The photo decoder runs under an address-space limit of a few hundred MB, which the sanitizer's
# shadow memory alone exceeds: the two tests that decode photos run in the normal build only.
testuj build-asan 2 -LE okno-x11 -E '^(tst_vlastna_sada|tst_vlastne_fotky)$'
