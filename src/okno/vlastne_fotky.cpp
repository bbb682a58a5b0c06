/*
 * Turns a slot of the card-set table into a set made of the player's own photos, and back again.
 * The constructor puts an event filter on the slots' radio buttons and previews; a context-menu
 * event or Shift+F10 there opens Ponuka, whose entries run VlastneFotky or PovodneObrazky through
 * okno::Prikaz. The first picks files, orders them, composes a set and stores it; the second
 * deletes it. Both then redraw the slot with UkazSadu and emit SadaZmenena. One index `sada`
 * serves both okno_.SlotySad() and SadyKariet(), so the two lists must keep the same order.
 */
#include "vlastne_fotky.h"

#include "dialogy.h"
#include "dvere.h"
#include "mena_kariet.h"
#include "mierka.h"
#include "obrazok.h"
#include "priecinok.h"
#include "sady_kariet.h"
#include "unit1.h"
#include "vlastna_sada.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QPixmap>

namespace {
// Returned by reference so that SetNahradaVyberuFotiek can assign through it; while the function
// is empty, VyberFotky shows the real dialog.
std::function<std::optional<QStringList>()>& NahradaVyberu()
{
    static std::function<std::optional<QStringList>()> f;
    return f;
}

// Kept for the run of the program and empty until a dialog has been accepted.
QString& PoslednyPriecinokFotiek()
{
    static QString p;
    return p;
}

// "1 obrázok", "3 obrázky", "7 obrázkov".
QString Obrazky(int pocet)
{
    if (pocet == 1)
        return QStringLiteral("1 obrázok");
    if (pocet >= 2 && pocet <= 4)
        return QStringLiteral("%1 obrázky").arg(pocet);
    // Zero ends here as well as five and more: "0 obrázkov".
    return QStringLiteral("%1 obrázkov").arg(pocet);
}

// The slot's standard strip lies in the current folder, beside the program's other pictures.
QString StandardnyPas(const QString& pas)
{
    const QString nazov = rtl::NajdiVPriecinku(QStringLiteral("."), pas);
    // If the search finds no name, the path is built from `pas` as given, so the caller gets an
    // absolute path either way.
    return QDir::current().absoluteFilePath(nazov.isEmpty() ? pas : nazov);
}

vlastna::TSada ZlozZFotiek(const QString& pas, const QStringList& subory)
{
    std::vector<vlastna::TFotka> fotky;
    for (const QString& subor : subory)
        fotky.push_back(vlastna::NacitajFotku(subor));
    // A full set of photos needs nothing from the standard strip, so the strip is not even read.
    if (int(fotky.size()) >= vlastna::kNajviacFotiek)
        return vlastna::ZlozSadu(fotky, QImage(), QImage(), {});
    const QString standard = StandardnyPas(pas);
    // The standard strip fills the places the photos leave. The double-size picture is passed on
    // only when a strip of scale 2 was really returned; otherwise an empty image stands for
    // "none".
    const TPas dvojity = NacitajPas(standard, 2);
    QStringList mena;
    for (int k = 0; k < vlastna::kNajviacFotiek; ++k)
        mena << MenoTvare(standard, k);
    return vlastna::ZlozSadu(fotky, rtl::NacitajBmp(standard),
                             dvojity.Mierka == 2 ? dvojity.Obrazok : QImage(), mena);
}

// Holds the wait cursor for a scope. Qt keeps override cursors on a stack, so each set needs
// exactly one restore; a copy would restore twice, hence no copying.
class CakaciKurzor {
public:
    CakaciKurzor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CakaciKurzor() { QApplication::restoreOverrideCursor(); }
    CakaciKurzor(const CakaciKurzor&) = delete;
    CakaciKurzor& operator=(const CakaciKurzor&) = delete;
};
} // namespace

std::optional<QStringList> VyberFotky(QWidget* rodic)
{
    // The replacement answers in place of the dialog and leaves the remembered folder alone.
    if (const auto& f = NahradaVyberu())
        return f();
    QFileDialog dialog(rodic);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters({QStringLiteral("Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff)"),
                           QStringLiteral("Všetky súbory (*)")});
    dialog.setDirectory(PoslednyPriecinokFotiek().isEmpty() ? PociatocnyPriecinok()
                                                            : PoslednyPriecinokFotiek());
    if (okno::Otvor(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Remembered only after an accepted choice, so a cancelled dialog does not move the next one.
    PoslednyPriecinokFotiek() = QFileInfo(dialog.selectedFiles().constFirst()).absolutePath();
    return dialog.selectedFiles();
}

// Setting an empty function brings the file dialog back.
void SetNahradaVyberuFotiek(std::function<std::optional<QStringList>()> nahrada)
{
    NahradaVyberu() = std::move(nahrada);
}

QImage NahladSady(const TSadaKariet& sada, qreal pomer)
{
    const QString vlastny = vlastna::CestaNahladu(sada.Pas, sada.Nahlad);
    if (!vlastny.isEmpty()) {
        try {
            return ObrazokPrePomer(vlastny, pomer);
        } catch (const rtl::Exception&) {
            // A preview the player's folder spoilt is no reason to lose the window.
        }
    }
    // Reached in two ways: the slot has no preview of the player's, or reading it threw.
    return ObrazokPrePomer(sada.Nahlad, pomer);
}

QString SpravaMaloFotiek(int pocet)
{
    // Expects `pocet` below the minimum, or the last number would be zero or negative. With a
    // minimum of 10 and 7 chosen, the three parts read "10 obrázkov", "7 obrázkov" and "3
    // obrázky".
    return QStringLiteral("Vlastné karty potrebujú aspoň %1. Vybrali ste %2, vyberte ešte %3.")
        .arg(Obrazky(vlastna::kNajmenejFotiek), Obrazky(pocet),
             Obrazky(vlastna::kNajmenejFotiek - pocet));
}

QString SpravaHotovo(int pocet)
{
    QString plochy;
    // A board needs one picture for each pair: 5 × 4 is 20 cards and 10 pictures, 7 × 4 is 28 and
    // 14, 9 × 4 is 36 and 18. So 16 photos fill the first two boards and fall short on the third.
    // The last branch relies on VlastneFotky having refused fewer than the minimum.
    if (pocet >= 18)
        plochy = QStringLiteral("Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.");
    else if (pocet >= 14)
        plochy = QStringLiteral("Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 "
                                "doplnia karty pôvodné obrázky.");
    else
        plochy = QStringLiteral("Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 "
                                "doplnia karty pôvodné obrázky.");
    return QStringLiteral("Vlastné karty z %1 sú hotové. %2 Použijú sa od najbližšej novej hry.")
        .arg(Obrazky(pocet), plochy);
}

TVlastneFotky::TVlastneFotky(TForm1& okno) : QObject(&okno), okno_(okno)
{
    const std::vector<TForm1::TSlotSady> sloty = okno_.SlotySad();
    for (const TForm1::TSlotSady& slot : sloty) {
        slot.Volba->installEventFilter(this);
        slot.Nahlad->installEventFilter(this);
    }
    // Without the player's folder, one failed look at it is all the start pays.
    if (!QFileInfo::exists(rtl::PriecinokHraca()))
        return;
    // Only slots holding a set of the player's are redrawn; the others keep the preview the window
    // gave them.
    for (int sada = 0; sada < int(sloty.size()); ++sada)
        if (vlastna::JeVlastna(SadyKariet()[sada].Pas))
            UkazSadu(sada);
}

// The slot of the radio button or preview `objekt`; -1 for any other object.
int TVlastneFotky::SadaOvladaca(QObject* objekt) const
{
    const std::vector<TForm1::TSlotSady> sloty = okno_.SlotySad();
    for (int sada = 0; sada < int(sloty.size()); ++sada)
        if (objekt == sloty[sada].Volba || objekt == sloty[sada].Nahlad)
            return sada;
    return -1;
}

// A right click and the Menu key come as a context-menu event; Shift+F10 as a plain key, which
// only the radio buttons, holding the focus, receive. From the keyboard the menu opens below the
// control, where the focus is.
bool TVlastneFotky::eventFilter(QObject* objekt, QEvent* udalost)
{
    // The type is tested first, so the many other events of these controls never cost a slot
    // lookup.
    if (udalost->type() != QEvent::ContextMenu && udalost->type() != QEvent::KeyPress)
        return false;
    auto* ovladac = qobject_cast<QWidget*>(objekt);
    const int sada = SadaOvladaca(objekt);
    if (!ovladac || sada < 0)
        return false;
    const QPoint podOvladacom = ovladac->mapToGlobal(QPoint(0, ovladac->height()));
    if (udalost->type() == QEvent::ContextMenu) {
        const auto* menu = static_cast<QContextMenuEvent*>(udalost);
        // Only a mouse request carries a useful pointer position; for other reasons the menu goes
        // to the control's lower left corner.
        Ponuka(sada, menu->reason() == QContextMenuEvent::Mouse ? menu->globalPos() : podOvladacom);
        return true;
    }
    if (udalost->type() == QEvent::KeyPress) {
        const auto* klaves = static_cast<QKeyEvent*>(udalost);
        // The modifiers must be Shift alone: Ctrl+Shift+F10 passes through to the control.
        if (klaves->key() == Qt::Key_F10 && klaves->modifiers() == Qt::ShiftModifier) {
            Ponuka(sada, podOvladacom);
            return true;
        }
    }
    return false;
}

// The menu deletes itself when closed, so the returned pointer must not be used after that. It is
// built anew each time, and so its second entry follows the slot's present state.
QMenu* TVlastneFotky::Ponuka(int sada, QPoint kde)
{
    auto* ponuka = new QMenu(&okno_);
    ponuka->setAttribute(Qt::WA_DeleteOnClose);
    // The slot number is captured by value because the action fires after this method's local
    // variables may be gone.
    ponuka->addAction(QStringLiteral("Vlastné fotky…"), this,
                      [this, sada] { okno::Prikaz(this, [this, sada] { VlastneFotky(sada); }); });
    if (vlastna::JeVlastna(SadyKariet()[sada].Pas))
        ponuka->addAction(QStringLiteral("Pôvodné obrázky"), this,
                          [this, sada] { okno::Prikaz(this, [this, sada] { PovodneObrazky(sada); }); });
    okno::Otvor(*ponuka, kde);
    return ponuka;
}

void TVlastneFotky::VlastneFotky(int sada)
{
    const std::optional<QStringList> subory = VyberFotky(&okno_);
    if (!subory)
        return;
    // Checked before any photo is read, so too small a choice costs only a message.
    if (subory->size() < vlastna::kNajmenejFotiek) {
        ShowMessage(SpravaMaloFotiek(int(subory->size())));
        return;
    }
    const QStringList vybrane = vlastna::PoradieFotiek(*subory);
    const TSadaKariet& riadok = SadyKariet()[sada];
    try {
        // Lives only inside the try block: the normal cursor is back before either the error
        // message or the closing one appears.
        const CakaciKurzor kurzor;
        // The set is composed completely before UlozSadu is entered, so an error while reading a
        // photo stores nothing.
        vlastna::UlozSadu(riadok.Pas, riadok.Nahlad, ZlozZFotiek(riadok.Pas, vybrane));
    } catch (const vlastna::EChybaSady& e) {
        ShowMessage(e.Message());
        return;
    }
    UkazSadu(sada);
    emit SadaZmenena(sada);
    ShowMessage(SpravaHotovo(int(vybrane.size())));
}

void TVlastneFotky::PovodneObrazky(int sada)
{
    try {
        vlastna::ZmazSadu(SadyKariet()[sada].Pas, SadyKariet()[sada].Nahlad);
    } catch (const vlastna::EChybaSady& e) {
        ShowMessage(e.Message());
    }
    // Runs after a failed delete too: UkazSadu asks again what the slot holds, so the window shows
    // the state as it is now.
    UkazSadu(sada);
    emit SadaZmenena(sada);
}

// The preview, and the name a screen reader gives the slot's picture and radio button.
void TVlastneFotky::UkazSadu(int sada)
{
    const TForm1::TSlotSady slot = okno_.SlotySad()[sada];
    const TSadaKariet& riadok = SadyKariet()[sada];
    // The window's pixel ratio goes along so that the preview suits the screen's scale.
    slot.Nahlad->setPixmap(QPixmap::fromImage(NahladSady(riadok, okno_.devicePixelRatioF())));
    const QString meno = vlastna::JeVlastna(riadok.Pas) ? QStringLiteral("Vlastné fotky") : riadok.Meno;
    slot.Volba->setAccessibleName(meno);
    slot.Nahlad->setAccessibleName(meno);
}
