// The results through the window: which endings of a game add a line to the file, the notice of
// a new best after the result box, and the window "Pexeso – výsledky" with its tables.
#include "dvere.h"
#include "fixtures_okno.h"
#include "pristupnost.h"
#include "nastavenia.h"
#include "vysledky.h"
#include "vysledky_okno.h"
#include "vysledky_zapis.h"
#include "volby_hraca.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
const QDateTime kZaciatok(QDate(2026, 12, 15), QTime(21, 40, 5), Qt::UTC);

QByteArray Obsah(const QString& meno)
{
    QFile f(meno);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The games of the player's file, one line each, without the first line.
QStringList Hry()
{
    QStringList hry = QString::fromUtf8(Obsah(vysledky::Subor())).split(u'\n', Qt::SkipEmptyParts);
    if (!hry.isEmpty())
        hry.removeFirst();
    return hry;
}

// A table as a reader walks it: its name, the header, then each row, cells between " | ".
QString Text(const QTableWidget* t)
{
    QStringList riadky{QStringLiteral("# ") + t->accessibleName()};
    QStringList hlavicka;
    for (int s = 0; s < t->columnCount(); ++s)
        hlavicka << t->horizontalHeaderItem(s)->text();
    riadky << hlavicka.join(QStringLiteral(" | "));
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList bunky;
        for (int s = 0; s < t->columnCount(); ++s)
            bunky << t->item(r, s)->text();
        riadky << bunky.join(QStringLiteral(" | "));
    }
    return riadky.join(u'\n');
}

QString Text(const QDialog& okno)
{
    QStringList tabulky;
    for (const QTableWidget* t : okno.findChildren<QTableWidget*>())
        tabulky << Text(t);
    return tabulky.join(QStringLiteral("\n\n")) + u'\n';
}

void ZapisSubor(const QByteArray& obsah)
{
    QVERIFY(QDir().mkpath(QFileInfo(vysledky::Subor()).absolutePath()));
    QFile f(vysledky::Subor());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(obsah), obsah.size());
}
} // namespace

class TestVysledkyOkna : public TestOkna {
    Q_OBJECT
public:
    TestVysledkyOkna() : TestOkna(Okno::Ukazane) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void koniec_hry_data();
    void koniec_hry();
    void novy_rekord_data();
    void novy_rekord();
    void tabulka_zo_suboru();
    void ctrl_r_a_vymazanie();
    void zamknuty_subor_data();
    void zamknuty_subor();

private:
    void Hraj(const QString& priebeh);
    void Vyhraj();
    void Prehraj();
    QString ulozena_;
};

void TestVysledkyOkna::initTestCase()
{
    // The window shows the dates in local time; the fixture's are written for UTC.
    qputenv("TZ", "UTC");
    ::tzset();
}

void TestVysledkyOkna::init()
{
    QFile::remove(vysledky::Subor());
    // Every game ends seven seconds after the last one did, first at 21:40:12, and takes seven
    // seconds on the game clock, which is read at its first card and at its end.
    TZapisVysledkov::NastavHodiny([t = kZaciatok]() mutable { return t = t.addSecs(7); });
    okno::NastavHodinyHry([ms = qint64(0)]() mutable { return std::exchange(ms, ms + 7000); });
    // The same deals and the same computer in every run; the computer reseeds for each card,
    // so the tick moves on.
    rtl::NastavZdrojTikov([tik = quint32(0)]() mutable { return tik += 7919; });
    TestOkna::init();
    ulozena_ = priecinok_->Cesta(QStringLiteral("rozohrana"));
    // Saving adds ".txt", which the name to load has.
    TFileDialog::SetNahrada([this](TFileDialog::Druh druh) -> std::optional<QString> {
        return druh == TFileDialog::Druh::Ulozit ? ulozena_ : ulozena_ + QStringLiteral(".txt");
    });
}

void TestVysledkyOkna::cleanup()
{
    TZapisVysledkov::NastavHodiny({});
    okno::NastavHodinyHry({});
    okno::NastavPozorovatela({});
    TestOkna::cleanup();
}

// Player 1 finds every pair left.
void TestVysledkyOkna::Vyhraj()
{
    while (!Plocha->KoniecHry()) {
        const auto [a, b] = Par();
        Klikni(a);
        Klikni(b);
    }
}

// Player 1 turns two cards that differ whenever there are such, and lets the computer play.
void TestVysledkyOkna::Prehraj()
{
    for (int tah = 0; !Plocha->KoniecHry() && tah < 5000; ++tah) {
        auto [a, b] = Nepar();
        if (a == b)
            std::tie(a, b) = Par();
        Klikni(a);
        Klikni(b);
    }
    QVERIFY(Plocha->KoniecHry());
}

// The steps of a game, separated by spaces: "pc" or "dvaja" deals 5 x 4 at level 2 with the
// first card set; "par" and "nepar" are one move of the side on turn; "vyhraj" and "prehraj"
// play player 1's way to the end; "uloz", "nahraj", "nova" press the buttons; "zavri" closes.
void TestVysledkyOkna::Hraj(const QString& priebeh)
{
    auto& ui = okno_->ui;
    for (const QString& krok : priebeh.split(u' ')) {
        if (krok == QLatin1String("pc") || krok == QLatin1String("dvaja"))
            NovaHra(krok == QLatin1String("pc") ? ui.RadioButton1 : ui.RadioButton2, 2, ui.RadioButton3, ui.RadioButton6);
        else if (krok == QLatin1String("par") || krok == QLatin1String("nepar")) {
            const auto [a, b] = krok == QLatin1String("par") ? Par() : Nepar();
            Klikni(a);
            Klikni(b);
        } else if (krok == QLatin1String("vyhraj"))
            Vyhraj();
        else if (krok == QLatin1String("prehraj"))
            Prehraj();
        else if (krok == QLatin1String("uloz"))
            QTest::mouseClick(ui.Button2, Qt::LeftButton);
        else if (krok == QLatin1String("nahraj"))
            QTest::mouseClick(ui.Button3, Qt::LeftButton);
        else if (krok == QLatin1String("nova"))
            QTest::mouseClick(ui.Button1, Qt::LeftButton);
        else if (krok == QLatin1String("zavri"))
            okno_.reset();
        else if (krok == QLatin1String("slova") || krok == QLatin1String("obrazky"))
            okno_->findChild<TVolbyHraca*>()->NastavSlova(krok == QLatin1String("slova"));
        else
            QFAIL(qPrintable(QStringLiteral("no such step: ") + krok));
    }
}

void TestVysledkyOkna::koniec_hry_data()
{
    QTest::addColumn<QString>("priebeh");
    QTest::addColumn<QStringList>("riadky"); // a pattern of each line added
    const QString d = QStringLiteral("2026-12-15T21:40:12Z\t");
    QTest::newRow("won against the computer")
        << "pc vyhraj" << QStringList{d + "1\t2\t5\tsorvik1.bmp\t10\t0\t7\t10\t0\t0\t0"};
    QTest::newRow("lost against the computer")
        << "pc prehraj" << QStringList{d + "1\t2\t5\tsorvik1.bmp\t[01]\t(9|10)\t7\t[0-9]+\t[0-9]+\t0\t0"};
    QTest::newRow("two players, player 2 wins")
        << "dvaja par par nepar vyhraj" << QStringList{d + "2\t2\t5\tsorvik1.bmp\t2\t8\t7\t3\t8\t0\t0"};
    QTest::newRow("two players, a draw")
        << "dvaja par par par par par nepar vyhraj" << QStringList{d + "2\t2\t5\tsorvik1.bmp\t5\t5\t7\t6\t5\t0\t0"};
    QTest::newRow("loaded, then finished: no time, no moves")
        << "pc par par uloz nova nahraj vyhraj"
        << QStringList{"2026-12-15T21:40:..Z\t1\t2\t5\tsorvik1.bmp\t10\t0\t-\t-\t-\t0\t0"};
    QTest::newRow("two games played to the end, one after the other")
        << "dvaja vyhraj pc vyhraj"
        << QStringList{d + "2\t2\t5\tsorvik1.bmp\t10\t0\t7\t10\t0\t0\t0",
                       "2026-12-15T21:40:19Z\t1\t2\t5\tsorvik1.bmp\t10\t0\t7\t10\t0\t0\t0"};
    QTest::newRow("a picture and its word")
        << "slova pc vyhraj" << QStringList{d + "1\t2\t5\tsorvik1.bmp\t10\t0\t7\t10\t0\t0\t1"};
    QTest::newRow("a picture and its word, loaded once the choice is off")
        << "slova dvaja par par uloz obrazky nova nahraj vyhraj"
        << QStringList{"2026-12-15T21:40:..Z\t2\t2\t5\tsorvik1.bmp\t10\t0\t-\t-\t-\t0\t1"};
    QTest::newRow("abandoned by Nová hra") << "pc par nepar nova" << QStringList();
    QTest::newRow("abandoned by a load") << "pc par uloz par nahraj" << QStringList();
    QTest::newRow("abandoned by closing") << "dvaja par nepar par zavri" << QStringList();
}

void TestVysledkyOkna::koniec_hry()
{
    QFETCH(QString, priebeh);
    QFETCH(QStringList, riadky);
    const auto obrazky = qScopeGuard([] { UlozObrazokASlovo(false); });
    Hraj(priebeh);
    QCOMPARE(chyby_, QStringList());
    // Written on a thread of its own, soon after the result box.
    QTRY_COMPARE(Hry().size(), riadky.size());
    const QStringList hry = Hry();
    for (int i = 0; i < hry.size(); ++i) {
        const QRegularExpression vzor(QRegularExpression::anchoredPattern(riadky[i]));
        QVERIFY2(vzor.match(hry[i]).hasMatch(), qPrintable(hry[i]));
    }
    if (hry.isEmpty())
        return;
    // The result is the one the result box gave.
    const auto hra = vysledky::Precitaj(hry.last().toUtf8());
    QVERIFY(hra);
    QCOMPARE(spravy_.last(), VysledokHry());
    QCOMPARE(hra->Skore1, Skore1);
    QCOMPARE(hra->Skore2, Skore2);
}

void TestVysledkyOkna::novy_rekord_data()
{
    QTest::addColumn<QString>("predtym"); // the best win of 5 x 4 at level 2: seconds and moves
    QTest::addColumn<QString>("oznam");
    QTest::newRow("faster and fewer moves") << "60 12"
        << "Nový rekord, Stredná, 5 × 4: najlepší čas 7 s a najmenej ťahov 10.";
    QTest::newRow("faster only") << "60 10" << "Nový rekord, Stredná, 5 × 4: najlepší čas 7 s.";
    QTest::newRow("worse") << "5 9" << "";
    QTest::newRow("the first win beats nothing") << "" << "";
}

// A new best is told after the result box, as a notice for a reader and over the board.
void TestVysledkyOkna::novy_rekord()
{
    QFETCH(QString, predtym);
    QFETCH(QString, oznam);
    if (!predtym.isEmpty()) {
        vysledky::THra stara;
        stara.Datum = kZaciatok.addDays(-30);
        stara.Uroven = 2;
        stara.Sirka = 5;
        stara.Sada = QStringLiteral("sorvik1.bmp");
        stara.Skore1 = 10;
        stara.Sekundy = predtym.section(u' ', 0, 0).toInt();
        stara.Tahy1 = predtym.section(u' ', 1, 1).toInt();
        ZapisSubor(vysledky::Hlavicka() + '\n' + vysledky::Riadok(stara) + '\n');
    }
    auto* oznamy = okno_->findChild<TOznam*>();
    QVERIFY(oznamy);
    // The one notice object tells the game's every event too; only the bests count here.
    QStringList povedane;
    connect(oznamy, &TOznam::Oznamene, this, [&povedane](const QString& text) {
        if (text.startsWith(QStringLiteral("Nový rekord")))
            povedane << text;
    });
    QStringList poradie;
    connect(okno_->findChild<TZapisVysledkov*>(), &TZapisVysledkov::NovyRekord, this,
            [&] { poradie = spravy_; });
    Hraj(QStringLiteral("pc vyhraj"));
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vyhral Hráč 1 so skóre 10")});
    QTRY_COMPARE(Hry().size(), predtym.isEmpty() ? 1 : 2);
    if (oznam.isEmpty()) {
        QTest::qWait(200);
        QCOMPARE(povedane.count(), 0);
        return;
    }
    QTRY_COMPARE(povedane.count(), 1);
    QCOMPARE(povedane.front(), oznam);
    // Told once the result box was done with.
    QCOMPARE(poradie, spravy_);
    auto* bublina = okno_->findChild<QLabel*>(QStringLiteral("BublinaRekordu"));
    QVERIFY(bublina && bublina->isVisible());
    QCOMPARE(bublina->text(), oznam);
}

void TestVysledkyOkna::tabulka_zo_suboru()
{
    TOknoVysledkov okno(nullptr, QStringLiteral(TESTS_DIR "data/vysledky.txt"));
    QCOMPARE(okno.windowTitle(), QStringLiteral("Pexeso – výsledky"));
    // Read on a thread of its own; until then the window says so.
    auto* nacitavam = okno.findChild<QLabel*>(QStringLiteral("Nacitavam"));
    QVERIFY(nacitavam && !nacitavam->isHidden());
    QCOMPARE(nacitavam->text(), QStringLiteral("Načítavam…"));
    QSignalSpy naplnene(&okno, &TOknoVysledkov::Naplnene);
    QTRY_COMPARE(naplnene.count(), 1);
    QVERIFY(nacitavam->isHidden());
    QFile ocakavany(QStringLiteral(TESTS_DIR "data/vysledky_okno.txt"));
    QVERIFY(ocakavany.open(QIODevice::ReadOnly));
    QCOMPARE(Text(okno), QString::fromUtf8(ocakavany.readAll()));
    for (const QTableWidget* t : okno.findChildren<QTableWidget*>())
        QVERIFY(!t->horizontalHeader()->isHidden());
}

// Ctrl+R opens the window through the door over the game just played; "Vymazať výsledky" asks
// first, and empties the file only when the player confirms.
void TestVysledkyOkna::ctrl_r_a_vymazanie()
{
    Hraj(QStringLiteral("pc vyhraj"));
    QTRY_COMPARE(Hry().size(), 1);
    QStringList videne;
    bool potvrdit = false;
    okno::NastavPozorovatela([&](QWidget* w) {
        if (auto* otazka = qobject_cast<QMessageBox*>(w)) {
            videne << QStringLiteral("otázka: ") + otazka->text();
            for (QAbstractButton* b : otazka->buttons())
                if (b->text() == (potvrdit ? QStringLiteral("Vymazať") : QStringLiteral("Nechať")))
                    b->click();
            return;
        }
        auto* okno = qobject_cast<TOknoVysledkov*>(w);
        QVERIFY(okno);
        auto* nacitavam = okno->findChild<QLabel*>(QStringLiteral("Nacitavam"));
        QTRY_VERIFY(nacitavam->isHidden());
        videne << okno->windowTitle();
        videne << Text(okno->findChild<QTableWidget*>(QStringLiteral("Posledné hry"))).section(u'\n', 2, 2);
        QVERIFY(okno::Zaneprazdnene());
        QPushButton* vymazat = nullptr;
        for (QPushButton* b : okno->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Vymazať výsledky"))
                vymazat = b;
        QVERIFY(vymazat);
        vymazat->click(); // "Nechať"
        videne << QString::number(Hry().size());
        potvrdit = true;
        vymazat->click();
        QTRY_VERIFY(nacitavam->isHidden());
        videne << QString::number(Hry().size());
        videne << QString::number(okno->findChild<QTableWidget*>(QStringLiteral("Proti počítaču"))->rowCount());
        QTest::keyClick(okno, Qt::Key_Escape);
    });
    QTest::keyClick(okno_.get(), Qt::Key_R, Qt::ControlModifier);
    QTRY_VERIFY(!videne.isEmpty());
    QTRY_VERIFY(!okno::Zaneprazdnene());
    const QString otazka = QStringLiteral("otázka: Vymazať všetky výsledky? Vymazané sa nedajú vrátiť.");
    QCOMPARE(videne, QStringList({QStringLiteral("Pexeso – výsledky"),
                                  QStringLiteral("15. 12. 2026 21:40 | Proti počítaču | Stredná | 5 × 4 | Zvieratá – siluety | "
                                                 "Výhra | 10 : 0 | 7 s | 10 : 0 |  | Obrázky"),
                                  otazka, QStringLiteral("1"), otazka, QStringLiteral("0"), QStringLiteral("0")}));
    QCOMPARE(Obsah(vysledky::Subor()), vysledky::Hlavicka() + '\n');
}

void TestVysledkyOkna::zamknuty_subor_data()
{
    QTest::addColumn<bool>("zatvorit"); // the window closes as soon as the file is let go
    QTest::newRow("let go while the game goes on") << false;
    QTest::newRow("let go just before the window closes") << true;
}

// Another program holds the results file: the game ends as ever, the player is told once that
// the result is not written yet, and it is written once the file is let go.
void TestVysledkyOkna::zamknuty_subor()
{
    QFETCH(bool, zatvorit);
    ZapisSubor(vysledky::Hlavicka() + '\n');
    // An flock belongs to its open file: this one conflicts with the game's own.
    const int iny = ::open(QFile::encodeName(vysledky::Subor()).constData(), O_RDONLY);
    QVERIFY(iny >= 0);
    QCOMPARE(::flock(iny, LOCK_EX), 0);
    // The one notice object tells the game's every event too; only the results' count here.
    QStringList povedane;
    connect(okno_->findChild<TOznam*>(), &TOznam::Oznamene, this, [&povedane](const QString& text) {
        if (text.startsWith(QStringLiteral("Výsledok")))
            povedane << text;
    });
    Hraj(QStringLiteral("pc vyhraj"));
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vyhral Hráč 1 so skóre 10")});
    QTRY_COMPARE(povedane.count(), 1);
    QCOMPARE(povedane.front(),
             QStringLiteral("Výsledok sa zatiaľ nepodarilo zapísať: súbor výsledkov drží iný program."));
    QCOMPARE(Hry().size(), 0);
    ::close(iny);
    if (zatvorit)
        Hraj(QStringLiteral("zavri"));
    QTRY_COMPARE_WITH_TIMEOUT(Hry().size(), 1, 10000);
    QCOMPARE(povedane.count(), 1);
    QCOMPARE(chyby_, QStringList());
}

QTEST_MAIN(TestVysledkyOkna)
#include "tst_vysledky_okno.moc"
