#!/usr/bin/env bash
# Instruction counts (valgrind's callgrind) of the start-up benchmark's two programs: from main
# until the window idles, and for the game one "Nová hra" at 9 x 4 (the handler and all it
# calls). Counts are steady from run to run, unlike times. Not a test: it fails nothing.
#   bench/instrukcie.sh [RATIO]   (builds build-meranie/ and build-bench/ first, as meraj.sh does)
# RATIO (default 1) is the device pixel ratio, set through QT_SCALE_FACTOR; the screen and the
# clicks are scaled with it.
set -euo pipefail
cd "$(dirname "$0")/.."
pomer=${1:-1}
bench/postav.sh

obrazovka=$((1280 * pomer))x$((800 * pomer)) . bench/obrazovka.sh
if ((pomer != 1)); then export QT_SCALE_FACTOR=$pomer; fi

# Runs a program under callgrind for $1 seconds (the window is idle well before), then ends it;
# prints the instructions counted.
spocitaj() {
  local sekundy=$1 vystup=$2; shift 2
  valgrind --tool=callgrind --callgrind-out-file="$vystup" "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$sekundy"
  if [[ -n ${KLIKNI:-} ]]; then $KLIKNI; sleep 8; fi
  kill -TERM "$pid"
  wait "$pid" || true
  sed -n 's/^summary: *//p; s/^totals: *//p' "$vystup" | head -1
}

# The window stands at (117, 25), where it places itself; "9x4", then "Nová hra".
klikni_9x4() {
  xdotool mousemove $((1036 * pomer)) $((555 * pomer)) click 1
  sleep 2
  xdotool mousemove $((1122 * pomer)) $((593 * pomer)) click 1
}

# The game also works on threads of its own at start; what they run is counted too.
hra=$(cd build-meranie && spocitaj 25 "$vysledky/hra.out" --toggle-collect=main \
        '--toggle-collect=std::thread::_State_impl*::_M_run()' ./project1)
minimalne=$(cd build-meranie && spocitaj 25 "$vysledky/min.out" --toggle-collect=main ../build-bench/minimalne_okno)
nova=$(cd build-meranie && KLIKNI=klikni_9x4 spocitaj 25 "$vysledky/nova.out" --collect-atstart=no \
         '--toggle-collect=TForm1::Button1Click()' ./project1)
printf '%-40s %14s\n' "instructions at ratio $pomer" "count"
printf '%-40s %14s\n' "game, main until idle" "$hra"
printf '%-40s %14s\n' "minimal Qt program, main until idle" "$minimalne"
printf '%-40s %14s\n' "game, one Nová hra at 9 x 4" "$nova"
awk -v h="$hra" -v m="$minimalne" 'BEGIN { printf "game / minimal: %.3f\n", h / m }'
if [[ -n ${PEXESO_PONECHAJ:-} ]]; then cp "$vysledky"/*.out "$PEXESO_PONECHAJ"/; fi
