#include "veta_stavu.h"

#include "texty.h"

namespace {
QString Cas(qint32 sekundy, qint32 limit)
{
    // After "z" the limit takes the genitive, whatever its number.
    if (limit > 0)
        return QStringLiteral("Čas %1 z %2 sekúnd.").arg(sekundy).arg(limit);
    return QStringLiteral("Čas ") + Pocet(sekundy, "sekunda", "sekundy", "sekúnd")
           + QStringLiteral(", bez limitu.");
}

QString Zostava(qint32 pary)
{
    if (pary <= 0)
        return QStringLiteral("Všetky páry sú nájdené.");
    const QString veta = pary >= 2 && pary <= 4 ? QStringLiteral("Zostávajú ") : QStringLiteral("Zostáva ");
    return veta + Pocet(pary, "pár", "páry", "párov") + u'.';
}
} // namespace

QString VetaStavu(const TVetaStavu& s)
{
    return QStringLiteral("Skóre %1 : %2. Na ťahu je %3. ").arg(s.Skore1).arg(s.Skore2).arg(Meno(s.NaTahu))
           + Cas(s.Sekundy, s.Limit) + u' ' + Zostava(s.ZostavaParov);
}
