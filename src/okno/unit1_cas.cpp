// The computer's turn and the move time limit.
//
// KtoHra is false while the computer is on turn; the turn ends only when it is true again,
// so a match keeps the computer moving (the toggle before the pause and the one after it
// cancel) and a mismatch or the last pair hands the turn to player 1.
#include "unit1.h"

#include "pocitac_s_pamatou.h"
#include "rtl.h"

namespace {
// No board (start-up failed) or every card found: there is no move to make.
bool BezTahu()
{
    return !Plocha || Plocha->KoniecHry();
}
} // namespace

// One pass of the computer. At a level outside 1 to 3 a pass turns one card at most, and
// one that draws the card already up turns none; a pass is tried again as long as some card
// can still be turned, and false says that none can.
bool TForm1::TahPocitaca()
{
    const int predtym = Plocha->PocetOtocenych();
    // The player's remembering opponent plays only a game against the computer; a move that a
    // time-out hands to the computer in a game of two stays with the computer of the rules.
    if (NastaveniaHry.PocitacSiPamata && Hraci == 1)
        PocitacSPamatou->Tahaj(*Plocha);
    else
        Plocha->Pocitac();
    if (Plocha->OtocEne()) {
        VyrovnajPar(TStrana::Pocitac);
        return true;
    }
    return Plocha->PocetOtocenych() > predtym || Plocha->ZostavaZakryta();
}

void TForm1::KrokPC()
{
    while (!KtoHra) {
        if (BezTahu()) {
            KtoHra = true;
            break;
        }
        UkazNaTahu(TStrana::Pocitac);
        if (!TahPocitaca()) {
            // Only a damaged board gets here: cards up that can never make a pair.
            Plocha->OtocSpat();
            KtoHra = true;
        }
    }
    UkazNaTahu(StranaNaTahu(KtoHra));
}

// One second of the move, shown under "Čas"; true when the move has run out of time.
bool TForm1::TikTahu()
{
    ++Sekundy;
    ++SekundyTahu;
    if (NastaveniaHry.CasNaTah == TCasNaTah::PodlaUrovne) {
        Caption(ui.Label1, rtl::IntToStr(Sekundy));
        // Equality only: a count already past the limit runs on through 255 and 0 to it again.
        return static_cast<qint32>(Sekundy) == Interval;
    }
    // A time of the player's choice is counted without wrapping. A count already past twice
    // the limit, which a load in the middle of a move can bring, runs out at the next second;
    // the start-up board, before any game has set a limit, has none.
    Caption(ui.Label1, QString::number(SekundyTahu));
    return NastaveniaHry.CasNaTah == TCasNaTah::Dvojnasobny && Interval > 0
           && SekundyTahu >= 2 * quint32(Interval);
}

// The seconds "Čas" shows, and the move's limit as the player chose it; 0 for none.
qint32 TForm1::SekundyNaHodinach() const
{
    return NastaveniaHry.CasNaTah == TCasNaTah::PodlaUrovne ? qint32(Sekundy) : qint32(qMin<quint32>(SekundyTahu, INT32_MAX));
}

qint32 TForm1::LimitTahu() const
{
    switch (NastaveniaHry.CasNaTah) {
    case TCasNaTah::PodlaUrovne: return Interval;
    case TCasNaTah::Dvojnasobny: return 2 * Interval;
    case TCasNaTah::BezLimitu: break;
    }
    return 0;
}

void TForm1::Timer1Timer()
{
    const bool vyprsal = TikTahu();
    emit Udalosti->SekundaUbehla(SekundyNaHodinach(), LimitTahu());
    if (!vyprsal)
        return;
    Timer1->SetEnabled(false);
    Sekundy = 0;
    SekundyTahu = 0;
    // On a finished board the time-out only stops the clock: no turn to pass, no move to make.
    if (BezTahu()) {
        Caption(ui.Label1, QStringLiteral("0"));
        return;
    }
    KtoHra = !KtoHra;
    Plocha->OtocSpat();
    Caption(ui.Label1, QStringLiteral("0"));
    emit Udalosti->CasVyprsal();
    KrokPC();
}
