#include "brana.h"

#include "dialogy.h"
#include "pauza.h"

#include <QPointer>
#include <QTimer>

#include <utility>
#include <vector>

namespace okno {

namespace {
// Handlers running and boxes open: the gate is shut while any is.
int zavretia = 0;
std::vector<std::pair<QPointer<QObject>, std::function<void()>>> poPauze;
} // namespace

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

Brana::Brana()
{
    ++zavretia;
}

Brana::~Brana()
{
    --zavretia;
    UvolniCakajuce();
}

bool Zaneprazdnene()
{
    return PauzaBezi() || zavretia > 0;
}

void PoPauze(QObject* kontext, std::function<void()> co)
{
    if (Zaneprazdnene())
        poPauze.emplace_back(kontext, std::move(co));
    else
        QTimer::singleShot(0, kontext, std::move(co));
}

void MimoPauzy(QObject* kontext, std::function<void()> co)
{
    if (!Zaneprazdnene()) {
        co();
        return;
    }
    QPointer<QObject> strazca(kontext);
    PoPauze(kontext, [strazca, co = std::move(co)]() mutable {
        if (strazca)
            MimoPauzy(strazca, std::move(co));
    });
}

void Prikaz(QObject* kontext, std::function<void()> handler)
{
    MimoPauzy(kontext, [handler = std::move(handler)] {
        const Brana brana;
        Chran(handler);
    });
}

} // namespace okno
