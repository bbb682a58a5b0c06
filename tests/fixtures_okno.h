// What the window tests add to the pictures of fixtures.h: one fixture class that every window
// test derives from. Before each test it resets the game state and records every error report
// (and, unless told otherwise, every box and pause) instead of showing it; after it, it puts
// the real ones back, so no replacement outlives its test.
#pragma once

#include "fixtures.h"
#include "unit1.h"

#include <QObject>

class QScreen;

#include <memory>
#include <utility>

// The game state as the program starts with it, so that each test begins on a clean slate.
void VynulujStav();

using Miesto = QPoint; // column, row

// The centre of a cell on the board image.
QPoint Stred(Miesto b);
// The cells not yet found, in reading order, and the card of one.
QList<Miesto> Nenajdene();
const TZaznam& Karta(Miesto b);
// The two unfound cells of the lowest unfound id.
std::pair<Miesto, Miesto> Par();
// Two unfound cells that do not match.
std::pair<Miesto, Miesto> Nepar();

// Every event of a window's game as a line of text, in the order sent: "karta Hráč 1 2,0 id 3",
// "pár Počítač nezhoda 4", "ťah Hráč 2", "čas", "koniec Remíza so skóre 5", "nová",
// "nahratá Hráč 1 1:1".
class ZaznamUdalosti {
public:
    explicit ZaznamUdalosti(const TUdalosti* udalosti);
    // The events since the last call.
    QStringList Vyber();

private:
    QStringList zaznam_;
    QObject kontext_; // the connections end with the record
};
// The line of a card turned at b, showing the face that lies there.
QString Otocena(TStrana strana, Miesto b);

class TestOkna : public QObject {
    Q_OBJECT
public:
    // The window each test gets from init: none (the test makes its own), or one in a folder
    // of test pictures, hidden or shown and exposed.
    enum class Okno { Ziadne, Skryte, Ukazane };
    // nahrady false leaves the boxes and the pause real; error reports are recorded always.
    explicit TestOkna(Okno okno, bool nahrady = true) : druhOkna_(okno), nahrady_(nahrady) {}

protected slots:
    void init();
    void cleanup();

protected:
    // A new game on these options (karty null: the card set as chosen), started by a click on
    // "Nová hra", or by Space on it, after which the board takes the focus.
    void NovaHra(QAbstractButton* hraci, int uroven, QAbstractButton* karty, QAbstractButton* velkost,
                 bool klavesmi = false);
    // A press and release on the card at b.
    void Klikni(Miesto b, Qt::MouseButton tlacidlo = Qt::LeftButton);
    // A key pressed on the board, `krat` times.
    void Klaves(Qt::Key k, int krat = 1);
    // Walks the frame to b by arrows from wherever it is, and turns the card with Space.
    void Otoc(Miesto b);

    std::unique_ptr<Priecinok> priecinok_;
    std::unique_ptr<TForm1> okno_;
    QStringList spravy_; // the boxes' texts
    QStringList chyby_;  // the error reports' messages
    QList<int> pauzy_;   // each pause's length, ms

private:
    Okno druhOkna_ = Okno::Ziadne;
    bool nahrady_ = true;
};

// The first screen of `pomer` device pixels to a pixel (a test's platform may offer several); null
// when there is none.
QScreen* Obrazovka(qreal pomer);
