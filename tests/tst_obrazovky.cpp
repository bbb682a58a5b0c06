// The window on screens of 1 to 3 device pixels to a pixel, in steps of 0.25 (the offscreen
// platform with nine screens, data/obrazovky.json): the board is drawn again at each ratio, with
// the same cards in the same states, and its first frame shows the pixels its surface holds.
#include "fixtures_okno.h"
#include "fotky.h"
#include "mena_kariet.h"
#include "pristupnost.h"
#include "rtl.h"
#include "unit1.h"

#include <QFile>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {
void Presun(TForm1& okno, QScreen* obrazovka)
{
    okno.windowHandle()->setScreen(obrazovka);
    QTRY_COMPARE(okno.ui.Image4->Obrazok().devicePixelRatio(), obrazovka->devicePixelRatio());
}
} // namespace

class TestObrazovky : public TestOkna {
    Q_OBJECT
public:
    TestObrazovky() : TestOkna(Okno::Ziadne) {}

private slots:
    void redrawnAtTheNewRatio();
    void gameKeepsItsSetAcrossRatios();
    void firstFrameShowsTheSurface_data();
    void firstFrameShowsTheSurface();
};

// A found pair, a face-up card and face-down cards keep showing as they did, at either ratio.
void TestObrazovky::redrawnAtTheNewRatio()
{
    QScreen* const obrazovky[] = {Obrazovka(1), Obrazovka(2)};
    QVERIFY(obrazovky[0] && obrazovky[1]);
    Priecinok priecinok;
    const QImage pasVelky = Vzor(3600, 200, 3);
    const QImage pozadieVelke = Vzor(200, 200, 4);
    QVERIFY(pasVelky.save(QStringLiteral("sorvik1@2x.bmp"), "BMP"));
    QVERIFY(pozadieVelke.save(QStringLiteral("pozadie@2x.bmp"), "BMP"));

    TForm1 okno;
    okno.setScreen(obrazovky[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.ui.RadioButton2->setChecked(true);
    okno.ui.RadioButton8->setChecked(true);
    okno.Button1Click();
    // player 1 finds the pair of the first card, then turns one card of another pair
    const TZaznam& prva = Plocha->Karty[0][0];
    QPoint druha, tretia;
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            if ((x || y) && Plocha->Karty[y][x].Oznacenie == prva.Oznacenie)
                druha = QPoint(x, y);
            else if (Plocha->Karty[y][x].Oznacenie != prva.Oznacenie)
                tretia = QPoint(x, y);
        }
    for (QPoint bunka : {QPoint(0, 0), druha, tretia}) {
        QTest::mousePress(okno.ui.Image4, Qt::LeftButton, {}, Stred(bunka));
        QTest::mouseRelease(okno.ui.Image4, Qt::LeftButton, {}, Stred(bunka));
    }
    QVERIFY(prva.Najdene);
    QVERIFY(Plocha->Karty[tretia.y()][tretia.x()].Otocene);
    const QString karty = Popis(Plocha->Karty, false);
    const QImage predtym = okno.ui.Image4->Obrazok();
    QCOMPARE(predtym.size(), QSize(902, 400));

    Presun(okno, obrazovky[1]);
    QCOMPARE(Popis(Plocha->Karty, false), karty);
    const QImage& obrazok = okno.ui.Image4->Obrazok();
    QCOMPARE(obrazok.size(), QSize(1804, 800));
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            const TZaznam& b = Plocha->Karty[y][x];
            QImage ocakavany = pozadieVelke;
            if (b.Najdene)
                ocakavany.fill(kBiela);
            else if (b.Otocene)
                ocakavany = Oblast(pasVelky, QRect(200 * b.Oznacenie, 0, 200, 200));
            QCOMPARE(Oblast(obrazok, QRect(200 * x, 200 * y, 200, 200)), ocakavany);
        }
    QCOMPARE(okno.ui.Image1->pixmap().devicePixelRatio(), 2.0);

    Presun(okno, obrazovky[0]);
    QCOMPARE(Popis(Plocha->Karty, false), karty);
    QCOMPARE(okno.ui.Image4->Obrazok(), predtym);
    QCOMPARE(okno.ui.Image1->pixmap().devicePixelRatio(), 1.0);
    QCOMPARE(okno.ui.Image1->pixmap().size(), QSize(100, 100));
    QCOMPARE(chyby_, QStringList());
}

// Another card set written over the game's strip while the game runs (a set of the player's
// made meanwhile) reaches neither the faces, at any ratio, nor the names a reader hears; the
// next "Nová hra" deals from it.
void TestObrazovky::gameKeepsItsSetAcrossRatios()
{
    QScreen* const obrazovky[] = {Obrazovka(1), Obrazovka(2)};
    QVERIFY(obrazovky[0] && obrazovky[1]);
    Priecinok priecinok;
    const auto kopiruj = [](const char* odkial, const QString& kam) {
        QFile::remove(kam);
        return QFile::copy(QStringLiteral(PEXESO_OBRAZKY) + QLatin1String(odkial), kam);
    };
    QVERIFY(kopiruj("sorvik3.bmp", QStringLiteral("sorvik1.bmp")));
    TForm1 okno;
    okno.setScreen(obrazovky[0]);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    okno.ui.RadioButton2->setChecked(true);
    okno.Button1Click();
    QTest::mousePress(okno.ui.Image4, Qt::LeftButton, {}, Stred(QPoint(0, 0)));
    QTest::mouseRelease(okno.ui.Image4, Qt::LeftButton, {}, Stred(QPoint(0, 0)));
    const QString meno = MenoKarty(*okno.Udalosti, 0, 0);
    QCOMPARE(meno, MenaTvari(QStringLiteral("sorvik1.bmp"), 18).at(Plocha->Karta(0, 0).Oznacenie));
    const QImage tvar = Oblast(okno.ui.Image4->Obrazok(), QRect(0, 0, 100, 100));

    QVERIFY(kopiruj("sorvik2.bmp", QStringLiteral("sorvik1.bmp")));
    QVERIFY(kopiruj("sorvik2@2x.bmp", QStringLiteral("sorvik1@2x.bmp")));
    QCOMPARE(MenoKarty(*okno.Udalosti, 0, 0), meno);
    Presun(okno, obrazovky[1]);
    // The face at twice the pixels is the dealt face scaled, not the new set's partner.
    const QImage velky = Oblast(okno.ui.Image4->Obrazok(), QRect(0, 0, 200, 200));
    QVERIFY(Rozdiel(velky.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), tvar) < kTolerancia);
    Presun(okno, obrazovky[0]);
    QCOMPARE(Oblast(okno.ui.Image4->Obrazok(), QRect(0, 0, 100, 100)), tvar);
    QCOMPARE(MenoKarty(*okno.Udalosti, 0, 0), meno);

    okno.Button1Click();
    QTest::mousePress(okno.ui.Image4, Qt::LeftButton, {}, Stred(QPoint(0, 0)));
    QTest::mouseRelease(okno.ui.Image4, Qt::LeftButton, {}, Stred(QPoint(0, 0)));
    QCOMPARE(MenoKarty(*okno.Udalosti, 0, 0),
             MenaTvari(QStringLiteral("sorvik1.bmp"), 18).at(Plocha->Karta(0, 0).Oznacenie));
    QCOMPARE(chyby_, QStringList());
}

void TestObrazovky::firstFrameShowsTheSurface_data()
{
    QTest::addColumn<qreal>("pomer");
    for (qreal pomer = 1; pomer <= 3; pomer += 0.25)
        QTest::newRow(QByteArray::number(pomer)) << pomer;
}

// The board lies at (-7, 1) of the window, at a fractional device pixel wherever the ratio is
// not whole; the window's first frame there holds every pixel the surface shows later.
void TestObrazovky::firstFrameShowsTheSurface()
{
    QFETCH(qreal, pomer);
    QScreen* obrazovka = Obrazovka(pomer);
    QVERIFY(obrazovka);
    Priecinok priecinok;
    QVERIFY(Vzor(1800, 100, 1).save(QStringLiteral("sorvik1.bmp"), "BMP"));
    QVERIFY(Vzor(100, 100, 2).save(QStringLiteral("pozadie.bmp"), "BMP"));
    TForm1 okno;
    okno.setScreen(obrazovka);
    okno.move(obrazovka->geometry().topLeft() + okno.pos());
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    QCOMPARE(okno.devicePixelRatioF(), pomer);
    const QImage prvy = okno.grab().toImage();
    QCOMPARE(okno.ui.Image4->Obrazok().devicePixelRatio(), pomer);
    const QImage neskor = okno.grab().toImage();
    const QRect doska(okno.ui.Image4->mapTo(&okno, QPoint(0, 0)), okno.ui.Image4->size());
    const QRect vidno = QRectF(QRectF(doska).topLeft() * pomer, QSizeF(doska.size()) * pomer)
                            .toAlignedRect().intersected(prvy.rect());
    QCOMPARE(Oblast(prvy, vidno), Oblast(neskor, vidno));
}

QTEST_MAIN(TestObrazovky)
#include "tst_obrazovky.moc"
