#include "sady_kariet.h"

#include <QCoreApplication>

const std::vector<TSadaKariet>& SadyKariet()
{
    static const std::vector<TSadaKariet> sady{
// {strip, preview, name, SHA-256}, one line per row of obrazky/sady-kariet.txt.
#include "sady_kariet.inc"
    };
    return sady;
}

// The sets' names of obrazky/sady-kariet.txt, for lupdate; a new set adds its name here, and
// the test of the translations fails until it does.
[[maybe_unused]] constexpr const char* kMenaSad[] = {
    QT_TRANSLATE_NOOP("MenaKariet", "Zvieratá – siluety"),
    QT_TRANSLATE_NOOP("MenaKariet", "Kone a lúka"),
    QT_TRANSLATE_NOOP("MenaKariet", "Pravek"),
};

QString MenoSady(const QString& pas)
{
    for (const TSadaKariet& sada : SadyKariet()) {
        if (pas.compare(sada.Pas, Qt::CaseInsensitive) == 0)
            return QCoreApplication::translate("MenaKariet", sada.Meno.toUtf8().constData());
        // A set of the player's photos for the slot: "sorvik1-<mark>.bmp" (vlastna_sada.h).
        const QString kmen = sada.Pas.left(sada.Pas.lastIndexOf(u'.')) + u'-';
        if (pas.startsWith(kmen, Qt::CaseInsensitive) && pas.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            return QCoreApplication::translate("MenaKariet", "Vlastné fotky");
    }
    return pas;
}
