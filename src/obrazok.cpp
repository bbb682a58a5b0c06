#include "obrazok.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace rtl {

QString NajdiSubor(const QString& meno)
{
    if (meno.isEmpty() || meno.contains(u'/') || QFileInfo::exists(meno))
        return meno;
    const QStringList subory = QDir::current().entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& subor : subory)
        if (subor.compare(meno, Qt::CaseInsensitive) == 0)
            return subor;
    return meno;
}

namespace {
// Larger sides than any picture of the game; it keeps the size arithmetic far from overflow.
constexpr qint64 kNajvacsiRozmer = 65535;

// The pixel rows of an uncompressed BMP must all be in the file; the reader would otherwise
// hand back a picture whose missing rows are made up.
bool MaVsetkyRiadky(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly))
        return false;
    const QByteArray h = subor.read(34);
    if (h.size() < 34 || !h.startsWith("BM"))
        return false;
    const auto u32 = [&](int i) { return qFromLittleEndian<quint32>(h.constData() + i); };
    const auto i32 = [&](int i) { return qFromLittleEndian<qint32>(h.constData() + i); };
    const quint32 kompresia = u32(30);
    if (u32(14) < 40 || (kompresia != 0 && kompresia != 3))
        return true;
    const qint64 sirka = i32(18);
    const qint64 vyska = qAbs(qint64(i32(22)));
    const qint64 bity = qFromLittleEndian<quint16>(h.constData() + 28);
    const qint64 riadok = (sirka * bity + 31) / 32 * 4;
    return sirka > 0 && sirka <= kNajvacsiRozmer && vyska <= kNajvacsiRozmer
           && subor.size() >= qint64(u32(10)) + riadok * vyska;
}
} // namespace

namespace {
constexpr qint64 kNajvacsiPriamyBmp = 16 * 1024 * 1024;

// Uncompressed 24-bit pictures, as every card set is, are read here in one piece: the general
// reader converts pixel by pixel, which the start of the game would wait for. Anything else, or
// a file that is not whole, comes back null and goes to the general reader.
QImage Bmp24(const QString& cesta)
{
    QFile subor(cesta);
    if (!subor.open(QIODevice::ReadOnly) || subor.size() > kNajvacsiPriamyBmp)
        return {};
    const QByteArray d = subor.readAll();
    if (d.size() < 54 || !d.startsWith("BM"))
        return {};
    const char* h = d.constData();
    const qint64 sirka = qFromLittleEndian<qint32>(h + 18);
    const qint64 vyska = qFromLittleEndian<qint32>(h + 22);
    const qint64 zaciatok = qFromLittleEndian<quint32>(h + 10);
    const qint64 riadok = (sirka * 3 + 3) / 4 * 4;
    if (qFromLittleEndian<quint32>(h + 14) < 40 || qFromLittleEndian<quint16>(h + 28) != 24
        || qFromLittleEndian<quint32>(h + 30) != 0 || sirka <= 0 || sirka > kNajvacsiRozmer
        || vyska == 0 || qAbs(vyska) > kNajvacsiRozmer || zaciatok < 54 || zaciatok + riadok * qAbs(vyska) > d.size())
        return {};
    // Rows are stored bottom-up unless the height is negative; pixels as blue, green, red.
    QImage obrazok = QImage(reinterpret_cast<const uchar*>(h + zaciatok), int(sirka), int(qAbs(vyska)),
                            qsizetype(riadok), QImage::Format_BGR888)
                         .convertToFormat(QImage::Format_RGB32);
    if (vyska > 0)
        obrazok.mirror();
    return obrazok;
}
} // namespace

QImage NacitajBmp(const QString& meno)
{
    const QString cesta = NajdiSubor(meno);
    if (QImage priamy = meno.isEmpty() ? QImage() : Bmp24(cesta); !priamy.isNull())
        return priamy;
    QImageReader citac(cesta, "bmp");
    citac.setDecideFormatFromContent(false);
    QImage obrazok;
    if (meno.isEmpty() || !MaVsetkyRiadky(cesta) || !citac.read(&obrazok))
        throw EFOpenError(QStringLiteral("Unable to open file \"%1\"").arg(Citat(meno)));
    return obrazok.convertToFormat(QImage::Format_RGB32);
}

} // namespace rtl
