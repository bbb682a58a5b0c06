// The picture reader: BMP files of the current folder, found whatever their letter case.
#pragma once

#include "rtl.h"

#include <QImage>
#include <QString>

namespace rtl {

// The name under which a file of the current folder is found, letter case ignored.
// A name with a folder part, or one that matches nothing, comes back as it was given.
QString NajdiSubor(const QString& meno);
// Reads a BMP picture by the case-blind lookup; EFOpenError names `meno` when it cannot.
QImage NacitajBmp(const QString& meno);

} // namespace rtl
