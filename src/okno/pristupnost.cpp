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

TOznam::TOznam(QWidget* rodic) : QWidget(rodic)
{
    setObjectName(QStringLiteral("Oznam"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
}

void TOznam::Oznam(const QString& text)
{
    // Hidden and shown again, so that a reader that speaks notifications as they appear
    // speaks this one too, even when its text is the same as the last one's.
    const bool videny = isVisible();
    if (videny)
        hide();
    text_ = text;
    QAccessibleEvent meno(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&meno);
    if (videny)
        show();
    QAccessibleEvent upozornenie(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&upozornenie);
    emit Oznamene(text_);
}

void PripojOznamy(const TUdalosti* hra, TOznam* oznam)
{
    // Nothing to tell while the window is being set up.
    const auto povedz = [oznam](const QString& text) {
        if (oznam->window()->isVisible())
            oznam->Oznam(text);
    };
    QObject::connect(hra, &TUdalosti::TahPresiel, oznam,
                     [povedz](TStrana strana) { povedz(QStringLiteral("Na ťahu je ") + Meno(strana)); });
    QObject::connect(hra, &TUdalosti::ParVyrovnany, oznam, [hra, povedz](TStrana strana, bool zhoda, qint32 skore) {
        if (!zhoda)
            return;
        QString text = Meno(strana) + QStringLiteral(" našiel pár, skóre ") + rtl::IntToStr(skore) + u'.';
        if (hra->Plocha() && hra->Plocha()->KoniecHry())
            text += QStringLiteral(" Koniec hry, všetky páry sú nájdené.");
        povedz(text);
    });
    QObject::connect(hra, &TUdalosti::CasVyprsal, oznam,
                     [povedz] { povedz(QStringLiteral("Čas vypršal, ťah prepadá.")); });
}
