#include "subor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace subor {

namespace {
constexpr qsizetype kBlok = 64 * 1024;

// The first CR or LF in [z, z + n), or z + n.
const char* KoniecRiadku(const char* z, qsizetype n)
{
    const char* lf = static_cast<const char*>(std::memchr(z, '\n', size_t(n)));
    const qsizetype poLf = lf ? lf - z : n;
    // CR is sought only before the LF: in "ab\r\ncd" the LF is at 3, so three bytes are searched
    // and the CR at 2 wins.
    const char* cr = static_cast<const char*>(std::memchr(z, '\r', size_t(poLf)));
    return cr ? cr : z + poLf;
}

bool PriecinokChyba(const QFileInfo& subor)
{
    return !QFileInfo(subor.absolutePath()).isDir();
}
} // namespace

QString CitacRiadkov::Riadok()
{
    ++cislo_;
    QByteArray riadok;
    bool dlhy = false;
    while (pozicia_ < blok_.size() || Dopln()) {
        const char* zaciatok = blok_.constData() + pozicia_;
        const qsizetype dlzka = KoniecRiadku(zaciatok, blok_.size() - pozicia_) - zaciatok;
        // Once the line is full this is 0, so the rest is scanned and dropped and memory stays
        // bounded.
        const qsizetype miesto = kNajdlhsiRiadok - riadok.size();
        riadok.append(zaciatok, qMin(dlzka, miesto));
        dlhy = dlhy || dlzka > miesto;
        pozicia_ += dlzka;
        // A byte left over means a line end was found; otherwise the line goes on in the next
        // block.
        if (pozicia_ < blok_.size()) {
            PreskocKoniecRiadku();
            break;
        }
    }
    QString text = Text(riadok);
    if (dlhy)
        text += QStringLiteral("…");
    return text;
}

void CitacRiadkov::PreskocKoniecRiadku()
{
    // Read before Dopln can replace the block.
    const bool cr = blok_.at(pozicia_) == '\r';
    ++pozicia_;
    // CR LF may straddle two blocks.
    if (cr && (pozicia_ < blok_.size() || Dopln()) && blok_.at(pozicia_) == '\n')
        ++pozicia_;
}

bool CitacRiadkov::Dopln()
{
    blok_.resize(kBlok);
    const qint64 precitane = zdroj_.read(blok_.data(), kBlok);
    // A failed read leaves an empty block, never stale bytes.
    blok_.resize(qMax<qint64>(precitane, 0));
    pozicia_ = 0;
    if (precitane < 0)
        throw rtl::EInOutError(QCoreApplication::translate("rtl", "Disk read error"));
    return precitane > 0;
}

namespace {
// The length of the valid UTF-8 sequence at z (at most n bytes), or 0 when there is none:
// no overlong form, no surrogate, nothing past U+10FFFF.
int DlzkaZnaku(const uchar* z, qsizetype n)
{
    const uchar b = z[0];
    const int dlzka = b < 0x80 ? 1 : b < 0xC2 ? 0 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : b < 0xF5 ? 4 : 0;
    if (dlzka == 0 || dlzka > n)
        return 0;
    for (int i = 1; i < dlzka; ++i)
        if ((z[i] & 0xC0) != 0x80)
            return 0;
    // The second byte rules out overlong forms (E0, F0), surrogates (ED) and values past U+10FFFF
    // (F4).
    const bool mimo = (b == 0xE0 && z[1] < 0xA0) || (b == 0xED && z[1] >= 0xA0)
                      || (b == 0xF0 && z[1] < 0x90) || (b == 0xF4 && z[1] >= 0x90);
    return mimo ? 0 : dlzka;
}

constexpr char16_t kNahradaBajtu = 0xDC00;
} // namespace

QString Text(const QByteArray& bajty)
{
    QString text;
    const auto* z = reinterpret_cast<const uchar*>(bajty.constData());
    const qsizetype n = bajty.size();
    qsizetype zaciatok = 0; // of the valid run not yet added
    // Valid runs are added whole, and a bad byte skips only itself: 61 FF 62 gives "a", U+DCFF,
    // "b".
    for (qsizetype i = 0; i < n;) {
        if (const int dlzka = DlzkaZnaku(z + i, n - i)) {
            i += dlzka;
            continue;
        }
        text += QString::fromUtf8(bajty.constData() + zaciatok, i - zaciatok);
        text += QChar(char16_t(kNahradaBajtu + z[i]));
        zaciatok = ++i;
    }
    text += QString::fromUtf8(bajty.constData() + zaciatok, n - zaciatok);
    return text;
}

QByteArray Bajty(const QString& text)
{
    QByteArray bajty;
    bajty.reserve(text.size());
    qsizetype zaciatok = 0;
    const auto dopis = [&](qsizetype po) { bajty += text.mid(zaciatok, po - zaciatok).toUtf8(); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A low surrogate after a high one belongs to a real character: U+10080 is D800 DC80, and
        // its DC80 must not become byte 80.
        const bool predchadzaVysoka = i > 0 && text[i - 1].isHighSurrogate();
        if (c >= kNahradaBajtu + 0x80 && c <= kNahradaBajtu + 0xFF && !predchadzaVysoka) {
            dopis(i);
            bajty += char(c - kNahradaBajtu);
            zaciatok = i + 1;
        }
    }
    dopis(text.size());
    return bajty;
}

void OtvorNaCitanie(QFile& subor)
{
    const QFileInfo info(subor.fileName());
    // Non-blocking, so a pipe put in the file's place cannot hold the game; only a plain file
    // is read.
    const int fd = ::open(QFile::encodeName(subor.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, since the folder check makes system calls that may change errno.
        const int chyba = errno;
        if (chyba == ENOENT && PriecinokChyba(info))
            throw rtl::EInOutError(QCoreApplication::translate("rtl", "Path not found"));
        throw rtl::EInOutError(rtl::SpravaSuboru(chyba, false));
    }
    struct stat stav {};
    // Checked on the open descriptor, so the file tested is the one read; a folder also opens
    // read-only and is turned away here.
    if (::fstat(fd, &stav) != 0 || !S_ISREG(stav.st_mode)) {
        ::close(fd);
        throw rtl::EInOutError(QCoreApplication::translate("rtl", "Access denied"));
    }
    if (!subor.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw rtl::EInOutError(QCoreApplication::translate("rtl", "Disk read error"));
    }
}

} // namespace subor

// A negative `od` reads on from the descriptor's own position and moves it; otherwise pread leaves
// it alone.
QByteArray subor::CitajZ(int fd, qsizetype dlzka, qint64 od)
{
    QByteArray bajty(dlzka, Qt::Uninitialized);
    qsizetype precitane = 0;
    while (precitane < dlzka) {
        char* kam = bajty.data() + precitane;
        const size_t kolko = size_t(dlzka - precitane);
        const ssize_t n = od < 0 ? ::read(fd, kam, kolko) : ::pread(fd, kam, kolko, off_t(od + precitane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        precitane += n;
    }
    bajty.truncate(precitane);
    return bajty;
}

subor::Deskriptor::~Deskriptor()
{
    // A negative fd holds nothing, so the result of a failed open can be kept here too.
    if (fd >= 0)
        ::close(fd);
}
