// BMP files as the game reads them. The header is read and checked first; then exactly the bytes
// the picture needs, from a regular file only, so a pipe, a device or a picture that claims
// millions of pixels costs neither time nor memory. An uncompressed 24-bit picture, which every
// card set and card back is, goes straight into the board's 32-bit format in one pass; every
// other kind goes to Qt's general reader.
#include "obrazok.h"

#include "subor.h"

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
#include <optional>

namespace rtl {

namespace {
// A card set of double size is 3600 x 200; a picture may hold five times that, no more.
constexpr qint64 kNajviacBodov = 4 * 1024 * 1024;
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

// Blue, green, red, rows padded to four bytes: one pass into 0xffRRGGBB, bottom-up rows turned
// over on the way. Three little-endian words hold four pixels.
QImage Bgr24(const Hlavicka& h, const uchar* pixely)
{
    QImage obrazok(int(h.sirka), int(h.vyska), QImage::Format_RGB32);
    if (obrazok.isNull())
        return {};
    constexpr quint32 kNepriehladny = 0xff000000u;
    const qint64 riadok = h.Riadok();
    const int sirka = int(h.sirka);
    const int vyska = int(h.vyska);
    for (int i = 0; i < vyska; ++i) {
        const uchar* z = pixely + riadok * i;
        auto* kam = reinterpret_cast<quint32*>(obrazok.scanLine(h.zhoraNadol ? i : vyska - 1 - i));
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
    return obrazok;
}

// The picture in the first n bytes of a file, or a null image when they hold none the game takes.
QImage Dekoduj(const uchar* d, qint64 n)
{
    const std::optional<Hlavicka> h = CitajHlavicku(d, n);
    if (!h)
        return {};
    // Qt's reader would make up the rows that a cut file lacks.
    if (h->Nekomprimovany() && n < h->Potrebne())
        return {};
    if (h->bity == 24 && h->kompresia == kRgb)
        return Bgr24(*h, d + h->zaciatok);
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

struct Deskriptor {
    explicit Deskriptor(int d) : fd(d) {}
    ~Deskriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;
    int fd;
};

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

// The bytes a picture of the current folder needs, by the exact bytes of its name; empty when
// it is no regular file or no picture the game can hold.
QByteArray PotrebneBajty(const QByteArray& cesta)
{
    // Non-blocking, or the opening of a pipe would wait for a writer for ever.
    const Deskriptor subor(::open(cesta.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (subor.fd < 0 || ::fstat(subor.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QByteArray data(qsizetype(qMin<qint64>(kDlzkaHlavicky, info.st_size)), Qt::Uninitialized);
    auto* d = reinterpret_cast<uchar*>(data.data());
    const std::optional<Hlavicka> h = CitajHlavicku(d, Citaj(subor.fd, d, data.size(), 0));
    if (!h)
        return {};
    const qint64 potrebne = qMin<qint64>(h->Potrebne(), info.st_size);
    data.resize(qsizetype(potrebne));
    d = reinterpret_cast<uchar*>(data.data());
    const qint64 zvysok = potrebne - kDlzkaHlavicky;
    if (zvysok > 0 && Citaj(subor.fd, d + kDlzkaHlavicky, zvysok, kDlzkaHlavicky) != zvysok)
        return {};
    return data;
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
    throw EFOpenError(QStringLiteral("Unable to open file \"%1\"").arg(Citat(meno)));
}
} // namespace

QString NajdiSubor(const QString& meno)
{
    const QByteArray bajty = subor::Bajty(meno);
    struct stat info {};
    if (meno.isEmpty() || meno.contains(u'/') || ::stat(bajty.constData(), &info) == 0)
        return meno;
    // Names are compared as the line reader gives them, so one that is no valid UTF-8 matches
    // only itself, never a name of other bytes.
    const std::unique_ptr<DIR, int (*)(DIR*)> priecinok(::opendir("."), &::closedir);
    if (!priecinok)
        return meno;
    while (const dirent* polozka = ::readdir(priecinok.get())) {
        const QString nazov = subor::Text(QByteArray(polozka->d_name));
        if (nazov.compare(meno, Qt::CaseInsensitive) == 0)
            return nazov;
    }
    return meno;
}

QImage NacitajBmp(const QString& meno)
{
    if (meno.isEmpty() || MaRiadiaciZnak(meno))
        NedaSaOtvorit(meno);
    const QByteArray data = PotrebneBajty(subor::Bajty(NajdiSubor(meno)));
    QImage obrazok = Dekoduj(reinterpret_cast<const uchar*>(data.constData()), data.size());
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
