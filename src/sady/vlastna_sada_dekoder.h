// One photo decoded in a process of its own, so that a photo made to hurt costs that process and
// never the game. The decoder is the program pexeso_fotka beside the game's (src/fotka.cpp).
// The game opens the photo once, without waiting and only as a plain file, and hands the child
// that descriptor as its standard input, so nothing can be swapped in. Before the child's
// program starts, the system holds it to kAdresy of address space and kProcesor of processor
// time; the game kills it after kNajdlhsie besides. The child answers on its standard output:
//   "PXF1", one byte of TStavFotky; after Precitana the 100 x 100 face, the 200 x 200 one and
//   the 600 x 600 one, rows from the top, 4 bytes a pixel as QImage::Format_RGB32 holds them;
//   nothing more (1.6 MB).
// An answer of any other length, a child that ran over a limit, crashed or ended otherwise than
// with 0 is a photo too large or damaged; its process is killed and reaped.
#pragma once

#include "vlastna_sada.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <optional>

namespace vlastna {

constexpr qint64 kAdresy = 300 * 1024 * 1024;
constexpr int kProcesor = 3;       // s
constexpr int kNajdlhsie = 4000;   // ms, on the wall's clock
constexpr int kDlzkaOdpovede = 5 + 4 * (kStrana * kStrana + 4 * kStrana * kStrana + kNajvacsiTvar * kNajvacsiTvar);

// The messages that name a photo refused.
QString SpravaNedaSaPrecitat(const QString& cesta);
QString SpravaPrilisVelka(const QString& cesta);
QString SpravaPrilisVelkaAleboPoskodena(const QString& cesta);

// What the game takes from a decoder's whole answer, once it ended with 0: the photo `cesta`,
// or EChybaSady naming it.
TFotka ZOdpovede(const QByteArray& odpoved, const QString& cesta);

// The decoder's program: the photo on descriptor `vstup`, the answer written to `vystup`; its
// exit code.
int DekodujDoVystupu(int vstup, int vystup);

// The reading of one photo. Started at once; `hotovo` is emitted once, on the thread of the
// object's event loop, when the photo is read or refused; Vysledok then holds it. A thread
// without an event loop waits with Pockaj instead.
class TDekodovanie : public QObject {
    Q_OBJECT
public:
    explicit TDekodovanie(QString cesta, QObject* rodic = nullptr);
    // Kills the child when it still runs, and reaps it.
    ~TDekodovanie() override;

    // Kills the child now and reaps it; `hotovo` does not follow.
    void Zastav();
    // Blocks until the photo is read or refused.
    void Pockaj();
    bool Hotove() const { return hotove_; }
    // The photo's faces and name; EChybaSady names it when it was refused. Only once Hotove.
    TFotka Vysledok() const;

signals:
    void hotovo();

private:
    void Citaj();
    void Skoncil(int kod, QProcess::ExitStatus ako);
    void Dokonci(QString chyba);

    const QString cesta_;
    QProcess proces_;
    QTimer hodiny_;
    QElapsedTimer od_;
    QByteArray odpoved_;
    std::optional<TFotka> fotka_;
    QString chyba_;
    bool hotove_ = false;
};

} // namespace vlastna
