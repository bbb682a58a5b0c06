#include "ttimer.h"

#include "brana.h"
#include "pauza.h"
#include "nahrada.h"
#include "rtl.h"

#include <QElapsedTimer>
#include <QList>

namespace {
QList<TTimer*>& Casovace()
{
    static QList<TTimer*> casovace;
    return casovace;
}
int zastavenia = 0;

// The game clock: the time since the first reading, less the time the clocks stood still.
struct THodiny {
    QElapsedTimer odStartu;
    qint64 stali = 0;        // ms stood still before the stop now in force
    qint64 zastaveneOd = -1; // odStartu's reading at the stop in force; -1 while running
};
THodiny& Hodiny()
{
    static THodiny hodiny = [] {
        THodiny h;
        h.odStartu.start();
        return h;
    }();
    return hodiny;
}

qint64 NaHodinach()
{
    const THodiny& h = Hodiny();
    const qint64 teraz = h.zastaveneOd >= 0 ? h.zastaveneOd : h.odStartu.elapsed();
    return teraz - h.stali;
}

TNahrada<qint64()> hodinyHry;
} // namespace

namespace okno {
qint64 CasNaHodinach()
{
    return hodinyHry ? hodinyHry() : NaHodinach();
}

void NastavHodinyHry(std::function<qint64()> hodiny)
{
    hodinyHry.Nastav(std::move(hodiny));
}
} // namespace okno

TTimer::TTimer(QObject* rodic) : QObject(rodic)
{
    // A coarse timer may shift each second by 5 %; the move's limit is counted in whole seconds.
    casovac_.setTimerType(Qt::PreciseTimer);
    casovac_.setInterval(kSekunda);
    connect(&casovac_, &QTimer::timeout, this, &TTimer::Tik);
    Casovace().append(this);
    if (zastavenia > 0)
        zostatok_ = kSekunda;
    else
        casovac_.start();
}

TTimer::~TTimer()
{
    Casovace().removeOne(this);
}

void TTimer::SetEnabled(bool zapnuty)
{
    if (zapnuty == zapnuty_)
        return;
    zapnuty_ = zapnuty;
    if (zostatok_ >= 0) {
        // Stopped behind a box: switched on, it starts a fresh second once the box is gone.
        zostatok_ = kSekunda;
        return;
    }
    if (zapnuty)
        casovac_.start(kSekunda);
    else
        casovac_.stop();
}

void TTimer::Zastav()
{
    if (zostatok_ >= 0)
        return;
    zostatok_ = casovac_.isActive() ? qMax(casovac_.remainingTime(), 0) : kSekunda;
    casovac_.stop();
}

void TTimer::Pokracuj()
{
    const int zostatok = zostatok_;
    zostatok_ = -1;
    if (zapnuty_ && zostatok >= 0)
        casovac_.start(zostatok);
}

void TTimer::Tik()
{
    // The rest of a second that a box interrupted has run; whole seconds follow.
    if (casovac_.interval() != kSekunda)
        casovac_.setInterval(kSekunda);
    if (!okno::PauzaBezi()) {
        emit OnTimer();
        return;
    }
    if (zmeskany_)
        return;
    zmeskany_ = true;
    // The held-back tick may come due inside the next pause; then it waits for that one too.
    okno::PoPauze(this, [this] {
        zmeskany_ = false;
        if (Enabled())
            Tik();
    });
}

TZastavenieCasu::TZastavenieCasu()
{
    if (zastavenia++ > 0)
        return;
    Hodiny().zastaveneOd = Hodiny().odStartu.elapsed();
    for (TTimer* c : Casovace())
        c->Zastav();
}

TZastavenieCasu::~TZastavenieCasu()
{
    if (--zastavenia > 0)
        return;
    THodiny& h = Hodiny();
    h.stali += h.odStartu.elapsed() - h.zastaveneOd;
    h.zastaveneOd = -1;
    for (TTimer* c : Casovace())
        c->Pokracuj();
}
