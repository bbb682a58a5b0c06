// The move timer: one tick a second. Switching it on while it runs does not restart the
// second, and a tick that falls within a pause is delivered once, after the pause.
#pragma once

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(QObject* rodic = nullptr);

    void SetEnabled(bool zapnuty);
    bool Enabled() const { return casovac_.isActive(); }
    int Interval() const { return casovac_.interval(); }

signals:
    void OnTimer();

private:
    void Tik();

    QTimer casovac_;
    bool zmeskany_ = false;
};
