// Shared helpers of the artwork generator: the BMP writer, supersampled faces,
// the face names, glyph loading and recolouring, and a seeded generator for
// scattered details. The tube modeller of set 3 is in tube.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// A face is 100 x 100 pixels; a set is 18 faces side by side.
constexpr int kFace = 100;
constexpr int kFaces = 18;
// Faces are painted this many times larger and scaled down, which gives
// smooth edges without depending on the antialiasing of small shapes.
constexpr int kSuper = 4;

// Writes img as an uncompressed 24-bit BMP (BITMAPINFOHEADER, BI_RGB,
// bottom-up rows padded to 4 bytes). Returns false if the file can't be written.
bool writeBmp24(const QImage &img, const QString &path);

// Paints one face: `paint` draws in 0..100 coordinates on a kSuper times
// larger canvas, which is then averaged down to 100 x 100, or to 200 x 200
// for the double-size pictures of high-density screens (scale 2).
using FacePainter = std::function<void(QPainter &)>;
QImage renderFace(const FacePainter &paint, int scale = 1);

// The names of a set's faces in strip order, from obrazky/mena-kariet.txt (built in), which
// the game reads too. Ends the generator unless the set has exactly kFaces names.
QStringList faceNames(const QString &strip);

// The entry of `table` whose `name` is `name`: a face is painted from its name, so the strip
// follows the names file. Ends the generator when no entry has that name.
template <class T, std::size_t N>
const T &byName(const T (&table)[N], const QString &name)
{
    for (const T &entry : table)
        if (name == QString::fromUtf8(entry.name))
            return entry;
    std::fprintf(stderr, "no picture for the face name %s\n", qPrintable(name));
    std::exit(1);
}

// Places the faces side by side into one strip of kFaces faces.
QImage makeStrip(const std::vector<QImage> &faces, int scale = 1);

// Font families loaded from the Debian font files; set by loadFonts().
struct Fonts {
    QString emoji;      // Noto Color Emoji
    QString sansBold;   // DejaVu Sans Bold
    QString condBold;   // DejaVu Sans Condensed Bold
};
bool loadFonts(Fonts &fonts);
const Fonts &fonts();

// The emoji glyph rendered large, cropped to its visible pixels.
QImage glyph(const QString &text);
// Copy of img with every pixel set to `colour`, keeping the alpha: a silhouette.
QImage silhouette(const QImage &img, const QColor &colour);
// Copy of img with each pixel passed through `f` (alpha kept).
QImage recolour(const QImage &img, const std::function<QColor(const QColor &)> &f);
QImage mirrored(const QImage &img);
// Draws img scaled to fit `box` keeping its aspect ratio; `align` as for text.
QRectF drawFitted(QPainter &p, const QImage &img, const QRectF &box,
                  Qt::Alignment align = Qt::AlignCenter);

// A small linear congruential generator, so scattered details come out the
// same on every run and every machine.
class Lcg {
public:
    explicit Lcg(quint32 seed) : state_(seed) {}
    quint32 next() { state_ = state_ * 1664525u + 1013904223u; return state_ >> 8; }
    double uniform(double lo, double hi) { return lo + (hi - lo) * (next() % 100000) / 100000.0; }
private:
    quint32 state_;
};
