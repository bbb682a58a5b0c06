// Set 3's hunters: the tyrannosaurus, the spinosaurus and the velociraptor,
// and the sail-backed dimetrodon, which hunted long before the dinosaurs.
#include "prehistoric.h"

#include <cmath>

namespace prehistoric_set {

// Paints from the far side to the near side, because later drawing covers earlier: the far leg in
// a darker shade, the body with tail and jaws, the near leg, the arm, then mouth, teeth, stripes
// and eye. Moving a step changes what lies in front.
void tyrannosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(104, 150, 66);
    piece(c.darker(125)).tube({ { 38, 44, 8 }, { 35, 56, 5 }, { 33, 66, 3 }, { 35, 74, 2.6 } })
        .ellipse(40, 76, 6, 2.2).draw(p);
    Piece body = piece(c);
    body.tube({ { 3, 54, 1 }, { 14, 51, 3.5 }, { 28, 46, 7.5 }, { 42, 42, 11 }, { 54, 38, 11 }, { 62, 30, 7.5 }, { 66, 24, 7.5 } })
        .tube({ { 64, 19, 8 }, { 74, 18, 8 }, { 84, 20, 6.5 }, { 89, 23, 4.5 } })
        .tube({ { 66, 28, 6 }, { 77, 30, 4.5 }, { 86, 29, 3.2 } });
    body.draw(p);
    piece(c).tube({ { 46, 44, 9.5 }, { 51, 56, 6 }, { 47, 66, 3.5 }, { 49, 74, 3 } }).ellipse(54, 76, 6.5, 2.4).draw(p);
    piece(c).tube({ { 60, 38, 2.2 }, { 65, 44, 1.6 }, { 69, 43, 1.1 } }).draw(p);
    line(p, ol(c), 1.0, { QPointF(70, 26.5), QPointF(80, 27), QPointF(90, 25) });
    // The row follows the mouth line drawn just before. Six teeth share 16 units, so each is about
    // 2.7 wide; the first has its base from x = 73 to 75.7 and its tip 1.8 below the middle of
    // that base, near (74.3, 28.3).
    teeth(p, QPointF(73, 26.6), QPointF(89, 25.4), 6, 1.8);
    // Stripes on the back.
    for (int i = 0; i < 5; ++i)
        line(p, c.darker(135), 1.6, { QPointF(26 + i * 7, 42 - i * 1.5), QPointF(28 + i * 7, 48 - i * 1.5) });
    eye(p, 76, 14, 2.2);
}

// The sail and its ribs come before the body, so the trunk hides the sail's lower edge and the
// lower ends of the ribs.
void spinosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(82, 132, 140), sail(222, 116, 72);
    QPainterPath s;
    s.moveTo(20, 50);
    s.cubicTo(24, 20, 40, 6, 48, 8);
    s.cubicTo(58, 10, 64, 26, 64, 44);
    // Closing adds a straight edge from (64, 44) back to (20, 50); the trunk drawn later runs
    // along it.
    s.closeSubpath();
    piece(sail).path(s).draw(p);
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        const double x = 24 + t * 38;
        // Height of the sail along its length, smallest y being highest. At t = 0 the ratio is 1
        // and top is 40; at t = 0.62 it would be 10, the peak; at t = 1 the ratio is 0.61 and top
        // is about 23.7. The rib stops 2 units below this value, so a change to the sail's curve
        // needs a matching change here.
        const double top = 10 + 30 * std::pow(std::abs(t - 0.62) / 0.62, 1.6);
        line(p, sail.darker(140), 0.7, { QPointF(x, 46), QPointF(x, top + 2) });
    }
    piece(c.darker(125)).tube({ { 34, 50, 7 }, { 32, 62, 4.5 }, { 30, 70, 3 }, { 32, 75, 2.4 } }).ellipse(36, 76.5, 5, 1.8).draw(p);
    piece(c).tube({ { 2, 58, 1 }, { 14, 54, 4 }, { 28, 50, 9 }, { 44, 48, 11 }, { 58, 44, 9 }, { 66, 36, 5.5 }, { 70, 32, 5.5 } })
        .tube({ { 70, 30, 5.5 }, { 80, 32, 4 }, { 93, 36, 2.2 } })
        .draw(p);
    piece(c).tube({ { 44, 50, 8.5 }, { 48, 62, 5 }, { 45, 70, 3 }, { 47, 75, 2.6 } }).ellipse(51, 76.5, 5.5, 2).draw(p);
    piece(c).tube({ { 58, 48, 2.2 }, { 62, 56, 1.7 }, { 67, 58, 1.2 } }).draw(p);
    line(p, ol(c), 0.8, { QPointF(74, 34), QPointF(93, 37) });
    teeth(p, QPointF(76, 34.2), QPointF(91, 36.6), 6, 1.3);
    eye(p, 73, 29, 1.6);
}

void velociraptor(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(196, 134, 64), feather(120, 74, 40);
    piece(c.darker(125)).tube({ { 44, 48, 5 }, { 40, 58, 3 }, { 34, 66, 2 }, { 30, 74, 1.6 } }).ellipse(32, 75.5, 4, 1.4).draw(p);
    piece(c).tube({ { 2, 36, 1 }, { 14, 38, 2.8 }, { 28, 42, 5 }, { 42, 44, 8 }, { 54, 42, 7 }, { 60, 34, 4 }, { 64, 26, 4.5 } })
        .tube({ { 64, 24, 5 }, { 72, 25, 4 }, { 81, 28, 2.4 } })
        .draw(p);
    piece(c).tube({ { 46, 48, 6.5 }, { 55, 58, 4 }, { 51, 68, 2.4 }, { 54, 75, 2 } }).ellipse(58, 76, 4.5, 1.5).draw(p);
    // Feathered arm.
    QPainterPath fringe;
    // The fringe's upper edge runs one unit below the points of the arm, which is drawn afterwards
    // and covers the join. The last curve returns to the starting point, so the path needs no
    // closing call.
    fringe.moveTo(55, 45);
    fringe.lineTo(61, 51);
    fringe.lineTo(66, 51);
    fringe.quadTo(64, 57, 58, 58);
    fringe.quadTo(54, 54, 55, 45);
    piece(feather).path(fringe).draw(p);
    piece(c).tube({ { 55, 44, 2.4 }, { 60, 50, 1.8 }, { 66, 50, 1.1 } }).draw(p);
    // The stripes step down by 0.8 as they go right, keeping to the slope of the back: the first
    // starts at (16, 36.5), the last at (46, 40.5).
    for (int i = 0; i < 6; ++i)
        line(p, c.darker(150), 1.2, { QPointF(16 + i * 6, 36.5 + i * 0.8), QPointF(18 + i * 6, 41 + i * 0.8) });
    piece(feather).polygon({ QPointF(60, 21), QPointF(56, 14), QPointF(64, 20) }).draw(p);
    line(p, ol(c), 0.7, { QPointF(70, 28), QPointF(81, 28.5) });
    eye(p, 68, 23, 1.5);
    // The sickle claw.
    line(p, QColor(50, 40, 30), 1.0, { QPointF(55, 74), QPointF(56, 71), QPointF(54.5, 69.5) });
}

void dimetrodon(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(150, 92, 72), sail(232, 152, 72);
    QPainterPath s;
    s.moveTo(24, 56);
    s.cubicTo(24, 28, 36, 14, 44, 14);
    s.cubicTo(54, 14, 64, 30, 64, 54);
    s.closeSubpath();
    piece(sail).path(s).draw(p);
    for (int i = 0; i < 9; ++i) {
        const double x = 27 + i * 4.4;
        // Measures the distance from the sail's peak at x = 44, so the rib tops form a parabola.
        // The first rib, x = 27, has t = -0.85 and reaches y = 36.7; the fifth, x = 44.6, reaches
        // almost 15; the last, x = 62.2, reaches 39.8.
        const double t = (x - 44) / 20;
        line(p, sail.darker(150), 0.8, { QPointF(x, 54), QPointF(x, 15 + 30 * t * t) });
    }
    piece(c.darker(125)).tube({ { 32, 62, 3.5 }, { 40, 68, 3 }, { 38, 76, 2.4 } }).tube({ { 62, 62, 3.5 }, { 70, 68, 3 }, { 70, 76, 2.4 } }).draw(p);
    piece(c).tube({ { 2, 66, 1 }, { 14, 64, 3 }, { 28, 60, 8 }, { 46, 58, 10 }, { 62, 60, 8 }, { 72, 58, 6 } })
        .tube({ { 72, 56, 7 }, { 82, 57, 5.5 }, { 91, 60, 3.5 } })
        .draw(p);
    piece(c).tube({ { 30, 64, 4 }, { 24, 70, 3 }, { 26, 76, 2.5 } }).tube({ { 58, 64, 4 }, { 62, 71, 3 }, { 60, 76, 2.5 } }).draw(p);
    line(p, ol(c), 0.8, { QPointF(76, 60), QPointF(91, 61) });
    teeth(p, QPointF(78, 60.2), QPointF(90, 60.9), 5, 1.5);
    eye(p, 80, 54, 1.6);
}

} // namespace prehistoric_set
