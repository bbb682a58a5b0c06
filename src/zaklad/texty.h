// Words that several of the game's texts share, so that each is written once.
#pragma once

#include <QString>

// "Ľahká", "Stredná", "Ťažká"; a level without a name (a loaded game may have any) as its number.
QString MenoUrovne(qint32 uroven);
// "9 × 4".
QString MenoVelkosti(qint32 sirka);
