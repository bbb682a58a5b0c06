// The window's keyboard shortcuts; none of them is a control of the stored layout.
#include "pomoc.h"
#include "unit1.h"
#include "vysledky_okno.h"

#include <QShortcut>

void TForm1::NastavSkratky()
{
    // A command's shortcut clicks its button, so it runs exactly what a click runs and, during
    // a pause, waits as a click does. The button's description names the keys for a reader.
    const auto skratka = [this](QKeySequence klavesy, QPushButton* tlacidlo) {
        connect(new QShortcut(klavesy, this), &QShortcut::activated, tlacidlo, &QAbstractButton::click);
        tlacidlo->setAccessibleDescription(tlacidlo->accessibleDescription() + QStringLiteral("; skratka ")
                                           + klavesy.toString(QKeySequence::PortableText));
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
}
