// Set 3's creatures of the sea: the plesiosaurus and the ichthyosaurus in open
// water, the trilobite and the ammonite on the sea floor.
#include "prehistoric.h"

#include <cmath>

namespace prehistoric_set {

// Far flippers, body, pale belly, near flippers: this order puts the belly over the body but
// leaves the near flippers in front of it.
void plesiosaurus(QPainter &p)
{
    background(p, Scene::Sea);
    const QColor c(96, 124, 150);
    piece(c.darker(125)).ellipse(34, 64, 10, 3.5, 30).ellipse(56, 64, 11, 3.8, 30).draw(p);
    piece(c).ellipse(44, 58, 20, 11)
        .tube({ { 26, 58, 6 }, { 14, 60, 3 }, { 5, 62, 1 } })
        .tube({ { 60, 54, 7 }, { 68, 44, 5 }, { 74, 32, 4 }, { 78, 23, 3.6 } })
        .tube({ { 78, 21, 4.5 }, { 86, 21, 3.5 }, { 93, 23, 2 } })
        .draw(p);
    p.setPen(Qt::NoPen);
    // The belly is drawn straight with the painter, so its brush is set by hand, and the pen is
    // off to avoid the outline left by the scene's bubbles.
    p.setBrush(c.lighter(130));
    p.drawEllipse(QPointF(46, 63), 15, 3.5);
    piece(c).ellipse(38, 69, 12, 4, 25).ellipse(60, 69, 12, 4, 25).draw(p);
    line(p, ol(c), 0.7, { QPointF(84, 23.5), QPointF(93, 23.5) });
    eye(p, 82, 19.5, 1.4);
}

void ichthyosaurus(QPainter &p)
{
    background(p, Scene::Sea);
    const QColor c(70, 110, 164);
    QPainterPath tail;
    tail.moveTo(16, 46);
    tail.lineTo(6, 24);
    tail.quadTo(12, 40, 13, 48);
    tail.quadTo(11, 58, 4, 70);
    tail.lineTo(17, 50);
    tail.closeSubpath();
    Piece back = piece(c);
    // Tail and back fin are painted before the body, whose upper edge then hides the fin's base at
    // y = 40 and the root of the tail.
    back.path(tail).polygon({ QPointF(38, 40), QPointF(48, 24), QPointF(56, 40) });
    back.draw(p);
    piece(c.darker(125)).ellipse(30, 56, 6, 2.4, 30).draw(p);
    piece(c).tube({ { 14, 48, 2.5 }, { 26, 48, 7 }, { 42, 48, 12 }, { 58, 48, 11 }, { 72, 48, 7 }, { 80, 49, 4 }, { 95, 50, 1.4 } }).draw(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 226, 236));
    QPainterPath belly;
    // Two curves between the same end points make a crescent. The first sags to about y = 58.6 in
    // the middle, the second returns at about 55.3, leaving some 3 units of pale colour that thin
    // out to points.
    belly.moveTo(24, 52);
    belly.cubicTo(40, 62, 66, 60, 84, 51);
    belly.cubicTo(66, 56, 40, 57, 24, 52);
    p.drawPath(belly);
    piece(c).ellipse(58, 60, 10, 3, 30).draw(p);
    line(p, ol(c), 0.7, { QPointF(76, 50), QPointF(95, 50) });
    eye(p, 74, 45.5, 2.6);
}

void trilobite(QPainter &p)
{
    background(p, Scene::SeaFloor);
    const QColor c(150, 112, 82);
    // Head shield with its curved-back spines.
    Piece shell = piece(c);
    QPainterPath head;
    head.moveTo(24, 30);
    head.cubicTo(24, 8, 76, 8, 76, 30);
    head.closeSubpath();
    shell.path(head)
        .polygon({ QPointF(24, 28), QPointF(29, 30), QPointF(20, 58) })
        .polygon({ QPointF(76, 28), QPointF(71, 30), QPointF(80, 58) });
    for (int i = 0; i < 9; ++i) {
        // Nine plates, narrowing towards the tail: the first is 50 wide at y = 30, the last 27.6
        // wide at y = 66.8. A step of 4.6 against a height of 4.2 leaves a gap of 0.4 between
        // them.
        const double y = 30 + i * 4.6, hw = 25 - i * 1.4;
        // The lambda is there because addRoundedRect returns nothing, so the path cannot be built
        // within the call itself.
        shell.path([&] { QPainterPath r; r.addRoundedRect(QRectF(50 - hw, y, 2 * hw, 4.2), 2, 2); return r; }());
    }
    shell.ellipse(50, 74, 14, 5);
    shell.draw(p);
    // The three lobes that give it its name: a raised middle lobe.
    p.setPen(QPen(ol(c), 0.6));
    for (int i = 0; i < 9; ++i) {
        // Repeats the plates' spacing and half-width, so each line lies on the top edge of its
        // plate; change both loops together.
        const double y = 30 + i * 4.6;
        p.drawLine(QPointF(50 - 25 + i * 1.4, y), QPointF(50 + 25 - i * 1.4, y));
    }
    // Covers the middle of the lines just drawn, which is why short cross marks are added on top
    // of it afterwards.
    piece(c.lighter(125)).tube({ { 50, 16, 6 }, { 50, 30, 5 }, { 50, 50, 4.5 }, { 50, 72, 3 } }).draw(p);
    for (int i = 0; i < 9; ++i)
        line(p, ol(c), 0.5, { QPointF(46, 31 + i * 4.6), QPointF(54, 31 + i * 4.6) });
    piece(QColor(70, 60, 50)).ellipse(37, 22, 3.5, 2.2, -30).ellipse(63, 22, 3.5, 2.2, 30).draw(p);
}

// The shell is a disc with a logarithmic spiral on it: the radius is multiplied by exp(-b *
// angle), so one full turn shrinks it to about 0.55 of its size.
void ammonite(QPainter &p)
{
    background(p, Scene::SeaFloor);
    const QPointF c(50, 42);
    const double R = 36, b = 0.095;
    // Turns an angle and a distance from the centre into a point. As y grows downwards, larger
    // angles go clockwise.
    auto at = [&](double th, double r) { return c + QPointF(std::cos(th), std::sin(th)) * r; };
    QRadialGradient g(c - QPointF(8, 8), R * 1.2);
    g.setColorAt(0, QColor(236, 196, 140));
    g.setColorAt(1, QColor(176, 118, 64));
    p.setPen(QPen(QColor(110, 70, 40), 1.4));
    p.setBrush(g);
    p.drawEllipse(c, R, R);
    // Ribs between whorls, then the spiral seam over them.
    for (double th = 0; th < 6 * M_PI; th += 0.26) {
        const double r = R * std::exp(-b * th);
        if (r < 4)
            break;
        // A rib runs from just inside the whorl's outer edge to 0.58 of its radius, stopping short
        // of the seam, which lies at 0.56 for the same angle. The middle point is turned 0.12
        // ahead to bend it.
        line(p, QColor(140, 90, 50), 0.8, { at(th, r * 0.98), at(th + 0.12, r * 0.77), at(th + 0.05, r * 0.58) });
    }
    QPainterPath spiral;
    spiral.moveTo(at(0, R * 0.56));
    for (double th = 0; th < 7 * M_PI; th += 0.05) {
        // Starts at about 20.2 and shrinks at the ribs' rate, so seam and ribs keep their
        // proportion all the way in.
        const double r = R * 0.56 * std::exp(-b * th);
        if (r < 1.5)
            break;
        spiral.lineTo(at(th, r));
    }
    p.setPen(QPen(QColor(100, 60, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The shell's gradient is still the current brush, and drawPath would fill the spiral with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(c - QPointF(14, 16), 8, 5);
}

} // namespace prehistoric_set
