// A player's own card set, made in the game from photos. It takes the place of the standard set
// of its slot without touching that set: its files lie in the player's folder
// (priecinok_hraca.h), under names of their own that no standard picture bears, so a saved game
// names the set it was played with and the lookup (obrazok.h) finds it there. Every set written
// gets a new mark of 8 lower-case letters and digits, here "k3x9q2ab", in all its names:
//   sorvik1-k3x9q2ab.bmp     the strip: 18 faces of 100 x 100 side by side, 24-bit BMP
//   sorvik1-k3x9q2ab@2x.bmp  its double-size partner, 3600 x 200
//   sorvik1-k3x9q2ab@6x.bmp  its six-fold partner, 10800 x 600, drawn on cards of more than
//                            200 device pixels: sharp up to 600 (a zoom of 300 % at ratio 2);
//                            sets written before it existed have none and use the others
//   sorvik1-k3x9q2ab.txt     the faces' names for a screen reader: UTF-8, one a line, face 0 first
//   nahlad1-k3x9q2ab.bmp     the slot's preview, 100 x 100, and nahlad1-k3x9q2ab@2x.bmp, 200 x 200
//   sorvik1.sada             the slot's choice: the strip's name and a line end
// The names come from the slot's standard strip and preview as the window's card-set table gives
// them; only the file names count, so the preview ":/nahlad1.bmp" gives nahlad1.
// A set is written whole beside the slot's earlier one and chosen by replacing sorvik1.sada in
// one rename (subor::ZapisCely): a failure or a kill at any moment leaves the slot with the
// earlier set or the new one, each whole. The set replaced stays beside it, so that a game dealt
// from it and saved later still loads; every other file of the slot's names (the sets before, and
// what a killed writing left) is removed by the next writing, and all by the removal.
// Writers of one player's folder take turns (a lock on the folder), so two games never mix
// their files.
#pragma once

#include "mierka.h"
#include "rtl.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <vector>

namespace vlastna {

constexpr int kNajmenejFotiek = 10;
constexpr int kNajviacFotiek = 18; // the faces of a strip
constexpr int kStrana = 100;
constexpr int kNajvacsiTvar = kSestnasobok * kStrana; // 600

// A failure of the making, with its message for the player in the game's language; nothing has
// changed.
class EChybaSady : public rtl::Exception {
    using Exception::Exception;
};

// The photos in the order they become faces: by file name, letter case ignored and numbers by
// their value ("foto2" before "foto10"); the first 18 when there are more. All of them in that
// order from ZoradFotky.
QStringList PoradieFotiek(QStringList subory);
QStringList ZoradFotky(QStringList subory);

// One photo as the faces it gives: its largest centred square at 100, 200 and 600 pixels, and
// its file name without the ending.
struct TFotka {
    QImage Male;
    QImage Velke;
    QImage Najvacsie;
    QString Meno;
};
// Reads a photo upright, as its EXIF orientation says, decoded no larger than its faces need
// where the format allows, in a process of its own under hard limits (vlastna_sada_dekoder.h):
// the file is opened once, and only a regular file is read. EChybaSady names the file when it
// cannot be read, is too large, or its decoding ran over the limits. Safe to call on several
// threads at once.
TFotka NacitajFotku(const QString& cesta);

// The decoding itself, in the decoder's process: the photo on the open descriptor `subor`, its
// size and format checked against the bounds of vlastna_sada.cpp before anything is decoded,
// and its largest face when it could be read.
enum class TStavFotky : uchar {
    Precitana = 0,
    PrilisVelka = 1, // claims more than the bounds
    Nepoznana = 2,   // no picture the game knows, or damaged (cut short, corrupt)
    Nedokoncena = 3, // the decoder gave up: damaged, or over its memory
};
struct TDekodovana {
    TStavFotky Stav = TStavFotky::Nepoznana;
    QImage Tvar; // 600 x 600, RGB32, when read
};
TDekodovana DekodujFotku(int subor);
// The largest centred square of `obrazok`, scaled smoothly to `strana` x `strana`.
QImage StredovyStvorec(const QImage& obrazok, int strana);

// A set ready to be written.
struct TSada {
    QImage Pas;       // 1800 x 100
    QImage Pas2x;     // 3600 x 200
    // The six-fold strip's faces, 600 x 600 each, k of them for face k: a strip of 26 MB is
    // never composed, only its file's bytes.
    std::vector<QImage> Tvare6x;
    QImage Nahlad;    // 100 x 100
    QImage Nahlad2x;  // 200 x 200
    QStringList Mena; // 18
};
// Faces 0 .. n-1 from the photos, the rest from the standard strip (`standard`, and its partner
// `standard2x`, scaled from it when null; the six-fold faces scaled from that partner) with their
// names `standardneMena`; the preview is a 2 x 2 mosaic of the first four photos.
TSada ZlozSadu(const std::vector<TFotka>& fotky, const QImage& standard, const QImage& standard2x,
               const QStringList& standardneMena);

// Writes the set as the slot of strip `pas` and preview `nahlad` and makes it the slot's choice.
// EChybaSady says what failed; the slot then holds its earlier set, unchanged. Once `zrusene`
// is set, a writing that has not yet made its set the choice ends so, at the latest 50 ms into
// its wait for the folder's lock.
void UlozSadu(const QString& pas, const QString& nahlad, const TSada& obsah,
              const std::atomic<bool>* zrusene = nullptr);
// Removes the player's set of the slot; the standard set shows again.
void ZmazSadu(const QString& pas, const QString& nahlad);
// The name of the strip a new game of the slot deals from: the player's set's own strip name
// when the slot holds one, else `pas` itself.
QString PasSlotu(const QString& pas);
// The slot of strip `pas` holds a set of the player's.
bool JeVlastna(const QString& pas);
// The full name of the slot's own preview; empty when the slot holds no set of the player's.
QString CestaNahladu(const QString& pas, const QString& nahlad);
// The faces' names of the card-set file `sorvik` when the lookup finds it in the player's
// folder; empty for any other.
QStringList MenaFotiek(const QString& sorvik);

// Called between the steps of a writing with the step's number, from 1 after the lock is taken;
// a test stops the writer there. The game never sets it.
void NastavKrokZapisu(std::function<void(int krok)> krok);

} // namespace vlastna
