#!/usr/bin/env bash
# Every box, dialog and menu of the window opens through the one door (src/dvere/dvere.cpp),
# which shuts the command gate and stops the move clock. Any other call that shows one modally
# or pops one up is a way around it; this lists each such call and fails.
set -euo pipefail
zdroje="${1:?the source folder}"
# The door itself, the pause's own event loop and the program's main loop.
povolene='^(src/dvere/dvere\.cpp|src/dvere/pauza\.cpp|src/project1\.cpp):'
vzor='(\.|->)(exec|popup)\(|(\.|->)open\(\)|QMessageBox::(information|question|warning|critical|about)|(QFileDialog|QInputDialog|QColorDialog|QFontDialog)::get'
cd "$zdroje"
if najdene=$(grep -rnE --include='*.cpp' --include='*.h' "$vzor" src | grep -vE "$povolene"); then
    echo "A box or menu opened past the door (okno::Otvor in src/dvere/dvere.h):" >&2
    echo "$najdene" >&2
    exit 1
fi
