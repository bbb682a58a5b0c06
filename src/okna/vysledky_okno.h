// The window "Pexeso – výsledky": what the kept results add up to (vysledky.h), in tables a screen
// reader reads row by row with their headers. It opens through the one door, so the move clock
// stands still behind it, and closes with Escape.
#pragma once

#include "vysledky.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

class TOknoVysledkov : public QDialog {
    Q_OBJECT
public:
    TOknoVysledkov(QWidget* rodic, const QString& subor);
    // Reads the file again and fills the tables.
    void Napln();

private:
    void Vymaz();

    QString subor_;
    QLabel* rekord_ = nullptr;
    QLabel* novsia_ = nullptr;
    QTableWidget* pocitac_ = nullptr;
    QTableWidget* hraci_ = nullptr;
    QTableWidget* posledne_ = nullptr;
    QPushButton* vymazat_ = nullptr;
};

// Opens the window on the player's results file.
void UkazVysledky(QWidget* rodic);

