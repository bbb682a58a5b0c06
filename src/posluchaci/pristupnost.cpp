/*
 * Turns the game's events into sentences for a screen reader. Each handler builds its text from
 * what the event brings and hands it to one shared check, which passes it on only while the window
 * is visible. Messages about settings go around that check.
 */
#include "pristupnost.h"

#include "nastavenia.h"
#include "rtl.h"
#include "udalosti.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QPointer>

#include <memory>

namespace {
// A card as it turns: a player hears the face of the card they turned; the computer's card is
// told with its place, so that a player can remember it as a sighted player would.
QString OtocenaKarta(const TUdalosti& hra, TStrana kto, QPoint bunka, qint32 oznacenie, bool slovo)
{
    const QString tvar = NazovKarty(hra, oznacenie, slovo);
    if (kto != TStrana::Pocitac)
        return tvar;
    // Places are spoken from 1: the card at (2, 0) is row 1, column 3.
    return QCoreApplication::translate("Pristupnost", "Počítač otočil: %1, riadok %2, stĺpec %3")
        .arg(tvar)
        .arg(bunka.y() + 1)
        .arg(bunka.x() + 1);
}

QString VyrovnanyPar(TStrana kto, bool zhoda, qint32 skore, bool posledny)
{
    // A miss ends here, so the player, the score and the last-pair flag matter only for a found
    // pair.
    if (!zhoda)
        return QCoreApplication::translate("Pristupnost", "Nie je to pár.");
    QString text = Meno(kto) + QCoreApplication::translate("Pristupnost", " našiel pár, skóre ") + rtl::IntToStr(skore) + u'.';
    if (posledny)
        text += QCoreApplication::translate("Pristupnost", " Koniec hry, všetky páry sú nájdené.");
    return text;
}
} // namespace

void PripojOznamy(const TUdalosti* hra, TOznam* oznam)
{
    // The handler is kept beyond this call and no connection ends it, hence the QPointer.
    NastavHlasenieNastaveni([oznam = QPointer<TOznam>(oznam)](const QString& text) {
        if (oznam)
            oznam->Oznam(text);
    });
    // Nothing to tell while the window is being set up.
    const auto povedz = [oznam](const QString& text) {
        if (oznam->window()->isVisible())
            oznam->Oznam(text);
    };
    // With oznam as the context, the connection ends with it, so the plain pointer in povedz is
    // not used afterwards.
    QObject::connect(hra, &TUdalosti::KartaOtocena, oznam, [hra, povedz](TStrana kto, QPoint bunka, qint32 k, bool slovo) {
        povedz(OtocenaKarta(*hra, kto, bunka, k, slovo));
    });
    QObject::connect(hra, &TUdalosti::ParVyrovnany, oznam, [povedz](TStrana kto, bool zhoda, qint32 skore, bool posledny) {
        povedz(VyrovnanyPar(kto, zhoda, skore, posledny));
    });
    QObject::connect(hra, &TUdalosti::TahPresiel, oznam,
                     [povedz](TStrana strana) { povedz(QCoreApplication::translate("Pristupnost", "Na ťahu je ") + Meno(strana)); });
    QObject::connect(hra, &TUdalosti::CasVyprsal, oznam,
                     [povedz] { povedz(QCoreApplication::translate("Pristupnost", "Čas vypršal, ťah prepadá.")); });
    QObject::connect(hra, &TUdalosti::HraZacala, oznam, [povedz](const TZaciatokHry& h) {
        // Only a loaded game brings its own scores and turn; a new one is announced with Hrac1 to
        // play.
        if (h.Nahrana)
            povedz(QCoreApplication::translate("Pristupnost", "Nahraná hra, skóre %1 : %2, na ťahu je %3").arg(h.Skore1).arg(h.Skore2).arg(Meno(h.NaTahu)));
        else
            povedz(QCoreApplication::translate("Pristupnost", "Nová hra, na ťahu je ") + Meno(TStrana::Hrac1));
    });
}
