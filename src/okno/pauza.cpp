#include "pauza.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace rtl {

namespace {
std::function<void(int)>& NahradnaPauza()
{
    static std::function<void(int)> pauza;
    return pauza;
}
int hlbkaPauzy = 0;
int obsluhy = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> poPauze;

// What waited runs from the event loop, in the order it came, once nothing is running.
void UvolniCakajuce()
{
    if (Zaneprazdnene())
        return;
    auto cakajuce = std::move(poPauze);
    poPauze.clear();
    for (auto& [kontext, co] : cakajuce)
        if (kontext)
            QTimer::singleShot(0, kontext, co);
}
} // namespace

void Sleep(int ms)
{
    if (const auto& nahrada = NahradnaPauza()) {
        nahrada(ms);
        return;
    }
    // A local loop instead of a blocking sleep: the window keeps painting and answering the
    // window manager, while clicks and keys wait in the queue until the pause is over.
    ++hlbkaPauzy;
    QEventLoop slucka;
    QTimer::singleShot(qMax(ms, 0), &slucka, &QEventLoop::quit);
    slucka.exec(QEventLoop::ExcludeUserInputEvents);
    --hlbkaPauzy;
    UvolniCakajuce();
}

void SetSleep(std::function<void(int)> pauza)
{
    NahradnaPauza() = std::move(pauza);
}

bool PauseRunning()
{
    return hlbkaPauzy > 0;
}

Obsluha::Obsluha()
{
    ++obsluhy;
}

Obsluha::~Obsluha()
{
    --obsluhy;
    UvolniCakajuce();
}

bool Zaneprazdnene()
{
    return hlbkaPauzy > 0 || obsluhy > 0;
}

void AfterPause(QObject* kontext, std::function<void()> co)
{
    if (Zaneprazdnene())
        poPauze.emplace_back(kontext, std::move(co));
    else
        QTimer::singleShot(0, kontext, std::move(co));
}

void OutsidePause(QObject* kontext, std::function<void()> co)
{
    if (!Zaneprazdnene()) {
        co();
        return;
    }
    QPointer<QObject> strazca(kontext);
    AfterPause(kontext, [strazca, co = std::move(co)]() mutable {
        if (strazca)
            OutsidePause(strazca, std::move(co));
    });
}

} // namespace rtl
