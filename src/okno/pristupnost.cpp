#include "pristupnost.h"

#include "klavesnica.h"
#include "mena_kariet.h"
#include "obrazok.h"
#include "unit1.h"

#include <QAccessibleWidget>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {
// The game's own strips, as "name=SHA-256,..." of the files built in (CMake computes it).
QHash<QByteArray, QString> OdtlackySad()
{
    QHash<QByteArray, QString> sady;
    for (const QString& zaznam : QStringLiteral(PEXESO_ODTLACKY_SAD).split(u',', Qt::SkipEmptyParts)) {
        const QStringList casti = zaznam.split(u'=');
        if (casti.size() == 2)
            sady.insert(casti[1].toLatin1(), casti[0].toLower());
    }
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
    const QStringList mena = MenaSad().value(SadaSuboru(sorvik));
    if (k >= 0 && k < mena.size())
        return mena[k];
    return QStringLiteral("karta %1").arg(k + 1);
}

QString MenoKarty(int x, int y)
{
    if (!Plocha || !Plocha->NaPloche(x, y))
        return QString();
    const TZaznam& karta = Plocha->Karta(x, y);
    if (karta.Najdene)
        return QStringLiteral("nájdená");
    if (!karta.Otocene)
        return QStringLiteral("rubom hore");
    // The start-up preview has no card-set name of its own yet.
    return MenoTvare(Sorvik.isEmpty() ? QStringLiteral("Sorvik1.Bmp") : Sorvik, karta.Oznacenie);
}

void PopisZmeneny(QLabel* label, const QString& predtym)
{
    // Nothing to tell while the window is being set up.
    TOznam* hlasatel = Form1 ? Form1->findChild<TOznam*>() : nullptr;
    if (!Form1 || !Form1->isVisible() || !hlasatel || label->text() == predtym)
        return;
    const Ui::TForm1& ui = Form1->ui;
    const QString text = label->text();
    const bool hra = Plocha && !Plocha->KoniecHry();
    if (label == ui.Label8) {
        hlasatel->Oznam(QStringLiteral("Na ťahu je ") + text);
    } else if ((label == ui.Label5 || label == ui.Label6) && text.toInt() == predtym.toInt() + 1) {
        // A pair rises a score by one; a new game or a loaded one sets it outright.
        const QString kto = Meno(Strana(label == ui.Label5));
        QString oznam = kto + QStringLiteral(" našiel pár, skóre ") + text + u'.';
        if (!hra)
            oznam += QStringLiteral(" Koniec hry, všetky páry sú nájdené.");
        hlasatel->Oznam(oznam);
    } else if (label == ui.Label1 && text == QStringLiteral("0") && hra && Interval > 0
               && predtym == rtl::IntToStr(Interval)) {
        // Only the time-out sets the seconds back to 0 from the limit itself.
        hlasatel->Oznam(QStringLiteral("Čas vypršal, ťah prepadá."));
    }
}
