// Writes the results of finished games into the results file (vysledky.h) off the window's
// thread, so that a file another program holds locked, a full disk or a slow one costs the game
// nothing: the last pair is drawn and the result box is up at once.
//
// A result that cannot be written is kept in memory, in the order the games ended, and tried
// again: a few seconds later while another program holds the file, and otherwise when the next
// game ends and when the window closes. The player is told once, quietly, until a result is
// written again.
#pragma once

#include "vysledky.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class TZapisovacVysledkov : public QObject {
    Q_OBJECT
public:
    TZapisovacVysledkov(QObject* rodic, const QString& subor);
    // Tries once more what still waits, each wait bounded, and ends the thread.
    ~TZapisovacVysledkov() override;
    TZapisovacVysledkov(const TZapisovacVysledkov&) = delete;
    TZapisovacVysledkov& operator=(const TZapisovacVysledkov&) = delete;

    // Keeps `hra` to be written after every result still waiting, and tries them all now.
    void Zapis(const vysledky::THra& hra);

signals:
    // The game's line is in the file; `rekord` is what it beat of the games there before it.
    void Zapisana(const vysledky::THra& hra, vysledky::TRekord rekord);
    // What the player is told: a result not written (once until one is written again), a
    // damaged file set aside.
    void Oznam(const QString& text);

private:
    void Pracuj();
    // Writes the waiting results in order until one fails; the failure's error number, or 0.
    int ZapisCakajuce(std::unique_lock<std::mutex>& zamok);
    void Nezapisana(const vysledky::TZapisane& zapis);

    const QString subor_;
    // Shared with the thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable zobud_;
    std::deque<vysledky::THra> cakajuce_;
    bool skonci_ = false;
    bool znova_ = false; // a game came or the window closes: try at once
    // The window's thread only.
    bool ohlasene_ = false;
    std::thread vlakno_; // last, so that it starts once everything it uses is made
};
