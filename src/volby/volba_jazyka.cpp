/*
 * Builds a fresh language menu for each opening and turns a pick into one change of language. A
 * triggered item goes through okno::Prikaz to Zvol, which drops the current or an unknown code and
 * otherwise switches, stores and signals, in that order.
 */
#include "volba_jazyka.h"

#include "dvere.h"
#include "jazyk.h"
#include "nastavenia.h"
#include "ponuka.h"

#include <QActionGroup>
#include <QMenu>

TVolbaJazyka::TVolbaJazyka(QWidget& okno, std::initializer_list<QWidget*> ovladace)
    : QObject(&okno), okno_(okno)
{
    for (QWidget* ovladac : ovladace)
        PridajPonuku(ovladac, [this](QPoint kde) { Ponuka(kde); });
}

QMenu* TVolbaJazyka::Ponuka(QPoint kde)
{
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    QMenu* jazyky = ponuka->addMenu(tr("Jazyk"));
    auto* skupina = new QActionGroup(ponuka);
    for (const TJazyk& jazyk : Jazyky()) {
        QAction* polozka = jazyky->addAction(jazyk.Meno);
        polozka->setCheckable(true);
        polozka->setChecked(jazyk.Kod == Jazyk());
        skupina->addAction(polozka);
        connect(polozka, &QAction::triggered, this,
                [this, kod = jazyk.Kod] { okno::Prikaz(this, [this, kod] { Zvol(kod); }); });
    }
    if (doplnok_)
        doplnok_(*ponuka);
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVolbaJazyka::Zvol(const QString& kod)
{
    if (kod == Jazyk() || !JeJazyk(kod))
        return;
    NastavJazyk(kod);
    UlozJazyk(kod);
    // Sent last, so that a receiver already finds the new language set and the choice stored.
    emit Zmeneny(kod);
}
