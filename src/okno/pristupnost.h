// What a screen reader hears: the board as a table of cards named by what a sighted player
// sees on them, the names of the faces, and spoken notices of the turn, a found pair, a move
// whose time ran out and the end of the game. All of it comes from the game's events and the
// board they offer (udalosti.h), never from the window's captions.
#pragma once

#include <QString>
#include <QWidget>

class TImage;
class TKlavesnica;
class TUdalosti;

// The name of face `k` of the card-set file `sorvik`: for a set of the player's own photos the
// photo's name kept beside it; from the names kept beside the artwork when the file is one of
// the game's own strips (told by its content, not its name); or else "karta 1" .. "karta 18".
QString MenoTvare(const QString& sorvik, int k);
// What the card at column x, row y of the game's board shows: "rubom hore", its face's name,
// or "nájdená"; empty off the board or without one.
QString MenoKarty(const TUdalosti& hra, int x, int y);

// Makes the accessible interfaces of the board and of the notice known to Qt.
void ZaregistrujPristupnost();

// A notice for the screen reader; it has no pixels of its own. Each new text is shown to
// assistive technology as a fresh notification.
class TOznam : public QWidget {
    Q_OBJECT
public:
    explicit TOznam(QWidget* rodic);
    void Oznam(const QString& text);
    const QString& Text() const { return text_; }

signals:
    void Oznamene(const QString& text);

private:
    QString text_;
};

// Tells the game's events through `oznam` while its window is shown: whose turn it is, a found
// pair (with the last one, the end of the game) and a move whose time ran out.
void PripojOznamy(const TUdalosti* hra, TOznam* oznam);

// Keeps the board's table up to date with the keyboard frame, redraws and the board's width.
// The table's cells are the cards of the board of the TUdalosti that the image's window owns.
void PripojPristupnuPlochu(TImage* obrazok, TKlavesnica* klavesnica);
