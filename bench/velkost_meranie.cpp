// The redraw of a window that grows. The game's window at 9 x 4, with a pair found and a card
// face up, is resized from the stored size to 1920 x 1080 in even steps and back again, many
// times; each step is one frame: the resize, the board cut and drawn at its new scale, and the
// whole window painted. Prints the median, 90th percentile and largest frame, and what the
// board's pictures take at the largest size.
//
//   velkost_meranie [RATIO] [ROUNDS]   in the folder of the game's pictures, with
//   QT_QPA_PLATFORM=offscreen:configfile=tests/data/obrazovky.json (screens of ratios 1 to 3)
#include "unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
qint64 RezidentnaPamatKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riadok : f.readAll().split('\n'))
        if (riadok.startsWith("VmRSS:"))
            return riadok.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

double Mb(qint64 bajty)
{
    return double(bajty) / (1024 * 1024);
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const qreal pomer = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 1;
    const int kol = argc > 2 ? QString::fromLatin1(argv[2]).toInt() : 20;
    TForm1 okno;
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == pomer) {
            okno.setScreen(s);
            okno.move(s->geometry().topLeft() + okno.pos());
        }
    okno.show();
    while (!okno.windowHandle() || !okno.windowHandle()->isExposed())
        app.processEvents(QEventLoop::WaitForMoreEvents, 50);
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    // a pair found and one card face up
    for (qint32 x = 1; x < Plocha->Sirka; ++x)
        for (qint32 y = 0; y < Vyska; ++y)
            if (Plocha->Karta(x, y).Oznacenie == Plocha->Karta(0, 0).Oznacenie && !Plocha->Karta(0, 0).Najdene) {
                Plocha->OtocKartu(0, 0);
                Plocha->OtocKartu(x, y);
                Plocha->RovnajuSa();
            }
    Plocha->OtocKartu(1, 1);
    app.processEvents();
    const qint64 pamatNaZaciatku = RezidentnaPamatKb();

    const QSize od = kVelkostOkna, po(1920, 1080);
    constexpr int kKrokov = 30;
    std::vector<double> snimky;
    QElapsedTimer hodiny;
    for (int kolo = 0; kolo < kol; ++kolo)
        for (int i = 1; i <= 2 * kKrokov; ++i) {
            const double t = i <= kKrokov ? double(i) / kKrokov : double(2 * kKrokov - i) / kKrokov;
            const QSize velkost(qRound(od.width() + t * (po.width() - od.width())),
                                qRound(od.height() + t * (po.height() - od.height())));
            hodiny.start();
            okno.resize(velkost);
            app.processEvents();
            okno.repaint();
            snimky.push_back(hodiny.nsecsElapsed() / 1e6);
        }
    std::sort(snimky.begin(), snimky.end());
    const auto percentil = [&](double p) { return snimky[size_t(p * double(snimky.size() - 1))]; };
    std::printf("ratio %.2f, %zu frames from %dx%d to %dx%d and back: median %.2f ms, 90th %.2f ms, max %.2f ms\n",
                pomer, snimky.size(), od.width(), od.height(), po.width(), po.height(), percentil(0.5),
                percentil(0.9), snimky.back());

    okno.resize(po);
    app.processEvents();
    okno.repaint();
    {
        QElapsedTimer h;
        h.start();
        for (int i = 0; i < 20; ++i)
            Plocha->Prekresli();
        const double prekresli = h.nsecsElapsed() / 1e6 / 20;
        h.start();
        for (int i = 0; i < 20; ++i)
            okno.repaint();
        const double okno_ = h.nsecsElapsed() / 1e6 / 20;
        h.start();
        for (int i = 0; i < 20; ++i)
            okno.ui.Image4->repaint();
        std::printf("at 1920x1080, mean of 20: the board redrawn (Prekresli) %.2f ms, the window painted %.2f ms, "
                    "the board image alone painted %.2f ms\n",
                    prekresli, okno_, h.nsecsElapsed() / 1e6 / 20);
    }
    const QImage& povrch = okno.ui.Image4->Obrazok();
    // Faces are cut when their card is turned; all of a 9 x 4 board, once each was seen.
    const qint64 strana = qRound(okno.ui.Image4->Pomer() * 100);
    const qint64 bajtyTvari = 2 * Plocha->Sirka * strana * strana * 4;
    const qint64 okna = qint64(po.width() * pomer) * qint64(po.height() * pomer) * 4;
    std::printf("at 1920x1080: card %d device pixels, surface %.1f MB, faces %.1f MB, back %.2f MB, "
                "window's backing store %.1f MB; resident memory %+.1f MB against the stored size\n",
                qRound(okno.ui.Image4->Pomer() * 100), Mb(povrch.sizeInBytes()), Mb(bajtyTvari),
                Mb(Plocha->Pozadie->sizeInBytes()), Mb(okna), double(RezidentnaPamatKb() - pamatNaZaciatku) / 1024);
    return 0;
}
