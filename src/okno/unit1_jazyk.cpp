// The window in another language: the layout's captions again from unit1.ui, the texts the game
// sets in code, and a notice in the new language. The game in play keeps its board, scores and
// clock: only words change.
#include "unit1.h"

#include "pristupnost.h"
#include "volba_jazyka.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>

void TForm1::NastavVolbuJazyka()
{
    PrisposobNadpisy();
    auto* volba = new TVolbaJazyka(*this, {ui.Panel1, ui.Label1, ui.Label5, ui.Label6, ui.Label7, ui.Label8,
                                           ui.Label9, ui.Label10, ui.Label11});
    connect(volba, &TVolbaJazyka::Zmeneny, this, [this] { OznamJazyka(); });
    volba->NastavDoplnok([this](QMenu& ponuka) { PonukaVelkosti(ponuka); });
}

// The toolkit sends the change to the window first and then to its children, so the texts that
// a child extends (the slider's description, volby_hraca.h) are set here before it reads them.
void TForm1::changeEvent(QEvent* udalost)
{
    QWidget::changeEvent(udalost);
    if (udalost->type() == QEvent::LanguageChange)
        Chran([this] { Preloz(); });
}

void TForm1::Preloz()
{
    ui.retranslateUi(this);
    PrisposobNadpisy();
    Caption(ui.Label8, Meno(naTahu_));
    PrisposobVolby();
    PopisyPristupnosti();
}

// A reader hears it; a sighted player sees it for a moment over the board, as the sounds' switch.
void TForm1::OznamJazyka()
{
    const QString text = QCoreApplication::translate("TForm1", "Jazyk hry je teraz slovenčina.");
    oznam_->Oznam(text);
    QToolTip::showText(ui.Image4->mapToGlobal(QPoint(ui.Image4->width() / 2, 0)), text, ui.Image4, QRect(), 3000);
}
