// The picture reader: BMP files of the player's folder (priecinok_hraca.h) or the current
// folder, found whatever their letter case.
#pragma once

#include "rtl.h"

#include <QImage>
#include <QString>

namespace rtl {

// The name of the entry of `priecinok` that is `meno` with letter case ignored; empty when there
// is none, or when `meno` has a folder part.
QString NajdiVPriecinku(const QString& priecinok, const QString& meno);
// The name under which a picture is found, letter case ignored: first in the player's folder
// (its full name), then in the current folder. A double-size partner ("name@2x.bmp") is found
// only in the folder where its standard picture is. A name with a folder part, or one that
// matches nothing, comes back as it was given.
QString NajdiSubor(const QString& meno);
// Reads a BMP picture by the case-blind lookup, as 32-bit RGB; EFOpenError names `meno` when it
// cannot: no such regular file, no picture, a name with a control character, or more pixels
// than any card set or card back can sensibly hold.
QImage NacitajBmp(const QString& meno);
// A BMP picture built into the program (":/..."), read the same way; null when it cannot be.
QImage NacitajVnutornyBmp(const QString& zdroj);

} // namespace rtl
