#include "priecinok_hraca.h"

#include <QStandardPaths>

namespace hrac {

QString Priecinok()
{
    // Not AppDataLocation: that takes the application's name, which is the program's
    // ("project1") and titles every message box.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/pexeso");
}

} // namespace hrac
