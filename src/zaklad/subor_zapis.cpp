// Writing a whole file at once. The bytes go to a temporary file beside the target, which is
// renamed over the target only once every byte is on disk: the target is at every moment either
// the old file or the new one, whole.
//
// Temporary files are hidden and named after the target: ".pexeso-HHHHHHHH-XXXXXX", HHHHHHHH a
// hash of the target's name and XXXXXX random. Each is locked (flock) by its writer from before
// its first byte until it is renamed or removed. A save killed in between leaves its file behind,
// unlocked; the next save to the same target removes such files, and never one that is locked,
// so two games saving the same name at once each write their own file and neither tears the
// other's.
#include "subor.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace subor {

namespace {
[[noreturn]] void ChybaZapisu(int chyba)
{
    throw rtl::EInOutError(rtl::SpravaSuboru(chyba, true));
}

// The folder of `meno` may be written by all and keeps each one's files from the others.
bool VerejnyLepkavy(const QString& meno)
{
    struct stat priecinok {};
    const QByteArray cesta = QFile::encodeName(QFileInfo(meno).absolutePath());
    return ::stat(cesta.constData(), &priecinok) == 0 && (priecinok.st_mode & S_ISVTX)
           && (priecinok.st_mode & S_IWOTH);
}

// A save replaces only a regular file. Through a link it writes the link's target, as editors
// do, except in a folder that everybody may write to and that keeps others' files (sticky, as
// /tmp): there a link that another user planted could send the save over any file the player
// may replace, so only the player's own links are followed.
void OverCiel(const QString& meno)
{
    const QByteArray cesta = QFile::encodeName(meno);
    struct stat odkaz {};
    if (::lstat(cesta.constData(), &odkaz) != 0)
        return; // a new file, or a name the save itself will report on
    struct stat ciel {};
    const bool zly = ::stat(cesta.constData(), &ciel) == 0 && !S_ISREG(ciel.st_mode);
    if (zly || (S_ISLNK(odkaz.st_mode) && odkaz.st_uid != ::geteuid() && VerejnyLepkavy(meno)))
        throw rtl::EInOutError(QCoreApplication::translate("rtl", "Access denied"));
}

// The file a save to `meno` writes: the end of its chain of links, which need not exist yet.
QByteArray CielOdkazov(const QString& meno)
{
    QFileInfo info(meno);
    for (int i = 0; i < 40 && info.isSymLink(); ++i)
        info.setFile(info.symLinkTarget());
    if (info.isSymLink())
        ChybaZapisu(ELOOP);
    return QFile::encodeName(info.filePath());
}

bool TenIsty(int fd, const QByteArray& cesta)
{
    struct stat otvoreny {};
    struct stat menovany {};
    return ::fstat(fd, &otvoreny) == 0 && ::lstat(cesta.constData(), &menovany) == 0
           && otvoreny.st_dev == menovany.st_dev && otvoreny.st_ino == menovany.st_ino;
}

struct Miesto {
    QByteArray priecinok; // with its final slash, or empty for the current folder
    QByteArray predpona;  // of the temporary files' names
};

Miesto MiestoDocasnych(const QByteArray& ciel)
{
    const qsizetype lomka = ciel.lastIndexOf('/');
    // FNV-1a: the same name gives the same hash in every run.
    quint32 h = 2166136261u;
    for (char c : ciel.mid(lomka + 1)) {
        h ^= uchar(c);
        h *= 16777619u;
    }
    return {ciel.left(lomka + 1), ".pexeso-" + QByteArray::number(h, 16).rightJustified(8, '0') + '-'};
}

constexpr int kNahodnych = 6;

QByteArray NahodnyKoniec()
{
    static const char znaky[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray koniec;
    for (int i = 0; i < kNahodnych; ++i)
        koniec += znaky[QRandomGenerator::global()->bounded(int(sizeof znaky - 1))];
    return koniec;
}

// A temporary file, created and locked; removed again unless it was renamed over its target.
class Docasny {
public:
    explicit Docasny(const Miesto& miesto)
    {
        for (int pokus = 0; pokus < 100; ++pokus) {
            meno_ = miesto.priecinok + miesto.predpona + NahodnyKoniec();
            fd_ = ::open(meno_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno == EEXIST)
                continue;
            if (fd_ < 0)
                ChybaZapisu(errno);
            // Where the file system has no locks the file stays unlocked, and no other save
            // ever removes an unlocked file it cannot lock.
            if (::flock(fd_, LOCK_EX) != 0 || TenIsty(fd_, meno_))
                return;
            // Another save took it for a leftover between its creation and the lock.
            ::close(fd_);
            fd_ = -1;
        }
        ChybaZapisu(EEXIST);
    }
    ~Docasny()
    {
        if (!premenovany_)
            ::unlink(meno_.constData());
        ::close(fd_); // and with it the lock
    }
    Docasny(const Docasny&) = delete;
    Docasny& operator=(const Docasny&) = delete;

    void Zapis(const QByteArray& obsah)
    {
        for (qsizetype zapisane = 0; zapisane < obsah.size();) {
            const ssize_t n = ::write(fd_, obsah.constData() + zapisane, size_t(obsah.size() - zapisane));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ChybaZapisu(n < 0 ? errno : ENOSPC);
            zapisane += n;
        }
        if (::fsync(fd_) != 0)
            ChybaZapisu(errno);
    }

    // The new file keeps the rights of the one it replaces.
    void Premenuj(const QByteArray& ciel)
    {
        struct stat stary {};
        if (::stat(ciel.constData(), &stary) == 0)
            ::fchmod(fd_, stary.st_mode & 0777);
        if (::rename(meno_.constData(), ciel.constData()) != 0)
            ChybaZapisu(errno);
        premenovany_ = true;
    }

private:
    QByteArray meno_;
    int fd_ = -1;
    bool premenovany_ = false;
};

// Removes the temporary files of earlier saves to this target whose writers are gone: plain
// files of this user that no one holds locked.
void UpracPozostatky(const Miesto& miesto)
{
    const QByteArray priecinok = miesto.priecinok.isEmpty() ? QByteArray(".") : miesto.priecinok;
    const std::unique_ptr<DIR, int (*)(DIR*)> zoznam(::opendir(priecinok.constData()), &::closedir);
    if (!zoznam)
        return;
    while (const dirent* polozka = ::readdir(zoznam.get())) {
        const QByteArray meno(polozka->d_name);
        if (!meno.startsWith(miesto.predpona) || meno.size() != miesto.predpona.size() + kNahodnych)
            continue;
        const QByteArray cesta = miesto.priecinok + meno;
        int fd = ::open(cesta.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            fd = ::open(cesta.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat stav {};
        if (::fstat(fd, &stav) == 0 && S_ISREG(stav.st_mode) && stav.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && TenIsty(fd, cesta))
            ::unlink(cesta.constData());
        ::close(fd);
    }
}
} // namespace

QString PredponaDocasnych(const QString& meno)
{
    const Miesto miesto = MiestoDocasnych(QFile::encodeName(meno));
    return QFile::decodeName(miesto.priecinok + miesto.predpona);
}

void ZapisCely(const QString& meno, const QByteArray& obsah)
{
    OverCiel(meno);
    const QByteArray ciel = CielOdkazov(meno);
    // A file the player may not write is not replaced, though its folder would allow it.
    if (::access(ciel.constData(), W_OK) != 0 && errno != ENOENT)
        ChybaZapisu(errno);
    const Miesto miesto = MiestoDocasnych(ciel);
    Docasny docasny(miesto);
    UpracPozostatky(miesto);
    docasny.Zapis(obsah);
    docasny.Premenuj(ciel);
}

void NeukoncujPriLimiteVelkosti()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace subor
