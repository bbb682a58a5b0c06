#include "pristupnost.h"

#include "hraunit.h"
#include "mena_kariet.h"
#include "obrazok.h"
#include "rtl.h"
#include "sady_kariet.h"
#include "udalosti.h"
#include "vlastna_sada.h"

#include <QAccessible>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {
// The game's own strips by their SHA-256: the section of their faces' names.
QHash<QByteArray, QString> OdtlackySad()
{
    QHash<QByteArray, QString> sady;
    for (const TSadaKariet& sada : SadyKariet())
        sady.insert(sada.Odtlacok, sada.Pas.toLower());
    return sady;
}

const QHash<QString, QStringList>& MenaSad()
{
    static const QHash<QString, QStringList> mena = [] {
        QFile subor(QStringLiteral(":/mena-kariet.txt"));
        return subor.open(QIODevice::ReadOnly) ? CitajMenaKariet(subor.readAll())
                                               : QHash<QString, QStringList>();
    }();
    return mena;
}

// Which of the game's strips a file is, by its content; empty for any other picture. The
// answer is kept as long as the file's size and time stay the same.
QString SadaSuboru(const QString& sorvik)
{
    struct Zaznam {
        qint64 velkost = -1;
        QDateTime cas;
        QString sada;
    };
    static QHash<QString, Zaznam> pamat;
    static const QHash<QByteArray, QString> odtlacky = OdtlackySad();
    const QFileInfo info(rtl::NajdiSubor(sorvik));
    // The game's strips are a few hundred kilobytes; nothing larger is worth reading through.
    if (!info.isFile() || info.size() > 4 * 1024 * 1024)
        return QString();
    Zaznam& z = pamat[info.absoluteFilePath()];
    if (z.velkost != info.size() || z.cas != info.lastModified()) {
        QFile subor(info.absoluteFilePath());
        QCryptographicHash hash(QCryptographicHash::Sha256);
        z = {info.size(), info.lastModified(), QString()};
        if (subor.open(QIODevice::ReadOnly) && hash.addData(&subor))
            z.sada = odtlacky.value(hash.result().toHex());
    }
    return z.sada;
}
} // namespace

QString MenoTvare(const QString& sorvik, int k)
{
    const QStringList vlastne = vlastna::MenaTvari(sorvik);
    if (k >= 0 && k < vlastne.size())
        return vlastne[k];
    const QStringList mena = MenaSad().value(SadaSuboru(sorvik));
    if (k >= 0 && k < mena.size())
        return mena[k];
    return QStringLiteral("karta %1").arg(k + 1);
}

QString MenoKarty(const TUdalosti& hra, int x, int y)
{
    const TPlocha* plocha = hra.Plocha();
    if (!plocha || !plocha->NaPloche(x, y))
        return QString();
    const TZaznam& karta = plocha->Karta(x, y);
    if (karta.Najdene)
        return QStringLiteral("nájdená");
    if (!karta.Otocene)
        return QStringLiteral("rubom hore");
    return MenoTvare(hra.Sada(), karta.Oznacenie);
}

namespace {
// A card as it turns: a player hears the face of the card they turned; the computer's card is
// told with its place, so that a player can remember it as a sighted player would.
QString OtocenaKarta(const TUdalosti& hra, TStrana strana, QPoint bunka, qint32 oznacenie)
{
    const QString tvar = MenoTvare(hra.Sada(), oznacenie);
    if (strana != TStrana::Pocitac)
        return tvar;
    return QStringLiteral("Počítač otočil: %1, riadok %2, stĺpec %3")
        .arg(tvar)
        .arg(bunka.y() + 1)
        .arg(bunka.x() + 1);
}

QString VyrovnanyPar(const TUdalosti& hra, TStrana strana, bool zhoda, qint32 skore)
{
    if (!zhoda)
        return QStringLiteral("Nie je to pár.");
    QString text = Meno(strana) + QStringLiteral(" našiel pár, skóre ") + rtl::IntToStr(skore) + u'.';
    if (hra.Plocha() && hra.Plocha()->KoniecHry())
        text += QStringLiteral(" Koniec hry, všetky páry sú nájdené.");
    return text;
}
} // namespace

void PripojOznamy(const TUdalosti* hra, TOznam* oznam)
{
    // Nothing to tell while the window is being set up.
    const auto povedz = [oznam](const QString& text) {
        if (oznam->window()->isVisible())
            oznam->Oznam(text);
    };
    // The side last told on turn: a move that a time-out hands to the computer in a game of
    // two is the computer's to the ear, though the game counts it as player 2's.
    const auto naTahu = std::make_shared<TStrana>(TStrana::Hrac1);
    QObject::connect(hra, &TUdalosti::KartaOtocena, oznam, [hra, povedz, naTahu](TStrana strana, QPoint bunka, qint32 k) {
        povedz(OtocenaKarta(*hra, *naTahu == TStrana::Pocitac ? *naTahu : strana, bunka, k));
    });
    QObject::connect(hra, &TUdalosti::ParVyrovnany, oznam, [hra, povedz](TStrana strana, bool zhoda, qint32 skore) {
        povedz(VyrovnanyPar(*hra, strana, zhoda, skore));
    });
    QObject::connect(hra, &TUdalosti::TahPresiel, oznam, [povedz, naTahu](TStrana strana) {
        *naTahu = strana;
        povedz(QStringLiteral("Na ťahu je ") + Meno(strana));
    });
    QObject::connect(hra, &TUdalosti::CasVyprsal, oznam,
                     [povedz] { povedz(QStringLiteral("Čas vypršal, ťah prepadá.")); });
    QObject::connect(hra, &TUdalosti::HraZacala, oznam, [povedz, naTahu] {
        *naTahu = TStrana::Hrac1;
        povedz(QStringLiteral("Nová hra, na ťahu je ") + Meno(TStrana::Hrac1));
    });
    QObject::connect(hra, &TUdalosti::HraNahrana, oznam, [povedz, naTahu](TStrana strana, qint32 skore1, qint32 skore2) {
        *naTahu = strana;
        povedz(QStringLiteral("Nahraná hra, skóre %1 : %2, na ťahu je %3").arg(skore1).arg(skore2).arg(Meno(strana)));
    });
}
