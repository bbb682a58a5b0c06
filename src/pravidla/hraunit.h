// The game board: 4 rows of Sirka cards, their faces, the common card back, and the rules.
//
// A card is face down, face up (Otocene) or found (Najdene), never face up and found at once.
// The window drives a move as: OtocKartu, OtocKartu, OtocEne; when that answers true,
// RovnajuSa, the window's pause, OtocSpat, and KoniecHry to tell whether the game is over.
// The board knows nothing of players, turns, scores or time.
//
// Cell (x, y) covers the 100 x 100 pixels at (100x, 100y) of the canvas; Karty[y][x] holds it.
// Card ids run 0 .. 2*Sirka-1 and each lies on exactly two cells.
//
// In a game of "Obrázok a slovo" (ObrazokASlovo) one cell of each id shows the face's name, a
// word card that KartaSlova draws, instead of the picture (Slovo); which of the two is drawn at
// each deal. A pair is still two cells of one id: the word changes what a card shows, never
// the rules.
//
// On a canvas of more than one device pixel to a pixel (TCanvas::Pomer) the faces and the back
// hold device pixels, read as mierka.h describes, and still cover 100 x 100 pixels of a cell.
#pragma once

#include "canvas.h"
#include "mierka.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

constexpr qint32 Vyska = 4;
constexpr int VelkostKarty = 100;

// The column or row under a pixel coordinate of the board image: (coordinate - 1) div 100,
// truncating toward zero, so that 0 and 1 .. 100 both give 0.
constexpr qint32 IndexZoSuradnice(int suradnica)
{
    return (suradnica - 1) / VelkostKarty;
}

struct TZaznam {
    qint32 Oznacenie = 0;
    const TBitmap* Bmp = nullptr; // a face the board owns; cells only point at it
    bool Otocene = false;
    bool Najdene = false;
    bool Slovo = false; // shows its face's name instead of the picture
};

using TKarty = std::vector<std::vector<TZaznam>>;

// Lines 1 to 8 of a saved game, as read.
using TLoad = std::array<QString, 8>;

// Face k of a card-set strip: its pixels x = 100k .. 100k+99, y = 0 .. 99 (of a double-size
// strip, twice those), black wherever the strip does not reach, as a new bitmap is; in device
// pixels of `pomer`.
std::unique_ptr<TBitmap> TvarKarty(const TPas& pas, qint32 k, qreal pomer);
// The faces of ids 0 .. 2*sirka-1 in that order, cut before any board changes, so that nothing
// can fail once it does; both cells of an id show the one face.
std::vector<std::unique_ptr<TBitmap>> VystrihniTvare(const TPas& pas, qint32 sirka, qreal pomer);
// The partner of a strip as read for `pomer`: the partner, a null image when it was looked for
// and not found (above the ratio 1), or nothing when it was not looked for.
std::optional<QImage> DvojnasobokPasu(const TPas& pas, qreal pomer);
// The six-fold partner (mierka.h) of strip `sada`, whose standard picture is `pas`, as read for
// `pomer`: looked for only above the ratio 2, where a card is more than 200 device pixels; a
// null image when there is none (every standard set, and a player's set of earlier versions).
std::optional<QImage> SestnasobokPasu(const QString& sada, const QImage& pas, qreal pomer);
// The strip whose faces come nearest above a card of `pomer`: the six-fold partner above the
// ratio 2, the double-size one above 1, when the board has them; else the standard strip.
TPas PasPrePomer(const QImage& pas, const std::optional<QImage>& dvojnasobok,
                 const std::optional<QImage>& sestnasobok, qreal pomer);

// The word card of face `id` of the card set `sada`, whose standard strip is `pas`, for a canvas
// of `pomer` device pixels to a pixel: a picture of 100 x 100 pixels at that ratio. The rules
// know no names; the window gives the board its drawer.
using TKartaSlova = std::function<QImage(const QString& sada, const QImage& pas, qint32 id, qreal pomer)>;

// The staging grid of a load; empty at every other time.
extern TKarty Pole;

class TPlocha {
public:
    // Create: cuts the faces of card set P, shuffles and draws every card face down. If a
    // picture cannot be read, the exception passes on and nothing of the board remains.
    // With `obrazokASlovo` one card of each pair shows its word, drawn by `slova`; the board
    // keeps `slova` for the word cards of any game it loads.
    TPlocha(qint32 S, TCanvas* C, qint32 T, qint32 Lvl, const QString& P, bool obrazokASlovo = false,
            TKartaSlova slova = nullptr);
    virtual ~TPlocha();
    TPlocha(const TPlocha&) = delete;
    TPlocha& operator=(const TPlocha&) = delete;

    void NacitanieBMP(const QString& P);
    void Zamiesaj();
    void Kresli();
    void OtocKartu(qint32 X, qint32 Y);
    void OtocSpat();
    bool OtocEne() const;
    bool RovnajuSa();
    bool KoniecHry() const;
    void Pocitac();
    void Save(const QString& Subor, bool KtoHra, qint32 Skore1, qint32 Skore2, qint32 Hraci,
              const QString& Sorvik) const;
    TLoad Load(const QString& Subor);
    // After the canvas has changed its ratio: faces and back again for the new ratio, and every
    // card drawn as it lies (face up, face down or removed).
    void Prekresli();

    // The card in column x and row y; NaPloche(x, y) must hold.
    const TZaznam& Karta(qint32 x, qint32 y) const { return Karty[y][x]; }
    TZaznam& Karta(qint32 x, qint32 y) { return Karty[y][x]; }
    bool NaPloche(qint32 x, qint32 y) const { return x >= 0 && x < Sirka && y >= 0 && y < Vyska; }
    int PocetOtocenych() const;
    int PocetNajdenych() const;
    // Some card lies face down and is not found yet: there is a card left to turn.
    bool ZostavaZakryta() const;

    std::unique_ptr<TBitmap> Pozadie;
    qint32 Sirka = 0;
    qint32 Cas = 0;
    qint32 Uroven = 0;
    TCanvas* Canvas = nullptr;
    TKarty Karty;
    bool ObrazokASlovo = false;
    TKartaSlova KartaSlova;
    // Told of every card that OtocKartu turns face up, whoever asked for it; a load keeps it.
    std::function<void(qint32 x, qint32 y)> PriOtoceni;

    // The canvas rectangle of cell (x, y).
    static QRect Obdlznik(qint32 x, qint32 y)
    {
        return QRect(VelkostKarty * x, VelkostKarty * y, VelkostKarty, VelkostKarty);
    }

private:
    // The face of each id, Tvare[id]; the cells point at them.
    std::vector<std::unique_ptr<TBitmap>> Tvare;
    // The word card of each id in a game of "Obrázok a slovo", Slova[id]; else empty.
    std::vector<std::unique_ptr<TBitmap>> Slova;
    // The card set the faces were cut from, and its standard strip as it was read then, so
    // that a change of ratio cuts them again from the same pictures: a set of the player's
    // made since, or a file removed, never reaches into the game in play.
    QString Sada;
    QImage Pas;
    // Its double-size partner as read when the faces were first cut above the ratio 1, a null
    // image when there was none; not yet looked for below it. A window that changes its size
    // cuts the faces again on every step, and never reads the disk for it once it has this.
    std::optional<QImage> Dvojnasobok;
    // Its six-fold partner, the same way above the ratio 2: 26 MB in memory, so read only once a
    // card needs it, and then kept.
    std::optional<QImage> Sestnasobok;
    // The card back for those cuts: its standard picture and partner (null when none), read once.
    std::optional<TPas> RubNaPrekreslenie;

    // Faces still cut for an earlier ratio, by id; empty when none is.
    std::vector<bool> StareTvare;

    void PrekrojTvare(qreal pomer);
    void PripravTvar(qint32 id);
    void RozdajSlova();
    std::vector<std::unique_ptr<TBitmap>> NakresliSlova(const QString& sada, const QImage& pas, qint32 sirka,
                                                        qreal pomer) const;

    // A load's new board, made whole before it replaces this one (hraunit_subor.cpp).
    struct Stav;
    void Vymen(Stav& stav) noexcept;

    static TKarty PrazdnaMriezka(qint32 sirka);
    template <class F> void PreKazduBunku(F&& f);
    template <class F> void PreKazduBunku(F&& f) const;
};
