// Set 3's scenery and the small drawings every creature uses: the four
// backgrounds above the label band, eyes, lines and rows of teeth.
#include "prehistoric.h"

namespace prehistoric_set {

// Must be called before anything else is painted: the sky or water fill and the band together
// cover the whole 100 by 100 face and would hide earlier work.
void background(QPainter &p, Scene scene)
{
    switch (scene) {
    // The braces around each case are required, since C++ does not allow a jump to a later label
    // past the initialised gradients and paths.
    case Scene::Land: {
        QLinearGradient g(0, 0, 0, kBand);
        g.setColorAt(0, QColor(200, 226, 236));
        g.setColorAt(1, QColor(246, 238, 210));
        p.fillRect(QRectF(0, 0, 100, kBand), g);
        // A far volcano and low hills, faint so the creature stays the subject.
        QPainterPath v;
        v.moveTo(52, 70);
        v.lineTo(70, 40);
        v.lineTo(76, 40);
        v.lineTo(98, 70);
        v.closeSubpath();
        p.fillPath(v, QColor(196, 200, 200));
        QPainterPath h;
        h.moveTo(0, 70);
        h.cubicTo(20, 62, 40, 66, 60, 68);
        h.cubicTo(80, 70, 90, 64, 100, 66);
        h.lineTo(100, kBand);
        h.lineTo(0, kBand);
        // The path is left open at the left edge; filling joins its end to its start by itself.
        p.fillPath(h, QColor(190, 210, 160));
        // The gradient starts at 74, the highest the ground curve's control points reach, so the
        // soil is shaded over its full depth.
        QLinearGradient gg(0, 74, 0, kBand);
        gg.setColorAt(0, QColor(200, 180, 130));
        gg.setColorAt(1, QColor(180, 150, 100));
        QPainterPath ground;
        ground.moveTo(0, 76);
        ground.cubicTo(30, 74, 70, 77, 100, 75);
        ground.lineTo(100, kBand);
        ground.lineTo(0, kBand);
        p.fillPath(ground, gg);
        break;
    }
    case Scene::Sky: {
        QLinearGradient g(0, 0, 0, kBand);
        g.setColorAt(0, QColor(150, 200, 240));
        g.setColorAt(1, QColor(250, 225, 190));
        p.fillRect(QRectF(0, 0, 100, kBand), g);
        break;
    }
    case Scene::Sea: {
        QLinearGradient g(0, 0, 0, kBand);
        g.setColorAt(0, QColor(170, 220, 240));
        g.setColorAt(1, QColor(60, 130, 180));
        p.fillRect(QRectF(0, 0, 100, kBand), g);
        // These settings outlast the call. A painter using this scene must choose its own pen and
        // brush before drawing directly.
        p.setPen(QPen(QColor(255, 255, 255, 110), 0.8));
        p.setBrush(Qt::NoBrush);
        for (QPointF b : { QPointF(12, 20), QPointF(16, 12), QPointF(88, 70), QPointF(92, 62) })
            p.drawEllipse(b, 1.6, 1.6);
        break;
    }
    case Scene::SeaFloor: {
        QLinearGradient g(0, 0, 0, kBand);
        g.setColorAt(0, QColor(120, 190, 210));
        g.setColorAt(1, QColor(70, 140, 170));
        p.fillRect(QRectF(0, 0, 100, kBand), g);
        QPainterPath sand;
        sand.moveTo(0, 72);
        sand.cubicTo(30, 68, 60, 74, 100, 70);
        sand.lineTo(100, kBand);
        sand.lineTo(0, kBand);
        p.fillPath(sand, QColor(225, 205, 160));
        break;
    }
    }
    // Shared by the four scenes. The dark rule goes on after the band's fill, which would
    // otherwise cover it.
    p.fillRect(QRectF(0, kBand, 100, 100 - kBand), QColor(247, 236, 205));
    p.fillRect(QRectF(0, kBand, 100, 0.9), QColor(150, 110, 60));
}

// The parts scale with r, and the pupil is shifted right, the way the creatures face. With r = 2
// the pupil has radius 1.2 and its centre 0.4 to the right, so it reaches 1.6 and stays inside the
// white.
void eye(QPainter &p, double x, double y, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x, y), r, r);
    p.setBrush(QColor(20, 15, 10));
    p.drawEllipse(QPointF(x + r * 0.2, y), r * 0.6, r * 0.6);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(x + r * 0.35, y - r * 0.3), r * 0.2, r * 0.2);
    p.restore();
}

// Needs at least one point, since the first is read without a check.
void line(QPainter &p, QColor c, double w, std::vector<QPointF> pts)
{
    p.save();
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without this a bent line would be filled with whatever brush the caller had set.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    p.drawPath(path);
    p.restore();
}

void teeth(QPainter &p, QPointF from, QPointF to, int n, double size, bool down)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 240));
    for (int i = 0; i < n; ++i) {
        // The cast avoids integer division, which would give 0 for every tooth. One tooth's end is
        // the next one's start, so the row has no gaps.
        const QPointF a = from + (to - from) * (double(i) / n);
        const QPointF b = from + (to - from) * (double(i + 1) / n);
        const QPointF tip = (a + b) / 2 + QPointF(0, down ? size : -size);
        p.drawPolygon(QPolygonF({ a, b, tip }));
    }
    p.restore();
}

} // namespace prehistoric_set
