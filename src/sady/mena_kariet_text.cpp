// The file's format alone, which the artwork generator builds without the rest of the game.
#include "mena_kariet.h"

QHash<QString, QStringList> CitajMenaKariet(const QByteArray& obsah)
{
    QHash<QString, QStringList> sady;
    QString sada;
    for (const QByteArray& surovy : obsah.split('\n')) {
        const QString riadok = QString::fromUtf8(surovy).trimmed();
        if (riadok.isEmpty() || riadok.startsWith(u'#'))
            continue;
        if (riadok.startsWith(u'[') && riadok.endsWith(u']'))
            sada = riadok.mid(1, riadok.size() - 2).trimmed().toLower();
        else if (!sada.isEmpty())
            sady[sada].append(riadok);
    }
    return sady;
}
