// The sides and the turn: who is on turn, the caption that names him, and how a pair is
// settled. A human and the computer settle a pair alike but for four points, all decided in
// VyrovnajPar.
#include "unit1.h"

#include <array>

namespace {
// The computer's pause is the same at every level; a human's follows the level (Cas).
constexpr int kPauzaPocitaca = 1000;
} // namespace

TStrana Strana(bool ktoHra)
{
    if (ktoHra)
        return TStrana::Hrac1;
    return Hraci == 2 ? TStrana::Hrac2 : TStrana::Pocitac;
}

std::optional<TNarocnost> Narocnost(qint32 uroven)
{
    static constexpr std::array<TNarocnost, 3> tabulka{{{1000, 30}, {750, 15}, {500, 5}}};
    if (uroven < 1 || uroven > qint32(tabulka.size()))
        return std::nullopt;
    return tabulka[size_t(uroven - 1)];
}

// Settles the two face-up cards for `strana`. A match toggles KtoHra once before the pause and
// once after, so the side keeps the turn; a mismatch toggles it once.
void TForm1::VyrovnajPar(TStrana strana)
{
    // The events name the side on turn, whose score the pair counts for: in a game of two the
    // computer plays a timed-out move for player 2.
    const TStrana kto = Strana(KtoHra);
    const bool pocitac = strana == TStrana::Pocitac;
    // A human's move runs against the clock, which stops once the pair is compared; the
    // computer's turn starts with the clock off and leaves it alone.
    if (!pocitac) {
        Timer1->SetEnabled(false);
        Sekundy = 0;
        SekundyTahu = 0;
        Caption(ui.Label1, QStringLiteral("0"));
    }
    // Player 2 and the computer share the second score.
    qint32& skore = strana == TStrana::Hrac1 ? Skore1 : Skore2;
    QLabel* label = strana == TStrana::Hrac1 ? ui.Label5 : ui.Label6;
    const bool zhoda = Plocha->RovnajuSa();
    if (zhoda) {
        skore = rtl::PlusJeden(skore);
        Caption(label, rtl::IntToStr(skore));
        // The last pair: a human's toggles nothing and the finder stays on turn; the
        // computer's toggles once, which hands the turn back to player 1 and ends KrokPC.
        if (pocitac || !Plocha->KoniecHry())
            KtoHra = !KtoHra;
    }
    emit Udalosti->ParVyrovnany(kto, zhoda, skore);
    if (zhoda && Plocha->KoniecHry())
        emit Udalosti->HraSkoncila(VysledokHry());
    ui.Image4->repaint();
    okno::Pauza(pocitac ? kPauzaPocitaca : Cas);
    Plocha->OtocSpat();
    if (!Plocha->KoniecHry())
        KtoHra = !KtoHra;
}

// Label8 names the side on turn; when it names another side than before, the turn has passed.
void TForm1::UkazNaTahu(TStrana strana)
{
    Caption(ui.Label8, Meno(strana));
    if (strana == naTahu_)
        return;
    naTahu_ = strana;
    emit Udalosti->TahPresiel(strana);
}

// Every card the board turns face up is told as it turns: a player's press or key, or the
// computer's choice.
void TForm1::SledujPlochu()
{
    // Sorvik is empty only for the start-up preview, which shows the first set.
    Udalosti->NastavHru(Sorvik.isEmpty() ? SadyKariet().front().Pas : Sorvik, Hraci == 1, !Sorvik.isEmpty());
    Plocha->PriOtoceni = [this](qint32 x, qint32 y) {
        emit Udalosti->KartaOtocena(Strana(KtoHra), QPoint(x, y), Plocha->Karta(x, y).Oznacenie);
    };
}
