// The window on screens of more than one device pixel to a pixel, and at a larger size: previews
// from their double-size pictures, and the board drawn again when the window moves to a screen of
// another ratio or the board's scale changes. At a ratio of 1 and the stored size the previews
// are the stored layout's own.
#include "unit1.h"

#include "mierka.h"
#include "sady_kariet.h"
#include "vlastne_fotky.h"

#include <QPixmap>

void TForm1::NastavNahlady()
{
    const std::vector<TSlotSady> sloty = SlotySad();
    for (size_t i = 0; i < sloty.size(); ++i)
        sloty[i].Nahlad->setPixmap(NahladNaStitok(SadyKariet()[i], *sloty[i].Nahlad));
}

// Image4 has already made its surface anew at the new ratio; the board's cards keep their
// places and states.
void TForm1::ZmenaPomeru()
{
    // The previews follow the screen's ratio; a new scale of the board alone leaves them.
    if (ui.Image1->pixmap().devicePixelRatio() != devicePixelRatioF())
        NastavNahlady();
    if (Plocha)
        Plocha->Prekresli();
}
