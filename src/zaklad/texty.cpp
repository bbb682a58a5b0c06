/*
 * Turns numbers into wording; level names are looked up at each call, so they follow the
 * translators installed then.
 */
#include "texty.h"

#include <QCoreApplication>

QString MenoUrovne(qint32 uroven)
{
    switch (uroven) {
    case 1: return QCoreApplication::translate("Texty", "Ľahká");
    case 2: return QCoreApplication::translate("Texty", "Stredná");
    case 3: return QCoreApplication::translate("Texty", "Ťažká");
    default: return QString::number(uroven);
    }
}

QString MenoVelkosti(qint32 sirka)
{
    // Neither translated nor grouped by locale: 1000 gives "1000 × 4".
    return QString::number(sirka) + QStringLiteral(" × 4");
}
