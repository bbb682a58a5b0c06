// The player's own folder in the home, where the game keeps what the player made: card sets
// of photos (vlastna_sada.h), which the picture lookup (obrazok.h) searches first.
#pragma once

#include <QString>

namespace hrac {

// ~/.local/share/pexeso, or wherever the system puts the data of its user; empty when the
// system names no data folder. It need not exist.
QString Priecinok();

} // namespace hrac
