// The window's keyboard shortcuts. The three commands take the path of their buttons' clicks,
// so a shortcut pressed during a pause waits as a click does; none of them is a control of
// the stored layout.
#include "pomoc.h"
#include "unit1.h"

#include <QShortcut>

void TForm1::NastavSkratky()
{
    const auto prikaz = [this](QKeySequence klavesy, QPushButton* tlacidlo, void (TForm1::*handler)()) {
        connect(new QShortcut(klavesy, this), &QShortcut::activated, this,
                [this, handler] { Prikaz([this, handler] { (this->*handler)(); }); });
        tlacidlo->setAccessibleDescription(tlacidlo->accessibleDescription() + QStringLiteral("; skratka ")
                                           + klavesy.toString(QKeySequence::PortableText));
    };
    // Fixed keys rather than the platform's standard ones, so that they are the keys the help
    // and the descriptions name on every desktop.
    prikaz(QKeySequence(Qt::CTRL | Qt::Key_N), ui.Button1, &TForm1::Button1Click);
    prikaz(QKeySequence(Qt::CTRL | Qt::Key_S), ui.Button2, &TForm1::Button2Click);
    prikaz(QKeySequence(Qt::CTRL | Qt::Key_O), ui.Button3, &TForm1::Button3Click);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [this] { UkazPomoc(this); });
}
