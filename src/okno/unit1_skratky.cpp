// The window's keyboard shortcuts; none of them is a control of the stored layout.
#include "pomoc.h"
#include "pristupnost.h"
#include "veta_stavu.h"
#include "unit1.h"
#include "vysledky_okno.h"
#include "zvuky.h"

#include <QCoreApplication>
#include <QShortcut>
#include <QToolTip>

void TForm1::NastavSkratky()
{
    // A command's shortcut clicks its button, so it runs exactly what a click runs and, during
    // a pause, waits as a click does. The button's description names the keys for a reader
    // (unit1_pristupnost.cpp).
    const auto skratka = [this](QKeySequence klavesy, QPushButton* tlacidlo) {
        connect(new QShortcut(klavesy, this), &QShortcut::activated, tlacidlo, &QAbstractButton::click);
    };
    // Fixed keys rather than the platform's standard ones, so that they are the keys the help
    // and the descriptions name on every desktop.
    skratka(QKeySequence(Qt::CTRL | Qt::Key_N), ui.Button1);
    skratka(QKeySequence(Qt::CTRL | Qt::Key_S), ui.Button2);
    skratka(QKeySequence(Qt::CTRL | Qt::Key_O), ui.Button3);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { UkazPomoc(this); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this), &QShortcut::activated, this,
            [this] { Prikaz([this] { UkazVysledky(this); }); });
    // Plain letters that neither the board (klavesnica.cpp) nor any control of the window takes.
    connect(new QShortcut(QKeySequence(Qt::Key_M), this), &QShortcut::activated, this, [this] { PrepniZvuky(); });
    connect(new QShortcut(QKeySequence(Qt::Key_S), this), &QShortcut::activated, this, [this] { PovedzStav(); });
    // The zoom: plus and minus of the main keys and of the keypad, and "=" where plus needs Shift.
    const auto klavesy = [this](std::initializer_list<Qt::Key> klavesy, void (TForm1::*co)()) {
        for (Qt::Key k : klavesy)
            for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::ControlModifier | Qt::KeypadModifier})
                connect(new QShortcut(QKeySequence(QKeyCombination(m, k)), this), &QShortcut::activated, this, co);
    };
    klavesy({Qt::Key_Plus, Qt::Key_Equal}, &TForm1::Zvacsi);
    klavesy({Qt::Key_Minus}, &TForm1::Zmensi);
    klavesy({Qt::Key_0}, &TForm1::PovodnaVelkost);
}

// A reader hears the switch; a sighted player sees it for a moment in a tip over the board,
// a window of its own that changes nothing of the layout.
void TForm1::PrepniZvuky()
{
    zvuky_->Prepni();
    const QString text = zvuky_->Vypnute() ? QCoreApplication::translate("TForm1", "Zvuky vypnuté") : QCoreApplication::translate("TForm1", "Zvuky zapnuté");
    oznam_->Oznam(text);
    QToolTip::showText(ui.Image4->mapToGlobal(QPoint(ui.Image4->width() / 2, 0)), text, ui.Image4, QRect(), 1500);
}

// What Label5, Label6, Label8 and Label1 show, with the limit and the pairs left.
void TForm1::PovedzStav()
{
    const qint32 zostava = Plocha ? (Plocha->Sirka * Vyska - Plocha->PocetNajdenych()) / 2 : 0;
    oznam_->Oznam(VetaStavu({Skore1, Skore2, naTahu_, SekundyNaHodinach(), LimitTahu(), zostava}));
}
