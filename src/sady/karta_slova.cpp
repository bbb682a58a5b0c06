#include "karta_slova.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {
constexpr int kStrana = 100;
constexpr int kNajmensie = 4;
constexpr int kNajvacsie = 90;
constexpr double kKontrast = 7.0;
// A single word smaller than this on one line may be broken with a hyphen between syllables.
constexpr int kDelenieSlovaPod = 24;

bool Samohlaska(QChar c)
{
    return QStringLiteral("aáäeéiíoóôuúyý").contains(c.toLower());
}

// The places where a word may be broken: after a vowel that one consonant ("ch" counts as one)
// and a vowel follow, as a Slovak syllable ends (Pa-ra-sau-ro-lo-phus), leaving at least three
// letters on each line.
QList<qsizetype> MiestaDelenia(const QString& slovo)
{
    constexpr qsizetype kNajmenej = 3;
    QList<qsizetype> miesta;
    for (qsizetype i = kNajmenej - 1; i + 2 < slovo.size(); ++i) {
        if (!Samohlaska(slovo[i]) || Samohlaska(slovo[i + 1]) || !slovo[i + 1].isLetter())
            continue;
        const bool ch = slovo.mid(i + 1, 2).compare(QLatin1String("ch"), Qt::CaseInsensitive) == 0;
        const qsizetype dalsia = i + (ch ? 3 : 2);
        if (dalsia < slovo.size() && Samohlaska(slovo[dalsia]) && slovo.size() - (i + 1) >= kNajmenej)
            miesta << i + 1;
    }
    return miesta;
}

double Jas(const QColor& c)
{
    const auto kanal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

double Kontrast(const QColor& a, const QColor& b)
{
    const double ja = Jas(a), jb = Jas(b);
    return (qMax(ja, jb) + 0.05) / (qMin(ja, jb) + 0.05);
}

QColor Zmiesaj(const QColor& a, const QColor& b, double podielB)
{
    return QColor::fromRgbF(float(a.redF() * (1 - podielB) + b.redF() * podielB),
                            float(a.greenF() * (1 - podielB) + b.greenF() * podielB),
                            float(a.blueF() * (1 - podielB) + b.blueF() * podielB));
}

// The ink of `riadky` at pixel size `velkost`, each line centred on x = 0, the first baseline
// at y = 0.
QRectF Atrament(const QStringList& riadky, const QFont& pismo, int velkost)
{
    QFont f = pismo;
    f.setPixelSize(velkost);
    const QFontMetricsF m(f);
    QPainterPath cesta;
    for (int i = 0; i < riadky.size(); ++i)
        cesta.addText(-m.horizontalAdvance(riadky[i]) / 2, i * m.lineSpacing(), f, riadky[i]);
    return cesta.boundingRect();
}

bool Zmesti(const QRectF& atrament)
{
    const int miesto = kStrana - 2 * kOkrajSlova;
    return atrament.width() <= miesto && atrament.height() <= miesto;
}

// The largest size at which the lines fit, 0 when none does; the ink grows with the size.
int NajvacsiaVelkost(const QStringList& riadky, const QFont& pismo)
{
    int dobra = 0;
    for (int od = kNajmensie, po = kNajvacsie; od <= po;) {
        const int stred = (od + po) / 2;
        if (Zmesti(Atrament(riadky, pismo, stred))) {
            dobra = stred;
            od = stred + 1;
        } else {
            po = stred - 1;
        }
    }
    return dobra;
}
} // namespace

TFarbySlova FarbySady(const QImage& pas)
{
    const QImage obrazok = pas.convertToFormat(QImage::Format_RGB32);
    double r = 0, g = 0, b = 0;
    qint64 pocet = 0;
    // Every fourth pixel each way is plenty for an average, and keeps a photo strip quick.
    for (int y = 0; y < obrazok.height(); y += 4) {
        const auto* riadok = reinterpret_cast<const QRgb*>(obrazok.constScanLine(y));
        for (int x = 0; x < obrazok.width(); x += 4) {
            r += qRed(riadok[x]);
            g += qGreen(riadok[x]);
            b += qBlue(riadok[x]);
            ++pocet;
        }
    }
    const QColor priemer = pocet ? QColor(int(r / pocet), int(g / pocet), int(b / pocet)) : QColor(Qt::gray);
    TFarbySlova farby{Zmiesaj(priemer, Qt::white, 0.7), Zmiesaj(priemer, Qt::black, 0.75)};
    if (Kontrast(farby.Pozadie, farby.Pismo) < kKontrast)
        farby.Pismo = Qt::black;
    return farby;
}

TRozlozenieSlova RozlozSlovo(const QString& meno, const QFont& pismo)
{
    const QString text = meno.simplified();
    TRozlozenieSlova najlepsie{{text}, NajvacsiaVelkost({text}, pismo), {}};
    // Two lines only where a break at a space lets the name grow.
    for (qsizetype i = text.indexOf(u' '); i > 0; i = text.indexOf(u' ', i + 1)) {
        const QStringList riadky{text.left(i), text.mid(i + 1)};
        const int velkost = NajvacsiaVelkost(riadky, pismo);
        if (velkost > najlepsie.Velkost)
            najlepsie = {riadky, velkost, {}};
    }
    // A single long word that stays small may break between syllables, with a hyphen.
    if (!text.contains(u' ') && najlepsie.Velkost < kDelenieSlovaPod)
        for (qsizetype i : MiestaDelenia(text)) {
            const QStringList riadky{text.left(i) + u'-', text.mid(i)};
            const int velkost = NajvacsiaVelkost(riadky, pismo);
            if (velkost > najlepsie.Velkost)
                najlepsie = {riadky, velkost, {}};
        }
    // A name that fits at no size is drawn at the smallest and still centred.
    najlepsie.Velkost = qMax(najlepsie.Velkost, kNajmensie);
    const QRectF atrament = Atrament(najlepsie.Riadky, pismo, najlepsie.Velkost);
    najlepsie.Atrament = atrament.translated(QPointF(kStrana, kStrana) / 2 - atrament.center());
    return najlepsie;
}

QImage KartaSlova(const QString& meno, const TFarbySlova& farby, const QFont& pismo, qreal pomer)
{
    const TRozlozenieSlova r = RozlozSlovo(meno, pismo);
    QImage karta(QSize(kStrana, kStrana) * pomer, QImage::Format_RGB32);
    karta.setDevicePixelRatio(pomer);
    karta.fill(farby.Pozadie);
    QPainter p(&karta);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A thin frame in a shade between the two, so that the card stands apart from a white cell.
    p.setPen(QPen(Zmiesaj(farby.Pozadie, farby.Pismo, 0.35), 2));
    p.drawRect(QRectF(1, 1, kStrana - 2, kStrana - 2));
    QFont f = pismo;
    f.setPixelSize(r.Velkost);
    const QFontMetricsF m(f);
    const QRectF atrament = Atrament(r.Riadky, pismo, r.Velkost);
    const QPointF posun = r.Atrament.topLeft() - atrament.topLeft();
    p.setFont(f);
    p.setPen(farby.Pismo);
    for (int i = 0; i < r.Riadky.size(); ++i)
        p.drawText(posun + QPointF(-m.horizontalAdvance(r.Riadky[i]) / 2, i * m.lineSpacing()), r.Riadky[i]);
    return karta;
}
