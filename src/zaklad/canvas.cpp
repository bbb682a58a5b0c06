#include "canvas.h"

#include <QPainter>

#include <cmath>
#include <utility>

void TCanvas::Draw(int x, int y, const TBitmap* obrazok)
{
    if (!obrazok || obrazok->isNull())
        return;
    Kresli([x, y, obrazok = *obrazok](QPainter& p) { p.drawImage(x, y, obrazok); });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    Kresli([x1, y1, x2, y2, vypln = Brush.Color, pero = Pen.Color](QPainter& p) {
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), vypln);
        // The outline as four strips one pixel wide: whole pixels at any device pixel ratio,
        // where a line of the pen would spill half a pixel into the neighbouring cell.
        for (const QRect& okraj : {QRect(x1, y1, x2 - x1, 1), QRect(x1, y2 - 1, x2 - x1, 1),
                                   QRect(x1, y1, 1, y2 - y1), QRect(x2 - 1, y1, 1, y2 - y1)})
            p.fillRect(okraj, pero);
    });
}

void TCanvas::FillRect(const QRect& r)
{
    Kresli([r, vypln = Brush.Color](QPainter& p) { p.fillRect(r, vypln); });
}

void TCanvas::Odloz(QSize velkost, qreal pomer)
{
    povrch_ = QImage();
    odlozeny_ = Odlozene{velkost, pomer, {}, false};
}

void TCanvas::Nahrad(QImage povrch)
{
    odlozeny_.reset();
    povrch_ = std::move(povrch);
    Zmenene();
}

const QImage& TCanvas::Povrch() const
{
    Vytvor();
    return povrch_;
}

void TCanvas::Ukaz(QPainter& p)
{
    // At a ratio that is not whole a pixel's edge can fall within a device pixel of the screen,
    // where the notes would be rounded otherwise than on the surface.
    if (odlozeny_ && odlozeny_->pomer != std::floor(odlozeny_->pomer))
        Vytvor();
    if (!odlozeny_) {
        if (!povrch_.isNull())
            p.drawImage(0, 0, povrch_);
        return;
    }
    const QRect plocha(QPoint(0, 0), odlozeny_->velkost);
    p.save();
    p.setClipRect(plocha, Qt::IntersectClip);
    p.fillRect(plocha, Qt::white);
    for (const Krok& krok : odlozeny_->kroky)
        krok(p);
    p.restore();
    odlozeny_->ukazane = true;
}

QImage TCanvas::BielyPovrch(QSize velkost, qreal pomer)
{
    QImage povrch(velkost * pomer, QImage::Format_RGB32);
    povrch.setDevicePixelRatio(pomer);
    povrch.fill(Qt::white);
    return povrch;
}

namespace {
// A canvas that is never shown, as in a window that stays hidden, makes its surface once this
// many drawings wait, rather than noting them without end.
constexpr size_t kNajviacKrokov = 256;
} // namespace

void TCanvas::Kresli(Krok krok)
{
    if (odlozeny_ && !odlozeny_->ukazane && odlozeny_->kroky.size() < kNajviacKrokov) {
        odlozeny_->kroky.push_back(std::move(krok));
    } else {
        Vytvor();
        QPainter p(&povrch_);
        krok(p);
    }
    Zmenene();
}

void TCanvas::Vytvor() const
{
    if (!odlozeny_)
        return;
    const Odlozene odlozene = std::move(*odlozeny_);
    odlozeny_.reset();
    povrch_ = BielyPovrch(odlozene.velkost, odlozene.pomer);
    QPainter p(&povrch_);
    for (const Krok& krok : odlozene.kroky)
        krok(p);
}

void TCanvas::Zmenene()
{
    if (PriZmene)
        PriZmene();
}
