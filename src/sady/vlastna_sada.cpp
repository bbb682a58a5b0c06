#include "vlastna_sada.h"

#include "obrazok.h"
#include "subor.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlastna {

QStringList PoradieFotiek(QStringList subory)
{
    return ZoradFotky(std::move(subory)).mid(0, kNajviacFotiek);
}

QStringList ZoradFotky(QStringList subory)
{
    QCollator poradie{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    poradie.setNumericMode(true);
    poradie.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(subory.begin(), subory.end(), [&](const QString& a, const QString& b) {
        const int podlaMena = poradie.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        return podlaMena != 0 ? podlaMena < 0 : a < b;
    });
    return subory;
}

namespace {
[[noreturn]] void NedaSaPrecitat(const QString& cesta)
{
    throw EChybaSady(QStringLiteral("Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra "
                                    "pozná, alebo je poškodený. Karty sa nezmenili.")
                         .arg(rtl::Citat(QFileInfo(cesta).fileName())));
}

// A face's name is one line of the names file: no control character, never empty.
QString MenoFotky(const QString& cesta)
{
    QString meno = QFileInfo(cesta).completeBaseName();
    for (QChar& c : meno)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    meno = meno.simplified();
    return meno.isEmpty() ? QFileInfo(cesta).fileName().simplified() : meno;
}
} // namespace

QImage StredovyStvorec(const QImage& obrazok, int strana)
{
    const int kratsia = qMin(obrazok.width(), obrazok.height());
    const QRect stvorec((obrazok.width() - kratsia) / 2, (obrazok.height() - kratsia) / 2, kratsia, kratsia);
    QImage vyrez = obrazok.copy(stvorec).convertToFormat(QImage::Format_RGB32);
    if (vyrez.size() != QSize(strana, strana))
        vyrez = vyrez.scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return vyrez;
}

namespace {
// The bounds of one photo. A phone's largest photos (108 MP, baseline JPEG, 20 to 40 MB) pass.
// A baseline JPEG is decoded shrunk by whole eighths as it is read, so its pixels cost little;
// a progressive one keeps the coefficients of the whole claimed picture (2 bytes a sample, up
// to 6 a pixel) until its last scan; every other format is decoded whole (4 bytes a pixel, 8 for
// 16-bit colours) before it is shrunk. With the file's bytes, held once, no photo then takes
// more than about 260 MB, and none more than a few seconds on a slow machine.
constexpr qint64 kNajvacsiSubor = 64 * 1024 * 1024;
constexpr qint64 kBodovJpeg = 150'000'000;
constexpr qint64 kBodovProgresivneho = 32'000'000;
constexpr qint64 kBodovInych = 30'000'000;
// What Qt's decoders may allocate for one picture, in MB: a 30 MP picture of 16-bit colours
// does not fit, and such a picture is refused as unreadable.
constexpr int kPamatDekodera = 200;

using subor::Deskriptor;

[[noreturn]] void PrilisVelka(const QString& cesta)
{
    throw EChybaSady(QStringLiteral("Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 "
                                    "megapixelov (fotky vo formáte JPEG s postupným načítaním do 32, "
                                    "ostatné formáty okrem JPEG do 30 megapixelov). Karty sa nezmenili.")
                         .arg(rtl::Citat(QFileInfo(cesta).fileName())));
}

// The whole file, read once through one descriptor. Opened without waiting, so that a pipe or a
// device put in the photo's place, even after it was chosen, is refused and never waited for.
QByteArray Bajty(const QString& cesta)
{
    const Deskriptor f(::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (f.fd < 0 || ::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode))
        NedaSaPrecitat(cesta);
    if (info.st_size > kNajvacsiSubor)
        PrilisVelka(cesta);
    return subor::CitajZ(f.fd, qsizetype(info.st_size));
}

// A JPEG whose frame is progressive (SOF2, SOF6, SOF10, SOF14), by its markers up to the frame.
bool ProgresivnyJpeg(const QByteArray& d)
{
    const auto bajt = [&](qsizetype i) { return i < d.size() ? uchar(d[i]) : 0; };
    qsizetype i = 2;
    while (i + 3 < d.size()) {
        if (bajt(i) != 0xff)
            return false;
        const uchar znacka = bajt(i + 1);
        if (znacka == 0xff) {
            ++i;
            continue;
        }
        if (znacka >= 0xc0 && znacka <= 0xcf && znacka != 0xc4 && znacka != 0xc8 && znacka != 0xcc)
            return (znacka & 0x03) == 0x02;
        i += 2 + (bajt(i + 2) << 8 | bajt(i + 3));
    }
    return false;
}

// A PNG whose every chunk fits in the file. A chunk that claims more than the file holds is
// damaged; refused here, it costs the decoder no memory it would first allocate for it.
bool CelePng(const QByteArray& d)
{
    qsizetype i = 8;
    while (i + 8 <= d.size()) {
        const qint64 dlzka = qFromBigEndian<quint32>(d.constData() + i);
        if (dlzka > d.size() - i - 12)
            return false;
        if (d.mid(i + 4, 4) == "IEND")
            return true;
        i += 12 + dlzka;
    }
    return false;
}
} // namespace

TFotka NacitajFotku(const QString& cesta)
{
    QByteArray bajty = Bajty(cesta);
    QBuffer zdroj(&bajty);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader citac(&zdroj);
    citac.setAutoTransform(true);
    citac.setAllocationLimit(kPamatDekodera);
    const QSize velkost = citac.size();
    const QByteArray format = citac.format();
    if (!velkost.isValid() || (format == "png" && !CelePng(bajty)))
        NedaSaPrecitat(cesta);
    const qint64 bodov = qint64(velkost.width()) * velkost.height();
    const qint64 najviac = format != "jpeg" ? kBodovInych
                           : ProgresivnyJpeg(bajty) ? kBodovProgresivneho : kBodovJpeg;
    if (bodov > najviac)
        PrilisVelka(cesta);
    // The decoder shrinks as it reads where it can (JPEG by whole eighths, PNG a row at a
    // time); the shorter side keeps what the larger face needs.
    const int kratsia = qMin(velkost.width(), velkost.height());
    if (kratsia > 2 * kStrana)
        citac.setScaledSize(velkost * (2.0 * kStrana / kratsia));
    QImage obrazok;
    if (!citac.read(&obrazok) || obrazok.isNull())
        NedaSaPrecitat(cesta);
    TFotka fotka{QImage(), StredovyStvorec(obrazok, 2 * kStrana), MenoFotky(cesta)};
    fotka.Male = fotka.Velke.scaled(kStrana, kStrana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return fotka;
}

namespace {
// Square k of `tvare` at side `strana`, or else face k of the standard strip of that scale.
QImage Pas(const std::vector<QImage>& tvare, const QImage& standard, int strana)
{
    QImage pas(kNajviacFotiek * strana, strana, QImage::Format_RGB32);
    pas.fill(Qt::black);
    QPainter p(&pas);
    p.drawImage(0, 0, standard);
    for (size_t k = 0; k < tvare.size(); ++k)
        p.drawImage(int(k) * strana, 0, tvare[k]);
    return pas;
}

QImage Mozaika(const std::vector<QImage>& tvare, int strana)
{
    QImage mozaika(strana, strana, QImage::Format_RGB32);
    mozaika.fill(Qt::black);
    QPainter p(&mozaika);
    const int polovica = strana / 2;
    for (int k = 0; k < 4 && k < int(tvare.size()); ++k)
        p.drawImage(k % 2 * polovica, k / 2 * polovica,
                    tvare[k].scaled(polovica, polovica, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return mozaika;
}
} // namespace

TSada ZlozSadu(const std::vector<TFotka>& fotky, const QImage& standard, const QImage& standard2x,
               const QStringList& standardneMena)
{
    std::vector<QImage> male, velke;
    TSada sada;
    for (const TFotka& f : fotky) {
        male.push_back(f.Male);
        velke.push_back(f.Velke);
        sada.Mena << f.Meno;
    }
    const QImage standardVelky = !standard2x.isNull() || standard.isNull()
        ? standard2x
        : standard.scaled(standard.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sada.Pas = Pas(male, standard, kStrana);
    sada.Pas2x = Pas(velke, standardVelky, 2 * kStrana);
    sada.Nahlad = Mozaika(male, kStrana);
    sada.Nahlad2x = Mozaika(velke, 2 * kStrana);
    for (int k = sada.Mena.size(); k < kNajviacFotiek; ++k)
        sada.Mena << standardneMena.value(k, QStringLiteral("karta %1").arg(k + 1));
    return sada;
}

} // namespace vlastna
