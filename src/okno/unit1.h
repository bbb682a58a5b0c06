// The main window: option controls and commands on the right, the board image and the
// status labels on the left. Handlers turn clicks into board calls and board answers into
// captions; the game state they share lives in the variables below, one set per program.
//
// The stored layout's names (unit1.ui), kept as the handlers know them:
//   Panel1        the column of options and commands at the right edge, 200 pixels wide
//     GroupBox1   "Počet hráčov": RadioButton1 "1 hráč vs. PC", RadioButton2 "2 hráči"
//     GroupBox3   "Obtiažnosť": ScrollBar1, the level 1 to 3, under Label2 "Ľahká",
//                 Label3 "Stredná" and Label4 "Ťažká"
//     GroupBox2   "Výber kariet": RadioButton3, RadioButton4, RadioButton5, each beside its
//                 card set's preview Image1, Image2, Image3 (the slots of sady_kariet.h)
//     RadioGroup1 "Veľkosť hracieho poľa", a frame only: RadioButton6 "5x4", RadioButton7
//                 "7x4", RadioButton8 "9x4"
//     Button1 "Nová hra", Button2 "Uložiť hru", Button3 "Nahrať hru"
//   Panel2        the rest, left of Panel1: the board and the status labels
//     Image4      the board image, 902 x 400, narrowed to the columns of the board
//     Label9 "Čas" over Label1, the seconds of the move
//     Label10 "Skóre Hráča 1" over Label5, player 1's score
//     Label11 "Skóre Hráča 2" over Label6, the score of player 2 or the computer
//     Label7 "Na ťahu je" over Label8, the side on turn
// Timer1 (the move clock, a tick a second) and the dialogs are made in code, not in the layout.
#pragma once

#include "dialogy.h"
#include "hraunit.h"
#include "nastavenia.h"
#include "brana.h"
#include "pauza.h"
#include "sady_kariet.h"
#include "ttimer.h"
#include "udalosti.h"
#include "ui_unit1.h"
#include "vlastne_fotky.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
extern quint32 SekundyTahu; // the same seconds, not wrapping, for a longer time than the level's

class TForm1;
extern TForm1* Form1;
class QMenu;
class TOznam;
class TPocitacSPamatou;
class TVolbyHraca;
class TZvuky;

// Player 1 is on turn while KtoHra is true; otherwise player 2 in a game of two players and
// the computer in any other. The computer also plays the move that a time-out passes on in a
// game of two (KrokPC).
TStrana StranaNaTahu(bool ktoHra);
// The text of the result message: the winner and his score, or the draw.
QString VysledokHry();

// What a level of the slider sets: the pause after a human's pair (ms) and the seconds
// allowed for a move.
struct TNarocnost {
    qint32 Cas = 0;
    qint32 Interval = 0;
};
// Levels 1 to 3; any other has no entry and changes neither value.
std::optional<TNarocnost> Narocnost(qint32 uroven);

// The window's size (unit1_velkost.cpp). At the zoom z the stored layout is z times its size,
// 1102 x 661 at 100 %. A larger window gives the board more room: it grows, keeping the cards
// square, to fill the width left of the options and the height above the status labels (the
// room the stored layout leaves under them is taken first). The options keep the zoom's size.
constexpr QSize kVelkostOkna(1102, 661);
// Board pixels to a pixel of the window for a board `sirkaPlochy` board pixels wide in a window
// of `okno` pixels at the zoom `zvacsenie` (1 for 100 %); never less than the zoom.
qreal MierkaPlochy(QSize okno, qreal zvacsenie, int sirkaPlochy);
// The zoom steps in per cent, and the largest of them whose window fits `miesto`; 100 always.
const std::vector<int>& KrokyZvacsenia();
int NajvacsieZvacsenie(QSize miesto);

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
    // The game's events, for the screen reader and any later listener.
    TUdalosti* const Udalosti = new TUdalosti(Plocha, this);
    TFileDialog SaveDialog1{TFileDialog::Druh::Ulozit};
    TFileDialog OpenDialog1{TFileDialog::Druh::Otvorit};
    // The player's choices as the game in play took them at its "Nová hra" or load from the
    // menus that own them (volby_hraca.h).
    TNastavenia NastaveniaHry;
    // The remembering computer, which watches every game and plays when NastaveniaHry choose it.
    TPocitacSPamatou* PocitacSPamatou = nullptr;

    // The radio button and the preview of each card-set slot.
    std::vector<TSlotSady> SlotySad() const;

    // The zoom in per cent. Zvacsi and Zmensi go a step up or down (never past what the screen
    // holds), PovodnaVelkost back to 100 % and the stored layout's size; each is kept and told.
    int Zvacsenie() const { return zvacsenie_; }
    void Zvacsi();
    void Zmensi();
    void PovodnaVelkost();
    // The same three and their keys as "Veľkosť okna" on the window's context menu.
    void PonukaVelkosti(QMenu& ponuka);
    // Black on white for every control, box and dialog, with black edges and a black selection:
    // the desktop asked for high contrast.
    void NastavVysokyKontrast();

protected:
    void resizeEvent(QResizeEvent* udalost) override;
    void closeEvent(QCloseEvent* udalost) override;
    void changeEvent(QEvent* udalost) override;

private:
    void Prikaz(std::function<void()> handler);
    void VyrovnajPar(TStrana strana);
    void UkazNaTahu(TStrana strana);
    void SledujPlochu();
    void ZacniHru(bool nahrana);
    TKoniecHry Koniec() const;
    bool TahPocitaca();
    bool TikTahu();
    qint32 SekundyNaHodinach() const;
    int PauzaHraca(bool zhoda) const;
    TKartaSlova KartySlov() const;
    qint32 LimitTahu() const;
    void NastavPismo();
    void NastavVzhlad();
    void PripojUdalosti();
    void VyrovnajPanely();
    void ZapamatajRozmery();
    void NastavZvacsenie(int percent);
    void ZmenZvacsenie(int percent);
    void ObnovVelkost(const TNastavenia& nastavenia);
    void UlozVelkostAkZmenena();
    void NastavNahlady();
    void ZmenaPomeru();
    void NastavPristupnost();
    void PopisyPristupnosti();
    void PrisposobVolby();
    void PrisposobNadpisy();
    void NastavVolbuJazyka();
    void Preloz();
    void OznamJazyka();
    void NastavSkratky();
    void PrepniZvuky();
    void PovedzStav();

    // The side Label8 names.
    TStrana naTahu_ = TStrana::Hrac1;
    TOznam* oznam_ = nullptr;
    TZvuky* zvuky_ = nullptr;
    TVolbyHraca* volby_ = nullptr;
    // The game in play as it began, its moves so far, and the game clock at its first card
    // (okno::CasNaHodinach; -1 before it).
    TZaciatokHry hra_;
    qint32 tahy1_ = 0;
    qint32 tahy2_ = 0;
    qint64 zaciatokMs_ = -1;
    // Every control of the stored layout with its geometry and, when it has a font of its own,
    // the font's pixel size, at 100 %.
    struct TRozmer {
        QWidget* Prvok = nullptr;
        QRect Geometria;
        int Pismo = 0;
    };
    std::vector<TRozmer> rozmery_;
    int zvacsenie_ = 100;
    // The size the window was given at the start, kept again only when the player changed it.
    QSize velkostNaZaciatku_;
    bool maximalneNaZaciatku_ = false;
    // A size is kept a moment after the player stops changing it, so that a game killed later
    // still opens at it, and the file is not written on every step of a drag.
    QTimer ulozenieVelkosti_;
};

// The name to give Save for the file chosen in the save dialog: without one ending ".txt" in
// any letter case, which Save adds again.
QString MenoUlozenia(const QString& zvolene);

// Makes the accessible interfaces of the board and of the notices known to Qt.
void ZaregistrujPristupnost();

// Sets a label's caption; labels grow with their text, as the stored layout's labels do.
void Caption(QLabel* label, const QString& text);
// The place a control had in the stored layout, kept the first time it is asked for, so that a
// caption in another language starts again from it and Slovak always gets the layout's own.
QRect MiestoRozlozenia(QWidget* w);
