// The remembering computer in the window: it watches every card that turns face up, whoever
// turned it, and plays from what it kept (pamat.h). A new game and a load start its memory
// empty, at the new board's level, so a loaded game is played from nothing seen.
#pragma once

#include "pamat.h"

#include <QObject>

class TUdalosti;

class TPocitacSPamatou : public QObject {
    Q_OBJECT
public:
    explicit TPocitacSPamatou(TUdalosti* udalosti);

    // The computer's move on the board in play: two cards face up.
    void Tahaj(TPlocha& plocha) { pamat_.Tahaj(plocha); }
    const TPamat& Pamat() const { return pamat_; }

private:
    TPamat pamat_;
};
