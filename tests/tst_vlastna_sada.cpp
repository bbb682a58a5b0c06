// A player's own card set without the window: each photo's faces, the strip and its partner,
// the preview and the names as written, the writing all or nothing (failed, killed, or two at
// once), the lookup in the player's folder, a saved game played with a set, and photos that
// claim more than the game takes.
#include "fixtures.h"
#include "fotky.h"
#include "hraunit.h"
#include "obrazok.h"
#include "priecinok_hraca.h"
#include "vlastna_sada.h"
#include "vlastna_sada_dekoder.h"

#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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
    void failureAtEachStepKeepsEarlierSet_data();
    void failureAtEachStepKeepsEarlierSet();
    void killedWriterLeavesOneWholeSet_data();
    void killedWriterLeavesOneWholeSet();
    void twoWritersAtOnce();
    void removingGivesStandardBack();
    void savedGameLoadsWithItsSet_data();
    void savedGameLoadsWithItsSet();
    void hostilePhotoWithinBounds_data();
    void hostilePhotoWithinBounds();
    void pipeSwappedInNeverBlocks();
    void decodersAnswerIsChecked_data();
    void decodersAnswerIsChecked();

private:
    // The player's folder of each test is new and empty, and so is its current folder with
    // the standard strips (faces of one colour each, FarbaTvare) and the card back.
    std::unique_ptr<QTemporaryDir> domov_;
    std::unique_ptr<Priecinok> priecinok_;
    QString Hracov() const { return hrac::Priecinok(); }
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

// The files of slot 1's set of mark `znacka`, and its choice, as listed by Subory.
QStringList SuborySady(const QString& znacka)
{
    return {"nahlad1-" + znacka + ".bmp", "nahlad1-" + znacka + "@2x.bmp", "sorvik1-" + znacka + ".bmp",
            "sorvik1-" + znacka + ".txt", "sorvik1-" + znacka + "@2x.bmp", "sorvik1-" + znacka + "@6x.bmp",
            "sorvik1.sada"};
}

// The files of slot 1's sets of marks `znacky`, and its choice.
QStringList SuborySad(const QStringList& znacky)
{
    QStringList subory;
    for (const QString& z : znacky)
        subory += SuborySady(z);
    subory.removeDuplicates();
    subory.sort();
    return subory;
}

// The marks of slot 1's strips in the player's folder.
QStringList ZnackySad()
{
    QStringList znacky;
    for (const QString& s : Subory(hrac::Priecinok()))
        if (QRegularExpression(QStringLiteral("^sorvik1-[a-z0-9]{8}\\.bmp$")).match(s).hasMatch())
            znacky << s.mid(8, 8);
    return znacky;
}

// The mark of slot 1's chosen set; empty for the standard set.
QString Znacka()
{
    const QString pas = vlastna::PasSlotu(PasSlotu(1));
    return pas == PasSlotu(1) ? QString() : pas.mid(8, 8);
}

// What a child process did: how it ended, how long it ran on the processor, and its peak
// resident memory.
struct Dieta {
    pid_t pid = -1;
    int vstup = -1;    // its standard input
    int vystup = -1;   // its standard output
    bool vcas = false; // ended by itself within the time given
    int stav = 0;      // as waitpid gives it
    double cpu = 0;    // s
    long pamat = 0;    // kB
};

// This test program started again as a helper (main below): a photo read, or a set written.
// Each runs in a process of its own, so that a photo that took more than its bounds could not
// harm the test, a writer can be killed, and Qt's threads are its own (a fork would share
// none of them).
Dieta Spusti(const QStringList& argumenty)
{
    int vstup[2], vystup[2];
    Dieta d;
    if (::pipe2(vstup, O_CLOEXEC) != 0 || ::pipe2(vystup, O_CLOEXEC) != 0)
        return d;
    posix_spawn_file_actions_t akcie;
    posix_spawn_file_actions_init(&akcie);
    posix_spawn_file_actions_adddup2(&akcie, vstup[0], 0);
    posix_spawn_file_actions_adddup2(&akcie, vystup[1], 1);
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    QList<QByteArray> bajty{program, "--dieta"};
    for (const QString& a : argumenty)
        bajty << QFile::encodeName(a);
    std::vector<char*> argv;
    for (QByteArray& b : bajty)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&d.pid, program.constData(), &akcie, nullptr, argv.data(), environ) != 0)
        d.pid = -1;
    posix_spawn_file_actions_destroy(&akcie);
    ::close(vstup[0]);
    ::close(vystup[1]);
    d.vstup = vstup[1];
    d.vystup = vystup[0];
    return d;
}

// Waits at most `najviacMs` for the child, then kills it.
void Pockaj(Dieta& d, int najviacMs = 20000)
{
    QElapsedTimer cas;
    cas.start();
    rusage r {};
    for (;;) {
        if (::wait4(d.pid, &d.stav, WNOHANG, &r) == d.pid) {
            d.vcas = true;
            break;
        }
        if (cas.elapsed() > najviacMs) {
            ::kill(d.pid, SIGKILL);
            ::wait4(d.pid, &d.stav, 0, &r);
            break;
        }
        ::usleep(1000);
    }
    ::close(d.vstup);
    ::close(d.vystup);
    d.cpu = double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
    d.pamat = r.ru_maxrss;
}

int KodDietata(const Dieta& d)
{
    return d.vcas && WIFEXITED(d.stav) ? WEXITSTATUS(d.stav) : -1;
}

// The writer's word that its set is ready, and the word to write it.
bool Pripraveny(const Dieta& d)
{
    char c = 0;
    return ::read(d.vystup, &c, 1) == 1;
}

void Zacni(const Dieta& d)
{
    ::write(d.vstup, "g", 1);
}

// The photos of a writer whose first is photo `prva`, in a folder of their own.
QString FotkyZapisovatela(const QString& priecinok, int prva)
{
    const QString cesta = QDir(priecinok).filePath(QStringLiteral("fotky%1").arg(prva));
    QDir().mkpath(cesta);
    return cesta;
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
    QTest::addColumn<bool>("pruhy"); // dark stripes 8 pixels wide: lost by a face read at 200
    QTest::newRow("square PNG") << "a.png" << QSize(120, 120) << 1 << false;
    QTest::newRow("wide PNG") << "a.png" << QSize(300, 120) << 1 << false;
    QTest::newRow("tall JPEG") << "a.jpg" << QSize(90, 250) << 1 << false;
    QTest::newRow("JPEG, EXIF orientation 6") << "a.jpg" << QSize(240, 160) << 6 << false;
    QTest::newRow("JPEG, EXIF orientation 8") << "a.jpg" << QSize(160, 240) << 8 << false;
    QTest::newRow("large JPEG, decoded smaller") << "a.jpg" << QSize(1600, 1200) << 6 << false;
    QTest::newRow("large PNG, fine stripes, decoded smaller") << "a.png" << QSize(1300, 1900) << 1 << true;
    QTest::newRow("large JPEG, fine stripes, decoded smaller") << "a.jpg" << QSize(1600, 1200) << 1 << true;
    QTest::newRow("small photo, scaled up") << "a.png" << QSize(40, 30) << 1 << false;
    QTest::newRow("WebP") << "a.webp" << QSize(200, 300) << 1 << false;
}

void TestVlastnaSada::facesAreCentreCrops()
{
    QFETCH(QString, meno);
    QFETCH(QSize, velkost);
    QFETCH(int, orientacia);
    QFETCH(bool, pruhy);
    QImage fotka = Fotka(velkost.width(), velkost.height(), 3);
    for (int y = 0; pruhy && y < fotka.height(); ++y)
        for (int x = 0; x < fotka.width(); x += 16)
            std::fill_n(reinterpret_cast<QRgb*>(fotka.scanLine(y)) + x, qMin(8, fotka.width() - x), qRgb(20, 20, 20));
    UlozFotku(priecinok_->Cesta(meno), fotka, orientacia);
    const vlastna::TFotka f = vlastna::NacitajFotku(priecinok_->Cesta(meno));
    QCOMPARE(f.Male.size(), QSize(100, 100));
    QCOMPARE(f.Velke.size(), QSize(200, 200));
    QCOMPARE(f.Najvacsie.size(), QSize(600, 600));
    QCOMPARE(f.Meno, QStringLiteral("a"));
    const double male = Rozdiel(f.Male, Stred(fotka, 100));
    const double velke = Rozdiel(f.Velke, Stred(fotka, 200));
    const double najvacsie = Rozdiel(f.Najvacsie, Stred(fotka, 600));
    QVERIFY2(najvacsie < kTolerancia, qPrintable(QString::number(najvacsie)));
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
// sizes; the preview is the mosaic of the first four; the names follow the faces. The set's
// files bear names of their own, which the slot's choice names.
void TestVlastnaSada::setIsWrittenAndFoundFirst()
{
    QVERIFY(!vlastna::JeVlastna(PasSlotu(1)));
    QCOMPARE(vlastna::PasSlotu(PasSlotu(1)), PasSlotu(1));
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 12));
    QVERIFY(vlastna::JeVlastna(PasSlotu(1)));
    QVERIFY(!vlastna::JeVlastna(PasSlotu(2)));
    const QString znacka = Znacka();
    QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9]{8}$")).match(znacka).hasMatch(), qPrintable(znacka));
    const QString pasSady = vlastna::PasSlotu(PasSlotu(1));
    QCOMPARE(pasSady, "sorvik1-" + znacka + ".bmp");
    QCOMPARE(Subory(Hracov()), SuborySady(znacka));
    const QByteArray bmp = Precitaj(Hracov() + u'/' + pasSady);
    QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));
    // The standard name is the standard set's, also now.
    QCOMPARE(rtl::NajdiSubor(PasSlotu(1)), PasSlotu(1));

    // Found by the game's own reader, through the lookup, whatever the letter case.
    const QImage pas = rtl::NacitajBmp(pasSady.toUpper());
    const TPas pas2x = NacitajPas(pasSady, 2);
    QCOMPARE(pas.size(), QSize(1800, 100));
    QCOMPARE(pas2x.Mierka, 2);
    QCOMPARE(pas2x.Obrazok.size(), QSize(3600, 200));
    const QImage pas6x = NacitajPartnera(pasSady, pas.size(), 6);
    QCOMPARE(pas6x.size(), QSize(10800, 600));
    QCOMPARE(qFromLittleEndian<quint16>(Precitaj(Hracov() + "/sorvik1-" + znacka + "@6x.bmp").constData() + 28),
             quint16(24));
    for (int k = 0; k < 12; ++k) {
        const QImage fotka = Fotka(80, 60, k);
        QVERIFY2(Rozdiel(Tvar(pas, k), Stred(fotka, 100)) < kTolerancia, qPrintable(QString::number(k)));
        QVERIFY(Rozdiel(Tvar(pas2x.Obrazok, k, 200), Stred(fotka, 200)) < kTolerancia);
        QVERIFY(Rozdiel(Tvar(pas6x, k, 600), Stred(fotka, 600)) < kTolerancia);
    }
    for (int k = 12; k < 18; ++k) {
        QCOMPARE(Tvar(pas, k).pixel(50, 50), FarbaTvare(k));
        QCOMPARE(Tvar(pas2x.Obrazok, k, 200).pixel(100, 100), FarbaTvare(k));
        // Scaled from its own face alone: of one colour to the very edges.
        for (QPoint bod : {QPoint(0, 0), QPoint(300, 300), QPoint(599, 599)})
            QCOMPARE(Tvar(pas6x, k, 600).pixel(bod), FarbaTvare(k));
    }
    const QImage nahlad = rtl::NacitajBmp(vlastna::CestaNahladu(PasSlotu(1), NahladSlotu(1)));
    QCOMPARE(nahlad.size(), QSize(100, 100));
    QCOMPARE(rtl::NacitajBmp(Hracov() + "/nahlad1-" + znacka + "@2x.bmp").size(), QSize(200, 200));
    for (int k = 0; k < 4; ++k)
        QVERIFY(Rozdiel(nahlad.copy(k % 2 * 50, k / 2 * 50, 50, 50),
                        Stred(Fotka(80, 60, k), 50)) < kTolerancia);
    QStringList mena;
    for (int k = 0; k < 12; ++k)
        mena << QStringLiteral("f%1").arg(k);
    for (int k = 12; k < 18; ++k)
        mena << QStringLiteral("štandard %1").arg(k);
    QCOMPARE(vlastna::MenaFotiek(pasSady.toUpper()), mena);
    QCOMPARE(vlastna::MenaFotiek(PasSlotu(1)), QStringList());

    // A second set replaces the first whole, under a mark of its own; the first stays beside it
    // until the third is written.
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10, 3));
    const QString druha = Znacka();
    QVERIFY(druha != znacka);
    QCOMPARE(Subory(Hracov()), SuborySad({druha, znacka}));
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10, 4));
    QCOMPARE(Subory(Hracov()), SuborySad({Znacka(), druha}));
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
    // The old one goes first: dying after the new one, it would make the start folder current.
    priecinok_.reset();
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

// The writing fails at each of its steps: the earlier set stays byte for byte, and nothing of
// the new one is left.
void TestVlastnaSada::failureAtEachStepKeepsEarlierSet_data()
{
    QTest::addColumn<int>("krok");
    for (int krok = 1; krok <= 7; ++krok)
        QTest::addRow("step %d", krok) << krok;
}

void TestVlastnaSada::failureAtEachStepKeepsEarlierSet()
{
    QFETCH(int, krok);
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10));
    const QString znacka = Znacka();
    const QByteArray pas = Precitaj(Hracov() + "/sorvik1-" + znacka + ".bmp");
    const vlastna::TSada ina = Sada(priecinok_->Cesta(QString()), 14, 5);
    vlastna::NastavKrokZapisu([krok](int k) {
        if (k == krok)
            throw vlastna::EChybaSady(QStringLiteral("stop"));
    });
    const auto spat = qScopeGuard([] { vlastna::NastavKrokZapisu({}); });
    QVERIFY_THROWS_EXCEPTION(vlastna::EChybaSady, vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), ina));
    QCOMPARE(Znacka(), znacka);
    QCOMPARE(Subory(Hracov()), SuborySady(znacka));
    QCOMPARE(Precitaj(Hracov() + "/sorvik1-" + znacka + ".bmp"), pas);
}

// A writer killed at each step, or at a moment of the clock's choosing: the slot holds the
// earlier set or the new one, each whole, and the next writing leaves only its own set.
void TestVlastnaSada::killedWriterLeavesOneWholeSet_data()
{
    QTest::addColumn<int>("krok"); // 0: killed after `cakanie` µs
    QTest::addColumn<int>("cakanie");
    for (int krok = 1; krok <= 8; ++krok)
        QTest::addRow("step %d", krok) << krok << 0;
    for (int us : {1000, 5000, 10000, 20000, 30000, 50000, 80000})
        QTest::addRow("after %d us", us) << 0 << us;
}

void TestVlastnaSada::killedWriterLeavesOneWholeSet()
{
    QFETCH(int, krok);
    QFETCH(int, cakanie);
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(FotkyZapisovatela(priecinok_->Cesta(QString()), 0), 10));
    const QString stara = Znacka();
    Dieta d = Spusti({"zapis", FotkyZapisovatela(priecinok_->Cesta(QString()), 5), "14", "5",
                      QString::number(krok)});
    QVERIFY(Pripraveny(d));
    Zacni(d);
    if (cakanie) {
        ::usleep(useconds_t(cakanie));
        ::kill(d.pid, SIGKILL);
    }
    Pockaj(d);
    QVERIFY(d.vcas);

    // One whole set: its strip's faces are all of one writing.
    const QString znacka = Znacka();
    QVERIFY(!znacka.isEmpty());
    const QImage pas = rtl::NacitajBmp(vlastna::PasSlotu(PasSlotu(1)));
    const int prvaFotka = znacka == stara ? 0 : 5;
    const int pocet = znacka == stara ? 10 : 14;
    for (int k = 0; k < pocet; ++k)
        QVERIFY(Rozdiel(Tvar(pas, k), Stred(Fotka(80, 60, prvaFotka + k), 100)) < kTolerancia);
    QCOMPARE(vlastna::MenaFotiek(vlastna::PasSlotu(PasSlotu(1))).value(pocet - 1),
             QStringLiteral("f%1").arg(pocet - 1));
    QVERIFY(!vlastna::CestaNahladu(PasSlotu(1), NahladSlotu(1)).isEmpty());
    if (krok == 8)
        QVERIFY(znacka != stara);
    else if (krok)
        QCOMPARE(znacka, stara);

    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(FotkyZapisovatela(priecinok_->Cesta(QString()), 2), 10, 2));
    QCOMPARE(Subory(Hracov()), SuborySad({Znacka(), znacka}));
}

// Two games write slot 1 at once, again and again: each writing succeeds or is refused with the
// message, and the slot holds one whole set of one of them with nothing beside it.
void TestVlastnaSada::twoWritersAtOnce()
{
    const QString fotky = priecinok_->Cesta(QString());
    for (int kolo = 0; kolo < 8; ++kolo) {
        Dieta a = Spusti({"zapis", FotkyZapisovatela(fotky, 0), "10", "0", "0"});
        Dieta b = Spusti({"zapis", FotkyZapisovatela(fotky, 6), "12", "6", "0"});
        QVERIFY(Pripraveny(a) && Pripraveny(b));
        Zacni(a);
        Zacni(b);
        Pockaj(a);
        Pockaj(b);
        QVERIFY(KodDietata(a) == 0 || KodDietata(a) == 1);
        QVERIFY(KodDietata(b) == 0 || KodDietata(b) == 1);
        // The chosen set, and at most the one it replaced, each whole.
        const QStringList znacky = ZnackySad();
        QVERIFY(znacky.contains(Znacka()) && znacky.size() <= 2);
        QCOMPARE(Subory(Hracov()), SuborySad(znacky));
        const QImage pas = rtl::NacitajBmp(vlastna::PasSlotu(PasSlotu(1)));
        const QImage nahlad = rtl::NacitajBmp(vlastna::CestaNahladu(PasSlotu(1), NahladSlotu(1)));
        const int prva = Rozdiel(Tvar(pas, 0), Stred(Fotka(80, 60, 0), 100)) < kTolerancia ? 0 : 6;
        const int pocet = prva ? 12 : 10;
        for (int k = 0; k < pocet; ++k)
            QVERIFY(Rozdiel(Tvar(pas, k), Stred(Fotka(80, 60, prva + k), 100)) < kTolerancia);
        QVERIFY(Rozdiel(nahlad.copy(0, 0, 50, 50), Stred(Fotka(80, 60, prva), 50)) < kTolerancia);
        QCOMPARE(vlastna::MenaFotiek(vlastna::PasSlotu(PasSlotu(1))).value(pocet - 1),
                 QStringLiteral("f%1").arg(pocet - 1));
    }
}

void TestVlastnaSada::removingGivesStandardBack()
{
    vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 10));
    vlastna::UlozSadu(PasSlotu(2), NahladSlotu(2), Sada(priecinok_->Cesta(QString()), 10));
    const QString druha = vlastna::PasSlotu(PasSlotu(2)).mid(8, 8);
    vlastna::ZmazSadu(PasSlotu(1), NahladSlotu(1));
    QVERIFY(!vlastna::JeVlastna(PasSlotu(1)));
    QVERIFY(vlastna::JeVlastna(PasSlotu(2)));
    QCOMPARE(vlastna::PasSlotu(PasSlotu(1)), PasSlotu(1));
    QCOMPARE(Subory(Hracov()), QStringList({"nahlad2-" + druha + ".bmp", "nahlad2-" + druha + "@2x.bmp",
                                             "sorvik2-" + druha + ".bmp", "sorvik2-" + druha + ".txt",
                                             "sorvik2-" + druha + "@2x.bmp", "sorvik2-" + druha + "@6x.bmp",
                                             "sorvik2.sada"}));
    // Removing a slot that holds no set of the player's changes nothing.
    vlastna::ZmazSadu(PasSlotu(3), NahladSlotu(3));
    QVERIFY(vlastna::JeVlastna(PasSlotu(2)));
}

// A game saved with the standard set shows the standard faces after the slot got photos; one
// saved with photos shows them, also after the slot got another set, until the photos are gone:
// then its load fails as with any missing picture. On cards of 300 device pixels the faces are
// the six-fold strip's, or, in a set of an earlier version that has none, the double-size one's.
void TestVlastnaSada::savedGameLoadsWithItsSet_data()
{
    QTest::addColumn<bool>("sFotkami");   // dealt from the player's set
    QTest::addColumn<QString>("potom");   // "nova": another set made after the save; "zmaz": removed;
                                          // "stara": its six-fold strip removed, as an earlier version wrote it
    QTest::addColumn<qreal>("pomer");     // of the canvas the game is loaded on
    QTest::newRow("standard set, photos made after") << false << "nova" << 1.0;
    QTest::newRow("player's set, unchanged") << true << "" << 1.0;
    QTest::newRow("player's set, replaced since") << true << "nova" << 1.0;
    QTest::newRow("player's set, gone since") << true << "zmaz" << 1.0;
    QTest::newRow("player's set, ratio 3") << true << "" << 3.0;
    QTest::newRow("earlier version's set, ratio 3") << true << "stara" << 3.0;
}

void TestVlastnaSada::savedGameLoadsWithItsSet()
{
    QFETCH(bool, sFotkami);
    QFETCH(QString, potom);
    QFETCH(qreal, pomer);
    if (sFotkami)
        vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), pomer == 1 ? 18 : 10));
    const QString sada = vlastna::PasSlotu(PasSlotu(1));
    QImage podklad(902, 400, QImage::Format_RGB32);
    TCanvas canvas(podklad);
    {
        TPlocha hra(9, &canvas, 1000, 2, sada);
        hra.Save(priecinok_->Cesta(QStringLiteral("partia")), true, 0, 0, 1, sada);
    }
    QCOMPARE(Precitaj(priecinok_->Cesta(QStringLiteral("partia.txt"))).split('\n').value(4),
             sada.toUtf8() + '\r');
    const QImage pas2x = NacitajPas(sada, 2).Obrazok;
    const QImage pas6x = NacitajPartnera(sada, QSize(1800, 100), 6);
    if (potom == "nova")
        vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), Sada(priecinok_->Cesta(QString()), 18, 1));
    if (potom == "zmaz")
        vlastna::ZmazSadu(PasSlotu(1), NahladSlotu(1));
    if (potom == "stara")
        QVERIFY(QFile::remove(Hracov() + u'/' + MenoNasobku(sada, 6)));
    QImage podkladNaPomer(QSize(902, 400) * pomer, QImage::Format_RGB32);
    podkladNaPomer.setDevicePixelRatio(pomer);
    TCanvas canvasNaPomer(podkladNaPomer);
    TPlocha ina(5, pomer == 1 ? &canvas : &canvasNaPomer, 1000, 1, QStringLiteral("sorvik2.bmp"));
    if (potom == "zmaz") {
        QVERIFY_THROWS_EXCEPTION(rtl::EFOpenError, ina.Load(priecinok_->Cesta(QStringLiteral("partia.txt"))));
        QCOMPARE(ina.Sirka, 5);
        return;
    }
    ina.Load(priecinok_->Cesta(QStringLiteral("partia.txt")));
    QCOMPARE(ina.Sirka, 9);
    for (int y = 0; y < Vyska; ++y)
        for (int x = 0; x < 9; ++x) {
            const TZaznam& b = ina.Karta(x, y);
            if (pomer != 1) {
                ina.OtocKartu(x, y);
                const QImage tvar = potom == "stara" ? Tvar(pas2x, b.Oznacenie, 200) : Tvar(pas6x, b.Oznacenie, 600);
                QCOMPARE(Oblast(podkladNaPomer, QRect(QPoint(300 * x, 300 * y), QSize(300, 300))),
                         tvar.scaled(300, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                ina.OtocSpat();
            } else if (sFotkami)
                QVERIFY(Rozdiel(*b.Bmp, Stred(Fotka(80, 60, b.Oznacenie), 100)) < kTolerancia);
            else
                QCOMPARE(b.Bmp->pixel(50, 50), FarbaTvare(b.Oznacenie));
        }
}

namespace {
// `jpeg` claiming `velkost` in its frame header (SOF0 or SOF2), its data left as they are.
QByteArray SRozmermi(QByteArray jpeg, QSize velkost)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i)
        if (uchar(jpeg[i]) == 0xff && (uchar(jpeg[i + 1]) == 0xc0 || uchar(jpeg[i + 1]) == 0xc2)) {
            qToBigEndian<quint16>(quint16(velkost.height()), jpeg.data() + i + 5);
            qToBigEndian<quint16>(quint16(velkost.width()), jpeg.data() + i + 7);
            break;
        }
    return jpeg;
}

// A little-endian TIFF, as Qt writes it, claiming `velkost` in its first directory.
QByteArray SRozmermiTiff(QByteArray tiff, QSize velkost)
{
    const quint32 ifd = qFromLittleEndian<quint32>(tiff.constData() + 4);
    const int poloziek = qFromLittleEndian<quint16>(tiff.constData() + ifd);
    for (int i = 0; i < poloziek; ++i) {
        char* p = tiff.data() + ifd + 2 + 12 * i;
        const quint16 znacka = qFromLittleEndian<quint16>(p), typ = qFromLittleEndian<quint16>(p + 2);
        const int hodnota = znacka == 256 ? velkost.width() : znacka == 257 ? velkost.height() : -1;
        if (hodnota >= 0 && typ == 3)
            qToLittleEndian<quint16>(quint16(hodnota), p + 8);
        else if (hodnota >= 0)
            qToLittleEndian<quint32>(quint32(hodnota), p + 8);
    }
    return tiff;
}

// A PNG with a chunk after its header that claims `dlzka` bytes and holds a few.
QByteArray SKuskom(const QByteArray& png, quint32 dlzka)
{
    char hlavicka[8];
    qToBigEndian<quint32>(dlzka, hlavicka);
    std::memcpy(hlavicka + 4, "zzZz", 4);
    return png.left(33) + QByteArray(hlavicka, 8) + QByteArray(64, 'x') + png.mid(33);
}
} // namespace

// Photos that claim far more than they hold, or hold more than the game takes: each is refused
// with the message naming it, or read, within 300 MB and 3 s of the processor, in a child
// process so that a photo that took more could not harm the test.
void TestVlastnaSada::hostilePhotoWithinBounds_data()
{
    QTest::addColumn<QString>("meno");
    QTest::addColumn<QByteArray>("obsah");
    // 0 read, 1 too large, 2 unreadable, 3 too large or damaged, -1 read or refused (2 or 3)
    QTest::addColumn<int>("kod");
    const QImage mala = Fotka(64, 48, 2);
    const QByteArray postupny = Kodovany(mala, "jpeg", true);
    QTest::newRow("progressive JPEG claiming 30000 x 30000")
        << "p.jpg" << SRozmermi(postupny, QSize(30000, 30000)) << 1;
    QTest::newRow("progressive JPEG claiming 5600 x 5600")
        << "p.jpg" << SRozmermi(postupny, QSize(5600, 5600)) << -1;
    QTest::newRow("baseline JPEG claiming 30000 x 30000")
        << "z.jpg" << SRozmermi(Kodovany(mala, "jpeg"), QSize(30000, 30000)) << 1;
    QTest::newRow("baseline JPEG claiming 12000 x 9000")
        << "z.jpg" << SRozmermi(Kodovany(mala, "jpeg"), QSize(12000, 9000)) << -1;
    QImage sediva(12000, 9000, QImage::Format_Grayscale8);
    sediva.fill(0x80);
    for (int y = 0; y < sediva.height(); y += 97)
        std::memset(sediva.scanLine(y), 0x20, size_t(sediva.width()));
    QTest::newRow("phone's 108 MP baseline JPEG") << "telefon.jpg" << Kodovany(sediva, "jpeg") << 0;
    sediva = QImage();
    const QByteArray png = Kodovany(mala, "png");
    QTest::newRow("PNG with a chunk claiming 2 GB") << "k.png" << SKuskom(png, 0x7ffffff0u) << 2;
    QImage velky(20000, 20000, QImage::Format_Mono);
    velky.fill(0);
    QTest::newRow("PNG of 20000 x 20000") << "v.png" << Kodovany(velky, "png") << 1;
    velky = QImage(6000, 4000, QImage::Format_Mono);
    velky.fill(1);
    QTest::newRow("PNG of 6000 x 4000") << "s.png" << Kodovany(velky, "png") << 0;
    QTest::newRow("file over 64 MB") << "d.png" << png + QByteArray(64 * 1024 * 1024, '\0') << 1;
    // Within every claim, and still more than a photo may take: stopped by the decoder's limits.
    QTest::newRow("baseline JPEG of 150 MP, a scan a component")
        << "s.jpg" << JpegPoZlozkach(QSize(12000, 12500)) << 3;
    QTest::newRow("PNG with 40 text chunks of 7.9 MB") << "t.png" << STextom(png, 40, 7'900'000) << 3;
    QTest::newRow("progressive JPEG of 5600 x 5600, 2,000 scans")
        << "2000.jpg" << PostupnyJpeg(QSize(5600, 5600), 1, 2000) << 3;
    QTest::newRow("progressive JPEG of 5600 x 5600, 8,000 scans")
        << "8000.jpg" << PostupnyJpeg(QSize(5600, 5600), 1, 8000) << 3;
    QTest::newRow("progressive JPEG of 31.9 MP, 4:4:4") << "p.jpg" << PostupnyJpeg(QSize(6900, 4623), 3, 10) << 0;
    const QByteArray jpeg = Kodovany(Fotka(400, 300, 4), "jpeg");
    // The decoder keeps every comment as the picture's text, twice over.
    QTest::newRow("JPEG with 63 MB of comments") << "c.jpg" << SKomentarmi(jpeg, 63 * 1024 * 1024) << 3;
    // Cut short, the decoder fills a picture up with grey; that is damage, not a photo.
    QTest::newRow("JPEG cut after its headers") << "h.jpg" << jpeg.left(jpeg.indexOf("\xff\xda") + 14) << 2;
    QTest::newRow("JPEG cut in half") << "h.jpg" << jpeg.left(jpeg.size() / 2) << 2;
    QTest::newRow("16-bit TIFF of 27 MP") << "t.tif" << SRozmermiTiff(Kodovany(QImage(64, 48, QImage::Format_RGBX64), "tiff"), QSize(6000, 4500)) << 1;
}

void TestVlastnaSada::hostilePhotoWithinBounds()
{
    QFETCH(QString, meno);
    QFETCH(QByteArray, obsah);
    QFETCH(int, kod);
    const QString cesta = priecinok_->Cesta(meno);
    {
        QFile f(cesta);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(obsah), obsah.size());
    }
    obsah.clear();
    obsah.squeeze();
    Dieta nic = Spusti({"nic"});
    Pockaj(nic);
    Dieta d = Spusti({"fotka", cesta});
    Pockaj(d);
    const int vysledok = KodDietata(d);
    const QString popis = QStringLiteral("code %1, %2 s, %3 MB").arg(vysledok).arg(d.cpu).arg((d.pamat - nic.pamat) / 1024);
    if (kod < 0)
        QVERIFY2(vysledok == 0 || vysledok == 2 || vysledok == 3, qPrintable(popis));
    else
        QVERIFY2(vysledok == kod, qPrintable(popis));
    // The decoder's processor time is held to its limit; the helper's own adds a little.
    QVERIFY2(d.cpu < vlastna::kProcesor + 0.5, qPrintable(popis));
    QVERIFY2(d.pamat - nic.pamat < 300 * 1024, qPrintable(popis));
}

// A pipe swaps places with the photo again and again while it is read: every reading ends, with
// the photo or its refusal.
void TestVlastnaSada::pipeSwappedInNeverBlocks()
{
    const QByteArray fotka = QFile::encodeName(priecinok_->Cesta(QStringLiteral("a.png")));
    const QByteArray rura = QFile::encodeName(priecinok_->Cesta(QStringLiteral("r.png")));
    UlozFotku(QFile::decodeName(fotka), Fotka(60, 40, 1));
    QCOMPARE(::mkfifo(rura.constData(), 0600), 0);
    Dieta d = Spusti({"rura", QFile::decodeName(fotka), QFile::decodeName(rura)});
    Pockaj(d, 60000);
    QCOMPARE(KodDietata(d), 0);
}

// The game takes a decoder's answer only in its one form: the mark, the state, and after a
// photo read exactly its two faces, made opaque; anything else names the photo.
void TestVlastnaSada::decodersAnswerIsChecked_data()
{
    QTest::addColumn<QByteArray>("odpoved");
    QTest::addColumn<QString>("sprava"); // empty: the photo taken
    const QString meno = QStringLiteral("a.jpg");
    const QByteArray tvare(4 * (100 * 100 + 200 * 200 + 600 * 600), '\x40');
    const QByteArray precitana = QByteArray("PXF1\0", 5) + tvare;
    QTest::newRow("read") << precitana << QString();
    QTest::newRow("read, one byte short") << precitana.chopped(1) << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("read, one byte more") << precitana + 'x' << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("another mark") << "PXF2" + precitana.mid(4) << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("nothing") << QByteArray() << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("too large") << QByteArray("PXF1\1", 5) << vlastna::SpravaPrilisVelka(meno);
    QTest::newRow("too large, with faces") << QByteArray("PXF1\1", 5) + tvare << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("unreadable") << QByteArray("PXF1\2", 5) << vlastna::SpravaNedaSaPrecitat(meno);
    QTest::newRow("gave up") << QByteArray("PXF1\3", 5) << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
    QTest::newRow("a state unknown") << QByteArray("PXF1\x7f", 5) << vlastna::SpravaPrilisVelkaAleboPoskodena(meno);
}

void TestVlastnaSada::decodersAnswerIsChecked()
{
    QFETCH(QByteArray, odpoved);
    QFETCH(QString, sprava);
    try {
        const vlastna::TFotka f = vlastna::ZOdpovede(odpoved, QStringLiteral("/fotky/a.jpg"));
        QCOMPARE(QString(), sprava);
        QCOMPARE(f.Male.size(), QSize(100, 100));
        QCOMPARE(f.Velke.size(), QSize(200, 200));
        QCOMPARE(f.Velke.pixel(199, 199), 0xff404040u);
        QCOMPARE(f.Najvacsie.size(), QSize(600, 600));
        QCOMPARE(f.Najvacsie.pixel(599, 599), 0xff404040u);
        QCOMPARE(f.Meno, QStringLiteral("a"));
    } catch (const vlastna::EChybaSady& e) {
        QCOMPARE(e.Message(), sprava);
    }
}

namespace {
// The helpers of Spusti:
//   fotka CESTA                    reads the photo: 0 read, 1 too large, 2 unreadable, 3 too
//                                  large or damaged
//   zapis PRIECINOK POCET PRVA KROK  makes the set of Sada, says "r" and waits for a byte, then
//                                  writes it as slot 1, killed by itself at step KROK (0: none):
//                                  0 written, 1 refused as another game writes, 2 other failure
int Pomocnik(const QStringList& a)
{
    if (a.value(0) == QLatin1String("fotka")) {
        const QString meno = QFileInfo(a.value(1)).fileName();
        try {
            const vlastna::TFotka f = vlastna::NacitajFotku(a.value(1));
            return f.Najvacsie.size() == QSize(600, 600) && f.Velke.size() == QSize(200, 200)
                           && f.Male.size() == QSize(100, 100)
                       ? 0
                       : 5;
        } catch (const vlastna::EChybaSady& e) {
            if (e.Message() == vlastna::SpravaPrilisVelkaAleboPoskodena(a.value(1)))
                return 3;
            if (e.Message().startsWith(QStringLiteral("Obrázok „%1“ je príliš veľký:").arg(meno)))
                return 1;
            return e.Message().startsWith(QStringLiteral("Obrázok „%1“ sa nedá prečítať").arg(meno)) ? 2 : 4;
        }
    }
    if (a.value(0) == QLatin1String("zapis")) {
        const vlastna::TSada sada = Sada(a.value(1), a.value(2).toInt(), a.value(3).toInt());
        const int krok = a.value(4).toInt();
        vlastna::NastavKrokZapisu([krok](int k) {
            if (k == krok)
                ::raise(SIGKILL);
        });
        char c = 0;
        if (::write(1, "r", 1) != 1 || ::read(0, &c, 1) != 1)
            return 5;
        try {
            vlastna::UlozSadu(PasSlotu(1), NahladSlotu(1), sada);
        } catch (const vlastna::EChybaSady& e) {
            return e.Message().startsWith(QStringLiteral("Vlastné karty práve zapisuje iná")) ? 1 : 2;
        }
        return 0;
    }
    if (a.value(0) == QLatin1String("rura")) {
        const QByteArray fotka = QFile::encodeName(a.value(1));
        const QByteArray rura = QFile::encodeName(a.value(2));
        std::atomic<bool> koniec{false};
        std::thread vymena([&] {
            while (!koniec)
                ::renameat2(AT_FDCWD, fotka.constData(), AT_FDCWD, rura.constData(), RENAME_EXCHANGE);
        });
        int precitane = 0;
        for (int i = 0; i < 3000; ++i) {
            try {
                vlastna::NacitajFotku(a.value(1));
                ++precitane;
            } catch (const vlastna::EChybaSady&) {
            }
        }
        koniec = true;
        vymena.join();
        return precitane > 0 ? 0 : 1;
    }
    return a.value(0) == QLatin1String("nic") ? 0 : 6;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--dieta") == 0) {
        QCoreApplication app(argc, argv);
        return Pomocnik(QCoreApplication::arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    TestVlastnaSada test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_vlastna_sada.moc"
