#include "klavesnica.h"

#include "brana.h"
#include "hraunit.h"
#include "pauza.h"
#include "rtl.h"
#include "timage.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {
// A frame that draws only its outline, so the card stays visible through it, and lets the
// mouse through to the board.
class TRamcek : public QWidget {
public:
    explicit TRamcek(QWidget* rodic) : QWidget(rodic)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void NastavMierku(qreal mierka)
    {
        if (mierka_ != mierka) {
            mierka_ = mierka;
            update();
        }
    }

protected:
    // A light ring edged in dark on both sides, 8 pixels in all at the scale 1 and growing
    // with it: one of the two colours stands out by at least 4.5 : 1 against any colour under
    // it, the dark card back, light faces and the white of found cells alike. The colours are
    // the palette's text and base, black and white unless the desktop asks for high contrast.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int okraj = qMax(4, qRound(4 * mierka_));
        const QRect r = rect().adjusted(okraj, okraj, -okraj, -okraj);
        p.setPen(QPen(palette().color(QPalette::Text), 2 * okraj));
        p.drawRect(r);
        p.setPen(QPen(palette().color(QPalette::Base), okraj));
        p.drawRect(r);
    }

private:
    qreal mierka_ = 1;
};
} // namespace

TKlavesnica::TKlavesnica(TImage* obrazok) : QObject(obrazok), obrazok_(obrazok)
{
    ramcek_ = new TRamcek(obrazok);
    ramcek_->hide();
    obrazok->installEventFilter(this);
}

int TKlavesnica::Stlpce() const
{
    return obrazok_->Oblast().width() / VelkostKarty;
}

int TKlavesnica::Riadky() const
{
    return qMin<int>(Vyska, obrazok_->Oblast().height() / VelkostKarty);
}

void TKlavesnica::NastavKurzor(QPoint bunka)
{
    bunka.setX(qBound(0, bunka.x(), qMax(0, Stlpce() - 1)));
    bunka.setY(qBound(0, bunka.y(), qMax(0, Riadky() - 1)));
    const bool zmena = bunka != kurzor_;
    kurzor_ = bunka;
    UkazRamcek();
    if (zmena)
        emit KurzorPresunuty(kurzor_);
}

void TKlavesnica::UkazRamcek()
{
    static_cast<TRamcek*>(ramcek_)->NastavMierku(obrazok_->Mierka());
    ramcek_->setGeometry(obrazok_->NaObrazovke(TPlocha::Obdlznik(kurzor_.x(), kurzor_.y())));
    ramcek_->setVisible(obrazok_->hasFocus() && Stlpce() > 0);
}

void TKlavesnica::Otoc(QPoint bunka)
{
    if (okno::PauzaBezi()) {
        okno::PoPauze(this, [this, bunka] { Otoc(bunka); });
        return;
    }
    obrazok_->Klikni(TPlocha::Obdlznik(bunka.x(), bunka.y()).center());
}

bool TKlavesnica::Klaves(int klaves, bool opakovany)
{
    QPoint ciel = kurzor_;
    switch (klaves) {
    case Qt::Key_Left: ciel.rx() -= 1; break;
    case Qt::Key_Right: ciel.rx() += 1; break;
    case Qt::Key_Up: ciel.ry() -= 1; break;
    case Qt::Key_Down: ciel.ry() += 1; break;
    case Qt::Key_Home: ciel.setX(0); break;
    case Qt::Key_End: ciel.setX(Stlpce() - 1); break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key turns one card, as a held button does.
        if (!opakovany)
            Otoc(kurzor_);
        return true;
    default: return false;
    }
    NastavKurzor(ciel);
    return true;
}

bool TKlavesnica::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt != obrazok_)
        return false;
    switch (udalost->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(udalost);
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        return Klaves(k->key(), k->isAutoRepeat());
    }
    case QEvent::FocusIn:
        UkazRamcek();
        // After the focus event of the image itself, so a reader lands on the card.
        QTimer::singleShot(0, this, [this] { emit KurzorPresunuty(kurzor_); });
        break;
    case QEvent::FocusOut:
        UkazRamcek();
        break;
    case QEvent::Resize:
        NastavKurzor(kurzor_);
        emit RozmerZmeneny();
        break;
    case QEvent::MouseButtonPress:
        // With the keyboard in use a click moves the frame along; the click itself goes on.
        if (obrazok_->hasFocus()) {
            const QPoint p = obrazok_->NaPlochu(static_cast<QMouseEvent*>(udalost)->position());
            NastavKurzor(QPoint(IndexZoSuradnice(p.x()), IndexZoSuradnice(p.y())));
        }
        break;
    case QEvent::Paint:
        emit Prekreslene();
        break;
    default: break;
    }
    return false;
}
