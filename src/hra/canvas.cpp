#include "canvas.h"

#include <QPainter>

void TCanvas::Draw(int x, int y, const TBitmap* obrazok)
{
    if (!obrazok || obrazok->isNull())
        return;
    {
        QPainter p(&povrch_);
        p.drawImage(x, y, *obrazok);
    }
    Zmenene();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&povrch_);
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), Brush.Color);
    // The outline as four strips one pixel wide: whole pixels at any device pixel ratio, where
    // a line of the pen would spill half a pixel into the neighbouring cell.
    for (const QRect& okraj : {QRect(x1, y1, x2 - x1, 1), QRect(x1, y2 - 1, x2 - x1, 1),
                               QRect(x1, y1, 1, y2 - y1), QRect(x2 - 1, y1, 1, y2 - y1)})
        p.fillRect(okraj, Pen.Color);
    p.end();
    Zmenene();
}

void TCanvas::FillRect(const QRect& r)
{
    QPainter(&povrch_).fillRect(r, Brush.Color);
    Zmenene();
}

void TCanvas::Zmenene()
{
    if (PriZmene)
        PriZmene();
}
