// The results file's lines and what they add up to; the file itself is in vysledky_subor.cpp.
#include "vysledky.h"

#include "subor.h"
#include "texty.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <deque>
#include <limits>
#include <map>
#include <tuple>

namespace vysledky {

namespace {
constexpr char kNazov[] = "pexeso-vysledky ";
constexpr int kPoli = 10;
constexpr char kBezHodnoty[] = "-";
// qint32 has ten digits at most.
constexpr int kNajviacCislic = 10;
// What the game can have: a board of 1 to 9 columns (a saved game of another is refused), and
// a dealt game's level, which the options choose. A loaded game keeps its file's level.
constexpr qint32 kNajviacStlpcov = 9;
constexpr qint32 kNajvyssiaUroven = 3;

bool MoznaUroven(qint32 uroven)
{
    return uroven >= 1 && uroven <= kNajvyssiaUroven;
}

// A plain decimal number that fits qint32: digits only, no spaces; a minus sign only where
// `zaporne` (a loaded game's level and scores may be anything a saved game holds).
std::optional<qint32> Cislo(QByteArrayView pole, bool zaporne = false)
{
    const bool minus = zaporne && pole.startsWith('-');
    if (minus)
        pole = pole.sliced(1);
    if (pole.isEmpty() || pole.size() > kNajviacCislic)
        return std::nullopt;
    qint64 n = 0;
    for (char c : pole) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    n = minus ? -n : n;
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

// "2026-12-15T21:40:05Z", UTC: checked always, made into a QDateTime only when `cely`.
bool Datum(QByteArrayView pole, bool cely, QDateTime& datum)
{
    static constexpr char vzor[] = "0000-00-00T00:00:00Z";
    if (pole.size() != qsizetype(sizeof vzor - 1))
        return false;
    for (qsizetype i = 0; i < pole.size(); ++i)
        if ((vzor[i] == '0') != (pole[i] >= '0' && pole[i] <= '9') || (vzor[i] != '0' && pole[i] != vzor[i]))
            return false;
    const auto cast = [&](int od, int dlzka) { return *Cislo(pole.sliced(od, dlzka)); };
    const int r = cast(0, 4), m = cast(5, 2), d = cast(8, 2);
    const int h = cast(11, 2), min = cast(14, 2), sek = cast(17, 2);
    if (!QDate::isValid(r, m, d) || !QTime::isValid(h, min, sek))
        return false;
    if (cely)
        datum = QDateTime(QDate(r, m, d), QTime(h, min, sek), Qt::UTC);
    return true;
}

QByteArray CisloAleboNic(bool nic, qint32 n)
{
    return nic ? QByteArray(kBezHodnoty) : QByteArray::number(n);
}

// The ten fields every line has, then the opponent's and the pairs', each empty on a line
// written before it; fewer than ten means it is no game. Fields past them are a later
// version's and are left unread.
constexpr int kVolitelnych = 2;
std::array<QByteArrayView, kPoli + kVolitelnych> Polia(QByteArrayView riadok, bool& uplne)
{
    std::array<QByteArrayView, kPoli + kVolitelnych> polia;
    qsizetype od = 0;
    for (int i = 0; i < kPoli + kVolitelnych; ++i) {
        qsizetype tab = riadok.indexOf('\t', od);
        if (tab < 0)
            tab = riadok.size();
        polia[size_t(i)] = riadok.sliced(od, tab - od);
        od = tab + 1;
        if (od > riadok.size()) {
            uplne = i + 1 >= kPoli;
            return polia;
        }
    }
    uplne = true;
    return polia;
}

bool Lepsi(std::optional<qint32> nove, std::optional<qint32> stare)
{
    return nove && stare && *nove < *stare;
}

std::optional<qint32> Mensie(std::optional<qint32> a, qint32 b)
{
    return a ? std::min(*a, b) : b;
}

bool VyhraProtiPocitacu(const THra& hra)
{
    return hra.Hraci == 1 && !hra.Nahrana && Vysledok(hra) == TVysledok::Vyhral1;
}

void Zapocitaj(TSkupina& skupina, const THra& hra)
{
    ++skupina.Hry;
    switch (Vysledok(hra)) {
    case TVysledok::Vyhral1: ++skupina.Vyhry1; break;
    case TVysledok::Vyhral2: ++skupina.Vyhry2; break;
    case TVysledok::Remiza: ++skupina.Remizy; break;
    }
    if (VyhraProtiPocitacu(hra)) {
        skupina.NajlepsiCas = Mensie(skupina.NajlepsiCas, hra.Sekundy);
        skupina.NajmenejTahov = Mensie(skupina.NajmenejTahov, hra.Tahy1);
    }
}

// The whole game, or with `cely` false all but its date and card set, which adding up needs
// not and which cost the most to read; either way every field is checked.
std::optional<THra> PrecitajRiadok(QByteArrayView riadok, bool cely)
{
    bool uplne = false;
    const auto p = Polia(riadok, uplne);
    if (!uplne)
        return std::nullopt;
    THra h;
    const bool datum = Datum(p[0], cely, h.Datum);
    const auto hraci = Cislo(p[1]);
    const auto uroven = Cislo(p[2], true);
    const auto sirka = Cislo(p[3]);
    const auto skore1 = Cislo(p[5], true);
    const auto skore2 = Cislo(p[6], true);
    const auto pamata = p[kPoli].isEmpty() ? std::optional<qint32>(0) : Cislo(p[kPoli]);
    const auto slova = p[kPoli + 1].isEmpty() ? std::optional<qint32>(0) : Cislo(p[kPoli + 1]);
    if (!datum || !hraci || (*hraci != 1 && *hraci != 2) || !uroven || !sirka || !skore1 || !skore2
        || !pamata || *pamata > 1 || !slova || *slova > 1)
        return std::nullopt;
    if (*sirka < 1 || *sirka > kNajviacStlpcov)
        return std::nullopt;
    h.Pamata = *hraci == 1 && *pamata == 1;
    h.Slova = *slova == 1;
    h.Nahrana = p[7] == kBezHodnoty;
    if (!h.Nahrana && !MoznaUroven(*uroven))
        return std::nullopt;
    if (h.Nahrana != (p[8] == kBezHodnoty) || h.Nahrana != (p[9] == kBezHodnoty))
        return std::nullopt;
    if (!h.Nahrana) {
        const auto sekundy = Cislo(p[7]);
        const auto tahy1 = Cislo(p[8]);
        const auto tahy2 = Cislo(p[9]);
        if (!sekundy || !tahy1 || !tahy2)
            return std::nullopt;
        h.Sekundy = *sekundy;
        h.Tahy1 = *tahy1;
        h.Tahy2 = *tahy2;
    }
    h.Hraci = *hraci;
    h.Uroven = *uroven;
    h.Sirka = *sirka;
    if (cely)
        h.Sada = subor::Text(QByteArray::fromPercentEncoding(p[4].toByteArray()));
    h.Skore1 = *skore1;
    h.Skore2 = *skore2;
    return h;
}

using TKluc = std::tuple<qint32, bool, bool, qint32, qint32>;
TKluc Kluc(const THra& h) { return {h.Hraci, h.Pamata, h.Slova, h.Uroven, h.Sirka}; }
} // namespace

QByteArray Hlavicka()
{
    return kNazov + QByteArray::number(kVerzia);
}

int Verzia(QByteArrayView prvyRiadok)
{
    if (!prvyRiadok.startsWith(kNazov))
        return 0;
    const auto verzia = Cislo(prvyRiadok.sliced(qsizetype(sizeof kNazov - 1)));
    return verzia ? *verzia : 0;
}

TVysledok Vysledok(const THra& hra)
{
    if (hra.Skore1 == hra.Skore2)
        return TVysledok::Remiza;
    return hra.Skore1 > hra.Skore2 ? TVysledok::Vyhral1 : TVysledok::Vyhral2;
}

QByteArray Riadok(const THra& h)
{
    const QByteArrayList polia{
        h.Datum.toUTC().toString(Qt::ISODate).toLatin1(),
        QByteArray::number(h.Hraci),
        QByteArray::number(h.Uroven),
        QByteArray::number(h.Sirka),
        subor::Bajty(h.Sada).toPercentEncoding(),
        QByteArray::number(h.Skore1),
        QByteArray::number(h.Skore2),
        CisloAleboNic(h.Nahrana, h.Sekundy),
        CisloAleboNic(h.Nahrana, h.Tahy1),
        CisloAleboNic(h.Nahrana, h.Tahy2),
        QByteArray::number(int(h.Hraci == 1 && h.Pamata)),
        QByteArray::number(int(h.Slova)),
    };
    return polia.join('\t');
}

std::optional<THra> Precitaj(QByteArrayView riadok)
{
    return PrecitajRiadok(riadok, true);
}

TRekord NovyRekord(const TSkupina& pred, const THra& hra)
{
    if (!VyhraProtiPocitacu(hra))
        return {};
    return {Lepsi(hra.Sekundy, pred.NajlepsiCas), Lepsi(hra.Tahy1, pred.NajmenejTahov)};
}

TPrehlad Zhrn(const QByteArray& obsah)
{
    TPrehlad prehlad;
    std::map<TKluc, TSkupina> skupiny;
    // The last games' lines, read whole only at the end.
    struct TMiesto {
        QByteArrayView Riadok;
        TRekord Rekord;
    };
    std::deque<TMiesto> posledne;
    qsizetype od = 0;
    for (bool prvy = true; od < obsah.size(); prvy = false) {
        const qsizetype koniec = obsah.indexOf('\n', od);
        const QByteArrayView riadok = QByteArrayView(obsah).sliced(od, (koniec < 0 ? obsah.size() : koniec) - od);
        od = koniec < 0 ? obsah.size() : koniec + 1;
        if (prvy) {
            prehlad.NovsiaVerzia = Verzia(riadok) > kVerzia;
            continue;
        }
        const auto hra = koniec < 0 ? std::nullopt : PrecitajRiadok(riadok, false);
        if (!hra)
            continue;
        // A loaded game of a level the game has no name for is one of the last ten, in no group.
        TSkupina mimo;
        TSkupina& skupina = MoznaUroven(hra->Uroven) ? skupiny[Kluc(*hra)] : mimo;
        std::tie(skupina.Hraci, skupina.Pamata, skupina.Slova, skupina.Uroven, skupina.Sirka) = Kluc(*hra);
        posledne.push_front({riadok, NovyRekord(skupina, *hra)});
        if (posledne.size() > size_t(kPoslednych))
            posledne.pop_back();
        Zapocitaj(skupina, *hra);
        ++prehlad.Hier;
    }
    for (const auto& [kluc, skupina] : skupiny)
        prehlad.Skupiny.push_back(skupina);
    for (const TMiesto& m : posledne)
        prehlad.Posledne.push_back({*PrecitajRiadok(m.Riadok, true), m.Rekord});
    return prehlad;
}

TSkupina SkupinaHry(const TPrehlad& prehlad, const THra& hra)
{
    for (const TSkupina& s : prehlad.Skupiny)
        if (Kluc(hra) == TKluc{s.Hraci, s.Pamata, s.Slova, s.Uroven, s.Sirka})
            return s;
    TSkupina nova;
    std::tie(nova.Hraci, nova.Pamata, nova.Slova, nova.Uroven, nova.Sirka) = Kluc(hra);
    return nova;
}

} // namespace vysledky

QString TextRekordu(const vysledky::TRekord& rekord, const vysledky::THra& hra)
{
    QStringList co;
    if (rekord.Cas)
        co << QCoreApplication::translate("Vysledky", "najlepší čas %1 s").arg(hra.Sekundy);
    if (rekord.Tahy)
        co << QCoreApplication::translate("Vysledky", "najmenej ťahov %1").arg(hra.Tahy1);
    return QCoreApplication::translate("Vysledky", "Nový rekord, %1, %2: %3.")
        .arg(MenoUrovne(hra.Uroven), MenoVelkosti(hra.Sirka), co.join(QCoreApplication::translate("Vysledky", " a ")));
}
