#!/bin/sh
# The manual page formats as man shows it, with every warning of groff on (-ww): none may come.
# Usage: manualova_stranka.sh dist/pexeso.6
set -u
vystup=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$1" 2>&1 >/dev/null) || { printf '%s\n' "$vystup"; exit 1; }
[ -z "$vystup" ] || { printf '%s\n' "$vystup"; exit 1; }
