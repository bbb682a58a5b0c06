#include "rtl.h"

#include "nahrada.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>

#include <cerrno>
#include <chrono>
#include <random>

namespace rtl {

namespace {
constexpr int kNajdlhsiCitat = 60;

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
TNahrada<quint32()> zdrojTikov;
bool JeCislo(const QString& t)
{
    // A number as the run time reads one: sign, digits, optional fraction and exponent.
    bool ok = false;
    t.toDouble(&ok);
    return ok && !t.isEmpty() && !t.front().isSpace() && !t.back().isSpace();
}
} // namespace

QString SpravaSuboru(int chyba, bool zapis)
{
    switch (chyba) {
    // Writing never needs the file itself to exist: only its folder can be missing.
    case ENOENT: return zapis ? QCoreApplication::translate("rtl", "Path not found") : QCoreApplication::translate("rtl", "File not found");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return QCoreApplication::translate("rtl", "Path not found");
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case EBUSY:
    case ETXTBSY: return QCoreApplication::translate("rtl", "Access denied");
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QCoreApplication::translate("rtl", "Disk full");
    case EMFILE:
    case ENFILE: return QCoreApplication::translate("rtl", "Too many open files");
    case ENOMEM: return QCoreApplication::translate("rtl", "Out of memory");
    default: return zapis ? QCoreApplication::translate("rtl", "Disk write error") : QCoreApplication::translate("rtl", "Disk read error");
    }
}

QString Citat(const QString& text)
{
    if (text.size() <= kNajdlhsiCitat)
        return text;
    // The cut falls between two whole characters as the reader sees them: never inside a
    // surrogate pair, nor between a letter and its accents. Whether a boundary lies at the cut
    // depends on the text before it and the one character after it, never on the rest.
    const QString zaciatok = text.left(kNajdlhsiCitat + 1);
    QTextBoundaryFinder hranice(QTextBoundaryFinder::Grapheme, zaciatok);
    hranice.setPosition(kNajdlhsiCitat);
    const qsizetype rez = hranice.isAtBoundary() ? kNajdlhsiCitat : qMax<qsizetype>(hranice.toPreviousBoundary(), 0);
    return text.left(rez) + QStringLiteral("…");
}

QString IntToStr(qint32 hodnota)
{
    return QString::number(hodnota);
}

qint32 StrToInt(const QString& text)
{
    int i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool cifry = i < text.size();
    for (int j = i; j < text.size(); ++j)
        cifry = cifry && text[j] >= u'0' && text[j] <= u'9';
    bool ok = false;
    const qint32 hodnota = cifry ? text.toInt(&ok, 10) : 0;
    if (!ok)
        throw EConvertError(QCoreApplication::translate("rtl", "\"%1\" is an invalid integer").arg(Citat(text)));
    return hodnota;
}

bool StrToBool(const QString& text)
{
    if (text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    if (JeCislo(text))
        return text.toDouble() != 0.0;
    throw EConvertError(QCoreApplication::translate("rtl", "\"%1\" is not a valid boolean.").arg(Citat(text)));
}

QString BoolToStr(bool hodnota)
{
    return hodnota ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

namespace {
// The system's millisecond tick count, read anew at every call: milliseconds of the monotonic
// clock, wrapping at 32 bits as a tick count does.
quint32 TikySystemu()
{
    const auto odStartu = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<quint32>(std::chrono::duration_cast<std::chrono::milliseconds>(odStartu).count());
}
} // namespace

void Randomize()
{
    Generator().seed(zdrojTikov ? zdrojTikov() : TikySystemu());
}

qint32 Random(qint32 n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<qint32>(0, n - 1)(Generator());
}

void NastavZdrojTikov(std::function<quint32()> zdroj)
{
    zdrojTikov.Nastav(std::move(zdroj));
}

} // namespace rtl
