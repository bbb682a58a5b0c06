// The settings file is read and written here as plain text, in the INI form the toolkit's own
// settings use ("[zvuky]" then "vypnute=true"), so that files of earlier versions still read.
// It is opened only as a plain file and without blocking (a pipe of its name never stops the
// start), and read only up to kNajviacBajtov. Each choice is written alone: under an flock on
// the folder, the file is read afresh, that one key is changed, and the whole goes back through
// a temporary file (subor::ZapisCely), so two games never put back each other's choices.
#include "nastavenia.h"

#include "subor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Far more than the few lines the game writes; what lies past it is not read.
constexpr qsizetype kNajviacBajtov = 64 * 1024;
// How long a write waits for another game writing its own choice.
constexpr int kCakanieMs = 1000;
constexpr int kKrokMs = 10;

const QString kZvuky = QStringLiteral("zvuky/vypnute");
const QString kPamat = QStringLiteral("pocitac/pamata");
const QString kCas = QStringLiteral("cas/naTah");
const QString kZvacsenie = QStringLiteral("okno/zvacsenie");
const QString kVelkost = QStringLiteral("okno/velkost");
const QString kMaximalne = QStringLiteral("okno/maximalne");
// A size of the window written as "1600x900".
constexpr int kNajvacsiRozmer = 16384;
const QString kPozretie = QStringLiteral("cas/naPozretie");
const QString kSlova = QStringLiteral("karty/obrazokASlovo");
const QString kJazyk = QStringLiteral("jazyk/kod");

// "pexeso" as the organisation and the application: ~/.config/pexeso/pexeso.conf, whatever the
// program's own name (project1, which the boxes' titles need).
QString Priecinok()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pexeso");
}

QString Subor()
{
    return Priecinok() + QStringLiteral("/pexeso.conf");
}

// The file's sections in their order, each with its keys in their order.
struct TSekcia {
    QString Meno;
    std::vector<std::pair<QString, QString>> Kluce;
};
using TObsah = std::vector<TSekcia>;

QByteArray CitajSubor()
{
    const subor::Deskriptor f(::open(QFile::encodeName(Subor()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat info {};
    if (f.fd < 0 || ::fstat(f.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    return subor::CitajZ(f.fd, qsizetype(qMin<qint64>(info.st_size, kNajviacBajtov)));
}

// Lines that are neither a section nor a key (damage, a torn end) are left out.
TObsah Rozober(const QByteArray& bajty)
{
    TObsah obsah;
    for (const QByteArray& surovy : bajty.split('\n')) {
        const QString riadok = QString::fromUtf8(surovy).trimmed();
        if (riadok.startsWith(u'[') && riadok.endsWith(u']') && riadok.size() > 2) {
            obsah.push_back({riadok.mid(1, riadok.size() - 2), {}});
            continue;
        }
        const qsizetype rovna = riadok.indexOf(u'=');
        if (rovna <= 0 || obsah.empty())
            continue;
        obsah.back().Kluce.emplace_back(riadok.left(rovna).trimmed(), riadok.mid(rovna + 1).trimmed());
    }
    return obsah;
}

QString Hodnota(const TObsah& obsah, const QString& kluc)
{
    const QString sekcia = kluc.section(u'/', 0, 0), meno = kluc.section(u'/', 1);
    for (const TSekcia& s : obsah)
        if (s.Meno == sekcia)
            for (const auto& [k, v] : s.Kluce)
                if (k == meno)
                    return v;
    return {};
}

void Nastav(TObsah& obsah, const QString& kluc, const QString& hodnota)
{
    const QString sekcia = kluc.section(u'/', 0, 0), meno = kluc.section(u'/', 1);
    for (TSekcia& s : obsah) {
        if (s.Meno != sekcia)
            continue;
        for (auto& [k, v] : s.Kluce)
            if (k == meno) {
                v = hodnota;
                return;
            }
        s.Kluce.emplace_back(meno, hodnota);
        return;
    }
    obsah.push_back({sekcia, {{meno, hodnota}}});
}

QByteArray Text(const TObsah& obsah)
{
    QByteArray text;
    for (const TSekcia& s : obsah) {
        text += (text.isEmpty() ? "[" : "\n[") + s.Meno.toUtf8() + "]\n";
        for (const auto& [k, v] : s.Kluce)
            text += k.toUtf8() + '=' + v.toUtf8() + '\n';
    }
    return text;
}

// As the toolkit reads a truth value: empty, "0" and "false" are false.
bool Pravda(const QString& hodnota, bool inak)
{
    if (hodnota.isEmpty())
        return inak;
    return hodnota != QLatin1String("0") && hodnota.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// A value the player's file holds that this version does not know reads as the default.
TCasNaTah CasZCisla(int cislo)
{
    switch (cislo) {
    case int(TCasNaTah::Dvojnasobny): return TCasNaTah::Dvojnasobny;
    case int(TCasNaTah::BezLimitu): return TCasNaTah::BezLimitu;
    default: return TCasNaTah::PodlaUrovne;
    }
}

TCasNaPozretie PozretieZCisla(int cislo)
{
    switch (cislo) {
    case int(TCasNaPozretie::Dvojnasobny): return TCasNaPozretie::Dvojnasobny;
    case int(TCasNaPozretie::KymNeklikne): return TCasNaPozretie::KymNeklikne;
    default: return TCasNaPozretie::PodlaUrovne;
    }
}

// Takes the folder's lock for a while; a game that holds it longer is not waited for.
bool Zamkni(int fd)
{
    const QDeadlineTimer koniec(kCakanieMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || koniec.hasExpired())
            return false;
        QThread::msleep(kKrokMs);
    }
    return true;
}

struct THlasenie {
    std::function<void(const QString&)> Komu;
    bool Povedane = false;
};
THlasenie& Hlasenie()
{
    static THlasenie hlasenie;
    return hlasenie;
}

QString Povedz(const QString& chyba)
{
    THlasenie& h = Hlasenie();
    if (!h.Povedane && h.Komu) {
        h.Povedane = true;
        h.Komu(QCoreApplication::translate("Nastavenia", "Voľba platí, ale nedá sa uložiť: %1.").arg(chyba));
    }
    return chyba;
}

QString Zapis(const QString& kluc, const QString& hodnota)
{
    if (!QDir().mkpath(Priecinok()))
        return rtl::SpravaSuboru(QFileInfo(Priecinok()).exists() ? ENOTDIR : EACCES, true);
    const subor::Deskriptor priecinok(::open(QFile::encodeName(Priecinok()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Without the lock the key is still written alone, only not one game after the other.
    if (priecinok.fd >= 0)
        Zamkni(priecinok.fd);
    TObsah obsah = Rozober(CitajSubor());
    Nastav(obsah, kluc, hodnota);
    try {
        subor::ZapisCely(Subor(), Text(obsah));
    } catch (const rtl::EInOutError& chyba) {
        return chyba.Message();
    }
    return {};
}

QString Uloz(const QString& kluc, const QString& hodnota)
{
    const QString chyba = Zapis(kluc, hodnota);
    return chyba.isEmpty() ? chyba : Povedz(chyba);
}
} // namespace

void NastavHlasenieNastaveni(std::function<void(const QString&)> hlasenie)
{
    Hlasenie() = {std::move(hlasenie), false};
}

TNastavenia NacitajNastavenia()
{
    const TObsah obsah = Rozober(CitajSubor());
    TNastavenia n;
    n.ZvukyVypnute = Pravda(Hodnota(obsah, kZvuky), n.ZvukyVypnute);
    n.PocitacSiPamata = Pravda(Hodnota(obsah, kPamat), n.PocitacSiPamata);
    bool cislo = false;
    const int cas = Hodnota(obsah, kCas).toInt(&cislo);
    n.CasNaTah = cislo ? CasZCisla(cas) : n.CasNaTah;
    const int zvacsenie = Hodnota(obsah, kZvacsenie).toInt(&cislo);
    n.Zvacsenie = cislo ? qBound(100, zvacsenie, 300) : n.Zvacsenie;
    const QStringList rozmery = Hodnota(obsah, kVelkost).split(u'x');
    bool s = false, v = false;
    const QSize velkost = rozmery.size() == 2 ? QSize(rozmery[0].toInt(&s), rozmery[1].toInt(&v)) : QSize();
    if (s && v && velkost.width() > 0 && velkost.height() > 0 && velkost.width() <= kNajvacsiRozmer
        && velkost.height() <= kNajvacsiRozmer)
        n.VelkostOkna = velkost;
    n.MaximalneOkno = Pravda(Hodnota(obsah, kMaximalne), n.MaximalneOkno);
    const int pozretie = Hodnota(obsah, kPozretie).toInt(&cislo);
    n.CasNaPozretie = cislo ? PozretieZCisla(pozretie) : n.CasNaPozretie;
    n.ObrazokASlovo = Pravda(Hodnota(obsah, kSlova), n.ObrazokASlovo);
    n.Jazyk = Hodnota(obsah, kJazyk);
    return n;
}

QString UlozZvukyVypnute(bool vypnute)
{
    return Uloz(kZvuky, vypnute ? QStringLiteral("true") : QStringLiteral("false"));
}

QString UlozPamat(bool pamata)
{
    return Uloz(kPamat, pamata ? QStringLiteral("true") : QStringLiteral("false"));
}

QString UlozCasNaTah(TCasNaTah cas)
{
    return Uloz(kCas, QString::number(int(cas)));
}

QString UlozZvacsenie(int percent)
{
    return Uloz(kZvacsenie, QString::number(percent));
}

QString UlozVelkostOkna(QSize velkost, bool maximalne)
{
    const QString text = velkost.isValid() ? QStringLiteral("%1x%2").arg(velkost.width()).arg(velkost.height()) : QString();
    const QString chyba = Uloz(kVelkost, text);
    return chyba.isEmpty() ? Uloz(kMaximalne, maximalne ? QStringLiteral("true") : QStringLiteral("false")) : chyba;
}

QString UlozCasNaPozretie(TCasNaPozretie cas)
{
    return Uloz(kPozretie, QString::number(int(cas)));
}

QString UlozObrazokASlovo(bool zapnute)
{
    return Uloz(kSlova, zapnute ? QStringLiteral("true") : QStringLiteral("false"));
}

QString UlozJazyk(const QString& jazyk)
{
    return Uloz(kJazyk, jazyk);
}
