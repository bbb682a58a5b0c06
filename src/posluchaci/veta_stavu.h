// The whole state of a game in one sentence for a screen reader, asked for by a key: the
// score, the side on turn, the seconds of the move and the pairs still to be found.
#pragma once

#include "udalosti.h"

#include <QString>

struct TVetaStavu {
    qint32 Skore1 = 0;
    qint32 Skore2 = 0;
    TStrana NaTahu = TStrana::Hrac1;
    qint32 Sekundy = 0;
    qint32 Limit = 0; // seconds allowed for a move; 0: no limit
    qint32 ZostavaParov = 0;
};

// "Skóre 3 : 2. Na ťahu je Hráč 1. Čas 7 z 15 sekúnd. Zostáva 6 párov."
QString VetaStavu(const TVetaStavu& stav);
