/*
 * Supplies the steps from a painted face to a picture on disk: a callback is painted on an
 * enlarged canvas and scaled down, finished faces are joined into a strip, and an image is encoded
 * byte by byte as a BMP. Emoji are rendered and cropped to images that can be recoloured, mirrored
 * and fitted into a box while a face is painted. The loaded font families are the shared state, so
 * loadFonts() has to run before glyph(). Face names come from a built-in resource, and a wrong
 * count ends the program.
 */
#include "common.h"
#include "mena_kariet.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>
#include <algorithm>

namespace {

Fonts g_fonts;

// The value is put in little-endian order before its raw bytes are appended, so the output is the
// same on any host: put32 of 54 gives the bytes 36 00 00 00 in hex.
void put16(QByteArray &b, quint16 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char *>(&v), 2); }
void put32(QByteArray &b, quint32 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char *>(&v), 4); }

// An empty result stands for failure, whether the font can't be added or it holds no family;
// loadFonts() tests for that.
QString loadFamily(const QString &file)
{
    int id = QFontDatabase::addApplicationFont(file);
    if (id < 0)
        return QString();
    const QStringList fams = QFontDatabase::applicationFontFamilies(id);
    return fams.isEmpty() ? QString() : fams.first();
}

} // namespace

bool writeBmp24(const QImage &src, const QString &path)
{
    // RGB32 guarantees one QRgb per pixel, which the cast of each scan line below relies on.
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16, while 1800 needs 5400
    // and gets no padding.
    const int rowBytes = (w * 3 + 3) & ~3;
    const quint32 dataSize = quint32(rowBytes) * quint32(h);

    QByteArray b;
    b.reserve(54 + int(dataSize));
    // BITMAPFILEHEADER
    b.append("BM", 2);
    put32(b, 54 + dataSize);
    put16(b, 0); put16(b, 0);
    put32(b, 54);                 // pixel data follows the two headers
    // BITMAPINFOHEADER
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(h));         // positive height: bottom-up rows
    put16(b, 1);                  // planes
    put16(b, 24);                 // bits per pixel
    put32(b, 0);                  // BI_RGB, no compression
    put32(b, dataSize);
    put32(b, 2835); put32(b, 2835); // 72 dpi
    put32(b, 0); put32(b, 0);     // no palette
    // The last image row is written first, to match the positive height in the header.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        int n = 0;
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(line[x])));
            b.append(char(qGreen(line[x])));
            b.append(char(qRed(line[x])));
            n += 3;
        }
        for (; n < rowBytes; ++n)
            b.append('\0');
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(b) == b.size();
}

QImage renderFace(const FacePainter &paint, int scale)
{
    const int side = kFace * scale;
    QImage big(side * kSuper, side * kSuper, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::white);
    {
        // The inner scope ends the painter before the canvas is read for scaling.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(kSuper * scale, kSuper * scale);
        paint(p);
    }
    return big.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage makeStrip(const std::vector<QImage> &faces, int scale)
{
    const int side = kFace * scale;
    QImage strip(side * kFaces, side, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    // Faces past kFaces are ignored and missing ones leave white cells. Faces aren't resized here,
    // so each must have been rendered at the same scale.
    for (size_t i = 0; i < faces.size() && i < size_t(kFaces); ++i)
        p.drawImage(int(i) * side, 0, faces[i]);
    return strip;
}

bool loadFonts(Fonts &f)
{
    f.emoji = loadFamily("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
    f.sansBold = loadFamily("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    f.condBold = loadFamily("/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf");
    // Stored even when a family is missing; only the return value tells the caller.
    g_fonts = f;
    return !f.emoji.isEmpty() && !f.sansBold.isEmpty() && !f.condBold.isEmpty();
}

const Fonts &fonts() { return g_fonts; }

QImage glyph(const QString &text)
{
    const int size = 360;
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font(g_fonts.emoji);
        font.setPixelSize(220);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    }
    // The box starts inside out, so x1 stays -1 if no pixel is visible, and a null image is
    // returned.
    int x0 = size, y0 = size, x1 = -1, y1 = -1;
    for (int y = 0; y < size; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < size; ++x) {
            // Nearly transparent pixels don't widen the crop.
            if (qAlpha(line[x]) > 8) {
                x0 = std::min(x0, x); x1 = std::max(x1, x);
                y0 = std::min(y0, y); y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return QImage();
    return img.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QImage silhouette(const QImage &img, const QColor &colour)
{
    return recolour(img, [&](const QColor &) { return colour; });
}

QImage recolour(const QImage &src, const std::function<QColor(const QColor &)> &f)
{
    // Without premultiplied alpha, f sees a half-transparent red as full red, not as a darkened
    // one.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0)
                continue;
            QColor c = f(QColor(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
            line[x] = qRgba(c.red(), c.green(), c.blue(), a);
        }
    }
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage mirrored(const QImage &img)
{
    return img.mirrored(true, false);
}

QRectF drawFitted(QPainter &p, const QImage &img, const QRectF &box, Qt::Alignment align)
{
    if (img.isNull())
        return QRectF();
    // The smaller ratio keeps the whole image inside: 200 x 100 in a 50 x 50 box gives 0.25, so 50
    // x 12.5, centred 18.75 down.
    const double s = std::min(box.width() / img.width(), box.height() / img.height());
    const double w = img.width() * s, h = img.height() * s;
    double x = box.left() + (box.width() - w) / 2;
    double y = box.top() + (box.height() - h) / 2;
    if (align & Qt::AlignLeft) x = box.left();
    if (align & Qt::AlignRight) x = box.right() - w;
    if (align & Qt::AlignTop) y = box.top();
    if (align & Qt::AlignBottom) y = box.bottom() - h;
    const QRectF r(x, y, w, h);
    p.drawImage(r, img);
    return r;
}

QStringList faceNames(const QString &strip)
{
    QFile file(QStringLiteral(":/mena-kariet.txt"));
    const QStringList names = file.open(QIODevice::ReadOnly)
        ? CitajMenaKariet(file.readAll()).value(strip) : QStringList();
    // An unreadable resource and an unknown strip both give an empty list, so they end here too.
    if (names.size() != kFaces) {
        std::fprintf(stderr, "mena-kariet.txt: %s has %d face names, want %d\n",
                     qPrintable(strip), int(names.size()), kFaces);
        std::exit(1);
    }
    return names;
}
