// A player's own card set without the window: each photo's faces, the strip and its partner,
// the preview and the names as written, the writing all or nothing, the lookup in the player's
// folder, and a saved game played with the set.
#include "fixtures.h"
#include "fotky.h"
#include "hraunit.h"
#include "obrazok.h"
#include "vlastna_sada.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class TestVlastnaSada : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void facesAreCentreCrops_data();
    void facesAreCentreCrops();
    void unreadablePhotoIsNamed_data();
    void unreadablePhotoIsNamed();
    void nameOrder_data();
    void nameOrder();
    void setIsWrittenAndFoundFirst();
    void lookupOrder_data();
    void lookupOrder();
    void failureWhileWritingKeepsEarlierSet();
    void failedRenameLeavesStandardSet();
    void removingGivesStandardBack();
    void savedGameLoadsWithPlayersSet();

private:
    // The player's folder of each test is new and empty, and so is its current folder with
    // the standard strips (faces of one colour each, FarbaTvare) and the card back.
    std::unique_ptr<QTemporaryDir> domov_;
    std::unique_ptr<Priecinok> priecinok_;
    QString Hracov() const { return rtl::PriecinokHraca(); }
};

namespace {
// Slot n's strip and preview as the window's card-set table names them.
QString PasSlotu(int n)
{
    return QStringLiteral("sorvik%1.bmp").arg(n);
}

QString NahladSlotu(int n)
{
    return QStringLiteral(":/nahlad%1.bmp").arg(n);
}

QByteArray Precitaj(const QString& cesta)
{
    QFile f(cesta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QImage Tvar(const QImage& pas, int k, int strana = 100)
{
    return pas.copy(k * strana, 0, strana, strana);
}

// A set of slot 1 from `pocet` photos foto01.jpg ..., with the standard strip of the current folder.
vlastna::TSada Sada(const QString& priecinok, int pocet, int prva = 0)
{
    std::vector<vlastna::TFotka> fotky;
    for (int i = 0; i < pocet; ++i) {
        const QString cesta = QDir(priecinok).filePath(QStringLiteral("f%1.png").arg(i));
        UlozFotku(cesta, Fotka(80, 60, prva + i));
        fotky.push_back(vlastna::NacitajFotku(cesta));
    }
    QStringList mena;
    for (int k = 0; k < 18; ++k)
        mena << QStringLiteral("štandard %1").arg(k);
    return vlastna::ZlozSadu(fotky, rtl::NacitajBmp(QStringLiteral("./sorvik1.bmp")), QImage(), mena);
}

QStringList Subory(const QString& priecinok)
{
    return QDir(priecinok).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

void TestVlastnaSada::init()
{
    domov_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", domov_->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", domov_->filePath(QStringLiteral("data")).toLocal8Bit());
    priecinok_ = std::make_unique<Priecinok>();
    QCOMPARE(Hracov(), domov_->filePath(QStringLiteral("data/pexeso")));
}

void TestVlastnaSada::cleanup()
{
    priecinok_.reset();
    domov_.reset();
}

void TestVlastnaSada::facesAreCentreCrops_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QSize>("velkost");
    QTest::addColumn<int>("orientacia");
    QTest::newRow("square PNG") << "a.png" << QSize(120, 120) << 1;
    QTest::newRow("wide PNG") << "a.png" << QSize(300, 120) << 1;
    QTest::newRow("tall JPEG") << "a.jpg" << QSize(90, 250) << 1;
    QTest::newRow("JPEG, EXIF orientation 6") << "a.jpg" << QSize(240, 160) << 6;
    QTest::newRow("JPEG, EXIF orientation 8") << "a.jpg" << QSize(160, 240) << 8;
    QTest::newRow("large JPEG, decoded smaller") << "a.jpg" << QSize(1600, 1200) << 6;
    QTest::newRow("small photo, scaled up") << "a.png" << QSize(40, 30) << 1;
    QTest::newRow("WebP") << "a.webp" << QSize(200, 300) << 1;
}

void TestVlastnaSada::facesAreCentreCrops()
{
    QFETCH(QString, meno);
    QFETCH(QSize, velkost);
    QFETCH(int, orientacia);
    const QImage fotka = Fotka(velkost.width(), velkost.height(), 3);
    UlozFotku(priecinok_->Cesta(meno), fotka, orientacia);
    const vlastna::TFotka f = vlastna::NacitajFotku(priecinok_->Cesta(meno));
    QCOMPARE(f.Male.size(), QSize(100, 100));
    QCOMPARE(f.Velke.size(), QSize(200, 200));
    QCOMPARE(f.Meno, QStringLiteral("a"));
    const double male = Rozdiel(f.Male, Stred(fotka, 100));
    const double velke = Rozdiel(f.Velke, Stred(fotka, 200));
    QVERIFY2(male < kTolerancia, qPrintable(QString::number(male)));
    QVERIFY2(velke < kTolerancia, qPrintable(QString::number(velke)));
    // The photo as stored, not turned upright, is far from it: the comparison can tell.
    if (orientacia != 1) {
        const QImage neotocena = fotka.transformed(QTransform().rotate(orientacia == 6 ? -90 : 90));
        QVERIFY(Rozdiel(f.Male, Stred(neotocena, 100)) > 4 * kTolerancia);
    }
}

void TestVlastnaSada::unreadablePhotoIsNamed_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QByteArray>("obsah");
    QByteArray jpeg;
    QBuffer b(&jpeg);
    b.open(QIODevice::WriteOnly);
    Fotka(100, 100, 1).save(&b, "JPEG");
    QTest::newRow("text") << "list.jpg" << QByteArray("not a picture\n");
    QTest::newRow("empty") << "prázdna.png" << QByteArray();
    QTest::newRow("header of a JPEG only") << "zlá.jpg" << jpeg.left(20);
    QTest::newRow("a folder") << "priečinok.jpg" << QByteArray("/");
    QTest::newRow("a pipe") << "rúra.png" << QByteArray("|");
    QTest::newRow("missing") << "nie je.jpg" << QByteArray("-");
}

void TestVlastnaSada::unreadablePhotoIsNamed()
{
    QFETCH(QString, meno);
    QFETCH(QByteArray, obsah);
    const QString cesta = priecinok_->Cesta(meno);
    if (obsah == "/") {
        QDir().mkdir(cesta);
    } else if (obsah == "|") {
        QCOMPARE(::mkfifo(QFile::encodeName(cesta).constData(), 0600), 0);
    } else if (obsah != "-") {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(obsah);
    }
    try {
        vlastna::NacitajFotku(cesta);
        QFAIL("an unreadable photo was read");
    } catch (const vlastna::EChybaSady& e) {
        QCOMPARE(e.Message(), QStringLiteral("Obrázok „%1“ sa nedá prečítať: nie je to obrázok, "
                                             "ktorý hra pozná, alebo je poškodený. Karty sa nezmenili.")
                                  .arg(meno));
    }
}

void TestVlastnaSada::nameOrder_data()
{
    QTest::addColumn<QStringList>("subory");
    QTest::addColumn<QStringList>("poradie");
    QTest::newRow("numbers by value, case ignored, folder ignored")
        << QStringList{"/x/b.jpg", "/y/A10.png", "/a/a9.jpg", "/z/a1.jpg"}
        << QStringList{"/z/a1.jpg", "/a/a9.jpg", "/y/A10.png", "/x/b.jpg"};
    QStringList devatnast, prvych18;
    for (int i = 19; i >= 1; --i)
        devatnast << QStringLiteral("/f/foto%1.jpg").arg(i);
    for (int i = 1; i <= 18; ++i)
        prvych18 << QStringLiteral("/f/foto%1.jpg").arg(i);
    QTest::newRow("19 photos: the first 18 by name") << devatnast << prvych18;
}

void TestVlastnaSada::nameOrder()
{
    QFETCH(QStringList, subory);
    QFETCH(QStringList, poradie);
    QCOMPARE(vlastna::PoradieFotiek(subory), poradie);
}

// 12 photos: faces 0 .. 11 are theirs, in order; faces 12 .. 17 the standard strip's, at both
// sizes; the preview is the mosaic of the first four; the names follow the faces.
void TestVlastnaSada::setIsWrittenAndFoundFirst()
{
    QVERIFY(!vlastna::JeVlastna(PasSlotu(1)));
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 12));
    QVERIFY(vlastna::JeVlastna(PasSlotu(1)));
    QVERIFY(!vlastna::JeVlastna(PasSlotu(2)));
    QCOMPARE(Subory(Hracov()), QStringList({"nahlad1.bmp", "nahlad1@2x.bmp", "sorvik1.bmp",
                                             "sorvik1.txt", "sorvik1@2x.bmp"}));
    const QByteArray bmp = Precitaj(Hracov() + QStringLiteral("/sorvik1.bmp"));
    QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));

    // Found by the game's own reader, through the lookup, whatever the letter case.
    const QImage pas = rtl::NacitajBmp(QStringLiteral("Sorvik1.Bmp"));
    const TPas pas2x = NacitajPas(QStringLiteral("sorvik1.bmp"), 2);
    QCOMPARE(pas.size(), QSize(1800, 100));
    QCOMPARE(pas2x.Mierka, 2);
    QCOMPARE(pas2x.Obrazok.size(), QSize(3600, 200));
    for (int k = 0; k < 12; ++k) {
        const QImage fotka = Fotka(80, 60, k);
        QVERIFY2(Rozdiel(Tvar(pas, k), Stred(fotka, 100)) < kTolerancia, qPrintable(QString::number(k)));
        QVERIFY(Rozdiel(Tvar(pas2x.Obrazok, k, 200), Stred(fotka, 200)) < kTolerancia);
    }
    for (int k = 12; k < 18; ++k) {
        QCOMPARE(Tvar(pas, k).pixel(50, 50), FarbaTvare(k));
        QCOMPARE(Tvar(pas2x.Obrazok, k, 200).pixel(100, 100), FarbaTvare(k));
    }
    const QImage nahlad = rtl::NacitajBmp(vlastna::CestaNahladu(PasSlotu(1), NahladSlotu(1)));
    QCOMPARE(nahlad.size(), QSize(100, 100));
    QCOMPARE(rtl::NacitajBmp(Hracov() + QStringLiteral("/nahlad1@2x.bmp")).size(), QSize(200, 200));
    for (int k = 0; k < 4; ++k)
        QVERIFY(Rozdiel(nahlad.copy(k % 2 * 50, k / 2 * 50, 50, 50),
                        Stred(Fotka(80, 60, k), 50)) < kTolerancia);
    QStringList mena;
    for (int k = 0; k < 12; ++k)
        mena << QStringLiteral("f%1").arg(k);
    for (int k = 12; k < 18; ++k)
        mena << QStringLiteral("štandard %1").arg(k);
    QCOMPARE(vlastna::MenaTvari(QStringLiteral("SORVIK1.bmp")), mena);
    QCOMPARE(vlastna::MenaTvari(QStringLiteral("sorvik2.bmp")), QStringList());
}

void TestVlastnaSada::lookupOrder_data()
{
    QTest::addColumn<QStringList>("hracove"); // files of the player's folder; "-": no folder
    QTest::addColumn<QStringList>("tu");      // of the current folder
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QString>("najdeny");     // "~/" stands for the player's folder
    QTest::newRow("no player's folder") << QStringList{"-"} << QStringList{"sorvik1.bmp"}
                                        << "Sorvik1.Bmp" << "sorvik1.bmp";
    QTest::newRow("empty player's folder") << QStringList{} << QStringList{"sorvik1.bmp"}
                                           << "sorvik1.bmp" << "sorvik1.bmp";
    QTest::newRow("the player's first") << QStringList{"sorvik1.bmp"} << QStringList{"sorvik1.bmp"}
                                        << "sorvik1.bmp" << "~/sorvik1.bmp";
    QTest::newRow("the player's, case ignored") << QStringList{"SORVIK1.bmp"} << QStringList{"sorvik1.bmp"}
                                                << "Sorvik1.Bmp" << "~/SORVIK1.bmp";
    QTest::newRow("another slot's from the current folder")
        << QStringList{"sorvik1.bmp"} << QStringList{"Sorvik2.bmp"} << "sorvik2.bmp" << "Sorvik2.bmp";
    QTest::newRow("partner beside the player's strip")
        << QStringList{"sorvik1.bmp", "sorvik1@2x.bmp"} << QStringList{"sorvik1.bmp", "sorvik1@2x.bmp"}
        << "Sorvik1@2X.bmp" << "~/sorvik1@2x.bmp";
    QTest::newRow("player's strip without partner: none from elsewhere")
        << QStringList{"sorvik1.bmp"} << QStringList{"sorvik1.bmp", "sorvik1@2x.bmp"}
        << "sorvik1@2x.bmp" << "~/sorvik1@2x.bmp";
    QTest::newRow("partner without its strip: the current folder's")
        << QStringList{"sorvik1@2x.bmp"} << QStringList{"sorvik1.bmp", "sorvik1@2x.bmp"}
        << "sorvik1@2x.bmp" << "sorvik1@2x.bmp";
    QTest::newRow("nowhere") << QStringList{} << QStringList{} << "pozadie.bmp" << "pozadie.bmp";
    QTest::newRow("a folder part is kept") << QStringList{"sorvik1.bmp"} << QStringList{}
                                           << "./sorvik1.bmp" << "./sorvik1.bmp";
}

void TestVlastnaSada::lookupOrder()
{
    QFETCH(QStringList, hracove);
    QFETCH(QStringList, tu);
    QFETCH(QString, meno);
    QFETCH(QString, najdeny);
    priecinok_ = std::make_unique<Priecinok>(false);
    if (hracove != QStringList{"-"}) {
        QVERIFY(QDir().mkpath(Hracov()));
        for (const QString& s : hracove)
            QVERIFY(QFile(Hracov() + u'/' + s).open(QIODevice::WriteOnly));
    }
    for (const QString& s : tu)
        QVERIFY(QFile(s).open(QIODevice::WriteOnly));
    QCOMPARE(rtl::NajdiSubor(meno), najdeny.replace(QLatin1String("~"), Hracov()));
}

// The writing fails on the largest file, the strip's partner, after the others are written:
// the earlier set stays byte for byte, and no temporary file is left.
void TestVlastnaSada::failureWhileWritingKeepsEarlierSet()
{
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10));
    const QStringList subory = Subory(Hracov());
    QList<QByteArray> predtym;
    for (const QString& s : subory)
        predtym << Precitaj(Hracov() + u'/' + s);
    const vlastna::TSada ina = Sada(priecinok_->Cesta(QString()), 14, 5);

    rlimit povodny {};
    getrlimit(RLIMIT_FSIZE, &povodny);
    rlimit mensi = povodny;
    mensi.rlim_cur = 1024 * 1024; // the strip fits, its partner of 2 MB does not
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &mensi);
    bool zlyhal = false;
    try {
        vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), ina);
    } catch (const vlastna::EChybaSady& e) {
        zlyhal = e.Message().startsWith(QStringLiteral("Vlastné karty sa nedajú zapísať do priečinka „"));
    }
    setrlimit(RLIMIT_FSIZE, &povodny);
    std::signal(SIGXFSZ, signal);
    QVERIFY(zlyhal);
    QCOMPARE(Subory(Hracov()), subory);
    for (int i = 0; i < subory.size(); ++i)
        QVERIFY2(Precitaj(Hracov() + u'/' + subory[i]) == predtym[i], qPrintable(subory[i]));
}

// A rename fails once the earlier strip is gone (here a folder stands where the partner goes):
// the slot holds the standard set, never a mixture, and no temporary file is left.
void TestVlastnaSada::failedRenameLeavesStandardSet()
{
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10));
    const QString partner = Hracov() + QStringLiteral("/sorvik1@2x.bmp");
    QVERIFY(QFile::remove(partner));
    QVERIFY(QDir().mkpath(partner + QStringLiteral("/zavadza")));
    QVERIFY_THROWS_EXCEPTION(vlastna::EChybaSady, vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1),
                                                                    Sada(priecinok_->Cesta(QString()), 14, 5)));
    QVERIFY(!vlastna::JeVlastna(PasSlotu(1)));
    QCOMPARE(vlastna::CestaNahladu(PasSlotu(1), NahladSlotu(1)), QString());
    QCOMPARE(vlastna::MenaTvari(QStringLiteral("sorvik1.bmp")), QStringList());
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("sorvik1.bmp")), QStringLiteral("sorvik1.bmp"));
    QCOMPARE(rtl::NacitajBmp(QStringLiteral("sorvik1.bmp")).pixel(50, 50), FarbaTvare(0));
    for (const QString& s : Subory(Hracov()))
        QVERIFY2(!s.startsWith(u'.'), qPrintable(s));
}

void TestVlastnaSada::removingGivesStandardBack()
{
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10));
    vlastna::UlozSadu(PasSlotu(2), NahladSlotu(2), Sada(priecinok_->Cesta(QString()), 10));
    vlastna::ZmazSadu(PasSlotu(1), NahladSlotu(1));
    QVERIFY(!vlastna::JeVlastna(PasSlotu(1)));
    QVERIFY(vlastna::JeVlastna(PasSlotu(2)));
    QCOMPARE(Subory(Hracov()), QStringList({"nahlad2.bmp", "nahlad2@2x.bmp", "sorvik2.bmp",
                                             "sorvik2.txt", "sorvik2@2x.bmp"}));
    QCOMPARE(rtl::NajdiSubor(QStringLiteral("sorvik1.bmp")), QStringLiteral("sorvik1.bmp"));
    // Removing a slot that holds no set of the player's changes nothing.
    vlastna::ZmazSadu(PasSlotu(3), NahladSlotu(3));
    QVERIFY(vlastna::JeVlastna(PasSlotu(2)));
}

// Line 5 still names sorvik1.bmp, and the load cuts the faces from the player's set.
void TestVlastnaSada::savedGameLoadsWithPlayersSet()
{
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 18));
    QImage podklad(902, 400, QImage::Format_RGB32);
    TCanvas canvas(podklad);
    {
        TPlocha hra(9, &canvas, 1000, 2, QStringLiteral("sorvik1.bmp"));
        hra.Save(priecinok_->Cesta(QStringLiteral("partia")), true, 0, 0, 1, QStringLiteral("sorvik1.bmp"));
    }
    QCOMPARE(Precitaj(priecinok_->Cesta(QStringLiteral("partia.txt"))).split('\n').value(4),
             QByteArray("sorvik1.bmp\r"));
    TPlocha ina(5, &canvas, 1000, 1, QStringLiteral("sorvik2.bmp"));
    ina.Load(priecinok_->Cesta(QStringLiteral("partia.txt")));
    QCOMPARE(ina.Sirka, 9);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            const TZaznam& b = ina.Karta(x, y);
            QVERIFY(Rozdiel(*b.Bmp, Stred(Fotka(80, 60, b.Oznacenie), 100)) < kTolerancia);
        }
}

QTEST_GUILESS_MAIN(TestVlastnaSada)
#include "tst_vlastna_sada.moc"
