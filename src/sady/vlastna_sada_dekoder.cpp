/*
 * Runs both ends of the exchange that turns a photo into three square faces. On the game's side
 * the constructor checks the file and starts the child, Citaj gathers its bytes, and Skoncil
 * passes them to ZOdpovede, which builds a TFotka or throws. Outcomes settle in Dokonci, where the
 * first one wins; Zastav settles an unfinished reading itself. DekodujDoVystupu is the child's
 * side and must write the faces in the order and sizes ZOdpovede cuts them out.
 */
#include "vlastna_sada_dekoder.h"

#include "subor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlastna {

QString SpravaNedaSaPrecitat(const QString& cesta)
{
    return QCoreApplication::translate("VlastnaSada", "Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra pozná, alebo "
                          "je poškodený. Karty sa nezmenili.")
        .arg(rtl::Citat(QFileInfo(cesta).fileName()));
}

QString SpravaPrilisVelka(const QString& cesta)
{
    return QCoreApplication::translate("VlastnaSada", "Obrázok „%1“ je príliš veľký: hra vezme fotky do 64 MB a do 150 megapixelov "
                          "(fotky vo formáte JPEG s postupným načítaním do 32, ostatné formáty okrem "
                          "JPEG do 30 megapixelov, so 16 bitmi na farbu do 25). Karty sa nezmenili.")
        .arg(rtl::Citat(QFileInfo(cesta).fileName()));
}

QString SpravaPrilisVelkaAleboPoskodena(const QString& cesta)
{
    return QCoreApplication::translate("VlastnaSada", "Obrázok „%1“ je príliš veľký alebo poškodený: jeho čítanie by vzalo viac "
                          "pamäti alebo času, než hra dá jednej fotke. Karty sa nezmenili.")
        .arg(rtl::Citat(QFileInfo(cesta).fileName()));
}

namespace {
constexpr qint64 kNajvacsiSubor = 64 * 1024 * 1024;
// The array holds a fifth, zero byte: the writer passes length 4 to leave it out, and startsWith
// stops before it.
constexpr char kZnacka[] = "PXF1";

// A face's name is one line of the names file: no control character, never empty.
QString MenoFotky(const QString& cesta)
{
    QString meno = QFileInfo(cesta).completeBaseName();
    for (QChar& c : meno)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    meno = meno.simplified();
    // A name such as ".jpg" has nothing before its last dot, so the whole file name stands in.
    return meno.isEmpty() ? QFileInfo(cesta).fileName().simplified() : meno;
}

// A face of `strana` from the answer at `od`; every pixel opaque, whatever the bytes.
QImage Tvar(const QByteArray& odpoved, qsizetype od, int strana)
{
    QImage tvar(strana, strana, QImage::Format_RGB32);
    for (int y = 0; y < strana; ++y) {
        auto* riadok = reinterpret_cast<QRgb*>(tvar.scanLine(y));
        // No bounds are checked here: the caller must have matched the answer's length first.
        std::memcpy(riadok, odpoved.constData() + od + qsizetype(y) * strana * 4, size_t(strana) * 4);
        for (int x = 0; x < strana; ++x)
            riadok[x] |= 0xff000000u;
    }
    return tvar;
}
} // namespace

TDekodovanie::TDekodovanie(QString cesta, QObject* rodic) : QObject(rodic), cesta_(std::move(cesta))
{
    // Opened without waiting, so that a pipe or a device put in the photo's place, even after
    // it was chosen, is refused and never waited for.
    const subor::Deskriptor f(::open(QFile::encodeName(cesta_).constData(),
                                     O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    // Asked of the open descriptor, not the path, so the file checked is the one the child reads.
    if (f.fd < 0 || ::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Dokonci(SpravaNedaSaPrecitat(cesta_));
        return;
    }
    if (info.st_size > kNajvacsiSubor) {
        Dokonci(SpravaPrilisVelka(cesta_));
        return;
    }
    connect(&proces_, &QProcess::readyReadStandardOutput, this, &TDekodovanie::Citaj);
    connect(&proces_, &QProcess::finished, this, &TDekodovanie::Skoncil);
    // A program that fails to start never emits finished, so it is settled here; a crash or a kill
    // does, and is left to Skoncil.
    connect(&proces_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError chyba) {
        if (chyba == QProcess::FailedToStart)
            Dokonci(QCoreApplication::translate("VlastnaSada", "Fotky sa nedajú čítať: chýba program „%1“ (%2). Karty sa nezmenili.")
                        .arg(proces_.program(), proces_.errorString()));
    });
    connect(&hodiny_, &QTimer::timeout, this, [this] { proces_.kill(); });
    proces_.setStandardInputFile(QProcess::nullDevice());
    proces_.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: system calls only. A limit the game itself is
    // held to more tightly stays so.
    const int fd = f.fd;
    // The descriptor is captured as a number, so f must stay open until start has forked. The dup2
    // replaces the null device set above and gives a copy without close-on-exec, which survives
    // into the program.
    proces_.setChildProcessModifier([fd] {
        const auto obmedz = [](auto zdroj, rlim_t makky, rlim_t tvrdy) {
            rlimit r {};
            if (::getrlimit(zdroj, &r) != 0)
                return false;
            // An inherited hard limit of 2 s gives 2 and 2 instead of 3 and 4: setrlimit refuses a
            // soft limit above the hard one, and raising the hard one needs privilege.
            r.rlim_max = qMin(r.rlim_max, tvrdy);
            r.rlim_cur = qMin(r.rlim_max, makky);
            return ::setrlimit(zdroj, &r) == 0;
        };
        // Any step that fails ends the child with 127, which Skoncil takes as a refusal; _exit
        // skips the exit handlers copied from the game.
        if (::dup2(fd, STDIN_FILENO) != STDIN_FILENO || !obmedz(RLIMIT_AS, rlim_t(kAdresy), rlim_t(kAdresy))
            || !obmedz(RLIMIT_CPU, kProcesor, kProcesor + 1) || !obmedz(RLIMIT_CORE, 0, 0))
            ::_exit(127);
    });
    od_.start();
    hodiny_.setSingleShot(true);
    hodiny_.start(kNajdlhsie);
    proces_.start(QCoreApplication::applicationDirPath() + QStringLiteral("/pexeso_fotka"), {});
}

TDekodovanie::~TDekodovanie()
{
    Zastav();
}

void TDekodovanie::Zastav()
{
    // Disconnected first, or the kill and wait below would call back into this object, perhaps
    // during its destruction.
    proces_.disconnect(this);
    hodiny_.stop();
    if (!hotove_) {
        // A reading stopped early counts as refused, so Vysledok throws with a message; one
        // already settled keeps its result.
        hotove_ = true;
        chyba_ = SpravaPrilisVelkaAleboPoskodena(cesta_);
    }
    if (proces_.state() != QProcess::NotRunning) {
        proces_.kill();
        proces_.waitForFinished(-1);
    }
}

void TDekodovanie::Pockaj()
{
    while (!hotove_) {
        // Counted from the child's start: a call 1500 ms later waits at most 2500 ms before the
        // kill. The wait itself emits finished, so Skoncil runs here without an event loop.
        const qint64 zostava = kNajdlhsie - od_.elapsed();
        if (zostava <= 0)
            proces_.kill();
        // A child no longer running with nothing settled would keep this loop turning for ever, so
        // it is refused here.
        if (!proces_.waitForFinished(int(qMax<qint64>(zostava, 100))) && proces_.state() == QProcess::NotRunning
            && !hotove_)
            Dokonci(SpravaPrilisVelkaAleboPoskodena(cesta_));
    }
}

TFotka TDekodovanie::Vysledok() const
{
    if (!fotka_)
        throw EChybaSady(chyba_);
    return *fotka_;
}

void TDekodovanie::Citaj()
{
    // Takes at most one byte beyond a full answer, enough to prove it too long without letting the
    // buffer grow.
    odpoved_ += proces_.read(kDlzkaOdpovede + 1 - odpoved_.size());
    if (odpoved_.size() > kDlzkaOdpovede)
        proces_.kill();
}

TFotka ZOdpovede(const QByteArray& odpoved, const QString& cesta)
{
    const auto stav = TStavFotky(odpoved.size() >= 5 && odpoved.startsWith(kZnacka) ? uchar(odpoved[4]) : 0xff);
    // With sides of 100, 200 and 600 the faces start at 5, 40005 and 200005 and end at 1640005,
    // the length just tested.
    if (stav == TStavFotky::Precitana && odpoved.size() == kDlzkaOdpovede)
        return {Tvar(odpoved, 5, kStrana), Tvar(odpoved, 5 + 4 * kStrana * kStrana, 2 * kStrana),
                Tvar(odpoved, 5 + 4 * 5 * kStrana * kStrana, kNajvacsiTvar), MenoFotky(cesta)};
    if (stav == TStavFotky::PrilisVelka && odpoved.size() == 5)
        throw EChybaSady(SpravaPrilisVelka(cesta));
    if (stav == TStavFotky::Nepoznana && odpoved.size() == 5)
        throw EChybaSady(SpravaNedaSaPrecitat(cesta));
    throw EChybaSady(SpravaPrilisVelkaAleboPoskodena(cesta));
}

void TDekodovanie::Skoncil(int kod, QProcess::ExitStatus ako)
{
    if (hotove_)
        return;
    // Collects what arrived after the last readyRead, before the answer is judged.
    Citaj();
    if (ako != QProcess::NormalExit || kod != 0) {
        Dokonci(SpravaPrilisVelkaAleboPoskodena(cesta_));
        return;
    }
    try {
        // The exception must not leave a slot, so its message is kept and Vysledok throws it anew.
        fotka_ = ZOdpovede(odpoved_, cesta_);
        Dokonci(QString());
    } catch (const EChybaSady& e) {
        Dokonci(e.Message());
    }
}

// Emitted later, from the event loop, so that whoever started the reading has connected.
void TDekodovanie::Dokonci(QString chyba)
{
    if (hotove_)
        return;
    hotove_ = true;
    hodiny_.stop();
    chyba_ = std::move(chyba);
    odpoved_.clear();
    QMetaObject::invokeMethod(this, &TDekodovanie::hotovo, Qt::QueuedConnection);
}

TFotka NacitajFotku(const QString& cesta)
{
    TDekodovanie dekodovanie(cesta);
    dekodovanie.Pockaj();
    return dekodovanie.Vysledok();
}

int DekodujDoVystupu(int vstup, int vystup)
{
    const TDekodovana d = DekodujFotku(vstup);
    QByteArray odpoved(kZnacka, 4);
    odpoved += char(d.Stav);
    // A refusal is five bytes and still exits with 0; the state byte carries the reason.
    if (d.Stav == TStavFotky::Precitana) {
        // Each smaller face straight from the largest: one smoothing, never two.
        const QImage male = d.Tvar.scaled(kStrana, kStrana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage velke = d.Tvar.scaled(2 * kStrana, 2 * kStrana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        odpoved.reserve(kDlzkaOdpovede);
        for (const QImage& tvar : {male, velke, d.Tvar})
            for (int y = 0; y < tvar.height(); ++y)
                odpoved.append(reinterpret_cast<const char*>(tvar.constScanLine(y)), tvar.width() * 4);
        // Catches a scaling that failed and gave an empty image, or a largest face of another
        // size.
        if (odpoved.size() != kDlzkaOdpovede)
            return 1;
    }
    // A pipe may take only part of the 1.6 MB at a time, so writing goes on from where it stopped.
    for (qsizetype zapisane = 0; zapisane < odpoved.size();) {
        const ssize_t n = ::write(vystup, odpoved.constData() + zapisane, size_t(odpoved.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return 1;
        zapisane += n;
    }
    return 0;
}

} // namespace vlastna
