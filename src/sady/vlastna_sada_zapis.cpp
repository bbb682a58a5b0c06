// The writing, removal and lookup of a player's set (vlastna_sada.h). The folder's lock is an
// flock on the folder itself, held by one writer or remover at a time; it goes with the process,
// so a killed writer never leaves it taken.
#include "vlastna_sada.h"

#include "mierka.h"
#include "obrazok.h"
#include "priecinok_hraca.h"
#include "subor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <memory>
#include <new>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vlastna {

namespace {
constexpr int kDlzkaZnacky = 8;
constexpr char kPripona[] = ".sada";
// Another game writes a set within a second; one that holds the lock longer has stopped.
constexpr auto kCakanieNaZamok = std::chrono::seconds(3);

std::function<void(int)>& Krok()
{
    static std::function<void(int)> f;
    return f;
}

void Krok(int krok)
{
    if (const auto& f = Krok())
        f(krok);
}

[[noreturn]] void NedaSaZapisat(const QString& priecinok, const QString& dovod)
{
    throw EChybaSady(QCoreApplication::translate("VlastnaSada", "Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa "
                                    "nezmenili.")
                         .arg(rtl::Citat(priecinok), dovod));
}

[[noreturn]] void Chyba(const QString& priecinok, int chyba)
{
    NedaSaZapisat(priecinok, rtl::SpravaSuboru(chyba, true));
}

QString Priecinok()
{
    const QString priecinok = hrac::Priecinok();
    if (priecinok.isEmpty())
        throw EChybaSady(QCoreApplication::translate("VlastnaSada", "Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili."));
    return priecinok;
}

// A 24-bit BMP of `sirka` x `vyska`: the 14 bytes of the file header, the 40 of the info
// header, then the rows from the bottom, blue, green, red, each padded to 4 bytes, black where
// `riadok(y, kam)` writes nothing of row y (from the top). Made in one buffer of its exact size:
// the six-fold strip is 19 MB, and an encoder's copies of it would cost as much again. Memory
// that runs out is a failed writing.
template <class Riadok>
QByteArray Bmp24(int sirka, int vyska, const QString& priecinok, Riadok&& riadok)
{
    const qsizetype dlzkaRiadku = (qsizetype(sirka) * 3 + 3) / 4 * 4;
    constexpr int kHlavicka = 14 + 40;
    QByteArray bajty;
    try {
        bajty = QByteArray(kHlavicka + dlzkaRiadku * vyska, '\0');
    } catch (const std::bad_alloc&) {
        Chyba(priecinok, ENOMEM);
    }
    auto* d = reinterpret_cast<uchar*>(bajty.data());
    d[0] = 'B';
    d[1] = 'M';
    qToLittleEndian<quint32>(quint32(bajty.size()), d + 2);
    qToLittleEndian<quint32>(kHlavicka, d + 10);
    qToLittleEndian<quint32>(40, d + 14);
    qToLittleEndian<qint32>(sirka, d + 18);
    qToLittleEndian<qint32>(vyska, d + 22);
    qToLittleEndian<quint16>(1, d + 26);
    qToLittleEndian<quint16>(24, d + 28);
    qToLittleEndian<quint32>(quint32(dlzkaRiadku * vyska), d + 34);
    for (int y = 0; y < vyska; ++y)
        riadok(y, d + kHlavicka + dlzkaRiadku * (vyska - 1 - y));
    return bajty;
}

void NaBgr(const uchar* riadok, int sirka, uchar* kam)
{
    const auto* z = reinterpret_cast<const QRgb*>(riadok);
    for (int x = 0; x < sirka; ++x, kam += 3) {
        kam[0] = uchar(qBlue(z[x]));
        kam[1] = uchar(qGreen(z[x]));
        kam[2] = uchar(qRed(z[x]));
    }
}

// The whole picture.
QByteArray Bmp24(const QImage& obrazok, const QString& priecinok)
{
    const QImage rgb = obrazok.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        Chyba(priecinok, ENOMEM);
    return Bmp24(rgb.width(), rgb.height(), priecinok,
                 [&](int y, uchar* kam) { NaBgr(rgb.constScanLine(y), rgb.width(), kam); });
}

// A strip of 18 faces of `strana`, face k at x = k * strana; a face missing is black.
QByteArray Bmp24(const std::vector<QImage>& tvare, int strana, const QString& priecinok)
{
    std::vector<QImage> rgb;
    for (size_t k = 0; k < tvare.size() && k < size_t(kNajviacFotiek); ++k)
        rgb.push_back(tvare[k].size() == QSize(strana, strana) ? tvare[k].convertToFormat(QImage::Format_RGB32)
                                                               : QImage());
    return Bmp24(kNajviacFotiek * strana, strana, priecinok, [&](int y, uchar* kam) {
        for (size_t k = 0; k < rgb.size(); ++k)
            if (!rgb[k].isNull())
                NaBgr(rgb[k].constScanLine(y), strana, kam + 3 * strana * qsizetype(k));
    });
}

using subor::Deskriptor;

// The folder, opened and locked for this writer alone.
class Zamok {
public:
    Zamok(const QString& priecinok, const std::atomic<bool>* zrusene)
        : priecinok_(::open(subor::Bajty(priecinok).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (priecinok_.fd < 0)
            Chyba(priecinok, errno);
        const auto koniec = std::chrono::steady_clock::now() + kCakanieNaZamok;
        while (::flock(priecinok_.fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return; // a file system without locks: one game at a time, as before
            if (zrusene && *zrusene)
                throw EChybaSady(QCoreApplication::translate("VlastnaSada", "Zrušené. Karty sa nezmenili."));
            if (std::chrono::steady_clock::now() > koniec)
                throw EChybaSady(QCoreApplication::translate("VlastnaSada", "Vlastné karty práve zapisuje iná spustená hra. Skúste "
                                                "to o chvíľu znova. Karty sa nezmenili."));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    int Fd() const { return priecinok_.fd; }

private:
    Deskriptor priecinok_;
};

// A new file of exactly `obsah`, on disk before it returns. EEXIST comes back as false.
bool ZapisNovy(const QString& priecinok, const QString& meno, const QByteArray& obsah)
{
    const QByteArray cesta = subor::Bajty(priecinok + u'/' + meno);
    const Deskriptor f(::open(cesta.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (f.fd < 0 && errno == EEXIST)
        return false;
    if (f.fd < 0)
        Chyba(priecinok, errno);
    for (qsizetype zapisane = 0; zapisane < obsah.size();) {
        const ssize_t n = ::write(f.fd, obsah.constData() + zapisane, size_t(obsah.size() - zapisane));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Chyba(priecinok, n < 0 ? errno : ENOSPC);
        zapisane += n;
    }
    if (::fsync(f.fd) != 0)
        Chyba(priecinok, errno);
    return true;
}

QString Kmen(const QString& meno)
{
    return QFileInfo(QFileInfo(meno).fileName()).completeBaseName();
}

// The names of one set of a slot.
struct SuborySady {
    QString Pas, Pas2x, Pas6x, Mena, Nahlad, Nahlad2x;
    QStringList Vsetky() const { return {Pas, Pas2x, Pas6x, Mena, Nahlad, Nahlad2x}; }
};

SuborySady Subory(const QString& pas, const QString& nahlad, const QString& znacka)
{
    const QString p = Kmen(pas) + u'-' + znacka;
    const QString n = Kmen(nahlad) + u'-' + znacka;
    return {p + QStringLiteral(".bmp"), MenoDvojnasobku(p + QStringLiteral(".bmp")),
            MenoNasobku(p + QStringLiteral(".bmp"), kSestnasobok), p + QStringLiteral(".txt"),
            n + QStringLiteral(".bmp"), MenoDvojnasobku(n + QStringLiteral(".bmp"))};
}

QString NovaZnacka()
{
    static const char znaky[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString znacka;
    for (int i = 0; i < kDlzkaZnacky; ++i)
        znacka += QLatin1Char(znaky[QRandomGenerator::global()->bounded(int(sizeof znaky - 1))]);
    return znacka;
}

QString MenoVolby(const QString& pas)
{
    return Kmen(pas) + QLatin1String(kPripona);
}

// The mark of the slot's chosen set, as its choice file names it; empty when the slot has no
// choice, or one that names no strip of the slot's that is there.
QString Znacka(const QString& priecinok, const QString& pas)
{
    const Deskriptor f(::open(subor::Bajty(priecinok + u'/' + MenoVolby(pas)).constData(),
                              O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {};
    char bajty[128];
    if (f.fd < 0 || ::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size >= qint64(sizeof bajty))
        return QString();
    const ssize_t n = ::read(f.fd, bajty, sizeof bajty);
    const QString meno = QString::fromUtf8(bajty, qMax<ssize_t>(n, 0)).trimmed();
    const QString predpona = Kmen(pas) + u'-';
    const QString znacka = meno.mid(predpona.size(), kDlzkaZnacky);
    if (meno != predpona + znacka + QStringLiteral(".bmp") || znacka.size() != kDlzkaZnacky
        || rtl::NajdiVPriecinku(priecinok, meno) != meno)
        return QString();
    for (QChar c : znacka)
        if (!(c.isDigit() || (c >= u'a' && c <= u'z')))
            return QString();
    return znacka;
}

// Removes every file of the slot's names but those of the sets `ponechat`: earlier sets, what
// killed writings left, and the names of the game's earlier versions, which kept one set a slot
// under the standard names with hidden temporary files beside them.
void Uprac(const QString& priecinok, const QString& pas, const QString& nahlad, const QStringList& ponechat)
{
    QStringList ponechane;
    for (const QString& znacka : ponechat)
        if (!znacka.isEmpty())
            ponechane += Subory(pas, nahlad, znacka).Vsetky();
    const QString p = QFileInfo(pas).fileName(), n = QFileInfo(nahlad).fileName();
    const QStringList stare{p, MenoDvojnasobku(p), Kmen(p) + QStringLiteral(".txt"), n, MenoDvojnasobku(n)};
    const std::unique_ptr<DIR, int (*)(DIR*)> d(::opendir(subor::Bajty(priecinok).constData()), &::closedir);
    if (!d)
        return;
    while (const dirent* polozka = ::readdir(d.get())) {
        const QString meno = subor::Text(QByteArray(polozka->d_name));
        bool slotu = meno.startsWith(Kmen(p) + u'-', Qt::CaseInsensitive)
                     || meno.startsWith(Kmen(n) + u'-', Qt::CaseInsensitive);
        for (const QString& s : stare)
            slotu = slotu || meno.compare(s, Qt::CaseInsensitive) == 0
                    || meno.startsWith(u'.' + s + u'.', Qt::CaseInsensitive);
        if (slotu && !ponechane.contains(meno))
            ::unlinkat(::dirfd(d.get()), polozka->d_name, 0);
    }
}
} // namespace

void NastavKrokZapisu(std::function<void(int)> krok)
{
    Krok() = std::move(krok);
}

void UlozSadu(const QString& pas, const QString& nahlad, const TSada& obsah, const std::atomic<bool>* zrusene)
{
    const QString priecinok = Priecinok();
    if (!QDir().mkpath(priecinok))
        Chyba(priecinok, QFileInfo(priecinok).exists() ? ENOTDIR : EACCES);
    const QByteArray pasBmp = Bmp24(obsah.Pas, priecinok);
    const QByteArray pas2xBmp = Bmp24(obsah.Pas2x, priecinok);
    const QByteArray pas6xBmp = Bmp24(obsah.Tvare6x, kNajvacsiTvar, priecinok);
    const QByteArray nahladBmp = Bmp24(obsah.Nahlad, priecinok);
    const QByteArray nahlad2xBmp = Bmp24(obsah.Nahlad2x, priecinok);
    const Zamok zamok(priecinok, zrusene);
    Krok(1);
    const QString stara = Znacka(priecinok, pas);
    Uprac(priecinok, pas, nahlad, {stara});
    QString znacka;
    for (int pokus = 0; znacka.isEmpty(); ++pokus) {
        if (pokus == 100)
            Chyba(priecinok, EEXIST);
        znacka = NovaZnacka();
        if (!ZapisNovy(priecinok, Subory(pas, nahlad, znacka).Pas, pasBmp))
            znacka.clear();
    }
    const SuborySady s = Subory(pas, nahlad, znacka);
    try {
        Krok(2);
        int krok = 3;
        for (const auto& [meno, bajty] : {std::pair(s.Pas2x, pas2xBmp), std::pair(s.Pas6x, pas6xBmp),
                                          std::pair(s.Nahlad, nahladBmp),
                                          std::pair(s.Nahlad2x, nahlad2xBmp),
                                          std::pair(s.Mena, (obsah.Mena.join(u'\n') + u'\n').toUtf8())}) {
            if (!ZapisNovy(priecinok, meno, bajty))
                Chyba(priecinok, EEXIST);
            Krok(krok++);
        }
        // The names reach the disk before the choice that names them.
        ::fsync(zamok.Fd());
        if (zrusene && *zrusene)
            throw EChybaSady(QCoreApplication::translate("VlastnaSada", "Zrušené. Karty sa nezmenili."));
        subor::ZapisCely(priecinok + u'/' + MenoVolby(pas), (s.Pas + u'\n').toUtf8());
    } catch (const rtl::EInOutError& e) {
        Uprac(priecinok, pas, nahlad, {stara});
        NedaSaZapisat(priecinok, e.Message());
    } catch (...) {
        Uprac(priecinok, pas, nahlad, {stara});
        throw;
    }
    Krok(8);
    // The set replaced stays until the next writing: a game dealt from it and saved after this
    // still loads.
    Uprac(priecinok, pas, nahlad, {znacka, stara});
}

void ZmazSadu(const QString& pas, const QString& nahlad)
{
    const QString priecinok = Priecinok();
    if (!QFileInfo(priecinok).isDir())
        return;
    const Zamok zamok(priecinok, nullptr);
    const QByteArray volba = subor::Bajty(priecinok + u'/' + MenoVolby(pas));
    if (::unlink(volba.constData()) != 0 && errno != ENOENT)
        Chyba(priecinok, errno);
    Uprac(priecinok, pas, nahlad, {});
}

QString PasSlotu(const QString& pas)
{
    const QString priecinok = hrac::Priecinok();
    const QString znacka = priecinok.isEmpty() ? QString() : Znacka(priecinok, pas);
    return znacka.isEmpty() ? pas : Subory(pas, QString(), znacka).Pas;
}

bool JeVlastna(const QString& pas)
{
    const QString priecinok = hrac::Priecinok();
    return !priecinok.isEmpty() && !Znacka(priecinok, pas).isEmpty();
}

QString CestaNahladu(const QString& pas, const QString& nahlad)
{
    const QString priecinok = hrac::Priecinok();
    const QString znacka = priecinok.isEmpty() ? QString() : Znacka(priecinok, pas);
    if (znacka.isEmpty())
        return QString();
    const QString meno = Subory(pas, nahlad, znacka).Nahlad;
    return rtl::NajdiVPriecinku(priecinok, meno).isEmpty() ? QString() : priecinok + u'/' + meno;
}

QStringList MenaFotiek(const QString& sorvik)
{
    const QString priecinok = hrac::Priecinok();
    const QFileInfo pas(rtl::NajdiSubor(sorvik));
    if (priecinok.isEmpty() || pas.path() != priecinok)
        return {};
    const QString mena = rtl::NajdiVPriecinku(priecinok, pas.completeBaseName() + QStringLiteral(".txt"));
    const QFileInfo info(priecinok + u'/' + mena);
    QFile subor(info.filePath());
    // Eighteen short names in a plain file; anything else is no names file of the game's.
    if (mena.isEmpty() || !info.isFile() || info.size() > 64 * 1024 || !subor.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(subor.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace vlastna
