#include "canvas.h"

#include <QPainter>

#include <utility>

void TCanvas::Draw(int x, int y, const TBitmap* obrazok)
{
    if (!obrazok || obrazok->isNull())
        return;
    QPainter(&povrch_).drawImage(x, y, *obrazok);
    Zmenene();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    {
        QPainter p(&povrch_);
        p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), Brush.Color);
        // The outline as four strips one pixel wide: whole pixels at any device pixel ratio,
        // where a line of the pen would spill half a pixel into the neighbouring cell.
        for (const QRect& okraj : {QRect(x1, y1, x2 - x1, 1), QRect(x1, y2 - 1, x2 - x1, 1),
                                   QRect(x1, y1, 1, y2 - y1), QRect(x2 - 1, y1, 1, y2 - y1)})
            p.fillRect(okraj, Pen.Color);
    }
    Zmenene();
}

void TCanvas::FillRect(const QRect& r)
{
    QPainter(&povrch_).fillRect(r, Brush.Color);
    Zmenene();
}

void TCanvas::Nahrad(QImage povrch)
{
    povrch_ = std::move(povrch);
    Zmenene();
}

QImage TCanvas::BielyPovrch(QSize velkost, qreal pomer)
{
    QImage povrch(velkost * pomer, QImage::Format_RGB32);
    povrch.setDevicePixelRatio(pomer);
    povrch.fill(Qt::white);
    return povrch;
}

void TCanvas::Zmenene()
{
    if (PriZmene)
        PriZmene();
}
