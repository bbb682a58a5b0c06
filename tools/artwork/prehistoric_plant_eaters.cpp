// Set 3's plant-eaters: the long-necked, plated, horned, armoured, crested and
// dome-headed dinosaurs, and the mammoth of the ice age.
#include "prehistoric.h"

#include <cmath>

namespace prehistoric_set {

// The far pair of legs is darker and painted first, then the near pair, and the body last of
// these, so that it covers the tops of all four legs.
void brontosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(122, 142, 176);
    piece(c.darker(125)).tube({ { 30, 54, 5 }, { 30, 76, 4.5 } }).tube({ { 58, 54, 5 }, { 60, 76, 4.5 } }).draw(p);
    piece(c).tube({ { 36, 56, 6.5 }, { 37, 76, 5.8 } }).tube({ { 62, 56, 6.5 }, { 64, 76, 5.8 } }).draw(p);
    piece(c).ellipse(44, 50, 24, 14)
        .tube({ { 24, 50, 9 }, { 12, 56, 5 }, { 4, 64, 2.5 }, { 0, 70, 1 } })
        .tube({ { 60, 46, 10 }, { 70, 34, 6 }, { 76, 20, 4.5 }, { 80, 11, 4 } })
        .tube({ { 79, 9, 4.5 }, { 86, 10, 4 }, { 91, 12, 2.6 } })
        .draw(p);
    // Darker spots on the back.
    p.setPen(Qt::NoPen);
    // The pen is already off, so the spots get no rim. Pen and brush are not put back afterwards;
    // line() and eye() below still draw correctly because they set their own and restore what they
    // found.
    p.setBrush(c.darker(118));
    for (QPointF s : { QPointF(36, 40), QPointF(46, 39), QPointF(56, 41), QPointF(41, 45), QPointF(51, 45) })
        p.drawEllipse(s, 2.4, 1.8);
    line(p, ol(c), 0.8, { QPointF(87, 12.5), QPointF(91.5, 12.5) });
    eye(p, 84, 8.2, 1.5);
}

// The plates are painted before the legs and the body, so the back hides their feet, while the
// tail spikes come after the body to stand in front of it.
void stegosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(140, 160, 80), plate(224, 112, 54);
    Piece plates = piece(plate);
    struct P { double x, y, h; };
    for (P q : { P{ 15, 57, 8 }, P{ 23, 48, 11 }, P{ 32, 39, 14 }, P{ 42, 33, 16 },
                 P{ 52, 35, 15 }, P{ 61, 42, 12 }, P{ 69, 51, 8 } }) {
        // Width follows height, so one number scales the whole plate. For the tallest, { 42, 33,
        // 16 }, w is 12.8: the base runs from x = 35.6 to 48.4 at y = 37, and the tip is at (41,
        // 17).
        const double w = q.h * 0.8;
        QPainterPath k;
        // The base lies 4 units below the listed point, deep enough for the body to overlap it.
        // Raising it could open a gap between plate and back.
        k.moveTo(q.x - w / 2, q.y + 4);
        k.quadTo(q.x - w * 0.6, q.y - q.h * 0.5, q.x - 1, q.y - q.h);
        k.quadTo(q.x + w * 0.6, q.y - q.h * 0.5, q.x + w / 2, q.y + 4);
        k.closeSubpath();
        // Only collects the outline; the whole row is painted by the single draw after the loop.
        plates.path(k);
    }
    plates.draw(p);
    piece(c.darker(125)).tube({ { 36, 56, 6 }, { 36, 76, 4.5 } }).tube({ { 64, 58, 4 }, { 65, 76, 3.5 } }).draw(p);
    piece(c).tube({ { 44, 56, 8.5 }, { 45, 76, 5.8 } }).tube({ { 68, 60, 5 }, { 70, 76, 4.5 } }).draw(p);
    piece(c).tube({ { 3, 64, 1.2 }, { 14, 60, 4 }, { 28, 49, 11 }, { 44, 44, 14 }, { 58, 49, 10 }, { 70, 58, 6 }, { 78, 62, 5 }, { 86, 64, 4 }, { 91, 66, 2.5 } })
        .draw(p);
    // The tail spikes, in front of the tail.
    Piece spikes = piece(QColor(236, 222, 180));
    spikes.polygon({ QPointF(7, 63), QPointF(1, 50), QPointF(10, 61) })
        .polygon({ QPointF(12, 61), QPointF(10, 47), QPointF(15, 59) });
    spikes.draw(p);
    eye(p, 85, 62, 1.4);
}

// The frill goes over the body and the head over the frill, which leaves the frill showing as a
// collar behind the face. Horns and eye follow, as they belong in front.
void triceratops(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(176, 116, 72);
    piece(c.darker(125)).tube({ { 28, 58, 6 }, { 28, 76, 5 } }).tube({ { 54, 58, 6 }, { 56, 76, 5 } }).draw(p);
    piece(c).tube({ { 36, 60, 7 }, { 36, 77, 6 } }).tube({ { 60, 60, 7 }, { 62, 77, 6 } }).draw(p);
    piece(c).ellipse(40, 54, 24, 15).tube({ { 20, 54, 8 }, { 8, 60, 4 }, { 1, 64, 1.5 } }).draw(p);
    // The frill, with knobs around its edge.
    Piece frill = piece(QColor(214, 158, 100));
    frill.ellipse(64, 40, 14, 17, -25);
    for (int i = 0; i < 9; ++i) {
        // Nine knobs, 25 degrees apart, from -200 to 0. With y growing downwards, negative angles
        // run over the top of the frill, so its lower side gets none apart from the first knob, a
        // little below the left end.
        const double a = (-200 + i * 25) * M_PI / 180;
        // This tilt must equal the -25 given to the frill's ellipse above, or the knobs leave its
        // edge. The point is taken on the upright ellipse, then turned and moved to the centre
        // (64, 40). The last knob, a = 0, starts as (14, 0) and lands near (76.7, 34.1).
        const double ca = std::cos(-25 * M_PI / 180), sa = std::sin(-25 * M_PI / 180);
        const double ex = 14 * std::cos(a), ey = 17 * std::sin(a);
        frill.ellipse(64 + ex * ca - ey * sa, 40 + ex * sa + ey * ca, 2.4, 2.4);
    }
    frill.draw(p);
    piece(c).tube({ { 64, 48, 10 }, { 74, 54, 8 }, { 84, 58, 5 }, { 89, 60, 3 } }).draw(p);
    piece(c.darker(140)).polygon({ QPointF(86, 55.5), QPointF(96, 61), QPointF(87, 64) }).draw(p);
    Piece horns = piece(QColor(244, 236, 210));
    horns.polygon({ QPointF(68, 44), QPointF(74, 47), QPointF(94, 28) })
        .polygon({ QPointF(64, 42), QPointF(69, 45), QPointF(86, 24) })
        .polygon({ QPointF(81, 53), QPointF(85, 54), QPointF(86, 46) });
    horns.draw(p);
    eye(p, 74, 50, 1.8);
}

void ankylosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(166, 134, 84), armour(128, 100, 62);
    piece(c.darker(125)).tube({ { 32, 60, 5 }, { 32, 76, 4 } }).tube({ { 60, 60, 5 }, { 62, 76, 4 } }).draw(p);
    Piece spikes = piece(QColor(236, 226, 196));
    for (int i = 0; i < 7; ++i) {
        // The spikes lean away from the middle one: the tip offset is -3.4 for the first, -1 for
        // the fourth and 1.4 for the last, giving tips at x = 20.6, 45.5 and 70.4.
        const double x = 24 + i * 7.5;
        spikes.polygon({ QPointF(x - 2.5, 60), QPointF(x + 2.5, 60), QPointF(x - 1 + (i - 3) * 0.8, 69) });
    }
    spikes.polygon({ QPointF(70, 52), QPointF(72, 56), QPointF(78, 50) });
    spikes.draw(p);
    piece(c).tube({ { 38, 64, 6 }, { 38, 77, 5 } }).tube({ { 64, 64, 6 }, { 66, 77, 5 } }).draw(p);
    piece(c).ellipse(46, 56, 28, 14)
        .tube({ { 20, 58, 6 }, { 10, 60, 3.5 }, { 4, 61, 2.5 } })
        .tube({ { 72, 60, 8 }, { 82, 62, 7 }, { 89, 65, 4.5 } })
        .draw(p);
    // Painted after the body so that the club covers the end of the tail.
    piece(armour).ellipse(4, 61, 6, 4.5).draw(p);
    // Rows of bony knobs on the back.
    for (int row = 0; row < 3; ++row) {
        // Rows hold 8, 7 and 6 knobs, and each starts 4 units further right than the row above it.
        for (int i = 0; i < 8 - row; ++i) {
            const double x = 26 + row * 4 + i * 6.6;
            const double dx = (x - 46) / 28;
            // Follows the upper edge of the body ellipse, centre (46, 56) and half-sizes 28 and
            // 14, then moves 4 units inside it and 4.5 more per row. In the first row x = 26 gives
            // y = 50.2 and x = 45.8 gives about 46. The max keeps the square root from a negative
            // number should a knob be placed beyond the ellipse. Change these numbers together
            // with the body's.
            const double y = 56 - 14 * std::sqrt(std::max(0.0, 1 - dx * dx)) + 4 + row * 4.5;
            piece(armour).ellipse(x, y, 2.4, 1.8).draw(p);
        }
    }
    eye(p, 83, 60, 1.5);
}

void parasaurolophus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(132, 154, 72);
    piece(c.darker(125)).tube({ { 36, 54, 7 }, { 34, 66, 4 }, { 34, 75, 3 } }).ellipse(38, 76.5, 4.5, 1.6).draw(p);
    // The crest comes before the head, which then covers its root near (66, 22).
    piece(QColor(206, 124, 62)).tube({ { 66, 22, 3 }, { 58, 14, 2.6 }, { 48, 10, 2.3 }, { 41, 10, 1.7 } }).draw(p);
    piece(c).tube({ { 2, 62, 1 }, { 14, 58, 4 }, { 28, 52, 9 }, { 42, 50, 13 }, { 56, 46, 9 }, { 64, 36, 5 }, { 68, 28, 4.5 } })
        .tube({ { 68, 25, 5 }, { 76, 27, 4.5 }, { 84, 31, 3 } })
        .draw(p);
    piece(c).tube({ { 56, 52, 2.5 }, { 60, 63, 2 }, { 61, 74, 1.8 } }).ellipse(63, 76, 3.5, 1.3).draw(p);
    piece(c).tube({ { 42, 56, 9.5 }, { 46, 66, 5 }, { 44, 74, 3.5 } }).ellipse(48, 76.5, 5, 1.8).draw(p);
    for (int i = 0; i < 6; ++i)
        line(p, QColor(220, 200, 90), 1.4, { QPointF(24 + i * 6, 45 - i * 0.3), QPointF(26 + i * 6, 51 - i * 0.3) });
    eye(p, 72, 24, 1.5);
}

void pachycephalosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(176, 122, 80), dome(230, 206, 160);
    piece(c.darker(125)).tube({ { 36, 50, 7 }, { 34, 62, 4.5 }, { 32, 70, 3 }, { 34, 75, 2.4 } }).ellipse(38, 76.5, 5, 1.8).draw(p);
    piece(c).tube({ { 2, 60, 1 }, { 14, 56, 4 }, { 28, 50, 9 }, { 42, 46, 12 }, { 54, 42, 9 }, { 60, 34, 6 }, { 64, 28, 6.5 } })
        .ellipse(68, 26, 9, 7).tube({ { 70, 28, 5 }, { 78, 30, 3.5 } })
        .draw(p);
    // The dome is a piece of its own because its colour differs from the body's; it must follow
    // the body to sit on top of the head.
    Piece d = piece(dome);
    d.ellipse(66, 19, 9, 7.5);
    d.draw(p);
    // Small bumps along the dome's back and lower rim, painted over it.
    piece(QColor(200, 170, 120)).ellipse(58, 22, 1.6, 1.6).ellipse(62, 27, 1.5, 1.5).ellipse(57, 17, 1.4, 1.4).draw(p);
    piece(c).tube({ { 46, 48, 9.5 }, { 50, 60, 5.5 }, { 46, 70, 3.2 }, { 48, 75, 2.6 } }).ellipse(52, 76.5, 5.5, 2).draw(p);
    piece(c).tube({ { 58, 40, 2 }, { 63, 46, 1.5 }, { 66, 45, 1 } }).draw(p);
    for (int i = 0; i < 5; ++i)
        line(p, c.darker(135), 1.4, { QPointF(26 + i * 6, 44 - i * 0.8), QPointF(28 + i * 6, 50 - i * 0.8) });
    eye(p, 70, 25, 1.6);
}

void mammoth(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(128, 80, 48);
    piece(c.darker(125)).tube({ { 30, 56, 7 }, { 30, 76, 6 } }).tube({ { 56, 56, 7 }, { 58, 76, 6 } }).draw(p);
    piece(c).tube({ { 36, 60, 8 }, { 36, 77, 7 } }).tube({ { 58, 60, 8 }, { 60, 77, 7 } }).draw(p);
    piece(c).ellipse(42, 50, 24, 18).ellipse(58, 36, 13, 12)
        .tube({ { 66, 38, 11 }, { 72, 46, 9 } })
        .tube({ { 76, 50, 6 }, { 80, 60, 4.5 }, { 80, 70, 3.5 }, { 76, 75, 2.4 }, { 73, 72, 2 } })
        .tube({ { 18, 46, 1.8 }, { 15, 56, 1.4 } })
        .draw(p);
    piece(c.darker(120)).ellipse(63, 43, 5, 7).draw(p);
    // Shaggy fur.
    for (int i = 0; i < 14; ++i) {
        // The remainders make the fur uneven without random numbers, so the picture is the same on
        // every run. Strands start at y = 60 or 62 in turn and end at 67, 68 or 69, a pattern that
        // repeats after six strands.
        const double x = 22 + i * 3.2;
        line(p, c.darker(160), 0.9, { QPointF(x, 60 + (i % 2) * 2), QPointF(x - 1, 67 + (i % 3)) });
    }
    for (int i = 0; i < 6; ++i)
        line(p, c.darker(150), 0.8, { QPointF(48 + i * 3, 26 + i * 0.6), QPointF(47 + i * 3, 32 + i * 0.6) });
    // Painted after the trunk and the head, so the tusk passes in front of both.
    piece(QColor(246, 238, 214)).tube({ { 72, 54, 2.6 }, { 78, 64, 2.4 }, { 86, 67, 2.0 }, { 93, 61, 1.5 }, { 93, 54, 0.8 } }, 10).draw(p);
    eye(p, 70, 37, 1.6);
}

} // namespace prehistoric_set
