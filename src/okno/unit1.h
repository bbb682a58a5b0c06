// The main window: option controls and commands on the right, the board image and the
// status labels on the left. Handlers turn clicks into board calls and board answers into
// captions; the game state they share lives in the variables below, one set per program.
#pragma once

#include "dialogy.h"
#include "hraunit.h"
#include "pauza.h"
#include "ttimer.h"
#include "ui_unit1.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

extern std::unique_ptr<TPlocha> Plocha;
extern qint32 Sirka;    // columns of the current game
extern qint32 Cas;      // pause after a human's pair, in ms
extern qint32 Hraci;    // 1 against the computer, 2 for two players
extern qint32 Skore1;   // pairs found by player 1
extern qint32 Skore2;   // pairs found by player 2 or the computer
extern qint32 Interval; // seconds allowed for a move
extern qint32 Uroven;   // level of a loaded game
extern QString Sorvik;  // card-set file of the current game
extern bool KtoHra;     // true while player 1 is on turn
extern quint8 Sekundy;  // seconds of the current move, counted modulo 256

class TForm1;
extern TForm1* Form1;

// Player 1 is on turn while KtoHra is true; otherwise player 2 in a game of two players and
// the computer in any other. The computer also plays the move that a time-out passes on in a
// game of two (KrokPC).
enum class TStrana { Hrac1, Hrac2, Pocitac };
TStrana Strana(bool ktoHra);
// "Hráč 1", "Hráč 2" or "Počítač".
QString Meno(TStrana strana);
// The caption of Label8: the side that KtoHra names.
QString KtoJeNaTahu();

// What a level of the slider sets: the pause after a human's pair (ms) and the seconds
// allowed for a move.
struct TNarocnost {
    qint32 Cas = 0;
    qint32 Interval = 0;
};
// Levels 1 to 3; any other has no entry and changes neither value.
std::optional<TNarocnost> Narocnost(qint32 uroven);

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* rodic = nullptr);
    ~TForm1() override;

    void Button2Click();
    void Button3Click();
    void FormDestroy();
    void KrokPC();
    void Button1Click();
    void FormCreate();
    void Image4MouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void Image4MouseUp(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y);
    void Timer1Timer();

    Ui::TForm1 ui;
    TTimer* Timer1 = nullptr;
    TFileDialog SaveDialog1{TFileDialog::Druh::Ulozit};
    TFileDialog OpenDialog1{TFileDialog::Druh::Otvorit};

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    void Prikaz(std::function<void()> handler);
    void VyrovnajPar(TStrana strana);
    bool TahPocitaca();
    void NastavPismo();
    void NastavVzhlad();
    void PripojUdalosti();
    void VyrovnajPanely();
    void NastavNahlady();
    void ZmenaPomeru();
    void NastavPristupnost();
};

// The name to give Save for the file chosen in the save dialog: without one ending ".txt" in
// any letter case, which Save adds again.
QString MenoUlozenia(const QString& zvolene);

// Sets a label's caption; labels grow with their text, as the stored layout's labels do.
void Caption(QLabel* label, const QString& text);
