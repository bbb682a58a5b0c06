/*
 * Keeps four player choices in memory and shows them in menus, tooltips and accessible
 * descriptions. Each menu is built anew from the current members when it opens; a triggered item
 * passes through okno::Prikaz to a setter, which updates its member, saves the choice and calls
 * Popis. Popis puts the extended texts together from base texts captured in the constructor, so it
 * can run any number of times without adding a phrase twice. A language change replaces those base
 * texts before Popis runs again.
 */
#include "volby_hraca.h"

#include "dvere.h"
#include "ponuka.h"
#include "vlastne_fotky.h"

#include <QCoreApplication>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <utility>

namespace {
// The texts are stored untranslated, since the table is built once per run; PonukaCasu translates
// them at each opening, so a language change needs no rebuild here. The order of rows is the
// menu's order.
const std::array<std::pair<TCasNaTah, const char*>, 3>& PolozkyCasu()
{
    static const std::array<std::pair<TCasNaTah, const char*>, 3> polozky{{
        {TCasNaTah::PodlaUrovne, QT_TRANSLATE_NOOP("TVolbyHraca", "Čas na ťah podľa obtiažnosti")},
        {TCasNaTah::Dvojnasobny, QT_TRANSLATE_NOOP("TVolbyHraca", "Dvojnásobný čas na ťah")},
        {TCasNaTah::BezLimitu, QT_TRANSLATE_NOOP("TVolbyHraca", "Bez časového limitu")},
    }};
    return polozky;
}

const std::array<std::pair<TCasNaPozretie, const char*>, 3>& PolozkyPozretia()
{
    static const std::array<std::pair<TCasNaPozretie, const char*>, 3> polozky{{
        {TCasNaPozretie::PodlaUrovne, QT_TRANSLATE_NOOP("TVolbyHraca", "Pozretie kariet: podľa obtiažnosti")},
        {TCasNaPozretie::Dvojnasobny, QT_TRANSLATE_NOOP("TVolbyHraca", "Pozretie kariet: dvojnásobne")},
        {TCasNaPozretie::KymNeklikne, QT_TRANSLATE_NOOP("TVolbyHraca", "Pozretie kariet: kým hráč neklikne")},
    }};
    return polozky;
}
} // namespace

QString PopisSupera(bool pocitacSiPamata)
{
    return pocitacSiPamata ? QCoreApplication::translate("TVolbyHraca", "Hra proti počítaču, ktorý si pamätá videné karty")
                           : QCoreApplication::translate("TVolbyHraca", "Hra proti počítaču, ktorý si karty nepamätá");
}

QString PopisCasu(TCasNaTah cas)
{
    // With no default label, compilers can warn of an enumerator left out; PodlaUrovne leaves the
    // switch for the wording below it.
    switch (cas) {
    case TCasNaTah::Dvojnasobny: return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: dvojnásobný");
    case TCasNaTah::BezLimitu: return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: bez časového limitu");
    case TCasNaTah::PodlaUrovne: break;
    }
    return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: podľa obtiažnosti");
}

QString PopisPozretia(TCasNaPozretie cas)
{
    switch (cas) {
    case TCasNaPozretie::Dvojnasobny: return QCoreApplication::translate("TVolbyHraca", "Karty bez páru ostanú otočené dvojnásobne dlho");
    case TCasNaPozretie::KymNeklikne:
        return QCoreApplication::translate("TVolbyHraca", "Karty bez páru ostanú otočené, kým hráč neklikne alebo nestlačí kláves");
    case TCasNaPozretie::PodlaUrovne: break;
    }
    return QCoreApplication::translate("TVolbyHraca", "Karty bez páru ostanú otočené podľa obtiažnosti");
}

QString PopisSlov()
{
    return QCoreApplication::translate("TVolbyHraca", "Obrázok a slovo je zapnuté: jedna karta z páru ukáže obrázok, druhá jeho meno");
}

// Made after the window's accessibility, whose slider description it extends, and after the
// card sets' own menus, whose tooltips it extends.
TVolbyHraca::TVolbyHraca(QWidget& okno, QRadioButton* super, QScrollBar* posuvnik, std::vector<TSlotSady> sady,
                         const TNastavenia& volby)
    : QObject(&okno), okno_(okno), super_(super), posuvnik_(posuvnik),
      popisPosuvnika_(posuvnik->accessibleDescription()), pamata_(volby.PocitacSiPamata),
      cas_(volby.CasNaTah), pozretie_(volby.CasNaPozretie), slova_(volby.ObrazokASlovo)
{
    // The base texts have to be copied before the first Popis below, or the added words would
    // become part of them.
    for (const TSlotSady& slot : sady)
        for (QWidget* ovladac : {static_cast<QWidget*>(slot.Volba), static_cast<QWidget*>(slot.Nahlad)})
            sady_.push_back({ovladac, ovladac->toolTip(), ovladac->accessibleDescription()});
    PridajPonuku(super_, [this](QPoint kde) { PonukaSupera(kde); });
    PridajPonuku(posuvnik_, [this](QPoint kde) { PonukaCasu(kde); });
    Popis();
}

QMenu* TVolbyHraca::PonukaSupera(QPoint kde)
{
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    QAction* pamata = ponuka->addAction(QCoreApplication::translate("TVolbyHraca", "Počítač si pamätá karty"));
    pamata->setCheckable(true);
    pamata->setChecked(pamata_);
    // triggered hands over the state after the click, so clicking a checked item leads to
    // NastavPamat(false).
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
    // One exclusive group for each choice: with a single group, picking a time for a move would
    // uncheck the time to look.
    auto* skupina = new QActionGroup(ponuka);
    for (const auto& [cas, text] : PolozkyCasu()) {
        QAction* polozka = ponuka->addAction(tr(text));
        polozka->setCheckable(true);
        polozka->setChecked(cas_ == cas);
        skupina->addAction(polozka);
        // The init-capture copies the value; cas is a structured binding, which C++17 does not let
        // a lambda capture by its plain name.
        connect(polozka, &QAction::triggered, this,
                [this, cas = cas] { okno::Prikaz(this, [this, cas] { NastavCas(cas); }); });
    }
    ponuka->addSeparator();
    auto* pozretie = new QActionGroup(ponuka);
    for (const auto& [cas, text] : PolozkyPozretia()) {
        QAction* polozka = ponuka->addAction(tr(text));
        polozka->setCheckable(true);
        polozka->setChecked(pozretie_ == cas);
        pozretie->addAction(polozka);
        connect(polozka, &QAction::triggered, this,
                [this, cas = cas] { okno::Prikaz(this, [this, cas] { NastavPozretie(cas); }); });
    }
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVolbyHraca::PridajSlova(QMenu& ponuka)
{
    ponuka.addSeparator();
    QAction* slova = ponuka.addAction(tr("Obrázok a slovo"));
    slova->setCheckable(true);
    slova->setChecked(slova_);
    connect(slova, &QAction::triggered, this, [this](bool zapnute) {
        okno::Prikaz(this, [this, zapnute] { NastavSlova(zapnute); });
    });
}

void TVolbyHraca::NastavPamat(bool pamata)
{
    // The member is set first because Popis reads it and takes no argument.
    pamata_ = pamata;
    UlozPamat(pamata);
    Popis();
}

void TVolbyHraca::NastavCas(TCasNaTah cas)
{
    cas_ = cas;
    UlozCasNaTah(cas);
    Popis();
}

void TVolbyHraca::NastavPozretie(TCasNaPozretie cas)
{
    pozretie_ = cas;
    UlozCasNaPozretie(cas);
    Popis();
    // Sent once the member, the stored setting and the texts are up to date, so a receiver that
    // asks CasNaPozretie() gets the new value.
    emit PozretieZvolene(cas);
}

void TVolbyHraca::NastavSlova(bool zapnute)
{
    slova_ = zapnute;
    UlozObrazokASlovo(zapnute);
    Popis();
}

bool TVolbyHraca::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::LanguageChange) {
        // The window and the card sets' menus, made before this, have set their own texts anew.
        popisPosuvnika_ = posuvnik_->accessibleDescription();
        // Reading back works only while the controls hold fresh base texts: a phrase still added
        // to one would be taken into the base and appear twice after Popis.
        for (TSlot& s : sady_) {
            s.Rada = s.Ovladac->toolTip();
            s.Popis = s.Ovladac->accessibleDescription();
        }
        Popis();
    }
    return QObject::event(udalost);
}

void TVolbyHraca::Popis()
{
    const QString super = PopisSupera(pamata_);
    super_->setToolTip(super);
    super_->setAccessibleDescription(super);
    // For a base text B the result is B, the time to look, then the time for a move, joined by
    // full stops. A new choice replaces its own part, since popisPosuvnika_ stays unchanged.
    posuvnik_->setAccessibleDescription(popisPosuvnika_ + QStringLiteral(". ") + PopisPozretia(pozretie_)
                                        + QStringLiteral(". ") + PopisCasu(cas_));
    for (const TSlot& s : sady_) {
        s.Ovladac->setToolTip(slova_ ? s.Rada + u'\n' + PopisSlov() + u'.' : s.Rada);
        // Only the radio button's description is extended; the preview gets the tooltip alone.
        // With slova_ off, both texts go back to their base.
        if (qobject_cast<QRadioButton*>(s.Ovladac))
            s.Ovladac->setAccessibleDescription(slova_ ? s.Popis + QStringLiteral("; ") + PopisSlov() : s.Popis);
    }
}
