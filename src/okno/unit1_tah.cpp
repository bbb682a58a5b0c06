// The sides and the turn: who is on turn, the caption that names him, and how a pair is
// settled. A human and the computer settle a pair alike but for four points, all decided in
// VyrovnajPar.
#include "unit1.h"
#include "volby_hraca.h"

#include <array>

namespace {
// The computer's pause is the same at every level; a human's follows the level (Cas).
constexpr int kPauzaPocitaca = 1000;
} // namespace

TStrana StranaNaTahu(bool ktoHra)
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
    ++(strana == TStrana::Hrac1 ? tahy1_ : tahy2_);
    if (zhoda) {
        skore = rtl::PlusJeden(skore);
        Caption(label, rtl::IntToStr(skore));
        // The last pair: a human's toggles nothing and the finder stays on turn; the
        // computer's toggles once, which hands the turn back to player 1 and ends KrokPC.
        if (pocitac || !Plocha->KoniecHry())
            KtoHra = !KtoHra;
    }
    const bool posledny = zhoda && Plocha->KoniecHry();
    ui.Image4->repaint();
    emit Udalosti->ParVyrovnany(strana, zhoda, skore, posledny);
    if (posledny)
        emit Udalosti->HraSkoncila(Koniec());
    okno::Pauza(pocitac ? kPauzaPocitaca : PauzaHraca(zhoda));
    Plocha->OtocSpat();
    if (!Plocha->KoniecHry())
        KtoHra = !KtoHra;
}

// A found pair leaves the board at once, and its pause only holds back the next move; a pair a
// player missed stays in view for as long as the player chose.
int TForm1::PauzaHraca(bool zhoda) const
{
    if (zhoda)
        return Cas;
    switch (NastaveniaHry.CasNaPozretie) {
    case TCasNaPozretie::Dvojnasobny: return 2 * Cas;
    case TCasNaPozretie::KymNeklikne: return okno::kKymNeklikne;
    case TCasNaPozretie::PodlaUrovne: break;
    }
    return Cas;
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

// Every card the board turns face up is told as it turns, as turned by the side "Na ťahu je"
// names: a player's press or key, or the computer's choice, also in a move a time-out handed it.
void TForm1::SledujPlochu()
{
    Plocha->PriOtoceni = [this](qint32 x, qint32 y) {
        if (zaciatokMs_ < 0)
            zaciatokMs_ = okno::CasNaHodinach();
        const TZaznam& karta = Plocha->Karta(x, y);
        emit Udalosti->KartaOtocena(naTahu_, QPoint(x, y), karta.Oznacenie, karta.Slovo);
    };
}

// The one place a game in play begins for the listeners: dealt (`nahrana` false) or loaded,
// once the game values hold it. It takes the player's choices as the menus hold them now.
void TForm1::ZacniHru(bool nahrana)
{
    NastaveniaHry.PocitacSiPamata = volby_->PocitacSiPamata();
    NastaveniaHry.CasNaTah = volby_->CasNaTah();
    NastaveniaHry.CasNaPozretie = volby_->CasNaPozretie();
    NastaveniaHry.ObrazokASlovo = Plocha->ObrazokASlovo;
    hra_ = TZaciatokHry{};
    hra_.Nahrana = nahrana;
    hra_.Super = Hraci == 2 ? TSuper::Hrac2 : NastaveniaHry.PocitacSiPamata ? TSuper::PocitacSPamatou : TSuper::Pocitac;
    hra_.Uroven = Plocha->Uroven;
    hra_.Sirka = Plocha->Sirka;
    hra_.Sada = Sorvik;
    hra_.ObrazokASlovo = Plocha->ObrazokASlovo;
    hra_.NaTahu = StranaNaTahu(KtoHra);
    hra_.Skore1 = Skore1;
    hra_.Skore2 = Skore2;
    tahy1_ = tahy2_ = 0;
    zaciatokMs_ = -1;
    SledujPlochu();
    Udalosti->NastavSadu(Sorvik, true);
    emit Udalosti->HraZacala(hra_);
}

TKoniecHry TForm1::Koniec() const
{
    TKoniecHry koniec;
    koniec.Hra = hra_;
    koniec.Skore1 = Skore1;
    koniec.Skore2 = Skore2;
    koniec.Vysledok = VysledokHry();
    if (!hra_.Nahrana) {
        koniec.Ms = zaciatokMs_ < 0 ? 0 : okno::CasNaHodinach() - zaciatokMs_;
        koniec.Tahy1 = tahy1_;
        koniec.Tahy2 = tahy2_;
    }
    return koniec;
}
