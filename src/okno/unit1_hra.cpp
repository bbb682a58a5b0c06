// A new game and the human turns: a press turns a card, the release after the second card
// settles the pair, and the side on turn is KtoHra.
#include "unit1.h"
#include "volby_hraca.h"
#include "vlastna_sada.h"

#include <QCoreApplication>
#include <QPainter>

QString VysledokHry()
{
    if (Skore1 == Skore2)
        return QCoreApplication::translate("TForm1", "Remíza so skóre ") + rtl::IntToStr(Skore1);
    if (Skore1 > Skore2)
        return QCoreApplication::translate("TForm1", "Vyhral Hráč 1 so skóre ") + rtl::IntToStr(Skore1);
    return QCoreApplication::translate("TForm1", "Vyhral Hráč 2 so skóre ") + rtl::IntToStr(Skore2);
}

namespace {
// The options of a new game as the controls give them. An option that no control sets keeps
// the running game's value, as the game values would keep it.
struct TMoznosti {
    qint32 Hraci = 0;
    qint32 Cas = 0;
    qint32 Interval = 0;
    QString Sorvik;
    qint32 Sirka = 0;
    qint32 UrovenPlochy = 0;
    bool ObrazokASlovo = false;
};

// The options count only here, when a new game starts.
TMoznosti PrecitajMoznosti(const Ui::TForm1& ui, const std::vector<TSlotSady>& sloty, const TVolbyHraca& volby)
{
    TMoznosti v{Hraci, Cas, Interval, Sorvik, 0, ui.ScrollBar1->value(), volby.ObrazokASlovo()};
    if (ui.RadioButton1->isChecked())
        v.Hraci = 1;
    if (ui.RadioButton2->isChecked())
        v.Hraci = 2;
    if (const auto narocnost = Narocnost(v.UrovenPlochy)) {
        v.Cas = narocnost->Cas;
        v.Interval = narocnost->Interval;
    }
    for (size_t i = 0; i < sloty.size(); ++i)
        if (sloty[i].Volba->isChecked())
            v.Sorvik = vlastna::PasSlotu(SadyKariet()[i].Pas);
    if (ui.RadioButton6->isChecked())
        v.Sirka = 5;
    if (ui.RadioButton7->isChecked())
        v.Sirka = 7;
    if (ui.RadioButton8->isChecked())
        v.Sirka = 9;
    return v;
}

// A surface of the same size and ratio as `stara` for a new board to be drawn on, holding the
// old pixels beyond the image `obraz`; the caller paints the image's own area white, as the old
// board does. Only what lies beyond is copied (a strip two pixels wide at 9 columns), not the
// whole surface, most of which the new board paints over. The copied area reaches one pixel
// into the image, so that rounding at a fractional ratio leaves no gap between the two.
QImage PovrchNaCisto(const QImage& stara, const QRect& obraz)
{
    QImage nova(stara.size(), stara.format());
    nova.setDevicePixelRatio(stara.devicePixelRatio());
    const QRect cela = QRectF(QPointF(0, 0), stara.deviceIndependentSize()).toAlignedRect();
    {
        QPainter p(&nova);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRegion(QRegion(cela).subtracted(obraz.adjusted(0, 0, -1, -1)));
        p.drawImage(0, 0, stara);
    }
    return nova;
}
} // namespace

// A new game takes effect entirely or not at all. The new board is dealt and drawn on a copy of
// the surface, painted over in white as the old board will be; only once it is complete do the
// game values, labels, image width and timer change, and the copy becomes the surface. A card
// set or card back that cannot be read leaves the running game, its labels and its image as
// they were.
void TForm1::Button1Click()
{
    const TMoznosti volby = PrecitajMoznosti(ui, SlotySad(), *volby_);
    TCanvas* canvas = ui.Image4->Canvas();
    QImage naCisto = PovrchNaCisto(canvas->Povrch(), ui.Image4->Oblast());
    TCanvas stranou(naCisto);
    stranou.Brush = canvas->Brush;
    stranou.Pen = canvas->Pen;
    stranou.FillRect(ui.Image4->Oblast());
    auto nova = std::make_unique<TPlocha>(volby.Sirka, &stranou, volby.Cas, volby.UrovenPlochy, volby.Sorvik,
                                          volby.ObrazokASlovo, KartySlov());

    KtoHra = true;
    Timer1->SetEnabled(false);
    Caption(ui.Label1, QStringLiteral("0"));
    Caption(ui.Label5, QStringLiteral("0"));
    Caption(ui.Label6, QStringLiteral("0"));
    Sekundy = 0;
    SekundyTahu = 0;
    Skore1 = 0;
    Skore2 = 0;
    Hraci = volby.Hraci;
    Cas = volby.Cas;
    Interval = volby.Interval;
    Sorvik = volby.Sorvik;
    Sirka = volby.Sirka;
    ui.Image4->SetWidth(VelkostKarty * Sirka);
    // The surface as the new board drew it, with the white pen and brush the board set.
    canvas->Brush = stranou.Brush;
    canvas->Pen = stranou.Pen;
    canvas->Nahrad(std::move(naCisto));
    nova->Canvas = canvas;
    Plocha = std::move(nova);
    ZacniHru(false);
}

void TForm1::Image4MouseDown(Qt::MouseButton, Qt::MouseButtons Shift, int X, int Y)
{
    if (!Plocha || !(Shift & Qt::LeftButton))
        return;
    // The computer's cards are its own to turn.
    if (StranaNaTahu(KtoHra) == TStrana::Pocitac)
        return;
    UkazNaTahu(StranaNaTahu(KtoHra));
    Plocha->OtocKartu(IndexZoSuradnice(X), IndexZoSuradnice(Y));
    Timer1->SetEnabled(true);
}

void TForm1::Image4MouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    if (!Plocha)
        return;
    if (KtoHra) {
        if (Plocha->OtocEne())
            VyrovnajPar(TStrana::Hrac1);
        if (!KtoHra)
            UkazNaTahu(StranaNaTahu(KtoHra));
    }
    if (!KtoHra) {
        if (Hraci == 1) {
            KrokPC();
        } else {
            if (Plocha->OtocEne())
                VyrovnajPar(TStrana::Hrac2);
            if (KtoHra)
                UkazNaTahu(StranaNaTahu(KtoHra));
        }
    }
    if (Plocha->KoniecHry())
        ShowMessage(VysledokHry());
}
