/*
 * Lets the player replace a slot's card pictures with photos, or bring the standard ones back,
 * from a menu on the slot's picture and radio button. VlastneFotky collects enough files through
 * VyberFotky and starts a TNacitanieFotiek, which calls ZlozZFotiek to compose the set and Dokonci
 * when it ends; Dokonci and PovodneObrazky then refresh the slot through UkazSadu. The number
 * `sada` indexes both `sloty_` and SadyKariet(), so the two must keep the same order. While
 * `nacitanie_` is set, no second reading starts.
 */
#include "vlastne_fotky.h"

#include "dialogy.h"
#include "dvere.h"
#include "mena_kariet.h"
#include "mierka.h"
#include "nahrada.h"
#include "obrazok.h"
#include "ponuka.h"
#include "priecinok.h"
#include "priecinok_hraca.h"
#include "sady_kariet.h"
#include "texty.h"
#include "vlastna_sada.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>

namespace {
// When set, VyberFotky calls this in place of the file dialog.
TNahrada<std::optional<QStringList>(const QStringList&)> nahradaVyberu;

// The folder of the last choice accepted in the dialog, kept while the program runs and empty
// until then.
QString& PoslednyPriecinokFotiek()
{
    static QString p;
    return p;
}

// "1 obrázok", "3 obrázky", "7 obrázkov".
QString Obrazky(int pocet)
{
    return QCoreApplication::translate("TVlastneFotky", "%n obrázkov", nullptr, pocet);
}

// The slot's standard strip lies in the current folder, beside the program's other pictures.
QString StandardnyPas(const QString& pas)
{
    // A strip not found still gives an absolute path, so the failure comes up where the strip is
    // read.
    const QString nazov = rtl::NajdiVPriecinku(QStringLiteral("."), pas);
    return QDir::current().absoluteFilePath(nazov.isEmpty() ? pas : nazov);
}

// The set of the photos read, filled up from the slot's standard strip. A standard strip that
// cannot be read is a failure of the making, in the run time's words.
vlastna::TSada ZlozZFotiek(const QString& pas, const std::vector<vlastna::TFotka>& fotky)
{
    // A full set has no gap to fill, so the standard strip is not read and cannot fail the making.
    if (int(fotky.size()) >= vlastna::kNajviacFotiek)
        return vlastna::ZlozSadu(fotky, QImage(), QImage(), {});
    const QString standard = StandardnyPas(pas);
    try {
        const TPas dvojity = NacitajPas(standard, 2);
        QStringList mena;
        for (int k = 0; k < vlastna::kNajviacFotiek; ++k)
            mena << MenoTvare(standard, k);
        // The double-size strip is passed on only if NacitajPas really gave scale 2; otherwise an
        // empty image stands for it.
        return vlastna::ZlozSadu(fotky, rtl::NacitajBmp(standard),
                                 dvojity.Mierka == 2 ? dvojity.Obrazok : QImage(), mena);
    } catch (const rtl::Exception& e) {
        // Rethrown as EChybaSady because that is the type TNacitanieFotiek::Zapis catches around
        // this call; its message becomes the result's Chyba.
        throw vlastna::EChybaSady(QCoreApplication::translate("TVlastneFotky", "Pôvodné obrázky, ktoré doplnia vlastné karty, sa "
                                                 "nedajú prečítať (%1). Karty sa nezmenili.")
                                      .arg(e.Message()));
    }
}

// The tooltip of each card-set picture and radio button, which tells of their menu.
QString RadaPonuky()
{
    return QCoreApplication::translate("TVlastneFotky", "Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné fotky…“, "
                                       "„Pôvodné obrázky“ a „Obrázok a slovo“.");
}
} // namespace

QString PriecinokFotiek()
{
    // The last folder used wins, then the system's pictures folder if it exists, then
    // PociatocnyPriecinok.
    if (!PoslednyPriecinokFotiek().isEmpty())
        return PoslednyPriecinokFotiek();
    const QString obrazky = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(obrazky).isDir() ? obrazky : PociatocnyPriecinok();
}

std::optional<QStringList> VyberFotky(QWidget* rodic, const QStringList& uz)
{
    // Stays empty on a cancel, and the function then returns nullopt even if `uz` holds files:
    // cancelling a later round drops the earlier choices too.
    std::optional<QStringList> vybrane;
    if (nahradaVyberu) {
        vybrane = okno::ZaDvermi([&uz] { return nahradaVyberu(uz); });
    } else {
        QFileDialog dialog(rodic);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters({QCoreApplication::translate("TVlastneFotky", "Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)"),
                               QCoreApplication::translate("TVlastneFotky", "Všetky súbory (*)")});
        if (!uz.isEmpty())
            dialog.setWindowTitle(QCoreApplication::translate("TVlastneFotky", "Vlastné fotky: vybraté %1, pridajte ďalšie")
                                      .arg(Obrazky(int(uz.size()))));
        dialog.setDirectory(PriecinokFotiek());
        if (okno::Otvor(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            vybrane = dialog.selectedFiles();
            // Remembered only on acceptance, so a cancelled dialog does not move the next one's
            // starting folder.
            PoslednyPriecinokFotiek() = QFileInfo(vybrane->constFirst()).absolutePath();
        }
    }
    if (!vybrane || vybrane->isEmpty())
        return std::nullopt;
    // The earlier files come first and a path chosen twice counts once: a, b and then b, c give a,
    // b, c. The caller's minimum is thus checked against different paths.
    QStringList vsetky = uz + *vybrane;
    vsetky.removeDuplicates();
    return vsetky;
}

void SetNahradaVyberuFotiek(NahradaVyberuFotiek nahrada)
{
    nahradaVyberu.Nastav(std::move(nahrada));
}

QImage NahladSady(const TSadaKariet& sada, qreal pomer)
{
    // An empty path means the slot has no preview of its own, and the standard one is used, as it
    // is when reading the player's preview fails.
    const QString vlastny = vlastna::CestaNahladu(sada.Pas, sada.Nahlad);
    if (!vlastny.isEmpty()) {
        try {
            return ObrazokPrePomer(vlastny, pomer);
        } catch (const rtl::Exception&) {
            // A preview the player's folder spoilt is no reason to lose the window.
        }
    }
    return ObrazokPrePomer(sada.Nahlad, pomer);
}

QPixmap NahladNaStitok(const TSadaKariet& sada, const QLabel& nahlad)
{
    const qreal pomer = nahlad.devicePixelRatioF();
    // The preview is scaled against a label 100 wide: a label of 150 on a screen of ratio 2 gives
    // 1.5 here and asks for a picture at 3. The qMax keeps the scale above zero for a label with
    // no width yet.
    const qreal zvacsenie = qMax(1, nahlad.width()) / 100.0;
    QPixmap obraz = QPixmap::fromImage(NahladSady(sada, pomer * zvacsenie));
    // Only the screen's ratio is set, not the label's enlargement, so the larger picture also
    // shows larger.
    obraz.setDevicePixelRatio(pomer);
    return obraz;
}

QString SpravaMaloFotiek(int pocet)
{
    // Meant for a `pocet` below kNajmenejFotiek, as the loop in VlastneFotky ensures; otherwise
    // the last number would be zero or negative.
    return QCoreApplication::translate("TVlastneFotky", "Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.")
        .arg(Obrazky(vlastna::kNajmenejFotiek), Obrazky(pocet),
             Obrazky(vlastna::kNajmenejFotiek - pocet));
}

QString SpravaHotovo(int pocet, const QStringList& vynechane)
{
    QString plochy;
    // A board needs two faces for each unit of its width: 18 for 9 × 4, 14 for 7 × 4. With 16
    // photos the first test fails and the second holds, so only the widest board is said to need
    // standard pictures.
    if (pocet >= 18)
        plochy = QCoreApplication::translate("TVlastneFotky", "Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.");
    else if (pocet >= 14)
        plochy = QCoreApplication::translate("TVlastneFotky", "Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 "
                                "doplnia karty pôvodné obrázky.");
    else
        plochy = QCoreApplication::translate("TVlastneFotky", "Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 "
                                "doplnia karty pôvodné obrázky.");
    const QString sprava = QCoreApplication::translate("TVlastneFotky", "Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.")
                               .arg(Obrazky(pocet), plochy);
    if (vynechane.isEmpty())
        return sprava;
    // The first few by name; a list of a hundred would bury the message.
    constexpr int kMenujeSa = 5;
    QStringList mena;
    for (const QString& f : vynechane.mid(0, kMenujeSa))
        mena << QCoreApplication::translate("TVlastneFotky", "„%1“").arg(rtl::Citat(QFileInfo(f).fileName()));
    // With 8 files left out, five are named and this adds the other 3 as a number.
    if (vynechane.size() > kMenujeSa)
        mena << QCoreApplication::translate("TVlastneFotky", "a %1 ďalších").arg(vynechane.size() - kMenujeSa);
    // The names are put in last, so a file name containing something like %1 is not taken for a
    // place to fill.
    return sprava + QCoreApplication::translate("TVlastneFotky", " Karty majú miesto najviac pre %1 fotiek, a tak sa vynechali tie, "
                                   "ktoré sú podľa mena posledné: %2.")
                        .arg(vlastna::kNajviacFotiek)
                        .arg(mena.join(QStringLiteral(", ")));
}

QString OtazkaPovodne()
{
    return QCoreApplication::translate("TVlastneFotky", "Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. "
                          "Zmazať ich?");
}

TVlastneFotky::TVlastneFotky(QWidget& okno, std::vector<TSlotSady> sloty)
    : QObject(&okno), okno_(okno), sloty_(std::move(sloty))
{
    for (int sada = 0; sada < int(sloty_.size()); ++sada)
        for (QWidget* ovladac : {static_cast<QWidget*>(sloty_[size_t(sada)].Volba),
                                 static_cast<QWidget*>(sloty_[size_t(sada)].Nahlad)}) {
            PridajPonuku(ovladac, [this, sada](QPoint kde) { Ponuka(sada, kde); });
            ovladac->setToolTip(RadaPonuky());
        }
    // Without the player's folder, one failed look at it is all the start pays.
    if (!QFileInfo::exists(hrac::Priecinok()))
        return;
    // Only slots with a set of their own are redrawn; the others keep the picture and accessible
    // name they came with.
    for (int sada = 0; sada < int(sloty_.size()); ++sada)
        if (vlastna::JeVlastna(SadyKariet()[sada].Pas))
            UkazSadu(sada);
}

QMenu* TVlastneFotky::Ponuka(int sada, QPoint kde)
{
    // Built anew at each opening, so its entries fit the slot's present state. It deletes itself
    // on closing, so the returned pointer must not be used after that.
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    ponuka->addAction(QCoreApplication::translate("TVlastneFotky", "Vlastné fotky…"), this,
                      [this, sada] { okno::Prikaz(this, [this, sada] { VlastneFotky(sada); }); });
    if (vlastna::JeVlastna(SadyKariet()[sada].Pas))
        ponuka->addAction(QCoreApplication::translate("TVlastneFotky", "Pôvodné obrázky"), this,
                          [this, sada] { okno::Prikaz(this, [this, sada] { PovodneObrazky(sada); }); });
    // The owner's own entries, if it gave a function for them, go below the slot's.
    if (doplnok_)
        doplnok_(*ponuka);
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVlastneFotky::VlastneFotky(int sada)
{
    if (nacitanie_)
        return;
    std::optional<QStringList> subory = VyberFotky(&okno_);
    // Too few files bring the message and then the dialog again, with the files so far handed back
    // so that the choices add up. A cancel leaves `subory` empty and ends the loop.
    while (subory && subory->size() < vlastna::kNajmenejFotiek) {
        ShowMessage(SpravaMaloFotiek(int(subory->size())));
        subory = VyberFotky(&okno_, *subory);
    }
    if (!subory)
        return;
    const QStringList vybrane = vlastna::PoradieFotiek(*subory);
    // Taking the rest with mid relies on PoradieFotiek returning the front part of ZoradFotky's
    // order; if the two orders differed, the wrong files would be reported as left out.
    const QStringList vynechane = vlastna::ZoradFotky(*subory).mid(vybrane.size());
    const TSadaKariet& riadok = SadyKariet()[sada];
    nacitanie_ = new TNacitanieFotiek(
        okno_, vybrane, riadok.Pas, riadok.Nahlad,
        [pas = riadok.Pas](const std::vector<vlastna::TFotka>& fotky) { return ZlozZFotiek(pas, fotky); },
        [this, sada, vynechane](TNacitanieFotiek::TVysledok v) { Dokonci(sada, vynechane, std::move(v)); });
    nacitanie_->setParent(this);
}

// The set is written, or the failure told. The reading's door stays shut until the message is
// closed.
void TVlastneFotky::Dokonci(int sada, QStringList vynechane, TNacitanieFotiek::TVysledok vysledok)
{
    // Deleted once this call has returned to the event loop.
    nacitanie_->deleteLater();
    // Clears the pointer on each way out, and only after the message is closed, so VlastneFotky
    // starts no new reading while the message shows.
    const auto koniec = qScopeGuard([this] { nacitanie_ = nullptr; });
    // A cancel that came once the set was chosen keeps the new set: the preview shows which.
    if (vysledok.Zrusene) {
        UkazSadu(sada);
        return;
    }
    if (!vysledok.Chyba.isEmpty()) {
        // A failure leaves the preview as it was.
        ShowMessage(vysledok.Chyba);
        return;
    }
    UkazSadu(sada);
    ShowMessage(SpravaHotovo(vysledok.Pocet, vynechane));
}

void TVlastneFotky::PovodneObrazky(int sada)
{
    if (!Otazka(OtazkaPovodne()))
        return;
    try {
        vlastna::ZmazSadu(SadyKariet()[sada].Pas, SadyKariet()[sada].Nahlad);
    } catch (const vlastna::EChybaSady& e) {
        ShowMessage(e.Message());
    }
    // Runs after a failure as well, so the preview and name follow what the slot holds now, not
    // what was asked for.
    UkazSadu(sada);
}

// The preview, and the name a screen reader gives the slot's picture and radio button.
void TVlastneFotky::UkazSadu(int sada)
{
    const TSlotSady& slot = sloty_[size_t(sada)];
    const TSadaKariet& riadok = SadyKariet()[sada];
    slot.Nahlad->setPixmap(NahladNaStitok(riadok, *slot.Nahlad));
    PomenujSadu(sada);
}

// Kept apart from UkazSadu because a change of language needs new texts only, without reading the
// preview pictures again.
void TVlastneFotky::PomenujSadu(int sada)
{
    const TSlotSady& slot = sloty_[size_t(sada)];
    const TSadaKariet& riadok = SadyKariet()[sada];
    const QString meno = vlastna::JeVlastna(riadok.Pas) ? QCoreApplication::translate("TVlastneFotky", "Vlastné fotky") : MenoSady(riadok.Pas);
    slot.Volba->setAccessibleName(meno);
    slot.Nahlad->setAccessibleName(meno);
    for (QWidget* ovladac : {static_cast<QWidget*>(slot.Volba), static_cast<QWidget*>(slot.Nahlad)})
        ovladac->setToolTip(RadaPonuky());
}

// The window's children hear of a new language with it.
bool TVlastneFotky::event(QEvent* udalost)
{
    if (udalost->type() == QEvent::LanguageChange)
        for (int sada = 0; sada < int(sloty_.size()); ++sada)
            PomenujSadu(sada);
    return QObject::event(udalost);
}
