// Set 3's winged creatures: the pterodactyl in the sky, the archaeopteryx, and
// the dodo, a bird that could no longer fly.
#include "prehistoric.h"

#include <cmath>

namespace prehistoric_set {

// Wings first, then their bones, the legs, and the body with beak and crest over the middle, where
// the two wings meet the trunk.
void pterodactyl(QPainter &p)
{
    background(p, Scene::Sky);
    const QColor c(178, 100, 62), wing(218, 150, 100);
    Piece wings = piece(wing);
    for (int side : { -1, 1 }) {
        // Mirrors x about the middle of the face: for side = 1 the value stays, for side = -1 it
        // becomes 100 - x, so the wing tip at 4 also appears at 96. The bones below use the same
        // rule and must stay in step with it.
        auto X = [side](double x) { return 50 + side * (x - 50); };
        QPainterPath w;
        w.moveTo(X(48), 38);
        w.quadTo(X(30), 22, X(4), 24);
        w.quadTo(X(16), 34, X(20), 48);
        w.quadTo(X(34), 46, X(48), 58);
        w.closeSubpath();
        wings.path(w);
    }
    wings.draw(p);
    for (int side : { -1, 1 }) {
        auto X = [side](double x) { return 50 + side * (x - 50); };
        line(p, ol(c), 1.6, { QPointF(X(48), 39), QPointF(X(32), 28), QPointF(X(4), 24) });
        line(p, wing.darker(125), 0.6, { QPointF(X(30), 29), QPointF(X(24), 44) });
    }
    piece(c).tube({ { 48, 58, 1.6 }, { 45, 68, 1.1 } }).tube({ { 52, 58, 1.6 }, { 55, 68, 1.1 } }).draw(p);
    Piece body = piece(c);
    body.tube({ { 50, 34, 4.5 }, { 50, 44, 6 }, { 50, 56, 4 }, { 50, 64, 1.6 } })
        .tube({ { 48, 26, 5 }, { 54, 28, 4 } })
        .polygon({ QPointF(52, 24), QPointF(82, 32), QPointF(53, 31) })
        .polygon({ QPointF(46, 23), QPointF(24, 12), QPointF(45, 28) });
    body.draw(p);
    eye(p, 51, 25.5, 1.6);
}

// Tail, legs, raised wing and body are painted in that order; the body hides the roots of the
// feathers and the tops of the legs.
void archaeopteryx(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(120, 92, 70), wingC(170, 120, 70), covert(206, 166, 106);
    // Long tail: a bony core with a feather vane on either side.
    QPainterPath vane;
    vane.moveTo(42, 54);
    vane.cubicTo(30, 50, 12, 58, 4, 70);
    vane.cubicTo(14, 72, 32, 68, 42, 60);
    vane.closeSubpath();
    piece(wingC).path(vane).draw(p);
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        // Walks along a bending tail core, leaving out both ends. At t = 0.5 the point is (23,
        // 60.25), and its barbs end at (20, 57.25) and (20, 62.75); they get shorter towards the
        // tip as t grows.
        const QPointF m(42 - 38 * t, 57 + 13 * t * t);
        line(p, wingC.darker(140), 0.6, { m, m + QPointF(-3, -4 + 2 * t) });
        line(p, wingC.darker(140), 0.6, { m, m + QPointF(-3, 3 - t) });
    }
    line(p, c.darker(140), 1.0, { QPointF(42, 57), QPointF(28, 59), QPointF(16, 64), QPointF(6, 70) });
    piece(c.darker(125)).tube({ { 46, 58, 2.4 }, { 44, 68, 1.6 }, { 46, 76, 1.2 } }).tube({ { 52, 58, 2.4 }, { 55, 68, 1.6 }, { 57, 76, 1.2 } }).draw(p);
    // One wing raised: long flight feathers fanned out, shorter coverts over them.
    Piece flight = piece(wingC);
    for (int i = 0; i < 8; ++i) {
        // Spreads the feathers from -168 to -77 degrees, left to nearly upright. The radians place
        // the centre 20 units from the shoulder at (46, 40), while the same angle in degrees tilts
        // the ellipse along that direction. With a half-length of 10, a feather reaches from 10 to
        // 30 units out.
        const double a = (-168 + i * 13) * M_PI / 180;
        flight.ellipse(46 + std::cos(a) * 20, 40 + std::sin(a) * 20, 10, 2.8, -168 + i * 13);
    }
    flight.draw(p);
    Piece coverts = piece(covert);
    for (int i = 0; i < 7; ++i) {
        // The same fan on a shorter radius: these reach from 5 to 17 units out and so overlap the
        // inner ends of the flight feathers, which must already be painted.
        const double a = (-160 + i * 14) * M_PI / 180;
        coverts.ellipse(46 + std::cos(a) * 11, 40 + std::sin(a) * 11, 6, 2.6, -160 + i * 14);
    }
    coverts.draw(p);
    piece(c).ellipse(48, 48, 9, 12, -25).tube({ { 54, 38, 4.5 }, { 60, 30, 5 } }).tube({ { 60, 28, 5.2 }, { 70, 31, 2.6 } }).draw(p);
    teeth(p, QPointF(63, 32), QPointF(70, 31.6), 4, 1.0);
    // Clawed fingers at the wrist.
    line(p, QColor(40, 30, 25), 0.8, { QPointF(30, 26), QPointF(27, 23), QPointF(25, 24) });
    line(p, QColor(40, 30, 25), 0.8, { QPointF(31, 24), QPointF(30, 20), QPointF(28, 20) });
    eye(p, 61, 27, 1.6);
}

void dodo(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(136, 144, 164);
    piece(QColor(240, 236, 226)).ellipse(22, 42, 5, 7, -30).ellipse(20, 48, 5, 6, 10).ellipse(25, 38, 4, 6, -50).draw(p);
    Piece legs = piece(QColor(232, 190, 60));
    // Painted before the body, which covers the tops of the legs.
    legs.tube({ { 40, 66, 3.2 }, { 40, 75, 2.6 } }).tube({ { 54, 66, 3.2 }, { 55, 75, 2.6 } })
        .ellipse(43, 76.5, 5, 1.5).ellipse(58, 76.5, 5, 1.5);
    legs.draw(p);
    piece(c).ellipse(44, 52, 22, 19).tube({ { 58, 42, 9 }, { 63, 30, 8 }, { 66, 24, 8 } }).draw(p);
    Piece beak = piece(QColor(226, 208, 126));
    QPainterPath bk;
    bk.moveTo(68, 19);
    bk.cubicTo(80, 18, 88, 22, 90, 30);
    // The beak reaches furthest right at (90, 30), then turns down and back to (84, 36), below its
    // root at y = 30; this makes the hooked tip.
    bk.cubicTo(90, 36, 86, 38, 84, 36);
    bk.cubicTo(86, 32, 82, 31, 70, 30);
    bk.closeSubpath();
    beak.path(bk);
    beak.draw(p);
    line(p, QColor(150, 110, 40), 0.8, { QPointF(72, 26), QPointF(84, 27), QPointF(88, 31) });
    // The folded wing is a darker patch, so it has to follow the body.
    piece(c.darker(118)).ellipse(42, 50, 11, 7, -20).draw(p);
    eye(p, 66, 22, 1.9);
}

} // namespace prehistoric_set
