// Opening a results file of 100,000 games (src/vysledky/vysledky.h): the file is read and added up as
// the results window does it, N times, and the median and range printed. The file is made once,
// in a temporary folder, of games spread over both modes, three levels and three sizes.
//   vysledky_meranie [N]   (default 21)
#include "vysledky.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
constexpr int kHier = 100000;

QByteArray Subor()
{
    QByteArray obsah = vysledky::Hlavicka() + '\n';
    vysledky::THra h;
    h.Datum = QDateTime(QDate(2026, 1, 1), QTime(18, 0), Qt::UTC);
    h.Sada = QStringLiteral("sorvik1.bmp");
    for (int i = 0; i < kHier; ++i) {
        h.Datum = h.Datum.addSecs(600);
        h.Hraci = 1 + i % 2;
        h.Uroven = 1 + i % 3;
        h.Sirka = 5 + 2 * (i / 3 % 3);
        h.Skore1 = i % (h.Sirka * 2 + 1);
        h.Skore2 = h.Sirka * 2 - h.Skore1;
        h.Nahrana = i % 50 == 0;
        h.Sekundy = h.Nahrana ? 0 : 60 + i % 500;
        h.Tahy1 = h.Nahrana ? 0 : h.Sirka * 2 + i % 17;
        h.Tahy2 = h.Nahrana ? 0 : h.Sirka * 2 + i % 13;
        obsah += vysledky::Riadok(h) + '\n';
    }
    return obsah;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, atoi(argv[1])) : 21;
    QTemporaryDir priecinok;
    const QString meno = priecinok.filePath(QStringLiteral("vysledky.txt"));
    QFile f(meno);
    if (!f.open(QIODevice::WriteOnly) || f.write(Subor()) < 0)
        return 1;
    f.close();
    std::vector<double> ms;
    qint64 hier = 0;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer t;
        t.start();
        const vysledky::TPrehlad p = vysledky::Zhrn(vysledky::Citaj(meno));
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        hier = p.Hier;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%lld games, %lld bytes: read and added up in %.1f ms median (%.1f - %.1f) over %d runs\n",
                static_cast<long long>(hier), static_cast<long long>(QFileInfo(meno).size()), ms[ms.size() / 2],
                ms.front(), ms.back(), n);
    return hier == kHier ? 0 : 1;
}
