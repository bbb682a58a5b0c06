// The window on screens of more than one device pixel to a pixel: previews from their
// double-size pictures, and the board drawn again when the window moves to a screen of another
// ratio. At a ratio of 1 the previews are the stored layout's own.
#include "unit1.h"

#include "mierka.h"
#include "sady_kariet.h"
#include "vlastne_fotky.h"

#include <QPixmap>

void TForm1::NastavNahlady()
{
    const qreal pomer = devicePixelRatioF();
    const std::vector<TSlotSady> sloty = SlotySad();
    for (size_t i = 0; i < sloty.size(); ++i)
        sloty[i].Nahlad->setPixmap(QPixmap::fromImage(NahladSady(SadyKariet()[i], pomer)));
}

// Image4 has already made its surface anew at the new ratio; the board's cards keep their
// places and states.
void TForm1::ZmenaPomeru()
{
    NastavNahlady();
    if (Plocha)
        Plocha->Prekresli();
}
