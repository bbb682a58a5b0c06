// The help window: the rules, the levels, the keys, saving and the player's own photos, in
// the game's language, in a window of its own beside the game. It stays open while the game goes on, and a
// screen reader reads it as a document. Being modeless, it is no box of the door (dvere.h): it
// stops the move clock only while it is the active window, so a player who reads the rules in
// the middle of a move keeps it, and one who plays with the help open plays on the clock.
#pragma once

#include "ttimer.h"

#include <QDialog>

#include <optional>

class QDialogButtonBox;
class QTextBrowser;

class TPomoc : public QDialog {
    Q_OBJECT
public:
    explicit TPomoc(QWidget* rodic);
    QString Text() const;
    // To the front, with the focus in the text, so a reader starts reading at once.
    void Ukaz();

protected:
    void changeEvent(QEvent* udalost) override;

private:
    void Preloz();

    QTextBrowser* text_ = nullptr;
    QDialogButtonBox* tlacidla_ = nullptr;
    std::optional<TZastavenieCasu> cas_;
};

// Shows the help of `okno`, made on first use and kept, with its place in the text, until
// `okno` goes.
void UkazPomoc(QWidget* okno);
