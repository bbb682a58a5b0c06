// The results file on disk. Every writer holds an flock on the file for as long as it looks at it
// and writes, so two games that end at the same moment add their lines one after the other; no
// one waits for a lock longer than it is told, since another program may hold one for ever.
// A line goes out in one write(2) to a file opened O_APPEND; a write that fails or stops short
// (a full disk) is cut off again, so the file is as it was. A file whose last line was torn some
// other way (a power cut, a killed writer) gets kZnackaRoztrhnuteho and an LF first, and the torn
// line stays a line of its own that the reader skips. A file whose first line is damaged is set
// aside whole under another name, so that nothing in it is lost and the next game starts a new one.
#include "vysledky.h"

#include "priecinok_hraca.h"
#include "subor.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vysledky {

namespace {
// Longer than any first line this format will have.
constexpr int kDlzkaHlavicky = 64;
// How often a lock held by another is asked for again.
constexpr int kKrokZamkuMs = 2;
// Ends a torn line: no field of a game ends in it, so the line never reads as one.
constexpr char kZnackaRoztrhnuteho[] = "~";
// A file set aside or made afresh under a writer's feet is looked at again this many times.
constexpr int kPokusov = 3;

// An open results file; only a plain file is opened (a pipe of that name could block the game).
class Otvoreny {
public:
    Otvoreny(const QString& subor, int priznaky)
    {
        fd_ = ::open(QFile::encodeName(subor).constData(), priznaky | O_NONBLOCK | O_CLOEXEC, 0666);
        chyba_ = fd_ < 0 ? errno : 0;
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
            chyba_ = EACCES;
        }
    }
    ~Otvoreny()
    {
        if (fd_ >= 0)
            ::close(fd_); // and with it the lock
    }
    Otvoreny(const Otvoreny&) = delete;
    Otvoreny& operator=(const Otvoreny&) = delete;

    // Waits for the lock at most `cakanieMs`; false with the reason in Chyba() when it is not had.
    bool Zamkni(int druh, int cakanieMs)
    {
        const QDeadlineTimer koniec(cakanieMs);
        for (;;) {
            if (::flock(fd_, druh | LOCK_NB) == 0)
                return true;
            // A file system without locks still takes one line per write.
            if (errno == ENOLCK || errno == EOPNOTSUPP)
                return true;
            if (errno != EWOULDBLOCK && errno != EINTR) {
                chyba_ = errno;
                return false;
            }
            if (koniec.hasExpired()) {
                chyba_ = ETIMEDOUT;
                return false;
            }
            QThread::msleep(kKrokZamkuMs);
        }
    }
    // The name still names this file: no other writer set it aside meanwhile.
    bool JeNaMieste(const QString& subor) const
    {
        struct stat tu {}, tam {};
        return ::fstat(fd_, &tu) == 0 && ::stat(QFile::encodeName(subor).constData(), &tam) == 0
               && tu.st_dev == tam.st_dev && tu.st_ino == tam.st_ino;
    }
    int fd() const { return fd_; }
    int Chyba() const { return chyba_; }
    off_t Velkost() const
    {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 ? info.st_size : -1;
    }

private:
    int fd_ = -1;
    int chyba_ = 0;
};

QByteArray CitajOd(int fd, off_t od, qsizetype dlzka)
{
    return subor::CitajZ(fd, dlzka, od);
}

// The first line without its LF; empty when it has none within kDlzkaHlavicky.
QByteArray PrvyRiadok(int fd)
{
    const QByteArray zaciatok = CitajOd(fd, 0, kDlzkaHlavicky);
    const qsizetype koniec = zaciatok.indexOf('\n');
    return koniec < 0 ? QByteArray() : zaciatok.first(koniec);
}

// The version the first line names: 0 when it names none.
int VerziaSuboru(int fd)
{
    return vysledky::Verzia(PrvyRiadok(fd));
}

// Writes all of `text` at the end in one call, or nothing; the system's error number, or 0.
int PripojNaKoniec(int fd, off_t velkost, const QByteArray& text)
{
    ssize_t n = 0;
    while ((n = ::write(fd, text.constData(), size_t(text.size()))) < 0 && errno == EINTR) {
    }
    int chyba = n < 0 ? errno : (n == ssize_t(text.size()) ? 0 : ENOSPC);
    if (chyba == 0 && ::fsync(fd) != 0)
        chyba = errno;
    if (chyba == 0)
        return 0;
    // Nothing of a failed line stays to be taken for a game.
    while (::ftruncate(fd, velkost) != 0 && errno == EINTR) {
    }
    return chyba;
}

// Moves a damaged file aside, never over another: "vysledky.txt.poskodene-2026-12-15-214005".
// The name it now has, or empty with errno set.
QString OdlozPoskodeny(const QString& subor)
{
    const QString odlozeny = subor + QStringLiteral(".poskodene-")
                             + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    if (::renameat2(AT_FDCWD, QFile::encodeName(subor).constData(), AT_FDCWD,
                    QFile::encodeName(odlozeny).constData(), RENAME_NOREPLACE) != 0)
        return QString();
    return odlozeny;
}

TZapisane Chyba(int chyba)
{
    return {TZapis::Chyba, chyba, QString()};
}
} // namespace

QString Subor()
{
    const QString priecinok = hrac::Priecinok();
    return priecinok.isEmpty() ? QString() : priecinok + QStringLiteral("/vysledky.txt");
}

QByteArray Citaj(const QString& subor, int cakanieMs)
{
    Otvoreny f(subor, O_RDONLY);
    if (f.fd() < 0)
        return {};
    // Shared, for a while: a line being added is seen whole or not at all. Past the wait it is
    // read all the same, since only lines with their LF count.
    f.Zamkni(LOCK_SH, cakanieMs);
    const off_t velkost = f.Velkost();
    if (velkost <= 0)
        return {};
    // From one byte before the tail, so that a line that begins exactly there is kept whole.
    const off_t od = qMax<off_t>(0, velkost - kNajviacCitanych - 1);
    QByteArray obsah = CitajOd(f.fd(), od, qsizetype(velkost - od));
    if (od > 0) {
        const qsizetype lf = obsah.indexOf('\n');
        obsah.remove(0, lf < 0 ? obsah.size() : lf + 1);
        obsah.prepend(PrvyRiadok(f.fd()) + '\n');
    }
    // A last line without its LF is being written or was torn: it is no game.
    obsah.truncate(obsah.lastIndexOf('\n') + 1);
    return obsah;
}

TZapisane Pridaj(const QString& subor, const THra& hra, int cakanieMs)
{
    if (subor.isEmpty())
        return Chyba(ENOENT);
    if (!QDir().mkpath(QFileInfo(subor).absolutePath()))
        return Chyba(QFileInfo(QFileInfo(subor).absolutePath()).exists() ? ENOTDIR : EACCES);
    const QDeadlineTimer koniec(cakanieMs);
    QString odlozeny;
    for (int pokus = 0; pokus < kPokusov; ++pokus) {
        Otvoreny f(subor, O_RDWR | O_APPEND | O_CREAT);
        if (f.fd() < 0 || !f.Zamkni(LOCK_EX, int(koniec.remainingTime())))
            return Chyba(f.Chyba());
        // Another writer set the file aside while this one waited: the name holds a new one.
        if (!f.JeNaMieste(subor))
            continue;
        const off_t velkost = f.Velkost();
        if (velkost < 0)
            return Chyba(errno);
        QByteArray text;
        if (velkost == 0) {
            text = Hlavicka() + '\n';
        } else {
            const int verzia = VerziaSuboru(f.fd());
            if (verzia > kVerzia)
                return {TZapis::NovsiaVerzia, 0, odlozeny};
            if (verzia != kVerzia) {
                // A damaged first line (cut, without its LF, with a CR) or no results file at
                // all: whatever it is, it is kept whole beside the new file.
                odlozeny = OdlozPoskodeny(subor);
                if (odlozeny.isEmpty())
                    return Chyba(errno);
                continue;
            }
            if (CitajOd(f.fd(), velkost - 1, 1) != "\n")
                text = QByteArray(kZnackaRoztrhnuteho) + '\n';
        }
        text += Riadok(hra) + '\n';
        if (const int chyba = PripojNaKoniec(f.fd(), velkost, text))
            return {TZapis::Chyba, chyba, odlozeny};
        return {TZapis::Zapisane, 0, odlozeny};
    }
    return Chyba(EBUSY);
}

TZapis Vymaz(const QString& subor, int cakanieMs)
{
    Otvoreny f(subor, O_RDWR);
    if (f.fd() < 0)
        return f.Chyba() == ENOENT ? TZapis::Zapisane : TZapis::Chyba;
    if (!f.Zamkni(LOCK_EX, cakanieMs))
        return TZapis::Chyba;
    if (f.Velkost() == 0)
        return TZapis::Zapisane;
    const int verzia = VerziaSuboru(f.fd());
    if (verzia > kVerzia)
        return TZapis::NovsiaVerzia;
    if (verzia != kVerzia)
        return TZapis::Chyba;
    if (::ftruncate(f.fd(), Hlavicka().size() + 1) != 0 || ::fsync(f.fd()) != 0)
        return TZapis::Chyba;
    return TZapis::Zapisane;
}

} // namespace vysledky
