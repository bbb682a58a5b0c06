/*
 * Collects the parts of a body piece as painter paths and paints them so that they read as one
 * shape. The shape methods append to the shared list and return the piece, so calls can be
 * chained; nothing is painted until draw goes over the list.
 */
#include "tube.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// The curve runs from b at t = 0 to c at t = 1, while a and d only bend it. The radius is
// interpolated like the coordinates and can undershoot, hence the floor: radii 10, 1, 1, 10 give
// -0.125 at t = 0.5.
Node catmull(const Node &a, const Node &b, const Node &c, const Node &d, double t)
{
    auto cr = [t](double p0, double p1, double p2, double p3) {
        const double t2 = t * t, t3 = t2 * t;
        return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2
                      + (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
    };
    return { cr(a.x, b.x, c.x, d.x), cr(a.y, b.y, c.y, d.y),
             std::max(0.05, cr(a.r, b.r, c.r, d.r)) };
}

} // namespace

Piece &Piece::tube(const std::vector<Node> &n, int steps)
{
    if (n.empty())
        return *this;
    std::vector<Node> pts;
    if (n.size() == 1) {
        pts.push_back(n[0]);
    } else {
        for (size_t i = 0; i + 1 < n.size(); ++i) {
            // The first and last spans lack an outer neighbour, so the end node stands in for it.
            const Node &a = n[i == 0 ? 0 : i - 1];
            const Node &d = n[std::min(i + 2, n.size() - 1)];
            // Stops short of t = 1, which is the next span's t = 0; three nodes at 8 steps give 17
            // circles with the last node.
            for (int s = 0; s < steps; ++s)
                pts.push_back(catmull(a, n[i], n[i + 1], d, double(s) / steps));
        }
        pts.push_back(n.back());
    }
    for (size_t i = 0; i < pts.size(); ++i) {
        QPainterPath c;
        c.addEllipse(QPointF(pts[i].x, pts[i].y), pts[i].r, pts[i].r);
        pieces.push_back(c);
        if (i + 1 < pts.size()) {
            const Node &a = pts[i], &b = pts[i + 1];
            double dx = b.x - a.x, dy = b.y - a.y;
            const double len = std::hypot(dx, dy);
            // Coinciding centres give no direction to divide by, so only the joining quadrilateral
            // is left out.
            if (len < 1e-6)
                continue;
            dx /= len; dy /= len;
            const double nx = -dy, ny = dx;
            QPainterPath q;
            q.moveTo(a.x + nx * a.r, a.y + ny * a.r);
            q.lineTo(b.x + nx * b.r, b.y + ny * b.r);
            q.lineTo(b.x - nx * b.r, b.y - ny * b.r);
            q.lineTo(a.x - nx * a.r, a.y - ny * a.r);
            q.closeSubpath();
            pieces.push_back(q);
        }
    }
    return *this;
}

Piece &Piece::ellipse(double cx, double cy, double rx, double ry, double angleDeg)
{
    QPainterPath e;
    e.addEllipse(QPointF(0, 0), rx, ry);
    // The rotation acts on the points before the translation, so the ellipse turns about its own
    // centre.
    QTransform t;
    t.translate(cx, cy);
    t.rotate(angleDeg);
    pieces.push_back(t.map(e));
    return *this;
}

Piece &Piece::polygon(const std::vector<QPointF> &pts)
{
    QPainterPath q;
    if (pts.empty())
        return *this;
    q.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        q.lineTo(pts[i]);
    q.closeSubpath();
    pieces.push_back(q);
    return *this;
}

Piece &Piece::path(const QPainterPath &pp)
{
    pieces.push_back(pp);
    return *this;
}

void Piece::draw(QPainter &p) const
{
    p.save();
    if (outline.isValid()) {
        // The pen is centred on the path and the fill later covers its inner half, so a width of
        // 1.2 needs a 2.4 pen.
        p.setPen(QPen(outline, 2 * outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(outline);
        for (const auto &piece : pieces)
            p.drawPath(piece);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    for (const auto &piece : pieces)
        p.drawPath(piece);
    p.restore();
}
