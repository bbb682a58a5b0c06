// The word card of a game of "Obrázok a slovo": a face's name, large, on a plain card of the
// card set's colours, made as a face picture of 100 x 100 pixels like those cut from a strip,
// so the board draws it as it draws any face.
//
// The name takes one line, or two when breaking it at a space lets it grow; of the sizes that
// fit, the largest whole pixel size whose ink (accents above capitals and tails below the line
// included) lies inside the card's margin. A name is never cut. A single word that stays small
// on one line ("Pachycefalosaurus") may break between two syllables, with a hyphen, where that
// makes it larger.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>

// The card's background and ink, both taken from the strip so that a word card belongs to its
// set: its average colour made pale for the background and dark for the ink, the ink black when
// that would not stand out enough (contrast below 7 : 1).
struct TFarbySlova {
    QColor Pozadie;
    QColor Pismo;
};
TFarbySlova FarbySady(const QImage& pas);

// How a name lies on the card: its lines, the font's pixel size, and where its ink lies in
// pixels of the card once it is centred.
struct TRozlozenieSlova {
    QStringList Riadky;
    int Velkost = 0;
    QRectF Atrament;
};
// `pismo` gives the family and weight; its size is chosen here.
TRozlozenieSlova RozlozSlovo(const QString& meno, const QFont& pismo);

// Margin left free on every side of the card.
constexpr int kOkrajSlova = 6;

// The card itself at `pomer` device pixels to a pixel, drawn at that resolution (never scaled
// from another), so it is sharp at every ratio.
QImage KartaSlova(const QString& meno, const TFarbySlova& farby, const QFont& pismo, qreal pomer);
