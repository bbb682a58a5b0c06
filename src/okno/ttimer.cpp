#include "ttimer.h"

#include "pauza.h"
#include "rtl.h"

TTimer::TTimer(QObject* rodic) : QObject(rodic)
{
    // A coarse timer may shift each second by 5 %; the move's limit is counted in whole seconds.
    casovac_.setTimerType(Qt::PreciseTimer);
    casovac_.setInterval(1000);
    connect(&casovac_, &QTimer::timeout, this, &TTimer::Tik);
    casovac_.start();
}

void TTimer::SetEnabled(bool zapnuty)
{
    if (zapnuty == casovac_.isActive())
        return;
    if (zapnuty)
        casovac_.start();
    else
        casovac_.stop();
}

void TTimer::Tik()
{
    if (!rtl::PauseRunning()) {
        emit OnTimer();
        return;
    }
    if (zmeskany_)
        return;
    zmeskany_ = true;
    // The held-back tick may come due inside the next pause; then it waits for that one too.
    rtl::AfterPause(this, [this] {
        zmeskany_ = false;
        if (Enabled())
            Tik();
    });
}
