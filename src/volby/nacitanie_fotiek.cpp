#include "nacitanie_fotiek.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
constexpr int kNaraz = 2;
constexpr int kDialogPo = 500; // ms
} // namespace

TNacitanieFotiek::TNacitanieFotiek(QWidget& okno, QStringList subory, QString pas, QString nahlad, TZloz zloz,
                                   std::function<void(TVysledok)> hotovo)
    : subory_(std::move(subory)),
      pas_(std::move(pas)),
      nahlad_(std::move(nahlad)),
      zloz_(std::move(zloz)),
      hotovo_(std::move(hotovo)),
      dialog_(QString(), QCoreApplication::translate("TVlastneFotky", "Zrušiť"), 0, int(subory_.size()), &okno),
      dekodovania_(size_t(subory_.size())),
      fotky_(size_t(subory_.size()))
{
    dialog_.setWindowTitle(QCoreApplication::applicationName());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setMinimumDuration(kDialogPo);
    // The dialog's timer starts only at its minimum value: from now, whatever the order in which
    // the photos end. Its bar moves only once it shows (eventFilter), or Qt would show it early
    // whenever the first photos end quickly.
    dialog_.setValue(0);
    dialog_.installEventFilter(this);
    UkazPocet();
    // "Zrušiť", Escape and the window's close button.
    connect(&dialog_, &QProgressDialog::canceled, this, &TNacitanieFotiek::Zrus);
    connect(&dialog_, &QDialog::rejected, this, &TNacitanieFotiek::Zrus);
    zapisovatel_.setMaxThreadCount(1);
    while (bezi_ < kNaraz && spustenych_ < int(subory_.size()))
        ZacniDalsiu();
}

TNacitanieFotiek::~TNacitanieFotiek()
{
    *zrusene_ = true;
    dekodovania_.clear();
    zapisovatel_.waitForDone();
}

void TNacitanieFotiek::ZacniDalsiu()
{
    const int k = spustenych_++;
    ++bezi_;
    dekodovania_[size_t(k)] = std::make_unique<vlastna::TDekodovanie>(subory_[k]);
    connect(dekodovania_[size_t(k)].get(), &vlastna::TDekodovanie::hotovo, this, [this, k] { Prijmi(k); });
}

void TNacitanieFotiek::Zrus()
{
    if (skoncene_)
        return;
    // The decoders go now; a writing still waiting for the lock or not yet chosen ends too,
    // within one look at the lock (50 ms). One past its choice has written its set, which the
    // owner then shows.
    *zrusene_ = true;
    for (auto& d : dekodovania_)
        if (d)
            d->Zastav();
    zapisovatel_.waitForDone();
    TVysledok vysledok;
    vysledok.Zrusene = true;
    Skonci(std::move(vysledok));
}

void TNacitanieFotiek::Prijmi(int k)
{
    if (skoncene_)
        return;
    --bezi_;
    try {
        fotky_[size_t(k)] = dekodovania_[size_t(k)]->Vysledok();
    } catch (const vlastna::EChybaSady& e) {
        // One photo refused ends the reading: the set is not made.
        for (auto& d : dekodovania_)
            if (d)
                d->Zastav();
        TVysledok vysledok;
        vysledok.Chyba = e.Message();
        Skonci(std::move(vysledok));
        return;
    }
    dekodovania_[size_t(k)]->deleteLater();
    dekodovania_[size_t(k)].release();
    ++precitanych_;
    if (spustenych_ < int(subory_.size()))
        ZacniDalsiu();
    if (precitanych_ == int(subory_.size()))
        Zapis();
    // Last: once the dialog shows, a new value lets the window's events run.
    UkazPocet();
}

void TNacitanieFotiek::Zapis()
{
    std::vector<vlastna::TFotka> fotky;
    for (auto& f : fotky_)
        fotky.push_back(std::move(*f));
    TVysledok vysledok;
    vysledok.Pocet = int(fotky.size());
    std::shared_ptr<const vlastna::TSada> sada;
    try {
        sada = std::make_shared<const vlastna::TSada>(zloz_(fotky));
    } catch (const vlastna::EChybaSady& e) {
        vysledok.Chyba = e.Message();
        Skonci(std::move(vysledok));
        return;
    }
    zapisovatel_.start([this, sada, vysledok, pas = pas_, nahlad = nahlad_, zrusene = zrusene_]() mutable {
        try {
            vlastna::UlozSadu(pas, nahlad, *sada, zrusene.get());
        } catch (const vlastna::EChybaSady& e) {
            vysledok.Chyba = e.Message();
        } catch (const std::bad_alloc&) {
            vysledok.Chyba = QCoreApplication::translate("TVlastneFotky", "Na vlastné karty nestačí pamäť (Out of memory). Karty sa nezmenili.");
        }
        // Queued to the window's thread; the destructor waits for this job before `this` goes.
        QMetaObject::invokeMethod(this, [this, vysledok] { Skonci(vysledok); }, Qt::QueuedConnection);
    });
}

void TNacitanieFotiek::Skonci(TVysledok vysledok)
{
    if (skoncene_)
        return;
    skoncene_ = true;
    // Its timer too, or a dialog not yet shown would show under the message that follows.
    dialog_.reset();
    dialog_.hide();
    dvere_.reset();
    // The last call: the owner may delete this object from here.
    hotovo_(std::move(vysledok));
}

void TNacitanieFotiek::UkazPocet()
{
    if (skoncene_)
        return;
    dialog_.setLabelText(precitanych_ < int(subory_.size())
                             ? QCoreApplication::translate("TVlastneFotky", "Načítavajú sa fotky: %1 z %2 hotových.").arg(precitanych_).arg(subory_.size())
                             : QCoreApplication::translate("TVlastneFotky", "Zapisujú sa vlastné karty…"));
    if (precitanych_ > 0 && dialog_.isVisible())
        dialog_.setValue(precitanych_);
}

bool TNacitanieFotiek::eventFilter(QObject* objekt, QEvent* udalost)
{
    if (objekt == &dialog_ && udalost->type() == QEvent::Show && precitanych_ > 0)
        QMetaObject::invokeMethod(this, [this] { UkazPocet(); }, Qt::QueuedConnection);
    return false;
}
