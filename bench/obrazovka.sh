# Sourced by the benchmark scripts: a private Xvfb of ${obrazovka:-1280x800} pixels that the
# programs measured draw on, and a scratch folder $vysledky; both go when the script ends.
vysledky=$(mktemp -d)
exec 3< <(Xvfb -displayfd 4 -screen 0 "${obrazovka:-1280x800}x24" -nolisten tcp -noreset 4>&1 2>/dev/null & echo "pid $!"; wait)
read -r _ xvfb <&3
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$vysledky"' EXIT
read -t 10 -r cislo <&3
export DISPLAY=:$cislo XDG_RUNTIME_DIR=$vysledky
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
