// The card back and the game's icon.
#include "common.h"
#include "sets.h"

#include <cmath>

namespace {

const QColor kNavy(20, 38, 92);
const QColor kNavyDeep(10, 20, 54);
const QColor kGold(222, 178, 72);
const QColor kGoldPale(246, 218, 140);

// The back in a 100 x 100 square: a gold lattice of diamonds on deep blue
// inside a gold frame. Its frame makes adjacent face-down cards distinct, and
// its regular pattern is unlike any face.
void paintBack(QPainter &p, bool frame = true)
{
    QRadialGradient bg(50, 50, 70);
    bg.setColorAt(0, kNavy.lighter(125));
    bg.setColorAt(1, kNavyDeep);
    p.fillRect(QRectF(0, 0, 100, 100), bg);

    p.save();
    p.setClipRect(QRectF(9, 9, 82, 82));
    QPen line(kGold, 1.3);
    p.setPen(line);
    // Two families of diagonals, x - y = n*step and x + y = 100 + m*step,
    // so that one crossing sits in the middle of the card.
    const double step = 14.0;
    for (int n = -16; n <= 16; ++n) {
        const double k = n * step;
        p.drawLine(QPointF(k - 10, -10), QPointF(k + 110, 110));
        p.drawLine(QPointF(k - 10, 110), QPointF(k + 110, -10));
    }
    auto at = [step](double n, double m) {
        return QPointF((n * step + 100 + m * step) / 2, (100 + m * step - n * step) / 2);
    };
    p.setPen(Qt::NoPen);
    for (int n = -8; n <= 8; ++n) {
        for (int m = -8; m <= 8; ++m) {
            p.setBrush(kGoldPale);
            p.drawEllipse(at(n, m), 1.7, 1.7);
            const QPointF c = at(n + 0.5, m + 0.5);
            QPolygonF d;
            d << c + QPointF(0, -2.8) << c + QPointF(2.8, 0) << c + QPointF(0, 2.8) << c + QPointF(-2.8, 0);
            p.setBrush(QColor(196, 72, 60));
            p.drawPolygon(d);
        }
    }
    p.restore();

    if (frame) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kNavyDeep, 4));
        p.drawRect(QRectF(2, 2, 96, 96));
        p.setPen(QPen(kGold, 2.4));
        p.drawRect(QRectF(5.5, 5.5, 89, 89));
        p.setPen(QPen(kGoldPale, 0.8));
        p.drawRect(QRectF(8.8, 8.8, 82.4, 82.4));
    }
}

void paintSunflower(QPainter &p, QPointF c, double r)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 360.0 / 14);
        QPainterPath petal;
        petal.moveTo(0, -r * 0.35);
        petal.quadTo(r * 0.22, -r * 0.7, 0, -r);
        petal.quadTo(-r * 0.22, -r * 0.7, 0, -r * 0.35);
        p.setBrush(i % 2 ? QColor(255, 200, 30) : QColor(250, 176, 20));
        p.drawPath(petal);
        p.restore();
    }
    QRadialGradient g(c, r * 0.45);
    g.setColorAt(0, QColor(120, 70, 20));
    g.setColorAt(1, QColor(70, 38, 12));
    p.setBrush(g);
    p.drawEllipse(c, r * 0.42, r * 0.42);
    p.restore();
}

} // namespace

QImage cardBack(int scale)
{
    return renderFace([](QPainter &p) { paintBack(p); }, scale);
}

QImage icon(int size)
{
    // Drawn on a 100 x 100 canvas, supersampled, then scaled to `size`.
    const int big = std::max(size, 64) * 4;
    QImage img(big, big, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(big / 100.0, big / 100.0);
        const QRectF card(-26, -34, 52, 68);
        const bool tiny = size <= 24;

        auto shadow = [&](void) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 60));
            p.drawRoundedRect(card.translated(1.5, 2), 6, 6);
        };

        // Face-down card, behind, tilted left.
        p.save();
        p.translate(37, 52);
        p.rotate(-14);
        shadow();
        QPainterPath clip;
        clip.addRoundedRect(card, 6, 6);
        p.setClipPath(clip);
        p.translate(card.topLeft());
        p.scale(card.width() / 100.0, card.height() / 100.0);
        paintBack(p, false);
        p.restore();
        p.save();
        p.translate(37, 52);
        p.rotate(-14);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGold, tiny ? 4 : 2.5));
        p.drawRoundedRect(card.adjusted(1.2, 1.2, -1.2, -1.2), 5, 5);
        p.setPen(QPen(kNavyDeep, tiny ? 2.5 : 1.5));
        p.drawRoundedRect(card, 6, 6);
        p.restore();

        // Face-up card, in front, tilted right, showing a sunflower.
        p.save();
        p.translate(63, 50);
        p.rotate(10);
        shadow();
        p.setBrush(QColor(252, 250, 242));
        p.setPen(QPen(QColor(60, 60, 70), tiny ? 2.5 : 1.5));
        p.drawRoundedRect(card, 6, 6);
        paintSunflower(p, QPointF(0, 0), tiny ? 25 : 21);
        p.restore();
    }
    return img.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
