// The board by keyboard. A frame marks the card under the keyboard cursor while the board
// image has the focus; the arrows move it and stop at the board's edges, Home and End go to the
// ends of its row, and Space or Enter turns the card under it through the image's own press and
// release, with the middle of the cell as the point, so a key does exactly what a left click
// on that card does. The frame is a child widget over the card: the board's canvas, and so its
// pictures and saved games, never see it.
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;
class TImage;

class TKlavesnica : public QObject {
    Q_OBJECT
public:
    explicit TKlavesnica(TImage* obrazok);

    // Column and row of the card under the frame.
    QPoint Kurzor() const { return kurzor_; }
    void NastavKurzor(QPoint bunka);
    // The card's columns and rows as the image shows them now.
    int Stlpce() const;
    int Riadky() const;
    // Turns the card at `bunka` as a left press and release there do; during a pause it waits
    // until the pause is over, as a click does.
    void Otoc(QPoint bunka);

signals:
    // The frame moved, or the board took the focus with the frame where it was.
    void KurzorPresunuty(QPoint bunka);
    // The board image was painted: a card may show something else now.
    void Prekreslene();
    void RozmerZmeneny();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    bool Klaves(int klaves, bool opakovany);
    void UkazRamcek();

    TImage* obrazok_ = nullptr;
    QWidget* ramcek_ = nullptr;
    QPoint kurzor_;
};
