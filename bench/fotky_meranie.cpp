// The benchmark of a player's own card set: 18 photos made into a set, as "Vlastné fotky…"
// makes it (read upright and shrunk two at a time, each in a process of its own, cut, composed,
// written all or nothing).
//   fotky_meranie priprav FOLDER     writes 18 JPEG photos of 4000 x 3000 (every third with EXIF
//                                    orientation 6)
//   fotky_meranie priprav-png FOLDER writes 18 PNG photos of 6000 x 4000
//   fotky_meranie FOLDER             makes slot 1 of them in the player's folder of XDG_DATA_HOME,
//                                    each photo decoded in a process of its own, and prints one
//                                    line: cas_ms, citanie_ms (the photos read), procesor_ms (this
//                                    process's and its decoders'), the peak resident memory
//                                    before and after (VmHWM, kB) and their difference
//   fotky_meranie vo-vlaknach FOLDER the same, each photo decoded on a thread of this process:
//                                    the decoding alone, without its process
// Not a test: it fails nothing. See fotky.sh.
#include "vlastna_sada.h"
#include "vlastna_sada_dekoder.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QThreadPool>
#include <QTransform>
#include <QtEndian>

#include <cstdio>
#include <functional>
#include <memory>
#include <fstream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {
long VmHWM()
{
    std::ifstream status("/proc/self/status");
    std::string riadok;
    while (std::getline(status, riadok))
        if (riadok.rfind("VmHWM:", 0) == 0)
            return std::stol(riadok.substr(6));
    return -1;
}

// A photo-like picture: soft gradients with fine grain, which JPEG cannot shrink to nothing.
QImage Fotka(int i, QSize velkost = QSize(4000, 3000))
{
    QImage obrazok(velkost, QImage::Format_RGB32);
    quint32 zrno = 2463534242u + i;
    for (int y = 0; y < obrazok.height(); ++y) {
        auto* riadok = reinterpret_cast<QRgb*>(obrazok.scanLine(y));
        for (int x = 0; x < obrazok.width(); ++x) {
            zrno ^= zrno << 13, zrno ^= zrno >> 17, zrno ^= zrno << 5;
            const int sum = int(zrno & 15);
            riadok[x] = qRgb((x / 16 + i * 30 + sum) & 255, (y / 12 + sum) & 255, ((x + y) / 28 + i * 7) & 255);
        }
    }
    return obrazok;
}

// The JPEG with an EXIF block holding only the orientation, as cameras write it.
QByteArray SOrientaciou(const QByteArray& jpeg, int orientacia)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18);
    tiff += char(0), tiff += char(orientacia), tiff += QByteArray(6, '\0');
    const QByteArray data = QByteArray("Exif\0\0", 6) + tiff;
    char dlzka[2];
    qToBigEndian<quint16>(quint16(data.size() + 2), dlzka);
    return jpeg.left(2) + QByteArray("\xff\xe1", 2) + QByteArray(dlzka, 2) + data + jpeg.mid(2);
}

int PripravPng(const QString& priecinok)
{
    QDir().mkpath(priecinok);
    for (int i = 0; i < vlastna::kNajviacFotiek; ++i)
        if (!Fotka(i, QSize(6000, 4000)).save(QDir(priecinok).filePath(QStringLiteral("IMG_%1.png").arg(1000 + i))))
            return 1;
    return 0;
}

int Priprav(const QString& priecinok)
{
    QDir().mkpath(priecinok);
    for (int i = 0; i < vlastna::kNajviacFotiek; ++i) {
        const bool otocena = i % 3 == 0;
        QImage fotka = Fotka(i);
        if (otocena)
            fotka = fotka.transformed(QTransform().rotate(-90));
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        fotka.save(&buffer, "JPEG", 90);
        QFile subor(QDir(priecinok).filePath(QStringLiteral("IMG_%1.jpg").arg(1000 + i)));
        if (!subor.open(QIODevice::WriteOnly) || subor.write(otocena ? SOrientaciou(jpeg, 6) : jpeg) < 0)
            return 1;
    }
    return 0;
}

double ProcesorMs()
{
    double ms = 0;
    for (int kto : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage r {};
        ::getrusage(kto, &r);
        ms += (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
    }
    return ms;
}

// As the window reads them (nacitanie_fotiek.cpp): two at a time, each in a decoder's process.
std::vector<std::optional<vlastna::TFotka>> VProcesoch(const QStringList& poradie)
{
    std::vector<std::optional<vlastna::TFotka>> precitane(size_t(poradie.size()));
    std::vector<std::unique_ptr<vlastna::TDekodovanie>> bezia;
    QEventLoop slucka;
    int dalsia = 0, hotovych = 0;
    std::function<void()> zacni = [&] {
        const int k = dalsia++;
        auto* d = new vlastna::TDekodovanie(poradie[k]);
        bezia.emplace_back(d);
        QObject::connect(d, &vlastna::TDekodovanie::hotovo, &slucka, [&, d, k] {
            try {
                precitane[size_t(k)] = d->Vysledok();
            } catch (const vlastna::EChybaSady& e) {
                std::fprintf(stderr, "%s\n", qPrintable(e.Message()));
            }
            if (dalsia < int(poradie.size()))
                zacni();
            if (++hotovych == int(poradie.size()))
                slucka.quit();
        });
    };
    for (int i = 0; i < 2 && dalsia < int(poradie.size()); ++i)
        zacni();
    slucka.exec();
    return precitane;
}

// The decoding alone, two at a time on threads of this process: what the processes add is the
// difference.
std::vector<std::optional<vlastna::TFotka>> VoVlaknach(const QStringList& poradie)
{
    std::vector<std::optional<vlastna::TFotka>> precitane(size_t(poradie.size()));
    QThreadPool fond;
    fond.setMaxThreadCount(2);
    for (int k = 0; k < int(poradie.size()); ++k)
        fond.start([&, k] {
            const int fd = ::open(QFile::encodeName(poradie[k]).constData(), O_RDONLY | O_CLOEXEC);
            const vlastna::TDekodovana d = vlastna::DekodujFotku(fd);
            ::close(fd);
            if (d.Stav == vlastna::TStavFotky::Precitana)
                precitane[size_t(k)] = vlastna::TFotka{
                    d.Tvar.scaled(vlastna::kStrana, vlastna::kStrana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                    d.Tvar.scaled(2 * vlastna::kStrana, 2 * vlastna::kStrana, Qt::IgnoreAspectRatio,
                                  Qt::SmoothTransformation),
                    d.Tvar, QFileInfo(poradie[k]).completeBaseName()};
        });
    fond.waitForDone();
    return precitane;
}

int Meraj(const QString& priecinok, bool procesy)
{
    QStringList subory;
    for (const QString& meno : QDir(priecinok).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files))
        subory << QDir(priecinok).filePath(meno);
    const long pred = VmHWM();
    const double procesor = ProcesorMs();
    QElapsedTimer stopky;
    stopky.start();
    const QStringList poradie = vlastna::PoradieFotiek(subory);
    std::vector<std::optional<vlastna::TFotka>> precitane = procesy ? VProcesoch(poradie) : VoVlaknach(poradie);
    const double citanie = stopky.nsecsElapsed() / 1e6;
    std::vector<vlastna::TFotka> fotky;
    for (auto& f : precitane)
        if (f)
            fotky.push_back(std::move(*f));
    vlastna::UlozSadu(QStringLiteral("sorvik1.bmp"), QStringLiteral("nahlad1.bmp"),
                      vlastna::ZlozSadu(fotky, QImage(), QImage(), {}));
    const double ms = stopky.nsecsElapsed() / 1e6;
    const long po = VmHWM();
    std::printf("fotky=%zu cas_ms=%.1f citanie_ms=%.1f procesor_ms=%.1f pamat_pred_kb=%ld pamat_po_kb=%ld "
                "pamat_navyse_kb=%ld\n",
                fotky.size(), ms, citanie, ProcesorMs() - procesor, pred, po, po - pred);
    return fotky.size() == size_t(vlastna::kNajviacFotiek) ? 0 : 1;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication aplikacia(argc, argv);
    const QStringList argumenty = aplikacia.arguments();
    if (argumenty.size() == 3 && argumenty[1] == QLatin1String("priprav"))
        return Priprav(argumenty[2]);
    if (argumenty.size() == 3 && argumenty[1] == QLatin1String("priprav-png"))
        return PripravPng(argumenty[2]);
    if (argumenty.size() == 2)
        return Meraj(argumenty[1], true);
    if (argumenty.size() == 3 && argumenty[1] == QLatin1String("vo-vlaknach"))
        return Meraj(argumenty[2], false);
    std::fprintf(stderr, "usage: fotky_meranie priprav|priprav-png FOLDER | fotky_meranie [vo-vlaknach] FOLDER\n");
    return 2;
}
