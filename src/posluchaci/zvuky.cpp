#include "zvuky.h"

#include "nastavenia.h"
#include "prvy_snimok.h"
#include "udalosti.h"

#include <QWidget>

namespace {
// The last seconds of a move that tick.
constexpr qint32 kTikajuceSekundy = 3;
} // namespace

bool TikaPoslednaSekunda(qint32 sekundy, qint32 limit)
{
    const qint32 zostava = limit - sekundy;
    return limit > 0 && zostava > 0 && zostava <= kTikajuceSekundy;
}

TZvuky::TZvuky(const TUdalosti* hra, bool vypnute, QWidget* okno)
    : QObject(okno), vystup_(VystupZModulu()), vypnute_(vypnute)
{
    Pripoj(hra);
    // The sounds are read once the first frame is on the screen: the start does not wait for them.
    PoPrvomSnimku(okno, this, [this] {
        pripraveny_ = true;
        vystup_->Priprav();
    });
}

TZvuky::~TZvuky() = default;

void TZvuky::NastavVystup(std::unique_ptr<TVystupZvuku> vystup)
{
    vystup_ = std::move(vystup);
    if (pripraveny_)
        vystup_->Priprav();
}

void TZvuky::Prepni()
{
    vypnute_ = !vypnute_;
    if (vypnute_)
        vystup_->Zastav();
    UlozZvukyVypnute(vypnute_);
}

void TZvuky::Hraj(TZvuk zvuk)
{
    if (!vypnute_ && pripraveny_)
        vystup_->Hraj(zvuk);
}

// Player 1's win, or player 2's in a game of two, is the win; a game a computer has won or
// drawn, and a drawn game of two, end with the other sound.
TZvuk ZvukKonca(const TKoniecHry& koniec)
{
    if (koniec.Skore1 > koniec.Skore2 || (koniec.Skore2 > koniec.Skore1 && koniec.Hra.Super == TSuper::Hrac2))
        return TZvuk::Vyhra;
    return TZvuk::Prehra;
}

void TZvuky::Pripoj(const TUdalosti* hra)
{
    connect(hra, &TUdalosti::KartaOtocena, this, [this] { Hraj(TZvuk::Otocenie); });
    // The last pair is heard as the end of the game, sent right after it, which begins as a
    // found pair does: two sounds at once would blur both.
    connect(hra, &TUdalosti::ParVyrovnany, this, [this](TStrana, bool zhoda, qint32, bool posledny) {
        if (!posledny)
            Hraj(zhoda ? TZvuk::Par : TZvuk::Nepar);
    });
    connect(hra, &TUdalosti::SekundaUbehla, this, [this](qint32 sekundy, qint32 limit) {
        if (TikaPoslednaSekunda(sekundy, limit))
            Hraj(TZvuk::Tik);
    });
    connect(hra, &TUdalosti::CasVyprsal, this, [this] { Hraj(TZvuk::CasVyprsal); });
    connect(hra, &TUdalosti::HraSkoncila, this, [this](const TKoniecHry& koniec) { Hraj(ZvukKonca(koniec)); });
}
