// A new game and the human turns: a press turns a card, the release after the second card
// settles the pair, and the side on turn is KtoHra.
#include "unit1.h"

namespace {
// The cell under a point: (coordinate - 1) div 100, truncating toward zero, so that 0 and
// 1 .. 100 both give cell 0.
qint32 Bunka(int suradnica)
{
    return (suradnica - 1) / VelkostKarty;
}

QString VysledokHry()
{
    if (Skore1 == Skore2)
        return QStringLiteral("Remíza so skóre ") + rtl::IntToStr(Skore1);
    if (Skore1 > Skore2)
        return QStringLiteral("Vyhral Hráč 1 so skóre ") + rtl::IntToStr(Skore1);
    return QStringLiteral("Vyhral Hráč 2 so skóre ") + rtl::IntToStr(Skore2);
}
} // namespace

void TForm1::Button1Click()
{
    KtoHra = true;
    Timer1->SetEnabled(false);
    Caption(ui.Label1, QStringLiteral("0"));
    Caption(ui.Label5, QStringLiteral("0"));
    Caption(ui.Label6, QStringLiteral("0"));
    Sirka = 0;
    Sekundy = 0;
    Skore1 = 0;
    Skore2 = 0;
    ui.Image4->Canvas()->FillRect(ui.Image4->rect());
    PrevezmiVolby();
    ui.Image4->SetWidth(VelkostKarty * Sirka);
    // The old board stays in play until the new one is complete.
    auto nova = std::make_unique<TPlocha>(Sirka, ui.Image4->Canvas(), Cas, ui.ScrollBar1->value(), Sorvik);
    Plocha = std::move(nova);
}

// The options count only here, when a new game starts.
void TForm1::PrevezmiVolby()
{
    if (ui.RadioButton1->isChecked())
        Hraci = 1;
    if (ui.RadioButton2->isChecked())
        Hraci = 2;
    switch (ui.ScrollBar1->value()) {
    case 1: Cas = 1000; Interval = 30; break;
    case 2: Cas = 750; Interval = 15; break;
    case 3: Cas = 500; Interval = 5; break;
    default: break;
    }
    if (ui.RadioButton3->isChecked())
        Sorvik = QStringLiteral("sorvik1.bmp");
    if (ui.RadioButton4->isChecked())
        Sorvik = QStringLiteral("sorvik2.bmp");
    if (ui.RadioButton5->isChecked())
        Sorvik = QStringLiteral("sorvik3.bmp");
    if (ui.RadioButton6->isChecked())
        Sirka = 5;
    if (ui.RadioButton7->isChecked())
        Sirka = 7;
    if (ui.RadioButton8->isChecked())
        Sirka = 9;
}

void TForm1::Image4MouseDown(Qt::MouseButton, Qt::MouseButtons Shift, int X, int Y)
{
    if (!Plocha || !(Shift & Qt::LeftButton))
        return;
    if (KtoHra) {
        Caption(ui.Label8, QStringLiteral("Hráč 1"));
        Plocha->OtocKartu(Bunka(X), Bunka(Y));
        Timer1->SetEnabled(true);
    }
    if (!KtoHra && Hraci == 2) {
        Caption(ui.Label8, QStringLiteral("Hráč 2"));
        Plocha->OtocKartu(Bunka(X), Bunka(Y));
        Timer1->SetEnabled(true);
    }
}

void TForm1::Image4MouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    if (!Plocha)
        return;
    if (KtoHra) {
        if (Plocha->OtocEne())
            VyrovnajPar(Skore1, ui.Label5);
        if (!KtoHra)
            Caption(ui.Label8, Hraci == 2 ? QStringLiteral("Hráč 2") : QStringLiteral("Počítač"));
    }
    if (!KtoHra) {
        if (Hraci == 1) {
            KrokPC();
        } else {
            if (Plocha->OtocEne())
                VyrovnajPar(Skore2, ui.Label6);
            if (KtoHra)
                Caption(ui.Label8, QStringLiteral("Hráč 1"));
        }
    }
    if (Plocha->KoniecHry())
        ShowMessage(VysledokHry());
}

// Settles the two face-up cards for the side on turn. A match toggles KtoHra once before the
// pause and once after, so the side keeps the turn; a mismatch toggles it once; the last pair
// toggles nothing.
void TForm1::VyrovnajPar(qint32& skore, QLabel* label)
{
    Timer1->SetEnabled(false);
    Sekundy = 0;
    Caption(ui.Label1, QStringLiteral("0"));
    if (Plocha->RovnajuSa()) {
        skore = rtl::PlusJeden(skore);
        Caption(label, rtl::IntToStr(skore));
        if (!Plocha->KoniecHry())
            KtoHra = !KtoHra;
    }
    ui.Image4->repaint();
    rtl::Sleep(Cas);
    Plocha->OtocSpat();
    if (!Plocha->KoniecHry())
        KtoHra = !KtoHra;
}
