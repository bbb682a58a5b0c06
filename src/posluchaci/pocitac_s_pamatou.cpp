/*
 * Feeds the computer's memory from the game's events: each turned card's place and face, and each
 * starting game's level.
 */
#include "pocitac_s_pamatou.h"

#include "udalosti.h"

TPocitacSPamatou::TPocitacSPamatou(TUdalosti* udalosti) : QObject(udalosti)
{
    connect(udalosti, &TUdalosti::KartaOtocena, this,
            [this](TStrana, QPoint bunka, qint32 oznacenie) { pamat_.Videl(bunka.x(), bunka.y(), oznacenie); });
    connect(udalosti, &TUdalosti::HraZacala, this, [this](const TZaciatokHry& hra) { pamat_.Zacni(hra.Uroven); });
}
