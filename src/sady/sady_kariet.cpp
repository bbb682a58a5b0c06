#include "sady_kariet.h"

const std::vector<TSadaKariet>& SadyKariet()
{
    static const std::vector<TSadaKariet> sady{
// {strip, preview, name, SHA-256}, one line per row of obrazky/sady-kariet.txt.
#include "sady_kariet.inc"
    };
    return sady;
}

QString MenoSady(const QString& pas)
{
    for (const TSadaKariet& sada : SadyKariet()) {
        if (pas.compare(sada.Pas, Qt::CaseInsensitive) == 0)
            return sada.Meno;
        // A set of the player's photos for the slot: "sorvik1-<mark>.bmp" (vlastna_sada.h).
        const QString kmen = sada.Pas.left(sada.Pas.lastIndexOf(u'.')) + u'-';
        if (pas.startsWith(kmen, Qt::CaseInsensitive) && pas.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive))
            return QStringLiteral("Vlastné fotky");
    }
    return pas;
}
