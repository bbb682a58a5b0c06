/*
 * Shows a picture drawn through a TCanvas, made at the widget's size on the first call of Canvas,
 * and passes mouse presses and releases on as signals in whole pixels.
 */
#include "timage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        plocha_ = QImage(size(), QImage::Format_RGB32);
        plocha_.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(plocha_);
        canvas_->PriZmene = [this] { update(); };
    }
    return canvas_.get();
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!plocha_.isNull())
        p.drawImage(0, 0, plocha_);
}

namespace {
QPoint Bod(const QMouseEvent* udalost)
{
    const QPointF p = udalost->position();
    // Floor, since a plain cast would turn -0.5 into 0, a pixel inside the widget, instead of -1.
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}
} // namespace

void TImage::mousePressEvent(QMouseEvent* udalost)
{
    const QPoint p = Bod(udalost);
    emit MouseDown(udalost->button(), udalost->buttons(), p.x(), p.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* udalost)
{
    const QPoint p = Bod(udalost);
    emit MouseUp(udalost->button(), udalost->buttons(), p.x(), p.y());
}
