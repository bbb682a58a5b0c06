#include "hraunit.h"

#include "mierka.h"
#include "obrazok.h"
#include "rtl.h"

#include <optional>
#include <utility>

TKarty Pole;

namespace {
QString SuborRubu()
{
    return QStringLiteral("pozadie.bmp");
}

// The face `r` of the strip `obrazok`. One that lies wholly inside the strip reads the strip's
// own pixels, read-only, and keeps them alive: the faces of a card set then cost no memory of
// their own. Qt copies such a face before anything could write to it, as it does to give it a
// ratio other than 1.
QImage Vyrez(const QImage& obrazok, const QRect& r)
{
    const QImage pas = obrazok.convertToFormat(QImage::Format_RGB32);
    if (!pas.rect().contains(r))
        return pas.copy(r);
    auto* drzitel = new QImage(pas);
    return QImage(drzitel->constScanLine(r.y()) + r.x() * 4, r.width(), r.height(), drzitel->bytesPerLine(),
                  QImage::Format_RGB32, [](void* d) { delete static_cast<QImage*>(d); }, drzitel);
}
} // namespace

std::unique_ptr<TBitmap> TvarKarty(const TPas& pas, qint32 k, qreal pomer)
{
    const int strana = VelkostKarty * pas.Mierka;
    return std::make_unique<TBitmap>(
        NaPomer(Vyrez(pas.Obrazok, QRect(strana * k, 0, strana, strana)), QSize(VelkostKarty, VelkostKarty), pomer));
}

std::optional<QImage> DvojnasobokPasu(const TPas& pas, qreal pomer)
{
    if (pas.Mierka == 2)
        return pas.Obrazok;
    if (pomer > 1)
        return QImage();
    return std::nullopt;
}

std::optional<QImage> SestnasobokPasu(const QString& sada, const QImage& pas, qreal pomer)
{
    if (pomer <= 2)
        return std::nullopt;
    return NacitajPartnera(sada, pas.size(), kSestnasobok);
}

TPas PasPrePomer(const QImage& pas, const std::optional<QImage>& dvojnasobok,
                 const std::optional<QImage>& sestnasobok, qreal pomer)
{
    if (pomer > 2 && sestnasobok && !sestnasobok->isNull())
        return TPas{*sestnasobok, kSestnasobok, pas};
    if (pomer > 1 && dvojnasobok && !dvojnasobok->isNull())
        return TPas{*dvojnasobok, 2, pas};
    return TPas{pas, 1, pas};
}

std::vector<std::unique_ptr<TBitmap>> VystrihniTvare(const TPas& pas, qint32 sirka, qreal pomer)
{
    std::vector<std::unique_ptr<TBitmap>> tvare;
    for (qint32 id = 0; id < 2 * sirka; ++id)
        tvare.push_back(TvarKarty(pas, id, pomer));
    return tvare;
}

// Row-major order: rows top to bottom, columns left to right; every rule of the board counts so.
template <class F> void TPlocha::PreKazduBunku(F&& f)
{
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < Sirka; ++x)
            f(Karty[y][x], x, y);
}

template <class F> void TPlocha::PreKazduBunku(F&& f) const
{
    for (qint32 y = 0; y < Vyska; ++y)
        for (qint32 x = 0; x < Sirka; ++x)
            f(Karty[y][x], x, y);
}

TKarty TPlocha::PrazdnaMriezka(qint32 sirka)
{
    return TKarty(Vyska, std::vector<TZaznam>(sirka));
}

TPlocha::TPlocha(qint32 S, TCanvas* C, qint32 T, qint32 Lvl, const QString& P, bool obrazokASlovo,
                 TKartaSlova slova)
    : ObrazokASlovo(obrazokASlovo && slova), KartaSlova(std::move(slova))
{
    Canvas = C;
    Canvas->Brush.Color = Qt::white;
    Canvas->Pen.Color = Qt::white;
    Sirka = S;
    Cas = T;
    Uroven = Lvl;
    Karty = PrazdnaMriezka(Sirka);
    NacitanieBMP(P);
    Zamiesaj();
    if (ObrazokASlovo)
        RozdajSlova();
    Kresli();
}

TPlocha::~TPlocha() = default;

void TPlocha::NacitanieBMP(const QString& P)
{
    const qreal pomer = Canvas->Pomer();
    const TPas pas = NacitajPas(P, pomer);
    std::optional<QImage> dvojnasobok = DvojnasobokPasu(pas, pomer);
    std::optional<QImage> sestnasobok = SestnasobokPasu(P, pas.Standard, pomer);
    Tvare = VystrihniTvare(PasPrePomer(pas.Standard, dvojnasobok, sestnasobok, pomer), Sirka, pomer);
    StareTvare.clear();
    Slova = ObrazokASlovo ? NakresliSlova(P, pas.Standard, Sirka, pomer) : std::vector<std::unique_ptr<TBitmap>>();
    Sada = P;
    Pas = pas.Standard;
    Dvojnasobok = std::move(dvojnasobok);
    Sestnasobok = std::move(sestnasobok);
    qint32 Znacka = 0;
    PreKazduBunku([&](TZaznam& bunka, qint32, qint32) {
        bunka.Bmp = Tvare[size_t(Znacka)].get();
        bunka.Otocene = false;
        bunka.Najdene = false;
        bunka.Slovo = false;
        bunka.Oznacenie = Znacka;
        Znacka = (Znacka == Vyska * Sirka / 2 - 1) ? 0 : Znacka + 1;
    });
}

void TPlocha::Zamiesaj()
{
    rtl::Randomize();
    PreKazduBunku([&](TZaznam& bunka, qint32, qint32) {
        const qint32 NahodneI = rtl::Random(Vyska);
        const qint32 NahodneJ = rtl::Random(Sirka);
        TZaznam& partner = Karty[NahodneI][NahodneJ];
        std::swap(bunka.Bmp, partner.Bmp);
        std::swap(bunka.Oznacenie, partner.Oznacenie);
        std::swap(bunka.Slovo, partner.Slovo);
    });
}

std::vector<std::unique_ptr<TBitmap>> TPlocha::NakresliSlova(const QString& sada, const QImage& pas, qint32 sirka,
                                                             qreal pomer) const
{
    std::vector<std::unique_ptr<TBitmap>> slova;
    for (qint32 id = 0; id < 2 * sirka; ++id)
        slova.push_back(std::make_unique<TBitmap>(KartaSlova(sada, pas, id, pomer)));
    return slova;
}

// Which card of each pair shows the word: one draw per id, in the order of the ids, once the
// cards are shuffled; the draws of the shuffle itself stay those of a game without words.
void TPlocha::RozdajSlova()
{
    std::vector<qint32> ktora(Tvare.size()), videne(Tvare.size());
    for (qint32& k : ktora)
        k = rtl::Random(2);
    PreKazduBunku([&](TZaznam& bunka, qint32, qint32) {
        const size_t id = size_t(bunka.Oznacenie);
        bunka.Slovo = videne[id]++ == ktora[id];
        bunka.Bmp = bunka.Slovo ? Slova[id].get() : Tvare[id].get();
    });
}

void TPlocha::Kresli()
{
    // The card back is read anew on every redraw; when the file fails, the empty back that
    // replaced the old one stays and the cells keep what they show.
    Pozadie = std::make_unique<TBitmap>();
    *Pozadie = ObrazokPrePomer(SuborRubu(), Canvas->Pomer());
    PreKazduBunku([&](const TZaznam& bunka, qint32 x, qint32 y) {
        const QRect r = Obdlznik(x, y);
        if (!bunka.Najdene)
            Canvas->Draw(r.left(), r.top(), Pozadie.get());
        else
            Canvas->Rectangle(r.left(), r.top(), r.left() + VelkostKarty, r.top() + VelkostKarty);
    });
}

void TPlocha::OtocKartu(qint32 X, qint32 Y)
{
    if (!NaPloche(X, Y))
        return;
    TZaznam& bunka = Karty[Y][X];
    if (bunka.Otocene || bunka.Najdene)
        return;
    PripravTvar(bunka.Oznacenie);
    Canvas->Draw(Obdlznik(X, Y).left(), Obdlznik(X, Y).top(), bunka.Bmp);
    bunka.Otocene = true;
    if (PriOtoceni)
        PriOtoceni(X, Y);
}

void TPlocha::OtocSpat()
{
    PreKazduBunku([&](TZaznam& bunka, qint32 x, qint32 y) {
        if (bunka.Otocene && !bunka.Najdene) {
            bunka.Otocene = false;
            Canvas->Draw(Obdlznik(x, y).left(), Obdlznik(x, y).top(), Pozadie.get());
        }
    });
}

int TPlocha::PocetOtocenych() const
{
    int pocet = 0;
    PreKazduBunku([&](const TZaznam& bunka, qint32, qint32) { pocet += bunka.Otocene ? 1 : 0; });
    return pocet;
}

int TPlocha::PocetNajdenych() const
{
    int pocet = 0;
    PreKazduBunku([&](const TZaznam& bunka, qint32, qint32) { pocet += bunka.Najdene ? 1 : 0; });
    return pocet;
}

bool TPlocha::ZostavaZakryta() const
{
    bool zostava = false;
    PreKazduBunku([&](const TZaznam& bunka, qint32, qint32) {
        zostava |= !bunka.Otocene && !bunka.Najdene;
    });
    return zostava;
}

bool TPlocha::OtocEne() const
{
    return PocetOtocenych() == 2;
}

bool TPlocha::RovnajuSa()
{
    std::array<TZaznam*, 2> P{};
    int A = 0;
    PreKazduBunku([&](TZaznam& bunka, qint32, qint32) {
        if (bunka.Otocene && A < 2)
            P[A] = &bunka;
        A += bunka.Otocene ? 1 : 0;
    });
    // Only two face-up cards can be compared; the window never asks otherwise.
    if (A != 2 || P[0]->Oznacenie != P[1]->Oznacenie)
        return false;
    P[0]->Najdene = true;
    P[1]->Najdene = true;
    P[0]->Otocene = false;
    P[1]->Otocene = false;
    Kresli();
    return true;
}

bool TPlocha::KoniecHry() const
{
    return PocetNajdenych() == Vyska * Sirka;
}

// Each face is replaced in place, so the cells keep pointing at it. A partner is read only
// while the strip on disk is still the one the game was dealt from; otherwise (another set
// since, a file removed) the kept strips are scaled: a change of screen or size never fails and
// never changes a face.
void TPlocha::PrekrojTvare(qreal pomer)
{
    if (pomer > 2 && !Sestnasobok) {
        Sestnasobok = QImage();
        try {
            if (rtl::NacitajBmp(Sada) == Pas)
                Sestnasobok = SestnasobokPasu(Sada, Pas, pomer);
        } catch (const rtl::Exception&) {
        }
    }
    if (pomer > 1 && !Dvojnasobok) {
        Dvojnasobok = QImage();
        try {
            if (TPas naDisku = NacitajPas(Sada, pomer); naDisku.Standard == Pas && naDisku.Mierka == 2)
                Dvojnasobok = std::move(naDisku.Obrazok);
        } catch (const rtl::Exception&) {
        }
    }
    for (size_t id = 0; id < Slova.size(); ++id)
        *Slova[id] = KartaSlova(Sada, Pas, qint32(id), pomer);
    StareTvare.assign(Tvare.size(), true);
    PreKazduBunku([&](const TZaznam& bunka, qint32, qint32) {
        if (bunka.Otocene && !bunka.Najdene)
            PripravTvar(bunka.Oznacenie);
    });
}

// A window that changes its size cuts the faces anew on every step; only the faces in view are
// cut then, and each other one when its card is turned.
void TPlocha::PripravTvar(qint32 id)
{
    if (size_t(id) >= StareTvare.size() || !StareTvare[size_t(id)])
        return;
    const qreal pomer = Canvas->Pomer();
    *Tvare[size_t(id)] = *TvarKarty(PasPrePomer(Pas, Dvojnasobok, Sestnasobok, pomer), id, pomer);
    StareTvare[size_t(id)] = false;
}

void TPlocha::Prekresli()
{
    const qreal pomer = Canvas->Pomer();
    PrekrojTvare(pomer);
    if (!RubNaPrekreslenie) {
        try {
            RubNaPrekreslenie = NacitajPas(SuborRubu(), 2);
        } catch (const rtl::Exception&) {
        }
    }
    if (RubNaPrekreslenie) {
        const TPas& rub = *RubNaPrekreslenie;
        const QImage& zdroj = pomer > 1 ? rub.Obrazok : rub.Standard;
        Pozadie = std::make_unique<TBitmap>(NaPomer(zdroj, rub.Standard.size(), pomer));
    } else if (Pozadie) {
        *Pozadie = NaPomer(*Pozadie, Pozadie->deviceIndependentSize().toSize(), pomer);
    }
    PreKazduBunku([&](const TZaznam& bunka, qint32 x, qint32 y) {
        const QRect r = Obdlznik(x, y);
        if (bunka.Najdene)
            Canvas->Rectangle(r.left(), r.top(), r.left() + VelkostKarty, r.top() + VelkostKarty);
        else
            Canvas->Draw(r.left(), r.top(), bunka.Otocene ? bunka.Bmp : Pozadie.get());
    });
}
