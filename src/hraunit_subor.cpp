/*
 * Save and Load ignore their arguments and throw rtl::EInOutError, so neither returns normally.
 */
#include "hraunit.h"

#include "rtl.h"

void TPlocha::Save(const QString&, bool, qint32, qint32, qint32, const QString&) const
{
    throw rtl::EInOutError(QStringLiteral("Access denied"));
}

TLoad TPlocha::Load(const QString&)
{
    throw rtl::EInOutError(QStringLiteral("File not found"));
}
