// The saved game, one value a line, every line ending in CR LF, the last one too:
//   1 whose turn ("TRUE": player 1)      5 file name of the card set, byte for byte as read
//   2 pairs found by player 1            6 columns
//   3 pairs found by player 2 or the PC  7 level
//   4 players (1 or 2)                   8 pause after a human's pair, in ms
// then for each cell, rows top to bottom and each row left to right, its id and its found flag.
// Nothing marks the file as a saved game; its length follows from line 6.
//
// A game of "Obrázok a slovo" adds two lines after the last cell, which a reader of the lines
// above never reads, so it takes such a game for one of pictures alone and plays it by the same
// rules:
//   obrazok-a-slovo
//   one character a cell in the cells' order, "1" where the card shows the word, else "0";
//   exactly one cell of each id has "1".
// Any other line after the cells leaves the game one of pictures.
//
// A load reads and checks the whole file and reads the card set before the board changes, so a
// file that fails leaves the board as it was; what passes the checks can always be played.
#include "hraunit.h"

#include "obrazok.h"
#include "rtl.h"
#include "subor.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

struct TPlocha::Stav {
    qint32 Sirka = 0;
    qint32 Uroven = 0;
    qint32 Cas = 0;
    TKarty Karty;
    std::vector<std::unique_ptr<TBitmap>> Tvare;
    std::unique_ptr<TBitmap> Pozadie;
    QString Sada;
    QImage Pas;
    std::optional<QImage> Dvojnasobok;
    std::optional<QImage> Sestnasobok;
    std::vector<bool> StareTvare;
    bool ObrazokASlovo = false;
    std::vector<std::unique_ptr<TBitmap>> Slova;
};

void TPlocha::Vymen(Stav& stav) noexcept
{
    std::swap(ObrazokASlovo, stav.ObrazokASlovo);
    std::swap(Slova, stav.Slova);
    std::swap(Sirka, stav.Sirka);
    std::swap(Uroven, stav.Uroven);
    std::swap(Cas, stav.Cas);
    std::swap(Karty, stav.Karty);
    std::swap(Tvare, stav.Tvare);
    std::swap(Pozadie, stav.Pozadie);
    std::swap(Sada, stav.Sada);
    std::swap(Pas, stav.Pas);
    std::swap(Dvojnasobok, stav.Dvojnasobok);
    std::swap(Sestnasobok, stav.Sestnasobok);
    std::swap(StareTvare, stav.StareTvare);
}

namespace {
constexpr qint32 kNajvacsiaSirka = 9; // the board image is 902 pixels wide
// The game pauses 1000 ms at most; a pause of hours would freeze the game at every pair.
constexpr qint32 kNajdlhsiaPauza = 10000;
const QString kZnackaSlov = QStringLiteral("obrazok-a-slovo");

void PridajRiadok(QByteArray& obsah, const QString& text)
{
    obsah += subor::Bajty(text);
    obsah += "\r\n";
}

[[noreturn]] void Odmietni(const QString& dovod)
{
    throw subor::ENieJeHra(QCoreApplication::translate("TPlocha", "Súbor nie je uložená hra: ") + dovod);
}

qint32 SirkaZRiadku(const QString& riadok)
{
    const qint32 sirka = rtl::StrToInt(riadok);
    if (sirka < 1 || sirka > kNajvacsiaSirka)
        Odmietni(QCoreApplication::translate("TPlocha", "na riadku 6 je šírka %1, povolené je 1 až %2.").arg(sirka).arg(kNajvacsiaSirka));
    return sirka;
}

qint32 PauzaZRiadku(const QString& riadok)
{
    const qint32 cas = rtl::StrToInt(riadok);
    if (cas < 0 || cas > kNajdlhsiaPauza)
        Odmietni(QCoreApplication::translate("TPlocha", "na riadku 8 je pauza %1 ms, povolené je 0 až %2 ms.").arg(cas).arg(kNajdlhsiaPauza));
    return cas;
}

// Every id is on exactly two cells and the two agree on whether the pair is found. With
// 4·sirka cells and every id within 0 .. 2·sirka-1, an id on no third cell leaves every id on
// exactly two, so counting up to three is the whole check.
class KontrolaDvojic {
public:
    explicit KontrolaDvojic(qint32 sirka) : dvojice_(size_t(2 * sirka)) {}

    void Oznacenie(qint32 id, int riadok)
    {
        const qint32 najvacsie = qint32(dvojice_.size()) - 1;
        if (id < 0 || id > najvacsie)
            Odmietni(QCoreApplication::translate("TPlocha", "na riadku %1 je karta %2, povolené sú 0 až %3.")
                         .arg(riadok).arg(id).arg(najvacsie));
        if (++dvojice_[size_t(id)].pocet > 2)
            Odmietni(QCoreApplication::translate("TPlocha", "na riadku %1 je karta %2 už tretíkrát, každá karta má byť "
                                    "práve na dvoch miestach.").arg(riadok).arg(id));
    }

    void Najdene(qint32 id, bool najdene, int riadok)
    {
        Dvojica& d = dvojice_[size_t(id)];
        if (d.pocet == 1) {
            d.riadokPrvej = riadok;
            d.najdenaPrva = najdene;
        } else if (najdene != d.najdenaPrva) {
            Odmietni(QCoreApplication::translate("TPlocha", "na riadkoch %1 a %2 je jedna karta dvojice %3 nájdená a druhá nie.")
                         .arg(d.riadokPrvej).arg(riadok).arg(id));
        }
    }

private:
    struct Dvojica {
        int pocet = 0;
        int riadokPrvej = 0;
        bool najdenaPrva = false;
    };
    std::vector<Dvojica> dvojice_;
};

// What the file gives the board; the cells go to Pole.
struct Obsah {
    TLoad Hlavicka;
    qint32 Sirka = 0;
    qint32 Uroven = 0;
    qint32 Cas = 0;
    bool ObrazokASlovo = false;
};

// The word cells after the marker line: Pole's cells take their Slovo from it.
void NacitajSlova(const QString& riadok, int cislo, qint32 sirka)
{
    if (riadok.size() != 4 * sirka)
        Odmietni(QCoreApplication::translate("TPlocha", "na riadku %1 má byť %2 znakov 0 a 1, jeden pre každú kartu.").arg(cislo).arg(4 * sirka));
    std::vector<int> slov(size_t(2 * sirka));
    qsizetype i = 0;
    for (auto& rad : Pole)
        for (TZaznam& bunka : rad) {
            const QChar c = riadok[i++];
            if (c != u'0' && c != u'1')
                Odmietni(QCoreApplication::translate("TPlocha", "na riadku %1 môžu byť len znaky 0 a 1.").arg(cislo));
            bunka.Slovo = c == u'1';
            slov[size_t(bunka.Oznacenie)] += bunka.Slovo ? 1 : 0;
        }
    for (size_t id = 0; id < slov.size(); ++id)
        if (slov[id] != 1)
            Odmietni(QCoreApplication::translate("TPlocha", "na riadku %1 má karta %2 slovo %3-krát, má ho mať práve jedna z dvojice.")
                         .arg(cislo).arg(id).arg(slov[id]));
}

void NacitajBunky(subor::CitacRiadkov& citac, qint32 sirka)
{
    Pole = TKarty(Vyska, std::vector<TZaznam>(size_t(sirka)));
    KontrolaDvojic kontrola(sirka);
    for (auto& rad : Pole)
        for (TZaznam& bunka : rad) {
            bunka.Oznacenie = rtl::StrToInt(citac.Riadok());
            kontrola.Oznacenie(bunka.Oznacenie, citac.Cislo());
            bunka.Najdene = rtl::StrToBool(citac.Riadok());
            kontrola.Najdene(bunka.Oznacenie, bunka.Najdene, citac.Cislo());
        }
}

// Reads no more lines than a game of its width has; lines after the last cell stay unread.
Obsah PrecitajSubor(const QString& meno)
{
    QFile data(meno);
    subor::OtvorNaCitanie(data);
    subor::CitacRiadkov citac(data);
    Obsah s;
    for (QString& riadok : s.Hlavicka)
        riadok = citac.Riadok();
    s.Sirka = SirkaZRiadku(s.Hlavicka[5]);
    s.Uroven = rtl::StrToInt(s.Hlavicka[6]);
    s.Cas = PauzaZRiadku(s.Hlavicka[7]);
    NacitajBunky(citac, s.Sirka);
    s.ObrazokASlovo = citac.Riadok() == kZnackaSlov;
    if (s.ObrazokASlovo) {
        const QString slova = citac.Riadok();
        NacitajSlova(slova, citac.Cislo(), s.Sirka);
    }
    return s;
}

// The window takes lines 1 to 4 once the board has loaded; they are checked here so that a load
// that the window could not take never changes the board.
void KontrolujHlavicku(const TLoad& hlavicka)
{
    rtl::StrToBool(hlavicka[0]);
    for (int i = 1; i <= 3; ++i)
        rtl::StrToInt(hlavicka[size_t(i)]);
    // With neither one nor two players nobody could move once player 1's turn passes.
    const qint32 hraci = rtl::StrToInt(hlavicka[3]);
    if (hraci != 1 && hraci != 2)
        Odmietni(QCoreApplication::translate("TPlocha", "na riadku 4 je počet hráčov %1, povolené je 1 alebo 2.").arg(hraci));
}

// Line 5 names a picture of the current folder: a saved game must not make the game open a file
// anywhere else.
TPas NacitajSadu(const QString& meno, qreal pomer)
{
    if (meno.contains(u'/') || meno.contains(u'\\') || meno == QLatin1String(".."))
        throw rtl::EFOpenError(QCoreApplication::translate("TPlocha", "Unable to open file \"%1\"").arg(rtl::Citat(meno)));
    return NacitajPas(meno, pomer);
}

// Pole is the load's staging grid and is empty at every other time.
struct VyprazdniPole {
    ~VyprazdniPole() { Pole.clear(); }
};
} // namespace

void TPlocha::Save(const QString& Subor, bool KtoHra, qint32 Skore1, qint32 Skore2, qint32 Hraci,
                   const QString& Sorvik) const
{
    QByteArray obsah;
    PridajRiadok(obsah, rtl::BoolToStr(KtoHra));
    for (qint32 hodnota : {Skore1, Skore2, Hraci})
        PridajRiadok(obsah, rtl::IntToStr(hodnota));
    PridajRiadok(obsah, Sorvik);
    for (qint32 hodnota : {Sirka, Uroven, Cas})
        PridajRiadok(obsah, rtl::IntToStr(hodnota));
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < Sirka; ++x) {
            PridajRiadok(obsah, rtl::IntToStr(Karty[y][x].Oznacenie));
            PridajRiadok(obsah, rtl::BoolToStr(Karty[y][x].Najdene));
        }
    if (ObrazokASlovo) {
        QString slova;
        for (const auto& rad : Karty)
            for (const TZaznam& bunka : rad)
                slova += bunka.Slovo ? u'1' : u'0';
        PridajRiadok(obsah, kZnackaSlov);
        PridajRiadok(obsah, slova);
    }
    subor::ZapisCely(Subor + QStringLiteral(".txt"), obsah);
}

TLoad TPlocha::Load(const QString& Subor)
{
    const VyprazdniPole upratanie;
    const Obsah obsah = PrecitajSubor(Subor);
    const TPas pas = NacitajSadu(obsah.Hlavicka[4], Canvas->Pomer());
    KontrolujHlavicku(obsah.Hlavicka);
    Stav novy;
    novy.Sirka = obsah.Sirka;
    novy.Uroven = obsah.Uroven;
    novy.Cas = obsah.Cas;
    novy.Sada = obsah.Hlavicka[4];
    novy.Pas = pas.Standard;
    novy.Dvojnasobok = DvojnasobokPasu(pas, Canvas->Pomer());
    novy.Sestnasobok = SestnasobokPasu(novy.Sada, novy.Pas, Canvas->Pomer());
    novy.Tvare = VystrihniTvare(PasPrePomer(novy.Pas, novy.Dvojnasobok, novy.Sestnasobok, Canvas->Pomer()),
                                obsah.Sirka, Canvas->Pomer());
    if (obsah.ObrazokASlovo) {
        if (!KartaSlova)
            Odmietni(QCoreApplication::translate("TPlocha", "hra so slovami sa tu nedá ukázať."));
        novy.ObrazokASlovo = true;
        novy.Slova = NakresliSlova(novy.Sada, novy.Pas, obsah.Sirka, Canvas->Pomer());
    }
    for (auto& rad : Pole)
        for (TZaznam& bunka : rad)
            bunka.Bmp = (bunka.Slovo ? novy.Slova : novy.Tvare)[size_t(bunka.Oznacenie)].get();
    novy.Karty = std::move(Pole);
    Vymen(novy);
    try {
        Kresli();
    } catch (...) {
        Vymen(novy); // the card back failed before anything was drawn
        throw;
    }
    return obsah.Hlavicka;
}
