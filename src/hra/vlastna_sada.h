// A player's own card set, made in the game from photos. It takes the place of the standard set
// of its slot without touching that set: its files lie in the player's folder
// (rtl::PriecinokHraca), which the picture lookup searches before the current folder. They
// bear the names of the slot's standard strip and preview, as the window's card-set table
// gives them; only the file names count, so the preview ":/nahlad1.bmp" gives nahlad1.bmp.
//   sorvik1.bmp     the strip: 18 faces of 100 x 100 side by side, 24-bit BMP
//   sorvik1@2x.bmp  its double-size partner, 3600 x 200
//   nahlad1.bmp     the slot's preview, 100 x 100, and nahlad1@2x.bmp, 200 x 200
//   sorvik1.txt     the faces' names for a screen reader: UTF-8, one a line, face 0 first
// The strip is the set's mark. It is renamed into place last and removed first, and the other
// files count only beside it (the lookup finds a partner only beside its strip), so a set half
// written or half removed is never taken for a set: a slot shows a whole set of the player's or
// the standard one, never a mixture.
#pragma once

#include "rtl.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace vlastna {

constexpr int kNajmenejFotiek = 10;
constexpr int kNajviacFotiek = 18; // the faces of a strip
constexpr int kStrana = 100;

// A failure of the making, with its Slovak message for the player; nothing has changed.
class EChybaSady : public rtl::Exception {
    using Exception::Exception;
};

// The photos in the order they become faces: by file name, letter case ignored and numbers by
// their value ("foto2" before "foto10"); the first 18 when there are more.
QStringList PoradieFotiek(QStringList subory);

// One photo as the faces it gives: its largest centred square at 100 and at 200 pixels, and
// its file name without the ending.
struct TFotka {
    QImage Male;
    QImage Velke;
    QString Meno;
};
// Reads a photo upright, as its EXIF orientation says, decoded no larger than its faces need
// where the format allows. EChybaSady names the file when it cannot be read; only a regular
// file is opened.
TFotka NacitajFotku(const QString& cesta);
// The largest centred square of `obrazok`, scaled smoothly to `strana` x `strana`.
QImage StredovyStvorec(const QImage& obrazok, int strana);

// A set ready to be written.
struct TSada {
    QImage Pas;       // 1800 x 100
    QImage Pas2x;     // 3600 x 200
    QImage Nahlad;    // 100 x 100
    QImage Nahlad2x;  // 200 x 200
    QStringList Mena; // 18
};
// Faces 0 .. n-1 from the photos, the rest from the standard strip (`standard`, and its partner
// `standard2x`, scaled from it when null) with their names `standardneMena`; the preview is a
// 2 x 2 mosaic of the first four photos.
TSada ZlozSadu(const std::vector<TFotka>& fotky, const QImage& standard, const QImage& standard2x,
               const QStringList& standardneMena);

// Writes the set as the slot of strip `pas` and preview `nahlad` in the player's folder, all
// or nothing: every file is written in full to a temporary file first, and only then are they
// renamed into place, the strip last. A failure while writing leaves the slot's earlier set
// whole and no temporary file behind; a rename that fails after the first (only when the
// folder changes under the game) leaves the standard set. EChybaSady says what failed.
void UlozSadu(const QString& pas, const QString& nahlad, const TSada& obsah);
// Removes the player's set of the slot, the strip first; the standard set shows again.
void ZmazSadu(const QString& pas, const QString& nahlad);
// The slot of strip `pas` holds a set of the player's.
bool JeVlastna(const QString& pas);
// The full name of the slot's own preview; empty when the slot holds no set of the player's.
QString CestaNahladu(const QString& pas, const QString& nahlad);
// The faces' names of the card-set file `sorvik` when the lookup finds it in the player's
// folder; empty for any other.
QStringList MenaTvari(const QString& sorvik);

} // namespace vlastna
