// The drawing surface the board paints on. It keeps its pen and brush colours between calls,
// as the board relies on the white it sets once when it is built.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

using TBitmap = QImage;

class TCanvas {
public:
    explicit TCanvas(QImage& povrch) : povrch_(povrch) {}

    struct { QColor Color = Qt::black; } Pen;
    struct { QColor Color = Qt::white; } Brush;

    // Draws `obrazok` at its own size with its top-left corner at (x, y), clipped to the
    // surface; a missing or empty picture draws nothing.
    void Draw(int x, int y, const TBitmap* obrazok);
    // Outlines with the pen and fills with the brush the pixels x1 .. x2-1 by y1 .. y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const QRect& r);
    // `povrch` becomes the surface as it stands, without a copy.
    void Nahrad(QImage povrch);

    const QImage& Povrch() const { return povrch_; }
    // Device pixels to a pixel of the surface; coordinates are always in pixels.
    qreal Pomer() const { return povrch_.devicePixelRatio(); }

    // Called after every drawing operation, so whoever shows the surface can refresh it.
    std::function<void()> PriZmene;

    // A white surface of `velkost` pixels at `pomer` device pixels to a pixel.
    static QImage BielyPovrch(QSize velkost, qreal pomer);

private:
    void Zmenene();

    QImage& povrch_;
};
