// "Uložiť hru" and "Nahrať hru". The file holds the window's game values in its first lines
// (see hraunit_subor.cpp); a load takes them only once the board has accepted the whole file.
// After a start-up whose pictures failed there is no board: nothing to save and nothing to load
// into, so both commands do nothing until "Nová hra" has built one.
#include "unit1.h"

#include <QCoreApplication>

// Save adds ".txt" to whatever it is given, so the name chosen in the dialog loses one such
// ending first: choosing a saved game listed under "Uložené hry (*.txt)" overwrites that very
// file. A name that is only ".txt" loses it too and comes back whole.
QString MenoUlozenia(const QString& zvolene)
{
    const QLatin1String txt(".txt");
    if (zvolene.endsWith(txt, Qt::CaseInsensitive))
        return zvolene.chopped(txt.size());
    return zvolene;
}

void TForm1::Button2Click()
{
    if (!Plocha || !SaveDialog1.Execute(this))
        return;
    Plocha->Save(MenoUlozenia(SaveDialog1.FileName), KtoHra, Skore1, Skore2, Hraci, Sorvik);
    ShowMessage(QCoreApplication::translate("TForm1", "Uloženie prebehlo úspešne"));
}

void TForm1::Button3Click()
{
    if (!Plocha || !OpenDialog1.Execute(this))
        return;
    const TLoad Nahranie = Plocha->Load(OpenDialog1.FileName);
    // Load has converted every one of these lines already; none can fail here.
    KtoHra = rtl::StrToBool(Nahranie[0]);
    Skore1 = rtl::StrToInt(Nahranie[1]);
    Skore2 = rtl::StrToInt(Nahranie[2]);
    Hraci = rtl::StrToInt(Nahranie[3]);
    Sirka = rtl::StrToInt(Nahranie[5]);
    Uroven = rtl::StrToInt(Nahranie[6]);
    ui.Image4->SetWidth(VelkostKarty * Sirka);
    // The pause comes from the file; the level gives only the seconds for a move.
    if (const auto narocnost = Narocnost(Uroven))
        Interval = narocnost->Interval;
    Sorvik = Nahranie[4];
    Cas = rtl::StrToInt(Nahranie[7]);
    Caption(ui.Label5, rtl::IntToStr(Skore1));
    Caption(ui.Label6, rtl::IntToStr(Skore2));
    UkazNaTahu(StranaNaTahu(KtoHra));
    ZacniHru(true);
}
