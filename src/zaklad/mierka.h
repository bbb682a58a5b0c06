// Pictures for a canvas of more than one device pixel to a pixel.
//
// Beside a standard picture "name.bmp" may lie its double-size partner "name@2x.bmp", drawn at
// twice the width and height. At a ratio above 1 a picture is read from the partner when the
// partner has exactly that size, and otherwise scaled smoothly from the standard picture; the
// result holds device pixels and carries the ratio, so it still draws at the standard size in
// pixels. At a ratio of 1 only the standard picture is read and it comes back as it is.
// The standard picture is always read first: its failure stays the game's picture error, and a
// partner that is missing, unreadable or of another size is ignored.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// "sorvik1.bmp" gives "sorvik1@2x.bmp"; it is looked up with letter case ignored, as the
// standard name is.
QString MenoDvojnasobku(const QString& meno);
// "sorvik1.bmp" gives "sorvik1@6x.bmp" for `nasobok` 6: a partner of that many times the width
// and height. A player's set has one at six times, sharp on cards of up to 600 device pixels.
QString MenoNasobku(const QString& meno, int nasobok);
constexpr int kSestnasobok = 6;

// The partner of picture `meno` at `nasobok` times its `standard` size, read only when asked for;
// a null image when there is none of exactly that size, or it cannot be read.
QImage NacitajPartnera(const QString& meno, QSize standard, int nasobok);

// A card-set strip as read for a ratio: the standard picture, or its partner (Mierka 2), and
// the standard picture in either case.
struct TPas {
    QImage Obrazok;
    int Mierka = 1;
    QImage Standard;
};
TPas NacitajPas(const QString& meno, qreal pomer);

// A whole picture, for example the card back or a preview, at `pomer`.
QImage ObrazokPrePomer(const QString& meno, qreal pomer);

// `obrazok`, which shows a picture of `standard` pixels, made into round(standard * pomer)
// device pixels (smoothly scaled when its size differs) that draw at the standard size.
QImage NaPomer(QImage obrazok, QSize standard, qreal pomer);
