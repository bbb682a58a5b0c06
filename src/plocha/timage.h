// The board image: a drawing surface that keeps what the board paints on it and shows it from
// its top-left corner. The surface takes the widget's size the first time the canvas is
// fetched, is made when first needed, and keeps that size; narrowing the widget only shows less
// of it.
//
// The board counts in its own pixels, 100 to a card, whatever the image's size on the screen.
// The window may show it larger (NastavMierku): the surface then holds Pomer() device pixels to
// a board pixel, with the cards' sides whole device pixels, and the widget is Mierka() times the
// board's size. Clicks are told in board pixels, and NaObrazovke gives where a board rectangle
// lies on the widget. At the scale 1 the widget's pixels are the board's.
// It holds the device pixels of the screen the window is on; when the window moves to a screen
// of another ratio, or the scale changes, the surface is made anew, white, and PomerZmeneny asks
// for a redraw.
#pragma once

#include "canvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

class TImage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    TCanvas* Canvas();
    // The width in board pixels; on the screen it is Mierka() times as wide.
    void SetWidth(int sirka);
    // The part of the board the image shows, in board pixels.
    QRect Oblast() const { return QRect(QPoint(0, 0), Zaklad()); }
    // The surface as the board drew it, made now if it waits; empty before the canvas is first
    // fetched.
    const QImage& Obrazok() const;
    // A left press and release at `bod` (board pixels), told as a mouse's are: the keyboard's way
    // to turn a card does exactly what a click does.
    void Klikni(QPoint bod);

    // Shows the board about `mierka` times its size: the card's side is rounded to whole device
    // pixels, so Mierka() may differ a little.
    void NastavMierku(qreal mierka);
    qreal Mierka() const { return Pomer() / devicePixelRatioF(); }
    // Device pixels to a board pixel: the card's side in device pixels over 100.
    qreal Pomer() const;
    QRect NaObrazovke(const QRect& naPloche) const;
    QPoint NaPlochu(QPointF naObrazovke) const;

signals:
    // The button that changed, the buttons held (the left one included on its own press),
    // and the point in board pixels.
    void MouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void PomerZmeneny();
    // The board's width changed (a new game of other columns, a load).
    void SirkaZmenena();

protected:
    bool event(QEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;

private:
    QSize Zaklad() const { return zaklad_.isEmpty() ? size() : zaklad_; }
    void ZmenPovrch();

    QImage povrch_;
    std::unique_ptr<TCanvas> canvas_;
    QSize zaklad_;
    qreal mierka_ = 1;
};
