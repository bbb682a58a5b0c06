/*
 * Makes test photos of known colours, and writes JPEG and PNG structure by hand where a test needs
 * a particular one. A hand-made JPEG is the header from Zaciatok, tables from JednaTabulka, then
 * for every scan a Sken header with its entropy-coded data, and an end marker. One-bit codes let
 * an all-zero block cost two bits or fewer, so large pictures stay small as files. SKomentarmi and
 * STextom instead insert pieces into a finished file.
 */
#include "fotky.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTransform>
#include <QtEndian>

QImage Fotka(int sirka, int vyska, int semienko)
{
    QImage obrazok(sirka, vyska, QImage::Format_RGB32);
    for (int y = 0; y < vyska; ++y)
        for (int x = 0; x < sirka; ++x) {
            const int stvrtina = (x >= sirka / 2 ? 1 : 0) + (y >= vyska / 2 ? 2 : 0);
            // Seed 1 gives hues 19, 109, 199 and 289 for top left, top right, bottom left and
            // bottom right.
            const int odtien = (semienko * 19 + stvrtina * 90) % 360;
            obrazok.setPixel(x, y, QColor::fromHsv(odtien, 200, 140 + 80 * y / vyska).rgb());
        }
    return obrazok;
}

QByteArray SOrientaciou(const QByteArray& jpeg, int orientacia)
{
    // APP1: "Exif\0\0", then a big-endian TIFF header and one IFD with one SHORT entry, 0x0112.
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2);
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8);
    // A SHORT fills only the first two bytes of the four-byte value field, high byte first.
    char hodnota[4] = {0, char(orientacia), 0, 0};
    tiff += QByteArray(hodnota, 4);
    tiff += QByteArray(4, '\0');
    const QByteArray data = QByteArray("Exif\0\0", 6) + tiff;
    char dlzka[2];
    // The length counts its own two bytes but not the marker: 6 of the Exif name and 26 of TIFF
    // make 32, so 34 is written.
    qToBigEndian<quint16>(quint16(data.size() + 2), dlzka);
    const QByteArray app1 = QByteArray("\xff\xe1", 2) + QByteArray(dlzka, 2) + data;
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

void UlozFotku(const QString& cesta, const QImage& obrazok, int orientacia)
{
    if (!cesta.endsWith(QLatin1String(".jpg"))) {
        obrazok.save(cesta);
        return;
    }
    // What a camera stores so that turning by the tag shows the photo upright.
    const int otocenie = orientacia == 6 ? -90 : orientacia == 8 ? 90 : 0;
    // For tag 6 a viewer turns the stored picture 90 degrees clockwise, so it is stored turned the
    // other way: a 96 x 60 photo is saved as 60 x 96.
    const QImage ulozeny = obrazok.transformed(QTransform().rotate(otocenie));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ulozeny.save(&buffer, "JPEG", 95);
    QFile subor(cesta);
    subor.open(QIODevice::WriteOnly);
    subor.write(orientacia == 1 ? jpeg : SOrientaciou(jpeg, orientacia));
}

QStringList UlozFotky(const QString& priecinok, int pocet)
{
    QStringList mena;
    const QSize velkosti[] = {{64, 64}, {96, 60}, {60, 90}};
    for (int i = 0; i < pocet; ++i) {
        mena << QDir(priecinok).filePath(QStringLiteral("foto%1.jpg").arg(i + 1, 2, 10, QChar(u'0')));
        const QSize v = velkosti[i % 3];
        // The index is the seed, so colours stay apart for up to 19 photos; the twentieth starts
        // at hue 19 * 19 % 360 = 1, next to the first one's 0.
        UlozFotku(mena.last(), Fotka(v.width(), v.height(), i));
    }
    return mena;
}

QImage Stred(const QImage& fotka, int strana)
{
    const int k = qMin(fotka.width(), fotka.height());
    return fotka.copy((fotka.width() - k) / 2, (fotka.height() - k) / 2, k, k)
        .scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

double Rozdiel(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    // Pictures that cannot be compared count as wholly different, so a tolerance check fails on
    // them.
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sucet = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int s = 0; s < x.width(); ++s) {
            const QRgb p = x.pixel(s, r), q = y.pixel(s, r);
            sucet += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sucet / (3.0 * x.width() * x.height());
}

QByteArray Kodovany(const QImage& obrazok, const char* format, bool progresivny)
{
    QByteArray bajty;
    QBuffer b(&bajty);
    b.open(QIODevice::WriteOnly);
    QImageWriter w(&b, format);
    w.setProgressiveScanWrite(progresivny);
    w.write(obrazok);
    return bajty;
}

namespace {
// A marker segment: FF, the marker, its length and `obsah`.
QByteArray Usek(uchar znacka, const QByteArray& obsah)
{
    QByteArray u("\xff", 1);
    u += char(znacka);
    // The length includes its own two bytes, so obsah may hold at most 65533.
    u += char((obsah.size() + 2) >> 8);
    u += char((obsah.size() + 2) & 0xff);
    return u + obsah;
}

QByteArray Bajty(std::initializer_list<int> b)
{
    QByteArray a;
    for (int x : b)
        a += char(x);
    return a;
}

// A frame of `zloziek` components, each sampled 1 x 1 with table 0; all quantisers 1.
QByteArray Zaciatok(uchar ramec, QSize velkost, int zloziek)
{
    QByteArray z("\xff\xd8", 2);
    z += Usek(0xdb, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray sof = Bajty({8, velkost.height() >> 8, velkost.height() & 0xff, velkost.width() >> 8,
                            velkost.width() & 0xff, zloziek});
    for (int c = 1; c <= zloziek; ++c)
        sof += Bajty({c, 0x11, 0});
    return z + Usek(ramec, sof);
}

// Huffman table `trieda` (0 DC, 1 AC) 0 of one code, `symbol`, one bit long: the code 0.
QByteArray JednaTabulka(int trieda, int symbol)
{
    // Sixteen counts follow the class byte, one per code length: one code of length 1, none of
    // lengths 2 to 16.
    QByteArray t = Bajty({trieda << 4, 1});
    t += QByteArray(15, '\0');
    t += char(symbol);
    return Usek(0xc4, t);
}

QByteArray Sken(std::initializer_list<int> zlozky, int ss, int se, int ah, int al)
{
    QByteArray s = Bajty({int(zlozky.size())});
    for (int c : zlozky)
        s += Bajty({c, 0x00});
    return Usek(0xda, s + Bajty({ss, se, ah << 4 | al}));
}

int Blokov(QSize velkost)
{
    // A block cut by the edge counts whole: 65 x 8 pixels make 9 * 1 blocks.
    return ((velkost.width() + 7) / 8) * ((velkost.height() + 7) / 8);
}

// Entropy-coded data of `bitov` bits, all 0.
QByteArray Nuly(qint64 bitov)
{
    return QByteArray(qsizetype((bitov + 7) / 8), '\0');
}

// The EOB runs (symbol 0xE0, coded 0, then 14 bits of the run less 16384) over `blokov` blocks,
// the last run of at least 16384 covering more than is left, as the decoder allows.
QByteArray BehyEob(int blokov)
{
    QByteArray d;
    quint32 akumulator = 0;
    int bitov = 0;
    const auto pridaj = [&](quint32 hodnota, int dlzka) {
        akumulator = akumulator << dlzka | hodnota;
        bitov += dlzka;
        while (bitov >= 8) {
            const char b = char((akumulator >> (bitov - 8)) & 0xff);
            // A data byte FF must be followed by 00, or a decoder would read it as a marker.
            d += b;
            if (uchar(b) == 0xff)
                d += '\0';
            bitov -= 8;
        }
    };
    // For 40000 blocks the first run is 32767, its 14 bits all ones; 7233 are left, so the second
    // is the least, 16384, its bits all zero.
    for (int zostava = blokov; zostava > 0; zostava -= 32767) {
        pridaj(0, 1);
        pridaj(quint32(qBound(16384, zostava, 32767) - 16384), 14);
    }
    // The last byte is filled up with ones, through pridaj so that the stuffing rule holds here
    // too.
    if (bitov > 0)
        pridaj((1u << (8 - bitov)) - 1, 8 - bitov);
    return d;
}
} // namespace

QByteArray JpegPoZlozkach(QSize velkost)
{
    QByteArray j = Zaciatok(0xc0, velkost, 3) + JednaTabulka(0, 0) + JednaTabulka(1, 0);
    // Each block takes two bits: DC code 0 for no difference and AC code 0 for end of block. At 64
    // x 64 that is 128 bits, 16 bytes a scan.
    for (int c = 1; c <= 3; ++c)
        j += Sken({c}, 0, 63, 0, 0) + Nuly(2 * qint64(Blokov(velkost)));
    return j + QByteArray("\xff\xd9", 2);
}

QByteArray PostupnyJpeg(QSize velkost, int zloziek, int skenov)
{
    QByteArray j = Zaciatok(0xc2, velkost, zloziek) + JednaTabulka(0, 0) + JednaTabulka(1, 0xe0);
    j += zloziek == 1 ? Sken({1}, 0, 0, 0, 0) : Sken({1, 2, 3}, 0, 0, 0, 0);
    j += Nuly(qint64(zloziek) * Blokov(velkost));
    // The same data serves first and refining scans, since blocks without nonzero coefficients
    // carry no correction bits.
    const QByteArray behy = BehyEob(Blokov(velkost));
    for (int s = 1; s < skenov; ++s) {
        // Coefficient k of component c, from bit 13 down to bit 0: 14 scans.
        const int i = (s - 1) % (zloziek * 63 * 14);
        // For s = 16, i is 15: component 1, coefficient 2, bit 12, sent with ah 13 and al 12. Bit
        // 13 opens a coefficient, so its ah is 0.
        const int c = i / (63 * 14) + 1, k = i / 14 % 63 + 1, bit = 13 - i % 14;
        j += Sken({c}, k, k, bit == 13 ? 0 : bit + 1, bit) + behy;
    }
    return j + QByteArray("\xff\xd9", 2);
}

QByteArray SKomentarmi(const QByteArray& jpeg, qint64 bajtov)
{
    QByteArray j = jpeg.left(2);
    j.reserve(qsizetype(jpeg.size() + bajtov + bajtov / 65533 * 4 + 4));
    const QByteArray plny = Usek(0xfe, QByteArray(65533, 'c'));
    // Only the text counts towards bajtov, not the four bytes that head each piece: 100000 becomes
    // 65533 and 34467.
    for (; bajtov >= 65533; bajtov -= 65533)
        j += plny;
    if (bajtov > 0)
        j += Usek(0xfe, QByteArray(qsizetype(bajtov), 'c'));
    return j + jpeg.mid(2);
}

namespace {
quint32 Crc32(const QByteArray& d)
{
    quint32 crc = 0xffffffffu;
    for (char c : d) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}
} // namespace

QByteArray STextom(const QByteArray& png, int kuskov, int bajtov)
{
    // qCompress's zlib stream follows its 4 bytes of the length.
    const QByteArray data = QByteArray("Comment\0\0", 9) + qCompress(QByteArray(bajtov, ' '), 9).mid(4);
    char dlzka[4];
    qToBigEndian<quint32>(quint32(data.size()), dlzka);
    // The CRC covers type and data, the length field the data alone, so the type is joined on only
    // after the length is taken.
    const QByteArray typADat = QByteArray("zTXt") + data;
    char crc[4];
    qToBigEndian<quint32>(Crc32(typADat), crc);
    const QByteArray kusok = QByteArray(dlzka, 4) + typADat + QByteArray(crc, 4);
    // The signature's 8 bytes and the 25 of IHDR, which must be the first chunk, make 33; the text
    // chunks go right after.
    QByteArray p = png.left(33);
    for (int i = 0; i < kuskov; ++i)
        p += kusok;
    return p + png.mid(33);
}
