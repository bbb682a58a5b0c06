// Keeps the result of every game that ends with all pairs found (the file of vysledky.h), and
// tells the player when it beat a best, once the result box is closed: a screen reader hears a
// notice, a sighted player sees the same line for a while over the board, whose layout does not
// change. It learns of the game only from TUdalosti.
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
    TZapisVysledkov(QWidget* okno, const TUdalosti* hra);

    // The clock that dates a game and times it; a test sets its own, null puts the real one back.
    static void NastavHodiny(std::function<QDateTime()> hodiny);

signals:
    // A new best as it is told, after the result box.
    void NovyRekord(const QString& text);

private:
    void Zacala(bool nahrana);
    void Karta();
    void Par(TStrana strana, bool zhoda, qint32 skore);
    void Skoncila();
    void Ohlas(const QString& text);

    QWidget* okno_ = nullptr;
    const TUdalosti* hra_ = nullptr;
    TOznam* oznam_ = nullptr;
    TZapisovacVysledkov* zapisovac_ = nullptr;
    QLabel* bublina_ = nullptr; // made when first needed, with its timer
    QTimer* skryBublinu_ = nullptr;
    // The game in play has not been recorded yet; the board of the start-up counts too.
    bool nezapisana_ = true;
    bool nahrana_ = false;
    QDateTime prvaKarta_;
    // Player 1's, then the other side's.
    qint32 tahy_[2] = {0, 0};
    qint32 skore_[2] = {0, 0};
};
