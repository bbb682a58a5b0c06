#include "volby_hraca.h"

#include "dvere.h"
#include "ponuka.h"

#include <QCoreApplication>
#include <QActionGroup>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <utility>

namespace {
const std::array<std::pair<TCasNaTah, const char*>, 3>& PolozkyCasu()
{
    static const std::array<std::pair<TCasNaTah, const char*>, 3> polozky{{
        {TCasNaTah::PodlaUrovne, QT_TRANSLATE_NOOP("TVolbyHraca", "Čas na ťah podľa obtiažnosti")},
        {TCasNaTah::Dvojnasobny, QT_TRANSLATE_NOOP("TVolbyHraca", "Dvojnásobný čas na ťah")},
        {TCasNaTah::BezLimitu, QT_TRANSLATE_NOOP("TVolbyHraca", "Bez časového limitu")},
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
    switch (cas) {
    case TCasNaTah::Dvojnasobny: return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: dvojnásobný");
    case TCasNaTah::BezLimitu: return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: bez časového limitu");
    case TCasNaTah::PodlaUrovne: break;
    }
    return QCoreApplication::translate("TVolbyHraca", "Čas na ťah: podľa obtiažnosti");
}

// Made after the window's accessibility, whose slider description it extends.
TVolbyHraca::TVolbyHraca(QWidget& okno, QRadioButton* super, QScrollBar* posuvnik, const TNastavenia& volby)
    : QObject(&okno), okno_(okno), super_(super), posuvnik_(posuvnik),
      popisPosuvnika_(posuvnik->accessibleDescription()), pamata_(volby.PocitacSiPamata),
      cas_(volby.CasNaTah)
{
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
    auto* skupina = new QActionGroup(ponuka);
    for (const auto& [cas, text] : PolozkyCasu()) {
        QAction* polozka = ponuka->addAction(tr(text));
        polozka->setCheckable(true);
        polozka->setChecked(cas_ == cas);
        skupina->addAction(polozka);
        connect(polozka, &QAction::triggered, this,
                [this, cas = cas] { okno::Prikaz(this, [this, cas] { NastavCas(cas); }); });
    }
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVolbyHraca::NastavPamat(bool pamata)
{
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

bool TVolbyHraca::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::LanguageChange) {
        popisPosuvnika_ = posuvnik_->accessibleDescription();
        Popis();
    }
    return QObject::event(udalost);
}

void TVolbyHraca::Popis()
{
    const QString super = PopisSupera(pamata_);
    super_->setToolTip(super);
    super_->setAccessibleDescription(super);
    posuvnik_->setAccessibleDescription(popisPosuvnika_ + QStringLiteral(". ") + PopisCasu(cas_));
}
