// The card sets the window offers, one per slot of "Výber kariet": slot i is the i-th radio
// button there and the preview beside it. The rows are obrazky/sady-kariet.txt as the build
// wrote them into the program. A row describes files only; their pixels are read where used.
//
// Every picture's double-size partner is its name with "@2x" before the ending (mierka.h), and
// the names of a strip's faces are the section of mena-kariet.txt headed by the strip's name.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TSadaKariet {
    QString Pas;         // the strip of faces in the game's folder, as a saved game names it
    QString Nahlad;      // the preview built into the program, ":/nahlad1.bmp"
    QString Meno;        // the set's name for a screen reader
    QByteArray Odtlacok; // SHA-256 of the game's own strip, in lower-case hex
};

// At least one row; the first is the set of the start-up preview.
const std::vector<TSadaKariet>& SadyKariet();

// A card-set file as the player knows it: a built-in strip by its set's name ("Pravek"), a strip
// of the player's photos made for a slot as "Vlastné fotky", any other by its file name.
QString MenoSady(const QString& pas);
