/*
 * Puts card faces, card states and sides into the words a player hears. The face names are kept in
 * `mena_`, which NastavSadu empties and, for a game, fills at once; otherwise the first MenoTvare
 * fills it, and a change of language rereads it only if it is already filled. MenoKarty hands a
 * face-up card not yet found to NazovKarty, which takes its name from MenoTvare.
 */
#include "udalosti.h"

#include <QCoreApplication>

#include "hraunit.h"
#include "mena_kariet.h"

QString Meno(TStrana strana)
{
    switch (strana) {
    case TStrana::Hrac1: return QCoreApplication::translate("Udalosti", "Hráč 1");
    case TStrana::Hrac2: return QCoreApplication::translate("Udalosti", "Hráč 2");
    case TStrana::Pocitac: break;
    }
    return QCoreApplication::translate("Udalosti", "Počítač");
}

// A board has 2 * Sirka faces; the strip's name list is read for all of them at once.
QString TUdalosti::MenoTvare(qint32 id) const
{
    if (!mena_)
        mena_ = MenaTvari(sada_, plocha_ ? 2 * plocha_->Sirka : 0);
    if (id >= 0 && id < mena_->size())
        return mena_->at(id);
    // An id outside the list, as any is when no board gave it a length, is looked up singly.
    return ::MenoTvare(sada_, id);
}

bool TUdalosti::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::LanguageChange && mena_)
        mena_ = MenaTvari(sada_, plocha_ ? 2 * plocha_->Sirka : 0);
    return QObject::event(udalost);
}

void TUdalosti::NastavSadu(const QString& sada, bool hra)
{
    sada_ = sada;
    mena_.reset();
    if (hra)
        mena_ = MenaTvari(sada_, plocha_ ? 2 * plocha_->Sirka : 0);
}

QString MenoKarty(const TUdalosti& hra, int x, int y)
{
    const TPlocha* plocha = hra.Plocha();
    if (!plocha || !plocha->NaPloche(x, y))
        return QString();
    const TZaznam& karta = plocha->Karta(x, y);
    // Tested before Otocene, so a found card is told as found whichever way it lies.
    if (karta.Najdene)
        return QCoreApplication::translate("Udalosti", "nájdená");
    if (!karta.Otocene)
        return QCoreApplication::translate("Udalosti", "rubom hore");
    return NazovKarty(hra, karta.Oznacenie, karta.Slovo);
}

QString NazovKarty(const TUdalosti& hra, qint32 oznacenie, bool slovo)
{
    const QString meno = hra.MenoTvare(oznacenie);
    return slovo ? QCoreApplication::translate("Udalosti", "nápis %1").arg(meno) : meno;
}
