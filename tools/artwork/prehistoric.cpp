// Set 3: creatures of the past, drawn with the tube modeller and labelled
// with their Slovak names in DejaVu Sans Condensed Bold. Each face keeps the
// creature above y = 80 and the label in the band below it.
#include "common.h"
#include "sets.h"

#include <QFont>
#include <QFontMetricsF>
#include <cmath>

namespace {

constexpr double kBand = 80.5;   // top of the label band
constexpr double kGround = 77.0; // where feet stand

enum class Scene { Land, Sky, Sea, SeaFloor };

void background(QPainter &p, Scene scene)
{
    switch (scene) {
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
        p.fillPath(h, QColor(190, 210, 160));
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
    p.fillRect(QRectF(0, kBand, 100, 100 - kBand), QColor(247, 236, 205));
    p.fillRect(QRectF(0, kBand, 100, 0.9), QColor(150, 110, 60));
}

void eye(QPainter &p, double x, double y, double r = 2.0)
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

void line(QPainter &p, QColor c, double w, std::vector<QPointF> pts)
{
    p.save();
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        path.lineTo(pts[i]);
    p.drawPath(path);
    p.restore();
}

void teeth(QPainter &p, QPointF from, QPointF to, int n, double size, bool down = true)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 252, 240));
    for (int i = 0; i < n; ++i) {
        const QPointF a = from + (to - from) * (double(i) / n);
        const QPointF b = from + (to - from) * (double(i + 1) / n);
        const QPointF tip = (a + b) / 2 + QPointF(0, down ? size : -size);
        p.drawPolygon(QPolygonF({ a, b, tip }));
    }
    p.restore();
}

QColor ol(const QColor &c) { return c.darker(210); }

Part part(QColor c) { return Part(c, ol(c)); }

// --- the creatures ------------------------------------------------------------

void tyrannosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(104, 150, 66);
    part(c.darker(125)).tube({ { 38, 44, 8 }, { 35, 56, 5 }, { 33, 66, 3 }, { 35, 74, 2.6 } })
        .ellipse(40, 76, 6, 2.2).draw(p);
    Part body = part(c);
    body.tube({ { 3, 54, 1 }, { 14, 51, 3.5 }, { 28, 46, 7.5 }, { 42, 42, 11 }, { 54, 38, 11 }, { 62, 30, 7.5 }, { 66, 24, 7.5 } })
        .tube({ { 64, 19, 8 }, { 74, 18, 8 }, { 84, 20, 6.5 }, { 89, 23, 4.5 } })
        .tube({ { 66, 28, 6 }, { 77, 30, 4.5 }, { 86, 29, 3.2 } });
    body.draw(p);
    part(c).tube({ { 46, 44, 9.5 }, { 51, 56, 6 }, { 47, 66, 3.5 }, { 49, 74, 3 } }).ellipse(54, 76, 6.5, 2.4).draw(p);
    part(c).tube({ { 60, 38, 2.2 }, { 65, 44, 1.6 }, { 69, 43, 1.1 } }).draw(p);
    line(p, ol(c), 1.0, { QPointF(70, 26.5), QPointF(80, 27), QPointF(90, 25) });
    teeth(p, QPointF(73, 26.6), QPointF(89, 25.4), 6, 1.8);
    // Stripes on the back.
    for (int i = 0; i < 5; ++i)
        line(p, c.darker(135), 1.6, { QPointF(26 + i * 7, 42 - i * 1.5), QPointF(28 + i * 7, 48 - i * 1.5) });
    eye(p, 76, 14, 2.2);
}

void brontosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(122, 142, 176);
    part(c.darker(125)).tube({ { 30, 54, 5 }, { 30, 76, 4.5 } }).tube({ { 58, 54, 5 }, { 60, 76, 4.5 } }).draw(p);
    part(c).tube({ { 36, 56, 6.5 }, { 37, 76, 5.8 } }).tube({ { 62, 56, 6.5 }, { 64, 76, 5.8 } }).draw(p);
    part(c).ellipse(44, 50, 24, 14)
        .tube({ { 24, 50, 9 }, { 12, 56, 5 }, { 4, 64, 2.5 }, { 0, 70, 1 } })
        .tube({ { 60, 46, 10 }, { 70, 34, 6 }, { 76, 20, 4.5 }, { 80, 11, 4 } })
        .tube({ { 79, 9, 4.5 }, { 86, 10, 4 }, { 91, 12, 2.6 } })
        .draw(p);
    // Darker spots on the back.
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(118));
    for (QPointF s : { QPointF(36, 40), QPointF(46, 39), QPointF(56, 41), QPointF(41, 45), QPointF(51, 45) })
        p.drawEllipse(s, 2.4, 1.8);
    line(p, ol(c), 0.8, { QPointF(87, 12.5), QPointF(91.5, 12.5) });
    eye(p, 84, 8.2, 1.5);
}

void stegosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(140, 160, 80), plate(224, 112, 54);
    Part plates = part(plate);
    struct P { double x, y, h; };
    for (P q : { P{ 15, 57, 8 }, P{ 23, 48, 11 }, P{ 32, 39, 14 }, P{ 42, 33, 16 },
                 P{ 52, 35, 15 }, P{ 61, 42, 12 }, P{ 69, 51, 8 } }) {
        const double w = q.h * 0.8;
        QPainterPath k;
        k.moveTo(q.x - w / 2, q.y + 4);
        k.quadTo(q.x - w * 0.6, q.y - q.h * 0.5, q.x - 1, q.y - q.h);
        k.quadTo(q.x + w * 0.6, q.y - q.h * 0.5, q.x + w / 2, q.y + 4);
        k.closeSubpath();
        plates.path(k);
    }
    plates.draw(p);
    part(c.darker(125)).tube({ { 36, 56, 6 }, { 36, 76, 4.5 } }).tube({ { 64, 58, 4 }, { 65, 76, 3.5 } }).draw(p);
    part(c).tube({ { 44, 56, 8.5 }, { 45, 76, 5.8 } }).tube({ { 68, 60, 5 }, { 70, 76, 4.5 } }).draw(p);
    part(c).tube({ { 3, 64, 1.2 }, { 14, 60, 4 }, { 28, 49, 11 }, { 44, 44, 14 }, { 58, 49, 10 }, { 70, 58, 6 }, { 78, 62, 5 }, { 86, 64, 4 }, { 91, 66, 2.5 } })
        .draw(p);
    // The tail spikes, in front of the tail.
    Part spikes = part(QColor(236, 222, 180));
    spikes.polygon({ QPointF(7, 63), QPointF(1, 50), QPointF(10, 61) })
        .polygon({ QPointF(12, 61), QPointF(10, 47), QPointF(15, 59) });
    spikes.draw(p);
    eye(p, 85, 62, 1.4);
}

void triceratops(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(176, 116, 72);
    part(c.darker(125)).tube({ { 28, 58, 6 }, { 28, 76, 5 } }).tube({ { 54, 58, 6 }, { 56, 76, 5 } }).draw(p);
    part(c).tube({ { 36, 60, 7 }, { 36, 77, 6 } }).tube({ { 60, 60, 7 }, { 62, 77, 6 } }).draw(p);
    part(c).ellipse(40, 54, 24, 15).tube({ { 20, 54, 8 }, { 8, 60, 4 }, { 1, 64, 1.5 } }).draw(p);
    // The frill, with knobs around its edge.
    Part frill = part(QColor(214, 158, 100));
    frill.ellipse(64, 40, 14, 17, -25);
    for (int i = 0; i < 9; ++i) {
        const double a = (-200 + i * 25) * M_PI / 180;
        const double ca = std::cos(-25 * M_PI / 180), sa = std::sin(-25 * M_PI / 180);
        const double ex = 14 * std::cos(a), ey = 17 * std::sin(a);
        frill.ellipse(64 + ex * ca - ey * sa, 40 + ex * sa + ey * ca, 2.4, 2.4);
    }
    frill.draw(p);
    part(c).tube({ { 64, 48, 10 }, { 74, 54, 8 }, { 84, 58, 5 }, { 89, 60, 3 } }).draw(p);
    part(c.darker(140)).polygon({ QPointF(86, 55.5), QPointF(96, 61), QPointF(87, 64) }).draw(p);
    Part horns = part(QColor(244, 236, 210));
    horns.polygon({ QPointF(68, 44), QPointF(74, 47), QPointF(94, 28) })
        .polygon({ QPointF(64, 42), QPointF(69, 45), QPointF(86, 24) })
        .polygon({ QPointF(81, 53), QPointF(85, 54), QPointF(86, 46) });
    horns.draw(p);
    eye(p, 74, 50, 1.8);
}

void pterodactyl(QPainter &p)
{
    background(p, Scene::Sky);
    const QColor c(178, 100, 62), wing(218, 150, 100);
    Part wings = part(wing);
    for (int side : { -1, 1 }) {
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
    part(c).tube({ { 48, 58, 1.6 }, { 45, 68, 1.1 } }).tube({ { 52, 58, 1.6 }, { 55, 68, 1.1 } }).draw(p);
    Part body = part(c);
    body.tube({ { 50, 34, 4.5 }, { 50, 44, 6 }, { 50, 56, 4 }, { 50, 64, 1.6 } })
        .tube({ { 48, 26, 5 }, { 54, 28, 4 } })
        .polygon({ QPointF(52, 24), QPointF(82, 32), QPointF(53, 31) })
        .polygon({ QPointF(46, 23), QPointF(24, 12), QPointF(45, 28) });
    body.draw(p);
    eye(p, 51, 25.5, 1.6);
}

void mammoth(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(128, 80, 48);
    part(c.darker(125)).tube({ { 30, 56, 7 }, { 30, 76, 6 } }).tube({ { 56, 56, 7 }, { 58, 76, 6 } }).draw(p);
    part(c).tube({ { 36, 60, 8 }, { 36, 77, 7 } }).tube({ { 58, 60, 8 }, { 60, 77, 7 } }).draw(p);
    part(c).ellipse(42, 50, 24, 18).ellipse(58, 36, 13, 12)
        .tube({ { 66, 38, 11 }, { 72, 46, 9 } })
        .tube({ { 76, 50, 6 }, { 80, 60, 4.5 }, { 80, 70, 3.5 }, { 76, 75, 2.4 }, { 73, 72, 2 } })
        .tube({ { 18, 46, 1.8 }, { 15, 56, 1.4 } })
        .draw(p);
    part(c.darker(120)).ellipse(63, 43, 5, 7).draw(p);
    // Shaggy fur.
    for (int i = 0; i < 14; ++i) {
        const double x = 22 + i * 3.2;
        line(p, c.darker(160), 0.9, { QPointF(x, 60 + (i % 2) * 2), QPointF(x - 1, 67 + (i % 3)) });
    }
    for (int i = 0; i < 6; ++i)
        line(p, c.darker(150), 0.8, { QPointF(48 + i * 3, 26 + i * 0.6), QPointF(47 + i * 3, 32 + i * 0.6) });
    part(QColor(246, 238, 214)).tube({ { 72, 54, 2.6 }, { 78, 64, 2.4 }, { 86, 67, 2.0 }, { 93, 61, 1.5 }, { 93, 54, 0.8 } }, 10).draw(p);
    eye(p, 70, 37, 1.6);
}

void ankylosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(166, 134, 84), armour(128, 100, 62);
    part(c.darker(125)).tube({ { 32, 60, 5 }, { 32, 76, 4 } }).tube({ { 60, 60, 5 }, { 62, 76, 4 } }).draw(p);
    Part spikes = part(QColor(236, 226, 196));
    for (int i = 0; i < 7; ++i) {
        const double x = 24 + i * 7.5;
        spikes.polygon({ QPointF(x - 2.5, 60), QPointF(x + 2.5, 60), QPointF(x - 1 + (i - 3) * 0.8, 69) });
    }
    spikes.polygon({ QPointF(70, 52), QPointF(72, 56), QPointF(78, 50) });
    spikes.draw(p);
    part(c).tube({ { 38, 64, 6 }, { 38, 77, 5 } }).tube({ { 64, 64, 6 }, { 66, 77, 5 } }).draw(p);
    part(c).ellipse(46, 56, 28, 14)
        .tube({ { 20, 58, 6 }, { 10, 60, 3.5 }, { 4, 61, 2.5 } })
        .tube({ { 72, 60, 8 }, { 82, 62, 7 }, { 89, 65, 4.5 } })
        .draw(p);
    part(armour).ellipse(4, 61, 6, 4.5).draw(p);
    // Rows of bony knobs on the back.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 8 - row; ++i) {
            const double x = 26 + row * 4 + i * 6.6;
            const double dx = (x - 46) / 28;
            const double y = 56 - 14 * std::sqrt(std::max(0.0, 1 - dx * dx)) + 4 + row * 4.5;
            part(armour).ellipse(x, y, 2.4, 1.8).draw(p);
        }
    }
    eye(p, 83, 60, 1.5);
}

void spinosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(82, 132, 140), sail(222, 116, 72);
    QPainterPath s;
    s.moveTo(20, 50);
    s.cubicTo(24, 20, 40, 6, 48, 8);
    s.cubicTo(58, 10, 64, 26, 64, 44);
    s.closeSubpath();
    part(sail).path(s).draw(p);
    for (int i = 0; i < 8; ++i) {
        const double t = i / 7.0;
        const double x = 24 + t * 38;
        const double top = 10 + 30 * std::pow(std::abs(t - 0.62) / 0.62, 1.6);
        line(p, sail.darker(140), 0.7, { QPointF(x, 46), QPointF(x, top + 2) });
    }
    part(c.darker(125)).tube({ { 34, 50, 7 }, { 32, 62, 4.5 }, { 30, 70, 3 }, { 32, 75, 2.4 } }).ellipse(36, 76.5, 5, 1.8).draw(p);
    part(c).tube({ { 2, 58, 1 }, { 14, 54, 4 }, { 28, 50, 9 }, { 44, 48, 11 }, { 58, 44, 9 }, { 66, 36, 5.5 }, { 70, 32, 5.5 } })
        .tube({ { 70, 30, 5.5 }, { 80, 32, 4 }, { 93, 36, 2.2 } })
        .draw(p);
    part(c).tube({ { 44, 50, 8.5 }, { 48, 62, 5 }, { 45, 70, 3 }, { 47, 75, 2.6 } }).ellipse(51, 76.5, 5.5, 2).draw(p);
    part(c).tube({ { 58, 48, 2.2 }, { 62, 56, 1.7 }, { 67, 58, 1.2 } }).draw(p);
    line(p, ol(c), 0.8, { QPointF(74, 34), QPointF(93, 37) });
    teeth(p, QPointF(76, 34.2), QPointF(91, 36.6), 6, 1.3);
    eye(p, 73, 29, 1.6);
}

void velociraptor(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(196, 134, 64), feather(120, 74, 40);
    part(c.darker(125)).tube({ { 44, 48, 5 }, { 40, 58, 3 }, { 34, 66, 2 }, { 30, 74, 1.6 } }).ellipse(32, 75.5, 4, 1.4).draw(p);
    part(c).tube({ { 2, 36, 1 }, { 14, 38, 2.8 }, { 28, 42, 5 }, { 42, 44, 8 }, { 54, 42, 7 }, { 60, 34, 4 }, { 64, 26, 4.5 } })
        .tube({ { 64, 24, 5 }, { 72, 25, 4 }, { 81, 28, 2.4 } })
        .draw(p);
    part(c).tube({ { 46, 48, 6.5 }, { 55, 58, 4 }, { 51, 68, 2.4 }, { 54, 75, 2 } }).ellipse(58, 76, 4.5, 1.5).draw(p);
    // Feathered arm.
    QPainterPath fringe;
    fringe.moveTo(55, 45);
    fringe.lineTo(61, 51);
    fringe.lineTo(66, 51);
    fringe.quadTo(64, 57, 58, 58);
    fringe.quadTo(54, 54, 55, 45);
    part(feather).path(fringe).draw(p);
    part(c).tube({ { 55, 44, 2.4 }, { 60, 50, 1.8 }, { 66, 50, 1.1 } }).draw(p);
    for (int i = 0; i < 6; ++i)
        line(p, c.darker(150), 1.2, { QPointF(16 + i * 6, 36.5 + i * 0.8), QPointF(18 + i * 6, 41 + i * 0.8) });
    part(feather).polygon({ QPointF(60, 21), QPointF(56, 14), QPointF(64, 20) }).draw(p);
    line(p, ol(c), 0.7, { QPointF(70, 28), QPointF(81, 28.5) });
    eye(p, 68, 23, 1.5);
    // The sickle claw.
    line(p, QColor(50, 40, 30), 1.0, { QPointF(55, 74), QPointF(56, 71), QPointF(54.5, 69.5) });
}

void plesiosaurus(QPainter &p)
{
    background(p, Scene::Sea);
    const QColor c(96, 124, 150);
    part(c.darker(125)).ellipse(34, 64, 10, 3.5, 30).ellipse(56, 64, 11, 3.8, 30).draw(p);
    part(c).ellipse(44, 58, 20, 11)
        .tube({ { 26, 58, 6 }, { 14, 60, 3 }, { 5, 62, 1 } })
        .tube({ { 60, 54, 7 }, { 68, 44, 5 }, { 74, 32, 4 }, { 78, 23, 3.6 } })
        .tube({ { 78, 21, 4.5 }, { 86, 21, 3.5 }, { 93, 23, 2 } })
        .draw(p);
    p.setPen(Qt::NoPen);
    p.setBrush(c.lighter(130));
    p.drawEllipse(QPointF(46, 63), 15, 3.5);
    part(c).ellipse(38, 69, 12, 4, 25).ellipse(60, 69, 12, 4, 25).draw(p);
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
    Part back = part(c);
    back.path(tail).polygon({ QPointF(38, 40), QPointF(48, 24), QPointF(56, 40) });
    back.draw(p);
    part(c.darker(125)).ellipse(30, 56, 6, 2.4, 30).draw(p);
    part(c).tube({ { 14, 48, 2.5 }, { 26, 48, 7 }, { 42, 48, 12 }, { 58, 48, 11 }, { 72, 48, 7 }, { 80, 49, 4 }, { 95, 50, 1.4 } }).draw(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 226, 236));
    QPainterPath belly;
    belly.moveTo(24, 52);
    belly.cubicTo(40, 62, 66, 60, 84, 51);
    belly.cubicTo(66, 56, 40, 57, 24, 52);
    p.drawPath(belly);
    part(c).ellipse(58, 60, 10, 3, 30).draw(p);
    line(p, ol(c), 0.7, { QPointF(76, 50), QPointF(95, 50) });
    eye(p, 74, 45.5, 2.6);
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
    part(sail).path(s).draw(p);
    for (int i = 0; i < 9; ++i) {
        const double x = 27 + i * 4.4;
        const double t = (x - 44) / 20;
        line(p, sail.darker(150), 0.8, { QPointF(x, 54), QPointF(x, 15 + 30 * t * t) });
    }
    part(c.darker(125)).tube({ { 32, 62, 3.5 }, { 40, 68, 3 }, { 38, 76, 2.4 } }).tube({ { 62, 62, 3.5 }, { 70, 68, 3 }, { 70, 76, 2.4 } }).draw(p);
    part(c).tube({ { 2, 66, 1 }, { 14, 64, 3 }, { 28, 60, 8 }, { 46, 58, 10 }, { 62, 60, 8 }, { 72, 58, 6 } })
        .tube({ { 72, 56, 7 }, { 82, 57, 5.5 }, { 91, 60, 3.5 } })
        .draw(p);
    part(c).tube({ { 30, 64, 4 }, { 24, 70, 3 }, { 26, 76, 2.5 } }).tube({ { 58, 64, 4 }, { 62, 71, 3 }, { 60, 76, 2.5 } }).draw(p);
    line(p, ol(c), 0.8, { QPointF(76, 60), QPointF(91, 61) });
    teeth(p, QPointF(78, 60.2), QPointF(90, 60.9), 5, 1.5);
    eye(p, 80, 54, 1.6);
}

void parasaurolophus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(132, 154, 72);
    part(c.darker(125)).tube({ { 36, 54, 7 }, { 34, 66, 4 }, { 34, 75, 3 } }).ellipse(38, 76.5, 4.5, 1.6).draw(p);
    part(QColor(206, 124, 62)).tube({ { 66, 22, 3 }, { 58, 14, 2.6 }, { 48, 10, 2.3 }, { 41, 10, 1.7 } }).draw(p);
    part(c).tube({ { 2, 62, 1 }, { 14, 58, 4 }, { 28, 52, 9 }, { 42, 50, 13 }, { 56, 46, 9 }, { 64, 36, 5 }, { 68, 28, 4.5 } })
        .tube({ { 68, 25, 5 }, { 76, 27, 4.5 }, { 84, 31, 3 } })
        .draw(p);
    part(c).tube({ { 56, 52, 2.5 }, { 60, 63, 2 }, { 61, 74, 1.8 } }).ellipse(63, 76, 3.5, 1.3).draw(p);
    part(c).tube({ { 42, 56, 9.5 }, { 46, 66, 5 }, { 44, 74, 3.5 } }).ellipse(48, 76.5, 5, 1.8).draw(p);
    for (int i = 0; i < 6; ++i)
        line(p, QColor(220, 200, 90), 1.4, { QPointF(24 + i * 6, 45 - i * 0.3), QPointF(26 + i * 6, 51 - i * 0.3) });
    eye(p, 72, 24, 1.5);
}

void trilobite(QPainter &p)
{
    background(p, Scene::SeaFloor);
    const QColor c(150, 112, 82);
    // Head shield with its curved-back spines.
    Part shell = part(c);
    QPainterPath head;
    head.moveTo(24, 30);
    head.cubicTo(24, 8, 76, 8, 76, 30);
    head.closeSubpath();
    shell.path(head)
        .polygon({ QPointF(24, 28), QPointF(29, 30), QPointF(20, 58) })
        .polygon({ QPointF(76, 28), QPointF(71, 30), QPointF(80, 58) });
    for (int i = 0; i < 9; ++i) {
        const double y = 30 + i * 4.6, hw = 25 - i * 1.4;
        shell.path([&] { QPainterPath r; r.addRoundedRect(QRectF(50 - hw, y, 2 * hw, 4.2), 2, 2); return r; }());
    }
    shell.ellipse(50, 74, 14, 5);
    shell.draw(p);
    // The three lobes that give it its name: a raised middle lobe.
    p.setPen(QPen(ol(c), 0.6));
    for (int i = 0; i < 9; ++i) {
        const double y = 30 + i * 4.6;
        p.drawLine(QPointF(50 - 25 + i * 1.4, y), QPointF(50 + 25 - i * 1.4, y));
    }
    part(c.lighter(125)).tube({ { 50, 16, 6 }, { 50, 30, 5 }, { 50, 50, 4.5 }, { 50, 72, 3 } }).draw(p);
    for (int i = 0; i < 9; ++i)
        line(p, ol(c), 0.5, { QPointF(46, 31 + i * 4.6), QPointF(54, 31 + i * 4.6) });
    part(QColor(70, 60, 50)).ellipse(37, 22, 3.5, 2.2, -30).ellipse(63, 22, 3.5, 2.2, 30).draw(p);
}

void ammonite(QPainter &p)
{
    background(p, Scene::SeaFloor);
    const QPointF c(50, 42);
    const double R = 36, b = 0.095;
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
        line(p, QColor(140, 90, 50), 0.8, { at(th, r * 0.98), at(th + 0.12, r * 0.77), at(th + 0.05, r * 0.58) });
    }
    QPainterPath spiral;
    spiral.moveTo(at(0, R * 0.56));
    for (double th = 0; th < 7 * M_PI; th += 0.05) {
        const double r = R * 0.56 * std::exp(-b * th);
        if (r < 1.5)
            break;
        spiral.lineTo(at(th, r));
    }
    p.setPen(QPen(QColor(100, 60, 30), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(spiral);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(c - QPointF(14, 16), 8, 5);
}

void dodo(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(136, 144, 164);
    part(QColor(240, 236, 226)).ellipse(22, 42, 5, 7, -30).ellipse(20, 48, 5, 6, 10).ellipse(25, 38, 4, 6, -50).draw(p);
    Part legs = part(QColor(232, 190, 60));
    legs.tube({ { 40, 66, 3.2 }, { 40, 75, 2.6 } }).tube({ { 54, 66, 3.2 }, { 55, 75, 2.6 } })
        .ellipse(43, 76.5, 5, 1.5).ellipse(58, 76.5, 5, 1.5);
    legs.draw(p);
    part(c).ellipse(44, 52, 22, 19).tube({ { 58, 42, 9 }, { 63, 30, 8 }, { 66, 24, 8 } }).draw(p);
    Part beak = part(QColor(226, 208, 126));
    QPainterPath bk;
    bk.moveTo(68, 19);
    bk.cubicTo(80, 18, 88, 22, 90, 30);
    bk.cubicTo(90, 36, 86, 38, 84, 36);
    bk.cubicTo(86, 32, 82, 31, 70, 30);
    bk.closeSubpath();
    beak.path(bk);
    beak.draw(p);
    line(p, QColor(150, 110, 40), 0.8, { QPointF(72, 26), QPointF(84, 27), QPointF(88, 31) });
    part(c.darker(118)).ellipse(42, 50, 11, 7, -20).draw(p);
    eye(p, 66, 22, 1.9);
}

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
    part(wingC).path(vane).draw(p);
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        const QPointF m(42 - 38 * t, 57 + 13 * t * t);
        line(p, wingC.darker(140), 0.6, { m, m + QPointF(-3, -4 + 2 * t) });
        line(p, wingC.darker(140), 0.6, { m, m + QPointF(-3, 3 - t) });
    }
    line(p, c.darker(140), 1.0, { QPointF(42, 57), QPointF(28, 59), QPointF(16, 64), QPointF(6, 70) });
    part(c.darker(125)).tube({ { 46, 58, 2.4 }, { 44, 68, 1.6 }, { 46, 76, 1.2 } }).tube({ { 52, 58, 2.4 }, { 55, 68, 1.6 }, { 57, 76, 1.2 } }).draw(p);
    // One wing raised: long flight feathers fanned out, shorter coverts over them.
    Part flight = part(wingC);
    for (int i = 0; i < 8; ++i) {
        const double a = (-168 + i * 13) * M_PI / 180;
        flight.ellipse(46 + std::cos(a) * 20, 40 + std::sin(a) * 20, 10, 2.8, -168 + i * 13);
    }
    flight.draw(p);
    Part coverts = part(covert);
    for (int i = 0; i < 7; ++i) {
        const double a = (-160 + i * 14) * M_PI / 180;
        coverts.ellipse(46 + std::cos(a) * 11, 40 + std::sin(a) * 11, 6, 2.6, -160 + i * 14);
    }
    coverts.draw(p);
    part(c).ellipse(48, 48, 9, 12, -25).tube({ { 54, 38, 4.5 }, { 60, 30, 5 } }).tube({ { 60, 28, 5.2 }, { 70, 31, 2.6 } }).draw(p);
    teeth(p, QPointF(63, 32), QPointF(70, 31.6), 4, 1.0);
    // Clawed fingers at the wrist.
    line(p, QColor(40, 30, 25), 0.8, { QPointF(30, 26), QPointF(27, 23), QPointF(25, 24) });
    line(p, QColor(40, 30, 25), 0.8, { QPointF(31, 24), QPointF(30, 20), QPointF(28, 20) });
    eye(p, 61, 27, 1.6);
}

void pachycephalosaurus(QPainter &p)
{
    background(p, Scene::Land);
    const QColor c(176, 122, 80), dome(230, 206, 160);
    part(c.darker(125)).tube({ { 36, 50, 7 }, { 34, 62, 4.5 }, { 32, 70, 3 }, { 34, 75, 2.4 } }).ellipse(38, 76.5, 5, 1.8).draw(p);
    part(c).tube({ { 2, 60, 1 }, { 14, 56, 4 }, { 28, 50, 9 }, { 42, 46, 12 }, { 54, 42, 9 }, { 60, 34, 6 }, { 64, 28, 6.5 } })
        .ellipse(68, 26, 9, 7).tube({ { 70, 28, 5 }, { 78, 30, 3.5 } })
        .draw(p);
    Part d = part(dome);
    d.ellipse(66, 19, 9, 7.5);
    d.draw(p);
    part(QColor(200, 170, 120)).ellipse(58, 22, 1.6, 1.6).ellipse(62, 27, 1.5, 1.5).ellipse(57, 17, 1.4, 1.4).draw(p);
    part(c).tube({ { 46, 48, 9.5 }, { 50, 60, 5.5 }, { 46, 70, 3.2 }, { 48, 75, 2.6 } }).ellipse(52, 76.5, 5.5, 2).draw(p);
    part(c).tube({ { 58, 40, 2 }, { 63, 46, 1.5 }, { 66, 45, 1 } }).draw(p);
    for (int i = 0; i < 5; ++i)
        line(p, c.darker(135), 1.4, { QPointF(26 + i * 6, 44 - i * 0.8), QPointF(28 + i * 6, 50 - i * 0.8) });
    eye(p, 70, 25, 1.6);
}

struct Creature {
    const char *name;    // Slovak, as in obrazky/mena-kariet.txt and as printed on the card
    void (*paint)(QPainter &);
};

const Creature kCreatures[kFaces] = {
    { "Tyranosaurus", tyrannosaurus },
    { "Brontosaurus", brontosaurus },
    { "Stegosaurus", stegosaurus },
    { "Triceratops", triceratops },
    { "Pterodaktyl", pterodactyl },
    { "Mamut", mammoth },
    { "Ankylosaurus", ankylosaurus },
    { "Spinosaurus", spinosaurus },
    { "Velociraptor", velociraptor },
    { "Plesiosaurus", plesiosaurus },
    { "Ichtyosaurus", ichthyosaurus },
    { "Dimetrodon", dimetrodon },
    { "Parasaurolophus", parasaurolophus },
    { "Trilobit", trilobite },
    { "Amonit", ammonite },
    { "Dodo", dodo },
    { "Archeopteryx", archaeopteryx },
    { "Pachycefalosaurus", pachycephalosaurus },
};

// The label is drawn at the final size, so the glyphs are hinted to whole
// pixels and stay sharp; long names get a smaller size to fit the card. The
// size is chosen by the standard card, so both sizes of a face say the same.
void label(QImage &img, const QString &name, int scale)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(fonts().condBold);
    f.setBold(true);
    f.setStretch(QFont::Condensed);
    int px = 14;
    for (; px > 9; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(name) <= 94)
            break;
    }
    f.setPixelSize(f.pixelSize() * scale);
    p.setFont(f);
    p.setPen(QColor(72, 40, 16));
    p.drawText(QRectF(0, (kBand + 1) * scale, 100 * scale, (100 - kBand - 1) * scale),
               Qt::AlignCenter, name);
}

// The label is the name from the names file, the very text the game reads for this face.
QImage face(const Creature &cr, const QString &name, int scale)
{
    QImage img = renderFace(cr.paint, scale);
    label(img, name, scale);
    return img;
}

} // namespace

std::vector<QImage> prehistoricFaces(int scale)
{
    std::vector<QImage> faces;
    for (const QString &name : faceNames("sorvik3.bmp"))
        faces.push_back(face(byName(kCreatures, name), name, scale));
    return faces;
}

QImage prehistoricPreview(int scale)
{
    return face(kCreatures[0], QString::fromUtf8(kCreatures[0].name), scale);
}
