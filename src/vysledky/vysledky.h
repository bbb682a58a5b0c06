// The results of finished games, kept across runs in one text file of the player's data folder
// (hrac::Priecinok), and what they add up to.
//
// The file, UTF-8 text, lines ending in LF:
//   pexeso-vysledky 1                    the format's name and version, the first line
//   then one line per game, ten fields separated by tabs:
//   2026-12-15T21:40:05Z                 when it ended, UTC
//   1 or 2                               against the computer, or two players
//   level                                1 Ľahká, 2 Stredná, 3 Ťažká (a loaded game may have any)
//   columns                              5, 7 or 9; there are always 4 rows
//   card set                             the picture file's name, percent-encoded
//   score 1, score 2                     pairs of player 1, and of player 2 or the computer
//   seconds                              from the first card turned to the last pair
//   moves 1, moves 2                     two cards turned by player 1, by the other side
//   then one more field, which lines written before it lack:
//   0 or 1                               1 for the computer that remembers the cards it has
//                                        seen; 0 for the computer of the rules and for two players
//   then one more, which lines written before it lack:
//   0 or 1                               1 for a game of "Obrázok a slovo", where one card of
//                                        each pair shows its word; 0 for pictures alone
// A game loaded from a file has "-" for its seconds and both its moves: what happened before
// the save is unknown. Who won follows from the scores, as the result box tells it.
//
// Lines are only ever added, each by one write under a lock, so a file is at every moment its
// earlier lines whole plus at most one torn last line. A line counts only with its LF, and a
// line that does not read as a game is skipped while the lines around it still count; so is a
// game of a level or size the game cannot have (a game dealt has level 1 to 3, and every game
// 1 to 9 columns). A later version keeps these twelve fields first and may add more after
// them; a version that reads only the first ten takes every game against a computer as one
// against the computer of the rules, and one that reads eleven every game as one of pictures. A file whose first line names a later version is read but
// never written to.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace vysledky {

constexpr int kVerzia = 1;
// The first line of a file of this version, without its LF.
QByteArray Hlavicka();
// The version a first line names; 0 when it is no first line of a results file.
int Verzia(QByteArrayView prvyRiadok);

struct THra {
    QDateTime Datum; // UTC
    qint32 Hraci = 1;
    bool Pamata = false; // against the remembering computer
    bool Slova = false;  // a game of "Obrázok a slovo"
    qint32 Uroven = 0;
    qint32 Sirka = 0;
    QString Sada;
    qint32 Skore1 = 0;
    qint32 Skore2 = 0;
    bool Nahrana = false; // loaded from a file: no seconds and no moves
    qint32 Sekundy = 0;
    qint32 Tahy1 = 0;
    qint32 Tahy2 = 0;
};

enum class TVysledok { Vyhral1, Vyhral2, Remiza };
TVysledok Vysledok(const THra& hra);

// The game's line without its LF, and back; nothing for a line that is not a game.
QByteArray Riadok(const THra& hra);
std::optional<THra> Precitaj(QByteArrayView riadok);

// The games of one mode, opponent, level and size.
struct TSkupina {
    qint32 Hraci = 1;
    bool Pamata = false;
    bool Slova = false;
    qint32 Uroven = 0;
    qint32 Sirka = 0;
    qint32 Hry = 0;
    qint32 Vyhry1 = 0;
    qint32 Vyhry2 = 0;
    qint32 Remizy = 0;
    // Of the wins against the computer dealt in this game, not loaded: player 1's moves.
    std::optional<qint32> NajlepsiCas;
    std::optional<qint32> NajmenejTahov;
};

// What a game beat: the best time or the fewest moves of its group that stood before it. The
// first win of a group beats nothing; a loaded game, a game of two players and a game not won
// by player 1 never do.
struct TRekord {
    bool Cas = false;
    bool Tahy = false;
    explicit operator bool() const { return Cas || Tahy; }
};
TRekord NovyRekord(const TSkupina& pred, const THra& hra);

struct TPosledna {
    THra Hra;
    TRekord Rekord;
};

struct TPrehlad {
    std::vector<TSkupina> Skupiny;   // by mode, opponent, pairs, level and size
    std::vector<TPosledna> Posledne; // the last ten games, newest first
    qint64 Hier = 0;
    // The file is of a later version: read as far as this one knows it, never written.
    bool NovsiaVerzia = false;
};
constexpr int kPoslednych = 10;

// Of a long file only its last this many bytes are read (about 90,000 games), so that its size
// never costs time or memory: the tables are of the newest games.
constexpr qint64 kNajviacCitanych = qint64(4) << 20;
// How long a reader or writer waits for a lock that another program holds.
constexpr int kCakanieMs = 2000;

// The content (the first line and the lines after it) added up; a last line without its LF
// is no game. A missing or empty file is no games. Groups are made only of the levels 1 to 3.
TPrehlad Zhrn(const QByteArray& obsah);
// The group of `hra` in `prehlad`, or an empty one.
TSkupina SkupinaHry(const TPrehlad& prehlad, const THra& hra);

// The file in the player's data folder; empty when there is no such folder.
QString Subor();
// The file's first line and its last whole lines, at most kNajviacCitanych bytes of them;
// empty when it is missing or is no plain file. A lock another holds longer than `cakanieMs`
// is not waited for.
QByteArray Citaj(const QString& subor, int cakanieMs = kCakanieMs);

enum class TZapis { Zapisane, NovsiaVerzia, Chyba };
struct TZapisane {
    TZapis Stav = TZapis::Chyba;
    // The system's error number of a failure (rtl::SpravaSuboru words it); ETIMEDOUT when
    // another program held the file longer than the wait.
    int Chyba = 0;
    // A file with a damaged first line was set aside under this name, whole, and a new one
    // begun; empty when none was.
    QString Odlozeny;
};
// Adds the game's line to the file, making the file and its folder when missing, waiting at
// most `cakanieMs` for another writer. On any failure (a full disk among them) the file is as
// it was.
TZapisane Pridaj(const QString& subor, const THra& hra, int cakanieMs = kCakanieMs);
// Empties the file to its first line; a file of a later version is left alone.
TZapis Vymaz(const QString& subor, int cakanieMs = kCakanieMs);

} // namespace vysledky

// What a game beat, as the player is told it.
QString TextRekordu(const vysledky::TRekord& rekord, const vysledky::THra& hra);
