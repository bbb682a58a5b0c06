#!/bin/sh
# preklady_hotove.sh LRELEASE TS...: every entry of every translation is finished. lrelease
# leaves an unfinished entry out of the program, so the player would read Slovak in its place.
set -u
lrelease=$1
shift
zle=0
qm=$(mktemp)
trap 'rm -f "$qm"' EXIT
for ts in "$@"; do
  vystup=$("$lrelease" "$ts" -qm "$qm" 2>&1) || { echo "$ts: $vystup"; zle=1; continue; }
  # "Generated 190 translation(s) (190 finished and 0 unfinished)"
  nehotove=$(printf '%s\n' "$vystup" | sed -n 's/.* and \([0-9]*\) unfinished.*/\1/p')
  if [ "$nehotove" != 0 ] || printf '%s\n' "$vystup" | grep -q untranslated; then
    echo "$ts: $vystup"
    zle=1
  fi
done
exit $zle
