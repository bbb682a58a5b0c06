// The photos of a new card set read and the set written, off the window's thread, while the
// window stays painted and answering. Each photo is decoded in a process of its own
// (vlastna_sada_dekoder.h), two at a time (the machine's cores), so that whatever the files are,
// the game's own memory stays bounded. The set is composed on the window's thread and written on
// a thread of its own: the folder's lock may be held a while by another game. For as long as all
// this runs it holds the door (dvere.h): the command gate is shut and the move clock stands
// still. Half a second after it starts, a progress dialog shows, window-modal, with the count of
// photos read; its "Zrušiť", and the window's close, kill the decoders at once and keep the
// earlier set, unless the writing had already made the new set the slot's choice. The first
// photo refused ends the reading.
#pragma once

#include "dvere.h"
#include "vlastna_sada.h"
#include "vlastna_sada_dekoder.h"

#include <QObject>
#include <QProgressDialog>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

class TNacitanieFotiek : public QObject {
    Q_OBJECT
public:
    struct TVysledok {
        int Pocet = 0;     // the photos of the set written
        QString Chyba;     // the message of the photo refused, or of the writing that failed
        bool Zrusene = false;
    };
    // Makes the set of the photos read, in the order of the files; on the window's thread. It
    // may throw EChybaSady.
    using TZloz = std::function<vlastna::TSada(const std::vector<vlastna::TFotka>&)>;
    // Starts reading `subory` for the slot of strip `pas` and preview `nahlad`; `hotovo` is
    // called once on the window's thread when the set is written, refused or cancelled, and the
    // object may then be deleted.
    TNacitanieFotiek(QWidget& okno, QStringList subory, QString pas, QString nahlad, TZloz zloz,
                     std::function<void(TVysledok)> hotovo);
    // Kills the decoders still running; waits for the writing, which a cancel ends early.
    ~TNacitanieFotiek() override;

    // "Zrušiť" of the progress dialog.
    void Zrus();
    QProgressDialog& Dialog() { return dialog_; }

private:
    void ZacniDalsiu();
    void Prijmi(int k);
    void Zapis();
    void Skonci(TVysledok vysledok);
    void UkazPocet();

    bool eventFilter(QObject* objekt, QEvent* udalost) override;

    // Open again once the reading has ended, before its message.
    std::optional<okno::Dvere> dvere_{std::in_place};
    const QStringList subory_;
    const QString pas_;
    const QString nahlad_;
    TZloz zloz_;
    std::function<void(TVysledok)> hotovo_;
    QProgressDialog dialog_;
    std::vector<std::unique_ptr<vlastna::TDekodovanie>> dekodovania_;
    std::vector<std::optional<vlastna::TFotka>> fotky_;
    int spustenych_ = 0;
    int bezi_ = 0;
    int precitanych_ = 0;
    bool skoncene_ = false;
    std::shared_ptr<std::atomic<bool>> zrusene_ = std::make_shared<std::atomic<bool>>(false);
    QThreadPool zapisovatel_;
};
