// Set 2: horses, flowers and meadow life in colour. Skies, meadows, flowers,
// insects and mushrooms are painted here; the horses, the bee, the snail and
// the rabbit are glyphs of the Noto Color Emoji font, recoloured where needed.
#include "common.h"
#include "sets.h"

#include <cmath>

namespace {

const QColor kLeaf(70, 150, 60);
const QColor kStem(60, 130, 50);

void sky(QPainter &p, QColor top, QColor bottom, double to = 100)
{
    QLinearGradient g(0, 0, 0, to);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, 100, to), g);
}

void meadow(QPainter &p, double horizon, QColor near = QColor(86, 170, 64),
            QColor far = QColor(150, 205, 100))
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

void hill(QPainter &p, double x0, double x1, double top, QColor c)
{
    QPainterPath h;
    h.moveTo(x0, 100);
    h.cubicTo(x0 + (x1 - x0) * 0.25, top, x0 + (x1 - x0) * 0.75, top, x1, 100);
    h.closeSubpath();
    p.fillPath(h, c);
}

void sun(QPainter &p, QPointF c, double r, bool rays = true)
{
    p.save();
    QRadialGradient glow(c, r * 2.2);
    glow.setColorAt(0, QColor(255, 250, 200, 200));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.2, r * 2.2);
    if (rays) {
        p.setPen(QPen(QColor(255, 205, 40), r * 0.22, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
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
    p.drawRoundedRect(QRectF(c.x() - s * 1.4, c.y(), s * 2.8, s * 0.65), s * 0.3, s * 0.3);
    p.restore();
}

void grass(QPainter &p, quint32 seed, double y0, double y1, int n, QColor c = QColor(50, 125, 45))
{
    Lcg rnd(seed);
    p.save();
    for (int i = 0; i < n; ++i) {
        const double x = rnd.uniform(-2, 102), y = rnd.uniform(y0, y1);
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

void tinyFlowers(QPainter &p, quint32 seed, QRectF area, int n, std::vector<QColor> colours)
{
    Lcg rnd(seed);
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const QPointF c(rnd.uniform(area.left(), area.right()), rnd.uniform(area.top(), area.bottom()));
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

void stem(QPainter &p, QPointF base, QPointF top, double width, double bend = 0)
{
    p.save();
    p.setPen(QPen(kStem, width, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath s;
    s.moveTo(base);
    s.quadTo((base + top) / 2 + QPointF(bend, 0), top);
    p.drawPath(s);
    p.restore();
}

void leaf(QPainter &p, QPointF base, double angleDeg, double len, double width, QColor c = kLeaf)
{
    p.save();
    p.translate(base);
    p.rotate(angleDeg);
    QPainterPath l;
    l.moveTo(0, 0);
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
             double centreFrac = 0.3, double petalWidth = 0.32, double rot = 0)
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
        QLinearGradient g(0, 0, 0, -r);
        g.setColorAt(0, petal.darker(112));
        g.setColorAt(1, petal.lighter(108));
        p.setBrush(g);
        p.drawPath(pe);
        p.restore();
    }
    QRadialGradient g(QPointF(-r * 0.08, -r * 0.08), r * centreFrac);
    g.setColorAt(0, centre.lighter(130));
    g.setColorAt(1, centre.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), r * centreFrac, r * centreFrac);
    p.restore();
}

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
    cup.moveTo(-7, -8);
    cup.lineTo(-3.5, -4);
    cup.lineTo(0, -10);
    cup.lineTo(3.5, -4);
    cup.lineTo(7, -8);
    cup.cubicTo(8, 2, 5, 8, 0, 8);
    cup.cubicTo(-5, 8, -8, 2, -7, -8);
    p.drawPath(cup);
    p.setBrush(c.darker(115));
    QPainterPath mid;
    mid.moveTo(0, -10);
    mid.cubicTo(4, -5, 4, 4, 0, 8);
    mid.cubicTo(-4, 4, -4, -5, 0, -10);
    p.drawPath(mid);
    p.restore();
}

void poppy(QPainter &p, QPointF c, double r, double rot)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    const QColor red(222, 40, 30);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.rotate(i * 90 + 45);
        QRadialGradient g(QPointF(0, -r * 0.2), r);
        g.setColorAt(0, red.darker(140));
        g.setColorAt(0.5, red);
        g.setColorAt(1, red.lighter(115));
        p.setPen(QPen(red.darker(160), r * 0.03));
        p.setBrush(g);
        QPainterPath pe;
        pe.moveTo(0, 0);
        pe.cubicTo(r * 0.9, -r * 0.2, r * 0.8, -r * 1.05, 0, -r);
        pe.cubicTo(-r * 0.8, -r * 1.05, -r * 0.9, -r * 0.2, 0, 0);
        p.drawPath(pe);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 25));
    p.drawEllipse(QPointF(0, 0), r * 0.28, r * 0.28);
    p.setBrush(QColor(90, 110, 60));
    p.drawEllipse(QPointF(0, 0), r * 0.13, r * 0.13);
    p.restore();
}

void butterfly(QPainter &p, QPointF c, double s, double rot, QColor upper, QColor lower, QColor spots)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    p.scale(s, s);
    for (int side : { -1, 1 }) {
        p.save();
        p.scale(side, 1);
        QPainterPath up;
        up.moveTo(0.5, -1);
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
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(QPointF(0, 1), 1.4, 8);
    p.drawEllipse(QPointF(0, -7.5), 1.8, 1.8);
    p.setPen(QPen(QColor(40, 30, 30), 0.6, Qt::SolidLine, Qt::RoundCap));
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

void ladybird(QPainter &p, QPointF c, double s, double rot)
{
    p.save();
    p.translate(c);
    p.rotate(rot);
    p.scale(s, s);
    p.setPen(QPen(QColor(20, 20, 20), 0.9, Qt::SolidLine, Qt::RoundCap));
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
    for (QPointF d : { QPointF(-4, -3), QPointF(4, -3), QPointF(-5, 3.5), QPointF(5, 3.5),
                       QPointF(-2.5, 7.5), QPointF(2.5, 7.5), QPointF(0, -6.5) })
        p.drawEllipse(d, 1.6, 1.6);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QPointF(-3.5, -4.5), 1.8, 1.0);
    p.restore();
}

QImage whiteHorse()
{
    return recolour(glyph("\U0001F40E"), [](const QColor &c) {
        const int l = qGray(c.rgb());
        if (l < 60)
            return QColor(l, l, l + 10);
        const int v = std::clamp(int(250 - (175 - l) * 0.55), 150, 252);
        return QColor(v - 3, v - 1, v);
    });
}

QImage blackHorse()
{
    return recolour(glyph("\U0001F40E"), [](const QColor &c) {
        const int l = qGray(c.rgb());
        const int v = 18 + l * 28 / 100;
        return QColor(v + 4, v, v - 2 < 0 ? 0 : v - 2);
    });
}

// --- the faces -------------------------------------------------------------

void whiteHorseFace(QPainter &p)
{
    sky(p, QColor(120, 180, 240), QColor(215, 235, 250), 60);
    cloud(p, QPointF(22, 16), 7);
    cloud(p, QPointF(78, 24), 5);
    meadow(p, 50);
    tinyFlowers(p, 11, QRectF(2, 52, 96, 16), 26, { QColor(250, 250, 250), QColor(250, 210, 40), QColor(230, 70, 110), QColor(150, 110, 230) });
    drawFitted(p, mirrored(whiteHorse()), QRectF(10, 18, 80, 62));
    tinyFlowers(p, 12, QRectF(2, 80, 96, 18), 24, { QColor(250, 250, 250), QColor(250, 210, 40), QColor(230, 60, 70), QColor(150, 110, 230) });
    grass(p, 13, 82, 100, 60);
}

void brownHorseFace(QPainter &p)
{
    sky(p, QColor(90, 160, 235), QColor(200, 230, 250), 70);
    sun(p, QPointF(80, 18), 8);
    hill(p, -30, 70, 46, QColor(120, 190, 90));
    hill(p, 30, 140, 52, QColor(100, 175, 75));
    meadow(p, 74, QColor(80, 160, 60), QColor(110, 180, 75));
    drawFitted(p, glyph("\U0001F40E"), QRectF(6, 28, 76, 62));
    grass(p, 21, 86, 100, 50);
}

void blackHorseFace(QPainter &p)
{
    QLinearGradient g(0, 0, 0, 72);
    g.setColorAt(0, QColor(80, 70, 150));
    g.setColorAt(0.55, QColor(240, 120, 80));
    g.setColorAt(1, QColor(255, 210, 110));
    p.fillRect(QRectF(0, 0, 100, 72), g);
    sun(p, QPointF(30, 64), 13, false);
    meadow(p, 70, QColor(60, 100, 40), QColor(110, 120, 50));
    drawFitted(p, mirrored(blackHorse()), QRectF(14, 20, 78, 64));
    grass(p, 31, 84, 100, 50, QColor(40, 80, 30));
}

void horseHeadFace(QPainter &p)
{
    sky(p, QColor(255, 236, 170), QColor(255, 250, 225));
    const QImage head = glyph("\U0001F434");
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 200, 100));
    p.drawEllipse(QPointF(50, 112), 70, 36);
    drawFitted(p, head, QRectF(12, 8, 76, 80));
    for (int i = 0; i < 7; ++i)
        blossom(p, QPointF(8 + i * 14, 92 - (i % 2) * 4), 6, 10, i % 2 ? QColor(255, 255, 255) : QColor(255, 215, 50),
                QColor(240, 170, 20), 0.3, 0.3, i * 9);
}

void sunflowerFace(QPainter &p)
{
    sky(p, QColor(70, 140, 230), QColor(180, 220, 250));
    stem(p, QPointF(50, 102), QPointF(50, 50), 4.5, 4);
    leaf(p, QPointF(51, 82), -30, 26, 9);
    leaf(p, QPointF(49, 90), 200, 24, 8);
    p.save();
    p.translate(50, 42);
    for (int ring = 0; ring < 2; ++ring) {
        const int n = 20;
        for (int i = 0; i < n; ++i) {
            p.save();
            p.rotate(i * 360.0 / n + ring * 9);
            QPainterPath pe;
            const double r = ring ? 34 : 36;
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
    stem(p, QPointF(26, 102), QPointF(28, 48), 2.5, -3);
    stem(p, QPointF(50, 102), QPointF(50, 34), 2.5, 3);
    stem(p, QPointF(74, 102), QPointF(72, 52), 2.5, 3);
    leaf(p, QPointF(27, 96), -75, 34, 7);
    leaf(p, QPointF(50, 98), -100, 30, 6);
    leaf(p, QPointF(74, 97), -115, 34, 7);
    tulip(p, QPointF(28, 42), 1.45, QColor(230, 40, 60));
    tulip(p, QPointF(50, 28), 1.55, QColor(250, 200, 30));
    tulip(p, QPointF(72, 46), 1.45, QColor(240, 110, 170));
}

void daisyFace(QPainter &p)
{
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
    for (auto [c, r] : { std::pair<QPointF, double>{ QPointF(32, 38), 15 }, { QPointF(66, 28), 17 },
                         { QPointF(46, 66), 12 }, { QPointF(80, 62), 11 } }) {
        blossom(p, c, r, 9, blue, QColor(70, 40, 140), 0.3, 0.36, c.x());
        // The ragged tips that make it a cornflower.
        p.save();
        p.setPen(QPen(blue.lighter(130), r * 0.08, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 18; ++i) {
            const double a = i * M_PI / 9 + c.x();
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.8,
                       c + QPointF(std::cos(a), std::sin(a)) * r * 1.08);
        }
        p.restore();
    }
}

void butterflyFace(QPainter &p)
{
    sky(p, QColor(150, 210, 250), QColor(230, 245, 255));
    meadow(p, 80);
    tinyFlowers(p, 81, QRectF(0, 82, 100, 16), 18, { QColor(255, 255, 255), QColor(240, 80, 150) });
    butterfly(p, QPointF(50, 44), 2.3, -8, QColor(250, 140, 20), QColor(250, 200, 40), QColor(30, 20, 20));
}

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
    p.setBrush(Qt::NoBrush);
    QPainterPath trail;
    trail.moveTo(8, 30);
    trail.cubicTo(16, 10, 34, 44, 50, 30);
    p.drawPath(trail);
}

void snailFace(QPainter &p)
{
    sky(p, QColor(180, 225, 245), QColor(235, 248, 255), 70);
    meadow(p, 62, QColor(80, 155, 55), QColor(130, 190, 85));
    grass(p, 91, 64, 100, 80);
    blossom(p, QPointF(82, 26), 10, 12, QColor(250, 240, 120), QColor(230, 150, 20), 0.3, 0.28, 0);
    stem(p, QPointF(82, 70), QPointF(82, 30), 1.5, 2);
    drawFitted(p, glyph("\U0001F40C"), QRectF(6, 30, 72, 62));
}

void rainbowFace(QPainter &p)
{
    sky(p, QColor(90, 160, 235), QColor(200, 230, 250));
    const QColor bands[] = { QColor(230, 50, 50), QColor(250, 140, 30), QColor(250, 220, 40),
                             QColor(70, 180, 70), QColor(50, 120, 220), QColor(120, 70, 190) };
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], 5.2, Qt::SolidLine, Qt::FlatCap));
        const double r = 44 - i * 5;
        p.drawArc(QRectF(50 - r, 78 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    cloud(p, QPointF(14, 74), 9);
    cloud(p, QPointF(86, 74), 9);
    meadow(p, 80);
    tinyFlowers(p, 101, QRectF(0, 84, 100, 14), 20, { QColor(255, 255, 255), QColor(250, 210, 40) });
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
        const double a = i * 2.39996;
        const double len = 20 + (i % 5) * 0.6;
        const QPointF tip = c + QPointF(std::cos(a), std::sin(a)) * len;
        p.drawLine(c, tip);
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
    for (QPointF s : { QPointF(66, 20), QPointF(80, 12), QPointF(88, 30) }) {
        p.drawLine(s, s + QPointF(-3, 4));
        for (int k = -2; k <= 2; ++k)
            p.drawLine(s, s + QPointF(std::sin(k * 0.4) * 2.5, -std::cos(k * 0.4) * 2.5));
    }
    blossom(p, QPointF(74, 66), 11, 30, QColor(255, 210, 20), QColor(250, 180, 10), 0.25, 0.12, 0);
    grass(p, 121, 86, 100, 40);
}

void rabbitFace(QPainter &p)
{
    sky(p, QColor(160, 210, 245), QColor(230, 245, 255), 64);
    meadow(p, 58, QColor(90, 165, 60), QColor(150, 200, 95));
    tinyFlowers(p, 131, QRectF(0, 60, 100, 38), 30, { QColor(255, 255, 255), QColor(250, 210, 40), QColor(200, 120, 230) });
    QImage rabbit = recolour(glyph("\U0001F407"), [](const QColor &c) {
        // Make the white rabbit a wild brown hare-coloured one.
        const double l = qGray(c.rgb()) / 255.0;
        if (c.saturation() > 60)
            return c;
        return QColor::fromRgbF(float(0.35 + 0.55 * l), float(0.25 + 0.5 * l), float(0.15 + 0.42 * l));
    });
    drawFitted(p, rabbit, QRectF(14, 14, 72, 76));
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
    p.drawPie(QRectF(4, 80, 34, 14), 30 * 16, 320 * 16);
    p.drawPie(QRectF(64, 86, 30, 11), 200 * 16, 320 * 16);
    blossom(p, QPointF(24, 84), 7, 10, QColor(255, 220, 235), QColor(250, 200, 40), 0.3, 0.35, 0);
    p.setPen(QPen(QColor(70, 120, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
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
        p.drawEllipse(QPointF(side * 18, -6), 18, 5);
        p.drawEllipse(QPointF(side * 16, 4), 15, 4.5);
    }
    p.setPen(Qt::NoPen);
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
    for (int k = 0; k < 6; ++k)
        p.drawRect(QRectF(-1.6, 9 + k * 5.5, 3.2, 0.9));
    p.restore();
}

struct Face {
    const char *name;  // as in obrazky/mena-kariet.txt
    void (*paint)(QPainter &);
};
const Face kFacesList[kFaces] = {
    { "Biely kôň", whiteHorseFace }, { "Hnedý kôň", brownHorseFace },
    { "Čierny kôň", blackHorseFace }, { "Konská hlava", horseHeadFace },
    { "Slnečnica", sunflowerFace }, { "Mak", poppyFace }, { "Tulipán", tulipFace },
    { "Sedmokráska", daisyFace }, { "Nevädza", cornflowerFace }, { "Motýľ", butterflyFace },
    { "Lienka", ladybirdFace }, { "Včela", beeFace }, { "Slimák", snailFace },
    { "Dúha", rainbowFace }, { "Muchotrávky", mushroomFace }, { "Púpava", dandelionFace },
    { "Zajac", rabbitFace }, { "Vážka", dragonflyFace },
};

} // namespace

std::vector<QImage> meadowFaces(int scale)
{
    std::vector<QImage> faces;
    for (const QString &name : faceNames("sorvik2.bmp"))
        faces.push_back(renderFace(byName(kFacesList, name).paint, scale));
    return faces;
}

QImage meadowPreview(int scale)
{
    return renderFace(whiteHorseFace, scale);
}
