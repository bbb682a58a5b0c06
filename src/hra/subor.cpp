#include "subor.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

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
    const char* cr = static_cast<const char*>(std::memchr(z, '\r', size_t(poLf)));
    return cr ? cr : z + poLf;
}

bool PriecinokChyba(const QFileInfo& subor)
{
    return !QFileInfo(subor.absolutePath()).isDir();
}

// The folder of `meno` may be written by all and keeps each one's files from the others.
bool VerejnyLepkavy(const QString& meno)
{
    struct stat priecinok {};
    const QByteArray cesta = QFile::encodeName(QFileInfo(meno).absolutePath());
    return ::stat(cesta.constData(), &priecinok) == 0 && (priecinok.st_mode & S_ISVTX)
           && (priecinok.st_mode & S_IWOTH);
}

// Why a file cannot be created where `meno` points, as the run time words it; empty when the
// folder and the name look writable and the cause is the system's own.
QString PricinaZapisu(const QString& meno)
{
    const QFileInfo info(meno);
    if (PriecinokChyba(info))
        return QStringLiteral("Path not found");
    if (info.isDir() || !QFileInfo(info.absolutePath()).isWritable()
        || (info.exists() && !info.isWritable()))
        return QStringLiteral("Access denied");
    return {};
}

// A save replaces only a regular file. Through a link it writes the link's target, as editors
// do, except in a folder that everybody may write to and that keeps others' files (sticky, as
// /tmp): there a link that another user planted could send the save over any file the player
// may replace, so only the player's own links are followed.
void OverCiel(const QString& meno)
{
    const QByteArray cesta = QFile::encodeName(meno);
    struct stat odkaz {};
    if (::lstat(cesta.constData(), &odkaz) != 0)
        return; // a new file, or a name the save itself will report on
    struct stat ciel {};
    const bool zly = ::stat(cesta.constData(), &ciel) == 0 && !S_ISREG(ciel.st_mode);
    if (zly || (S_ISLNK(odkaz.st_mode) && odkaz.st_uid != ::geteuid() && VerejnyLepkavy(meno)))
        throw rtl::EInOutError(QStringLiteral("Access denied"));
}

[[noreturn]] void ChybaZapisu(const QString& meno, const QSaveFile& subor)
{
    if (subor.error() == QFileDevice::ResourceError)
        throw rtl::EInOutError(QStringLiteral("Disk full"));
    const QString pricina = PricinaZapisu(meno);
    throw rtl::EInOutError(pricina.isEmpty() ? subor.errorString() : pricina);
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
        const qsizetype miesto = kNajdlhsiRiadok - riadok.size();
        riadok.append(zaciatok, qMin(dlzka, miesto));
        dlhy = dlhy || dlzka > miesto;
        pozicia_ += dlzka;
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
    blok_.resize(qMax<qint64>(precitane, 0));
    pozicia_ = 0;
    if (precitane < 0)
        throw rtl::EInOutError(QStringLiteral("Disk read error"));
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
    if (!info.exists())
        throw rtl::EInOutError(PriecinokChyba(info) ? QStringLiteral("Path not found")
                                                   : QStringLiteral("File not found"));
    if (!info.isFile() || !subor.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw rtl::EInOutError(QStringLiteral("Access denied"));
}

void ZapisCely(const QString& meno, const QByteArray& obsah)
{
    OverCiel(meno);
    QSaveFile subor(meno);
    // Unbuffered: a buffered QSaveFile writes its last bytes while committing, and a failure
    // there goes unnoticed, so a full disk would replace the file with a cut one and report
    // success.
    if (!subor.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        ChybaZapisu(meno, subor);
    // A write cut short by a full disk reports no error; the next one names the cause.
    for (qsizetype zapisane = 0; zapisane < obsah.size();) {
        const qint64 n = subor.write(obsah.constData() + zapisane, obsah.size() - zapisane);
        if (n <= 0)
            ChybaZapisu(meno, subor);
        zapisane += n;
    }
    if (!subor.commit())
        ChybaZapisu(meno, subor);
}

} // namespace subor
