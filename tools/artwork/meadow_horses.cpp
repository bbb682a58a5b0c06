// Set 2's horses: the horse and horse-head glyphs of the emoji font, one horse
// recoloured white and one black, in meadows by day and at sunset.
#include "meadow.h"

#include <algorithm>

namespace meadow_set {

namespace {

// Works from the grey level alone, so the glyph's own hues vanish while its shading stays.
QImage whiteHorse()
{
    return recolour(glyph("\U0001F40E"), [](const QColor &c) {
        const int l = qGray(c.rgb());
        // Dark details keep their darkness, with a touch of blue; through the ramp below, a level
        // of 60 would already come out as 186.
        if (l < 60)
            return QColor(l, l, l + 10);
        // A grey of 175 becomes 250, and each step away from it counts just 0.55, which flattens
        // the shading: 100 gives 208. The upper clamp is needed as 255 would give 294.
        const int v = std::clamp(int(250 - (175 - l) * 0.55), 150, 252);
        return QColor(v - 3, v - 1, v);
    });
}

// Squeezes the grey range 0 to 255 into 18 to 89 in whole numbers, so the horse is dark but its
// shading still shows; red is a little stronger for warmth.
QImage blackHorse()
{
    return recolour(glyph("\U0001F40E"), [](const QColor &c) {
        const int l = qGray(c.rgb());
        const int v = 18 + l * 28 / 100;
        return QColor(v + 4, v, v - 2 < 0 ? 0 : v - 2);
    });
}

} // namespace

void whiteHorseFace(QPainter &p)
{
    sky(p, QColor(120, 180, 240), QColor(215, 235, 250), 60);
    cloud(p, QPointF(22, 16), 7);
    cloud(p, QPointF(78, 24), 5);
    meadow(p, 50);
    tinyFlowers(p, 11, QRectF(2, 52, 96, 16), 26, { QColor(250, 250, 250), QColor(250, 210, 40), QColor(230, 70, 110), QColor(150, 110, 230) });
    drawFitted(p, mirrored(whiteHorse()), QRectF(10, 18, 80, 62));
    // A second band of flowers, from y = 80 where the horse's box ends, goes in front of it; the
    // first lies behind. A different seed keeps the two from repeating each other.
    tinyFlowers(p, 12, QRectF(2, 80, 96, 18), 24, { QColor(250, 250, 250), QColor(250, 210, 40), QColor(230, 60, 70), QColor(150, 110, 230) });
    grass(p, 13, 82, 100, 60);
}

void brownHorseFace(QPainter &p)
{
    sky(p, QColor(90, 160, 235), QColor(200, 230, 250), 70);
    sun(p, QPointF(80, 18), 8);
    hill(p, -30, 70, 46, QColor(120, 190, 90));
    hill(p, 30, 140, 52, QColor(100, 175, 75));
    meadow(p, 74, QColor(80, 160, 60), QColor(110, 180, 75));
    drawFitted(p, glyph("\U0001F40E"), QRectF(6, 28, 76, 62));
    // The blades start at 86 and the horse's box ends at 90, so they cover its hooves.
    grass(p, 21, 86, 100, 50);
}

void blackHorseFace(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 72);
    g.setColorAt(0, QColor(80, 70, 150));
    g.setColorAt(0.55, QColor(240, 120, 80));
    g.setColorAt(1, QColor(255, 210, 110));
    p.fillRect(QRectF(0, 0, 100, 72), g);
    // The sun reaches down to y = 77, and the meadow painted over it cuts off the lower part,
    // which makes it set.
    sun(p, QPointF(30, 64), 13, false);
    meadow(p, 70, QColor(60, 100, 40), QColor(110, 120, 50));
    drawFitted(p, mirrored(blackHorse()), QRectF(14, 20, 78, 64));
    grass(p, 31, 84, 100, 50, QColor(40, 80, 30));
}

void horseHeadFace(QPainter &p)
{
    sky(p, QColor(255, 236, 170), QColor(255, 250, 225));
    const QImage head = glyph("\U0001F434");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 200, 100));
    p.drawEllipse(QPointF(50, 112), 70, 36);
    drawFitted(p, head, QRectF(12, 8, 76, 80));
    // Seven flowers in a row, by turns yellow at y = 92 and white at 88, over the lower edge of
    // the head.
    for (int i = 0; i < 7; ++i)
        blossom(p, QPointF(8 + i * 14, 92 - (i % 2) * 4), 6, 10, i % 2 ? QColor(255, 255, 255) : QColor(255, 215, 50),
                QColor(240, 170, 20), 0.3, 0.3, i * 9);
}

} // namespace meadow_set
