/*
 * Offers the choice of opponent and of time for a move in menus on a radio button and a slider,
 * and keeps what was chosen. eventFilter decides which menu to open; a menu entry runs NastavPamat
 * or NastavCas through okno::Prikaz. Each of these changes one field in a copy of the window's
 * settings and hands the copy to Uloz, which puts it in the window, saves it and has Popis rewrite
 * the descriptions.
 */
#include "volby_hraca.h"

#include "dvere.h"
#include "unit1.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <array>
#include <utility>

namespace {
// The order here is the order in the menu. A new TCasNaTah value needs a row here, a larger array
// size and a case in PopisCasu.
const std::array<std::pair<TCasNaTah, const char*>, 3>& PolozkyCasu()
{
    static const std::array<std::pair<TCasNaTah, const char*>, 3> polozky{{
        {TCasNaTah::PodlaUrovne, "Čas na ťah podľa obtiažnosti"},
        {TCasNaTah::Dvojnasobny, "Dvojnásobný čas na ťah"},
        {TCasNaTah::BezLimitu, "Bez časového limitu"},
    }};
    return polozky;
}
} // namespace

QString PopisSupera(bool pocitacSiPamata)
{
    return pocitacSiPamata ? QStringLiteral("Hra proti počítaču, ktorý si pamätá videné karty")
                           : QStringLiteral("Hra proti počítaču, ktorý si karty nepamätá");
}

QString PopisCasu(TCasNaTah cas)
{
    switch (cas) {
    case TCasNaTah::Dvojnasobny: return QStringLiteral("Čas na ťah: dvojnásobný");
    case TCasNaTah::BezLimitu: return QStringLiteral("Čas na ťah: bez časového limitu");
    // Leaves the switch for the return below, which also answers for a value outside the listed
    // ones.
    case TCasNaTah::PodlaUrovne: break;
    }
    return QStringLiteral("Čas na ťah: podľa obtiažnosti");
}

// Made after the window's accessibility (TForm1::NastavPristupnost), whose slider description
// it extends.
TVolbyHraca::TVolbyHraca(TForm1& okno)
    : QObject(&okno), okno_(okno), popisPosuvnika_(okno.ui.ScrollBar1->accessibleDescription())
{
    okno_.ui.RadioButton1->installEventFilter(this);
    okno_.ui.ScrollBar1->installEventFilter(this);
    // The initialiser list has already taken the slider's own description; taken after this call,
    // it would contain the time as well.
    Popis();
}

// A right click and the Menu key come as a context-menu event, which also keeps the slider's
// own scrolling menu away; Shift+F10 as a plain key to the control holding the focus. From the
// keyboard the menu opens below the control.
bool TVolbyHraca::eventFilter(QObject* objekt, QEvent* udalost)
{
    // Other events come also while the window is being taken down, when its controls are no
    // longer to be asked for.
    if (udalost->type() != QEvent::ContextMenu && udalost->type() != QEvent::KeyPress)
        return false;
    auto* ovladac = qobject_cast<QWidget*>(objekt);
    if (!ovladac || (ovladac != okno_.ui.RadioButton1 && ovladac != okno_.ui.ScrollBar1))
        return false;
    // The keyboard position is the default; only a mouse request replaces it.
    QPoint kde = ovladac->mapToGlobal(QPoint(0, ovladac->height()));
    if (udalost->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(udalost);
        if (menu->reason() == QContextMenuEvent::Mouse)
            kde = menu->globalPos();
    } else if (udalost->type() == QEvent::KeyPress) {
        const auto* klaves = static_cast<QKeyEvent*>(udalost);
        // Other keys go on to the control, so the arrows still move the slider.
        if (klaves->key() != Qt::Key_F10 || klaves->modifiers() != Qt::ShiftModifier)
            return false;
    } else {
        return false;
    }
    if (ovladac == okno_.ui.RadioButton1)
        PonukaSupera(kde);
    else
        PonukaCasu(kde);
    // True stops the event here, before the control can act on it.
    return true;
}

QMenu* TVolbyHraca::PonukaSupera(QPoint kde)
{
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    QAction* pamata = ponuka->addAction(QStringLiteral("Počítač si pamätá karty"));
    pamata->setCheckable(true);
    pamata->setChecked(okno_.Nastavenia.PocitacSiPamata);
    // QAction flips its tick before emitting triggered, so `zapnute` is the newly chosen state.
    // The setChecked call above does not emit triggered, so building the menu saves nothing.
    connect(pamata, &QAction::triggered, this, [this](bool zapnute) {
        okno::Prikaz(this, [this, zapnute] { NastavPamat(zapnute); });
    });
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

QMenu* TVolbyHraca::PonukaCasu(QPoint kde)
{
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    // An action group is exclusive by default, so one time is ticked at once; as a child of the
    // menu it goes with it.
    auto* skupina = new QActionGroup(ponuka);
    for (const auto& [cas, text] : PolozkyCasu()) {
        QAction* polozka = ponuka->addAction(QString::fromUtf8(text));
        polozka->setCheckable(true);
        polozka->setChecked(okno_.Nastavenia.CasNaTah == cas);
        skupina->addAction(polozka);
        // `cas = cas` gives the lambda its own copy, since the loop's binding is gone when the
        // entry is chosen.
        connect(polozka, &QAction::triggered, this,
                [this, cas = cas] { okno::Prikaz(this, [this, cas] { NastavCas(cas); }); });
    }
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVolbyHraca::NastavPamat(bool pamata)
{
    // Starts from the whole current settings so that saving one choice keeps the others.
    TNastavenia n = okno_.Nastavenia;
    n.PocitacSiPamata = pamata;
    Uloz(n);
}

void TVolbyHraca::NastavCas(TCasNaTah cas)
{
    TNastavenia n = okno_.Nastavenia;
    n.CasNaTah = cas;
    Uloz(n);
}

void TVolbyHraca::Uloz(const TNastavenia& nastavenia)
{
    // Must come before Popis, which reads the window's settings rather than the argument.
    okno_.Nastavenia = nastavenia;
    UlozNastavenia(nastavenia);
    Popis();
}

void TVolbyHraca::Popis()
{
    const QString super = PopisSupera(okno_.Nastavenia.PocitacSiPamata);
    okno_.ui.RadioButton1->setToolTip(super);
    okno_.ui.RadioButton1->setAccessibleDescription(super);
    // Built from the saved original each time, not from the current text; otherwise a change from
    // double time to no limit would leave both phrases in the description.
    okno_.ui.ScrollBar1->setAccessibleDescription(popisPosuvnika_ + QStringLiteral(". ")
                                                  + PopisCasu(okno_.Nastavenia.CasNaTah));
}
