// Words that several of the game's texts share, so that each is written once.
#pragma once

#include <QString>

// "Ľahká", "Stredná", "Ťažká"; a level without a name (a loaded game may have any) as its number.
QString MenoUrovne(qint32 uroven);
// "9 × 4".
QString MenoVelkosti(qint32 sirka);
// A Slovak count with its noun: 1 takes the singular ("1 obrázok"), 2 to 4 the plural
// ("3 obrázky"), 0 and 5 and more the genitive plural ("5 obrázkov").
QString Pocet(qint64 n, const char* jeden, const char* dva, const char* pat);
