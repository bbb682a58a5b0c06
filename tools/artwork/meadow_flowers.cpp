// Set 2's flowers (and the fly agarics): sunflower, poppies, tulips, daisies,
// cornflowers in the wheat and a dandelion clock, all painted from paths.
#include "meadow.h"

#include <cmath>
#include <utility>

namespace meadow_set {

namespace {

// The point `top` is the origin of the cup, not its foot: the flower reaches from 10 s above it to
// 8 s below.
void tulip(QPainter &p, QPointF top, double s, QColor c)
{
    p.save();
    p.translate(top);
    p.scale(s, s);
    QLinearGradient g(0, -10, 0, 10);
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(130));
    p.setPen(QPen(c.darker(160), 0.4));
    p.setBrush(g);
    QPainterPath cup;
    // Three petal tips with two notches between them, then one curve down each side; the path ends
    // where it began, so the outline closes.
    cup.moveTo(-7, -8);
    cup.lineTo(-3.5, -4);
    cup.lineTo(0, -10);
    cup.lineTo(3.5, -4);
    cup.lineTo(7, -8);
    cup.cubicTo(8, 2, 5, 8, 0, 8);
    cup.cubicTo(-5, 8, -8, 2, -7, -8);
    p.drawPath(cup);
    // The front petal shares the cup's highest and lowest points, (0, -10) and (0, 8), and is a
    // flat darker shade so that it stands out from the gradient behind it.
    p.setBrush(c.darker(115));
    QPainterPath mid;
    mid.moveTo(0, -10);
    mid.cubicTo(4, -5, 4, 4, 0, 8);
    mid.cubicTo(-4, 4, -4, -5, 0, -10);
    p.drawPath(mid);
    p.restore();
}

// Sizes are multiples of r here instead of a painter scale, the outline width included, so a new
// measure has to be multiplied by r as well.
void poppy(QPainter &p, QPointF c, double r, double rot)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    const QColor red(222, 40, 30);
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Each petal is drawn pointing up and turned into place; the extra 45 puts the four on the
        // diagonals before `rot` is added.
        p.rotate(i * 90 + 45);
        QRadialGradient g(QPointF(0, -r * 0.2), r);
        g.setColorAt(0, red.darker(140));
        g.setColorAt(0.5, red);
        g.setColorAt(1, red.lighter(115));
        p.setPen(QPen(red.darker(160), r * 0.03));
        p.setBrush(g);
        QPainterPath pe;
        pe.moveTo(0, 0);
        // The curve bulges to about 0.64 r on each side, so petals 90 degrees apart overlap and
        // the later ones lie on top.
        pe.cubicTo(r * 0.9, -r * 0.2, r * 0.8, -r * 1.05, 0, -r);
        pe.cubicTo(-r * 0.8, -r * 1.05, -r * 0.9, -r * 0.2, 0, 0);
        p.drawPath(pe);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 25));
    // The dark heart covers the point where the four petals meet.
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.setBrush(QColor(90, 110, 60));
    p.drawEllipse(QPointF(0, 0), r * 0.13, r * 0.13);
    p.restore();
}

} // namespace

void sunflowerFace(QPainter &p)
{
    sky(p, QColor(70, 140, 230), QColor(180, 220, 250));
    stem(p, QPointF(50, 102), QPointF(50, 50), 4.5, 4);
    leaf(p, QPointF(51, 82), -30, 26, 9);
    leaf(p, QPointF(49, 90), 200, 24, 8);
    p.save();
    p.translate(50, 42);
    // Two rings of 20 petals, 18 degrees apart. The second is turned by half a step, 9 degrees, so
    // its shorter, brighter petals fall between those of the first and leave their tips showing.
    for (int ring = 0; ring < 2; ++ring) {
        const int n = 20;
        for (int i = 0; i < n; ++i) {
            p.save();
            p.rotate(i * 360.0 / n + ring * 9);
            QPainterPath pe;
            const double r = ring ? 34 : 36;
            // Petals begin 12 from the centre with an open base. Its corners are about 12.6 out,
            // so the disc of radius 15 painted later hides them.
            pe.moveTo(-4, -12);
            pe.cubicTo(-5, -24, -2, -r + 2, 0, -r);
            pe.cubicTo(2, -r + 2, 5, -24, 4, -12);
            QLinearGradient g(0, -12, 0, -r);
            g.setColorAt(0, QColor(230, 140, 10));
            g.setColorAt(1, ring ? QColor(255, 215, 40) : QColor(250, 190, 20));
            p.setPen(QPen(QColor(190, 120, 10), 0.4));
            p.setBrush(g);
            p.drawPath(pe);
            p.restore();
        }
    }
    QRadialGradient g(QPointF(-2, -2), 16);
    g.setColorAt(0, QColor(110, 70, 20));
    g.setColorAt(1, QColor(60, 30, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 15, 15);
    // Seeds in the golden-angle spiral of a real sunflower.
    p.setBrush(QColor(140, 95, 40));
    for (int i = 1; i < 90; ++i) {
        // The root makes the rings of seeds get closer as they grow, which keeps the density even.
        // The last seed, i = 89, lies 14.2 out, and with its own radius of 0.55 still fits on the
        // disc of 15; a higher count needs a smaller factor.
        const double a = i * 2.39996, rr = 1.5 * std::sqrt(double(i));
        p.drawEllipse(QPointF(std::cos(a) * rr, std::sin(a) * rr), 0.55, 0.55);
    }
    p.restore();
}

void poppyFace(QPainter &p)
{
    sky(p, QColor(140, 195, 240), QColor(225, 240, 250), 60);
    meadow(p, 56, QColor(110, 170, 70), QColor(170, 200, 110));
    tinyFlowers(p, 51, QRectF(0, 56, 100, 12), 22, { QColor(220, 50, 40) });
    // All stems come before the flower heads, and each ends inside its head's radius, so the heads
    // hide the ends.
    stem(p, QPointF(30, 102), QPointF(28, 50), 1.6, -6);
    stem(p, QPointF(68, 102), QPointF(72, 36), 1.6, 8);
    stem(p, QPointF(50, 102), QPointF(52, 72), 1.6, -3);
    poppy(p, QPointF(28, 48), 17, 10);
    poppy(p, QPointF(72, 34), 20, -15);
    poppy(p, QPointF(52, 72), 13, 30);
    grass(p, 52, 84, 100, 60);
}

void tulipFace(QPainter &p)
{
    sky(p, QColor(200, 225, 250), QColor(245, 250, 255));
    meadow(p, 70, QColor(80, 150, 60), QColor(120, 180, 80));
    // Each stem runs on behind its cup. The first stops at y = 48 while its tulip, set at 42 with
    // scale 1.45, reaches down to 53.6; if a tulip is moved, its stem top has to move too.
    stem(p, QPointF(26, 102), QPointF(28, 48), 2.5, -3);
    stem(p, QPointF(50, 102), QPointF(50, 34), 2.5, 3);
    stem(p, QPointF(74, 102), QPointF(72, 52), 2.5, 3);
    // An angle of -90 points straight up, so -75 leans to the right, and -100 and -115 lean to the
    // left.
    leaf(p, QPointF(27, 96), -75, 34, 7);
    leaf(p, QPointF(50, 98), -100, 30, 6);
    leaf(p, QPointF(74, 97), -115, 34, 7);
    tulip(p, QPointF(28, 42), 1.45, QColor(230, 40, 60));
    tulip(p, QPointF(50, 28), 1.55, QColor(250, 200, 30));
    tulip(p, QPointF(72, 46), 1.45, QColor(240, 110, 170));
}

void daisyFace(QPainter &p)
{
    // The radius of 75 is a little more than the distance of 70.7 from the centre to a corner, so
    // the green keeps darkening right out to the corners.
    QRadialGradient g(50, 50, 75);
    g.setColorAt(0, QColor(150, 210, 110));
    g.setColorAt(1, QColor(60, 130, 50));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    grass(p, 61, 0, 100, 90, QColor(50, 115, 45));
    blossom(p, QPointF(36, 38), 26, 22, QColor(255, 255, 255), QColor(250, 190, 20), 0.28, 0.18, 0);
    blossom(p, QPointF(74, 68), 20, 20, QColor(255, 255, 255), QColor(250, 190, 20), 0.28, 0.18, 7);
    blossom(p, QPointF(24, 80), 13, 18, QColor(255, 250, 250), QColor(250, 190, 20), 0.3, 0.2, 3);
    blossom(p, QPointF(80, 20), 10, 16, QColor(255, 250, 250), QColor(250, 190, 20), 0.3, 0.2, 3);
}

void cornflowerFace(QPainter &p)
{
    sky(p, QColor(250, 240, 200), QColor(240, 225, 160));
    // Ripe wheat behind, the blue flowers in front.
    p.setPen(QPen(QColor(215, 175, 80), 1.2, Qt::SolidLine, Qt::RoundCap));
    // Stalks stand 8.3 apart, from x = 4 to 95.3, in three heights by turns. Each ear reaches 2
    // below the top of its stalk, so the two join.
    for (int i = 0; i < 12; ++i) {
        const double x = 4 + i * 8.3;
        p.drawLine(QPointF(x, 100), QPointF(x + 2, 30 + (i % 3) * 6));
        p.setBrush(QColor(225, 180, 70));
        p.drawEllipse(QPointF(x + 2, 26 + (i % 3) * 6), 2, 6);
    }
    const QColor blue(50, 90, 220);
    stem(p, QPointF(30, 102), QPointF(32, 40), 1.5, -5);
    stem(p, QPointF(62, 102), QPointF(66, 30), 1.5, 6);
    stem(p, QPointF(48, 102), QPointF(46, 68), 1.5, -2);
    stem(p, QPointF(82, 102), QPointF(80, 64), 1.5, 2);
    // The first entry spells out the pair type and the braced ones after it take theirs from it.
    for (auto [c, r] : { std::pair<QPointF, double>{ QPointF(32, 38), 15 }, { QPointF(66, 28), 17 },
                         { QPointF(46, 66), 12 }, { QPointF(80, 62), 11 } }) {
        // The x position doubles as the turn in degrees, so the heads don't all face alike: with
        // nine petals 40 degrees apart, 32 and 66 leave them turned by 32 and 26.
        blossom(p, c, r, 9, blue, QColor(70, 40, 140), 0.3, 0.36, c.x());
        // The ragged tips that make it a cornflower.
        p.save();
        p.setPen(QPen(blue.lighter(130), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 18; ++i) {
            const double a = i * M_PI / 9 + c.x();
            // The strokes run from 0.8 r to 1.08 r, across the petal ends at r: for the first
            // flower, from 12 to 16.2.
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.8,
                       c + QPointF(std::cos(a), std::sin(a)) * r * 1.08);
        }
        p.restore();
    }
}

void mushroomFace(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 100);
    g.setColorAt(0, QColor(40, 100, 50));
    g.setColorAt(1, QColor(120, 170, 80));
    p.fillRect(QRectF(0, 0, 100, 100), g);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 160, 70));
    p.drawEllipse(QPointF(50, 104), 70, 22);
    // Draws one mushroom upward from the foot of its stalk at `base`, about 42.5 s high, so the
    // big one reaches from 92 to about 28. It sets brushes but no pen and relies on the NoPen set
    // above; a pen set in between would outline every part.
    auto agaric = [&](QPointF base, double s) {
        p.save();
        p.translate(base);
        p.scale(s, s);
        QLinearGradient sg(-6, 0, 6, 0);
        sg.setColorAt(0, QColor(225, 220, 205));
        sg.setColorAt(1, QColor(250, 248, 240));
        p.setBrush(sg);
        QPainterPath st;
        st.moveTo(-6, 0);
        st.cubicTo(-5, -10, -4, -20, -4.5, -28);
        st.lineTo(4.5, -28);
        st.cubicTo(4, -20, 5, -10, 6, 0);
        st.closeSubpath();
        p.drawPath(st);
        p.setBrush(QColor(245, 240, 225));
        p.drawEllipse(QPointF(0, -18), 7, 2.2);
        QRadialGradient cg(QPointF(-5, -40), 24);
        cg.setColorAt(0, QColor(255, 80, 50));
        cg.setColorAt(1, QColor(180, 20, 15));
        p.setBrush(cg);
        QPainterPath cap;
        cap.moveTo(-20, -26);
        cap.cubicTo(-20, -48, 20, -48, 20, -26);
        cap.cubicTo(10, -29, -10, -29, -20, -26);
        p.drawPath(cap);
        p.setBrush(Qt::white);
        for (QPointF d : { QPointF(-10, -34), QPointF(0, -40), QPointF(10, -34), QPointF(-4, -31),
                           QPointF(6, -30), QPointF(-15, -29), QPointF(15, -29), QPointF(-5, -39) })
            p.drawEllipse(d, 1.8, 1.4);
        p.restore();
    };
    agaric(QPointF(38, 92), 1.5);
    agaric(QPointF(76, 90), 0.95);
    grass(p, 111, 82, 100, 60, QColor(40, 110, 40));
}

void dandelionFace(QPainter &p)
{
    sky(p, QColor(100, 170, 235), QColor(210, 235, 250));
    meadow(p, 84);
    stem(p, QPointF(36, 102), QPointF(36, 42), 1.6, 4);
    stem(p, QPointF(74, 102), QPointF(74, 70), 1.8, -2);
    // The seed head: a ball of thin rays, each ending in a little tuft.
    const QPointF c(36, 36);
    p.setPen(QPen(QColor(255, 255, 255, 230), 0.35));
    for (int i = 0; i < 90; ++i) {
        // The same angle step as for the sunflower's seeds, but with a nearly constant length: the
        // 90 rays spread evenly round the circle and no two share a direction.
        const double a = i * 2.39996;
        // Lengths cycle from 20 to 22.4, so the tufts don't line up in one hard rim.
        const double len = 20 + (i % 5) * 0.6;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
        p.drawLine(c, tip);
        // Five short strokes fan out round the ray's own direction, up to 0.44 radians (about 25
        // degrees) to each side.
        for (int k = -2; k <= 2; ++k) {
            const double b = a + k * 0.22;
            p.drawLine(tip, tip + QPointF(std::cos(b), std::sin(b)) * 2.6);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 140, 90));
    p.drawEllipse(c, 3, 3);
    // A few seeds flying off.
    p.setPen(QPen(Qt::white, 0.4));
    // Each point is where the stalk meets the tuft. Sine and negated cosine measure the angle from
    // straight up, so k = 0 points up and the outer strokes lean about 46 degrees.
    for (QPointF s : { QPointF(66, 20), QPointF(80, 12), QPointF(88, 30) }) {
        p.drawLine(s, s + QPointF(-3, 4));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(s, s + QPointF(std::sin(k * 0.4) * 2.5, -std::cos(k * 0.4) * 2.5));
    }
    blossom(p, QPointF(74, 66), 11, 30, QColor(255, 210, 20), QColor(250, 180, 10), 0.25, 0.12, 0);
    grass(p, 121, 86, 100, 40);
}

} // namespace meadow_set
