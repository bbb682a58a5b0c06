// Set 2's scenery: skies, meadows, hills, sun and clouds, grass and small flowers
// scattered from a fixed seed, and the stems, leaves and flower heads that the
// flower and animal faces share; the rainbow is all scenery.
#include "meadow.h"

#include <cmath>

namespace meadow_set {

namespace {

const QColor kStem(60, 130, 50);

} // namespace

// Paints from 0 down to `to` and leaves the rest alone; a caller that passes less than 100 has to
// cover what lies below.
void sky(QPainter &p, QColor top, QColor bottom, double to)
{
    QLinearGradient g(0, 0, 0, to);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 100, to), g);
}

// The edge is a gentle wave that stays between horizon - 3 and horizon + 4, so what is painted
// behind must reach that far down. The far colour lies at the horizon and the near one at the
// bottom.
void meadow(QPainter &p, double horizon, QColor near, QColor far)
{
    QLinearGradient g(0, horizon, 0, 100);
    g.setColorAt(0, far);
    g.setColorAt(1, near);
    QPainterPath land;
    land.moveTo(0, horizon + 3);
    land.cubicTo(30, horizon - 3, 65, horizon + 4, 100, horizon - 1);
    land.lineTo(100, 100);
    land.lineTo(0, 100);
    land.closeSubpath();
    p.fillPath(land, g);
}

// Both control points lie at `top`, but such a curve rises just three quarters of the way: a top
// of 46 gives a crest at 59.5. The feet stand on the bottom edge at x0 and x1.
void hill(QPainter &p, double x0, double x1, double top, QColor c)
{
    QPainterPath h;
    h.moveTo(x0, 100);
    h.cubicTo(x0 + (x1 - x0) * 0.25, top, x0 + (x1 - x0) * 0.75, top, x1, 100);
    h.closeSubpath();
    p.fillPath(h, c);
}

void sun(QPainter &p, QPointF c, double r, bool rays)
{
    p.save();
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 250, 200, 200));
    // Alpha reaches 0 exactly at the rim of the glow, so no edge shows.
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    if (rays) {
        p.setPen(QPen(QColor(255, 205, 40), r * 0.22, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            // Twelve rays, 30 degrees apart, that start clear of the disc: for r = 8, from 10.4 to
            // 14, within the glow of 17.6.
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.3,
                       c + QPointF(std::cos(a), std::sin(a)) * r * 1.75);
        }
    }
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 245, 140));
    g.setColorAt(1, QColor(255, 190, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

void cloud(QPainter &p, QPointF c, double s)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(c + QPointF(-s * 0.9, s * 0.15), s * 0.7, s * 0.5);
    p.drawEllipse(c + QPointF(0, -s * 0.15), s * 0.85, s * 0.7);
    p.drawEllipse(c + QPointF(s * 0.9, s * 0.15), s * 0.7, s * 0.5);
    // The bar ends at 0.65 s below c, level with the side puffs, which gives the cloud a flat
    // base.
    p.drawRoundedRect(QRectF(c.x() - s * 1.4, c.y(), s * 2.8, s * 0.65), s * 0.3, s * 0.3);
    p.restore();
}

// The seed fixes the picture: the numbers are drawn in the order x, y, height, lean, so a changed
// order or an extra draw alters every later blade.
void grass(QPainter &p, quint32 seed, double y0, double y1, int n, QColor c)
{
    Lcg rnd(seed);
    p.save();
    for (int i = 0; i < n; ++i) {
        const double x = rnd.uniform(-2, 102), y = rnd.uniform(y0, y1);
        // Blades grow towards the viewer: the factor runs from 0.6 at y0 to 1.2 at y1, so heights
        // go from 1.8 to 4.2 at the back and 3.6 to 8.4 in front. The max keeps the division valid
        // when y0 equals y1.
        const double h = rnd.uniform(3, 7) * (0.6 + 0.6 * (y - y0) / std::max(1.0, y1 - y0));
        const double lean = rnd.uniform(-2, 2);
        p.setPen(QPen(i % 3 ? c : c.lighter(125), 0.7, Qt::SolidLine, Qt::RoundCap));
        QPainterPath b;
        b.moveTo(x, y);
        b.quadTo(x + lean * 0.3, y - h * 0.6, x + lean, y - h);
        p.drawPath(b);
    }
    p.restore();
}

// The caller must pass at least one colour and an area with some height, as both are divided by.
void tinyFlowers(QPainter &p, quint32 seed, QRectF area, int n, std::vector<QColor> colours)
{
    Lcg rnd(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const QPointF c(rnd.uniform(area.left(), area.right()), rnd.uniform(area.top(), area.bottom()));
        // Flowers lower down look nearer: the radius goes from 0.8 at the top of the area to 2.2
        // at the bottom.
        const double r = 0.8 + 1.4 * (c.y() - area.top()) / area.height();
        p.setBrush(colours[i % colours.size()]);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5 + i;
            p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * r * 0.7, r * 0.55, r * 0.55);
        }
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c, r * 0.35, r * 0.35);
    }
    p.restore();
}

void stem(QPainter &p, QPointF base, QPointF top, double width, double bend)
{
    p.save();
    p.setPen(QPen(kStem, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(base);
    // The curve itself moves sideways by half of `bend`: 4 shifts the middle by 2 to the right,
    // and a negative value shifts it to the left.
    s.quadTo((base + top) / 2 + QPointF(bend, 0), top);
    p.drawPath(s);
    p.restore();
}

void leaf(QPainter &p, QPointF base, double angleDeg, double len, double width, QColor c)
{
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
    // Each side bulges to half of its control point, so `width` is the leaf's full thickness at
    // its widest. The leaf lies along x before the turn, and negative angles raise its tip.
    l.quadTo(len * 0.45, -width, len, 0);
    l.quadTo(len * 0.45, width, 0, 0);
    QLinearGradient g(0, -width, 0, width);
    g.setColorAt(0, c.lighter(120));
    g.setColorAt(1, c.darker(125));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(l);
    p.setPen(QPen(c.darker(150), len * 0.03));
    p.drawLine(QPointF(len * 0.05, 0), QPointF(len * 0.85, 0));
    p.restore();
}

// A daisy-like flower head of `n` petals around a round centre.
void blossom(QPainter &p, QPointF c, double r, int n, QColor petal, QColor centre,
             double centreFrac, double petalWidth, double rot)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    p.setPen(QPen(petal.darker(130), r * 0.02));
    for (int i = 0; i < n; ++i) {
        p.save();
        p.rotate(i * 360.0 / n);
        QPainterPath pe;
        pe.moveTo(0, 0);
        pe.cubicTo(r * petalWidth, -r * 0.35, r * petalWidth * 0.9, -r * 0.95, 0, -r);
        pe.cubicTo(-r * petalWidth * 0.9, -r * 0.95, -r * petalWidth, -r * 0.35, 0, 0);
        // The gradient is in the petal's turned frame, so each petal shades from its root to its
        // tip whichever way it points.
        QLinearGradient g(0, 0, 0, -r);
        g.setColorAt(0, petal.darker(112));
        g.setColorAt(1, petal.lighter(108));
        p.setBrush(g);
        p.drawPath(pe);
        p.restore();
    }
    // The centre comes after the petals, since they all start at the same point and it hides where
    // they meet.
    QRadialGradient g(QPointF(-r * 0.08, -r * 0.08), r * centreFrac);
    g.setColorAt(0, centre.lighter(130));
    g.setColorAt(1, centre.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r * centreFrac, r * centreFrac);
    p.restore();
}

void rainbowFace(QPainter &p)
{
    sky(p, QColor(90, 160, 235), QColor(200, 230, 250));
    const QColor bands[] = { QColor(230, 50, 50), QColor(250, 140, 30), QColor(250, 220, 40),
                             QColor(70, 180, 70), QColor(50, 120, 220), QColor(120, 70, 190) };
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        // The radii step by 5 and the pen is 5.2 wide, so neighbouring bands overlap by 0.2 and no
        // sky shows between them.
        p.setPen(QPen(bands[i], 5.2, Qt::SolidLine, Qt::FlatCap));
        const double r = 44 - i * 5;
        p.drawArc(QRectF(50 - r, 78 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    // The clouds go over the arcs, so they hide the flat-cut outer feet.
    cloud(p, QPointF(14, 74), 9);
    cloud(p, QPointF(86, 74), 9);
    meadow(p, 80);
    tinyFlowers(p, 101, QRectF(0, 84, 100, 14), 20, { QColor(255, 255, 255), QColor(250, 210, 40) });
}

} // namespace meadow_set
