// The names of the card faces (obrazky/mena-kariet.txt), shared by the game and the artwork
// generator: a section per card-set strip, headed "[sorvik1.bmp]", then one name a line in the
// order of the strip's faces. Lines starting with # and empty lines are skipped.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// Strip file name, in lower case -> the names of its faces, face 0 first.
QHash<QString, QStringList> CitajMenaKariet(const QByteArray& obsah);
