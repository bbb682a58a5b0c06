#include "fixtures.h"

#include <QColor>

QRgb FarbaTvare(int k)
{
    return QColor::fromHsv((k * 20) % 360, 200, 120 + (k % 3) * 40).rgb();
}

void UlozPas(const QString& meno, int tvare, int vyska)
{
    QImage pas(100 * tvare, vyska, QImage::Format_RGB32);
    for (int k = 0; k < tvare; ++k)
        for (int y = 0; y < vyska; ++y)
            for (int x = 0; x < 100; ++x)
                pas.setPixel(100 * k + x, y, FarbaTvare(k));
    pas.save(meno, "BMP");
}

void UlozPozadie(const QString& meno, QRgb farba)
{
    QImage pozadie(100, 100, QImage::Format_RGB32);
    pozadie.fill(farba);
    pozadie.save(meno, "BMP");
}

Priecinok::Priecinok(bool sObrazkami)
{
    QDir::setCurrent(dir_.path());
    if (!sObrazkami)
        return;
    for (const char* meno : {"sorvik1.bmp", "sorvik2.bmp", "sorvik3.bmp"})
        UlozPas(QString::fromLatin1(meno), 18);
    UlozPozadie();
}

Priecinok::~Priecinok()
{
    QDir::setCurrent(predtym_);
}
