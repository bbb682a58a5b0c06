#!/usr/bin/env bash
# Start-up benchmark: starts the game and a minimal Qt Widgets program with the same window
# (bench/minimalne_okno.cpp) N times each, alternately, on a private Xvfb, and prints the median
# and range of the time to the first complete frame, of the peak resident memory and of the CPU
# time used in 5 s of idling, and for the game the time from a press on a card until its face
# is on the screen. Not a test: it fails nothing.
#   bench/meraj.sh [N] [snimok]   (default 9; builds build-meranie/ and build-bench/ first)
# With "snimok" only the first frame and the memory are measured, at about 2 s a run.
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-9}
case ${2:-} in
  snimok) hra=--snimok min=--snimok ;;
  *) hra=--klik min= ;;
esac
bench/postav.sh

. bench/obrazovka.sh

for i in $(seq "$n"); do
  (cd build-meranie && ../build-bench/meraj $hra ./project1) >>"$vysledky/hra"
  (cd build-meranie && ../build-bench/meraj $min ../build-bench/minimalne_okno) >>"$vysledky/minimalne"
  echo "run $i of $n done" >&2
done

# median and range of one key over the runs of one program
stat() {
  sed -n "s/.*$2=\([-0-9.]*\).*/\1/p" "$vysledky/$1" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%9.1f  (%.1f - %.1f)", m, v[1], v[NR] }'
}
printf '%-34s %-26s %-26s\n' "over $n runs: median (min - max)" game "minimal Qt program"
printf '%-34s %-26s %-26s\n' "first complete frame, ms" "$(stat hra snimok_ms)" "$(stat minimalne snimok_ms)"
# Each run of the game is paired with the minimal program's run after it.
rozdiel=$(paste -d' ' <(sed -n 's/.*snimok_ms=\([-0-9.]*\).*/\1/p' "$vysledky/hra") \
                      <(sed -n 's/.*snimok_ms=\([-0-9.]*\).*/\1/p' "$vysledky/minimalne") |
  awk '{ print $1 - $2 }' | sort -g |
  awk '{ v[NR] = $1; if ($1 < 0) k++ } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                            printf "%9.1f  (game first in %d of %d)", m, k, NR }')
printf '%-34s %-26s\n' "  game minus minimal, per pair" "$rozdiel"
printf '%-34s %-26s %-26s\n' "peak resident memory, kB" "$(stat hra pamat_kb)" "$(stat minimalne pamat_kb)"
if [[ $hra == --klik ]]; then
  printf '%-34s %-26s %-26s\n' "CPU in 5 s of idling, ms" "$(stat hra cpu_necinny_ms)" "$(stat minimalne cpu_necinny_ms)"
  printf '%-34s %-26s\n' "press on a card to its face, ms" "$(stat hra otocenie_ms)"
fi
