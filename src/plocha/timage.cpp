#include "timage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <cmath>

// The surface waits until it is needed (TCanvas::Odloz): the board drawn before the first frame
// goes straight onto the screen.
TCanvas* TImage::Canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(povrch_);
        canvas_->Odloz(size(), devicePixelRatioF());
        canvas_->PriZmene = [this] { update(); };
    }
    return canvas_.get();
}

const QImage& TImage::Obrazok() const
{
    return canvas_ ? canvas_->Povrch() : povrch_;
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
    if (MozeZmenitPomer(udalost->type()) && canvas_ && canvas_->Pomer() != devicePixelRatioF()) {
        canvas_->Nahrad(TCanvas::BielyPovrch(Obrazok().deviceIndependentSize().toSize(), devicePixelRatioF()));
        emit PomerZmeneny();
    }
    return vysledok;
}

void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (canvas_)
        canvas_->Ukaz(p);
}

namespace {
QPoint Bod(const QMouseEvent* udalost)
{
    const QPointF p = udalost->position();
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}
} // namespace

void TImage::mousePressEvent(QMouseEvent* udalost)
{
    const QPoint p = Bod(udalost);
    emit MouseDown(udalost->button(), udalost->buttons(), p.x(), p.y());
}

void TImage::Klikni(QPoint bod)
{
    // The press may end the window, and this image with it.
    const QPointer<TImage> ja(this);
    emit MouseDown(Qt::LeftButton, Qt::LeftButton, bod.x(), bod.y());
    if (ja)
        emit MouseUp(Qt::LeftButton, Qt::NoButton, bod.x(), bod.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* udalost)
{
    const QPoint p = Bod(udalost);
    emit MouseUp(udalost->button(), udalost->buttons(), p.x(), p.y());
}
