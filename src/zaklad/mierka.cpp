/*
 * Turns a picture's name into an image fit for a device pixel ratio. One reader serves built-in
 * pictures and files, and above ratio 1 the double-size partner takes the standard picture's
 * place. Whole pictures then go through a last scaling step. Errors are swallowed only while
 * reading a partner.
 */
#include "mierka.h"

#include "obrazok.h"

#include <QCoreApplication>
#include <utility>

QString MenoDvojnasobku(const QString& meno)
{
    return MenoNasobku(meno, 2);
}

QString MenoNasobku(const QString& meno, int nasobok)
{
    const QString pripona = u'@' + QString::number(nasobok) + u'x';
    const qsizetype bodka = meno.lastIndexOf(u'.');
    // A dot before the last slash is a folder's: "a.b/karta" becomes "a.b/karta@2x".
    if (bodka < 0 || bodka < meno.lastIndexOf(u'/'))
        return meno + pripona;
    return meno.left(bodka) + pripona + meno.mid(bodka);
}

namespace {
// Pictures built into the program (the previews, ":/...") and files of the current folder go
// through the same reader; a built-in one that cannot be read fails as a file would.
QImage Citaj(const QString& meno)
{
    if (!meno.startsWith(QLatin1String(":/")))
        return rtl::NacitajBmp(meno);
    QImage obrazok = rtl::NacitajVnutornyBmp(meno);
    if (obrazok.isNull())
        throw rtl::EFOpenError(QCoreApplication::translate("rtl", "Unable to open file \"%1\"").arg(meno));
    return obrazok;
}

} // namespace

QImage NacitajPartnera(const QString& meno, QSize standard, int nasobok)
{
    try {
        QImage partner = Citaj(MenoNasobku(meno, nasobok));
        if (partner.size() == nasobok * standard)
            return partner;
    } catch (const rtl::Exception&) {
    }
    return {};
}

TPas NacitajPas(const QString& meno, qreal pomer)
{
    TPas pas{Citaj(meno), 1, {}};
    // Kept before a partner can replace Obrazok; QImage shares the pixels, so nothing is copied.
    pas.Standard = pas.Obrazok;
    if (pomer > 1) {
        if (QImage partner = NacitajPartnera(meno, pas.Obrazok.size(), 2); !partner.isNull()) {
            pas.Obrazok = std::move(partner);
            pas.Mierka = 2;
        }
    }
    return pas;
}

QImage ObrazokPrePomer(const QString& meno, qreal pomer)
{
    TPas pas = NacitajPas(meno, pomer);
    // Worked out before the move empties Obrazok: a 200x100 partner with Mierka 2 gives 100x50.
    const QSize standard = pas.Obrazok.size() / pas.Mierka;
    return NaPomer(std::move(pas.Obrazok), standard, pomer);
}

QImage NaPomer(QImage obrazok, QSize standard, qreal pomer)
{
    if (obrazok.isNull())
        return obrazok;
    const QSize zariadenie = standard * pomer;
    // For a 100x50 standard at 1.5 the target is 150x75, so a 200x100 partner is shrunk; at 2 it
    // fits unscaled.
    if (obrazok.size() != zariadenie)
        obrazok = obrazok.scaled(zariadenie, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    obrazok.setDevicePixelRatio(pomer);
    return obrazok;
}
