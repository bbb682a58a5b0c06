// Where the save and load dialogs open: the player's folder, the current one, documents, home;
// and the real dialog, which offers saved games beside all files and returns to the folder of
// the last file chosen.
#include "dialogy.h"
#include "priecinok.h"

#include <QtTest>

#include <QFileDialog>

class TestPriecinok : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void startFolder_data();
    void startFolder();
    void realDialogStartsThereAndRemembers();

private:
    QTemporaryDir domov_;
};

void TestPriecinok::initTestCase()
{
    QVERIFY(domov_.isValid());
    // Documents is $HOME/Documents unless the player's user-dirs file says otherwise.
    qputenv("HOME", domov_.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", domov_.filePath(QStringLiteral("config")).toLocal8Bit());
}

void TestPriecinok::startFolder_data()
{
    QTest::addColumn<QString>("hracov");
    QTest::addColumn<QStringList>("zapisovatelne");
    QTest::addColumn<QString>("ocakavany");
    const QString dok = QStringLiteral("@home/Documents");
    QTest::newRow("player's folder first") << "/hrac" << QStringList{"/hrac", "/cwd", dok} << "/hrac";
    QTest::newRow("player's folder cleaned") << "/hrac/./a/" << QStringList{"/hrac/./a/"} << "/hrac/a";
    QTest::newRow("player's folder read-only") << "/hrac" << QStringList{"/cwd", dok} << "/cwd";
    QTest::newRow("relative name ignored") << "hrac" << QStringList{"hrac", "/cwd"} << "/cwd";
    QTest::newRow("unset, current writable") << "" << QStringList{"/cwd", dok} << "/cwd";
    QTest::newRow("installed: documents") << "" << QStringList{dok} << dok;
    QTest::newRow("player's folder and current read-only") << "/hrac" << QStringList{dok} << dok;
    QTest::newRow("no documents: home") << "/hrac" << QStringList{} << "@home";
}

void TestPriecinok::startFolder()
{
    QFETCH(QString, hracov);
    QFETCH(QStringList, zapisovatelne);
    QFETCH(QString, ocakavany);
    const auto skutocny = [this](QString p) { return p.replace(QStringLiteral("@home"), domov_.path()); };
    for (QString& p : zapisovatelne)
        p = skutocny(p);
    const QString vysledok = PociatocnyPriecinok(
        hracov, QStringLiteral("/cwd"), [&](const QString& p) { return zapisovatelne.contains(p); });
    QCOMPARE(vysledok, skutocny(ocakavany));
}

void TestPriecinok::realDialogStartsThereAndRemembers()
{
    QTemporaryDir hrac, iny;
    qputenv(kPremennaPriecinka, hrac.path().toLocal8Bit());
    QStringList priecinky, filtre;
    // Answers the dialog that is open: notes where it is and what it offers, then saves to
    // another folder (first time) or cancels (second time).
    const auto odpovedz = [&] {
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            priecinky << d->directory().absolutePath();
            filtre = d->nameFilters();
            if (priecinky.size() == 1) {
                d->selectFile(iny.filePath(QStringLiteral("partia")));
                static_cast<QDialog*>(d)->accept(); // QFileDialog::accept, which is protected
            } else {
                d->reject();
            }
        });
    };

    TFileDialog ulozit(TFileDialog::Druh::Ulozit);
    odpovedz();
    QVERIFY(ulozit.Execute(nullptr));
    QCOMPARE(ulozit.FileName, iny.filePath(QStringLiteral("partia")));

    TFileDialog otvorit(TFileDialog::Druh::Otvorit);
    odpovedz();
    QVERIFY(!otvorit.Execute(nullptr));
    QVERIFY(otvorit.FileName.isEmpty());

    QCOMPARE(priecinky, QStringList({hrac.path(), iny.path()}));
    QCOMPARE(filtre, QStringList({QStringLiteral("Uložené hry (*.txt)"), QStringLiteral("Všetky súbory (*)")}));
    qunsetenv(kPremennaPriecinka);
}

QTEST_MAIN(TestPriecinok)
#include "tst_priecinok.moc"
