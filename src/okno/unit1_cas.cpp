// The computer's turn and the move time limit.
//
// KtoHra is false while the computer is on turn; the turn ends only when it is true again,
// so a match keeps the computer moving (the toggle before the pause and the one after it
// cancel) and a mismatch or the last pair hands the turn to player 1.
#include "unit1.h"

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
    UkazNaTahu(Strana(KtoHra));
}

void TForm1::Timer1Timer()
{
    ++Sekundy;
    Caption(ui.Label1, rtl::IntToStr(Sekundy));
    emit Udalosti->SekundaUbehla(Sekundy, Interval);
    // Equality only: a count already past the limit runs on through 255 and 0 to it again.
    if (static_cast<qint32>(Sekundy) != Interval)
        return;
    Timer1->SetEnabled(false);
    Sekundy = 0;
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
