// Set 2's small animals: the butterfly, ladybird and dragonfly are painted from
// paths; the bee, the snail and the rabbit are emoji glyphs, the rabbit
// recoloured to a wild brown.
#include "meadow.h"

#include <cmath>

namespace meadow_set {

namespace {

// The wings, body and feelers are laid out round the origin with the body upright on x = 0;
// translate, rotate and scale then put them at c, so pen widths grow with s too: the 1.3 wing
// outline becomes about 3 face units at s = 2.3.
void butterfly(QPainter &p, QPointF c, double s, double rot, QColor upper, QColor lower, QColor spots)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    p.scale(s, s);
    for (int side : { -1, 1 }) {
        p.save();
        // The flip in x lets one set of right-hand coordinates, with its gradients and spots, give
        // both wings. It sits inside its own save and restore so that the second side and the body
        // start from the unflipped frame.
        p.scale(side, 1);
        QPainterPath up;
        up.moveTo(0.5, -1);
        // The path ends at (0.5, 0), not where it began, so the outline stays open at the root.
        // The body, 1.4 to each side of x = 0, covers that gap.
        up.cubicTo(6, -14, 20, -16, 19, -6);
        up.cubicTo(18, 0, 8, 1, 0.5, 0);
        QRadialGradient gu(QPointF(6, -5), 15);
        gu.setColorAt(0, upper.lighter(130));
        gu.setColorAt(1, upper.darker(115));
        p.setPen(QPen(QColor(30, 20, 20), 1.3));
        p.setBrush(gu);
        p.drawPath(up);
        QPainterPath lo;
        lo.moveTo(0.5, 0.5);
        lo.cubicTo(10, 1, 16, 6, 13, 12);
        lo.cubicTo(10, 17, 3, 12, 0.5, 3);
        QRadialGradient gl(QPointF(4, 4), 12);
        gl.setColorAt(0, lower.lighter(130));
        gl.setColorAt(1, lower.darker(115));
        p.setBrush(gl);
        p.drawPath(lo);
        p.setPen(Qt::NoPen);
        p.setBrush(spots);
        p.drawEllipse(QPointF(13, -8), 2.4, 2.4);
        p.drawEllipse(QPointF(16.5, -4), 1.3, 1.3);
        p.drawEllipse(QPointF(8.5, 7.5), 1.8, 1.8);
        p.restore();
    }
    // The body must follow both wings, as it hides their roots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(0, 1), 1.4, 8);
    p.drawEllipse(QPointF(0, -7.5), 1.8, 1.8);
    p.setPen(QPen(QColor(40, 30, 30), 0.6, Qt::SolidLine, Qt::RoundCap));
    // Without this the brush left from the body would fill the curved feelers, since drawPath
    // fills open curves as well.
    p.setBrush(Qt::NoBrush);
    QPainterPath ant;
    ant.moveTo(-0.5, -9);
    ant.quadTo(-2, -13, -4, -14.5);
    ant.moveTo(0.5, -9);
    ant.quadTo(2, -13, 4, -14.5);
    p.drawPath(ant);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(-4, -14.5), 0.8, 0.8);
    p.drawEllipse(QPointF(4, -14.5), 0.8, 0.8);
    p.restore();
}

// Painted from the bottom up: legs, head, wing cases, then spots. The oval hides the inner ends of
// the legs and the lower part of the head, so this order has to stay.
void ladybird(QPainter &p, QPointF c, double s, double rot)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    p.scale(s, s);
    p.setPen(QPen(QColor(20, 20, 20), 0.9, Qt::SolidLine, Qt::RoundCap));
    // Three legs a side, fanned out: the roots are 4 apart (y = -3, 1, 5) and the feet 6 apart (y
    // = -6, 0, 6).
    for (int side : { -1, 1 })
        for (int k = 0; k < 3; ++k)
            p.drawLine(QPointF(side * 6, -3 + k * 4), QPointF(side * 11, -6 + k * 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(0, -9), 5, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-2.5, -10.5), 1.3, 1.1);
    p.drawEllipse(QPointF(2.5, -10.5), 1.3, 1.1);
    QRadialGradient g(QPointF(-3, -4), 12);
    g.setColorAt(0, QColor(255, 90, 70));
    g.setColorAt(1, QColor(190, 20, 15));
    p.setBrush(g);
    p.setPen(QPen(QColor(60, 10, 10), 0.5));
    p.drawEllipse(QPointF(0, 1), 8.5, 9.5);
    p.setPen(QPen(QColor(20, 20, 20), 0.8));
    p.drawLine(QPointF(0, -8), QPointF(0, 10.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // Three mirrored pairs, and one spot on the seam at x = 0.
    for (QPointF d : { QPointF(-4, -3), QPointF(4, -3), QPointF(-5, 3.5), QPointF(5, 3.5),
                       QPointF(-2.5, 7.5), QPointF(2.5, 7.5), QPointF(0, -6.5) })
        p.drawEllipse(d, 1.6, 1.6);
    // Half transparent and painted last, so that the shine lies over both the red and the spot
    // beneath it.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(-3.5, -4.5), 1.8, 1.0);
    p.restore();
}

} // namespace

void butterflyFace(QPainter &p)
{
    sky(p, QColor(150, 210, 250), QColor(230, 245, 255));
    meadow(p, 80);
    tinyFlowers(p, 81, QRectF(0, 82, 100, 16), 18, { QColor(255, 255, 255), QColor(240, 80, 150) });
    butterfly(p, QPointF(50, 44), 2.3, -8, QColor(250, 140, 20), QColor(250, 200, 40), QColor(30, 20, 20));
}

// The leaf fills the picture from corner to corner: from (4, 92), 120 long at -42 degrees, its tip
// comes to about (93, 12). Its midrib passes close to (52, 50), where the ladybird sits; move one
// and the other has to follow.
void ladybirdFace(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 100, 100), QColor(200, 232, 170));
    leaf(p, QPointF(4, 92), -42, 120, 34, QColor(80, 160, 60));
    ladybird(p, QPointF(52, 50), 2.6, 40);
}

void beeFace(QPainter &p)
{
    sky(p, QColor(170, 220, 250), QColor(235, 248, 255));
    stem(p, QPointF(40, 102), QPointF(40, 70), 2.5, -3);
    leaf(p, QPointF(40, 92), -30, 20, 6);
    blossom(p, QPointF(40, 66), 24, 8, QColor(240, 110, 170), QColor(250, 200, 40), 0.3, 0.42, 10);
    QImage bee = glyph("\U0001F41D");
    drawFitted(p, mirrored(bee), QRectF(48, 8, 46, 46));
    p.setPen(QPen(QColor(60, 60, 60), 0.8, Qt::DashLine, Qt::RoundCap));
    // The trail is an open curve and must not be filled with whatever brush the painter came with.
    p.setBrush(Qt::NoBrush);
    QPainterPath trail;
    trail.moveTo(8, 30);
    // The trail ends at x = 50, just inside the bee's box, which begins at 48, so the dashes seem
    // to lead up to the bee.
    trail.cubicTo(16, 10, 34, 44, 50, 30);
    p.drawPath(trail);
}

void snailFace(QPainter &p)
{
    // The sky may stop at 70 because the meadow's edge for a horizon of 62 lies no lower than 66;
    // the two overlap and leave no gap.
    sky(p, QColor(180, 225, 245), QColor(235, 248, 255), 70);
    meadow(p, 62, QColor(80, 155, 55), QColor(130, 190, 85));
    grass(p, 91, 64, 100, 80);
    blossom(p, QPointF(82, 26), 10, 12, QColor(250, 240, 120), QColor(230, 150, 20), 0.3, 0.28, 0);
    stem(p, QPointF(82, 70), QPointF(82, 30), 1.5, 2);
    drawFitted(p, glyph("\U0001F40C"), QRectF(6, 30, 72, 62));
}

void rabbitFace(QPainter &p)
{
    sky(p, QColor(160, 210, 245), QColor(230, 245, 255), 64);
    meadow(p, 58, QColor(90, 165, 60), QColor(150, 200, 95));
    tinyFlowers(p, 131, QRectF(0, 60, 100, 38), 30, { QColor(255, 255, 255), QColor(250, 210, 40), QColor(200, 120, 230) });
    QImage rabbit = recolour(glyph("\U0001F407"), [](const QColor &c) {
        // Make the white rabbit a wild brown hare-coloured one.
        const double l = qGray(c.rgb()) / 255.0;
        // Colours with a clear tint of their own are kept; just the whites and greys go on to be
        // turned brown.
        if (c.saturation() > 60)
            return c;
        // Grey level maps straight to a brown ramp, which keeps the glyph's shading: black gives
        // (0.35, 0.25, 0.15) and white (0.90, 0.75, 0.57), so the parts stay within the 0 to 1
        // that fromRgbF takes.
        return QColor::fromRgbF(float(0.35 + 0.55 * l), float(0.25 + 0.5 * l), float(0.15 + 0.42 * l));
    });
    drawFitted(p, rabbit, QRectF(14, 14, 72, 76));
    // The blades come after the rabbit and start at 84, above the bottom of its box at 90, so it
    // sits in the grass rather than on it.
    grass(p, 132, 84, 100, 50);
}

void dragonflyFace(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(150, 210, 235));
    g.setColorAt(1, QColor(50, 130, 170));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    // Water lily pads and reeds.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 70));
    // drawPie counts in sixteenths of a degree, anticlockwise from the right. A span of 320 leaves
    // a notch of 40 degrees: here from 350 to 30, on the right; in the next pad from 160 to 200,
    // on the left.
    p.drawPie(QRectF(4, 80, 34, 14), 30 * 16, 320 * 16);
    p.drawPie(QRectF(64, 86, 30, 11), 200 * 16, 320 * 16);
    blossom(p, QPointF(24, 84), 7, 10, QColor(255, 220, 235), QColor(250, 200, 40), 0.3, 0.35, 0);
    p.setPen(QPen(QColor(70, 120, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The reeds get shorter to the right, with tops at y = 30, 45 and 57. The middle one ends at
    // (87, 45), just under the brown head painted next.
    for (double x : { 84.0, 89.0, 93.0 })
        p.drawLine(QPointF(x, 100), QPointF(x - 2, 30 + (x - 84) * 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 40));
    p.drawRoundedRect(QRectF(86.5, 30, 4, 14), 2, 2);
    // The dragonfly, seen from above.
    p.save();
    p.translate(46, 42);
    p.rotate(-20);
    p.scale(1.2, 1.2);
    QColor wing(240, 252, 255, 200);
    p.setPen(QPen(QColor(40, 80, 120), 0.8));
    p.setBrush(wing);
    for (int side : { -1, 1 }) {
        // The upper pair is centred 18 out with a half-width of 18, so the two wings meet on the
        // body's axis; the body, painted afterwards, covers the join.
        p.drawEllipse(QPointF(side * 18, -6), 18, 5);
        p.drawEllipse(QPointF(side * 16, 4), 15, 4.5);
    }
    p.setPen(Qt::NoPen);
    // One gradient runs the whole length from head to tail, so the thorax and the tail blend
    // without a step where they overlap.
    QLinearGradient bg(0, -14, 0, 40);
    bg.setColorAt(0, QColor(30, 90, 200));
    bg.setColorAt(1, QColor(20, 170, 190));
    p.setBrush(bg);
    p.drawEllipse(QPointF(0, -1), 3.6, 8);
    p.drawRoundedRect(QRectF(-1.6, 4, 3.2, 36), 1.6, 1.6);
    p.setBrush(QColor(30, 70, 160));
    p.drawEllipse(QPointF(-2.6, -10), 2.8, 2.8);
    p.drawEllipse(QPointF(2.6, -10), 2.8, 2.8);
    p.setBrush(QColor(20, 40, 90));
    // Six bands from y = 9 to 37.4, which keeps them short of the tail's rounded end at 40.
    for (int k = 0; k < 6; ++k)
        p.drawRect(QRectF(-1.6, 9 + k * 5.5, 3.2, 0.9));
    p.restore();
}

} // namespace meadow_set
