// What a screen reader hears: the board as a table of cards named by what a sighted player
// sees on them, the names of the faces, and spoken notices of the turn, a found pair, a move
// whose time ran out and the end of the game. All of it comes from the game's events and the
// board they offer (udalosti.h), never from the window's captions.
#pragma once

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TUdalosti;

// Draws the focus in `okno` whenever it is activated, not only once a key has moved it.
void UkazujFokus(QWidget* okno);

class QAccessibleInterface;
// The interface of a plain panel of the window or of a notice; null for any other object.
QAccessibleInterface* PristupnostOkna(QObject* objekt);

// The notices for a screen reader; they have no pixels of their own. A notice is spoken whole:
// while one is being spoken the next ones wait, and those that waited are spoken together, in
// the order they came, so none cuts off another and none is lost. A key, which cuts off a
// reader anyway, ends the wait.
class TOznam : public QWidget {
    Q_OBJECT
public:
    explicit TOznam(QWidget* rodic);
    void Oznam(const QString& text);

signals:
    // Each notice as it is asked for, before it waits its turn.
    void Oznamene(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Vysli();

    QStringList cakajuce_;
    QTimer* hovori_ = new QTimer(this);  // runs while the last notice sent is being spoken
};

// One notice sent to assistive technology: a notification of its own whose text never changes,
// so that a reader that gets to it late still reads what it said.
class TSprava : public QWidget {
    Q_OBJECT
public:
    TSprava(QWidget* rodic, const QString& text);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// Tells the game's events through `oznam` while its window is shown: every card turned, the
// pair compared (with the last one, the end of the game; its result is the message box's),
// whose turn it is, a move whose time ran out, a new game and a loaded one; and, once, a choice
// of the player's that cannot be kept (nastavenia.h).
void PripojOznamy(const TUdalosti* hra, TOznam* oznam);
