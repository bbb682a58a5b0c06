// Small pictures for tests: a strip whose face k is one solid colour, so every face can be
// checked by one pixel, and a card back of another colour; all in a temporary folder that is
// the current folder while the fixture lives. Board tests need nothing else, and link the
// board library alone: a widget header in one of them does not build.
#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

QRgb FarbaTvare(int k);
constexpr QRgb kFarbaPozadia = 0xff123456;
constexpr QRgb kBiela = 0xffffffff;

void UlozPas(const QString& meno, int tvare, int vyska = 100);
void UlozPozadie(const QString& meno = QStringLiteral("pozadie.bmp"), QRgb farba = kFarbaPozadia);

// A picture in which neighbouring pixels differ, so a shifted, scaled or blurred copy shows.
QImage Vzor(int sirka, int vyska, int semienko);
// Part of a picture in device pixels, without its ratio, so pictures of any origin compare.
QImage Oblast(const QImage& obrazok, const QRect& r);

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
