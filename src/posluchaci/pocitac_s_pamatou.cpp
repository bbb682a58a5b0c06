#include "pocitac_s_pamatou.h"

#include "udalosti.h"

TPocitacSPamatou::TPocitacSPamatou(TUdalosti* udalosti) : QObject(udalosti), udalosti_(udalosti)
{
    connect(udalosti, &TUdalosti::KartaOtocena, this,
            [this](TStrana, QPoint bunka, qint32 oznacenie) { pamat_.Videl(bunka.x(), bunka.y(), oznacenie); });
    connect(udalosti, &TUdalosti::HraZacala, this, &TPocitacSPamatou::Zacni);
    connect(udalosti, &TUdalosti::HraNahrana, this, &TPocitacSPamatou::Zacni);
}

void TPocitacSPamatou::Zacni()
{
    const TPlocha* plocha = udalosti_->Plocha();
    pamat_.Zacni(plocha ? plocha->Uroven : 1);
}
