#include "vysledky_zapis.h"

#include "brana.h"
#include "hraunit.h"
#include "pristupnost.h"
#include "vysledky.h"
#include "zapisovac_vysledkov.h"

#include <QLabel>
#include <QTimer>

namespace {
// Long enough to read the line twice.
constexpr int kBublinaMs = 8000;

std::function<QDateTime()>& Hodiny()
{
    static std::function<QDateTime()> hodiny;
    return hodiny;
}

QDateTime Teraz()
{
    return Hodiny() ? Hodiny()() : QDateTime::currentDateTimeUtc();
}

int Strana(TStrana strana)
{
    return strana == TStrana::Hrac1 ? 0 : 1;
}
} // namespace

TZapisVysledkov::TZapisVysledkov(QWidget* okno, const TUdalosti* hra)
    : QObject(okno), okno_(okno), hra_(hra), oznam_(new TOznam(okno)),
      zapisovac_(new TZapisovacVysledkov(this, vysledky::Subor()))
{
    oznam_->setObjectName(QStringLiteral("OznamVysledkov"));
    connect(zapisovac_, &TZapisovacVysledkov::Oznam, oznam_, &TOznam::Oznam);
    connect(zapisovac_, &TZapisovacVysledkov::Zapisana, this, [this](const vysledky::THra& hra, vysledky::TRekord rekord) {
        if (!rekord)
            return;
        const QString text = TextRekordu(rekord, hra);
        // After the result box, which is open until the command that ended the game is done.
        okno::PoPauze(this, [this, text] { Ohlas(text); });
    });
    connect(hra, &TUdalosti::HraZacala, this, [this] { Zacala(false); });
    connect(hra, &TUdalosti::HraNahrana, this, [this](TStrana, qint32 skore1, qint32 skore2) {
        Zacala(true);
        skore_[0] = skore1;
        skore_[1] = skore2;
    });
    connect(hra, &TUdalosti::KartaOtocena, this, &TZapisVysledkov::Karta);
    connect(hra, &TUdalosti::ParVyrovnany, this, &TZapisVysledkov::Par);
    connect(hra, &TUdalosti::HraSkoncila, this, &TZapisVysledkov::Skoncila);
}

void TZapisVysledkov::NastavHodiny(std::function<QDateTime()> hodiny)
{
    Hodiny() = std::move(hodiny);
}

void TZapisVysledkov::Zacala(bool nahrana)
{
    nezapisana_ = true;
    nahrana_ = nahrana;
    prvaKarta_ = QDateTime();
    tahy_[0] = tahy_[1] = 0;
    skore_[0] = skore_[1] = 0;
}

void TZapisVysledkov::Karta()
{
    if (!prvaKarta_.isValid())
        prvaKarta_ = Teraz();
}

// A move is two cards turned, and ends when they are compared.
void TZapisVysledkov::Par(TStrana strana, bool, qint32 skore)
{
    ++tahy_[Strana(strana)];
    skore_[Strana(strana)] = skore;
}

void TZapisVysledkov::Skoncila()
{
    const TPlocha* plocha = hra_->Plocha();
    if (!nezapisana_ || !plocha)
        return;
    nezapisana_ = false;
    vysledky::THra hra;
    hra.Datum = Teraz();
    hra.Hraci = hra_->ProtiPocitacu() ? 1 : 2;
    hra.Uroven = plocha->Uroven;
    hra.Sirka = plocha->Sirka;
    hra.Sada = hra_->Sada();
    hra.Skore1 = skore_[0];
    hra.Skore2 = skore_[1];
    hra.Nahrana = nahrana_;
    if (!nahrana_) {
        hra.Sekundy = prvaKarta_.isValid() ? qMax<qint64>(0, prvaKarta_.secsTo(hra.Datum)) : 0;
        hra.Tahy1 = tahy_[0];
        hra.Tahy2 = tahy_[1];
    }
    zapisovac_->Zapis(hra);
}

void TZapisVysledkov::Ohlas(const QString& text)
{
    oznam_->Oznam(text);
    if (!bublina_) {
        bublina_ = new QLabel(okno_, Qt::ToolTip);
        bublina_->setObjectName(QStringLiteral("BublinaRekordu"));
        bublina_->setMargin(8);
        bublina_->setFrameShape(QFrame::Box);
        bublina_->setAutoFillBackground(true);
        bublina_->setBackgroundRole(QPalette::ToolTipBase);
        bublina_->setForegroundRole(QPalette::ToolTipText);
        skryBublinu_ = new QTimer(bublina_);
        skryBublinu_->setSingleShot(true);
        connect(skryBublinu_, &QTimer::timeout, bublina_, &QWidget::hide);
    }
    bublina_->setText(text);
    bublina_->adjustSize();
    // At the bottom of the window, over the board and the labels, clear of the options.
    const QRect okno = okno_->rect();
    const QPoint dole(okno.width() / 3 - bublina_->width() / 2, okno.height() - bublina_->height() - 16);
    bublina_->move(okno_->mapToGlobal(QPoint(qMax(8, dole.x()), qMax(8, dole.y()))));
    bublina_->show();
    skryBublinu_->start(kBublinaMs);
    emit NovyRekord(text);
}
