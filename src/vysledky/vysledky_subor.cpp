// The results file on disk. Every writer holds an flock on the file for as long as it looks at it
// and writes, so two games that end at the same moment add their lines one after the other.
// A line goes out in one write(2) to a file opened O_APPEND; a write that fails or stops short
// (a full disk) is cut off again, so the file is as it was. A file whose last line was torn some
// other way (a power cut) gets an LF first, and the torn line stays a line of its own that the
// reader skips.
#include "vysledky.h"

#include "priecinok_hraca.h"
#include "subor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vysledky {

namespace {
// Longer than any first line this format will have.
constexpr int kDlzkaHlavicky = 64;

// An open results file; only a plain file is opened (a pipe of that name could block the game).
class Otvoreny {
public:
    Otvoreny(const QString& subor, int priznaky)
    {
        fd_ = ::open(QFile::encodeName(subor).constData(), priznaky | O_NONBLOCK | O_CLOEXEC, 0666);
        struct stat info {};
        if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Otvoreny()
    {
        if (fd_ >= 0)
            ::close(fd_); // and with it the lock
    }
    Otvoreny(const Otvoreny&) = delete;
    Otvoreny& operator=(const Otvoreny&) = delete;

    bool Zamkni(int druh)
    {
        int r = 0;
        while ((r = ::flock(fd_, druh)) != 0 && errno == EINTR) {
        }
        // A file system without locks still takes one line per write.
        return r == 0 || errno == ENOLCK || errno == EOPNOTSUPP;
    }
    int fd() const { return fd_; }
    off_t Velkost() const
    {
        struct stat info {};
        return ::fstat(fd_, &info) == 0 ? info.st_size : -1;
    }

private:
    int fd_ = -1;
};

QByteArray CitajOd(int fd, off_t od, qsizetype dlzka)
{
    QByteArray bajty(dlzka, Qt::Uninitialized);
    const ssize_t n = ::pread(fd, bajty.data(), size_t(dlzka), od);
    bajty.resize(n > 0 ? qsizetype(n) : 0);
    return bajty;
}

// The version the first line names: 0 when it names none.
int VerziaSuboru(int fd)
{
    const QByteArray zaciatok = CitajOd(fd, 0, kDlzkaHlavicky);
    const qsizetype koniec = zaciatok.indexOf('\n');
    return koniec < 0 ? 0 : vysledky::Verzia(QByteArrayView(zaciatok).first(koniec));
}

// Writes all of `text` at the end in one call, or nothing.
bool PripojNaKoniec(int fd, off_t velkost, const QByteArray& text)
{
    ssize_t n = 0;
    while ((n = ::write(fd, text.constData(), size_t(text.size()))) < 0 && errno == EINTR) {
    }
    if (n == ssize_t(text.size()) && ::fsync(fd) == 0)
        return true;
    // Nothing of a failed line stays to be taken for a game.
    while (::ftruncate(fd, velkost) != 0 && errno == EINTR) {
    }
    return false;
}
} // namespace

QString Subor()
{
    const QString priecinok = rtl::PriecinokHraca();
    return priecinok.isEmpty() ? QString() : priecinok + QStringLiteral("/vysledky.txt");
}

QByteArray Citaj(const QString& subor)
{
    Otvoreny f(subor, O_RDONLY);
    // Shared: a line being added is seen whole or not at all.
    if (f.fd() < 0 || !f.Zamkni(LOCK_SH))
        return {};
    QByteArray obsah;
    const off_t velkost = f.Velkost();
    if (velkost > 0)
        obsah = CitajOd(f.fd(), 0, qsizetype(velkost));
    return obsah;
}

TZapis Pridaj(const QString& subor, const THra& hra)
{
    if (subor.isEmpty() || !QDir().mkpath(QFileInfo(subor).absolutePath()))
        return TZapis::Chyba;
    Otvoreny f(subor, O_RDWR | O_APPEND | O_CREAT);
    if (f.fd() < 0 || !f.Zamkni(LOCK_EX))
        return TZapis::Chyba;
    const off_t velkost = f.Velkost();
    if (velkost < 0)
        return TZapis::Chyba;
    QByteArray text;
    if (velkost == 0) {
        text = Hlavicka() + '\n';
    } else {
        const int verzia = VerziaSuboru(f.fd());
        if (verzia > kVerzia)
            return TZapis::NovsiaVerzia;
        // Not a results file: whatever it is, it is not ours to add to.
        if (verzia != kVerzia)
            return TZapis::Chyba;
        if (CitajOd(f.fd(), velkost - 1, 1) != "\n")
            text = "\n";
    }
    text += Riadok(hra) + '\n';
    return PripojNaKoniec(f.fd(), velkost, text) ? TZapis::Zapisane : TZapis::Chyba;
}

TZapis Vymaz(const QString& subor)
{
    Otvoreny f(subor, O_RDWR);
    if (f.fd() < 0)
        return errno == ENOENT ? TZapis::Zapisane : TZapis::Chyba;
    if (!f.Zamkni(LOCK_EX))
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
