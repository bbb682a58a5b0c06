// The board image: a drawing surface that keeps what the board paints on it and shows it
// unscaled from its top-left corner. The surface takes the widget's size the first time the
// canvas is fetched, is made when first needed, and keeps that size; narrowing the widget only
// shows less of it.
// It holds the device pixels of the screen the window is on; when the window moves to a screen
// of another ratio, the surface is made anew, white, and PomerZmeneny asks for a redraw.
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
    void SetWidth(int sirka) { resize(sirka, height()); }
    // The surface as the board drew it, made now if it waits; empty before the canvas is first
    // fetched.
    const QImage& Obrazok() const;
    // A left press and release at `bod`, told as a mouse's are: the keyboard's way to turn a
    // card does exactly what a click does.
    void Klikni(QPoint bod);

signals:
    // The button that changed, the buttons held (the left one included on its own press),
    // and the point within the image.
    void MouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void MouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void PomerZmeneny();

protected:
    bool event(QEvent* udalost) override;
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;

private:
    QImage povrch_;
    std::unique_ptr<TCanvas> canvas_;
};
