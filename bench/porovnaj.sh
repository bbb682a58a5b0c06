#!/usr/bin/env bash
# Compares the first frame of several builds of the game with the minimal Qt program, in one
# sitting: each round starts the minimal program and every tree's game once, in an order that
# turns from round to round, on a private Xvfb; then prints, for each tree, the median of its
# first frame and of its difference from the minimal program's run of the same round. Trees
# measured in one sitting share the machine's mood, which separate runs of meraj.sh do not.
# Not a test: it fails nothing.
#   bench/porovnaj.sh N TREE...   (each TREE a checkout with build-meranie/project1 built, as
#                                  bench/postav.sh builds it; this tree's build-bench/ is built)
set -euo pipefail
cd "$(dirname "$0")/.."
n=$1
shift
stromy=()
for s in "$@"; do stromy+=("$(cd "$s" && pwd)"); done
bench/postav.sh
tu=$PWD

. bench/obrazovka.sh

programy=(minimalne "${stromy[@]}")
k=${#programy[@]}
for i in $(seq "$n"); do
  for j in $(seq 0 $((k - 1))); do
    p=${programy[$(((i + j) % k))]}
    if [[ $p == minimalne ]]; then
      r=$(cd build-meranie && "$tu/build-bench/meraj" --snimok "$tu/build-bench/minimalne_okno")
    else
      r=$(cd "$p/build-meranie" && "$tu/build-bench/meraj" --snimok ./project1)
    fi
    echo "$i $p ${r#*snimok_ms=}" | cut -d' ' -f1-3 >>"$vysledky/behy"
  done
  echo "round $i of $n done" >&2
done

# round tree ms -> per tree: median ms, median of (tree - minimal of the round), rounds it won
awk -v n="$n" '
  { ms[$1, $2] = $3; if ($2 != "minimalne") stromy[$2] = 1 }
  function median(a, m,   i, j, t) {
    for (i = 2; i <= m; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
  }
  END {
    for (i = 1; i <= n; i++) v[i] = ms[i, "minimalne"]
    printf "%-40s %9.1f\n", "minimal Qt program, first frame ms", median(v, n)
    for (s in stromy) {
      k = 0
      for (i = 1; i <= n; i++) { v[i] = ms[i, s]; r[i] = ms[i, s] - ms[i, "minimalne"]; if (r[i] < 0) k++ }
      printf "%s\n  first frame %9.1f ms; game minus minimal, per round %6.1f ms (game first in %d of %d)\n",
             s, median(v, n), median(r, n), k, n
    }
  }' "$vysledky/behy"
