// What happens in a game, told to whoever listens: the screen reader's notices now, a sound
// later. The window owns one TUdalosti and sends each signal from the one place where its event
// happens; a listener learns of the game only from these signals and the board they offer, and
// never reads a caption back.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

class TPlocha;

// Player 1, player 2, or the computer. The side of an event is the side on turn as the game's
// state has it (KtoHra): the computer in a game against it, player 2 in a game of two, even for
// the move that a time-out hands to the computer there.
enum class TStrana { Hrac1, Hrac2, Pocitac };
// "Hráč 1", "Hráč 2" or "Počítač".
QString Meno(TStrana strana);

class TUdalosti : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The board on the screen (none after a start-up whose pictures failed), for reading only,
    // and the card-set file its faces come from.
    const TPlocha* Plocha() const;
    QString Sada() const;

signals:
    // A card at `bunka` (column, row) turned face up, showing face `oznacenie`: a player's press
    // or key, or the computer's choice.
    void KartaOtocena(TStrana strana, QPoint bunka, qint32 oznacenie);
    // The two face-up cards compared: `zhoda` when they match, and `skore` the side's score
    // after it (player 2 and the computer share the second score). Sent before the pause.
    void ParVyrovnany(TStrana strana, bool zhoda, qint32 skore);
    // Label8 names another side than before.
    void TahPresiel(TStrana strana);
    // A second of the move passed: `sekundy` of it so far, of `limit` allowed (0: no limit).
    void SekundaUbehla(qint32 sekundy, qint32 limit);
    // A move ran out of time; its cards turn back and the turn passes.
    void CasVyprsal();
    // The last pair is found; `vysledok` is the result message's text.
    void HraSkoncila(const QString& vysledok);
    // "Nová hra" has dealt a new board and reset the game values.
    void HraZacala();
    // A saved game has replaced the game in play: the side on turn and both scores as loaded.
    void HraNahrana(TStrana naTahu, qint32 skore1, qint32 skore2);
};
