// The picture reader: BMP files of the current folder, found whatever their letter case.
#pragma once

#include "rtl.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace rtl {

// The name under which a file of the current folder is found, letter case ignored.
// A name with a folder part, or one that matches nothing, comes back as it was given.
QString NajdiSubor(const QString& meno);
// Reads a BMP picture by the case-blind lookup, as 32-bit RGB; EFOpenError names `meno` when it
// cannot: no such regular file, no picture, a name with a control character, or more pixels
// than any card set or card back can sensibly hold.
QImage NacitajBmp(const QString& meno);
// Pictures read ahead. While an object of this class lives, the pictures named to it are read
// on a thread of their own, and the first NacitajBmp of each very name takes that reading, its
// failure included, instead of opening the file again; a reading no one took ends with the
// object. Made, used and ended on one thread.
class CitanieVopred {
public:
    explicit CitanieVopred(const QStringList& mena);
    ~CitanieVopred();
    CitanieVopred(const CitanieVopred&) = delete;
    CitanieVopred& operator=(const CitanieVopred&) = delete;

private:
    QStringList mena_;
};

// A BMP picture built into the program (":/..."), read the same way; null when it cannot be.
QImage NacitajVnutornyBmp(const QString& zdroj);

} // namespace rtl
