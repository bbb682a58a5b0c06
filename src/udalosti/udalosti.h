// What happens in a game, told to whoever listens: the screen reader's notices now, a sound
// later. The window owns one TUdalosti and sends each signal from the one place where its event
// happens; a listener learns of the game only from these signals and the board they offer, and
// never reads a caption back.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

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
    // `plocha` owns the board on the screen, whichever it is at any moment.
    TUdalosti(const std::unique_ptr<TPlocha>& plocha, QObject* rodic) : QObject(rodic), plocha_(plocha) {}

    // The board on the screen (none after a start-up whose pictures failed), for reading only,
    // and the card-set file its faces come from.
    const TPlocha* Plocha() const { return plocha_.get(); }
    const QString& Sada() const { return sada_; }
    // The name of the face `id` of the game in play, as it was when the game was dealt or
    // loaded: a set of the player's made since never renames the cards on the board.
    QString MenoTvare(qint32 id) const;

    // The game in play is against the computer: "1 hráč vs. PC" was chosen when it was dealt, or
    // the file it was loaded from says so. The board shown at start-up is played by two.
    bool ProtiPocitacu() const { return protiPocitacu_; }

    // The window tells of each new board: its card set and whether the computer plays; a game
    // dealt or loaded has its names read at once, the start-up preview (`hra` false) when they
    // are first asked for, so that the first frame does not wait for them.
    void NastavHru(const QString& sada, bool protiPocitacu, bool hra);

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

private:
    const std::unique_ptr<TPlocha>& plocha_;
    QString sada_;
    bool protiPocitacu_ = false;
    mutable std::optional<QStringList> mena_;
};

// What the card at column x, row y of the game's board shows: "rubom hore", its face's name,
// or "nájdená"; empty off the board or without one.
QString MenoKarty(const TUdalosti& hra, int x, int y);
