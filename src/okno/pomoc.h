// The help window: the rules, the levels, the keys, saving and the player's own photos, in
// Slovak, in a window of its own beside the game. It stays open while the game goes on, and a
// screen reader reads it as a document.
#pragma once

#include <QDialog>

class QTextBrowser;

class TPomoc : public QDialog {
    Q_OBJECT
public:
    explicit TPomoc(QWidget* rodic);
    QString Text() const;
    // To the front, with the focus in the text, so a reader starts reading at once.
    void Ukaz();

private:
    QTextBrowser* text_ = nullptr;
};

// Shows the help of `okno`, made on first use and kept, with its place in the text, until
// `okno` goes.
void UkazPomoc(QWidget* okno);
