/*
 * Passes each finished game to the background writer and announces a beaten best. HraSkoncila
 * fills a record in Skoncila and queues it with zapisovac_; once the line is in the file, Zapisana
 * comes back on the window's thread, and a game with a non-empty rekord reaches Ohlas through
 * okno::PoPauze. Ohlas speaks the text and shows it in one reused bubble.
 */
#include "vysledky_zapis.h"

#include "brana.h"
#include "nahrada.h"
#include "pristupnost.h"
#include "vysledky.h"
#include "zapisovac_vysledkov.h"

#include <QLabel>
#include <QTimer>

namespace {
// Long enough to read the line twice.
constexpr int kBublinaMs = 8000;

TNahrada<QDateTime()> hodiny;

QDateTime Teraz()
{
    return hodiny ? hodiny() : QDateTime::currentDateTimeUtc();
}
} // namespace

TZapisVysledkov::TZapisVysledkov(QWidget* okno, const TUdalosti* hra, TOznam* oznam)
    : QObject(okno), okno_(okno), oznam_(oznam), zapisovac_(new TZapisovacVysledkov(this, vysledky::Subor()))
{
    connect(zapisovac_, &TZapisovacVysledkov::Oznam, oznam_, &TOznam::Oznam);
    connect(zapisovac_, &TZapisovacVysledkov::Zapisana, this, [this](const vysledky::THra& hra, vysledky::TRekord rekord) {
        if (!rekord)
            return;
        const QString text = TextRekordu(rekord, hra);
        // After the result box, which is open until the command that ended the game is done.
        okno::PoPauze(this, [this, text] { Ohlas(text); });
    });
    connect(hra, &TUdalosti::HraSkoncila, this, &TZapisVysledkov::Skoncila);
}

void TZapisVysledkov::NastavHodiny(std::function<QDateTime()> hodiny)
{
    ::hodiny.Nastav(std::move(hodiny));
}

void TZapisVysledkov::Skoncila(const TKoniecHry& koniec)
{
    vysledky::THra hra;
    hra.Datum = Teraz();
    hra.Hraci = koniec.Hra.Super == TSuper::Hrac2 ? 2 : 1;
    hra.Pamata = koniec.Hra.Super == TSuper::PocitacSPamatou;
    hra.Slova = koniec.Hra.ObrazokASlovo;
    hra.Uroven = koniec.Hra.Uroven;
    hra.Sirka = koniec.Hra.Sirka;
    hra.Sada = koniec.Hra.Sada;
    hra.Skore1 = koniec.Skore1;
    hra.Skore2 = koniec.Skore2;
    hra.Nahrana = koniec.Hra.Nahrana;
    if (!hra.Nahrana) {
        // Rounded down, so 7999 ms counts as 7 seconds; the cap keeps the value inside 32 bits.
        hra.Sekundy = qint32(qMin<qint64>(koniec.Ms / 1000, INT32_MAX));
        hra.Tahy1 = koniec.Tahy1;
        hra.Tahy2 = koniec.Tahy2;
    }
    zapisovac_->Zapis(hra);
}

void TZapisVysledkov::Ohlas(const QString& text)
{
    oznam_->Oznam(text);
    if (!bublina_) {
        // The window owns the bubble and the bubble its timer, so neither is deleted here.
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
    // The position below uses the bubble's size, so it must fit the new text first.
    bublina_->adjustSize();
    // At the bottom of the window, over the board and the labels, clear of the options.
    const QRect okno = okno_->rect();
    // Centred on a third of the width: in a window 900 wide, a bubble 200 wide starts at 300 - 100
    // = 200.
    const QPoint dole(okno.width() / 3 - bublina_->width() / 2, okno.height() - bublina_->height() - 16);
    bublina_->move(okno_->mapToGlobal(QPoint(qMax(8, dole.x()), qMax(8, dole.y()))));
    bublina_->show();
    // Starting again replaces the time left, so a second best gets the full eight seconds.
    skryBublinu_->start(kBublinaMs);
    emit NovyRekord(text);
}
