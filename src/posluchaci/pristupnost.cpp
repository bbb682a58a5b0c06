#include "pristupnost.h"

#include "hraunit.h"
#include "nastavenia.h"
#include "rtl.h"
#include "udalosti.h"

#include <QAccessible>
#include <QPointer>

#include <memory>

namespace {
// A card as it turns: a player hears the face of the card they turned; the computer's card is
// told with its place, so that a player can remember it as a sighted player would.
QString OtocenaKarta(const TUdalosti& hra, TStrana strana, QPoint bunka, qint32 oznacenie)
{
    const QString tvar = hra.MenoTvare(oznacenie);
    if (strana != TStrana::Pocitac)
        return tvar;
    return QStringLiteral("Počítač otočil: %1, riadok %2, stĺpec %3")
        .arg(tvar)
        .arg(bunka.y() + 1)
        .arg(bunka.x() + 1);
}

QString VyrovnanyPar(const TUdalosti& hra, TStrana strana, bool zhoda, qint32 skore)
{
    if (!zhoda)
        return QStringLiteral("Nie je to pár.");
    QString text = Meno(strana) + QStringLiteral(" našiel pár, skóre ") + rtl::IntToStr(skore) + u'.';
    if (hra.Plocha() && hra.Plocha()->KoniecHry())
        text += QStringLiteral(" Koniec hry, všetky páry sú nájdené.");
    return text;
}
} // namespace

void PripojOznamy(const TUdalosti* hra, TOznam* oznam)
{
    NastavHlasenieNastaveni([oznam = QPointer<TOznam>(oznam)](const QString& text) {
        if (oznam)
            oznam->Oznam(text);
    });
    // Nothing to tell while the window is being set up.
    const auto povedz = [oznam](const QString& text) {
        if (oznam->window()->isVisible())
            oznam->Oznam(text);
    };
    // The side last told on turn: a move that a time-out hands to the computer in a game of
    // two is the computer's to the ear, though the game counts it as player 2's.
    const auto naTahu = std::make_shared<TStrana>(TStrana::Hrac1);
    QObject::connect(hra, &TUdalosti::KartaOtocena, oznam, [hra, povedz, naTahu](TStrana strana, QPoint bunka, qint32 k) {
        povedz(OtocenaKarta(*hra, *naTahu == TStrana::Pocitac ? *naTahu : strana, bunka, k));
    });
    QObject::connect(hra, &TUdalosti::ParVyrovnany, oznam, [hra, povedz](TStrana strana, bool zhoda, qint32 skore) {
        povedz(VyrovnanyPar(*hra, strana, zhoda, skore));
    });
    QObject::connect(hra, &TUdalosti::TahPresiel, oznam, [povedz, naTahu](TStrana strana) {
        *naTahu = strana;
        povedz(QStringLiteral("Na ťahu je ") + Meno(strana));
    });
    QObject::connect(hra, &TUdalosti::CasVyprsal, oznam,
                     [povedz] { povedz(QStringLiteral("Čas vypršal, ťah prepadá.")); });
    QObject::connect(hra, &TUdalosti::HraZacala, oznam, [povedz, naTahu] {
        *naTahu = TStrana::Hrac1;
        povedz(QStringLiteral("Nová hra, na ťahu je ") + Meno(TStrana::Hrac1));
    });
    QObject::connect(hra, &TUdalosti::HraNahrana, oznam, [povedz, naTahu](TStrana strana, qint32 skore1, qint32 skore2) {
        *naTahu = strana;
        povedz(QStringLiteral("Nahraná hra, skóre %1 : %2, na ťahu je %3").arg(skore1).arg(skore2).arg(Meno(strana)));
    });
}
