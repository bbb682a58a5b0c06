// The window "Pexeso – výsledky": what the kept results add up to (vysledky.h), in tables a screen
// reader reads row by row with their headers. It opens through the one door, so the move clock
// stands still behind it, and closes with Escape. The file is read and emptied on a thread of its
// own, so that a file another program holds or a huge one never stops the game: until it is
// read, the window says "Načítavam…".
#pragma once

#include "vysledky.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

class TOknoVysledkov : public QDialog {
    Q_OBJECT
public:
    TOknoVysledkov(QWidget* rodic, const QString& subor);
    // Reads the file again and fills the tables once it is read.
    void Napln();

signals:
    // The tables show the file as it was read.
    void Naplnene();

private:
    struct TCitanie {
        vysledky::TPrehlad Prehlad;
        bool Vymazane = true;
    };
    // Runs `praca` on a thread, then shows what it read, unless a later reading began.
    void NaPozadi(std::function<TCitanie()> praca);
    void Ukaz(const vysledky::TPrehlad& p);
    void Vymaz();

    QString subor_;
    int citanie_ = 0; // the number of the latest reading begun
    QLabel* nacitavam_ = nullptr;
    QLabel* rekord_ = nullptr;
    QLabel* novsia_ = nullptr;
    QTableWidget* pocitac_ = nullptr;
    QTableWidget* hraci_ = nullptr;
    QTableWidget* posledne_ = nullptr;
    QPushButton* vymazat_ = nullptr;
};

// Opens the window on the player's results file.
void UkazVysledky(QWidget* rodic);

