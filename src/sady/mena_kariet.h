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

// The name of face `k` of the card-set file `sorvik`, in the game's language: for a set of the
// player's own photos the photo's name kept beside it, with `_` and `-` read as spaces; from the
// names kept beside the artwork (mena-kariet.txt, or the language's mena-kariet-cs.txt) when the
// file is one of the game's own strips (told by its content, not its name); or else "karta 1" ..
// "karta 18". Each call reads what lies on disk now. Every face's name a player hears or reads on
// a word card comes from here.
QString MenoTvare(const QString& sorvik, int k);
// The names of faces 0 .. pocet - 1, read at once.
QStringList MenaTvari(const QString& sorvik, int pocet);
