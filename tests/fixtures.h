// Small pictures for tests: a strip whose face k is one solid colour, so every face can be
// checked by one pixel, and a card back of another colour; all in a temporary folder that is
// the current folder while the fixture lives. Board tests need nothing else, and link the
// board library alone: a widget header in one of them does not build.
#pragma once

#include "hraunit.h"

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

QRgb FarbaTvare(int k);
constexpr QRgb kFarbaPozadia = 0xff123456;
constexpr QRgb kBiela = 0xffffffff;

void UlozPas(const QString& meno, int tvare, int vyska = 100);
void UlozPozadie(const QString& meno = QStringLiteral("pozadie.bmp"), QRgb farba = kFarbaPozadia);

// A picture in which neighbouring pixels differ in every colour, and so do rows up to 700 apart,
// so a shifted, scaled or blurred copy or a row out of place shows.
QImage Vzor(int sirka, int vyska, int semienko);
QImage Vzor(QSize velkost);
// A black surface of the board image's stored size, 902 x 400, for a board test's canvas.
QImage NovyPodklad();
// Every cell as its id, "^" when face up, "+" when found, and with `tvare` the address of its
// face; rows top to bottom, so that two grids compare as one text.
QString Popis(const TKarty& karty, bool tvare = true);
// Part of a picture in device pixels, without its ratio, so pictures of any origin compare.
QImage Oblast(const QImage& obrazok, const QRect& r);

// A file's bytes, or "(missing)" when it cannot be read.
QByteArray Precitaj(const QString& meno);
// Writes `obsah` as the whole file `meno`; a failure fails the test.
void ZapisBajty(const QString& meno, const QByteArray& obsah);

class Priecinok {
public:
    // Makes the folder current and, unless told otherwise, puts sorvik1..3 and the back in it.
    explicit Priecinok(bool sObrazkami = true);
    ~Priecinok();
    QString Cesta(const QString& meno) const { return dir_.filePath(meno); }

private:
    QTemporaryDir dir_;
    QString predtym_ = QDir::currentPath();
};
