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
        canvas_->Odloz(Zaklad(), Pomer());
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
    if (MozeZmenitPomer(udalost->type()))
        ZmenPovrch();
    return vysledok;
}

qreal TImage::Pomer() const
{
    if (mierka_ == 1)
        return devicePixelRatioF();
    const qreal stranaKarty = std::round(100 * devicePixelRatioF() * mierka_);
    return qMax<qreal>(1, stranaKarty) / 100;
}

void TImage::SetWidth(int sirka)
{
    const QSize stary = Zaklad();
    zaklad_ = QSize(sirka, stary.height());
    resize(NaObrazovke(Oblast()).size());
    if (zaklad_ != stary)
        emit SirkaZmenena();
}

void TImage::NastavMierku(qreal mierka)
{
    zaklad_ = Zaklad();
    mierka_ = mierka;
    resize(NaObrazovke(Oblast()).size());
    ZmenPovrch();
}

void TImage::ZmenPovrch()
{
    if (!canvas_ || canvas_->Pomer() == Pomer())
        return;
    // A surface not made yet stays so: the board is drawn again on it at once.
    if (canvas_->Odlozeny())
        canvas_->Odloz(canvas_->Velkost(), Pomer());
    else
        canvas_->Nahrad(TCanvas::BielyPovrch(canvas_->Velkost(), Pomer()));
    emit PomerZmeneny();
}

QRect TImage::NaObrazovke(const QRect& naPloche) const
{
    if (mierka_ == 1)
        return naPloche;
    const qreal m = Mierka();
    const QPoint a(qRound(naPloche.left() * m), qRound(naPloche.top() * m));
    const QPoint b(qRound((naPloche.right() + 1) * m), qRound((naPloche.bottom() + 1) * m));
    return QRect(a, b - QPoint(1, 1));
}

QPoint TImage::NaPlochu(QPointF bod) const
{
    const qreal m = mierka_ == 1 ? 1 : Mierka();
    return QPoint(static_cast<int>(std::floor(bod.x() / m)), static_cast<int>(std::floor(bod.y() / m)));
}

// The surface holds Pomer() device pixels to a board pixel; drawn scaled by Mierka() it falls
// on the screen's device pixels one to one.
void TImage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!canvas_)
        return;
    if (mierka_ != 1)
        p.scale(Mierka(), Mierka());
    canvas_->Ukaz(p);
}

void TImage::mousePressEvent(QMouseEvent* udalost)
{
    const QPoint p = NaPlochu(udalost->position());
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
    const QPoint p = NaPlochu(udalost->position());
    emit MouseUp(udalost->button(), udalost->buttons(), p.x(), p.y());
}
