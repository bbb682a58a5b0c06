/*
 * Keeps an off-screen picture that drawing code reaches through a canvas, and paints it onto the
 * widget. Changes to the canvas schedule a repaint; mouse presses and releases leave as signals
 * with whole-pixel positions. A new device pixel ratio replaces the picture with a blank one, so
 * the listener must redraw.
 */
#include "timage.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        plocha_ = NovaPlocha(size());
        canvas_ = std::make_unique<TCanvas>(plocha_);
        canvas_->PriZmene = [this] { update(); };
    }
    return canvas_.get();
}

QImage TImage::NovaPlocha(QSize velkost) const
{
    const qreal pomer = devicePixelRatioF();
    // At ratio 1.5 a 902 x 400 surface holds 1353 x 600 pixels, yet is still drawn on in 902 x 400
    // coordinates.
    QImage plocha(velkost * pomer, QImage::Format_RGB32);
    plocha.setDevicePixelRatio(pomer);
    plocha.fill(Qt::white);
    return plocha;
}

namespace {
// Qt 6.4 tells a widget of a move to another screen; later versions also of a screen that
// changes its own ratio.
bool MozeZmenitPomer(QEvent::Type typ)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    if (typ == QEvent::DevicePixelRatioChange)
        return true;
#endif
    return typ == QEvent::ScreenChangeInternal;
}
} // namespace

bool TImage::event(QEvent* udalost)
{
    const bool vysledok = QWidget::event(udalost);
    if (MozeZmenitPomer(udalost->type()) && canvas_
        && plocha_.devicePixelRatio() != devicePixelRatioF()) {
        // Sized from the old surface, not the widget, which may have been narrowed since.
        plocha_ = NovaPlocha(plocha_.deviceIndependentSize().toSize());
        emit PomerZmeneny();
        update();
    }
    return vysledok;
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
    // Rounding down keeps 10.7 in pixel 10 and puts -0.5 at -1, outside the image; a bare cast
    // would give 0.
    const QPointF p = udalost->position();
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
