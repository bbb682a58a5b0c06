// The board and previews on a screen of two device pixels to a pixel (run with
// QT_SCALE_FACTOR=2): faces and back from the double-size pictures, pixel for pixel, or smoothly
// scaled from the standard ones; and at a ratio of 1 the double-size pictures are left alone.
#include "fixtures_okno.h"
#include "obrazok.h"
#include "unit1.h"

#include <QPainter>
#include <QtTest>

#include <cmath>
#include <functional>

namespace {
void Uloz(const QImage& obrazok, const QString& meno)
{
    QVERIFY(obrazok.save(meno, "BMP"));
}

QImage Zmensene(const QImage& obrazok, int strana)
{
    return obrazok.scaled(strana, strana, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRect Bunka2x(int x, int y)
{
    return QRect(200 * x, 200 * y, 200, 200);
}

// What `kresli` paints as the window paints the board: on a black screen of `pomer`, with the
// board's corner at (-7, 1), a fraction of a device pixel off the grid where the ratio is not
// whole.
QImage NaObrazovke(QSize velkost, qreal pomer, const std::function<void(QPainter&)>& kresli)
{
    QImage obrazovka(velkost * pomer, QImage::Format_RGB32);
    obrazovka.setDevicePixelRatio(pomer);
    obrazovka.fill(Qt::black);
    QPainter p(&obrazovka);
    p.translate(-7, 1);
    kresli(p);
    p.end();
    return obrazovka;
}
} // namespace

class TestOstrost : public TestOkna {
    Q_OBJECT
public:
    TestOstrost() : TestOkna(Okno::Ziadne) {}

private slots:
    void facesAndBackInDevicePixels_data();
    void facesAndBackInDevicePixels();
    void previewsFromDoubleSizePictures();
    void ratioOneLeavesDoubleSizeAlone();
    void rectangleCoversWholePixels_data();
    void rectangleCoversWholePixels();
    void waitingSurfaceKeepsEveryPixel_data();
    void waitingSurfaceKeepsEveryPixel();
    void neverShownSurfaceIsMadeInTime();
};

void TestOstrost::facesAndBackInDevicePixels_data()
{
    QTest::addColumn<QString>("pas2x");     // file name of the strip's partner, empty: none
    QTest::addColumn<QSize>("velkost2x");   // its size
    QTest::addColumn<QString>("pozadie2x"); // the back's partner
    QTest::addColumn<bool>("zPartnera");    // whether the partners are to be used
    QTest::addColumn<bool>("nahratie");     // the board comes from a saved game
    QTest::newRow("double-size partners") << "sorvik1@2x.bmp" << QSize(3600, 200) << "pozadie@2x.bmp" << true << false;
    QTest::newRow("partners in other letter case") << "SORVIK1@2X.BMP" << QSize(3600, 200) << "Pozadie@2x.Bmp" << true << false;
    QTest::newRow("loaded game, partners") << "sorvik1@2x.bmp" << QSize(3600, 200) << "pozadie@2x.bmp" << true << true;
    QTest::newRow("no partners") << "" << QSize() << "" << false << false;
    QTest::newRow("loaded game, no partners") << "" << QSize() << "" << false << true;
    QTest::newRow("partner of standard size") << "sorvik1@2x.bmp" << QSize(1800, 100) << "pozadie@2x.bmp" << false << false;
    QTest::newRow("partner one pixel short") << "sorvik1@2x.bmp" << QSize(3600, 199) << "pozadie@2x.bmp" << false << false;
}

// A 9 x 4 game in the window: every back, then every face, against the picture it must show.
void TestOstrost::facesAndBackInDevicePixels()
{
    QFETCH(QString, pas2x);
    QFETCH(QSize, velkost2x);
    QFETCH(QString, pozadie2x);
    QFETCH(bool, zPartnera);
    QFETCH(bool, nahratie);
    Priecinok priecinok;
    const QImage pas = Vzor(1800, 100, 1);
    const QImage pozadie = Vzor(100, 100, 2);
    const QImage pasVelky = Vzor(3600, 200, 3);
    const QImage pozadieVelke = Vzor(200, 200, 4);
    Uloz(pas, QStringLiteral("sorvik1.bmp"));
    Uloz(pozadie, QStringLiteral("pozadie.bmp"));
    if (!pas2x.isEmpty()) {
        Uloz(pasVelky.copy(QRect(QPoint(), velkost2x)), pas2x);
        Uloz(pozadieVelke.copy(QRect(QPoint(), velkost2x.height() == 200 ? QSize(200, 200) : QSize(100, 100))),
             pozadie2x);
    }

    TForm1 okno;
    QCOMPARE(okno.devicePixelRatioF(), 2.0);
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    if (nahratie) {
        Plocha->Save(QStringLiteral("hra"), true, 0, 0, 1, QStringLiteral("sorvik1.bmp"));
        Plocha->Load(QStringLiteral("hra.txt"));
    }
    QVERIFY(chyby_.isEmpty());
    const QImage& obrazok = okno.ui.Image4->Obrazok();
    QCOMPARE(obrazok.size(), QSize(1804, 800));
    QCOMPARE(obrazok.devicePixelRatio(), 2.0);

    const QImage ocakavanePozadie = zPartnera ? pozadieVelke : Zmensene(pozadie, 200);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x)
            QCOMPARE(Oblast(obrazok, Bunka2x(x, y)), ocakavanePozadie);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            Plocha->OtocKartu(x, y);
            const int id = Plocha->Karty[y][x].Oznacenie;
            const QImage tvar = zPartnera ? Oblast(pasVelky, QRect(200 * id, 0, 200, 200))
                                          : Zmensene(Oblast(pas, QRect(100 * id, 0, 100, 100)), 200);
            QCOMPARE(Oblast(obrazok, Bunka2x(x, y)), tvar);
        }
}

void TestOstrost::previewsFromDoubleSizePictures()
{
    Priecinok priecinok;
    TForm1 okno;
    const auto sloty = okno.SlotySad();
    QCOMPARE(sloty.size(), size_t(3));
    for (size_t i = 0; i < sloty.size(); ++i) {
        const QImage zobrazeny = sloty[i].Nahlad->pixmap().toImage();
        QCOMPARE(zobrazeny.devicePixelRatio(), 2.0);
        QCOMPARE(Oblast(zobrazeny, zobrazeny.rect()),
                 rtl::NacitajVnutornyBmp(MenoDvojnasobku(SadyKariet()[i].Nahlad)));
    }
}

// A canvas of one device pixel to a pixel: faces and back are the standard pictures, exactly.
void TestOstrost::ratioOneLeavesDoubleSizeAlone()
{
    Priecinok priecinok;
    const QImage pas = Vzor(1800, 100, 1);
    const QImage pozadie = Vzor(100, 100, 2);
    Uloz(pas, QStringLiteral("sorvik2.bmp"));
    Uloz(pozadie, QStringLiteral("pozadie.bmp"));
    Uloz(Vzor(3600, 200, 3), QStringLiteral("sorvik2@2x.bmp"));
    Uloz(Vzor(200, 200, 4), QStringLiteral("pozadie@2x.bmp"));
    QImage podklad(902, 400, QImage::Format_RGB32);
    podklad.fill(Qt::black);
    TCanvas canvas(podklad);
    TPlocha plocha(5, &canvas, 1000, 1, QStringLiteral("sorvik2.bmp"));
    QCOMPARE(podklad.size(), QSize(902, 400));
    QCOMPARE(Oblast(podklad, QRect(0, 0, 100, 100)), pozadie);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 5; ++x) {
            plocha.OtocKartu(x, y);
            const int id = plocha.Karty[y][x].Oznacenie;
            QCOMPARE(plocha.Karty[y][x].Bmp->devicePixelRatio(), 1.0);
            QCOMPARE(Oblast(podklad, TPlocha::Obdlznik(x, y)), Oblast(pas, QRect(100 * id, 0, 100, 100)));
        }
}

void TestOstrost::rectangleCoversWholePixels_data()
{
    QTest::addColumn<qreal>("pomer");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// The outline in the pen's colour on the pixels x1 .. x2-1 by y1 .. y2-1, the inside in the
// brush's, and not a device pixel beyond.
void TestOstrost::rectangleCoversWholePixels()
{
    QFETCH(qreal, pomer);
    QImage podklad(QSize(80, 80) * pomer, QImage::Format_RGB32);
    podklad.setDevicePixelRatio(pomer);
    podklad.fill(Qt::black);
    TCanvas canvas(podklad);
    canvas.Pen.Color = Qt::red;
    canvas.Brush.Color = Qt::green;
    canvas.Rectangle(10, 20, 50, 60);
    for (int j = 0; j < podklad.height(); ++j)
        for (int i = 0; i < podklad.width(); ++i) {
            const int x = int(i / pomer);
            const int y = int(j / pomer);
            const bool vnutri = x >= 10 && x < 50 && y >= 20 && y < 60;
            const bool okraj = vnutri && (x == 10 || x == 49 || y == 20 || y == 59);
            const QColor farba = okraj ? Qt::red : vnutri ? Qt::green : Qt::black;
            if (podklad.pixel(i, j) != farba.rgb())
                QCOMPARE(QColor(podklad.pixel(i, j)), farba);
        }
}

void TestOstrost::waitingSurfaceKeepsEveryPixel_data()
{
    QTest::addColumn<qreal>("pomer");
    QTest::addColumn<bool>("ukazany");
    for (qreal pomer : {1.0, 1.5, 2.0, 2.5}) {
        const QByteArray r = QByteArray::number(pomer);
        QTest::newRow("ratio " + r + ", shown, then drawn on") << pomer << true;
        QTest::newRow("ratio " + r + ", its pixels asked for") << pomer << false;
    }
}

// A surface that waits to be made shows, and is then made with, the very pixels of one that
// was drawn on from the start. At a ratio that is not whole the first paint makes it.
void TestOstrost::waitingSurfaceKeepsEveryPixel()
{
    QFETCH(qreal, pomer);
    QFETCH(bool, ukazany);
    const QSize velkost(230, 130);
    QImage tvar(QSize(100, 100) * pomer, QImage::Format_RGB32);
    for (int y = 0; y < tvar.height(); ++y)
        for (int x = 0; x < tvar.width(); ++x)
            tvar.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    tvar.setDevicePixelRatio(pomer);
    auto kresli = [&](TCanvas& c) {
        c.Draw(10, 20, &tvar);
        c.Draw(180, 90, &tvar); // reaches beyond the surface
        c.Pen.Color = Qt::red;
        c.Brush.Color = Qt::green;
        c.Rectangle(5, 5, 60, 40);
        c.Brush.Color = Qt::blue;
        c.FillRect(QRect(100, 0, 30, 130));
    };
    QImage hned = TCanvas::BielyPovrch(velkost, pomer);
    TCanvas priamy(hned);
    kresli(priamy);
    QImage povrch;
    TCanvas cakajuci(povrch);
    cakajuci.Odloz(velkost, pomer);
    kresli(cakajuci);
    QVERIFY(cakajuci.Odlozeny());
    QCOMPARE(cakajuci.Pomer(), pomer);

    if (ukazany) {
        const QImage obrazovka = NaObrazovke(velkost, pomer, [&](QPainter& p) { cakajuci.Ukaz(p); });
        QCOMPARE(obrazovka, NaObrazovke(velkost, pomer, [&](QPainter& p) { p.drawImage(0, 0, hned); }));
        QCOMPARE(cakajuci.Odlozeny(), pomer == std::floor(pomer));
        // The next drawing makes the surface, every drawing before it included.
        priamy.FillRect(QRect(0, 0, 10, 10));
        cakajuci.FillRect(QRect(0, 0, 10, 10));
        QVERIFY(!cakajuci.Odlozeny());
        QCOMPARE(povrch, hned);
    } else {
        QCOMPARE(cakajuci.Povrch(), hned);
        QVERIFY(!cakajuci.Odlozeny());
    }
    QCOMPARE(povrch.devicePixelRatio(), pomer);
}

// A canvas no window ever shows does not note drawings without end: after a few hundred it makes
// its surface, every drawing on it.
void TestOstrost::neverShownSurfaceIsMadeInTime()
{
    QImage povrch;
    TCanvas canvas(povrch);
    canvas.Odloz(QSize(100, 100), 1);
    for (int i = 0; i < 1000 && canvas.Odlozeny(); ++i) {
        canvas.Brush.Color = QColor::fromRgb(qRgb(i % 256, 0, 0));
        canvas.FillRect(QRect(i % 100, i / 100, 1, 1));
    }
    QVERIFY(!canvas.Odlozeny());
    // Drawing i went to pixel (i mod 100, i div 100); the 257th made the surface.
    QCOMPARE(povrch.pixel(99, 0), qRgb(99, 0, 0));
    QCOMPARE(povrch.pixel(55, 2), qRgb(255, 0, 0));
    QCOMPARE(povrch.pixel(56, 2), qRgb(0, 0, 0));
    QCOMPARE(povrch.pixel(57, 2), qRgb(255, 255, 255));
}

QTEST_MAIN(TestOstrost)
#include "tst_ostrost.moc"
