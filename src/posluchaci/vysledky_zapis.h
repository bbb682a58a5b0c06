// Keeps the result of every game that ends with all pairs found (the file of vysledky.h), and
// tells the player when it beat a best, once the result box is closed: a screen reader hears a
// notice, a sighted player sees the same line for a while over the board, whose layout does not
// change. It learns of the game only from TUdalosti: each finished game is told whole.
#pragma once

#include "udalosti.h"

#include <QDateTime>
#include <QObject>

#include <functional>

class QLabel;
class QTimer;
class QWidget;
class TOznam;
class TZapisovacVysledkov;

class TZapisVysledkov : public QObject {
    Q_OBJECT
public:
    // Tells of a new best through `oznam` and over `okno`.
    TZapisVysledkov(QWidget* okno, const TUdalosti* hra, TOznam* oznam);

    // The clock that dates a game; a test sets its own, null puts the real one back.
    static void NastavHodiny(std::function<QDateTime()> hodiny);

signals:
    // A new best as it is told, after the result box.
    void NovyRekord(const QString& text);

private:
    void Skoncila(const TKoniecHry& koniec);
    void Ohlas(const QString& text);

    QWidget* okno_ = nullptr;
    TOznam* oznam_ = nullptr;
    TZapisovacVysledkov* zapisovac_ = nullptr;
    QLabel* bublina_ = nullptr; // made when first needed, with its timer
    QTimer* skryBublinu_ = nullptr;
};
