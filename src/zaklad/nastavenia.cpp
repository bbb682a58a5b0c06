#include "nastavenia.h"

#include <QSettings>

namespace {
// "pexeso" as the organisation and the application: the file is ~/.config/pexeso/pexeso.conf,
// whatever the program's own name (project1, which the boxes' titles need).
QSettings Subor()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("pexeso"),
                     QStringLiteral("pexeso"));
}

// A value the player's file holds that this version does not know reads as the default.
TCasNaTah CasZCisla(int cislo)
{
    switch (cislo) {
    case int(TCasNaTah::Dvojnasobny): return TCasNaTah::Dvojnasobny;
    case int(TCasNaTah::BezLimitu): return TCasNaTah::BezLimitu;
    default: return TCasNaTah::PodlaUrovne;
    }
}
} // namespace

TNastavenia NacitajNastavenia()
{
    const QSettings s = Subor();
    TNastavenia n;
    n.ZvukyVypnute = s.value(QStringLiteral("zvuky/vypnute"), n.ZvukyVypnute).toBool();
    n.PocitacSiPamata = s.value(QStringLiteral("pocitac/pamata"), n.PocitacSiPamata).toBool();
    n.CasNaTah = CasZCisla(s.value(QStringLiteral("cas/naTah"), int(n.CasNaTah)).toInt());
    return n;
}

void UlozZvukyVypnute(bool vypnute)
{
    Subor().setValue(QStringLiteral("zvuky/vypnute"), vypnute);
}

void UlozPamat(bool pamata)
{
    Subor().setValue(QStringLiteral("pocitac/pamata"), pamata);
}

void UlozCasNaTah(TCasNaTah cas)
{
    Subor().setValue(QStringLiteral("cas/naTah"), int(cas));
}
