#!/bin/sh
# preklady_hotove.sh LUPDATE LRELEASE SRC TS...: every text of the game's sources has a finished
# entry in every translation. Each file is brought up to date with the sources in a copy, as
# `update_translations` would do it, so a text added to the code without its translations fails
# here too; lrelease leaves an unfinished entry out, and the player would read Slovak in its
# place. Slovak's own file holds only the plural forms.
set -u
lupdate=$1 lrelease=$2 zdroje=$3
shift 3
zle=0
docasny=$(mktemp -d)
trap 'rm -rf "$docasny"' EXIT
find "$zdroje" \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) ! -path '*/zvuk/*' | sort >"$docasny/zdroje.lst"
for ts in "$@"; do
  kopia=$docasny/$(basename "$ts")
  cp "$ts" "$kopia"
  case $ts in *_sk.ts) mnozne=-pluralonly ;; *) mnozne= ;; esac
  "$lupdate" -silent -no-obsolete -locations none $mnozne "@$docasny/zdroje.lst" -ts "$kopia" >/dev/null 2>&1 ||
    { echo "$ts: lupdate failed"; zle=1; continue; }
  vystup=$("$lrelease" "$kopia" -qm "$docasny/x.qm" 2>&1) || { echo "$ts: $vystup"; zle=1; continue; }
  # "Generated 190 translation(s) (190 finished and 0 unfinished)"
  nehotove=$(printf '%s\n' "$vystup" | sed -n 's/.* and \([0-9]*\) unfinished.*/\1/p')
  if [ "$nehotove" != 0 ] || printf '%s\n' "$vystup" | grep -q untranslated; then
    echo "$ts: $vystup"
    grep -B2 'type="unfinished"' "$kopia" | sed -n 's/.*<source>\(.*\)<\/source>.*/  unfinished: \1/p'
    zle=1
  fi
done
exit $zle
