// The photos of a new card set read off the window's thread, two at a time (the machine's
// cores), while the window stays painted and answering. For as long as the reading runs it holds
// the door (dvere.h): the command gate is shut and the move clock stands still. When it takes
// longer than half a second, a progress dialog shows, window-modal, whose "Zrušiť" ends it; the
// photos already being read are let finish and thrown away.
#pragma once

#include "dvere.h"
#include "vlastna_sada.h"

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
        std::vector<vlastna::TFotka> Fotky; // in the order of the files; empty unless all were read
        QString Chyba;                      // the message of the first file that failed, in order
        bool Zrusene = false;
    };
    // Starts reading `subory`; `hotovo` is called once on the window's thread, after every
    // reading ended, and the object may then be deleted.
    TNacitanieFotiek(QWidget& okno, QStringList subory, std::function<void(TVysledok)> hotovo);
    // Waits for the photos being read, when any are.
    ~TNacitanieFotiek() override;

    // "Zrušiť" of the progress dialog.
    void Zrus();
    QProgressDialog& Dialog() { return dialog_; }

private:
    void Prijmi(int k, std::optional<vlastna::TFotka> fotka, QString chyba);

    const okno::Dvere dvere_;
    QStringList subory_;
    std::function<void(TVysledok)> hotovo_;
    QProgressDialog dialog_;
    std::vector<std::optional<vlastna::TFotka>> fotky_;
    QStringList chyby_;
    int skoncenych_ = 0;
    bool zrusene_ = false;
    std::shared_ptr<std::atomic<bool>> prestat_ = std::make_shared<std::atomic<bool>>(false);
    QThreadPool fond_;
};
