// A player's own photos as a card set, through the window: the menu of each card-set control and
// its tooltip, the photo dialog and its second opening, the reading behind the door with its
// progress dialog, the messages, the preview at once and the board only at "Nová hra", and
// "Pôvodné obrázky" after its question.
#include "fixtures_okno.h"
#include "mena_kariet.h"
#include "fotky.h"
#include "dialogy.h"
#include "obrazok.h"
#include "priecinok_hraca.h"
#include "brana.h"
#include "priecinok.h"
#include "pristupnost.h"
#include "vlastna_sada.h"
#include "vlastne_fotky.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtTest>

#include <sys/resource.h>

class TestVlastneFotky : public TestOkna {
    Q_OBJECT
public:
    TestVlastneFotky() : TestOkna(Okno::Ukazane) {}

private slots:
    void init();
    void cleanup();
    void menuOfEachControl_data();
    void menuOfEachControl();
    void tooFewPhotosChangeNothing_data();
    void tooFewPhotosChangeNothing();
    void tooFewPhotosAreKept();
    void setFromMenu_data();
    void setFromMenu();
    void brokenPhotoChangesNothing();
    void unreadableStandardStripIsTold();
    void boardChangesOnlyAtNewGame();
    void originalPicturesComeBack_data();
    void originalPicturesComeBack();
    void readingHoldsTheDoorAndCancels();
    void slowPhotoShowsProgressAndCancelsAtOnce();
    void hostilePhotoAmongGoodOnes_data();
    void hostilePhotoAmongGoodOnes();
    void lockOfAnotherGameFreezesNothing_data();
    void lockOfAnotherGameFreezesNothing();
    void setIsThereAfterRestart();
    void realDialog();

private:
    // The player's folder is new for each test; so is the folder of the photos.
    std::unique_ptr<QTemporaryDir> domov_;
    std::unique_ptr<QTemporaryDir> fotky_;
    TVlastneFotky* Fotky() const { return okno_->findChild<TVlastneFotky*>(); }
    // The menu that the control's right click, Menu key or Shift+F10 opened, and its items.
    QStringList Polozky(QWidget* ovladac, const QString& sposob);
    // Runs an item of the first slot's menu as a click on it would, and waits until its photos
    // are read and its message shown.
    void Vyber(const QString& polozka, const QStringList& subory = {});
    // The strip a new game of the first slot deals from.
    static QString Pas1() { return vlastna::PasSlotu(QStringLiteral("sorvik1.bmp")); }
    QImage Nahlad(QLabel* l) const { return l->pixmap().toImage().convertToFormat(QImage::Format_RGB32); }
};

void TestVlastneFotky::init()
{
    domov_ = std::make_unique<QTemporaryDir>();
    fotky_ = std::make_unique<QTemporaryDir>();
    qputenv("HOME", domov_->path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", domov_->filePath(QStringLiteral("data")).toLocal8Bit());
    TestOkna::init();
}

void TestVlastneFotky::cleanup()
{
    if (QWidget* p = QApplication::activePopupWidget())
        p->close();
    SetNahradaVyberuFotiek({});
    SetOtazka({});
    TestOkna::cleanup();
    fotky_.reset();
    domov_.reset();
}

QStringList TestVlastneFotky::Polozky(QWidget* ovladac, const QString& sposob)
{
    if (sposob == QLatin1String("right click")) {
        // Through the window, as the window system delivers it, which makes the menu event.
        QTest::mouseClick(okno_->windowHandle(), Qt::RightButton, {}, ovladac->mapTo(okno_.get(), QPoint(5, 5)));
    } else if (sposob == QLatin1String("Shift+F10")) {
        ovladac->setFocus();
        QTest::keyClick(ovladac, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        // What the window system sends for the Menu key.
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2), ovladac->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(ovladac, &menu);
    }
    auto* ponuka = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!ponuka)
        return {QStringLiteral("no menu")};
    QStringList polozky;
    for (QAction* a : ponuka->actions())
        if (!a->isSeparator())
            polozky << a->text();
    ponuka->close();
    return polozky;
}

void TestVlastneFotky::Vyber(const QString& polozka, const QStringList& subory)
{
    SetNahradaVyberuFotiek([subory](const QStringList& uz) -> std::optional<QStringList> {
        if (subory.isEmpty() || !uz.isEmpty())
            return std::nullopt;
        return subory;
    });
    QMenu* ponuka = Fotky()->Ponuka(0, okno_->mapToGlobal(QPoint(0, 0)));
    QAction* akcia = nullptr;
    for (QAction* a : ponuka->actions())
        if (a->text() == polozka)
            akcia = a;
    QVERIFY2(akcia, qPrintable(polozka));
    ponuka->close();
    akcia->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!Fotky()->Nacitava(), 20000);
}

void TestVlastneFotky::menuOfEachControl_data()
{
    QTest::addColumn<QString>("ovladac");
    QTest::addColumn<QString>("sposob");
    QTest::addColumn<int>("sada");
    for (const char* sposob : {"right click", "Menu key", "Shift+F10"})
        for (auto [ovladac, sada] : {std::pair{"RadioButton3", 1}, std::pair{"RadioButton4", 2},
                                     std::pair{"RadioButton5", 3}})
            QTest::addRow("%s, %s", ovladac, sposob) << ovladac << sposob << sada;
    for (auto [ovladac, sada] : {std::pair{"Image1", 1}, std::pair{"Image2", 2}, std::pair{"Image3", 3}})
        QTest::addRow("%s, right click", ovladac) << ovladac << "right click" << sada;
}

// The second item only while the slot holds a set of the player's, and only that slot's menu.
void TestVlastneFotky::menuOfEachControl()
{
    QFETCH(QString, ovladac);
    QFETCH(QString, sposob);
    QFETCH(int, sada);
    auto* w = okno_->findChild<QWidget*>(ovladac);
    QCOMPARE(w->toolTip(), QStringLiteral("Pravé tlačidlo myši (alebo Shift+F10) otvorí ponuku: „Vlastné "
                                          "fotky…“, „Pôvodné obrázky“ a „Obrázok a slovo“."));
    QCOMPARE(Polozky(w, sposob), QStringList({"Vlastné fotky…", "Obrázok a slovo"}));
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    QCOMPARE(Polozky(w, sposob), sada == 1 ? QStringList({"Vlastné fotky…", "Pôvodné obrázky", "Obrázok a slovo"})
                                           : QStringList({"Vlastné fotky…", "Obrázok a slovo"}));
}

void TestVlastneFotky::tooFewPhotosChangeNothing_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("sprava");
    QTest::newRow("none: the dialog cancelled") << 0 << QString();
    QTest::newRow("1") << 1 << "Vlastné karty potrebujú aspoň 10 obrázkov. Vybrali ste 1 obrázok, vyberte ešte 9 obrázkov.";
    QTest::newRow("7") << 7 << "Vlastné karty potrebujú aspoň 10 obrázkov. Vybrali ste 7 obrázkov, vyberte ešte 3 obrázky.";
    QTest::newRow("9") << 9 << "Vlastné karty potrebujú aspoň 10 obrázkov. Vybrali ste 9 obrázkov, vyberte ešte 1 obrázok.";
}

void TestVlastneFotky::tooFewPhotosChangeNothing()
{
    QFETCH(int, pocet);
    QFETCH(QString, sprava);
    const QImage nahlad = Nahlad(okno_->ui.Image1);
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), pocet));
    QCOMPARE(spravy_, sprava.isEmpty() ? QStringList() : QStringList{sprava});
    QVERIFY(!QFileInfo::exists(hrac::Priecinok()));
    QCOMPARE(Nahlad(okno_->ui.Image1), nahlad);
    QCOMPARE(chyby_, QStringList());
}

// The dialog opens again after too few, with the photos chosen first kept: the set is made of
// both choices.
void TestVlastneFotky::tooFewPhotosAreKept()
{
    const QStringList vsetky = UlozFotky(fotky_->path(), 11);
    QList<QStringList> uzVybrane;
    SetNahradaVyberuFotiek([&](const QStringList& uz) -> std::optional<QStringList> {
        uzVybrane << uz;
        return uz.isEmpty() ? vsetky.mid(0, 7) : vsetky.mid(6);
    });
    Fotky()->VlastneFotky(0);
    QTRY_VERIFY_WITH_TIMEOUT(!Fotky()->Nacitava(), 20000);
    QCOMPARE(uzVybrane, QList<QStringList>({{}, vsetky.mid(0, 7)}));
    QCOMPARE(spravy_.size(), 2);
    QVERIFY(spravy_[1].startsWith(QStringLiteral("Vlastné karty z 11 obrázkov sú hotové.")));
    QCOMPARE(MenoTvare(Pas1(), 10), QStringLiteral("foto11"));
}

void TestVlastneFotky::setFromMenu_data()
{
    QTest::addColumn<int>("pocet");
    QTest::addColumn<QString>("plochy");
    QTest::newRow("10") << 10 << "Iba vaše fotky budú na ploche 5 × 4; na plochách 7 × 4 a 9 × 4 doplnia karty pôvodné obrázky.";
    QTest::newRow("14") << 14 << "Iba vaše fotky budú na plochách 5 × 4 a 7 × 4; na ploche 9 × 4 doplnia karty pôvodné obrázky.";
    QTest::newRow("18") << 18 << "Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.";
    QTest::newRow("19: the first 18 by name") << 19 << "Iba vaše fotky budú na každej ploche: 5 × 4, 7 × 4 aj 9 × 4.";
}

// Chosen in reverse order: the faces follow the names. The rest of the strip is the standard
// set's, the preview shows the first four photos at once, and a reader hears the photos' names.
void TestVlastneFotky::setFromMenu()
{
    QFETCH(int, pocet);
    QFETCH(QString, plochy);
    const QImage nahlad = Nahlad(okno_->ui.Image1);
    QStringList subory = UlozFotky(fotky_->path(), pocet);
    std::reverse(subory.begin(), subory.end());
    Vyber(QStringLiteral("Vlastné fotky…"), subory);
    const int pouzite = qMin(pocet, 18);
    const QString vynechane = pocet > 18 ? QStringLiteral(" Karty majú miesto najviac pre 18 fotiek, a tak sa "
                                                          "vynechali tie, ktoré sú podľa mena posledné: „foto19.jpg“.")
                                         : QString();
    QCOMPARE(spravy_, QStringList{QStringLiteral("Vlastné karty z %1 obrázkov sú hotové. %2 Použijú sa od "
                                                 "najbližšej novej hry.").arg(pouzite).arg(plochy) + vynechane});
    const QImage pas = rtl::NacitajBmp(Pas1());
    const QSize velkosti[] = {{64, 64}, {96, 60}, {60, 90}};
    for (int k = 0; k < 18; ++k) {
        const QImage tvar = pas.copy(100 * k, 0, 100, 100);
        if (k < pouzite)
            QVERIFY2(Rozdiel(tvar, Stred(Fotka(velkosti[k % 3].width(), velkosti[k % 3].height(), k), 100)) < kTolerancia,
                     qPrintable(QString::number(k)));
        else
            QCOMPARE(tvar.pixel(50, 50), FarbaTvare(k));
        QCOMPARE(MenoTvare(Pas1(), k),
                 k < pouzite ? QStringLiteral("foto%1").arg(k + 1, 2, 10, QChar(u'0')) : QStringLiteral("karta %1").arg(k + 1));
    }
    // The faces for the largest cards: the photos', then the standard set's scaled up.
    const QImage pas6x = NacitajPartnera(Pas1(), pas.size(), 6);
    QCOMPARE(pas6x.size(), QSize(10800, 600));
    for (int k : {0, pouzite - 1, 17}) {
        const QImage tvar = pas6x.copy(600 * k, 0, 600, 600);
        if (k < pouzite)
            QVERIFY(Rozdiel(tvar, Stred(Fotka(velkosti[k % 3].width(), velkosti[k % 3].height(), k), 600)) < kTolerancia);
        else
            QCOMPARE(tvar.pixel(300, 300), FarbaTvare(k));
    }
    const QImage novy = Nahlad(okno_->ui.Image1);
    QVERIFY(novy != nahlad);
    QVERIFY(Rozdiel(novy.copy(0, 0, 50, 50), Stred(Fotka(64, 64, 0), 50)) < kTolerancia);
    QCOMPARE(okno_->ui.RadioButton3->accessibleName(), QStringLiteral("Vlastné fotky"));
    QCOMPARE(okno_->ui.Image1->accessibleName(), QStringLiteral("Vlastné fotky"));
    QCOMPARE(okno_->ui.RadioButton4->accessibleName(), QStringLiteral("Kone a lúka"));
    QCOMPARE(chyby_, QStringList());
}

// A photo that cannot be read is named, and the earlier set stays byte for byte.
void TestVlastneFotky::brokenPhotoChangesNothing()
{
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    QByteArray pas;
    const QString pas1 = Pas1();
    {
        QFile f(rtl::NajdiSubor(pas1));
        QVERIFY(f.open(QIODevice::ReadOnly));
        pas = f.readAll();
    }
    const QImage nahlad = Nahlad(okno_->ui.Image1);
    spravy_.clear();
    QTemporaryDir ine;
    const QStringList subory = UlozFotky(ine.path(), 12);
    QFile zla(subory[4]);
    QVERIFY(zla.open(QIODevice::WriteOnly | QIODevice::Truncate));
    zla.write("JFIF? no");
    zla.close();
    Vyber(QStringLiteral("Vlastné fotky…"), subory);
    QCOMPARE(spravy_, QStringList{"Obrázok „foto05.jpg“ sa nedá prečítať: nie je to obrázok, ktorý hra "
                                  "pozná, alebo je poškodený. Karty sa nezmenili."});
    QCOMPARE(Pas1(), pas1);
    QFile f(rtl::NajdiSubor(pas1));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == pas);
    QCOMPARE(Nahlad(okno_->ui.Image1), nahlad);
}

// Fewer than 18 photos are filled up from the standard strip: one that cannot be read is a
// message in the run time's words, not the error report, and no set is made.
void TestVlastneFotky::unreadableStandardStripIsTold()
{
    QVERIFY(QFile::remove(QStringLiteral("sorvik1.bmp")));
    QVERIFY(QDir().mkdir(QStringLiteral("sorvik1.bmp")));
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    // The run time's message quotes the full name, cut at 60 characters.
    QCOMPARE(spravy_.size(), 1);
    QVERIFY2(spravy_[0].startsWith("Pôvodné obrázky, ktoré doplnia vlastné karty, sa nedajú prečítať "
                                   "(Unable to open file \"")
                 && spravy_[0].endsWith("\"). Karty sa nezmenili."),
             qPrintable(spravy_[0]));
    QCOMPARE(chyby_, QStringList());
    QVERIFY(!vlastna::JeVlastna(QStringLiteral("sorvik1.bmp")));
}

// The game in progress keeps its faces; the next "Nová hra" deals the photos, named by them.
void TestVlastneFotky::boardChangesOnlyAtNewGame()
{
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    const auto tvarSedi = [](const TZaznam& b, bool fotka) {
        return fotka ? Rozdiel(*b.Bmp, Stred(Fotka(64, 64, 0), 100)) < kTolerancia
                     : b.Bmp->pixel(50, 50) == FarbaTvare(b.Oznacenie);
    };
    QStringList subory;
    for (int i = 0; i < 10; ++i) {
        subory << fotky_->filePath(QStringLiteral("fotka %1.png").arg(QChar(u'a' + i)));
        UlozFotku(subory.last(), Fotka(64, 64, 0));
    }
    Vyber(QStringLiteral("Vlastné fotky…"), subory);
    for (const auto& rad : Plocha->Karty)
        for (const TZaznam& b : rad)
            QVERIFY(tvarSedi(b, false));
    QCOMPARE(Sorvik, QStringLiteral("sorvik1.bmp"));
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    for (const auto& rad : Plocha->Karty)
        for (const TZaznam& b : rad)
            QVERIFY(tvarSedi(b, true));
    Klikni(Miesto(0, 0));
    QCOMPARE(MenoKarty(*okno_->Udalosti, 0, 0), QStringLiteral("fotka %1").arg(QChar(u'a' + Plocha->Karta(0, 0).Oznacenie)));
}

void TestVlastneFotky::originalPicturesComeBack_data()
{
    QTest::addColumn<bool>("ano");
    QTest::newRow("Áno") << true;
    QTest::newRow("Nie") << false;
}

// Only after "Áno" to the question.
void TestVlastneFotky::originalPicturesComeBack()
{
    QFETCH(bool, ano);
    const QImage nahlad = Nahlad(okno_->ui.Image1);
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    const QImage vlastny = Nahlad(okno_->ui.Image1);
    QVERIFY(vlastny != nahlad);
    QStringList otazky;
    SetOtazka([&](const QString& text) {
        otazky << text;
        return ano;
    });
    Vyber(QStringLiteral("Pôvodné obrázky"));
    QCOMPARE(otazky, QStringList{"Vlastné karty z fotiek sa zmažú a na ich miesto sa vrátia pôvodné obrázky. "
                                 "Zmazať ich?"});
    if (!ano) {
        QCOMPARE(Nahlad(okno_->ui.Image1), vlastny);
        QVERIFY(vlastna::JeVlastna(QStringLiteral("sorvik1.bmp")));
        return;
    }
    QCOMPARE(Nahlad(okno_->ui.Image1), nahlad);
    QCOMPARE(okno_->ui.RadioButton3->accessibleName(), QStringLiteral("Zvieratá – siluety"));
    QCOMPARE(QDir(hrac::Priecinok()).entryList(QDir::Files | QDir::Hidden), QStringList());
    NovaHra(okno_->ui.RadioButton2, 1, okno_->ui.RadioButton3, okno_->ui.RadioButton6);
    for (const auto& rad : Plocha->Karty)
        for (const TZaznam& b : rad)
            QCOMPARE(b.Bmp->pixel(50, 50), FarbaTvare(b.Oznacenie));
    QCOMPARE(chyby_, QStringList());
}

void TestVlastneFotky::setIsThereAfterRestart()
{
    const QImage nahlad = Nahlad(okno_->ui.Image2);
    SetNahradaVyberuFotiek([this](const QStringList&) { return std::optional<QStringList>(UlozFotky(fotky_->path(), 10)); });
    Fotky()->VlastneFotky(1);
    QTRY_VERIFY_WITH_TIMEOUT(!Fotky()->Nacitava(), 20000);
    const QImage novy = Nahlad(okno_->ui.Image2);
    okno_.reset();
    VynulujStav();
    okno_ = std::make_unique<TForm1>();
    QCOMPARE(Nahlad(okno_->ui.Image2), novy);
    QVERIFY(novy != nahlad);
    QCOMPARE(okno_->ui.RadioButton4->accessibleName(), QStringLiteral("Vlastné fotky"));
    QCOMPARE(okno_->ui.RadioButton3->accessibleName(), QStringLiteral("Zvieratá – siluety"));
}

// While the photos are read, the door is held (the command gate shut, the move clock still); the
// progress dialog, window-modal after half a second, cancels the reading, and the earlier set
// stays with no message.
void TestVlastneFotky::readingHoldsTheDoorAndCancels()
{
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    const QString pas = Pas1();
    spravy_.clear();
    // Large photos, each a few tenths of a second of decoding: the reading takes over a second.
    QTemporaryDir ine;
    QImage velka(6000, 4000, QImage::Format_Mono);
    velka.fill(1);
    QVERIFY(velka.save(ine.filePath(QStringLiteral("00.png"))));
    QStringList subory{ine.filePath(QStringLiteral("00.png"))};
    for (int i = 1; i < 18; ++i) {
        subory << ine.filePath(QStringLiteral("%1.png").arg(i, 2, 10, QChar(u'0')));
        QVERIFY(QFile::copy(subory[0], subory.last()));
    }
    SetNahradaVyberuFotiek([&](const QStringList&) { return std::optional<QStringList>(subory); });
    Fotky()->VlastneFotky(0);
    QVERIFY(Fotky()->Nacitava());
    QVERIFY(okno::Zaneprazdnene());
    QProgressDialog& dialog = Fotky()->Nacitanie()->Dialog();
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // Not at once, but after half a second, while the window's thread goes on with its events.
    QVERIFY(!dialog.isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
    QVERIFY(Fotky()->Nacitava());
    QPushButton* zrusit = dialog.findChild<QPushButton*>();
    QVERIFY(zrusit);
    QCOMPARE(zrusit->text(), QStringLiteral("Zrušiť"));
    zrusit->click();
    QTRY_VERIFY_WITH_TIMEOUT(!Fotky()->Nacitava(), 20000);
    QVERIFY(!okno::Zaneprazdnene());
    QCOMPARE(Pas1(), pas);
    QCOMPARE(spravy_, QStringList());
    QCOMPARE(chyby_, QStringList());
}

namespace {
// The game's own peak resident memory since ZacniMeratPamat, in MB.
void ZacniMeratPamat()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The processor time of this process and of the children it reaped, in ms.
qint64 ProcesorMs()
{
    qint64 ms = 0;
    for (int kto : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage r {};
        ::getrusage(kto, &r);
        ms += (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 + (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
    }
    return ms;
}

qint64 PamatMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& riadok : f.readAll().split('\n'))
        if (riadok.startsWith("VmHWM:"))
            return riadok.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
    return -1;
}

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(obsah), obsah.size());
}

// Runs the window's events until `podmienka` holds, at most `najviacMs`; the time it took.
template <typename F>
qint64 CakajNa(F podmienka, int najviacMs)
{
    QElapsedTimer cas;
    cas.start();
    while (!podmienka() && cas.elapsed() < najviacMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return cas.elapsed();
}
} // namespace

// One photo that takes the decoder long (8,000 scans) among quick ones: the dialog shows half a
// second after the start, though the quick ones ended long before, with the count of those read;
// "Zrušiť" kills the decoder, and the window is free at once.
void TestVlastneFotky::slowPhotoShowsProgressAndCancelsAtOnce()
{
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    const QString pas = Pas1();
    spravy_.clear();
    QTemporaryDir ine;
    QStringList subory = UlozFotky(ine.path(), 9);
    subory.prepend(ine.filePath(QStringLiteral("00.jpg")));
    Zapis(subory[0], PostupnyJpeg(QSize(5600, 5600), 1, 8000));
    SetNahradaVyberuFotiek([&](const QStringList&) { return std::optional<QStringList>(subory); });
    QElapsedTimer cas;
    cas.start();
    Fotky()->VlastneFotky(0);
    QProgressDialog& dialog = Fotky()->Nacitanie()->Dialog();
    QVERIFY(!dialog.isVisible());
    CakajNa([&] { return dialog.isVisible(); }, 3000);
    QVERIFY2(dialog.isVisible() && cas.elapsed() >= 450, qPrintable(QString::number(cas.elapsed())));
    QVERIFY(Fotky()->Nacitava());
    QTRY_COMPARE_WITH_TIMEOUT(dialog.labelText(), QStringLiteral("Načítavajú sa fotky: 9 z 10 hotových."), 3000);
    QTRY_COMPARE_WITH_TIMEOUT(dialog.value(), 9, 3000);
    QVERIFY(Fotky()->Nacitava());
    QPushButton* zrusit = dialog.findChild<QPushButton*>();
    QVERIFY(zrusit);
    zrusit->click();
    const qint64 volne = CakajNa([] { return !okno::Zaneprazdnene(); }, 2000);
    QVERIFY2(volne < 100, qPrintable(QString::number(volne)));
    QVERIFY(!Fotky()->Nacitava());
    QCOMPARE(Pas1(), pas);
    QCOMPARE(spravy_, QStringList());
    QCOMPARE(chyby_, QStringList());
}

// Each photo made to hurt among 9 good ones, through the window's import: the answer within 5 s,
// the game's own peak under 350 MB, and the photo named as the message says.
void TestVlastneFotky::hostilePhotoAmongGoodOnes_data()
{
    QTest::addColumn<QString>("druh");
    QTest::addColumn<int>("kolko");
    QTest::addColumn<QString>("sprava"); // "too large", "damaged", "too large or damaged", "" made
    QTest::newRow("baseline JPEG of 150 MP, a scan a component") << "po zlozkach" << 1 << "too large or damaged";
    QTest::newRow("two of them") << "po zlozkach" << 2 << "too large or damaged";
    QTest::newRow("PNG with 40 text chunks") << "text" << 1 << "too large or damaged";
    QTest::newRow("progressive JPEG of 2,000 scans") << "2000" << 1 << "too large or damaged";
    QTest::newRow("progressive JPEG of 8,000 scans") << "8000" << 1 << "too large or damaged";
    QTest::newRow("ten progressive 4:4:4 JPEGs of 31.9 MP") << "31.9" << 10 << "";
    QTest::newRow("JPEG with 63 MB of comments") << "komentare" << 1 << "too large or damaged";
    QTest::newRow("JPEG cut after its headers") << "hlavicky" << 1 << "damaged";
    QTest::newRow("JPEG cut in half") << "polovica" << 1 << "damaged";
    QTest::newRow("JPEG claiming 30000 x 30000") << "30000" << 1 << "too large";
    QTest::newRow("PNG of 20000 x 20000") << "20000" << 1 << "too large";
    QTest::newRow("PNG with a chunk claiming 2 GB") << "2 GB" << 1 << "damaged";
    QTest::newRow("file of 65 MB") << "65 MB" << 1 << "too large";
}

void TestVlastneFotky::hostilePhotoAmongGoodOnes()
{
    QFETCH(QString, druh);
    QFETCH(int, kolko);
    QFETCH(QString, sprava);
    QStringList subory = kolko == 10 ? QStringList() : UlozFotky(fotky_->path(), 9);
    const QString pripona = druh == "text" || druh == "20000" || druh == "2 GB" || druh == "65 MB" ? "png" : "jpg";
    for (int i = 0; i < kolko; ++i) {
        subory << fotky_->filePath(QStringLiteral("zla%1.%2").arg(i).arg(pripona));
        const QByteArray png = Kodovany(Fotka(64, 48, 1), "png");
        const QByteArray jpeg = Kodovany(Fotka(400, 300, 4), "jpeg");
        QByteArray obsah;
        if (druh == "po zlozkach")
            obsah = JpegPoZlozkach(QSize(12000, 12500));
        else if (druh == "text")
            obsah = STextom(png, 40, 7'900'000);
        else if (druh == "2000" || druh == "8000")
            obsah = PostupnyJpeg(QSize(5600, 5600), 1, druh.toInt());
        else if (druh == "31.9")
            obsah = PostupnyJpeg(QSize(6900, 4623), 3, 10);
        else if (druh == "komentare")
            obsah = SKomentarmi(jpeg, 63 * 1024 * 1024);
        else if (druh == "hlavicky")
            obsah = jpeg.left(jpeg.indexOf("\xff\xda") + 14);
        else if (druh == "polovica")
            obsah = jpeg.left(jpeg.size() / 2);
        else if (druh == "30000")
            obsah = Kodovany(Fotka(64, 48, 1), "jpeg").replace(QByteArray("\x00\x30\x00\x40", 4), QByteArray("\x75\x30\x75\x30", 4));
        else if (druh == "20000") {
            QImage velky(20000, 20000, QImage::Format_Mono);
            velky.fill(0);
            obsah = Kodovany(velky, "png");
        } else if (druh == "2 GB")
            obsah = png.left(33) + QByteArray("\x7f\xff\xff\xf0zzZz", 8) + QByteArray(64, 'x') + png.mid(33);
        else if (druh == "65 MB")
            obsah = png + QByteArray(65 * 1024 * 1024, '\0');
        Zapis(subory.last(), obsah);
    }
    // The photos' bytes the test made are gone before the game's peak is measured.
    ZacniMeratPamat();
    const qint64 pred = PamatMB();
    const qint64 procesor = ProcesorMs();
    QElapsedTimer cas;
    cas.start();
    Vyber(QStringLiteral("Vlastné fotky…"), subory);
    const qint64 trvalo = cas.elapsed();
    const qint64 pamat = PamatMB();
    const qint64 spolu = ProcesorMs() - procesor;
    const QString popis = QStringLiteral("%1 ms, %2 ms of the processor, peak %3 MB (%4 MB before)")
                              .arg(trvalo).arg(spolu).arg(pamat).arg(pred);
    qInfo("%s", qPrintable(popis));
    // The decoders' limits bound a hostile photo's time, whatever the machine's load; the ten
    // legitimate photos all take their time, which a loaded machine stretches: their processor
    // time is what is held: about 400 ms a photo alone, with its faces cut up to 600 pixels and
    // the set's 19 MB of strips written, and up to 550 beside other tests on two processors.
    QVERIFY2(kolko == 10 ? spolu < 9000 : trvalo < 5000, qPrintable(popis));
    QVERIFY2(pamat < 350, qPrintable(popis));
    QCOMPARE(spravy_.size(), 1);
    const QString prva = QFileInfo(subory[kolko == 10 ? 0 : 9]).fileName();
    const QStringList druhy{"too large", "damaged", "too large or damaged"};
    const QStringList zaciatky{QStringLiteral("Obrázok „%1“ je príliš veľký:"),
                               QStringLiteral("Obrázok „%1“ sa nedá prečítať:"),
                               QStringLiteral("Obrázok „%1“ je príliš veľký alebo poškodený:")};
    if (sprava.isEmpty()) {
        QVERIFY2(spravy_[0].startsWith(QStringLiteral("Vlastné karty z %1 obrázkov sú hotové.").arg(subory.size())),
                 qPrintable(spravy_[0]));
    } else {
        // Of two such photos, either may be the first to fail.
        const QString druha = QFileInfo(subory.last()).fileName();
        const QString zaciatok = zaciatky[druhy.indexOf(sprava)];
        QVERIFY2(spravy_[0].startsWith(zaciatok.arg(prva)) || spravy_[0].startsWith(zaciatok.arg(druha)),
                 qPrintable(spravy_[0]));
    }
    QCOMPARE(chyby_, QStringList());
}

// Another game holds the player's folder's lock: the window answers all the while the writing
// waits, the progress dialog stays up, and "Zrušiť" frees the window at once and keeps the
// earlier set; waited out, the lock is told.
void TestVlastneFotky::lockOfAnotherGameFreezesNothing_data()
{
    QTest::addColumn<bool>("zrusit");
    QTest::newRow("cancelled") << true;
    QTest::newRow("waited out") << false;
}

void TestVlastneFotky::lockOfAnotherGameFreezesNothing()
{
    QFETCH(bool, zrusit);
    Vyber(QStringLiteral("Vlastné fotky…"), UlozFotky(fotky_->path(), 10));
    const QString pas = Pas1();
    spravy_.clear();
    QProcess ina;
    ina.start(QStringLiteral("flock"), {QStringLiteral("-x"), hrac::Priecinok(), QStringLiteral("-c"),
                                        QStringLiteral("echo zamknute; exec sleep 30")});
    QVERIFY(ina.waitForReadyRead(10000));
    const auto koniec = qScopeGuard([&] {
        ina.kill();
        ina.waitForFinished();
    });
    QTemporaryDir ine;
    const QStringList subory = UlozFotky(ine.path(), 10);
    SetNahradaVyberuFotiek([&](const QStringList&) { return std::optional<QStringList>(subory); });
    // The longest the window's thread went without its events.
    qint64 najdlhsie = 0;
    QElapsedTimer od;
    od.start();
    QTimer tik;
    connect(&tik, &QTimer::timeout, this, [&] {
        najdlhsie = qMax(najdlhsie, od.restart());
    });
    tik.start(10);
    Fotky()->VlastneFotky(0);
    QProgressDialog& dialog = Fotky()->Nacitanie()->Dialog();
    QTRY_COMPARE_WITH_TIMEOUT(dialog.labelText(), QStringLiteral("Zapisujú sa vlastné karty…"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isVisible(), 5000);
    if (zrusit) {
        od.restart();
        najdlhsie = 0;
        QPushButton* tlacidlo = dialog.findChild<QPushButton*>();
        QVERIFY(tlacidlo);
        tlacidlo->click();
        const qint64 volne = CakajNa([] { return !okno::Zaneprazdnene(); }, 2000);
        QVERIFY2(volne < 100, qPrintable(QString::number(volne)));
        QCOMPARE(spravy_, QStringList());
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(!Fotky()->Nacitava(), 10000);
        QCOMPARE(spravy_, QStringList{"Vlastné karty práve zapisuje iná spustená hra. Skúste to o chvíľu "
                                      "znova. Karty sa nezmenili."});
    }
    QVERIFY2(najdlhsie < 500, qPrintable(QString::number(najdlhsie)));
    QCOMPARE(Pas1(), pas);
    QCOMPARE(chyby_, QStringList());
}

// The dialog itself, unreplaced: several existing files, the pictures' filter; it opens in the
// player's pictures folder, and then where the last photos came from.
void TestVlastneFotky::realDialog()
{
    const QString obrazky = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(obrazky));
    const QStringList fotky = UlozFotky(fotky_->path(), 1);
    QStringList videne;
    QTimer casovac;
    connect(&casovac, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        videne << QStringLiteral("%1|%2|%3").arg(dialog->nameFilters().join(u';'))
                      .arg(dialog->fileMode() == QFileDialog::ExistingFiles)
                      .arg(QDir(dialog->directory()) == QDir(obrazky) ? "obrazky"
                           : QDir(dialog->directory()) == QDir(fotky_->path()) ? "fotky" : "ine");
        if (videne.size() == 1) {
            dialog->setDirectory(fotky_->path());
            // Typed, as a player does: selectFile leaves a name field that has the focus empty
            // until the folder is listed.
            auto* meno = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(meno);
            meno->setText(fotky[0]);
            static_cast<QDialog*>(dialog)->accept();
        } else {
            dialog->reject();
        }
    });
    casovac.start(10);
    QCOMPARE(VyberFotky(okno_.get()), std::optional<QStringList>(fotky));
    QCOMPARE(VyberFotky(okno_.get()), std::nullopt);
    const QString filtre = QStringLiteral("Obrázky (*.jpg *.jpeg *.png *.webp *.bmp *.gif *.tif *.tiff);"
                                          "Všetky súbory (*)|1|");
    QCOMPARE(videne, QStringList({filtre + "obrazky", filtre + "fotky"}));
}

QTEST_MAIN(TestVlastneFotky)
#include "tst_vlastne_fotky.moc"
