// The window at other sizes than the stored layout's: the board fills the room it gets, the
// zoom enlarges everything, both are kept for the next start, and every way to a card (a click,
// the keyboard's frame, a reader's cell) still meets the card drawn there. On the offscreen
// screens of data/obrazovky.json: 1920 x 1080 at ratio 1, 1920 x 1080 pixels at ratio 2.
#include "fixtures_okno.h"
#include "nastavenia.h"
#include "pristupnost.h"
#include "unit1.h"
#include "vysoky_kontrast.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QElapsedTimer>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

#include <cmath>
#include <QtTest>

namespace {
// The window shown on the screen of `pomer`, at its stored place on that screen.
bool Ukaz(QWidget& okno, qreal pomer)
{
    QScreen* obrazovka = Obrazovka(pomer);
    okno.setScreen(obrazovka);
    okno.move(obrazovka->geometry().topLeft() + okno.pos());
    okno.show();
    return QTest::qWaitForWindowExposed(&okno) && okno.devicePixelRatioF() == pomer;
}

QString SuborNastaveni()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/pexeso/pexeso.conf");
}

// The card's side on the screen, in pixels of the window.
int StranaKarty(const TForm1& okno)
{
    return okno.ui.Image4->NaObrazovke(TPlocha::Obdlznik(0, 0)).width();
}

// A point a quarter into the card at `b`, in pixels of the image, and the same from the other
// corner: both on the card whatever its size.
QList<QPoint> BodyKarty(const TForm1& okno, Miesto b)
{
    const QRect r = okno.ui.Image4->NaObrazovke(TPlocha::Obdlznik(b.x(), b.y()));
    return {r.topLeft() + QPoint(r.width() / 4, r.height() / 4), r.center(),
            r.bottomRight() - QPoint(r.width() / 4, r.height() / 4)};
}

// The items of "Veľkosť okna" on the context menu the Menu key opens on the right panel.
QList<QAction*> PolozkyVelkosti(TForm1& okno)
{
    QContextMenuEvent udalost(QContextMenuEvent::Keyboard, QPoint(2, 2), okno.ui.Panel1->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(okno.ui.Panel1, &udalost);
    for (QMenu* ponuka : okno.findChildren<QMenu*>())
        if (ponuka->isVisible())
            for (QAction* a : ponuka->actions())
                if (a->menu() && a->text() == QStringLiteral("Veľkosť okna"))
                    return a->menu()->actions();
    return {};
}
} // namespace

class TestVelkost : public TestOkna {
    Q_OBJECT
public:
    TestVelkost() : TestOkna(Okno::Ziadne) {}

private slots:
    void cleanup();
    void boardFillsTheRoom_data();
    void boardFillsTheRoom();
    void clicksKeysAndCellsMeetTheCard_data();
    void clicksKeysAndCellsMeetTheCard();
    void moveGoesOnThroughAResize();
    void facesFromTheStripThatFits_data();
    void facesFromTheStripThatFits();
    void frameStandsOutOnEveryFace_data();
    void frameStandsOutOnEveryFace();
    void highContrastFromTheDesktop_data();
    void highContrastFromTheDesktop();
    void zoomIsKeptToldAndReset();
    void sizeIsKeptOnlyWhenChanged();
    void sizeMenuDoesWhatItsKeysDo_data();
    void sizeMenuDoesWhatItsKeysDo();
};

void TestVelkost::cleanup()
{
    QFile::remove(SuborNastaveni());
    TestOkna::cleanup();
}

void TestVelkost::boardFillsTheRoom_data()
{
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<int>("krokov"); // Ctrl+plus pressed so many times first
    QTest::addColumn<int>("stlpce");
    QTest::addColumn<int>("strana");
    QTest::newRow("stored size, 5 columns") << QSize(1102, 661) << 0 << 5 << 100;
    QTest::newRow("stored size, 9 columns") << QSize(1102, 661) << 0 << 9 << 100;
    QTest::newRow("smaller than stored") << QSize(900, 500) << 0 << 5 << 100;
    // the height is the limit: (900 - 1 - 110) / 400 of the labels' room
    QTest::newRow("1600 x 900, 5 columns") << QSize(1600, 900) << 0 << 5 << 197;
    // the width is the limit: 1400 / 900
    QTest::newRow("1600 x 900, 9 columns") << QSize(1600, 900) << 0 << 9 << 156;
    QTest::newRow("1920 x 1080, 9 columns") << QSize(1920, 1080) << 0 << 9 << 191;
    QTest::newRow("150 %, its own size") << QSize() << 2 << 9 << 150;
    // the width again: 1600 / 900
    QTest::newRow("150 %, more room") << QSize(1900, 1070) << 2 << 9 << 178;
}

// The board keeps square cards, fills the room left of the options and above the labels, never
// reaches under the options, and the labels stay under it within the window.
void TestVelkost::boardFillsTheRoom()
{
    QFETCH(QSize, velkost);
    QFETCH(int, krokov);
    QFETCH(int, stlpce);
    QFETCH(int, strana);
    Priecinok priecinok;
    TForm1 okno;
    QVERIFY(Ukaz(okno, 1));
    (stlpce == 9 ? okno.ui.RadioButton8 : okno.ui.RadioButton6)->setChecked(true);
    okno.Button1Click();
    for (int i = 0; i < krokov; ++i)
        okno.Zvacsi();
    if (velkost.isValid())
        okno.resize(velkost);
    QTRY_COMPARE(StranaKarty(okno), strana);
    const TImage* obraz = okno.ui.Image4;
    QCOMPARE(obraz->Obrazok().devicePixelRatio(), strana / 100.0);
    QCOMPARE(obraz->Obrazok().size(), QSize(902, 400) * (strana / 100.0));
    QCOMPARE(obraz->height(), 4 * strana);
    QCOMPARE(obraz->width(), Plocha->Sirka * strana);
    const QRect doska(obraz->mapTo(&okno, QPoint(0, 0)), obraz->size());
    QVERIFY2(doska.right() < okno.ui.Panel1->x(), qPrintable(QStringLiteral("%1").arg(doska.right())));
    for (QLabel* l : {okno.ui.Label1, okno.ui.Label5, okno.ui.Label6, okno.ui.Label8}) {
        const QRect r(l->mapTo(&okno, QPoint(0, 0)), l->size());
        QVERIFY(r.top() > doska.bottom());
        QVERIFY(r.bottom() < okno.height());
    }
    QCOMPARE(chyby_, QStringList());
}

void TestVelkost::clicksKeysAndCellsMeetTheCard_data()
{
    QTest::addColumn<qreal>("pomer");
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<int>("krokov");
    QTest::newRow("stored size") << 1.0 << QSize(1102, 661) << 0;
    QTest::newRow("1600 x 900") << 1.0 << QSize(1600, 900) << 0;
    QTest::newRow("1920 x 1080") << 1.0 << QSize(1920, 1080) << 0;
    QTest::newRow("zoom 150 %") << 1.0 << QSize() << 2;
    QTest::newRow("ratio 2, 1600 x 900") << 2.0 << QSize(1600, 900) << 0;
    QTest::newRow("ratio 2, zoom 125 %") << 2.0 << QSize() << 1;
}

// Every card of a 9 x 4 game: the mouse near either corner and at the centre turns that card,
// the arrows bring the frame onto it, and the reader's cell lies where the frame does.
void TestVelkost::clicksKeysAndCellsMeetTheCard()
{
    QFETCH(qreal, pomer);
    QFETCH(QSize, velkost);
    QFETCH(int, krokov);
    Priecinok priecinok;
    TForm1 okno;
    QVERIFY(Ukaz(okno, pomer));
    okno.ui.RadioButton2->setChecked(true);
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    for (int i = 0; i < krokov; ++i)
        okno.Zvacsi();
    if (velkost.isValid())
        okno.resize(velkost);
    QCoreApplication::processEvents();
    TImage* obraz = okno.ui.Image4;
    QCOMPARE(obraz->Oblast().width(), 900);
    obraz->setFocus();
    QTRY_VERIFY(obraz->hasFocus());
    QWidget* ramcek = obraz->findChild<QWidget*>();
    QAccessibleInterface* tabulka = QAccessible::queryAccessibleInterface(obraz);
    QVERIFY(tabulka && tabulka->tableInterface());
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < Plocha->Sirka; ++x) {
            const Miesto b(x, y);
            for (QPoint bod : BodyKarty(okno, b)) {
                QTest::mousePress(obraz, Qt::LeftButton, {}, bod);
                QTest::mouseRelease(obraz, Qt::LeftButton, {}, bod);
                QVERIFY2(Karta(b).Otocene, qPrintable(QStringLiteral("%1,%2 at %3,%4").arg(x).arg(y).arg(bod.x()).arg(bod.y())));
                Plocha->OtocSpat();
            }
            QCOMPARE(obraz->NaPlochu(BodyKarty(okno, b).at(1)), TPlocha::Obdlznik(x, y).center());
            // by arrows from the top-left card, as a player walks there
            QTest::keyClick(obraz, Qt::Key_Home);
            for (int i = 0; i < Vyska; ++i)
                QTest::keyClick(obraz, Qt::Key_Up);
            for (int i = 0; i < x; ++i)
                QTest::keyClick(obraz, Qt::Key_Right);
            for (int i = 0; i < y; ++i)
                QTest::keyClick(obraz, Qt::Key_Down);
            QTest::keyClick(obraz, Qt::Key_Space);
            QVERIFY(Karta(b).Otocene);
            Plocha->OtocSpat();
            const QRect karta = obraz->NaObrazovke(TPlocha::Obdlznik(x, y));
            QCOMPARE(ramcek->geometry(), karta);
            QAccessibleInterface* bunka = tabulka->tableInterface()->cellAt(y, x);
            QCOMPARE(bunka->rect(), QRect(obraz->mapToGlobal(karta.topLeft()), karta.size()));
            QCOMPARE(tabulka->childAt(bunka->rect().center().x(), bunka->rect().center().y()), bunka);
        }
    QCOMPARE(chyby_, QStringList());
}

// A move in progress goes on as it was while the window grows and zooms: the card stays face up
// and drawn, the move's clock keeps running with its seconds, and the next click settles the move.
void TestVelkost::moveGoesOnThroughAResize()
{
    Priecinok priecinok;
    TForm1 okno;
    QVERIFY(Ukaz(okno, 1));
    okno.ui.RadioButton2->setChecked(true);
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    const auto [a, b] = Nepar();
    TImage* obraz = okno.ui.Image4;
    const auto klikni = [&](Miesto m) {
        const QPoint bod = obraz->NaObrazovke(TPlocha::Obdlznik(m.x(), m.y())).center();
        QTest::mousePress(obraz, Qt::LeftButton, {}, bod);
        QTest::mouseRelease(obraz, Qt::LeftButton, {}, bod);
    };
    klikni(a);
    Sekundy = 3;
    QVERIFY(okno.Timer1->Enabled());
    okno.resize(1600, 900);
    okno.Zvacsi();
    QCoreApplication::processEvents();
    QVERIFY(okno.Timer1->Enabled());
    QCOMPARE(Sekundy, quint8(3));
    QVERIFY(Karta(a).Otocene);
    const int strana = qRound(obraz->Pomer() * 100);
    QVERIFY(strana > 100);
    QCOMPARE(Oblast(obraz->Obrazok(), QRect(a.x() * strana, a.y() * strana, strana, strana)),
             Oblast(*Karta(a).Bmp, Karta(a).Bmp->rect()));
    klikni(b);
    QVERIFY(!Karta(a).Otocene);
    QCOMPARE(pauzy_, QList<int>({1000}));
    QCOMPARE(chyby_, QStringList());
}

void TestVelkost::facesFromTheStripThatFits_data()
{
    QTest::addColumn<qreal>("pomer");
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<bool>("zDvojnasobku");
    QTest::addColumn<bool>("sestnasobok"); // a six-fold partner lies beside the strip
    QTest::addColumn<bool>("novsi");       // the strip is overwritten by another after the deal
    QTest::newRow("stored size, ratio 1") << 1.0 << QSize(1102, 661) << false << false << false;
    QTest::newRow("1600 x 900, ratio 1") << 1.0 << QSize(1600, 900) << true << false << false;
    QTest::newRow("stored size, ratio 2") << 2.0 << QSize(1102, 661) << true << false << false;
    QTest::newRow("1600 x 900, ratio 2") << 2.0 << QSize(1600, 900) << true << false << false;
    QTest::newRow("1600 x 900, ratio 1, six-fold partner") << 1.0 << QSize(1600, 900) << true << true << false;
    QTest::newRow("stored size, ratio 2, six-fold partner") << 2.0 << QSize(1102, 661) << true << true << false;
    QTest::newRow("1600 x 900, ratio 2, six-fold partner") << 2.0 << QSize(1600, 900) << true << true << false;
    QTest::newRow("1600 x 900, ratio 2, six-fold partner of a newer strip")
        << 2.0 << QSize(1600, 900) << true << true << true;
}

// A turned card, the card back and the preview are smooth scalings of the picture that fits:
// the standard strip at the stored size, its double-size partner once the card is larger on
// the screen, its six-fold one once the card is more than 200 device pixels; and the screen
// shows the surface's pixels one to one. A partner is read once, from the strip dealt.
void TestVelkost::facesFromTheStripThatFits()
{
    QFETCH(qreal, pomer);
    QFETCH(QSize, velkost);
    QFETCH(bool, zDvojnasobku);
    QFETCH(bool, sestnasobok);
    QFETCH(bool, novsi);
    Priecinok priecinok;
    const QImage pasVelky = Vzor(3600, 200, 3);
    const QImage rubVelky = Vzor(200, 200, 4);
    const QImage pasObrovsky = Vzor(10800, 600, 5);
    QVERIFY(pasVelky.save(QStringLiteral("sorvik1@2x.bmp"), "BMP"));
    QVERIFY(rubVelky.save(QStringLiteral("pozadie@2x.bmp"), "BMP"));
    if (sestnasobok)
        QVERIFY(pasObrovsky.save(QStringLiteral("sorvik1@6x.bmp"), "BMP"));
    TForm1 okno;
    QVERIFY(Ukaz(okno, pomer));
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    const QImage pas(QStringLiteral("sorvik1.bmp"));
    if (novsi)
        QVERIFY(Vzor(1800, 100, 6).save(QStringLiteral("sorvik1.bmp"), "BMP"));
    bool obrovsky = sestnasobok && !novsi; // the six-fold partner is there to be read
    const auto tvarNaStrane = [&](int id, int strana) {
        const bool zObrovskeho = obrovsky && strana > 200;
        const QImage tvar = zObrovskeho     ? pasObrovsky.copy(600 * id, 0, 600, 600)
                            : strana > 100 ? pasVelky.copy(200 * id, 0, 200, 200)
                                           : pas.copy(100 * id, 0, 100, 100);
        return tvar.convertToFormat(QImage::Format_RGB32).scaled(strana, strana, Qt::IgnoreAspectRatio,
                                                                 Qt::SmoothTransformation);
    };
    okno.resize(velkost);
    QCoreApplication::processEvents();
    const int strana = qRound(okno.ui.Image4->Pomer() * 100);
    QCOMPARE(strana > 150 * pomer, zDvojnasobku && velkost.width() > 1102);
    Plocha->OtocKartu(1, 0);
    const QImage& povrch = okno.ui.Image4->Obrazok();
    const int id = Plocha->Karta(1, 0).Oznacenie;
    QImage rub = zDvojnasobku ? rubVelky : QImage(QStringLiteral("pozadie.bmp"));
    rub = rub.convertToFormat(QImage::Format_RGB32).scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(Oblast(povrch, QRect(strana, 0, strana, strana)), tvarNaStrane(id, strana));
    QCOMPARE(Oblast(povrch, QRect(0, strana, strana, strana)), rub);
    okno.ui.Image4->repaint();
    const QImage naObrazovke = okno.ui.Image4->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Oblast(naObrazovke, QRect(0, 0, 9 * strana, 4 * strana)), Oblast(povrch, QRect(0, 0, 9 * strana, 4 * strana)));

    // The partner once read is kept: gone from the disk, it still gives the face at another size.
    obrovsky = obrovsky && strana > 200;
    QFile::remove(QStringLiteral("sorvik1@6x.bmp"));
    okno.resize(velkost + QSize(100, 60));
    QCoreApplication::processEvents();
    const int inaStrana = qRound(okno.ui.Image4->Pomer() * 100);
    QVERIFY(inaStrana != strana);
    QCOMPARE(Oblast(povrch, QRect(inaStrana, 0, inaStrana, inaStrana)), tvarNaStrane(id, inaStrana));
    QCOMPARE(chyby_, QStringList());
}

void TestVelkost::frameStandsOutOnEveryFace_data()
{
    QTest::addColumn<QString>("sada");
    QTest::addColumn<QSize>("velkost");
    for (const char* sada : {"sorvik1.bmp", "sorvik2.bmp", "sorvik3.bmp"})
        QTest::newRow(sada) << QString::fromLatin1(sada) << kVelkostOkna;
    QTest::newRow("sorvik2.bmp at 1920 x 1080") << QStringLiteral("sorvik2.bmp") << QSize(1920, 1080);
}

namespace {
// WCAG's contrast ratio of two colours.
double Jas(QRgb c)
{
    const auto kanal = [](int v) {
        const double x = v / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(c)) + 0.7152 * kanal(qGreen(c)) + 0.0722 * kanal(qBlue(c));
}
double Kontrast(QRgb a, QRgb b)
{
    const double ja = Jas(a), jb = Jas(b);
    return (qMax(ja, jb) + 0.05) / (qMin(ja, jb) + 0.05);
}
} // namespace

// The keyboard's frame on the game's own artwork: on the back and on every face of a set, at
// least 3 pixels of it (times the board's scale) lie in the frame's two colours, and one of them
// stands out at 3 : 1 or more from every pixel of the card next to its inner edge.
void TestVelkost::frameStandsOutOnEveryFace()
{
    QFETCH(QString, sada);
    QFETCH(QSize, velkost);
    Priecinok priecinok;
    for (const auto& [odkial, kam] : {std::pair{sada, QStringLiteral("sorvik1.bmp")},
                                      std::pair{QStringLiteral("pozadie.bmp"), QStringLiteral("pozadie.bmp")}}) {
        QFile::remove(kam);
        QVERIFY(QFile::copy(QStringLiteral(PEXESO_OBRAZKY) + odkial, kam));
    }
    TForm1 okno;
    QVERIFY(Ukaz(okno, 1));
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    okno.resize(velkost);
    QCoreApplication::processEvents();
    TImage* obraz = okno.ui.Image4;
    const qreal m = obraz->Mierka();
    obraz->setFocus();
    QTRY_VERIFY(obraz->hasFocus());
    QCOMPARE(Ukaz(okno, 1), true);
    const int sirkaRamu = 2 * qMax(4, qRound(4 * m)); // as the frame draws itself
    const QRgb farby[] = {okno.palette().color(QPalette::Text).rgb(), okno.palette().color(QPalette::Base).rgb()};
    double najmensi = 100;
    QString kde;
    for (bool lice : {false, true}) {
        if (lice)
            for (int y = 0; y < Vyska; ++y)
                for (int x = 0; x < Plocha->Sirka; ++x)
                    Plocha->OtocKartu(x, y);
        QTest::keyClick(obraz, Qt::Key_Home);
        for (int i = 0; i < Vyska; ++i)
            QTest::keyClick(obraz, Qt::Key_Up);
        for (int y = 0; y < Vyska; ++y) {
            for (int x = 0; x < Plocha->Sirka; ++x) {
                const QImage snimka = obraz->grab().toImage().convertToFormat(QImage::Format_RGB32);
                const QImage povrch = Oblast(obraz->Obrazok(), QRect(QPoint(0, 0), obraz->Obrazok().size()));
                const QRect r = obraz->NaObrazovke(TPlocha::Obdlznik(x, y));
                // inward from the middle of each edge, and all along each edge next to the frame
                const QPoint dnu[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
                const QPoint okraj[] = {QPoint(r.left(), r.center().y()), QPoint(r.right(), r.center().y()),
                                        QPoint(r.center().x(), r.top()), QPoint(r.center().x(), r.bottom())};
                for (int s = 0; s < 4; ++s) {
                    for (int d = 0; d < qCeil(3 * m); ++d) {
                        const QRgb c = snimka.pixel(okraj[s] + d * dnu[s]);
                        QVERIFY2(c == farby[0] || c == farby[1], qPrintable(QStringLiteral("%1,%2 edge %3 at %4").arg(x).arg(y).arg(s).arg(d)));
                    }
                    // the colours the frame shows across its width
                    QList<QRgb> ram;
                    for (int d = 0; d < sirkaRamu; ++d)
                        if (!ram.contains(snimka.pixel(okraj[s] + d * dnu[s])))
                            ram << snimka.pixel(okraj[s] + d * dnu[s]);
                    const QPoint pozdlz(qAbs(dnu[s].y()), qAbs(dnu[s].x()));
                    for (int t = sirkaRamu; t < r.width() - sirkaRamu; ++t) {
                        const QPoint zaciatok = (s % 2 ? r.bottomRight() : r.topLeft()) + dnu[s] * sirkaRamu;
                        const QPoint bod = zaciatok + pozdlz * (t - sirkaRamu) * (s % 2 ? -1 : 1);
                        const QRgb vedla = povrch.pixel(bod);
                        double k = 0;
                        for (QRgb c : ram)
                            k = qMax(k, Kontrast(c, vedla));
                        if (k < najmensi) {
                            najmensi = k;
                            kde = lice ? QStringLiteral("face %1").arg(Karta(Miesto(x, y)).Oznacenie) : QStringLiteral("back");
                        }
                    }
                }
                QTest::keyClick(obraz, Qt::Key_Right);
            }
            QTest::keyClick(obraz, Qt::Key_Down);
            QTest::keyClick(obraz, Qt::Key_Home);
        }
    }
    qInfo("%s: lowest contrast of the frame next to a card %.2f : 1 (%s)", qPrintable(sada), najmensi, qPrintable(kde));
    QVERIFY(najmensi >= 3);
}

void TestVelkost::highContrastFromTheDesktop_data()
{
    QTest::addColumn<QString>("kluc"); // the desktop's setting, none when empty
    QTest::addColumn<QString>("prikaz");
    QTest::addColumn<bool>("vysoky");
    QTest::newRow("asked for") << "high-contrast=true" << "gsettings" << true;
    QTest::newRow("not asked for") << "high-contrast=false" << "gsettings" << false;
    QTest::newRow("never set") << "" << "gsettings" << false;
    QTest::newRow("no gsettings") << "high-contrast=true" << "./ziadny-gsettings" << false;
    QTest::newRow("gsettings that hangs") << "high-contrast=true" << "./visi" << false;
}

// The real gsettings reads a key file of the desktop's settings in the test's home; a command
// that is missing or never answers leaves the window's colours as they are, within the time.
void TestVelkost::highContrastFromTheDesktop()
{
    QFETCH(QString, kluc);
    QFETCH(QString, prikaz);
    QFETCH(bool, vysoky);
    Priecinok priecinok;
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    QVERIFY(QDir().mkpath(QString::fromLocal8Bit(config) + QStringLiteral("/glib-2.0/settings")));
    const QString subor = QString::fromLocal8Bit(config) + QStringLiteral("/glib-2.0/settings/keyfile");
    ZapisBajty(subor, kluc.isEmpty() ? QByteArray() : "[org/gnome/desktop/a11y/interface]\n" + kluc.toUtf8() + "\n");
    ZapisBajty(QStringLiteral("visi"), "#!/bin/sh\nexec sleep 30\n");
    QVERIFY(QFile::setPermissions(QStringLiteral("visi"), QFile::ReadOwner | QFile::ExeOwner));
    qputenv("GSETTINGS_BACKEND", "keyfile");
    QObject kontext;
    std::optional<bool> odpoved;
    int odpovedi = 0;
    QElapsedTimer hodiny;
    hodiny.start();
    ZistiVysokyKontrast(&kontext, [&](bool v) { odpoved = v; ++odpovedi; }, prikaz);
    QTRY_VERIFY_WITH_TIMEOUT(odpoved.has_value(), 5000);
    QCOMPARE(*odpoved, vysoky);
    QVERIFY(hodiny.elapsed() < 4000);
    QTest::qWait(50);
    QCOMPARE(odpovedi, 1);
    qunsetenv("GSETTINGS_BACKEND");
    QFile::remove(subor);

    // the window itself: black on white once the desktop asks
    if (vysoky) {
        TForm1 okno;
        okno.NastavVysokyKontrast();
        QCOMPARE(okno.ui.Label8->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(okno.palette().color(QPalette::Window), QColor(Qt::white));
        QApplication::setPalette(QPalette());
    }
}

// Two steps of Ctrl+plus give 150 %, told as a notice; the screen of 1920 x 1080 holds no more.
// A new window opens at the zoom kept; Ctrl+0 brings back the stored layout, and a new window
// after it opens at the stored size too.
void TestVelkost::zoomIsKeptToldAndReset()
{
    Priecinok priecinok;
    QStringList oznamy;
    QRect panel;
    {
        TForm1 okno;
        QVERIFY(Ukaz(okno, 1));
        connect(okno.findChild<TOznam*>(), &TOznam::Oznamene, this, [&](const QString& t) { oznamy << t; });
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&okno, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(okno.Zvacsenie(), 150);
        QCOMPARE(oznamy, QStringList({"Veľkosť 125 %", "Veľkosť 150 %", "Veľkosť 150 %"}));
        QCOMPARE(okno.size(), QSize(1653, 992));
        QCOMPARE(okno.ui.Label1->font().pixelSize(), 32);
        QCOMPARE(okno.ui.Button1->font().pixelSize(), 18);
        QCOMPARE(okno.ui.Image1->pixmap().deviceIndependentSize(), QSizeF(150, 150));
        QCOMPARE(StranaKarty(okno), 150);
        panel = okno.ui.Panel1->geometry();
    }
    QCOMPARE(NacitajNastavenia().Zvacsenie, 150);
    TForm1 okno;
    QCOMPARE(okno.Zvacsenie(), 150);
    QCOMPARE(okno.size(), QSize(1653, 992));
    QVERIFY(Ukaz(okno, 1));
    QCOMPARE(okno.ui.Panel1->geometry(), panel);
    QTest::keyClick(&okno, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(okno.Zvacsenie(), 125);
    QTest::keyClick(&okno, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(okno.Zvacsenie(), 100);
    QCOMPARE(okno.size(), kVelkostOkna);
    QCOMPARE(okno.ui.Panel1->geometry(), QRect(902, 0, 200, 661));
    QCOMPARE(okno.ui.Button1->geometry(), QRect(40, 552, 127, 32));
    QCOMPARE(okno.ui.Label1->font().pixelSize(), 21);
    QCOMPARE(okno.ui.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             QImage(SadyKariet()[0].Nahlad).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(StranaKarty(okno), 100);
    okno.close();
    const TNastavenia n = NacitajNastavenia();
    QCOMPARE(n.Zvacsenie, 100);
    QVERIFY(!n.VelkostOkna.isValid());
    QCOMPARE(chyby_, QStringList());
}

// A size the player gave is there at the next start; a window closed at the size it opened
// with writes nothing.
void TestVelkost::sizeIsKeptOnlyWhenChanged()
{
    Priecinok priecinok;
    {
        TForm1 okno;
        QVERIFY(Ukaz(okno, 1));
        okno.close();
    }
    QVERIFY(!QFile::exists(SuborNastaveni()));
    {
        TForm1 okno;
        QVERIFY(Ukaz(okno, 1));
        okno.resize(1500, 850);
        QTRY_COMPARE(okno.size(), QSize(1500, 850));
        // Kept before the close too, so that a game killed now opens at it.
        QTRY_COMPARE_WITH_TIMEOUT(NacitajNastavenia().VelkostOkna, QSize(1500, 850), 10000);
        okno.close();
    }
    QCOMPARE(NacitajNastavenia().VelkostOkna, QSize(1500, 850));
    TForm1 okno;
    QCOMPARE(okno.size(), QSize(1500, 850));
    QCOMPARE(okno.Zvacsenie(), 100);
    QCOMPARE(chyby_, QStringList());
}

// Each item of the menu does what its keys do, and shows them.
void TestVelkost::sizeMenuDoesWhatItsKeysDo_data()
{
    QTest::addColumn<int>("polozka");
    QTest::addColumn<int>("pred");
    QTest::addColumn<int>("po");
    QTest::newRow("Zväčšiť") << 0 << 100 << 125;
    QTest::newRow("Zmenšiť") << 1 << 150 << 125;
    QTest::newRow("Pôvodná veľkosť") << 2 << 150 << 100;
}

void TestVelkost::sizeMenuDoesWhatItsKeysDo()
{
    QFETCH(int, polozka);
    QFETCH(int, pred);
    QFETCH(int, po);
    Priecinok priecinok;
    TForm1 okno;
    QVERIFY(Ukaz(okno, 1));
    while (okno.Zvacsenie() < pred)
        QTest::keyClick(&okno, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(okno.Zvacsenie(), pred);
    const QList<QAction*> polozky = PolozkyVelkosti(okno);
    QStringList mena;
    for (const QAction* a : polozky)
        mena << a->text() + u' ' + a->shortcut().toString();
    QCOMPARE(mena, QStringList({"Zväčšiť Ctrl++", "Zmenšiť Ctrl+-", "Pôvodná veľkosť Ctrl+0"}));
    // The command runs once the menu, opened through the door, has closed.
    QPointer<QMenu> ponuka = qobject_cast<QMenu*>(polozky[polozka]->parent()->parent());
    QVERIFY(ponuka);
    polozky[polozka]->trigger();
    ponuka->close();
    QTRY_COMPARE(okno.Zvacsenie(), po);
    if (po == 100)
        QCOMPARE(okno.size(), kVelkostOkna);
    QCOMPARE(NacitajNastavenia().Zvacsenie, po);
    QCOMPARE(chyby_, QStringList());
}

QTEST_MAIN(TestVelkost)
#include "tst_velkost.moc"
