/*
 * Joins three translated parts: score and side on turn, time, pairs left; the first brings its own
 * trailing space.
 */
#include "veta_stavu.h"

#include <QCoreApplication>


namespace {
QString Cas(qint32 sekundy, qint32 limit)
{
    // After "z" the limit takes the genitive, whatever its number.
    if (limit > 0)
        return QCoreApplication::translate("Pristupnost", "Čas %1 z %2 sekúnd.").arg(sekundy).arg(limit);
    // The count passed as n lets a translation choose the plural form.
    return QCoreApplication::translate("Pristupnost", "Čas %n sekúnd, bez limitu.", nullptr, sekundy);
}

QString Zostava(qint32 pary)
{
    if (pary <= 0)
        return QCoreApplication::translate("Pristupnost", "Všetky páry sú nájdené.");
    return QCoreApplication::translate("Pristupnost", "Zostáva %n párov.", nullptr, pary);
}
} // namespace

QString VetaStavu(const TVetaStavu& s)
{
    // The name goes in last, so a %1 inside it stays as it is.
    return QCoreApplication::translate("Pristupnost", "Skóre %1 : %2. Na ťahu je %3. ").arg(s.Skore1).arg(s.Skore2).arg(Meno(s.NaTahu))
           + Cas(s.Sekundy, s.Limit) + u' ' + Zostava(s.ZostavaParov);
}
