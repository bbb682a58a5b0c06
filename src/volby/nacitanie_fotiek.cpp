#include "nacitanie_fotiek.h"

#include <QCoreApplication>
#include <QWidget>

namespace {
constexpr int kVlakien = 2;
constexpr int kDialogPo = 500; // ms
} // namespace

TNacitanieFotiek::TNacitanieFotiek(QWidget& okno, QStringList subory, std::function<void(TVysledok)> hotovo)
    : subory_(std::move(subory)),
      hotovo_(std::move(hotovo)),
      dialog_(QStringLiteral("Načítavajú sa fotky…"), QStringLiteral("Zrušiť"), 0, int(subory_.size()), &okno),
      fotky_(size_t(subory_.size())),
      chyby_(subory_.size())
{
    dialog_.setWindowTitle(QCoreApplication::applicationName());
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setAutoClose(false);
    dialog_.setAutoReset(false);
    dialog_.setMinimumDuration(kDialogPo);
    // "Zrušiť", Escape and the window's close button.
    connect(&dialog_, &QProgressDialog::canceled, this, &TNacitanieFotiek::Zrus);
    connect(&dialog_, &QDialog::rejected, this, &TNacitanieFotiek::Zrus);
    fond_.setMaxThreadCount(kVlakien);
    for (int k = 0; k < int(subory_.size()); ++k) {
        fond_.start([this, k, cesta = subory_[k], prestat = prestat_] {
            std::optional<vlastna::TFotka> fotka;
            QString chyba;
            if (!*prestat) {
                try {
                    fotka = vlastna::NacitajFotku(cesta);
                } catch (const vlastna::EChybaSady& e) {
                    chyba = e.Message();
                } catch (const std::bad_alloc&) {
                    chyba = QStringLiteral("Na fotky nestačí pamäť (Out of memory). Karty sa nezmenili.");
                }
            }
            // Queued to the window's thread; the destructor waits for this job before `this` goes.
            QMetaObject::invokeMethod(
                this, [this, k, fotka = std::move(fotka), chyba] { Prijmi(k, fotka, chyba); },
                Qt::QueuedConnection);
        });
    }
}

TNacitanieFotiek::~TNacitanieFotiek()
{
    *prestat_ = true;
    fond_.clear();
    fond_.waitForDone();
}

void TNacitanieFotiek::Zrus()
{
    zrusene_ = true;
    *prestat_ = true;
    dialog_.hide();
}

void TNacitanieFotiek::Prijmi(int k, std::optional<vlastna::TFotka> fotka, QString chyba)
{
    fotky_[size_t(k)] = std::move(fotka);
    chyby_[k] = chyba;
    // One failure ends the reading: the set is not made.
    if (!chyba.isEmpty())
        *prestat_ = true;
    if (++skoncenych_ < int(subory_.size())) {
        if (!zrusene_)
            dialog_.setValue(skoncenych_);
        return;
    }
    dialog_.hide();
    TVysledok vysledok;
    vysledok.Zrusene = zrusene_;
    for (const QString& c : chyby_)
        if (vysledok.Chyba.isEmpty())
            vysledok.Chyba = c;
    if (!vysledok.Zrusene && vysledok.Chyba.isEmpty())
        for (auto& f : fotky_)
            vysledok.Fotky.push_back(std::move(*f));
    // The last call: the owner may delete this object from here.
    hotovo_(std::move(vysledok));
}
