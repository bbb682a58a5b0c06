#include "vlastna_sada.h"

#include <QCoreApplication>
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
#include <cstring>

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
// The bounds of one photo by what it claims, checked before anything is decoded: they answer at
// once, and say "too large" where the decoder's process would only run out. A phone's largest
// photos (108 MP, baseline JPEG, 20 to 40 MB) pass. A baseline JPEG of one scan is decoded
// shrunk by whole eighths as it is read, so its pixels cost little; a progressive one keeps the
// coefficients of the whole claimed picture (2 bytes a sample, up to 6 a pixel) until its last
// scan; every other format is decoded whole (4 bytes a pixel, 8 for 16-bit colours) before it is
// shrunk. What the claims let through is held by the limits of the decoder's process.
constexpr qint64 kBodovJpeg = 150'000'000;
constexpr qint64 kBodovProgresivneho = 32'000'000;
constexpr qint64 kBodovInych = 30'000'000;
constexpr qint64 kBodovHlbokych = 25'000'000; // 16 bits a colour
// What Qt's decoders may allocate for one picture, in MB: the largest picture the bounds above
// let through fits.
constexpr int kPamatDekodera = 200;

// A JPEG whose frame is progressive (SOF2, SOF6, SOF10, SOF14), by its markers up to the frame.
bool ProgresivnyJpeg(QIODevice& d)
{
    qint64 i = 2;
    uchar hlava[4];
    while (d.seek(i) && d.read(reinterpret_cast<char*>(hlava), 4) == 4) {
        if (hlava[0] != 0xff)
            return false;
        const uchar znacka = hlava[1];
        if (znacka == 0xff) {
            ++i;
            continue;
        }
        if (znacka >= 0xc0 && znacka <= 0xcf && znacka != 0xc4 && znacka != 0xc8 && znacka != 0xcc)
            return (znacka & 0x03) == 0x02;
        i += 2 + (hlava[2] << 8 | hlava[3]);
    }
    return false;
}

// A PNG whose every chunk fits in the file. A chunk that claims more than the file holds is
// damaged; refused here, it costs the decoder no memory it would first allocate for it.
bool CelePng(QIODevice& d)
{
    const qint64 velkost = d.size();
    qint64 i = 8;
    char hlava[8];
    while (i + 8 <= velkost && d.seek(i) && d.read(hlava, 8) == 8) {
        const qint64 dlzka = qFromBigEndian<quint32>(hlava);
        if (dlzka > velkost - i - 12)
            return false;
        if (QByteArray(hlava + 4, 4) == "IEND")
            return true;
        i += 12 + dlzka;
    }
    return false;
}

// A warning of the JPEG decoder that the data ended early or is corrupt ("Premature end of
// JPEG file", "Corrupt JPEG data: ..."): the picture it still gives is filled up with grey.
// Extraneous bytes before a marker, which some cameras write, leave the picture whole, and so
// do the warnings of unknown revisions or transforms. libjpeg tells only its first warning.
bool g_poskodena = false;
void VarovanieDekodera(QtMsgType typ, const QMessageLogContext& kontext, const QString& sprava)
{
    if (typ == QtWarningMsg && kontext.category && std::strstr(kontext.category, "jpeg")
        && (sprava.contains(QLatin1String("premature end"), Qt::CaseInsensitive)
            || sprava.contains(QLatin1String("Corrupt JPEG data")))
        && !sprava.contains(QLatin1String("extraneous bytes")))
        g_poskodena = true;
}

// The format by the file's first bytes, for those the game names in its photo dialog. Told the
// format, Qt loads that one decoder; otherwise it loads every image plugin and asks each, which
// costs a decoder's process more than a 12 MP photo's decoding. Empty for any other format,
// which Qt then finds so.
QByteArray Format(const QByteArray& z)
{
    if (z.startsWith("\xff\xd8"))
        return "jpeg";
    if (z.startsWith("\x89PNG"))
        return "png";
    if (z.startsWith("GIF8"))
        return "gif";
    if (z.startsWith("RIFF") && z.mid(8, 4) == "WEBP")
        return "webp";
    if (z.startsWith(QByteArray("II*\0", 4)) || z.startsWith(QByteArray("MM\0*", 4)))
        return "tiff";
    return z.startsWith("BM") ? "bmp" : QByteArray();
}

TDekodovana Dekoduj(QIODevice& subor)
{
    const bool png = subor.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8);
    if (png && !CelePng(subor))
        return {TStavFotky::Nepoznana, {}};
    const bool progresivny = ProgresivnyJpeg(subor);
    subor.seek(0);
    const QByteArray podlaZaciatku = Format(subor.peek(12));
    QImageReader citac(&subor, podlaZaciatku);
    citac.setAutoDetectImageFormat(podlaZaciatku.isEmpty());
    citac.setAutoTransform(true);
    citac.setAllocationLimit(kPamatDekodera);
    const QSize velkost = citac.size();
    const QByteArray format = citac.format();
    if (!velkost.isValid())
        return {TStavFotky::Nepoznana, {}};
    const qint64 bodov = qint64(velkost.width()) * velkost.height();
    const bool hlboky = QImage::toPixelFormat(citac.imageFormat()).bitsPerPixel() > 32;
    const qint64 najviac = format == "jpeg" ? (progresivny ? kBodovProgresivneho : kBodovJpeg)
                           : hlboky         ? kBodovHlbokych
                                            : kBodovInych;
    if (bodov > najviac)
        return {TStavFotky::PrilisVelka, {}};
    // The decoder shrinks as it reads where it can, and the shorter side keeps what the largest
    // face needs. A PNG is averaged a row at a time to exactly that. A JPEG is shrunk by libjpeg,
    // by a half, a quarter or an eighth (Qt's reader takes the whole part of the sides' ratio
    // to the size asked for), and asked for about the size that gives, not to be scaled down
    // by Qt a second time: by the largest of them that leaves at least 9/10 of the face, whose
    // last few pixels a smooth scaling adds unseen. A 32-megapixel photo, 4623 pixels high, is
    // so decoded at an eighth, 577 pixels, and not at a quarter.
    const int kratsia = qMin(velkost.width(), velkost.height());
    if (format == "jpeg") {
        int delitel = 1;
        while (delitel < 8 && kratsia / (2 * delitel) >= kNajvacsiTvar * 9 / 10)
            delitel *= 2;
        if (delitel > 1)
            citac.setScaledSize(velkost / delitel);
    } else if (kratsia > kNajvacsiTvar) {
        citac.setScaledSize(velkost * (double(kNajvacsiTvar) / kratsia));
    }
    QImage obrazok;
    g_poskodena = false;
    const QtMessageHandler predtym = qInstallMessageHandler(VarovanieDekodera);
    const bool precitany = citac.read(&obrazok) && !obrazok.isNull();
    qInstallMessageHandler(predtym);
    // A decoder that gave up tells why as a warning too, "Insufficient memory" among them.
    if (!precitany)
        return {TStavFotky::Nedokoncena, {}};
    if (g_poskodena)
        return {TStavFotky::Nepoznana, {}};
    return {TStavFotky::Precitana, StredovyStvorec(obrazok, kNajvacsiTvar)};
}
} // namespace

TDekodovana DekodujFotku(int subor)
{
    QFile f;
    if (!f.open(subor, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {TStavFotky::Nepoznana, {}};
    return Dekoduj(f);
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
    std::vector<QImage> male, velke, najvacsie;
    TSada sada;
    for (const TFotka& f : fotky) {
        male.push_back(f.Male);
        velke.push_back(f.Velke);
        najvacsie.push_back(f.Najvacsie);
        sada.Mena << f.Meno;
    }
    const QImage standardVelky = !standard2x.isNull() || standard.isNull()
        ? standard2x
        : standard.scaled(standard.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Only the standard faces the set shows, each scaled on its own from the largest there is,
    // so that no face takes a seam of its neighbour's pixels.
    const QImage& zdroj = standard2x.isNull() ? standard : standard2x;
    const int strana = standard2x.isNull() ? kStrana : 2 * kStrana;
    for (int k = int(najvacsie.size()); k < kNajviacFotiek && !zdroj.isNull(); ++k)
        najvacsie.push_back(zdroj.copy(k * strana, 0, strana, strana)
                                .scaled(kNajvacsiTvar, kNajvacsiTvar, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    sada.Pas = Pas(male, standard, kStrana);
    sada.Pas2x = Pas(velke, standardVelky, 2 * kStrana);
    sada.Tvare6x = std::move(najvacsie);
    sada.Nahlad = Mozaika(male, kStrana);
    sada.Nahlad2x = Mozaika(velke, 2 * kStrana);
    for (int k = sada.Mena.size(); k < kNajviacFotiek; ++k)
        sada.Mena << standardneMena.value(k, QCoreApplication::translate("MenaKariet", "karta %1").arg(k + 1));
    return sada;
}

} // namespace vlastna
