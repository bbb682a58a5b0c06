#include "fixtures_okno.h"

#include "unit1.h"

void VynulujStav()
{
    Plocha.reset();
    Sirka = Cas = Hraci = Skore1 = Skore2 = Interval = Uroven = 0;
    Sorvik.clear();
    KtoHra = false;
    Sekundy = 0;
}
