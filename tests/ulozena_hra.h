// Saved games for tests, kept as lines so that a test can spoil any one of them, and the kind
// and message of a failure in one text that QCOMPARE shows whole.
#pragma once

#include "hraunit.h"
#include "rtl.h"
#include "subor.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>

// A game as the game writes it: player 1 on turn, scores 0 and 1, one player, card set 2,
// level 2, pause 750; ids 0 .. 2·sirka-1 and again, in reading order; nothing found.
inline QByteArrayList Riadky(int sirka = 5)
{
    QByteArrayList r{"TRUE", "0", "1", "1", "sorvik2.bmp", QByteArray::number(sirka), "2", "750"};
    for (int k = 0; k < 4 * sirka; ++k)
        r << QByteArray::number(k % (2 * sirka)) << "FALSE";
    return r;
}

// The line of cell k's id; its found flag is on the next line. Indices count from 0.
inline int RiadokId(int k)
{
    return 8 + 2 * k;
}

inline void Zapis(const QString& meno, const QByteArrayList& riadky, const QByteArray& koniec = "\r\n")
{
    QFile subor(meno);
    if (!subor.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(meno));
    for (const QByteArray& r : riadky)
        subor.write(r + koniec);
}

inline QString Druh(const rtl::Exception& e)
{
    if (dynamic_cast<const rtl::EConvertError*>(&e))
        return QStringLiteral("EConvertError");
    if (dynamic_cast<const rtl::EInOutError*>(&e))
        return QStringLiteral("EInOutError");
    if (dynamic_cast<const rtl::EFOpenError*>(&e))
        return QStringLiteral("EFOpenError");
    if (dynamic_cast<const subor::ENieJeHra*>(&e))
        return QStringLiteral("ENieJeHra");
    return QStringLiteral("Exception");
}

// "Kind: message" of the failure that leaves f, or an empty text when f ends normally.
template <class F> QString Chyba(F&& f)
{
    try {
        f();
    } catch (const rtl::Exception& e) {
        return Druh(e) + QStringLiteral(": ") + e.Message();
    }
    return {};
}
