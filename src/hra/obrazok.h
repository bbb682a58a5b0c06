// The picture reader: BMP files of the current folder, found whatever their letter case.
#pragma once

#include "rtl.h"

#include <QImage>
#include <QString>

namespace rtl {

// The name under which a file of the current folder is found, letter case ignored.
// A name with a folder part, or one that matches nothing, comes back as it was given.
QString NajdiSubor(const QString& meno);
// Reads a BMP picture by the case-blind lookup, as 32-bit RGB; EFOpenError names `meno` when it
// cannot: no such regular file, no picture, a name with a control character, or more pixels
// than any card set or card back can sensibly hold.
QImage NacitajBmp(const QString& meno);
// A BMP picture built into the program (":/..."), read the same way; null when it cannot be.
QImage NacitajVnutornyBmp(const QString& zdroj);

} // namespace rtl
