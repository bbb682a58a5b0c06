// What happens in a game, told to whoever listens: the screen reader's notices, the sounds, the
// results kept, the remembering computer. The window owns one TUdalosti and sends each signal
// from the one place where its event happens, with the facts decided there (who acts, the
// scores, the last pair, who plays). A listener learns of the game only from these signals: it
// keeps no copy of a score, the side or the mode, and never reads a caption back.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class TPlocha;

// Player 1, player 2, or the computer: who acts in an event. The computer also plays the move
// that a time-out hands over in a game of two; that move's cards and pair are the computer's,
// and its pair counts for the second score, which player 2 and the computer share.
enum class TStrana { Hrac1, Hrac2, Pocitac };
// "Hráč 1", "Hráč 2" or "Počítač".
QString Meno(TStrana strana);

// Who plays against player 1: player 2 at the same mouse, the computer of the rules, or the one
// that remembers the cards it has seen ("Počítač si pamätá karty").
enum class TSuper { Hrac2, Pocitac, PocitacSPamatou };

// A game as it starts, dealt by "Nová hra" or loaded from a file.
struct TZaciatokHry {
    bool Nahrana = false;
    TSuper Super = TSuper::Hrac2;
    qint32 Uroven = 0;
    qint32 Sirka = 0;
    QString Sada;                      // the card-set file its faces come from
    bool ObrazokASlovo = false;        // one card of each pair shows the face's name
    TStrana NaTahu = TStrana::Hrac1;
    qint32 Skore1 = 0;
    qint32 Skore2 = 0;                 // player 2's or the computer's
};

// A game whose last pair is found.
struct TKoniecHry {
    TZaciatokHry Hra;                  // how it started
    qint32 Skore1 = 0;
    qint32 Skore2 = 0;
    // Milliseconds on the move clock from its first card, which stands still under a box, and
    // the moves of each side; both only of a game played from its deal, not of a loaded one.
    qint64 Ms = 0;
    qint32 Tahy1 = 0;
    qint32 Tahy2 = 0;
    QString Vysledok;                  // the result message's text
};

class TUdalosti : public QObject {
    Q_OBJECT
public:
    // `plocha` owns the board on the screen, whichever it is at any moment.
    TUdalosti(const std::unique_ptr<TPlocha>& plocha, QObject* rodic) : QObject(rodic), plocha_(plocha) {}

    // The board on the screen (none after a start-up whose pictures failed), for the board's
    // widgets to read; listeners learn of the game from the signals alone.
    const TPlocha* Plocha() const { return plocha_.get(); }
    // The name of the face `id` of the game in play, as it was when the game was dealt or
    // loaded: a set of the player's made since never renames the cards on the board.
    QString MenoTvare(qint32 id) const;

    // The window tells of each board's card set before anything is told of it: a game dealt or
    // loaded (`hra`) has its names read at once, the start-up preview when they are first asked
    // for, so that the first frame does not wait for them.
    void NastavSadu(const QString& sada, bool hra);

signals:
    // A card at `bunka` (column, row) turned face up by `kto`, showing face `oznacenie`: its
    // picture, or its name when `slovo`.
    void KartaOtocena(TStrana kto, QPoint bunka, qint32 oznacenie, bool slovo);
    // The two face-up cards compared by `kto`: `zhoda` when they match, `skore` the score the
    // pair counts for after it, and `posledny` when it was the last pair. Sent before the pause.
    void ParVyrovnany(TStrana kto, bool zhoda, qint32 skore, bool posledny);
    // "Na ťahu je" names another side than before.
    void TahPresiel(TStrana strana);
    // A second of the move passed: `sekundy` of it so far, of `limit` allowed (0: no limit).
    void SekundaUbehla(qint32 sekundy, qint32 limit);
    // A move ran out of time; its cards turn back and the turn passes.
    void CasVyprsal();
    // The last pair is found; sent right after its ParVyrovnany.
    void HraSkoncila(const TKoniecHry& koniec);
    // A game was dealt or loaded and has replaced the one in play.
    void HraZacala(const TZaciatokHry& hra);

protected:
    // The faces' names in a new language (a child of the window, this hears of it with it).
    bool event(QEvent* udalost) override;

private:
    const std::unique_ptr<TPlocha>& plocha_;
    QString sada_;
    mutable std::optional<QStringList> mena_;
};

// What the card at column x, row y of the game's board shows: "rubom hore", its face's name,
// or "nájdená"; empty off the board or without one.
QString MenoKarty(const TUdalosti& hra, int x, int y);
// A face-up card as a reader hears it: the picture by its face's name ("Slon"), the word card
// as a word ("nápis Slon"), so that a player who cannot see knows which is which.
QString NazovKarty(const TUdalosti& hra, qint32 oznacenie, bool slovo);
