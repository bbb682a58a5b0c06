#include "pauza.h"

#include "brana.h"
#include "nahrada.h"

#include <QEventLoop>
#include <QTimer>

namespace okno {

namespace {
TNahrada<void(int)> nahradnaPauza;
int hlbkaPauzy = 0;
} // namespace

void Pauza(int ms)
{
    if (nahradnaPauza)
        return nahradnaPauza(ms);
    // A local loop instead of a blocking sleep: the window keeps painting and answering the
    // window manager, while clicks and keys wait in the queue until the pause is over.
    ++hlbkaPauzy;
    QEventLoop slucka;
    QTimer::singleShot(qMax(ms, 0), &slucka, &QEventLoop::quit);
    slucka.exec(QEventLoop::ExcludeUserInputEvents);
    --hlbkaPauzy;
    UvolniCakajuce();
}

void NastavPauzu(std::function<void(int)> pauza)
{
    nahradnaPauza.Nastav(std::move(pauza));
}

bool PauzaBezi()
{
    return hlbkaPauzy > 0;
}

} // namespace okno
