#include "udalosti.h"

#include "unit1.h"

QString Meno(TStrana strana)
{
    switch (strana) {
    case TStrana::Hrac1: return QStringLiteral("Hráč 1");
    case TStrana::Hrac2: return QStringLiteral("Hráč 2");
    case TStrana::Pocitac: break;
    }
    return QStringLiteral("Počítač");
}

const TPlocha* TUdalosti::Plocha() const
{
    return ::Plocha.get();
}

QString TUdalosti::Sada() const
{
    // The start-up preview shows the first set and has no card-set name of its own yet.
    return Sorvik.isEmpty() ? SadyKariet().front().Pas : Sorvik;
}

bool TUdalosti::ProtiPocitacu() const
{
    return Hraci == 1;
}
