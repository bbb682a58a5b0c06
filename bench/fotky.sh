#!/usr/bin/env bash
# A player's own card set: 18 JPEG photos of 4000 x 3000 (every third turned by its EXIF
# orientation), or with FOTKY=png 18 PNGs of 6000 x 4000, made into a set N times
# (bench/fotky_meranie.cpp), each photo decoded in a process of its own and, for the processes'
# cost, on threads of the benchmark's own process, with the median and range of the time and of the peak resident
# memory above the process's own; then what a start of the
# game without a player's set pays for the lookup in the player's folder: the file calls that
# touch that folder (strace) and the instructions of the functions that look there (callgrind).
# Not a test: it fails nothing.
#   [FOTKY=png] bench/fotky.sh [N]   (default 9; builds build-meranie/ and build-bench/ first)
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-9}
bench/postav.sh

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$tmp HOME=$tmp/domov XDG_DATA_HOME=$tmp/domov/data
mkdir -p "$HOME"
# FOTKY=png: 18 PNGs of 6000 x 4000 instead of the JPEGs.
build-bench/fotky_meranie "priprav${FOTKY:+-$FOTKY}" "$tmp/fotky"
echo "photos: $(du -sh "$tmp/fotky" | cut -f1) in 18 files; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in $(seq "$n"); do
  rm -rf "$XDG_DATA_HOME"
  build-bench/fotky_meranie "$tmp/fotky" >>"$tmp/vysledky"
  rm -rf "$XDG_DATA_HOME"
  build-bench/fotky_meranie vo-vlaknach "$tmp/fotky" >>"$tmp/vlakna"
done
stat() {
  sed -n "s/.*$1=\([-0-9.]*\).*/\1/p" "$tmp/${2:-vysledky}" | sort -g |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                              printf "%9.1f  (%.1f - %.1f)", m, v[1], v[NR] }'
}
printf '%-44s %s\n' "over $n runs: median (min - max)" ""
printf '%-44s %s\n' "18 photos made into a set, ms" "$(stat cas_ms)"
printf '%-44s %s\n' "processor, the game's and its decoders', ms" "$(stat procesor_ms)"
printf '%-44s %s\n' "the same decoded on threads, ms" "$(stat cas_ms vlakna)"
printf '%-44s %s\n' "the same decoded on threads, processor, ms" "$(stat procesor_ms vlakna)"
printf '%-44s %s\n' "peak resident memory above the start, kB" "$(stat pamat_navyse_kb)"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

# A start without a player's set: its home has no data folder.
rm -rf "$XDG_DATA_HOME"
hracov=$XDG_DATA_HOME/pexeso
(cd build-meranie && strace -f -qq -e trace=%file -o "$tmp/strace" timeout 3 ./project1 >/dev/null 2>&1 || true)
echo "file calls of a start that name the player's folder:"
grep -F "$hracov" "$tmp/strace" | sed 's/^[0-9]* *//; s/0x[0-9a-f]*/…/g' | sort | uniq -c || echo "  none"
(cd build-meranie && timeout -s TERM 25 valgrind --tool=callgrind --callgrind-out-file="$tmp/cg.out" \
   ./project1 >/dev/null 2>&1 || true)
echo "instructions of a start (callgrind, whole run), and of the lookup in the player's folder:"
callgrind_annotate --inclusive=yes "$tmp/cg.out" 2>/dev/null |
  grep -E "PROGRAM TOTALS|hrac::Priecinok|rtl::NajdiVPriecinku|rtl::NajdiSubor|vlastna::JeVlastna|TVlastneFotky::TVlastneFotky" |
  sed 's/ *\[.*//' | head -8
