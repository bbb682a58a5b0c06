// The word cards a game of "Obrázok a slovo" deals from a card-set strip, side by side as a
// strip of its own, for the real-window tests to tell a word card on the screen by its pixels:
//   pexeso_slova_karty STRIP COUNT OUT.png
// Run it in the game's folder, with the player's home and display the game has, so the names
// and the rendering are the game's own.
#include "karta_slova.h"
#include "mena_kariet.h"
#include "obrazok.h"

#include <QFont>
#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    if (argumenty.size() != 4) {
        std::fputs("usage: pexeso_slova_karty STRIP COUNT OUT.png\n", stderr);
        return 2;
    }
    const QString sada = argumenty[1];
    const int pocet = argumenty[2].toInt();
    // The window's font, bold, as the game draws its word cards.
    QFont pismo(QStringLiteral("Arial"));
    pismo.setPixelSize(12);
    pismo.setBold(true);
    const QImage pas = rtl::NacitajBmp(sada);
    QImage vystup(100 * pocet, 100, QImage::Format_RGB32);
    QPainter p(&vystup);
    for (int k = 0; k < pocet; ++k)
        p.drawImage(100 * k, 0, KartaSlova(MenoTvare(sada, k), FarbySady(pas), pismo, 1));
    p.end();
    return vystup.save(argumenty[3]) ? 0 : 1;
}
