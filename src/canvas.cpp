/*
 * Paints bitmaps and rectangles onto one image, calling the optional PriZmene hook after each
 * drawing not skipped.
 */
#include "canvas.h"

#include <QPainter>

void TCanvas::Draw(int x, int y, const TBitmap* obrazok)
{
    if (!obrazok || obrazok->isNull())
        return;
    {
        // The block ends this painter before PriZmene runs, so the hook finds none active on the
        // image.
        QPainter p(&plocha_);
        p.drawImage(x, y, *obrazok);
    }
    Zmenene();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter p(&plocha_);
    // QRect includes both corners, hence the -1: x1 = 0, x2 = 10 covers pixels 0 to 9.
    p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), Brush.Color);
    p.setPen(Pen.Color);
    p.drawLine(x1, y1, x2 - 1, y1);
    p.drawLine(x1, y2 - 1, x2 - 1, y2 - 1);
    p.drawLine(x1, y1, x1, y2 - 1);
    p.drawLine(x2 - 1, y1, x2 - 1, y2 - 1);
    p.end();
    Zmenene();
}

void TCanvas::FillRect(const QRect& r)
{
    QPainter(&plocha_).fillRect(r, Brush.Color);
    Zmenene();
}

void TCanvas::Zmenene()
{
    if (PriZmene)
        PriZmene();
}
