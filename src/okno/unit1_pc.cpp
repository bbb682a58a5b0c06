// The computer's turn and the move time limit.
//
// KtoHra is false while the computer is on turn; the turn ends only when it is true again,
// so a match keeps the computer moving (the toggle before the pause and the one after it
// cancel) and a mismatch or the last pair hands the turn to player 1.
#include "unit1.h"

#include "rtl.h"

namespace {
constexpr int kPauzaPocitaca = 1000;

// No board (start-up failed) or every card found: there is no move to make.
bool BezTahu()
{
    return !Plocha || Plocha->KoniecHry();
}

int PocetOtocenych(const TPlocha& p)
{
    int pocet = 0;
    for (const auto& riadok : p.Karty)
        for (const TZaznam& bunka : riadok)
            pocet += bunka.Otocene ? 1 : 0;
    return pocet;
}

bool MaZakrytu(const TPlocha& p)
{
    for (const auto& riadok : p.Karty)
        for (const TZaznam& bunka : riadok)
            if (!bunka.Otocene && !bunka.Najdene)
                return true;
    return false;
}

// Settles the computer's two face-up cards, pause included.
void VyhodnotPar(TForm1& okno)
{
    if (Plocha->RovnajuSa()) {
        Skore2 = rtl::PlusJeden(Skore2);
        Caption(okno.ui.Label6, rtl::IntToStr(Skore2));
        KtoHra = !KtoHra;
    }
    okno.ui.Image4->repaint();
    rtl::Sleep(kPauzaPocitaca);
    Plocha->OtocSpat();
    if (!Plocha->KoniecHry())
        KtoHra = !KtoHra;
}

// One pass of the computer. At a level outside 1 to 3 a pass turns one card at most, and
// one that draws the card already up turns none; a pass is tried again as long as some card
// can still be turned, and false says that none can.
bool TahPocitaca(TForm1& okno)
{
    const int predtym = PocetOtocenych(*Plocha);
    Plocha->Pocitac();
    if (Plocha->OtocEne()) {
        VyhodnotPar(okno);
        return true;
    }
    return PocetOtocenych(*Plocha) > predtym || MaZakrytu(*Plocha);
}
} // namespace

void TForm1::KrokPC()
{
    while (!KtoHra) {
        if (BezTahu()) {
            KtoHra = true;
            break;
        }
        Caption(ui.Label8, QStringLiteral("Počítač"));
        if (!TahPocitaca(*this)) {
            // Only a damaged board gets here: cards up that can never make a pair.
            Plocha->OtocSpat();
            KtoHra = true;
        }
    }
    Caption(ui.Label8, QStringLiteral("Hráč 1"));
}

void TForm1::Timer1Timer()
{
    ++Sekundy;
    Caption(ui.Label1, rtl::IntToStr(Sekundy));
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
    KrokPC();
}
