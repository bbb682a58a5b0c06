// The move timer: one tick a second. Switching it on while it runs does not restart the
// second, and a tick that falls within a pause is delivered once, after the pause. While a box
// or dialog of the game is open (TZastavenieCasu) it stands still and then goes on with what was
// left of its second, so time spent reading a box or typing a file name is no time of the move.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* rodic = nullptr);
    ~TTimer() override;

    void SetEnabled(bool zapnuty);
    bool Enabled() const { return zapnuty_; }
    int Interval() const { return kSekunda; }

signals:
    void OnTimer();

private:
    friend class TZastavenieCasu;
    static constexpr int kSekunda = 1000;

    void Tik();
    void Zastav();
    void Pokracuj();

    QTimer casovac_;
    bool zapnuty_ = true;
    bool zmeskany_ = false;
    // Milliseconds left of the running second when the clock was stopped; -1 while it runs.
    int zostatok_ = -1;
};

// While one lives, every move timer stands still. Each box and dialog of the game holds one.
class TZastavenieCasu {
public:
    TZastavenieCasu();
    ~TZastavenieCasu();
    TZastavenieCasu(const TZastavenieCasu&) = delete;
    TZastavenieCasu& operator=(const TZastavenieCasu&) = delete;
};

namespace okno {
// The game clock in milliseconds: it runs as the move timers do and stands still with them
// under a box, so the difference of two readings is a game's time on the clock.
qint64 CasNaHodinach();
// A test's own game clock; empty puts the real one back.
void NastavHodinyHry(std::function<qint64()> hodiny);
} // namespace okno
