#include "zapisovac_vysledkov.h"

#include "rtl.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <chrono>

using vysledky::THra;
using vysledky::TZapis;
using vysledky::TZapisane;

namespace {
// While another program holds the file, a result is tried again this often, so that it is in
// the file a few seconds after the file is let go.
constexpr std::chrono::seconds kOpakovanie(3);
} // namespace

TZapisovacVysledkov::TZapisovacVysledkov(QObject* rodic, const QString& subor)
    : QObject(rodic), subor_(subor), vlakno_([this] { Pracuj(); })
{
}

TZapisovacVysledkov::~TZapisovacVysledkov()
{
    {
        const std::lock_guard zamok(mutex_);
        skonci_ = true;
    }
    zobud_.notify_one();
    vlakno_.join();
}

void TZapisovacVysledkov::Zapis(const THra& hra)
{
    {
        const std::lock_guard zamok(mutex_);
        cakajuce_.push_back(hra);
        znova_ = true;
    }
    zobud_.notify_one();
}

void TZapisovacVysledkov::Pracuj()
{
    std::unique_lock zamok(mutex_);
    for (;;) {
        zobud_.wait(zamok, [this] { return skonci_ || znova_; });
        const bool posledny = skonci_;
        znova_ = false;
        const int chyba = ZapisCakajuce(zamok);
        if (posledny)
            return;
        // Another program lets the file go in its own time; nothing else comes back by itself.
        if (chyba == ETIMEDOUT) {
            zobud_.wait_for(zamok, kOpakovanie, [this] { return skonci_ || znova_; });
            znova_ = true;
        }
    }
}

int TZapisovacVysledkov::ZapisCakajuce(std::unique_lock<std::mutex>& zamok)
{
    while (!cakajuce_.empty()) {
        const THra hra = cakajuce_.front();
        zamok.unlock();
        // What the game beat is of the games in the file just before its line.
        const auto pred = vysledky::SkupinaHry(vysledky::Zhrn(vysledky::Citaj(subor_)), hra);
        const vysledky::TRekord rekord = vysledky::NovyRekord(pred, hra);
        const TZapisane zapis = vysledky::Pridaj(subor_, hra);
        zamok.lock();
        // A later version's file is never written: trying again would change nothing.
        if (zapis.Stav != TZapis::Chyba)
            cakajuce_.pop_front();
        QMetaObject::invokeMethod(this, [this, hra, rekord, zapis] {
            if (zapis.Stav == TZapis::Zapisane) {
                ohlasene_ = false;
                emit Zapisana(hra, rekord);
            }
            Nezapisana(zapis);
        }, Qt::QueuedConnection);
        if (zapis.Stav == TZapis::Chyba)
            return zapis.Chyba;
    }
    return 0;
}

void TZapisovacVysledkov::Nezapisana(const TZapisane& zapis)
{
    if (!zapis.Odlozeny.isEmpty())
        emit Oznam(QCoreApplication::translate("Pristupnost", "Súbor výsledkov bol poškodený. Je odložený ako %1 a výsledky idú do nového.")
                       .arg(QFileInfo(zapis.Odlozeny).fileName()));
    if (zapis.Stav == TZapis::Zapisane || ohlasene_)
        return;
    ohlasene_ = true;
    if (zapis.Stav == TZapis::NovsiaVerzia)
        emit Oznam(QCoreApplication::translate("Pristupnost", "Výsledok sa nezapísal: výsledky zapísala novšia verzia hry."));
    else if (zapis.Chyba == ETIMEDOUT)
        emit Oznam(QCoreApplication::translate("Pristupnost", "Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program."));
    else
        emit Oznam(QCoreApplication::translate("Pristupnost", "Výsledok sa zatiaľ nepodarilo zapísať: %1.").arg(rtl::SpravaSuboru(zapis.Chyba, true)));
}
