#include "vlastna_sada.h"

#include "mierka.h"
#include "obrazok.h"
#include "subor.h"

#include <QBuffer>
#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace vlastna {

QStringList PoradieFotiek(QStringList subory)
{
    QCollator poradie{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    poradie.setNumericMode(true);
    poradie.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(subory.begin(), subory.end(), [&](const QString& a, const QString& b) {
        const int podlaMena = poradie.compare(QFileInfo(a).fileName(), QFileInfo(b).fileName());
        return podlaMena != 0 ? podlaMena < 0 : a < b;
    });
    return subory.mid(0, kNajviacFotiek);
}

namespace {
[[noreturn]] void NedaSaPrecitat(const QString& cesta)
{
    throw EChybaSady(QStringLiteral("Obrázok „%1“ sa nedá prečítať: nie je to obrázok, ktorý hra "
                                    "pozná, alebo je poškodený. Karty sa nezmenili.")
                         .arg(rtl::Citat(QFileInfo(cesta).fileName())));
}

// A face's name is one line of the names file: no control character, never empty.
QString MenoFotky(const QString& cesta)
{
    QString meno = QFileInfo(cesta).completeBaseName();
    for (QChar& c : meno)
        if (c.category() == QChar::Other_Control)
            c = u' ';
    meno = meno.simplified();
    return meno.isEmpty() ? QFileInfo(cesta).fileName().simplified() : meno;
}
} // namespace

QImage StredovyStvorec(const QImage& obrazok, int strana)
{
    const int kratsia = qMin(obrazok.width(), obrazok.height());
    const QRect stvorec((obrazok.width() - kratsia) / 2, (obrazok.height() - kratsia) / 2, kratsia, kratsia);
    QImage vyrez = obrazok.copy(stvorec).convertToFormat(QImage::Format_RGB32);
    if (vyrez.size() != QSize(strana, strana))
        vyrez = vyrez.scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return vyrez;
}

TFotka NacitajFotku(const QString& cesta)
{
    // A pipe or a device chosen in the dialog could keep the reader waiting for ever.
    if (!QFileInfo(cesta).isFile())
        NedaSaPrecitat(cesta);
    QImageReader citac(cesta);
    citac.setAutoTransform(true);
    // The decoder shrinks as it reads where it can (JPEG by whole eighths), so a photo of many
    // megapixels is never held whole; the shorter side keeps what the larger face needs.
    const QSize velkost = citac.size();
    const int kratsia = qMin(velkost.width(), velkost.height());
    if (velkost.isValid() && kratsia > 2 * kStrana)
        citac.setScaledSize(velkost * (2.0 * kStrana / kratsia));
    QImage obrazok;
    if (!citac.read(&obrazok) || obrazok.isNull())
        NedaSaPrecitat(cesta);
    TFotka fotka{QImage(), StredovyStvorec(obrazok, 2 * kStrana), MenoFotky(cesta)};
    fotka.Male = fotka.Velke.scaled(kStrana, kStrana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return fotka;
}

namespace {
// Square k of `tvare` at side `strana`, or else face k of the standard strip of that scale.
QImage Pas(const std::vector<QImage>& tvare, const QImage& standard, int strana)
{
    QImage pas(kNajviacFotiek * strana, strana, QImage::Format_RGB32);
    pas.fill(Qt::black);
    QPainter p(&pas);
    p.drawImage(0, 0, standard);
    for (size_t k = 0; k < tvare.size(); ++k)
        p.drawImage(int(k) * strana, 0, tvare[k]);
    return pas;
}

QImage Mozaika(const std::vector<QImage>& tvare, int strana)
{
    QImage mozaika(strana, strana, QImage::Format_RGB32);
    mozaika.fill(Qt::black);
    QPainter p(&mozaika);
    const int polovica = strana / 2;
    for (int k = 0; k < 4 && k < int(tvare.size()); ++k)
        p.drawImage(k % 2 * polovica, k / 2 * polovica,
                    tvare[k].scaled(polovica, polovica, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return mozaika;
}
} // namespace

TSada ZlozSadu(const std::vector<TFotka>& fotky, const QImage& standard, const QImage& standard2x,
               const QStringList& standardneMena)
{
    std::vector<QImage> male, velke;
    TSada sada;
    for (const TFotka& f : fotky) {
        male.push_back(f.Male);
        velke.push_back(f.Velke);
        sada.Mena << f.Meno;
    }
    const QImage standardVelky = !standard2x.isNull() || standard.isNull()
        ? standard2x
        : standard.scaled(standard.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    sada.Pas = Pas(male, standard, kStrana);
    sada.Pas2x = Pas(velke, standardVelky, 2 * kStrana);
    sada.Nahlad = Mozaika(male, kStrana);
    sada.Nahlad2x = Mozaika(velke, 2 * kStrana);
    for (int k = sada.Mena.size(); k < kNajviacFotiek; ++k)
        sada.Mena << standardneMena.value(k, QStringLiteral("karta %1").arg(k + 1));
    return sada;
}

namespace {
QByteArray Bmp24(const QImage& obrazok)
{
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    obrazok.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bajty;
}

QString Priecinok()
{
    const QString priecinok = rtl::PriecinokHraca();
    if (priecinok.isEmpty())
        throw EChybaSady(QStringLiteral("Systém nepozná priečinok pre údaje hráča. Karty sa nezmenili."));
    return priecinok;
}

[[noreturn]] void NedaSaZapisat(const QString& priecinok, const QString& dovod)
{
    throw EChybaSady(QStringLiteral("Vlastné karty sa nedajú zapísať do priečinka „%1“ (%2). Karty sa "
                                    "nezmenili.")
                         .arg(rtl::Citat(priecinok), dovod));
}

QString Chyba()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The temporary files of one writing, each renamed into place or, whatever happens, removed.
class Docasne {
public:
    explicit Docasne(QString priecinok) : priecinok_(std::move(priecinok)) {}
    ~Docasne()
    {
        for (const auto& [docasny, cielovy] : subory_)
            QFile::remove(docasny);
    }
    Docasne(const Docasne&) = delete;
    Docasne& operator=(const Docasne&) = delete;

    // The whole content on disk under a name the lookup never matches.
    void Zapis(const QString& meno, const QByteArray& obsah)
    {
        QTemporaryFile subor(priecinok_ + QStringLiteral("/.") + meno + QStringLiteral(".XXXXXX"));
        subor.setAutoRemove(false);
        if (!subor.open())
            NedaSaZapisat(priecinok_, subor.errorString());
        subory_.emplace_back(subor.fileName(), priecinok_ + u'/' + meno);
        if (subor.write(obsah) != obsah.size() || !subor.flush() || ::fsync(subor.handle()) != 0)
            NedaSaZapisat(priecinok_, subor.errorString());
        subor.close();
    }
    // Each file in the order written; the first rename happens only once all are written.
    void Premenuj()
    {
        while (!subory_.empty()) {
            const auto& [docasny, cielovy] = subory_.front();
            if (std::rename(subor::Bajty(docasny).constData(), subor::Bajty(cielovy).constData()) != 0)
                NedaSaZapisat(priecinok_, Chyba());
            subory_.erase(subory_.begin());
        }
    }

private:
    QString priecinok_;
    std::vector<std::pair<QString, QString>> subory_; // temporary, final
};

void Odstran(const QString& cesta)
{
    if (::unlink(subor::Bajty(cesta).constData()) != 0 && errno != ENOENT)
        NedaSaZapisat(QFileInfo(cesta).path(), Chyba());
}

// The names of one slot's files in the player's folder.
struct SuborySady {
    QString Pas;
    QString Nahlad;
    QString Mena; // beside the strip, where MenaTvari looks for it
};

SuborySady Subory(const QString& pas, const QString& nahlad)
{
    const QString meno = QFileInfo(pas).fileName();
    return {meno, QFileInfo(nahlad).fileName(), QFileInfo(meno).completeBaseName() + QStringLiteral(".txt")};
}
} // namespace

void UlozSadu(const QString& pas, const QString& nahlad, const TSada& obsah)
{
    const SuborySady s = Subory(pas, nahlad);
    const QString priecinok = Priecinok();
    if (!QDir().mkpath(priecinok))
        NedaSaZapisat(priecinok, QStringLiteral("priečinok sa nedá vytvoriť"));
    Docasne docasne(priecinok);
    // The strip last: written last, renamed last.
    docasne.Zapis(s.Nahlad, Bmp24(obsah.Nahlad));
    docasne.Zapis(MenoDvojnasobku(s.Nahlad), Bmp24(obsah.Nahlad2x));
    docasne.Zapis(s.Mena, (obsah.Mena.join(u'\n') + u'\n').toUtf8());
    docasne.Zapis(MenoDvojnasobku(s.Pas), Bmp24(obsah.Pas2x));
    docasne.Zapis(s.Pas, Bmp24(obsah.Pas));
    // From here the slot holds no set of the player's until the new strip is in place.
    Odstran(priecinok + u'/' + s.Pas);
    docasne.Premenuj();
}

void ZmazSadu(const QString& pas, const QString& nahlad)
{
    const SuborySady s = Subory(pas, nahlad);
    const QString priecinok = Priecinok();
    for (const QString& meno : {s.Pas, MenoDvojnasobku(s.Pas), s.Nahlad, MenoDvojnasobku(s.Nahlad), s.Mena})
        Odstran(priecinok + u'/' + meno);
}

bool JeVlastna(const QString& pas)
{
    const QString priecinok = rtl::PriecinokHraca();
    return !priecinok.isEmpty() && !rtl::NajdiVPriecinku(priecinok, QFileInfo(pas).fileName()).isEmpty();
}

QString CestaNahladu(const QString& pas, const QString& nahlad)
{
    if (!JeVlastna(pas))
        return QString();
    const QString priecinok = rtl::PriecinokHraca();
    const QString najdeny = rtl::NajdiVPriecinku(priecinok, QFileInfo(nahlad).fileName());
    return najdeny.isEmpty() ? QString() : priecinok + u'/' + najdeny;
}

QStringList MenaTvari(const QString& sorvik)
{
    const QString priecinok = rtl::PriecinokHraca();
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
