#!/usr/bin/env bash
# Every box, dialog and menu of the window opens through the one door (src/okno/dvere.cpp),
# which shuts the command gate and stops the move clock. Any other call that shows one modally
# or pops one up is a way around it; this lists each such call and fails. The board library
# (src/hra) has no widgets to open.
set -euo pipefail
zdroje="${1:?the source folder}"
# The door itself, the pause's own event loop and the program's main loop.
povolene='^(src/okno/dvere\.cpp|src/okno/pauza\.cpp|src/project1\.cpp):'
vzor='(\.|->)(exec|popup)\(|(\.|->)open\(\)|QMessageBox::(information|question|warning|critical|about)|(QFileDialog|QInputDialog|QColorDialog|QFontDialog)::get'
cd "$zdroje"
if najdene=$(grep -rnE "$vzor" src/okno src/project1.cpp | grep -vE "$povolene"); then
    echo "A box or menu opened past the door (okno::Otvor in src/okno/dvere.h):" >&2
    echo "$najdene" >&2
    exit 1
fi
