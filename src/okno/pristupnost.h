// What a screen reader hears: the board as a table of cards named by what a sighted player
// sees on them, the names of the faces, and spoken notices of the turn, a found pair, a move
// whose time ran out and the end of the game.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The name of face `k` of the card-set file `sorvik`: from the names kept beside the artwork
// when the file is one of the game's own strips (told by its content, not its name), or else
// "karta 1" .. "karta 18".
QString MenoTvare(const QString& sorvik, int k);
// What the card at column x, row y shows: "rubom hore", its face's name, or "nájdená".
QString MenoKarty(int x, int y);

// Makes the accessible interfaces of the board and of the notice known to Qt.
void ZaregistrujPristupnost();

class QAccessibleInterface;
// The interface of a plain panel of the window as a pane; null for any other object.
QAccessibleInterface* PristupnyPanel(QObject* objekt);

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

// Called with every caption the window sets, and the caption it replaced.
void PopisZmeneny(QLabel* label, const QString& predtym);

class TImage;
class TKlavesnica;
// Keeps the board's table up to date with the keyboard frame, redraws and the board's width.
void PripojPristupnuPlochu(TImage* obrazok, TKlavesnica* klavesnica);
