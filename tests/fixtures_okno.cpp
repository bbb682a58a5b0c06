/*
 * Puts a window test on known ground and drives the game as a player would, with mouse and keys on
 * the board widget. init clears the globals, installs the recorders, then builds folder and
 * window; cleanup undoes it all. The cell helpers read the global Plocha, so they work only while
 * it holds a board. ZaznamUdalosti turns the game's signals into lines of text that a test can
 * compare.
 */
#include "fixtures_okno.h"

#include <QGuiApplication>
#include <QScreen>

#include <QtTest>

void VynulujStav()
{
    Plocha.reset();
    Sirka = Cas = Hraci = Skore1 = Skore2 = Interval = Uroven = 0;
    Sorvik.clear();
    KtoHra = false;
    Sekundy = 0;
    SekundyTahu = 0;
}

QPoint Stred(Miesto b)
{
    return QPoint(100 * b.x() + 50, 100 * b.y() + 50);
}

QList<Miesto> Nenajdene()
{
    QList<Miesto> bunky;
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < Plocha->Sirka; ++x)
            if (!Plocha->Karta(x, y).Najdene)
                bunky << Miesto(x, y);
    return bunky;
}

const TZaznam& Karta(Miesto b)
{
    return Plocha->Karta(b.x(), b.y());
}

std::pair<Miesto, Miesto> Par()
{
    const QList<Miesto> bunky = Nenajdene();
    // The first unfound cell sets the id, and skipping it keeps it from matching itself. With no
    // cells left the loop never runs, so front() is not called on an empty list, and the result is
    // (0, 0) twice.
    for (Miesto b : bunky)
        if (b != bunky.front() && Karta(b).Oznacenie == Karta(bunky.front()).Oznacenie)
            return {bunky.front(), b};
    return {};
}

std::pair<Miesto, Miesto> Nepar()
{
    const QList<Miesto> bunky = Nenajdene();
    for (Miesto b : bunky)
        if (Karta(b).Oznacenie != Karta(bunky.front()).Oznacenie)
            return {bunky.front(), b};
    return {};
}

void TestOkna::init()
{
    VynulujStav();
    spravy_.clear();
    chyby_.clear();
    pauzy_.clear();
    // The recorders go in before the window is built, so a message from its construction is caught
    // too.
    SetChybovaSprava([this](const QString& s) { chyby_ << s; });
    if (nahrady_) {
        SetShowMessage([this](const QString& s) { spravy_ << s; });
        okno::NastavPauzu([this](int ms) { pauzy_ << ms; });
    }
    if (druhOkna_ == Okno::Ziadne)
        return;
    priecinok_ = std::make_unique<Priecinok>();
    okno_ = std::make_unique<TForm1>();
    if (druhOkna_ == Okno::Ukazane) {
        okno_->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno_.get()));
    }
}

void TestOkna::cleanup()
{
    // The window goes first, while its folder, the recorders and the game state still exist. The
    // recorders hold this, so they must be gone before the fixture is.
    okno_.reset();
    priecinok_.reset();
    SetShowMessage({});
    SetChybovaSprava({});
    okno::NastavPauzu({});
    // init does not set this source or the file dialog's replacement; clearing them undoes what a
    // single test may have put in.
    rtl::NastavZdrojTikov({});
    TFileDialog::SetNahrada({});
    VynulujStav();
}

void TestOkna::NovaHra(QAbstractButton* hraci, int uroven, QAbstractButton* karty, QAbstractButton* velkost,
                       bool klavesmi)
{
    hraci->setChecked(true);
    okno_->ui.ScrollBar1->setValue(uroven);
    if (karty)
        karty->setChecked(true);
    velkost->setChecked(true);
    if (!klavesmi) {
        QTest::mouseClick(okno_->ui.Button1, Qt::LeftButton);
        return;
    }
    okno_->ui.Button1->setFocus();
    QTest::keyClick(okno_->ui.Button1, Qt::Key_Space);
    okno_->ui.Image4->setFocus();
    // A widget in a hidden window never has focus, so klavesmi needs a window that is shown and
    // active.
    QVERIFY(okno_->ui.Image4->hasFocus());
}

void TestOkna::Klikni(Miesto b, Qt::MouseButton tlacidlo)
{
    QTest::mousePress(okno_->ui.Image4, tlacidlo, {}, Stred(b));
    QTest::mouseRelease(okno_->ui.Image4, tlacidlo, {}, Stred(b));
}

namespace {
QString RiadokKarty(TStrana strana, QPoint b, qint32 id)
{
    return QStringLiteral("karta %1 %2,%3 id %4").arg(Meno(strana)).arg(b.x()).arg(b.y()).arg(id);
}
} // namespace

ZaznamUdalosti::ZaznamUdalosti(const TUdalosti* u)
{
    // pis keeps a pointer to this record, which its QObject member makes uncopyable, so the
    // pointer cannot be left at a stale copy.
    const auto pis = [this](const QString& riadok) { zaznam_ << riadok; };
    QObject::connect(u, &TUdalosti::KartaOtocena, &kontext_,
                     [pis](TStrana s, QPoint b, qint32 id) { pis(RiadokKarty(s, b, id)); });
    QObject::connect(u, &TUdalosti::ParVyrovnany, &kontext_, [pis](TStrana s, bool zhoda, qint32 skore) {
        pis(QStringLiteral("pár %1 %2 %3").arg(Meno(s), zhoda ? QStringLiteral("zhoda") : QStringLiteral("nezhoda")).arg(skore));
    });
    QObject::connect(u, &TUdalosti::TahPresiel, &kontext_, [pis](TStrana s) { pis(QStringLiteral("ťah ") + Meno(s)); });
    QObject::connect(u, &TUdalosti::CasVyprsal, &kontext_, [pis] { pis(QStringLiteral("čas")); });
    QObject::connect(u, &TUdalosti::HraSkoncila, &kontext_,
                     [pis](const TKoniecHry& k) { pis(QStringLiteral("koniec ") + k.Vysledok); });
    QObject::connect(u, &TUdalosti::HraZacala, &kontext_, [pis](const TZaciatokHry& h) {
        pis(h.Nahrana ? QStringLiteral("nahratá %1 %2:%3").arg(Meno(h.NaTahu)).arg(h.Skore1).arg(h.Skore2)
                      : QStringLiteral("nová"));
    });
}

QStringList ZaznamUdalosti::Vyber()
{
    return std::exchange(zaznam_, {});
}

QString Otocena(TStrana strana, Miesto b)
{
    return RiadokKarty(strana, b, Karta(b).Oznacenie);
}

void TestOkna::Klaves(Qt::Key k, int krat)
{
    for (int i = 0; i < krat; ++i)
        QTest::keyClick(okno_->ui.Image4, k);
}

void TestOkna::Otoc(Miesto b)
{
    // The steps to b count from column 0 and row 0, so Home and the Ups must reach that corner
    // first; (2, 1) then takes one Down, two Rights and Space.
    Klaves(Qt::Key_Home);
    Klaves(Qt::Key_Up, Vyska);
    Klaves(Qt::Key_Down, b.y());
    Klaves(Qt::Key_Right, b.x());
    Klaves(Qt::Key_Space);
}

QScreen* Obrazovka(qreal pomer)
{
    // The comparison is exact, so pomer must be the very value the platform reports.
    for (QScreen* obrazovka : QGuiApplication::screens())
        if (obrazovka->devicePixelRatio() == pomer)
            return obrazovka;
    return nullptr;
}
