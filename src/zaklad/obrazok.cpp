// BMP files as the game reads them. The header is read and checked first; then only the bytes
// the picture needs, from a regular file only, and a run-length picture only once its codes are
// seen to reach the last row, so a pipe, a device or a few bytes that claim millions of pixels
// cost neither time nor memory. An uncompressed 24-bit picture, which every
// card set and card back is, goes straight into the board's 32-bit format in one pass, a few
// rows at a time; every other kind goes whole to Qt's general reader.
#include "obrazok.h"

#include "priecinok_hraca.h"
#include "subor.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>

namespace rtl {

namespace {
// The largest picture the game writes is the six-fold strip of a player's set, 10800 x 600; a
// picture may hold a third more than that, no more.
constexpr qint64 kNajviacBodov = 8 * 1024 * 1024;
constexpr qint64 kNajdlhsiaStrana = 16384;
// File header and the largest info header (BITMAPV5HEADER).
constexpr qint64 kDlzkaHlavicky = 14 + 124;

enum Kompresia : quint32 { kRgb = 0, kRle8 = 1, kRle4 = 2, kPoliaBitov = 3 };

struct Hlavicka {
    qint64 zaciatok = 0; // of the pixels, from the start of the file
    qint64 sirka = 0;
    qint64 vyska = 0;
    bool zhoraNadol = false;
    int bity = 0;
    quint32 kompresia = kRgb;

    qint64 Riadok() const { return (sirka * bity + 31) / 32 * 4; }
    bool Nekomprimovany() const { return kompresia == kRgb || kompresia == kPoliaBitov; }
    bool Rle() const { return kompresia == kRle8 || kompresia == kRle4; }
    // All the bytes the picture can need: an uncompressed one its rows, a run-length one no
    // more than two bytes a pixel and an end of line a row, as any encoder writes them.
    qint64 Potrebne() const
    {
        return zaciatok + (Nekomprimovany() ? Riadok() * vyska : 2 * (sirka + 1) * vyska + 2);
    }
};

// The header of a picture whose size the game can hold, from the first n bytes of its file.
std::optional<Hlavicka> CitajHlavicku(const uchar* d, qint64 n)
{
    if (n < 26 || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    const quint32 dlzkaInfo = qFromLittleEndian<quint32>(d + 14);
    const bool stara = dlzkaInfo == 12; // OS/2: 16-bit sides, no compression
    if ((!stara && dlzkaInfo < 40) || n < 14 + qint64(dlzkaInfo == 12 ? 12 : 40))
        return std::nullopt;
    Hlavicka h;
    h.zaciatok = qFromLittleEndian<quint32>(d + 10);
    h.sirka = stara ? qFromLittleEndian<quint16>(d + 18) : qFromLittleEndian<qint32>(d + 18);
    const qint64 vyska = stara ? qFromLittleEndian<quint16>(d + 20) : qFromLittleEndian<qint32>(d + 22);
    h.zhoraNadol = vyska < 0;
    h.vyska = qAbs(vyska);
    h.bity = qFromLittleEndian<quint16>(d + (stara ? 24 : 28));
    h.kompresia = stara ? quint32(kRgb) : qFromLittleEndian<quint32>(d + 30);
    if (h.sirka <= 0 || h.vyska == 0 || h.sirka > kNajdlhsiaStrana || h.vyska > kNajdlhsiaStrana
        || h.sirka * h.vyska > kNajviacBodov || h.bity <= 0 || h.bity > 32 || h.zaciatok < 14)
        return std::nullopt;
    return h;
}

quint32 Slovo(const uchar* z)
{
    quint32 slovo;
    std::memcpy(&slovo, z, sizeof slovo);
    return qFromLittleEndian(slovo);
}

// The kind every card set and card back is, read by the game's own fast path.
bool JeBgr24(const Hlavicka& h)
{
    return h.bity == 24 && h.kompresia == kRgb;
}

// One row of blue, green, red into 0xffRRGGBB. Three little-endian words hold four pixels.
void RiadokBgr24(const uchar* z, quint32* kam, int sirka)
{
    constexpr quint32 kNepriehladny = 0xff000000u;
    quint32* const koniecStvoric = kam + (sirka & ~3);
    quint32* const koniec = kam + sirka;
    for (; kam != koniecStvoric; kam += 4, z += 12) {
        const quint32 a = Slovo(z), b = Slovo(z + 4), c = Slovo(z + 8);
        kam[0] = kNepriehladny | a;
        kam[1] = kNepriehladny | a >> 24 | b << 8;
        kam[2] = kNepriehladny | b >> 16 | c << 16;
        kam[3] = kNepriehladny | c >> 8;
    }
    for (; kam != koniec; ++kam, z += 3)
        *kam = kNepriehladny | quint32(z[2]) << 16 | quint32(z[1]) << 8 | z[0];
}

// A 24-bit picture's rows, padded to four bytes, in one pass into 32-bit RGB, bottom-up rows
// turned over on the way. `citaj(prvy, pocet)` answers the bytes of the file's rows
// prvy .. prvy+pocet-1, or null when it cannot; it is asked for no more than `davka` bytes at a
// time, and what it answered need last only until the next call.
template <class Citanie>
QImage Bgr24(const Hlavicka& h, qint64 davka, Citanie&& citaj)
{
    QImage obrazok(int(h.sirka), int(h.vyska), QImage::Format_RGB32);
    if (obrazok.isNull())
        return {};
    const qint64 riadok = h.Riadok();
    const int vyska = int(h.vyska);
    const int naRaz = int(qBound<qint64>(1, davka / riadok, h.vyska));
    for (int prvy = 0; prvy < vyska; prvy += naRaz) {
        const int pocet = qMin(naRaz, vyska - prvy);
        const uchar* z = citaj(prvy, pocet);
        if (!z)
            return {};
        for (int i = prvy; i < prvy + pocet; ++i, z += riadok)
            RiadokBgr24(z, reinterpret_cast<quint32*>(obrazok.scanLine(h.zhoraNadol ? i : vyska - 1 - i)),
                        int(h.sirka));
    }
    return obrazok;
}

// Whether run-length data reaches the picture's last row before it ends. The codes, two bytes
// each: a run (count, colour); 0 0 ends a row, 0 1 the picture, 0 2 dx dy moves on, and 0 k
// (k > 2) starts k pixels given as they are, padded to two bytes. Only the codes are walked, so
// this costs time in proportion to the bytes, whatever size the header claims.
bool RleDoKonca(const Hlavicka& h, const uchar* d, qint64 n)
{
    const int bity = h.kompresia == kRle4 ? 4 : 8;
    qint64 i = h.zaciatok, x = 0, y = 0;
    while (i + 1 < n) {
        const uchar pocet = d[i], kod = d[i + 1];
        i += 2;
        if (pocet) {
            x += pocet;
        } else if (kod == 0) {
            x = 0;
            ++y;
        } else if (kod == 1) {
            break;
        } else if (kod == 2) {
            if (i + 1 >= n)
                break;
            x += d[i];
            y += d[i + 1];
            i += 2;
        } else {
            x += kod;
            i += ((kod * bity + 7) / 8 + 1) & ~1;
        }
    }
    return y >= h.vyska || (y == h.vyska - 1 && x > 0);
}

// The picture in the first n bytes of a file, or a null image when they hold none the game takes.
QImage Dekoduj(const uchar* d, qint64 n)
{
    const std::optional<Hlavicka> h = CitajHlavicku(d, n);
    if (!h)
        return {};
    // Qt's reader would make up the rows that a cut file lacks, and would allocate the whole
    // claimed picture for them first.
    if (h->Nekomprimovany() ? n < h->Potrebne() : h->Rle() && !RleDoKonca(*h, d, n))
        return {};
    if (JeBgr24(*h)) {
        const uchar* pixely = d + h->zaciatok;
        return Bgr24(*h, h->Riadok() * h->vyska,
                     [&](int prvy, int) { return pixely + h->Riadok() * prvy; });
    }
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(d), qsizetype(n));
    QBuffer zdroj(&data);
    zdroj.open(QIODevice::ReadOnly);
    QImageReader citac(&zdroj, "bmp");
    citac.setDecideFormatFromContent(false);
    QImage obrazok;
    if (!citac.read(&obrazok))
        return {};
    return obrazok.convertToFormat(QImage::Format_RGB32);
}

using subor::Deskriptor;

// Up to n bytes from offset `od`; fewer only at the end of the file.
qint64 Citaj(int fd, uchar* kam, qint64 n, qint64 od)
{
    qint64 precitane = 0;
    while (precitane < n) {
        const ssize_t r = ::pread(fd, kam + precitane, size_t(n - precitane), off_t(od + precitane));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        precitane += r;
    }
    return precitane;
}

// A 24-bit picture of an open file: its rows are read a few at a time into one small buffer
// and turned into 32-bit pixels from there, so that no copy of the whole file is ever made.
QImage Bgr24ZoSuboru(int fd, const Hlavicka& h, qint64 velkostSuboru)
{
    // Qt's reader would make up the rows that a cut file lacks.
    if (velkostSuboru < h.Potrebne())
        return {};
    QByteArray buffer;
    return Bgr24(h, 64 * 1024, [&](int prvy, int pocet) -> const uchar* {
        const qint64 n = pocet * h.Riadok();
        buffer.resize(qMax(buffer.size(), qsizetype(n)));
        auto* kam = reinterpret_cast<uchar*>(buffer.data());
        return Citaj(fd, kam, n, h.zaciatok + prvy * h.Riadok()) == n ? kam : nullptr;
    });
}

// A picture of the current folder by the exact bytes of its name; null when it is no regular
// file or no picture the game can hold.
QImage CitajSubor(const QByteArray& cesta)
{
    // Non-blocking, or the opening of a pipe would wait for a writer for ever.
    const Deskriptor subor(::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (subor.fd < 0 || ::fstat(subor.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    uchar hlavicka[kDlzkaHlavicky];
    const qint64 uvod = Citaj(subor.fd, hlavicka, qMin<qint64>(kDlzkaHlavicky, info.st_size), 0);
    const std::optional<Hlavicka> h = CitajHlavicku(hlavicka, uvod);
    if (!h)
        return {};
    if (JeBgr24(*h))
        return Bgr24ZoSuboru(subor.fd, *h, info.st_size);
    // Every other kind goes whole to the general decoder, with no more bytes than it can need.
    const qint64 potrebne = qMin<qint64>(h->Potrebne(), info.st_size);
    QByteArray data(qsizetype(potrebne), Qt::Uninitialized);
    auto* d = reinterpret_cast<uchar*>(data.data());
    if (Citaj(subor.fd, d, potrebne, 0) != potrebne)
        return {};
    return Dekoduj(d, potrebne);
}

// No picture of the game has a control character in its name, and a NUL would cut the name.
bool MaRiadiaciZnak(const QString& meno)
{
    for (QChar c : meno)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

[[noreturn]] void NedaSaOtvorit(const QString& meno)
{
    throw EFOpenError(QCoreApplication::translate("rtl", "Unable to open file \"%1\"").arg(Citat(meno)));
}
} // namespace

QString NajdiVPriecinku(const QString& priecinok, const QString& meno)
{
    if (meno.isEmpty() || meno.contains(u'/'))
        return QString();
    // A missing folder costs this one failed call and nothing more.
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(subor::Bajty(priecinok).constData()), &::closedir);
    if (!d)
        return QString();
    struct stat info {};
    if (::fstatat(::dirfd(d.get()), subor::Bajty(meno).constData(), &info, 0) == 0)
        return meno;
    // Names are compared as the line reader gives them, so one that is no valid UTF-8 matches
    // only itself, never a name of other bytes.
    while (const dirent* polozka = ::readdir(d.get())) {
        const QString nazov = subor::Text(QByteArray(polozka->d_name));
        if (nazov.compare(meno, Qt::CaseInsensitive) == 0)
            return nazov;
    }
    return QString();
}

QString NajdiSubor(const QString& meno)
{
    if (meno.isEmpty() || meno.contains(u'/'))
        return meno;
    // A partner ("name@2x.bmp", "name@6x.bmp") is looked up only where its standard picture is
    // found, so a strip is never drawn with the partner of another set.
    qsizetype partner = meno.lastIndexOf(QLatin1String("@2x."), -1, Qt::CaseInsensitive);
    if (partner < 0)
        partner = meno.lastIndexOf(QLatin1String("@6x."), -1, Qt::CaseInsensitive);
    const QString standard = partner < 0 ? meno : meno.left(partner) + meno.mid(partner + 3);
    const QString hracov = hrac::Priecinok();
    const QString hracovStandard = hracov.isEmpty() ? QString() : NajdiVPriecinku(hracov, standard);
    if (!hracovStandard.isEmpty()) {
        const QString nazov = standard == meno ? hracovStandard : NajdiVPriecinku(hracov, meno);
        return hracov + u'/' + (nazov.isEmpty() ? meno : nazov);
    }
    const QString nazov = NajdiVPriecinku(QStringLiteral("."), meno);
    return nazov.isEmpty() ? meno : nazov;
}

QImage NacitajBmp(const QString& meno)
{
    if (meno.isEmpty() || MaRiadiaciZnak(meno))
        NedaSaOtvorit(meno);
    QImage obrazok;
    // Memory that runs out gives the picture error wherever it runs out: Qt's own reader tells
    // it from no other failure, so the game's allocations may not either.
    try {
        obrazok = CitajSubor(subor::Bajty(NajdiSubor(meno)));
    } catch (const std::bad_alloc&) {
        NedaSaOtvorit(meno);
    }
    if (obrazok.isNull())
        NedaSaOtvorit(meno);
    return obrazok;
}

QImage NacitajVnutornyBmp(const QString& zdroj)
{
    const QResource r(zdroj);
    const QByteArray data = r.uncompressedData();
    return Dekoduj(reinterpret_cast<const uchar*>(data.constData()), data.size());
}

} // namespace rtl
