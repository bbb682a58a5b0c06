#include "texty.h"

QString MenoUrovne(qint32 uroven)
{
    switch (uroven) {
    case 1: return QStringLiteral("Ľahká");
    case 2: return QStringLiteral("Stredná");
    case 3: return QStringLiteral("Ťažká");
    default: return QString::number(uroven);
    }
}

QString MenoVelkosti(qint32 sirka)
{
    return QString::number(sirka) + QStringLiteral(" × 4");
}

QString Pocet(qint64 n, const char* jeden, const char* dva, const char* pat)
{
    const char* tvar = n == 1 ? jeden : (n >= 2 && n <= 4 ? dva : pat);
    return QString::number(n) + u' ' + QString::fromUtf8(tvar);
}
