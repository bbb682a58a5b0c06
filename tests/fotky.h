// Photos for the tests of a player's own card set, made in the test: four quadrants of distinct
// colours over a gentle gradient, so that a face turned, mirrored, shifted or taken from
// another photo shows at once, while JPEG's losses stay small. JPEGs can carry an EXIF
// orientation, written by hand.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// The photo as a viewer shows it; `semienko` 0 .. 18 gives each its own colours.
QImage Fotka(int sirka, int vyska, int semienko);
// `jpeg` with an EXIF block (APP1) that holds only the orientation tag.
QByteArray SOrientaciou(const QByteArray& jpeg, int orientacia);
// Saves `obrazok`, as a viewer should show it, by the file's ending: PNG, or JPEG stored turned
// as `orientacia` (1, 6 or 8) says, so that only a reader that applies it sees `obrazok`.
void UlozFotku(const QString& cesta, const QImage& obrazok, int orientacia = 1);
// Photos foto01.jpg .. in `priecinok`, each of its own colours and with the sizes cycling
// through square, wide and tall; their full names in the order given.
QStringList UlozFotky(const QString& priecinok, int pocet);
// What a face of `fotka` must show: its largest centred square, smoothly at `strana` pixels.
QImage Stred(const QImage& fotka, int strana);
// The mean difference per channel of two pictures of one size, 0 .. 255.
double Rozdiel(const QImage& a, const QImage& b);
// Within what JPEG's losses and another scaling path move a face.
constexpr double kTolerancia = 8.0;

// Pictures made to hurt, written by hand so that they cost the test nothing to make. Every
// block of each is zero (a plain grey picture); only their structure costs the decoder.
// A baseline JPEG of `velkost` whose three components each come in a scan of their own, so that
// a decoder must hold the whole picture's coefficients.
QByteArray JpegPoZlozkach(QSize velkost);
// A progressive JPEG of `zloziek` components (1 or 3, 4:4:4) and `skenov` scans: the DC scan,
// then AC scans of one coefficient refined bit by bit, over again once every coefficient is done.
QByteArray PostupnyJpeg(QSize velkost, int zloziek, int skenov);
// `jpeg` with comments (COM) of `bajtov` in all right after its start.
QByteArray SKomentarmi(const QByteArray& jpeg, qint64 bajtov);
// `png` with `kuskov` compressed text chunks (zTXt) of `bajtov` spaces each.
QByteArray STextom(const QByteArray& png, int kuskov, int bajtov);
// `obrazok` encoded as `format`.
QByteArray Kodovany(const QImage& obrazok, const char* format, bool progresivny = false);
