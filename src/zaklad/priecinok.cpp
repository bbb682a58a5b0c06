#include "priecinok.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString PociatocnyPriecinok(const QString& hracov, const QString& aktualny,
                            const Zapisovatelny& zapisovatelny)
{
    // A relative name would be read against the pictures' folder, not where the player was.
    if (!hracov.isEmpty() && QDir::isAbsolutePath(hracov) && zapisovatelny(hracov))
        return QDir::cleanPath(hracov);
    if (zapisovatelny(aktualny))
        return aktualny;
    const QString dokumenty = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumenty.isEmpty() && zapisovatelny(dokumenty))
        return dokumenty;
    return QDir::homePath();
}

QString PociatocnyPriecinok()
{
    // access(2) underneath: read-only mounts and a lack of rights both count, as a save would see them.
    return PociatocnyPriecinok(qEnvironmentVariable(kPremennaPriecinka), QDir::currentPath(),
                               [](const QString& p) {
                                   const QFileInfo f(p);
                                   return f.isDir() && f.isWritable();
                               });
}
