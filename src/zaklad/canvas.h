// The drawing surface the board paints on. It keeps its pen and brush colours between calls,
// as the board relies on the white it sets once when it is built.
//
// A canvas may wait for its surface (Odloz): white, of a given size and ratio, not yet made.
// What is drawn meanwhile is noted, and the window's first paint draws the notes straight onto
// the screen (Ukaz), so the board that stands before the first frame costs no surface: making
// one touches a megabyte and a half of fresh memory, several milliseconds of a start. The surface
// is made, the notes drawn on it, as soon as its pixels are asked for (Povrch), something is
// drawn after that first paint, or the paint is at a ratio that is not whole. Every pixel is the
// same either way.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

using TBitmap = QImage;

class TCanvas {
public:
    explicit TCanvas(QImage& povrch) : povrch_(povrch) {}

    struct { QColor Color = Qt::black; } Pen;
    struct { QColor Color = Qt::white; } Brush;

    // Draws `obrazok` at its own size with its top-left corner at (x, y), clipped to the
    // surface; a missing or empty picture draws nothing. The picture is shared, not copied,
    // while the drawing waits for the surface.
    void Draw(int x, int y, const TBitmap* obrazok);
    // Outlines with the pen and fills with the brush the pixels x1 .. x2-1 by y1 .. y2-1.
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(const QRect& r);

    // Drops the surface and what was drawn: from now on it is white, `velkost` pixels at
    // `pomer` device pixels to a pixel, and not made until it is needed.
    void Odloz(QSize velkost, qreal pomer);
    // `povrch` becomes the surface as it stands, without a copy.
    void Nahrad(QImage povrch);
    bool Odlozeny() const { return odlozeny_.has_value(); }
    // The surface's size in pixels, made or waiting.
    QSize Velkost() const
    {
        return odlozeny_ ? odlozeny_->velkost : povrch_.deviceIndependentSize().toSize();
    }

    // The surface, made now if it was not yet.
    const QImage& Povrch() const;
    // Device pixels to a pixel of the surface; coordinates are always in pixels.
    qreal Pomer() const { return odlozeny_ ? odlozeny_->pomer : povrch_.devicePixelRatio(); }
    // Paints the surface with its top-left corner at the painter's origin, in pixels, as the
    // window shows it.
    void Ukaz(QPainter& p);

    // Called after every drawing operation, so whoever shows the surface can refresh it.
    std::function<void()> PriZmene;

    // A white surface of `velkost` pixels at `pomer` device pixels to a pixel.
    static QImage BielyPovrch(QSize velkost, qreal pomer);

private:
    using Krok = std::function<void(QPainter&)>;
    struct Odlozene {
        QSize velkost;
        qreal pomer = 1;
        std::vector<Krok> kroky;
        bool ukazane = false;
    };

    void Kresli(Krok krok);
    void Vytvor() const;
    void Zmenene();

    QImage& povrch_;
    mutable std::optional<Odlozene> odlozeny_;
};
