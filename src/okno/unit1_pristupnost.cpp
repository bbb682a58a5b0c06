// Ways into the window besides the mouse: Tab reaches the level slider and the board too, the
// board takes the arrows and Space, and every control has a name for a screen reader, in the
// game's language.
// Nothing here moves a control or changes what the window shows.
#include "klavesnica.h"
#include "pristupna_plocha.h"
#include "pristupnost.h"
#include "texty.h"
#include "unit1.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QKeyEvent>

namespace {
// A scroll bar takes Left as a step up and Right as a step down; on the level slider, under
// "Ľahká" … "Ťažká", Right goes to the harder level. The mouse wheel keeps its direction.
class TSmerSipok : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override
    {
        auto* posuvnik = qobject_cast<QScrollBar*>(objekt);
        if (!posuvnik || udalost->type() != QEvent::KeyPress)
            return false;
        const int klaves = static_cast<QKeyEvent*>(udalost)->key();
        if (klaves == Qt::Key_Right || klaves == Qt::Key_Left) {
            posuvnik->triggerAction(klaves == Qt::Key_Right ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
            return true;
        }
        return false;
    }
};

// A number under its caption: the caption labels it, and tells what the number is.
void Oznac(QLabel* nadpis, QLabel* hodnota)
{
    nadpis->setBuddy(hodnota);
}
QAccessibleInterface* Tovaren(const QString&, QObject* objekt)
{
    if (QAccessibleInterface* plocha = PristupnaPlocha(objekt))
        return plocha;
    return PristupnostOkna(objekt);
}
} // namespace

void ZaregistrujPristupnost()
{
    static const bool hotovo = [] {
        QAccessible::installFactory(Tovaren);
        return true;
    }();
    Q_UNUSED(hotovo);
}

void TForm1::NastavPristupnost()
{
    // By Tab only: a click on the board or the slider leaves the focus where it was, as before.
    ui.ScrollBar1->setFocusPolicy(Qt::TabFocus);
    ui.Image4->setFocusPolicy(Qt::TabFocus);
    UkazujFokus(this);
    // The title stays the stored layout's "Form1"; a reader names the window by the game.
    setAccessibleName(QStringLiteral("Pexeso"));
    ui.ScrollBar1->installEventFilter(new TSmerSipok(ui.ScrollBar1));
    auto* klavesnica = new TKlavesnica(ui.Image4);
    PripojPristupnuPlochu(ui.Image4, klavesnica, Udalosti);
    auto* oznam = new TOznam(this);
    oznam_ = oznam;
    PripojOznamy(Udalosti, oznam);

    const auto urovenSlovom = [this] {
        ui.ScrollBar1->setAccessibleName(QCoreApplication::translate("TForm1", "Obtiažnosť: ") + MenoUrovne(ui.ScrollBar1->value()));
    };
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this, urovenSlovom);
    // A reader speaks no change of a name, so the level a key or a click moves to is told as a
    // notice; the position has moved already, the value not yet.
    connect(ui.ScrollBar1, &QScrollBar::actionTriggered, oznam, [this, oznam] {
        oznam->Oznam(QCoreApplication::translate("TForm1", "Obtiažnosť: ") + MenoUrovne(ui.ScrollBar1->sliderPosition()));
    });
    Oznac(ui.Label9, ui.Label1);
    Oznac(ui.Label10, ui.Label5);
    Oznac(ui.Label11, ui.Label6);
    Oznac(ui.Label7, ui.Label8);
    PopisyPristupnosti();
}

// The names and descriptions a reader gets, in the language of the moment; set again when it
// changes.
void TForm1::PopisyPristupnosti()
{
    const std::vector<TSlotSady> sloty = SlotySad();
    for (size_t i = 0; i < sloty.size(); ++i) {
        sloty[i].Volba->setAccessibleName(MenoSady(SadyKariet()[i].Pas));
        sloty[i].Volba->setAccessibleDescription(QCoreApplication::translate("TForm1", "Výber kariet"));
        sloty[i].Nahlad->setAccessibleName(MenoSady(SadyKariet()[i].Pas));
    }
    ui.RadioButton6->setAccessibleDescription(QCoreApplication::translate("TForm1", "5 stĺpcov a 4 riadky, 10 párov"));
    ui.RadioButton7->setAccessibleDescription(QCoreApplication::translate("TForm1", "7 stĺpcov a 4 riadky, 14 párov"));
    ui.RadioButton8->setAccessibleDescription(QCoreApplication::translate("TForm1", "9 stĺpcov a 4 riadky, 18 párov"));

    ui.ScrollBar1->setAccessibleName(QCoreApplication::translate("TForm1", "Obtiažnosť: ") + MenoUrovne(ui.ScrollBar1->value()));
    ui.ScrollBar1->setAccessibleDescription(QCoreApplication::translate("TForm1", "Ľahká, Stredná alebo Ťažká; platí od novej hry"));

    // The button's description names its shortcut's keys (unit1_skratky.cpp).
    const auto popis = [](QPushButton* tlacidlo, const QString& text, QKeySequence klavesy) {
        tlacidlo->setAccessibleDescription(text + QCoreApplication::translate("TForm1", "; skratka ")
                                           + klavesy.toString(QKeySequence::PortableText));
    };
    popis(ui.Button1, QCoreApplication::translate("TForm1", "Začne novú hru so zvolenými možnosťami"), QKeySequence(Qt::CTRL | Qt::Key_N));
    popis(ui.Button2, QCoreApplication::translate("TForm1", "Uloží rozohranú hru do súboru"), QKeySequence(Qt::CTRL | Qt::Key_S));
    popis(ui.Button3, QCoreApplication::translate("TForm1", "Nahrá uloženú hru zo súboru"), QKeySequence(Qt::CTRL | Qt::Key_O));
    for (auto [nadpis, hodnota] : {std::pair{ui.Label9, ui.Label1}, std::pair{ui.Label10, ui.Label5},
                                   std::pair{ui.Label11, ui.Label6}, std::pair{ui.Label7, ui.Label8}})
        hodnota->setAccessibleDescription(nadpis->text());
}
