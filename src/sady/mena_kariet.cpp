#include "mena_kariet.h"

#include "jazyk.h"
#include "obrazok.h"
#include "sady_kariet.h"
#include "vlastna_sada.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {
// The game's own strips by their SHA-256: the section of their faces' names.
QHash<QByteArray, QString> OdtlackySad()
{
    QHash<QByteArray, QString> sady;
    for (const TSadaKariet& sada : SadyKariet())
        sady.insert(sada.Odtlacok, sada.Pas.toLower());
    return sady;
}

QHash<QString, QStringList> CitajZdroj(const QString& meno)
{
    QFile subor(meno);
    return subor.open(QIODevice::ReadOnly) ? CitajMenaKariet(subor.readAll()) : QHash<QString, QStringList>();
}

// The Slovak names (mena-kariet.txt, which the artwork is painted from), with those of the
// language in use over them (mena-kariet-cs.txt, the same sections); a face a language does not
// name keeps its Slovak name.
const QHash<QString, QStringList>& MenaSad()
{
    static QHash<QString, QHash<QString, QStringList>> podlaJazyka;
    const QString jazyk = Jazyk();
    auto najdene = podlaJazyka.find(jazyk);
    if (najdene == podlaJazyka.end()) {
        QHash<QString, QStringList> mena = CitajZdroj(QStringLiteral(":/mena-kariet.txt"));
        const QHash<QString, QStringList> preklad = CitajZdroj(QStringLiteral(":/mena-kariet-%1.txt").arg(jazyk));
        for (auto sada = preklad.begin(); sada != preklad.end(); ++sada) {
            QStringList& slovenske = mena[sada.key()];
            for (qsizetype k = 0; k < sada.value().size() && k < slovenske.size(); ++k)
                slovenske[k] = sada.value()[k];
        }
        najdene = podlaJazyka.insert(jazyk, mena);
    }
    return *najdene;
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

// A photo is named by its file name without the ending, "moj_pes" or "stara-mama" read with
// spaces; one the player never named ("IMG_2041") keeps its camera's name.
QString MenoFotky(QString meno)
{
    meno.replace(u'_', u' ').replace(u'-', u' ');
    meno = meno.simplified();
    return meno.isEmpty() ? QStringLiteral("fotka") : meno;
}
} // namespace

QString MenoTvare(const QString& sorvik, int k)
{
    const QStringList vlastne = vlastna::MenaFotiek(sorvik);
    if (k >= 0 && k < vlastne.size())
        return MenoFotky(vlastne[k]);
    const QStringList mena = MenaSad().value(SadaSuboru(sorvik));
    if (k >= 0 && k < mena.size())
        return mena[k];
    return QCoreApplication::translate("MenaKariet", "karta %1").arg(k + 1);
}

QStringList MenaTvari(const QString& sorvik, int pocet)
{
    QStringList mena;
    for (int k = 0; k < pocet; ++k)
        mena << MenoTvare(sorvik, k);
    return mena;
}
